#pragma once
// Where a setting is edited on its page: a control, or a cell of a grid. A
// setting is known by its name, the name its control carries without the
// kind prefix ("PowerSignAverTime" is edited in `ComboBoxPowerSignAverTime`).

#include <optional>
#include <string>
#include <string_view>

#include <QRect>

class QWidget;

namespace krx {

struct SettingPlace {
    QWidget* control = nullptr;  // the control, or the grid that holds the cell
    int row = -1;                // the cell's table row and column, in a grid
    int column = -1;

    bool found() const { return control != nullptr; }
    bool isCell() const { return row >= 0; }
};

// The control or the cell, in `page`'s coordinates; empty when it is hidden
// or, for a cell, scrolled out of its grid's view.
QRect PlaceRect(const SettingPlace& place, const QWidget& page);

// A setting of a repeated part: "Scenario3.Step12.High" is part "Scenario",
// number 3, field "Step12.High".
struct PartOfName {
    std::string part;
    int number = 0;
    std::string field;
};
// Nothing for a name without a numbered part before its first dot.
std::optional<PartOfName> SplitPart(std::string_view setting);

// The control the naming rule finds below `page`: a kind prefix and the
// setting's name; for a setting of a repeated part ("SchedulerTask3.Time",
// "Input2.ProfInput") the kind, the part's last word or none, the field and
// the part's number (`MaskEditTaskTime3`, `CheckBoxProfInput2`). Not found
// when no control carries such a name.
SettingPlace PlaceByNamingRule(const QWidget& page, std::string_view setting);

}  // namespace krx
