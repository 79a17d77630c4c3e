#pragma once
// Where the program's working files live (the port settings, the default
// configuration, the language file, the history folder). Started from a
// terminal, that is the current directory. "--workdir DIR" names another
// folder; "--workdir" alone means the user's data folder by the XDG rules,
// ~/.local/share/krx-configurator, which the menu entry asks for so that a
// program started from the menu does not write into whatever directory the
// desktop started it in. Both the window and krxctl accept the option.

#include <QString>
#include <QStringList>

#include <optional>

namespace krx {

inline constexpr char kWorkdirOption[] = "--workdir";

// The folder "--workdir" alone means: $XDG_DATA_HOME/krx-configurator.
QString UserDataFolder();

// Takes "--workdir [DIR]" or "--workdir=DIR" out of `arguments` (the
// program's name excluded), so the option parser never sees it: its value
// is optional, which the parser cannot say. Empty: the option was not
// given. An empty string inside: given without a folder.
std::optional<QString> TakeWorkdirOption(QStringList& arguments);

enum class WorkingFolderFault { None, NotAFolder, CannotCreate, NotWritable };

struct WorkingFolder {
    QString path;  // absolute, without a trailing separator
    WorkingFolderFault fault = WorkingFolderFault::None;
};

// The working folder the option chooses: the current directory without it,
// else the folder named or the user's data folder, created when missing.
WorkingFolder ChooseWorkingFolder(const std::optional<QString>& option);

// A file the program ships (a language file, an example configuration):
// installed beside the programs in ../share/krx-configurator, else, in the
// build tree, in the source's folder for it. Empty when neither holds it.
QString ShippedFile(const QString& name);
// The shipped files whose names match `pattern` ("lng-*.txt"), sorted.
QStringList ShippedFiles(const QString& pattern);

}  // namespace krx
