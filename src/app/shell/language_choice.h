#pragma once
// "Настройка" → "Язык": Russian, built in, or a shipped translation. The
// window reads its language file once, at start-up, so a choice writes (or
// removes) "lng.txt" in the working folder and says it takes effect at the
// next start. A lng.txt of the technician's own is never overwritten or
// removed without asking.

#include <QObject>
#include <QString>

#include <vector>

class QAction;
class QActionGroup;
class QMenu;

namespace krx {

class ConfiguratorWindow;

class LanguageChoice : public QObject {
    Q_OBJECT
public:
    // `shippedFiles`: the shipped language files (lng-en.txt ...).
    LanguageChoice(ConfiguratorWindow& window, QMenu& setupMenu, const QStringList& shippedFiles);

    QMenu* menu() const { return menu_; }
    // Chooses the language whose action is `action` (tests, the menu).
    void choose(QAction* action);

private:
    struct Language {
        QAction* action = nullptr;
        QString file;  // empty: the built-in Russian
    };
    QString languageFilePath() const;
    // Ticks the language lng.txt holds now (none for a file of one's own).
    void showCurrent();

    ConfiguratorWindow& window_;
    QMenu* menu_ = nullptr;
    QActionGroup* group_ = nullptr;
    std::vector<Language> languages_;
};

}  // namespace krx
