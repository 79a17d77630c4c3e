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

namespace krx {
namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "lng-en.txt" → "English", in its own language.
QString LanguageName(const QString& file) {
    const QString code = QFileInfo(file).completeBaseName().section(QLatin1Char('-'), 1);
    const QLocale locale(code);
    if (locale.language() == QLocale::C) return code;
    QString name = locale.nativeLanguageName();
    if (locale.language() == QLocale::English) name = QStringLiteral("English");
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
        add(LanguageName(file), file, QStringLiteral("Language_") + QFileInfo(file).completeBaseName());
    showCurrent();
}

QString LanguageChoice::languageFilePath() const {
    return QDir(window_.workingFolder()).filePath(QString::fromLatin1(kLanguageFileName));
}

void LanguageChoice::showCurrent() {
    const QString path = languageFilePath();
    const QByteArray current = QFileInfo::exists(path) ? Contents(path) : QByteArray();
    for (const Language& l : languages_) {
        const bool held = l.file.isEmpty() ? !QFileInfo::exists(path) : !current.isEmpty() && Contents(l.file) == current;
        l.action->setChecked(held);
    }
    // A file of one's own: no language of the list is ticked.
    if (!group_->checkedAction()) {
        group_->setExclusive(false);
        for (const Language& l : languages_) l.action->setChecked(false);
        group_->setExclusive(true);
    }
}

void LanguageChoice::choose(QAction* action) {
    const auto chosen = std::find_if(languages_.begin(), languages_.end(),
                                     [action](const Language& l) { return l.action == action; });
    if (chosen == languages_.end()) return;
    const QString title = tr("Язык");
    const QString path = languageFilePath();
    const bool own = QFileInfo::exists(path) &&
                     std::none_of(languages_.begin(), languages_.end(), [&](const Language& l) {
                         return !l.file.isEmpty() && Contents(l.file) == Contents(path);
                     });
    if (own && !window_.dialogs().askYesNo(&window_, title,
                                            tr("В рабочей папке свой файл языка %1. Заменить его?").arg(QDir::toNativeSeparators(path)))) {
        showCurrent();
        return;
    }
    bool done = true;
    if (chosen->file.isEmpty()) {
        done = !QFileInfo::exists(path) || QFile::remove(path);
    } else {
        // Whole or not at all: a half-written file would be ignored at start.
        QSaveFile out(path);
        done = out.open(QIODevice::WriteOnly) && out.write(Contents(chosen->file)) > 0 && out.commit();
    }
    showCurrent();
    if (!done) {
        window_.dialogs().warn(&window_, title, tr("Невозможно изменить файл %1").arg(QDir::toNativeSeparators(path)));
        return;
    }
    window_.dialogs().inform(&window_, title,
                             tr("Язык \"%1\" будет выбран при следующем запуске программы.").arg(action->text()));
}

}  // namespace krx
