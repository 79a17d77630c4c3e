// "Настройка" → "Язык": the built-in Russian and every shipped translation;
// a choice writes or removes lng.txt in the working folder and says that it
// takes effect at the next start; a language file of the technician's own
// is replaced only when they say so.

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>
#include <memory>

#include "support/fake_window_services.h"
#include "support/sim_window_rig.h"
#include "support/working_directory.h"

using namespace krx;
using krx::test::Rig;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty file read
// the same; that is why the test below also checks that the shipped English file is not empty.
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray ShippedEnglish() { return Read(QStringLiteral(KRX_PROJECT_DIR "/lang/lng-en.txt")); }

// Found by object name anywhere under the menu bar; it is null if no such menu exists, and each
// test checks for that before using it.
QMenu* LanguageMenu(Rig& rig) { return rig.window->menuBar()->findChild<QMenu*>(QStringLiteral("MenuLanguage")); }

// Looks an item up by object name, not by caption, so the lookup works whatever language the
// captions are in; an unknown name stops the whole test run through qFatal instead of returning
// null.
QAction* Item(QMenu& menu, const QString& name) {
    for (QAction* a : menu.actions())
        if (a->objectName() == name) return a;
    qFatal("no menu item %s", qPrintable(name));
}

// Collects the captions of the checked items. The menu is expected to tick one item, or none when
// lng.txt matches no language in the list.
QStringList Ticked(QMenu& menu) {
    QStringList ticked;
    for (QAction* a : menu.actions())
        if (a->isChecked()) ticked << a->text();
    return ticked;
}

}  // namespace

class TestLanguageChoice : public QObject {
    Q_OBJECT
private slots:
    void init() { workingDirectory_ = std::make_unique<krx::test::ScopedWorkingDirectory>(); }
    void cleanup() { workingDirectory_.reset(); }
    void english_writesTheFile_russian_removesIt();
    void ownLanguageFile_isReplacedOnlyWhenConfirmed();

private:
    std::unique_ptr<krx::test::ScopedWorkingDirectory> workingDirectory_;
};

void TestLanguageChoice::english_writesTheFile_russian_removesIt() {
    Rig rig;
    auto& dialogs = static_cast<krx::test::FakeDialogs&>(rig.window->dialogs());
    QMenu* menu = LanguageMenu(rig);
    QVERIFY(menu);
    QStringList names;
    for (QAction* a : menu->actions()) names << a->text();
    QCOMPARE(names, (QStringList{"Русский (встроенный)", "English"}));
    QCOMPARE(Ticked(*menu), QStringList{"Русский (встроенный)"});
    const QString file = QDir::current().filePath("lng.txt");
    QVERIFY(!QFile::exists(file));

    // The object name "Language_lng-en" ties this item to the shipped file lng-en.txt, whose bytes
    // must then appear unchanged in lng.txt.
    Item(*menu, "Language_lng-en")->trigger();
    QCOMPARE(Read(file), ShippedEnglish());
    QVERIFY(!ShippedEnglish().isEmpty());
    QCOMPARE(Ticked(*menu), QStringList{"English"});
    QCOMPARE(int(dialogs.shown.size()), 1);
    QCOMPARE(dialogs.shown.back().text, QStringLiteral("Язык \"English\" будет выбран при следующем запуске программы."));

    Item(*menu, "LanguageRussian")->trigger();
    QVERIFY(!QFile::exists(file));
    QCOMPARE(Ticked(*menu), QStringList{"Русский (встроенный)"});
    QCOMPARE(int(dialogs.shown.size()), 2);
    // Removing a file that equals a shipped translation only informs and asks nothing; compare the
    // own file below, where a question is shown.
    QVERIFY(!dialogs.shown.back().question);
}

void TestLanguageChoice::ownLanguageFile_isReplacedOnlyWhenConfirmed() {
    const QString file = QDir::current().filePath("lng.txt");
    QByteArray own = ShippedEnglish();
    // The shipped English text with one phrase replaced, so lng.txt no longer equals any shipped
    // file byte for byte.
    own.replace("General connection settings", "Links");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(own);
    }
    Rig rig;
    auto& dialogs = static_cast<krx::test::FakeDialogs&>(rig.window->dialogs());
    QMenu* menu = LanguageMenu(rig);
    QVERIFY(menu);
    // Neither language of the list is the one the file holds.
    QCOMPARE(Ticked(*menu), QStringList());

    // The fake dialog now declines the question, so lng.txt must keep its own bytes and nothing
    // may become ticked.
    dialogs.answerYes = false;
    Item(*menu, "LanguageRussian")->trigger();
    QVERIFY(dialogs.shown.back().question);
    QCOMPARE(Read(file), own);
    QCOMPARE(Ticked(*menu), QStringList());

    // With the question accepted, English overwrites the own file and becomes the ticked item.
    dialogs.answerYes = true;
    Item(*menu, "Language_lng-en")->trigger();
    QCOMPARE(Read(file), ShippedEnglish());
    QCOMPARE(Ticked(*menu), QStringList{"English"});
}

QTEST_MAIN(TestLanguageChoice)
#include "tst_language_choice.moc"
