#pragma once
// Marks drawn over a page beside the controls whose settings have changed,
// without touching the controls themselves (their texts belong to the
// language file): a filled circle for a setting that differs from the
// built-in default, a filled triangle for one the controller does not hold
// yet. Shape and colour both tell them apart. Every mouse event passes
// through to the page.

#include <QColor>
#include <QIcon>
#include <QVector>
#include <QWidget>

#include "app/widgets/setting_place.h"

namespace krx {

enum MarkKind : unsigned {
    kMarkFromDefault = 1,
    kMarkNotInController = 2,
};

// The colour of a kind of mark, saturated enough for light and dark palettes.
QColor MarkColour(MarkKind kind);
// The tree's mark for a section the controller does not hold as edited: the
// triangle drawn beside the controls.
QIcon NotInControllerIcon();

struct SettingMark {
    SettingPlace place;
    unsigned kinds = 0;
};

class MarkOverlay : public QWidget {
    Q_OBJECT
public:
    explicit MarkOverlay(QWidget* page);

    void setMarks(QVector<SettingMark> marks);
    const QVector<SettingMark>& marks() const { return marks_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QVector<SettingMark> marks_;
};

}  // namespace krx
