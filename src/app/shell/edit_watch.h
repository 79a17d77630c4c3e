#pragma once
// Sees every edit on the pages as it happens, the way a dialog manager binds
// controls by name: the notify signal of the user property of each setting's
// control, and the cells of the grids that hold settings. It says which page
// was edited; the window then commits that page into the image, so the
// image is always current.

#include <QHash>
#include <QObject>

#include "app/shell/section_pages.h"

namespace krx {

class SectionPanel;

class EditWatch : public QObject {
    Q_OBJECT
public:
    // Watches the place of every setting of every section the tree shows.
    EditWatch(const SectionPages& pages, QObject* parent);

signals:
    // A control or a cell of `page` changed, by the user or by the program.
    void pageEdited(krx::SectionPanel* page);

private slots:
    void onControlChanged();

private:
    QHash<const QObject*, SectionPanel*> pageOf_;
};

}  // namespace krx
