// The language file "lng.txt" in the working directory, applied at start-up
// by the window as the program builds it: which files count, where each
// line lands, what the lines change without a line of their own, that the
// monitor speaks the new words, and that the shipped English file leaves
// no Russian on the pages beyond a short, named list.

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>
#include <memory>
#include <set>

#include "app/shell/compare_view.h"
#include "app/shell/status_panels.h"
#include "common/test_wait.h"
#include "config/default_image.h"
#include "config/language_file.h"
#include "device/translation.h"
#include "support/fake_window_services.h"
#include "support/sim_window_rig.h"

using namespace krx;
using krx::test::Rig;

namespace {

// The first line of every language file. It must match exactly: the row with a trailing blank
// shows that one extra space makes the whole file count as absent.
const QByteArray kHeader = "// KRX Language file - do not change this line!";

// Line n reads "L<n>" unless given.
QList<QByteArray> NumberedLines(int count = 413) {
    QList<QByteArray> lines{kHeader};
    for (int n = 1; n < count; ++n) lines << "L" + QByteArray::number(n);
    return lines;
}

// Puts the end after every line, the last one included, so the line count is the same for CR LF,
// LF and CR alone.
QByteArray Join(const QList<QByteArray>& lines, const QByteArray& end = "\r\n") {
    QByteArray file;
    for (const QByteArray& line : lines) file += line + end;
    return file;
}

// Runs the window in a directory of its own, as the program runs in the
// technician's working directory.
class WorkingDirectory {
public:
    // dir_ is declared before previous_, so the temporary folder exists before the constructor
    // body makes it current. The destructor restores the old folder before dir_ is destroyed, so
    // the process has left the folder before it is removed.
    WorkingDirectory() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~WorkingDirectory() { QDir::setCurrent(previous_); }
    void writeLanguageFile(const QByteArray& bytes) const {
        // lng.txt goes into the temporary folder, which is the current directory when the Rig
        // builds the window.
        QFile file(dir_.filePath("lng.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// Reads the caption property each control kind uses. Types it does not know give a fixed
// placeholder, so a comparison fails with readable text and does not crash.
QString TextOf(QObject* o) {
    if (auto* box = qobject_cast<QGroupBox*>(o)) return box->title();
    if (auto* label = qobject_cast<QLabel*>(o)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(o)) return button->text();
    if (auto* action = qobject_cast<QAction*>(o)) return action->text();
    if (auto* menu = qobject_cast<QMenu*>(o)) return menu->title();
    return QStringLiteral("<not a captioned control>");
}

QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
}

// An empty string when the column has no header item, which lets the scheduler test expect a blank
// heading in column 1.
QString Heading(const QTableWidget* grid, int column) {
    const QTableWidgetItem* item = grid->horizontalHeaderItem(column);
    return item ? item->text() : QString();
}

}  // namespace

class TestLanguageFileApplier : public QObject {
    Q_OBJECT
private slots:
    void noValidFile_changesNothing_data();
    void noValidFile_changesNothing();
    void lineEnds_allThreeWork_data();
    void lineEnds_allThreeWork();
    void captions_eachLineOnItsControls_data();
    void captions_eachLineOnItsControls();
    void lists_itemsAndHeadings();
    void catalogueAlone_retextsTheListsThePagesDerive();
    void emptyLine_emptiesItsTarget();
    void armingWord_monitorShowsTheNewWord();
    void englishFile_leavesOnlyTheNamedRussianTexts();
    void englishFile_listsOfSettingsTellThemAsTheWindowShowsThem();
    void notes_sayWhatTheirPageDoes_data();
    void notes_sayWhatTheirPageDoes();
};

void TestLanguageFileApplier::noValidFile_changesNothing_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("file");
    QList<QByteArray> lines = NumberedLines();
    lines[1] = "T";
    QTest::newRow("no file") << false << QByteArray();
    // The header plus 411 lines: one line short.
    QTest::newRow("412 lines") << true << Join(lines.mid(0, 412));
    // One extra line after the 413: one line too many.
    QTest::newRow("414 lines") << true << Join(lines + QList<QByteArray>{"extra"});
    QList<QByteArray> blankHeader = lines;
    blankHeader[0] += ' ';
    QTest::newRow("header with a trailing blank") << true << Join(blankHeader);
}

// With no file or a rejected one, every text must stay built in: the title, a caption, the tree
// root and the whole set of texts, with languageLoaded false.
void TestLanguageFileApplier::noValidFile_changesNothing() {
    QFETCH(bool, present);
    QFETCH(QByteArray, file);
    WorkingDirectory dir;
    if (present) dir.writeLanguageFile(file);
    Rig rig;
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("Конфигуратор GSM контроллера KRX310"));
    QVERIFY(!rig.window->languageLoaded());
    QCOMPARE(TextOf(rig.window->findChild<QPushButton*>("Button18")), QStringLiteral("Охрана"));
    QCOMPARE(rig.window->sectionTree().topLevelItem(0)->text(0), QStringLiteral("GSM контроллер KRX310-LT"));
    QCOMPARE(rig.window->texts(), BuiltInInterfaceTexts());
}

void TestLanguageFileApplier::lineEnds_allThreeWork_data() {
    QTest::addColumn<QByteArray>("end");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR") << QByteArray("\r");
}

void TestLanguageFileApplier::lineEnds_allThreeWork() {
    QFETCH(QByteArray, end);
    QList<QByteArray> lines = NumberedLines();
    lines[1] = "T";
    WorkingDirectory dir;
    dir.writeLanguageFile(Join(lines, end));
    Rig rig;
    QVERIFY(rig.window->languageLoaded());
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("T KRX310"));
    QCOMPARE(TextOf(rig.window->findChild<QGroupBox*>("GroupBox15")), QStringLiteral(" L65 "));
}

