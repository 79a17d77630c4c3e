/*
 * Builds the language submenu: a checkable action for the built-in Russian with an empty file,
 * then one for each shipped file, all in one exclusive group. Triggering an action calls choose,
 * which either removes lng.txt from the window's working folder or copies the shipped file over
 * it. It asks first only when the present lng.txt holds a language LanguageOfFile does not
 * recognise. showCurrent then re-ticks the menu from the file itself, so the ticks follow the disk
 * and not the last click.
 */
#include "app/shell/language_choice.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QSaveFile>

#include "app/shell/configurator_window.h"
#include "app/shell/user_dialogs.h"
#include "config/language_file.h"
#include "device/translation.h"

namespace krx {
namespace {

// "en" → "English": a language named in its own words.
QString LanguageName(const QString& code) {
    const QLocale locale(code);
    // QLocale falls back to C for a code it does not know, so that code is shown as it stands.
    // Other native names get a capital first letter, e.g. "français" becomes "Français".
    if (locale.language() == QLocale::C) return code;
    if (locale.language() == QLocale::English) return QStringLiteral("English");
    const QString name = locale.nativeLanguageName();
    return name.isEmpty() ? code : name.left(1).toUpper() + name.mid(1);
}

}  // namespace

LanguageChoice::LanguageChoice(ConfiguratorWindow& window, QMenu& setupMenu, const QStringList& shippedFiles)
    : QObject(&window), window_(window) {
    menu_ = setupMenu.addMenu(tr("Язык"));
    menu_->setObjectName(QStringLiteral("MenuLanguage"));
    group_ = new QActionGroup(this);
    group_->setExclusive(true);
    auto add = [this](const QString& name, const QString& file, const QString& objectName) {
        auto* action = new QAction(name, this);
        action->setObjectName(objectName);
        action->setCheckable(true);
        group_->addAction(action);
        menu_->addAction(action);
        languages_.push_back({action, file});
        connect(action, &QAction::triggered, this, [this, action] { choose(action); });
    };
    add(tr("Русский (встроенный)"), {}, QStringLiteral("LanguageRussian"));
    for (const QString& file : shippedFiles)
        add(LanguageName(LanguageCodeOf(file)), file, QStringLiteral("Language_") + QFileInfo(file).completeBaseName());
    showCurrent();
}

QString LanguageChoice::languageFilePath() const {
    return QDir(window_.workingFolder()).filePath(QString::fromLatin1(kLanguageFileName));
}

void LanguageChoice::showCurrent() {
    const QString path = languageFilePath();
    const bool present = QFileInfo::exists(path);
    const QString held = LanguageOfFile(path);
    // A file of one's own ticks no language of the list.
    group_->setExclusive(false);
    for (const Language& l : languages_)
        l.action->setChecked(l.file.isEmpty() ? !present : !held.isEmpty() && LanguageCodeOf(l.file) == held);
    group_->setExclusive(true);
}

void LanguageChoice::choose(QAction* action) {
    const auto chosen = std::find_if(languages_.begin(), languages_.end(),
                                     [action](const Language& l) { return l.action == action; });
    // An action not in the list is ignored.
    if (chosen == languages_.end()) return;
    const QString title = tr("Язык");
    const QString path = languageFilePath();
    const bool own = QFileInfo::exists(path) && LanguageOfFile(path).isEmpty();
    if (own && !window_.dialogs().askYesNo(&window_, title,
                                            tr("В рабочей папке свой файл языка %1. Заменить его?").arg(QDir::toNativeSeparators(path)))) {
        // The trigger has already checked the clicked action, so declining must put the ticks
        // back.
        showCurrent();
        return;
    }
    bool done = true;
    if (chosen->file.isEmpty()) {
        // Russian means no file at all; an absent file counts as done.
        done = !QFileInfo::exists(path) || QFile::remove(path);
    } else {
        // Whole or not at all: a half-written file would be ignored at start.
        QFile in(chosen->file);
        QSaveFile out(path);
        // The chain stops at the first failure. An empty source counts as a failure, since write
        // must return more than 0. An uncommitted QSaveFile leaves the old file in place.
        done = in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly) && out.write(in.readAll()) > 0 &&
               out.commit();
    }
    showCurrent();
    if (!done) {
        window_.dialogs().warn(&window_, title, tr("Невозможно изменить файл %1").arg(QDir::toNativeSeparators(path)));
        return;
    }
    // The message names the language by the clicked action's text.
    window_.dialogs().inform(&window_, title,
                             tr("Язык \"%1\" будет выбран при следующем запуске программы.").arg(action->text()));
}

}  // namespace krx
