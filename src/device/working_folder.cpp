/*
 * Finds where the program keeps its working files and where the files it ships lie.
 * TakeWorkdirOption strips the option from the arguments first. ChooseWorkingFolder then turns its
 * result into an absolute folder, creating the folder when needed and reporting the first check it
 * fails. ShippedFile and ShippedFiles search the same ordered list of folders: the install share
 * folder first, then, in a build that defines the source folder, its language and example folders.
 */
#include "device/working_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace krx {

QString UserDataFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("krx-configurator"));
}

std::optional<QString> TakeWorkdirOption(QStringList& arguments) {
    const QString name = QString::fromLatin1(kWorkdirOption);
    std::optional<QString> chosen;
    // i advances only past arguments that stay, since a removal leaves the next argument at i;
    // when the option is repeated, the last one wins.
    for (qsizetype i = 0; i < arguments.size();) {
        const QString& argument = arguments.at(i);
        // Everything after "--" is left untouched, even a later "--workdir".
        if (argument == QLatin1String("--")) break;  // what follows is not an option
        if (argument.startsWith(name + QLatin1Char('='))) {
            // "--workdir=/tmp/x" gives "/tmp/x"; "--workdir=" gives an empty string, the same as
            // the bare option.
            chosen = argument.mid(name.size() + 1);
            arguments.removeAt(i);
        } else if (argument == name) {
            arguments.removeAt(i);
            // A following word that is not an option is the folder.
            if (i < arguments.size() && !arguments.at(i).startsWith(QLatin1Char('-'))) {
                chosen = arguments.takeAt(i);
            } else {
                chosen = QString();
            }
        } else {
            ++i;
        }
    }
    return chosen;
}

namespace {

QStringList ShippedFolders() {
    return {
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/krx-configurator"),
#ifdef KRX_SOURCE_DIR
        QStringLiteral(KRX_SOURCE_DIR "/lang"),
        QStringLiteral(KRX_SOURCE_DIR "/examples"),
#endif
    };
}

}  // namespace

QStringList ShippedFiles(const QString& pattern) {
    // The first folder holding any match supplies all the results; later folders are not merged
    // in.
    for (const QString& folder : ShippedFolders()) {
        const QDir dir(folder);
        // Sorted by name, so "lng-de.txt" comes before "lng-en.txt".
        const QStringList names = dir.entryList({pattern}, QDir::Files, QDir::Name);
        if (names.isEmpty()) continue;
        QStringList paths;
        for (const QString& name : names) paths << QDir::cleanPath(dir.filePath(name));
        return paths;
    }
    return {};
}

QString ShippedFile(const QString& name) {
    for (const QString& folder : ShippedFolders()) {
        const QString path = QDir(folder).filePath(name);
        // The first folder in order that holds the name wins.
        if (QFileInfo::exists(path)) return QDir::cleanPath(path);
    }
    return {};
}

WorkingFolder ChooseWorkingFolder(const std::optional<QString>& option) {
    using enum WorkingFolderFault;
    // Without the option the current directory is taken as it is, with no checks.
    if (!option) return {QDir::currentPath(), None};
    // A relative name is resolved against the current directory: "data" run from /home/u gives
    // /home/u/data.
    const QString folder = QDir::cleanPath(QDir::current().absoluteFilePath(option->isEmpty() ? UserDataFolder() : *option));
    const QFileInfo info(folder);
    // An existing file of that name is refused before any folder is made.
    if (info.exists() && !info.isDir()) return {folder, NotAFolder};
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) return {folder, CannotCreate};
    // The checks run in order, and the first one that fails is returned with the path.
    if (!QFileInfo(folder).isWritable()) return {folder, NotWritable};
    return {folder, None};
}

}  // namespace krx