void TestLanguageFileApplier::captions_eachLineOnItsControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // The row's tag and the control's object name are the same string. The expected text "L<n>"
    // names the file line that must reach that control.
    const auto row = [](const char* name, const char* text) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(text);
    };
    // Menus and their items by their own names; the tool buttons follow.
    row("N1", "L3");
    row("N9", "L10");
    row("Programm", "L11");  // menu item N10
    row("SpeedButton6", "L11");
    row("SpeedButton8", "L12");
    row("SpeedButton1", "L13");
    row("ReadIMEICode", "L14");
    row("SpeedButton4", "L15");
    row("SpeedButton9", "L16");
    row("FactoryConfig", "L17");  // N5
    row("Abaut", "L18");          // N15
    // The controller page.
    row("Label30", "L20 KRX310-LT");
    row("GroupBox15", " L65 ");
    row("Label48", "L66");
    row("Label68", "L74");
    row("Button21", "L75");
    row("GroupBoxPerimetersInfo", " L76 ");
    row("GroupBoxMaunPerimInfo", " L76 ");
    row("Button18", "L77");
    row("Button23", "L77");
    row("Button19", "L78");
    row("Button24", "L78");
    row("Button22", "L79");
    row("Button4", "L83");
    row("Button16", "L83");
    row("Button17", "L84");
    row("GroupBox28", " L85 ");
    row("LabelOut3", "L90");  // output name 3
    // Copies of captions that took a line.
    row("CheckBoxSMSEn", "L151");
    row("Label78", "L156");
    row("GroupBoxConSMS", " L157 ");
    row("CheckBoxMaskSInput3", "L160");
    row("CheckBoxMaskSRestrictedArm", "L178");
    row("CheckBoxMaskSDisarm4", "L184");
    row("CheckBoxInfoIn2", "L159");
    row("CheckBoxRestrArmMode8", "L165");
    // Output names on the Arm-In, input and profile pages.
    row("Label9", "L89");
    row("Label71", "L94");
    row("Label102", "L88");
    row("Label40", "L94");
    row("LabelProfileToR2", "L89");
    // Further pages.
    row("Label131", "L123");
    row("Label129", "L136");
    row("Label75", "L138");
    row("Label130", "L198");
    row("Label157", "L244");
    row("Label25", "L257");
    row("GroupBox43", " L262 ");
    row("Label96", "L284");
    row("Label80", "L310");
    row("GroupBoxInPasActions", " L336 ");
    row("CheckBoxReleInversion", "L339");
    row("Label7", "L340");
    row("Label90", "L344");
    // The note beside the scenario grid takes a whole line as its text; its real wording is
    // checked in the notes test.
    row("Memo2", "L354");
    row("Button1", "L356");
    row("Label109", "L359");
    row("GroupBox41", " L365 ");
    row("CheckBoxFWUpdateEnable", "L368");
    row("BitBtnProgSysPar", "L11");
    row("BitBtnReadSysPar", "L12");
}

