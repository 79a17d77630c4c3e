/*
 * Builds the context menus that reset settings to the built-in defaults, and turns each reset into
 * one undoable step of EditHistory. The constructor maps each shown setting's control to the
 * settings it holds and filters that control's context menu events. For cell settings the control
 * is the grid's viewport. The tree gets a menu for each section node. Both resets first commit any
 * pending edit. They then take the defaults from DefaultImage, described with the window's texts,
 * and write only those values into the current image.
 */
#include "app/shell/default_values.h"

#include <QAbstractSpinBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTreeWidget>
#include <algorithm>

#include "app/pages/section_panel.h"
#include "app/shell/configurator_window.h"
#include "app/shell/edit_history.h"
#include "app/shell/section_tree.h"
#include "app/shell/setting_navigation.h"
#include "config/body_settings.h"
#include "config/default_image.h"
#include "config/setting_changes.h"

namespace krx {

const char* const DefaultValues::kSettingActionName = "SettingToDefault";
const char* const DefaultValues::kSectionActionName = "SectionToDefaults";

namespace {

// The defaults of the settings of `section` that `wanted` chooses.
template <class Wanted>
std::vector<SettingEntry> Defaults(const ConfiguratorWindow& window, SectionId section, Wanted wanted) {
    std::vector<SettingEntry> chosen;
    // Each call describes the whole default image again and moves the matching entries into the
    // result.
    for (SettingEntry& e : DescribeBody(DefaultImage(), window.texts()).settings)
        if (e.section == section && wanted(e)) chosen.push_back(std::move(e));
    return chosen;
}

}  // namespace

DefaultValues::DefaultValues(ConfiguratorWindow& window, EditHistory& history)
    : QObject(&window), window_(window), history_(history) {
    for (const auto& [section, name] : ShownSettings()) {
        const SettingPlace place = PlaceOfSetting(window, section, name);
        if (!place.found()) continue;
        QWidget* target = place.control;
        // Cell settings are keyed by the grid's viewport because that widget receives the context
        // menu event; the cell is found later from the click position.
        if (auto* grid = qobject_cast<QTableWidget*>(place.control); grid && place.isCell()) target = grid->viewport();
        std::vector<Place>& places = places_[target];
        // Sections of one page name the same settings.
        const bool known = std::any_of(places.begin(), places.end(), [&](const Place& p) { return p.setting == name; });
        if (known) continue;
        // The filter is installed once per widget, when its first setting is recorded.
        if (places.empty()) target->installEventFilter(this);
        places.push_back({name, place.row, place.column});
    }
    QTreeWidget& tree = window.sectionTree();
    tree.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&tree, &QWidget::customContextMenuRequested, this, [this, &tree](const QPoint& pos) {
        const SectionId section = SectionIdOf(tree, tree.itemAt(pos));
        // A click off any node, or on a node that is not a section, shows no menu.
        if (!section.isValid()) return;
        QMenu* menu = sectionMenu(section);
        menu->exec(tree.viewport()->mapToGlobal(pos));
        // The menu is made for each request and deleted once exec returns, since the caller owns
        // it.
        delete menu;
    });
}

bool DefaultValues::resetSetting(SectionId section, const std::string& setting) {
    // Committing the pending edit first makes the comparison below, and the recorded step, start
    // from what the page shows.
    window_.flushEdit();
    const std::vector<SettingEntry> value =
        Defaults(window_, section, [&](const SettingEntry& e) { return e.name == setting; });
    // The section has no default under this name, so there is nothing to reset.
    if (value.empty()) return false;
    const ConfigImage image = WithSettingValues(window_.image(), value, window_.texts());
    // The setting is already at its default, so no empty step is pushed.
    if (image == window_.image()) return false;
    const QString text =
        tr("%1: по умолчанию").arg(history_.settingText(section, value.front().part, setting));
    // replaceImage also returns false while a command holds the device.
    return history_.replaceImage(image, text, StepPlace{section, setting});
}

