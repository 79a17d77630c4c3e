/*
 * Opens a CompareDialog that lists the differences between the window's image and another
 * ConfigImage. The other image is either the controller's body, when an operation reports that it
 * differs, or a kept copy that the file commands ask to compare, labelled with its time. Only one
 * dialog lives at a time: show closes the previous one, and dialog_ is a QPointer, so it becomes
 * null once the dialog deletes itself on close.
 */
#include "app/shell/compare_view.h"

#include "app/dialogs/compare_dialog.h"
#include "app/shell/configurator_window.h"
#include "app/shell/edit_history.h"
#include "app/shell/file_commands.h"
#include "app/shell/operation_controller.h"
#include "app/shell/shown_setting_words.h"
#include "config/body_description.h"
#include "config/setting_changes.h"

namespace krx {

CompareView::CompareView(ConfiguratorWindow& window, OperationController& operations, EditHistory& history)
    : QObject(&window), window_(window), history_(history) {
    setObjectName(QStringLiteral("CompareView"));
    connect(&operations, &OperationController::controllerDiffers, this, [this](const ConfigImage& controller) {
        show(controller, QString::fromStdString(window_.texts().valueWords.controllerColumn),
             tr("Взять значения контроллера"));
    });
    connect(&window.fileCommands(), &FileCommands::compareWithEditorRequested, this,
            [this](const ConfigImage& copy, const QString& time) {
                show(copy, QString::fromStdString(window_.texts().valueWords.copyColumn) + ' ' + time);
            });
}

CompareDialog* CompareView::dialog() const { return dialog_.data(); }

void CompareView::show(const ConfigImage& other, const QString& second, const QString& take) {
    // The old dialog carries WA_DeleteOnClose, so closing it also frees it.
    if (dialog_) dialog_->close();
    const InterfaceTexts& texts = window_.texts();
    auto* dialog = new CompareDialog(DiffBodies(window_.image(), other, texts), texts.valueWords,
                                     ShownSettingWords(window_), second, &window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &CompareDialog::sectionChosen, &window_, &ConfiguratorWindow::selectSection);
    // The copy comparison passes no take text, so only the controller comparison offers taking
    // values.
    if (!take.isEmpty()) {
        dialog->offerTaking(take, false);
        // The lambda captures other, second and take by value so that it can reopen the same
        // comparison after the step.
        connect(dialog, &CompareDialog::takeRequested, this, [this, dialog, other, second, take] {
            const std::vector<SettingEntry> ticked = dialog->tickedSettings();
            const ConfigImage image = WithSettingValues(window_.image(), ticked, window_.texts());
            // The step's text names the single ticked setting, or counts the settings through the
            // %n plural form. When replaceImage returns true, show runs the diff again against the
            // edited image and replaces this dialog.
            const QString what =
                ticked.size() == 1
                    ? tr("%1 из контроллера")
                          .arg(history_.settingText(ticked.front().section, ticked.front().part,
                                                    ticked.front().name))
                    : tr("Значения контроллера: %n", nullptr, int(ticked.size()));
            // The list then shows what still differs.
            if (history_.replaceImage(image, what)) show(other, second, take);
        });
    }
    dialog_ = dialog;
    dialog->show();
}

}  // namespace krx