void TestLanguageFileApplier::captions_eachLineOnItsControls() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    WorkingDirectory dir;
    dir.writeLanguageFile(Join(NumberedLines()));
    Rig rig;
    // Looking for a QObject rather than a QWidget also finds actions and menus, and TextOf reads
    // their captions as well.
    QObject* target = rig.window->findChild<QObject*>(name);
    QVERIFY2(target, qPrintable(name));
    QCOMPARE(TextOf(target), text);
}

void TestLanguageFileApplier::lists_itemsAndHeadings() {
    WorkingDirectory dir;
    dir.writeLanguageFile(Join(NumberedLines()));
    Rig rig;
    ConfiguratorWindow& w = *rig.window;
    const auto list = [&w](const char* name) { return w.findChild<QComboBox*>(name); };

    // Emptied and refilled with four lines; the general page keeps two.
    w.selectSection(sections::kGeneral);
    QCOMPARE(Items(list("ComboBoxDialPriority")), (QStringList{"L132", "L133"}));
    // Four lines onto the four items; a connection shows three.
    w.selectSection(SectionId::FromIndex(2));
    QCOMPARE(Items(list("ComboBoxIncomungCallAction")), (QStringList{"L145", "L146", "L147"}));
    // Only the first two items come from the file; the third keeps its built-in "2 Sec.".
    QCOMPARE(Items(list("ComboBoxOnLineTime")).mid(0, 3), (QStringList{"L153", "L154", "2 Sec."}));
    QCOMPARE(Items(list("ComboBoxICToOUOutN")).first(), QStringLiteral("L88"));
    // The time zones lose their place names.
    const QStringList zones = Items(list("ComboBoxTimeZone"));
    // Only the offsets are left. At every index checked, item i is GMT offset i − 12 hours: index
    // 16 gives +4:00, and index 25, the last of 26, gives +13:00.
    QCOMPARE(zones.size(), 26);
    QCOMPARE(zones.first(), QStringLiteral("(GMT-12:00)"));
    QCOMPARE(zones.at(11), QStringLiteral("(GMT-1:00)"));
    QCOMPARE(zones.at(12), QStringLiteral("(GMT+0:00)"));
    QCOMPARE(zones.at(16), QStringLiteral("(GMT+4:00)"));
    QCOMPARE(zones.last(), QStringLiteral("(GMT+13:00)"));
    // The scheduler grid's headings and embedded lists.
    auto* scheduler = w.findChild<QTableWidget*>("StringGrid3");
    QCOMPARE(Heading(scheduler, 0), QStringLiteral(" L202"));
    QCOMPARE(Heading(scheduler, 1), QString());
    QCOMPARE(Heading(scheduler, 2), QStringLiteral("L203"));
    QCOMPARE(Heading(scheduler, 13), QStringLiteral("L214"));
    const QStringList tasks = Items(list("ComboBoxTaskAction8"));
    QCOMPARE(tasks.size(), 11);
    QCOMPARE(tasks.at(0), QStringLiteral("L215"));
    QCOMPARE(tasks.at(6), QStringLiteral("L221"));
    QCOMPARE(tasks.at(7), QStringLiteral("Применить профиль 1"));
    QCOMPARE(Items(list("ComboBoxTaskExtra1")).last(), QStringLiteral("L111"));
    // The indicator functions this model offers: entries 4 to 7 of the seven.
    w.selectSection(sections::kPower);
    QCOMPARE(Items(list("ComboBoxIndFunction")), (QStringList{"L250", "L251", "L252", "L253"}));
    QCOMPARE(Items(list("ComboBoxTamperActScnN")).at(2), QStringLiteral("L97"));
    // The key table.
    auto* keys = w.findChild<QTableWidget*>("StringGrid1");
    // The number column's heading is not taken from the file.
    QCOMPARE(Heading(keys, 0), QStringLiteral("№"));
    QCOMPARE(Heading(keys, 1), QStringLiteral("L263"));
    QCOMPARE(Heading(keys, 2), QStringLiteral("L264"));
    // An input's lists.
    QCOMPARE(Items(list("ComboBoxSensType")).last(), QStringLiteral("L296"));
    QCOMPARE(Items(list("ComboBoxSensActLevel")).first(), QStringLiteral("L298"));
    QCOMPARE(Items(list("ComboBoxReleToAlarm")).last(), QStringLiteral("L334"));
    QCOMPARE(Items(list("ComboBoxActRele7")).at(3), QStringLiteral("L98"));
    // An output's switching type: line 345, then the 14 scenarios.
    const QStringList commType = Items(list("ComboBoxCommType"));
    QCOMPARE(commType.size(), 15);
    QCOMPARE(commType.at(0), QStringLiteral("L345"));
    QCOMPARE(commType.at(1), QStringLiteral("L98"));
    QCOMPARE(commType.last(), QStringLiteral("L111"));
    // The controller page's test lists.
    QCOMPARE(Items(list("ComboBoxTestOut")), (QStringList{"L88", "L89", "L90", "L91"}));
    QCOMPARE(Items(list("ComboBoxTestScen")).first(), QStringLiteral("L98"));
    // The system parameters.
    QCOMPARE(Items(list("ComboBoxCALDIR")), (QStringList{"L363", "L364"}));
    QCOMPARE(Items(list("ComboBoxBatteryType")), (QStringList{"L366", "L367"}));
    // The tool buttons keep no hints.
    for (QToolButton* button : w.findChildren<QToolButton*>()) {
        // Only buttons whose names start with SpeedButton are checked, and each must have an empty
        // tool tip once the file is loaded.
        if (button->objectName().startsWith("SpeedButton")) QCOMPARE(button->toolTip(), QString());
    }
    // The tree: nodes by block position, profiles as they were.
    QCOMPARE(w.sectionTree().topLevelItem(0)->text(0), QStringLiteral("L20 KRX310-LT"));
    w.selectSection(SectionId::FromIndex(23));
    QCOMPARE(w.sectionTree().currentItem()->text(0), QStringLiteral("L62"));
    w.selectSection(SectionId::FromIndex(25));
    QCOMPARE(w.sectionTree().currentItem()->text(0), QStringLiteral("Профиль 1"));
}

