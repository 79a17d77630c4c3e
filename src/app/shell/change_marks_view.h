#pragma once
// Shows the change marks: beside each changed setting's control on the page
// in front, on the tree nodes of the sections that hold changes (the font
// and an icon, never the node's text), and as a count beside the status
// bar.

#include <QHash>
#include <QObject>

#include <string>

#include "app/widgets/setting_place.h"
#include "config/section_id.h"

class QLabel;

namespace krx {

class ChangeMarks;
class ConfiguratorWindow;
class MarkOverlay;
class SectionPanel;

class ChangeMarksView : public QObject {
    Q_OBJECT
public:
    ChangeMarksView(ConfiguratorWindow& window, const ChangeMarks& marks);

    QLabel* countLabel() const { return count_; }
    // The overlay of `page`, once the page has been in front.
    MarkOverlay* overlay(SectionPanel* page) const { return overlays_.value(page); }

    void refresh();

private:
    void markTree();
    void markPage();
    // Each setting's control tells its name, its default and the
    // controller's value after the hint it has of its own.
    void explain(SectionId section, const std::string& setting, const SettingPlace& place);

    ConfiguratorWindow& window_;
    const ChangeMarks& marks_;
    QLabel* count_ = nullptr;
    QHash<SectionPanel*, MarkOverlay*> overlays_;
};

}  // namespace krx
