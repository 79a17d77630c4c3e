/*
 * Implements each UserDialogs call with a Qt modal dialog run by exec(), so every call blocks
 * until the user answers. The two file choosers share RunFileDialog, and differ only in accept
 * mode, file mode and the overwrite question.
 */
#include "app/shell/user_dialogs.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace krx {

void UserDialogs::warn(QWidget* parent, const QString& title, const QString& text,
                       const QString& details) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    if (!details.isEmpty()) box.setDetailedText(details);
    box.exec();
}

void UserDialogs::inform(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool UserDialogs::askYesNo(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    // No is the default button, so pressing Enter answers No.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

namespace {

QString RunFileDialog(QWidget* parent, const FileDialogSetup& setup, bool save) {
    QFileDialog dialog(parent, setup.title, setup.directory, setup.filter);
    dialog.setDefaultSuffix(setup.defaultSuffix);
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The replace question is the command's own.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // Only a file that exists can be accepted.
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // With no preset name, the dialog keeps its own starting name.
    if (!setup.fileName.isEmpty()) dialog.selectFile(setup.fileName);
    // Cancelling or closing the dialog gives an empty string.
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    // Both modes allow a single file; the first is taken, and an empty list gives an empty string.
    return files.isEmpty() ? QString() : files.first();
}

}  // namespace

QString UserDialogs::chooseFileToOpen(QWidget* parent, const FileDialogSetup& setup) {
    return RunFileDialog(parent, setup, false);
}

QString UserDialogs::chooseFileToSave(QWidget* parent, const FileDialogSetup& setup) {
    return RunFileDialog(parent, setup, true);
}

void UserDialogs::openLink(const QString& link) {
    // TolerantMode corrects common faults in the link, such as unencoded spaces, instead of
    // rejecting it.
    QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
}

void UserDialogs::runModal(QDialog& dialog) {
    dialog.exec();
}

QString UserDialogs::chooseFolder(QWidget* parent, const QString& title, const QString& directory) {
    // An empty string is returned when the user cancels.
    return QFileDialog::getExistingDirectory(parent, title, directory);
}

}  // namespace krx