void TestLanguageFileApplier::catalogueAlone_retextsTheListsThePagesDerive() {
    // Only the vocabulary, without a caption line: what follows from it is
    // each page's own doing.
    Rig rig;
    ConfiguratorWindow& w = *rig.window;
    // Parses the whole file from its bytes; a rejected file gives no value, which would stop the
    // test here.
    const std::optional<LanguageLines> lines = ReadLanguageFile(Join(NumberedLines()).toStdString());
    QVERIFY(lines.has_value());
    // Only the vocabulary replaces the built-in texts. No caption is applied to controls, so every
    // check below shows what the pages build from the texts themselves.
    w.setTexts(ApplyLanguageVocabulary(*lines, BuiltInInterfaceTexts()));
    const auto list = [&w](const char* name) { return Items(w.findChild<QComboBox*>(name)); };
    const auto caption = [&w](const char* name) { return TextOf(w.findChild<QObject*>(name)); };

    // Each check comes after its section is selected, once the new texts are in place.
    w.selectSection(SectionId::FromIndex(2));
    QCOMPARE(list("ComboBoxICToOUOutN").last(), QStringLiteral("L94"));
    QCOMPARE(list("ComboBoxICToOUScnN").first(), QStringLiteral("L95"));
    w.selectSection(sections::kClock);
    QCOMPARE(caption("CheckBoxInfoR1"), QStringLiteral("L88"));
    QCOMPARE(caption("CheckBoxInfoR7"), QStringLiteral("L94"));
    QCOMPARE(list("ComboBoxTaskAction1").at(6), QStringLiteral("L221"));
    QCOMPARE(list("ComboBoxTaskExtra8").at(1), QStringLiteral("L96"));
    // Place names disappear from the time zones here too, just as when the whole file is applied.
    QCOMPARE(list("ComboBoxTimeZone").at(16), QStringLiteral("(GMT+4:00)"));
    w.selectSection(sections::kPower);
    QCOMPARE(list("ComboBoxLoBorderOut"), (QStringList{"L88", "L89", "L90", "L91"}));
    QCOMPARE(list("ComboBoxHiBorderScn").at(16), QStringLiteral("L111"));
    w.selectSection(sections::kArmIn);
    QCOMPARE(caption("Label20"), QStringLiteral("L88"));
    QCOMPARE(caption("Label160"), QStringLiteral("L94"));
    QCOMPARE(list("ComboBoxRAtoRele7").at(2), QStringLiteral("L97"));
    w.selectSection(SectionId::FromIndex(14));  // input 1
    QCOMPARE(caption("Label102"), QStringLiteral("L88"));
    QCOMPARE(caption("Label40"), QStringLiteral("L94"));
    QCOMPARE(list("ComboBoxPassRele1").at(0), QStringLiteral("L95"));
    // With only the vocabulary applied, the name lists of inputs and relays get no items.
    QVERIFY(list("ComboBoxSensName").isEmpty());
    QVERIFY(list("ComboBoxSensActSt").isEmpty());
    w.selectSection(SectionId::FromIndex(19));  // relay 1
    QVERIFY(list("ComboBoxReleName").isEmpty());
    QVERIFY(list("ComboBoxReleNameDeact").isEmpty());
    const QStringList commType = list("ComboBoxCommType");
    QCOMPARE(commType.size(), 15);
    QCOMPARE(commType.first(), QStringLiteral("L345"));
    QCOMPARE(commType.at(1), QStringLiteral("L98"));
    QCOMPARE(commType.last(), QStringLiteral("L111"));
    w.selectSection(SectionId::FromIndex(25));  // profile 1
    QCOMPARE(caption("LabelProfileToR3"), QStringLiteral("L90"));
    QCOMPARE(list("ComboBoxProfileToR5").at(16), QStringLiteral("L111"));
}