bool DefaultValues::resetSection(SectionId section) {
    window_.flushEdit();
    const std::vector<SettingEntry> values = Defaults(window_, section, [](const SettingEntry&) { return true; });
    if (values.empty()) return false;
    const ConfigImage image = WithSettingValues(window_.image(), values, window_.texts());
    if (image == window_.image()) return false;
    // A section without a tree node gets an empty caption in the step's text.
    const QTreeWidgetItem* node = SectionItem(window_.sectionTree(), section);
    return history_.replaceImage(image, tr("Раздел «%1»: по умолчанию").arg(node ? node->text(0) : QString()),
                                 StepPlace{section, {}});
}

QMenu* DefaultValues::settingMenu(QWidget* control, const QPoint& pos) {
    const std::string setting = settingAt(control, pos);
    QMenu* menu = nullptr;
    // A text field keeps its own editing commands.
    auto* edit = qobject_cast<QLineEdit*>(control);
    // A spin box edits through an inner line edit, and that line edit's standard menu is used.
    if (!edit && qobject_cast<QAbstractSpinBox*>(control)) edit = control->findChild<QLineEdit*>();
    if (edit) menu = edit->createStandardContextMenu();
    if (!menu) menu = new QMenu;
    // The separator only divides the text field's own commands from the reset.
    if (!menu->isEmpty()) menu->addSeparator();
    QAction* action = menu->addAction(tr("Вернуть значение по умолчанию"));
    action->setObjectName(kSettingActionName);
    // The section is read when the menu is built and captured by value in the trigger.
    const SectionId section = window_.currentSectionId();
    const std::vector<SettingEntry> value =
        Defaults(window_, section, [&](const SettingEntry& e) { return e.name == setting; });
    // The action is enabled only for a known setting on an enabled control whose reset would
    // change the image; the check builds the reset image without applying it.
    action->setEnabled(!setting.empty() && control->isEnabled() &&
                       !(WithSettingValues(window_.image(), value, window_.texts()) == window_.image()));
    connect(action, &QAction::triggered, this, [this, section, setting] { resetSetting(section, setting); });
    return menu;
}

QMenu* DefaultValues::sectionMenu(SectionId section) {
    auto* menu = new QMenu;
    QAction* action = menu->addAction(tr("Вернуть раздел к значениям по умолчанию"));
    action->setObjectName(kSectionActionName);
    const std::vector<SettingEntry> values = Defaults(window_, section, [](const SettingEntry&) { return true; });
    // A disabled tree also disables the section reset.
    action->setEnabled(window_.sectionTree().isEnabled() && !values.empty() &&
                       !(WithSettingValues(window_.image(), values, window_.texts()) == window_.image()));
    connect(action, &QAction::triggered, this, [this, section] { resetSection(section); });
    return menu;
}

std::string DefaultValues::settingAt(QWidget* control, const QPoint& pos) const {
    const auto found = places_.find(control);
    if (found == places_.end()) return {};
    auto* grid = qobject_cast<QTableWidget*>(control->parentWidget());
    // Only a grid's viewport yields a cell; for any other widget the index stays invalid.
    const QModelIndex cell = grid && grid->viewport() == control ? grid->indexAt(pos) : QModelIndex();
    for (const Place& p : *found) {
        // A negative row marks a setting held by the whole control, which matches any position; a
        // cell setting matches only the clicked cell. Example: a click on row 2, column 1 returns
        // the Place with row 2, column 1, and a click below the last row finds no cell and returns
        // empty.
        if (p.row < 0 || (cell.isValid() && cell.row() == p.row && cell.column() == p.column)) return p.setting;
    }
    return {};
}

bool DefaultValues::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ContextMenu) return QObject::eventFilter(watched, event);
    auto* control = static_cast<QWidget*>(watched);
    const auto* e = static_cast<QContextMenuEvent*>(event);
    // With no setting at this position the event passes on, so the control's own menu still
    // appears.
    if (settingAt(control, e->pos()).empty()) return QObject::eventFilter(watched, event);
    QMenu* menu = settingMenu(control, e->pos());
    menu->exec(e->globalPos());
    delete menu;
    // The event is consumed so the control does not also show its own menu.
    return true;
}

}  // namespace krx
