/*
 * Finds where a setting is edited on a page and where that place lies on screen. The naming rule
 * joins each kind prefix to a bare name and looks for a descendant with that object name. For
 * repeated parts it tries the forms derived by SplitPart. PlaceRect maps the found control, or a
 * cell of a found grid, into page coordinates, clipped to what is visible.
 */
#include "app/widgets/setting_place.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QWidget>

namespace krx {
namespace {

// The kinds of the controls that edit settings, as their names begin.
const QStringList& KindPrefixes() {
    // `UpDownDelayARM` before `EditDelayARM`: the edit is the up-down's own
    // text field, the up-down holds the value.
    static const QStringList kPrefixes = {"ComboBox", "CheckBox", "MaskEdit", "UpDown",
                                          "TrackBar", "Edit",     "Memo",     "RadioGroup"};
    return kPrefixes;
}

QWidget* ControlNamed(const QWidget& page, const QString& bareName) {
    // Prefixes are tried in list order and the first one with a matching child wins; findChild
    // searches all descendants, not only direct children.
    for (const QString& kind : KindPrefixes()) {
        if (auto* control = page.findChild<QWidget*>(kind + bareName)) return control;
    }
    return nullptr;
}

}  // namespace

QRect PlaceRect(const SettingPlace& place, const QWidget& page) {
    // isVisibleTo is false when the control or any ancestor up to the page is hidden.
    if (!place.found() || !place.control->isVisibleTo(&page)) return {};
    if (!place.isCell()) return {place.control->mapTo(&page, QPoint(0, 0)), place.control->size()};
    auto* grid = qobject_cast<QTableWidget*>(place.control);
    if (!grid) return {};
    // The cell's rectangle is in viewport coordinates; clipping it to the viewport keeps only the
    // visible part of a partly scrolled cell.
    const QRect cell = grid->visualRect(grid->model()->index(place.row, place.column));
    const QRect shown = cell.intersected(grid->viewport()->rect());
    if (shown.isEmpty()) return {};
    return {grid->viewport()->mapTo(&page, shown.topLeft()), shown.size()};
}

std::optional<PartOfName> SplitPart(std::string_view setting) {
    const std::size_t dot = setting.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view head = setting.substr(0, dot);
    std::size_t digits = head.size();
    while (digits > 0 && head[digits - 1] >= '0' && head[digits - 1] <= '9') --digits;
    // The trailing digits of the text before the first dot form the number: "SchedulerTask3.Time"
    // leaves digits at 13 of 14. A name without a dot, a head that is all digits or has no
    // trailing digits, or more than four digits ("Input12345.X") gives nothing.
    if (digits == 0 || digits == head.size() || head.size() - digits > 4) return std::nullopt;
    int number = 0;
    // At most four digits, so the number stays below 10000.
    for (std::size_t i = digits; i < head.size(); ++i) number = number * 10 + (head[i] - '0');
    return PartOfName{std::string(head.substr(0, digits)), number,
                      std::string(setting.substr(dot + 1))};
}

SettingPlace PlaceByNamingRule(const QWidget& page, std::string_view setting) {
    const std::optional<PartOfName> part = SplitPart(setting);
    // A name without a numbered part is looked up whole, as with "PowerSignAverTime".
    if (!part) return {ControlNamed(page, QString::fromUtf8(setting.data(), qsizetype(setting.size())))};
    const QString field = QString::fromStdString(part->field);
    // A field that still holds a dot, such as "Step12.High", has no control under this rule.
    if (field.contains(QLatin1Char('.'))) return {};
    const QString number = QString::number(part->number);
    // "SchedulerTask" ends in the word the controls carry: `MaskEditTaskTime3`.
    static const QRegularExpression kLastWord(QStringLiteral("[A-Z][a-z]*$"));
    // For part "SchedulerTask" this captures "Task"; a part with no capitalised last word captures
    // nothing, and both lookups then try the same name.
    const QString lastWord = kLastWord.match(QString::fromStdString(part->part)).captured(0);
    if (QWidget* control = ControlNamed(page, lastWord + field + number)) return {control};
    // The fallback drops the part's word: "Input2.ProfInput" is tried as "InputProfInput2" first,
    // then as "ProfInput2" (e.g. CheckBoxProfInput2).
    return {ControlNamed(page, field + number)};
}

}  // namespace krx