void TestLanguageFileApplier::emptyLine_emptiesItsTarget() {
    QList<QByteArray> lines = NumberedLines();
    lines[65].clear();
    lines[66].clear();
    lines[83].clear();
    WorkingDirectory dir;
    dir.writeLanguageFile(Join(lines));
    Rig rig;
    // The group box keeps only its two padding spaces.
    QCOMPARE(TextOf(rig.window->findChild<QGroupBox*>("GroupBox15")), QStringLiteral("  "));
    QCOMPARE(TextOf(rig.window->findChild<QLabel*>("Label48")), QString());
    QCOMPARE(TextOf(rig.window->findChild<QPushButton*>("Button4")), QString());
    QCOMPARE(TextOf(rig.window->findChild<QLabel*>("Label51")), QStringLiteral("L67"));
}

void TestLanguageFileApplier::armingWord_monitorShowsTheNewWord() {
    QList<QByteArray> lines = NumberedLines();
    lines[77] = "Armed";
    WorkingDirectory dir;
    dir.writeLanguageFile(Join(lines));
    Rig rig;
    rig.controller->withDevice([](sim::SimDevice& d) { d.live().armingMode = 2; });
    QCOMPARE(TextOf(rig.window->findChild<QPushButton*>("Button18")), QStringLiteral("Armed"));
    QCOMPARE(TextOf(rig.window->findChild<QPushButton*>("Button23")), QStringLiteral("Armed"));
    QCOMPARE(QString::fromStdString(rig.window->texts().armStates.at(0)), QStringLiteral("Armed"));
    // Polled because the monitor updates the panel only after it reads the device.
    QTRY_COMPARE_WITH_TIMEOUT(rig.label("PanelArmDisarmStatus")->text(), QStringLiteral("Armed"),
                              krx::test::kEventWaitMs);
    // The status bar speaks the file's transfer messages too: "Версия
    // устройства считана" is line 399.
    QTRY_COMPARE_WITH_TIMEOUT(rig.window->statusPanels().text(StatusPanels::kMessage),
                              QStringLiteral("L399"), krx::test::kEventWaitMs);
}

