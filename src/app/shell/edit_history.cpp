#include "app/shell/edit_history.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeWidgetItem>
#include <QUndoStack>

#include "app/shell/configurator_window.h"
#include "app/shell/file_commands.h"
#include "app/shell/section_tree.h"
#include "app/shell/setting_navigation.h"
#include "app/shell/shown_setting_words.h"
#include "config/body_description.h"

namespace krx {
namespace {

// A step of history holds two images of 5 KB at most; a thousand steps stay
// within a few megabytes.
constexpr int kStepLimit = 1000;

// The focus is in a field the user types into (a spin box's or an editable
// list's own line edit included) or on a slider moved step by step: its
// changes grow one step.
bool Typing(const QWidget* focus) {
    for (int depth = 0; focus && depth < 2; ++depth, focus = focus->parentWidget()) {
        if (qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QAbstractSpinBox*>(focus) ||
            qobject_cast<const QPlainTextEdit*>(focus) || qobject_cast<const QTextEdit*>(focus) ||
            qobject_cast<const QAbstractSlider*>(focus))
            return true;
    }
    return false;
}

}  // namespace

EditHistory::EditHistory(ConfiguratorWindow& window)
    : QObject(&window),
      window_(window),
      stack_(new QUndoStack(this)),
      baseline_{std::make_shared<const ConfigImage>(window.image()),
                window.fileCommands().fileName()} {
    stack_->setObjectName(QStringLiteral("EditHistoryStack"));
    stack_->setUndoLimit(kStepLimit);
    const WindowActions& actions = window.actions();
    connect(actions.EditUndo, &QAction::triggered, this, &EditHistory::undo);
    connect(actions.EditRedo, &QAction::triggered, this, &EditHistory::redo);
    connect(stack_, &QUndoStack::indexChanged, this, &EditHistory::updateActions);
    connect(stack_, &QUndoStack::cleanChanged, this, &EditHistory::updateActions);
    connect(&window, &ConfiguratorWindow::imageEdited, this, &EditHistory::recordEdit);
    connect(&window, &ConfiguratorWindow::editingEnabledChanged, this, [this](bool enabled) {
        editingEnabled_ = enabled;
        updateActions();
    });
    // A new name for the configuration shown (Save as) is no step: later
    // steps start from it. A name that comes with a new configuration (a
    // file opened) is the replacement's, recorded with it.
    connect(&window.fileCommands(), &FileCommands::fileNameChanged, this,
            [this](const QString& name) {
                if (*baseline_.image == window_.image()) baseline_.fileName = name;
            });
    // Typing into a field ends when the focus leaves it.
    connect(qApp, &QApplication::focusChanged, this, &EditHistory::closeTyping);
    updateActions();
}

QString EditHistory::settingText(SectionId section, const std::string& part,
                                 const std::string& setting) const {
    return tr("%1 (%2)").arg(QString::fromStdString(setting),
                             ShownSettingWords(window_).section(section, part));
}

void EditHistory::recordEdit() {
    if (*baseline_.image == window_.image()) return;
    const SectionId page = window_.currentSectionId();
    const BodyDifferences differences =
        DiffBodies(*baseline_.image, window_.image(), window_.texts());
    // The settings of the page in front changed; others only when a page
    // stores more than its own (they are named after the first).
    std::vector<const SettingDifference*> changed;
    for (const SettingDifference& d : differences.settings)
        if (d.section == page) changed.push_back(&d);
    if (changed.empty())
        for (const SettingDifference& d : differences.settings) changed.push_back(&d);
    StepPlace place{page, {}};
    QString text;
    if (changed.empty()) {
        const QTreeWidgetItem* node = SectionItem(window_.sectionTree(), page);
        text = tr("Правка: %1").arg(node ? node->text(0) : QString());
    } else {
        const SettingDifference& first = *changed.front();
        place.setting = first.name;
        text = settingText(first.section, first.part, first.name);
        if (changed.size() > 1) text = tr("%1 и ещё %n", nullptr, int(changed.size() - 1)).arg(text);
    }
    push(text, place, changed.size() == 1 && Typing(QApplication::focusWidget()));
}

void EditHistory::recordReplacement(const QString& what) {
    // A file of the same configuration only renames it, which is no step.
    if (*baseline_.image == window_.image()) return;
    push(what, {}, false);
}

bool EditHistory::replaceImage(const ConfigImage& image, const QString& what, StepPlace place) {
    window_.flushEdit();
    if (!editingEnabled_ || image == window_.image()) return false;
    window_.showImage(image);
    push(what, std::move(place), false);
    emit imageRestored();
    return true;
}

EditorState EditHistory::current() const {
    return {std::make_shared<const ConfigImage>(window_.image()),
            window_.fileCommands().fileName()};
}

void EditHistory::push(const QString& text, StepPlace place, bool typing) {
    EditorState after = current();
    auto* step =
        new ImageStep(text, baseline_, after, std::move(place), typing,
                      [this](const EditorState& state, const StepPlace& at) { show(state, at); });
    baseline_ = std::move(after);
    stack_->push(step);
}

void EditHistory::undo() {
    window_.flushEdit();
    if (editingEnabled_) stack_->undo();
}

void EditHistory::redo() {
    window_.flushEdit();
    if (editingEnabled_) stack_->redo();
}

void EditHistory::show(const EditorState& state, const StepPlace& place) {
    if (!state.fileName.isEmpty()) window_.fileCommands().setFileName(state.fileName);
    baseline_ = {state.image, window_.fileCommands().fileName()};
    window_.showImage(*state.image, place.section);
    if (place.section && !place.setting.empty()) GoToSetting(window_, *place.section, place.setting);
    closeTyping();
    emit imageRestored();
}

void EditHistory::closeTyping() {
    const int top = stack_->index() - 1;
    if (top < 0) return;
    // The stack hands its steps out as const; the one below the index is ours.
    if (auto* step = dynamic_cast<ImageStep*>(const_cast<QUndoCommand*>(stack_->command(top)))) step->close();
}

void EditHistory::updateActions() {
    const WindowActions& actions = window_.actions();
    actions.EditUndo->setEnabled(editingEnabled_ && stack_->canUndo());
    actions.EditRedo->setEnabled(editingEnabled_ && stack_->canRedo());
    actions.EditUndo->setText(stack_->canUndo() ? tr("Отменить: %1").arg(stack_->undoText()) : tr("Отменить"));
    actions.EditRedo->setText(stack_->canRedo() ? tr("Повторить: %1").arg(stack_->redoText()) : tr("Повторить"));
}

}  // namespace krx
