/*
 * Carries out the file commands on the editor's one ConfigImage, which is held by reference and
 * shared with SectionSwitcher. Every path that replaces the image calls loadCurrent afterwards, so
 * the shown section reflects the new image. The paths that need the shown page's edits in the
 * image (save and compare) call storeCurrent before loadCurrent. fileName_ follows what is shown,
 * and imageReplaced is emitted only when the image was replaced as a whole, never by a save.
 */
#include "app/shell/file_commands.h"

#include "app/dialogs/history_dialog.h"
#include "config/config_history.h"

#include <QFile>
#include <QFileInfo>

#include "app/shell/section_switcher.h"
#include "app/shell/user_dialogs.h"
#include "config/config_file.h"
#include "config/default_image.h"
#include "app/widgets/list_binding.h"

namespace krx {

const QString FileCommands::kOpenTitle = QStringLiteral("Открытие файла конфигурации");
const QString FileCommands::kSaveTitle = QStringLiteral("Сохранение конфигурации");
const QString FileCommands::kFilter = QStringLiteral("Файлы конфигурации (*.cnt)");
const QString FileCommands::kSuffix = QStringLiteral("cnt");
const QString FileCommands::kReplaceQuestion = QStringLiteral("Файл уже существует, заменить?");

// Converts the name to the local 8-bit file-name encoding that Qt uses for the system's file
// functions, then to the std::string that the config readers and writers take.
std::string NativePath(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

// fileName_ starts as the working file name, the same name that newConfiguration restores.
FileCommands::FileCommands(ConfigImage& image, SectionSwitcher& sections, UserDialogs& dialogs,
                           QWidget* dialogParent, QString programDirectory, QObject* parent)
    : QObject(parent),
      image_(image),
      sections_(sections),
      dialogs_(dialogs),
      dialogParent_(dialogParent),
      programDirectory_(std::move(programDirectory)),
      fileName_(FromUtf8(kWorkingFileName)) {}

void FileCommands::setFileName(const QString& name) {
    // Saving again under the current name emits nothing.
    if (name == fileName_) return;
    fileName_ = name;
    emit fileNameChanged(fileName_);
}

void FileCommands::newConfiguration() {
    // As in openFile, the shown section is not stored first. The defaults go into the image, the
    // page is reloaded from it, and then the name is reset.
    ApplyDefaultBody(image_);
    sections_.loadCurrent();
    setFileName(FromUtf8(kWorkingFileName));
    emit imageReplaced(tr("Стандартная конфигурация"));
}

int FileCommands::openConfiguration() {
    const FileDialogSetup setup{kOpenTitle, kFilter, kSuffix, programDirectory_, {}};
    const QString chosen = dialogs_.chooseFileToOpen(dialogParent_, setup);
    // An empty choice means the dialog was cancelled; it gives -1 without touching the image.
    if (chosen.isEmpty()) return -1;
    return openFile(chosen);
}

int FileCommands::openFile(const QString& file) {
    // The shown section is not stored first: opening replaces its edits.
    const int result = ReadConfigFile(image_, NativePath(file));
    // On a failed read the name is kept and the page is not reloaded; the caller gets the reader's
    // own code.
    if (result != kConfigFileOk) {
        dialogs_.warn(dialogParent_, kOpenTitle, FromUtf8(OpenResultMessage(result)));
        return result;
    }
    sections_.loadCurrent();
    setFileName(file);
    emit imageReplaced(tr("Открыт файл %1").arg(QFileInfo(file).fileName()));
    return result;
}

int FileCommands::openFromHistory() {
    HistoryDialog dialog(ListHistory(std::filesystem::path(NativePath(programDirectory_))), dialogParent_);
    dialogs_.runModal(dialog);
    if (dialog.chosenFile().isEmpty()) return -1;
    // Without the compare flag, a chosen copy opens exactly as Open would open it.
    if (!dialog.compareChosen()) return openFile(dialog.chosenFile());
    // For a comparison the copy is read into a local image, so this read leaves the editor's image
    // alone.
    ConfigImage copy;
    const int result = ReadConfigFile(copy, NativePath(dialog.chosenFile()));
    if (result != kConfigFileOk) {
        dialogs_.warn(dialogParent_, kOpenTitle, FromUtf8(OpenResultMessage(result)));
        return result;
    }
    // The editor's configuration complete, as for every comparison.
    sections_.storeCurrent();
    sections_.loadCurrent();
    emit compareWithEditorRequested(copy, dialog.chosenTime());
    return result;
}

int FileCommands::saveConfiguration() {
    // Complete the image and show the normalised values before anything is
    // written.
    sections_.storeCurrent();
    sections_.loadCurrent();

    // Unlike the open dialog, the save dialog is offered the current file name.
    const FileDialogSetup setup{kSaveTitle, kFilter, kSuffix, programDirectory_, fileName_};
    const QString chosen = dialogs_.chooseFileToSave(dialogParent_, setup);
    if (chosen.isEmpty()) return -1;
    // Declining to replace the file returns -1, the same as a cancel.
    if (QFileInfo::exists(chosen) &&
        !dialogs_.askYesNo(dialogParent_, kSaveTitle, kReplaceQuestion)) {
        return -1;
    }
    const int result = WriteConfigFile(image_, NativePath(chosen));
    if (result != kConfigFileOk) {
        dialogs_.warn(dialogParent_, kSaveTitle, FromUtf8(kSaveFailedMessage));
        return result;
    }
    // Only a successful write renames; a failed one returned above with the old name kept.
    setFileName(chosen);
    return result;
}

}  // namespace krx