namespace {

// Matches any character in the Cyrillic block, U+0400 to U+04FF; a single such character marks a
// text as Russian.
const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

// The interface texts a control shows: captions, list items, headings and
// tree rows. What the user typed or the configuration holds (names in
// editable lists, line edits) is data, not interface text.
QStringList ShownTexts(QWidget* w) {
    QStringList texts;
    if (auto* box = qobject_cast<QGroupBox*>(w)) texts << box->title();
    if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) texts << memo->toPlainText();
    if (auto* list = qobject_cast<QComboBox*>(w); list && !list->isEditable()) texts << Items(list);
    // Every heading and every cell with an item; cells without an item add nothing.
    if (auto* grid = qobject_cast<QTableWidget*>(w)) {
        for (int c = 0; c < grid->columnCount(); ++c) texts << Heading(grid, c);
        for (int r = 0; r < grid->rowCount(); ++r) {
            for (int c = 0; c < grid->columnCount(); ++c) {
                if (const QTableWidgetItem* item = grid->item(r, c)) texts << item->text();
            }
        }
    }
    if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            for (int c = 0; c < tree->columnCount(); ++c) texts << (*it)->text(c);
        }
        // Header captions count only when the header is shown.
        if (!tree->isHeaderHidden()) {
            for (int c = 0; c < tree->columnCount(); ++c) texts << tree->headerItem()->text(c);
        }
    }
    return texts;
}

}  // namespace

// Two rows: the built-in texts with no file, and the shipped English file. Each row lists
// fragments that must appear somewhere in the scenario note and the balance note.
void TestLanguageFileApplier::notes_sayWhatTheirPageDoes_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("scenarioNote");  // what the note beside the scenario grid names
    QTest::addColumn<QStringList>("balanceNote");   // and the note on the balance templates
    // The grid's words, the count column's 0 and 1, and the step's unit.
    QTest::newRow("built-in") << false << QStringList{"«ЦИКЛ»",         "«ВЫС»",
                                                      "«НИЗ»",          "число повторений",
                                                      "0 - бесконечно", "1 - один раз",
                                                      "не циклический", "начальный уровень",
                                                      "100 мс"}
                              << QStringList{"Предустановленные шаблоны", "USSD",
                                             "восемь символов"};
    QTest::newRow("English") << true
                             << QStringList{"LOOP",
                                            "HIGH",
                                            "LOW",
                                            "number of repetitions",
                                            "0 repeats for ever",
                                            "1 plays it once",
                                            "not cyclic",
                                            "starting level",
                                            "100 ms"}
                             << QStringList{"templates", "USSD", "eight characters"};
}

void TestLanguageFileApplier::notes_sayWhatTheirPageDoes() {
    QFETCH(bool, english);
    QFETCH(QStringList, scenarioNote);
    QFETCH(QStringList, balanceNote);
    WorkingDirectory dir;
    if (english) {
        QFile file(QStringLiteral(KRX_PROJECT_DIR "/lang/lng-en.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        dir.writeLanguageFile(file.readAll());
    }
    Rig rig;
    // languageLoaded must match whether the file was written, so a file that silently failed to
    // load cannot pass with built-in text.
    QCOMPARE(rig.window->languageLoaded(), english);
    const QString memo = rig.window->findChild<QLabel*>("Memo2")->text();
    for (const QString& part : scenarioNote)
        QVERIFY2(memo.contains(part), qPrintable(part + " / " + memo));
    const QString balance = rig.window->findChild<QLabel*>("StaticText1")->text();
    for (const QString& part : balanceNote)
        QVERIFY2(balance.contains(part), qPrintable(part + " / " + balance));
}

void TestLanguageFileApplier::englishFile_leavesOnlyTheNamedRussianTexts() {
    QFile english(QStringLiteral(KRX_PROJECT_DIR "/lang/lng-en.txt"));
    QVERIFY(english.open(QIODevice::ReadOnly));
    WorkingDirectory dir;
    dir.writeLanguageFile(english.readAll());
    // The shipped English file comes with the translation of the texts it
    // has no line for, as the program installs it at start.
    const std::unique_ptr<QTranslator> translation = InstallTranslation(LanguageOfFile(QStringLiteral("lng.txt")));
    QVERIFY(translation);
    Rig rig;
    ConfiguratorWindow& w = *rig.window;
    QVERIFY(w.languageLoaded());
    // Wait for the monitor's first reading, so the live texts are shown too.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.label("iDeviceNameLabel")->text().isEmpty(),
                             krx::test::kEventWaitMs);

    // The file and the translation leave no Russian but these.
    const std::set<QString> allowed = {
        // Data, not interface: the mobile operators' names on the general
        // page's balance templates are proper names, the same in any language.
        "Билайн", "МТС", "Мегафон", "Теле 2",
    };
    std::set<QString> left;
    // Walks the root and all its descendants and records "objectName: text" in a set, so repeated
    // finds are reported once.
    const auto look = [&](QWidget* root) {
        QList<QWidget*> widgets = root->findChildren<QWidget*>();
        widgets.prepend(root);
        for (QWidget* widget : widgets) {
            // Hidden controls are skipped, which is why each page is searched only while its own
            // section is selected.
            if (!widget->isVisibleTo(&w)) continue;
            for (const QString& text : ShownTexts(widget)) {
                if (text.contains(kCyrillic) && !allowed.count(text)) {
                    left.insert(widget->objectName() + ": " + text);
                }
            }
        }
    };
    // Every section is selected in turn, so a page shared by several sections is searched once for
    // each section it shows.
    for (int index = 0; index < SectionId::kCount; ++index) {
        w.selectSection(SectionId::FromIndex(index));
        look(w.page(SectionId::FromIndex(index)));
    }
    // The window around the pages: tree, mode buttons, tool bar, menus.
    w.selectSection(sections::kController);
    look(w.centralWidget());
    // Tool buttons are checked by caption alone, whether or not they are visible.
    for (QToolButton* button : w.findChildren<QToolButton*>()) {
        if (button->text().contains(kCyrillic) && !allowed.count(button->text()))
            left.insert(button->objectName() + ": " + button->text());
    }
    // Two levels are searched: the menu bar's entries and the items of each menu.
    for (QAction* action : w.menuBar()->actions()) {
        if (action->text().contains(kCyrillic) && !allowed.count(action->text())) {
            left.insert("menu: " + action->text());
        }
        if (QMenu* menu = action->menu()) {
            for (QAction* item : menu->actions()) {
                if (item->text().contains(kCyrillic) && !allowed.count(item->text())) {
                    left.insert(item->objectName() + ": " + item->text());
                }
            }
        }
    }
    QVERIFY(!w.windowTitle().contains(kCyrillic));
    // A setting's tool-tip tells its default in the same words: a list's item
    // as the list shows it, a box's "yes" or "no".
    const auto tipOf = [&w](SectionId section, const char* control) {
        w.selectSection(section);
        return w.page(section)->findChild<QWidget*>(QLatin1String(control))->toolTip();
    };
    const QString type = tipOf(SectionId::Connection(1), "ComboBoxConnectionType");
    // The default is given in the words of the list's own English item.
    QVERIFY2(type.contains(QStringLiteral("Default: Voice")), qPrintable(type));
    const QString call = tipOf(SectionId::Connection(1), "ComboBoxIncomungCallAction");
    QVERIFY2(!call.contains(kCyrillic), qPrintable(call));
    const QString ack = tipOf(sections::kGeneral, "CheckBoxACK");
    QVERIFY2(ack.contains(QStringLiteral("Default: yes")), qPrintable(ack));

    // The set is already sorted; joining with line breaks makes a failure list every leftover
    // text.
    QStringList report(left.begin(), left.end());
    QVERIFY2(report.isEmpty(), qPrintable("\n" + report.join('\n')));
}

void TestLanguageFileApplier::englishFile_listsOfSettingsTellThemAsTheWindowShowsThem() {
    QFile english(QStringLiteral(KRX_PROJECT_DIR "/lang/lng-en.txt"));
    QVERIFY(english.open(QIODevice::ReadOnly));
    WorkingDirectory dir;
    dir.writeLanguageFile(english.readAll());
    const std::unique_ptr<QTranslator> translation =
        InstallTranslation(LanguageOfFile(QStringLiteral("lng.txt")));
    QVERIFY(translation);
    Rig rig;
    // Waits until the rig is idle before loading the default body into area 1.
    QVERIFY(krx::test::WaitIdle(rig));
    ConfiguratorWindow& w = *rig.window;
    rig.controller->setArea(1, DefaultImage().body());
    // Two lists moved off their defaults: one whose items only the language
    // file words ("Always on" is its line 286), one the translation words.
    const auto choose = [&w](SectionId section, const char* list, int item) {
        w.selectSection(section);
        w.page(section)->findChild<QComboBox*>(QLatin1String(list))->setCurrentIndex(item);
        // Commits each choice at once, so the undo entry names the last choice made.
        w.flushEdit();
    };
    choose(sections::kInputsCommon, "ComboBoxPortPwrSensAllOn", 0);
    choose(SectionId::Connection(1), "ComboBoxConnectionType", 2);
    const QString byMode = QStringLiteral("By mode (on while ARMED, off while DISARMED)");
    QCOMPARE(rig.actions().EditUndo->text(), QStringLiteral("Undo: ConnectionType (Connection 1)"));

    // The list of changes: the section as the tree names it, the values as
    // the setting's own list shows them.
    rig.actions().EditChanges->trigger();
    auto* changes = w.findChild<QTreeWidget*>(QStringLiteral("ChangesList"));
    // Polled because the changes list fills after the action is triggered.
    QTRY_COMPARE_WITH_TIMEOUT(changes->topLevelItemCount(), 2, krx::test::kEventWaitMs);
    const auto row = [](const QTreeWidgetItem* item, std::initializer_list<int> columns) {
        QStringList texts;
        for (int c : columns) texts << item->text(c);
        return texts;
    };
    // Columns 0, 1, 2 and 4 hold the setting, the section as the tree names it, the old value and
    // the new value. The row for the later edit comes first.
    QCOMPARE(row(changes->topLevelItem(0), {0, 1, 2, 4}),
             (QStringList{"ConnectionType", "Connection 1", "Voice", "Voice SB"}));
    QCOMPARE(row(changes->topLevelItem(1), {0, 1, 2, 4}),
             (QStringList{"PortPwrSensAllOn", "Inputs", "Always on", byMode}));

    // The compare view.
    rig.actions().CompareConf->trigger();
    auto* view = w.findChild<CompareView*>(QStringLiteral("CompareView"));
    QTRY_VERIFY_WITH_TIMEOUT(view->dialog(), krx::test::kEventWaitMs);
    auto* compared = view->dialog()->findChild<QTreeWidget*>(QStringLiteral("TreeCompare"));
    QCOMPARE(compared->topLevelItemCount(), 2);
    // The compare view puts the values the other way round: column 2 holds the edited value and
    // column 3 the default.
    QCOMPARE(row(compared->topLevelItem(0), {0, 1, 2, 3}),
             (QStringList{"Connection 1", "ConnectionType", "Voice SB", "Voice"}));
    QCOMPARE(row(compared->topLevelItem(1), {0, 1, 2, 3}),
             (QStringList{"Inputs", "PortPwrSensAllOn", byMode, "Always on"}));
    // The dialog is closed, and the rig is idle, before the report is asked for.
    view->dialog()->close();

    // The report's settings, and a profile's heading, which only the
    // translation words.
    QTRY_VERIFY_WITH_TIMEOUT(rig.idle(), krx::test::kEventWaitMs);
    auto& dialogs = static_cast<krx::test::FakeDialogs&>(w.dialogs());
    // The fake dialogs return this path as the file to save, inside the temporary working folder.
    dialogs.fileToChoose = QDir::current().filePath(QStringLiteral("site.html"));
    rig.actions().FileReport->trigger();
    QFile report(dialogs.fileToChoose);
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(report.readAll());
    for (const QString& part :
         {QStringLiteral("<td>ConnectionType</td><td>Voice SB</td>"),
          QStringLiteral("<td>PortPwrSensAllOn</td><td>") + byMode + "</td>",
          QStringLiteral("<h3>Inputs</h3>"), QStringLiteral("<h3>Profile 1</h3>"),
          QStringLiteral("<td>Connection 1</td>")})
        QVERIFY2(html.contains(part), qPrintable(part));
    // The built-in Russian values of the two edited settings must not appear anywhere in the
    // report.
    QVERIFY(!html.contains(QStringLiteral("Голосовое")));
    QVERIFY(!html.contains(QStringLiteral("Питание всегда подано")));
}

QTEST_MAIN(TestLanguageFileApplier)
#include "tst_language_file_applier.moc"
