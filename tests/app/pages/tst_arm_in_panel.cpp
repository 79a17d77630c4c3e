// Section "Вход [Arm In]" as the user sees it: what this model trims, the
// values stored through the real controls, the touch-key grid (typing,
// dragging rows, keys touched to the reader) and its messages.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "app/live/monitor_presenter.h"
#include "app/pages/arm_in_panel.h"
#include "app/widgets/key_grid.h"
#include "app/widgets/up_down_edit.h"
#include "app/widgets/widget_colours.h"
#include "common/test_wait.h"
#include "config/default_image.h"
#include "monitor/monitor_host.h"
#include "support/panel_test_helpers.h"

using namespace krx;
using namespace krx::test;

namespace {

// The table holds 32 entries of 32 bytes each; in every entry the 8-byte key code comes first and
// a 17-byte name field starts 8 bytes later, as PutKey writes them.
constexpr std::size_t kKeys = 3292;  // entry i at kKeys + 32 * i
// Sixteen spaces, the width of a full 16-digit code. The grid shows this in the code column of an
// empty entry, and the tests expect it wherever the stored code is all zero.
const QString kBlankCode(16, QLatin1Char(' '));

// Puts a key with an ASCII name into entry `row` (1 .. 32) of the image.
void PutKey(ConfigImage& image, int row, const QByteArray& code8, const char* name) {
    // Rows count from 1, so row 1 starts at kKeys itself and row 3 starts at kKeys + 64.
    const std::size_t at = kKeys + 32 * std::size_t(row - 1);
    // code8 must hold at least 8 bytes. They are copied as given, with the first byte at the
    // lowest offset, which the grid shows as the most significant digits.
    for (int j = 0; j < 8; ++j) image.setU8(at + std::size_t(j), std::uint8_t(code8[j]));
    // The name goes into the 17-byte field straight after the code.
    image.setText(at + 8, 17, name);
}

// The editor that opens on a grid cell.
QLineEdit* OpenCellEditor(KeyGrid* grid, int row, int column) {
    // The helper and cellText count rows from 1, while setCurrentCell and item count from 0, hence
    // row - 1. For example, OpenCellEditor(grid, 3, ...) works on item row 2.
    grid->setCurrentCell(row - 1, column);
    grid->editItem(grid->item(row - 1, column));
    // Finds the line editor the view opened inside the viewport. The result is null if no editor
    // opened, so callers check it before typing.
    return grid->viewport()->findChild<QLineEdit*>();
}

}  // namespace

// init builds a fresh panel and refills the image with defaults before each test, so nothing one
// test edits reaches the next.
class TestArmInPanel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void adaptToModel_trimsListsAndHidesLargerModelControls();
    void store_writesEditedBytesAndKeepsHiddenOnes();
    void keyCodes_storeMostSignificantByteFirst_data();
    void keyCodes_storeMostSignificantByteFirst();
    void load_emptyEntryHidesItsName();
    void typedKeyCode_isUpperCasedLettersAndDigitsOnly();
    void typedCells_takeAtMost16Characters();
    void rowDraggedByNumber_movesEntryAndRenumbers();
    void touchedKey_landsInFirstEmptyRow();
    void touchedKey_alreadyListed_reportsAndChangesNothing();
    void touchedKey_tableFull_reportsMemoryUsed();
    void keyRecordWithoutKey_restoresHeaderAndKeepsTable();
    void monitorKey_reachesGridThroughHost();
    void enteringSection_clearsDescription();

private:
    KeyGrid* grid() const { return panel_->keyGrid(); }

    std::unique_ptr<ArmInPanel> panel_;
    // The image the panel loads from and stores to.
    ConfigImage image_;
};

void TestArmInPanel::init() {
    panel_ = std::make_unique<ArmInPanel>();
    // Gives the grid room to lay out all its rows, so visualItemRect returns real cell positions
    // for the drag test.
    panel_->resize(1100, 900);
    // Every test works on section index 12. Adapting before show fills and trims the controls that
    // the tests then look up by name.
    panel_->adaptToModel(SectionId::FromIndex(12));
    // The panel must be shown for isVisible to mean anything, because isVisible is false for every
    // child of a hidden window.
    panel_->show();
    ApplyDefaults(image_);
}

void TestArmInPanel::cleanup() { panel_.reset(); }

void TestArmInPanel::adaptToModel_trimsListsAndHidesLargerModelControls() {
    panel_->adaptToModel(SectionId::FromIndex(12));  // adapting twice trims nothing more
    QCOMPARE(panel_->objectName(), QString("PanelArmIn"));
    auto* mode = Control<QComboBox>(*panel_, "ComboBoxArmInMode");
    // Three modes remain for this model, and the last of them is the TouchMemory mode.
    QCOMPARE(mode->count(), 3);
    QCOMPARE(mode->itemText(2), QString("Смена режима ОХРАНА/НАБЛЮДЕНИЕ - TouchMemory"));
    for (const char* name : {"ComboBoxArmToProfile", "ComboBoxDisarmToProfile",
                             "ComboBoxCDtoProfile"}) {
        auto* list = Control<QComboBox>(*panel_, name);
        // Five items each: the entry that applies no profile, then profiles 1 to 4.
        QCOMPARE(list->count(), 5);
        QCOMPARE(list->itemText(0), QString("Не применять профиль"));
        QCOMPARE(list->itemText(4), QString("Применить профиль 4"));
        QVERIFY2(list->isVisible(), name);
    }
    for (const char* name :
         {"ComboBoxArmToRele5", "ComboBoxArmToRele6", "ComboBoxArmToRele7",
          "ComboBoxDisarmToRele5", "ComboBoxDisarmToRele6", "ComboBoxCDtoRele5",
          "ComboBoxCDtoRele6", "Label45", "Label46", "Label64", "Label59", "GroupBox43",
          "GroupBoxProtectModeLink", "CheckBoxRestrArmMode1", "Label163",
          "LabelPerimetersActionDiscription"}) {
        // Each of these must be hidden for this model. QVERIFY2 names the control that fails.
        QVERIFY2(!Control<QWidget>(*panel_, name)->isVisible(), name);
    }
    for (const char* name : {"Label21", "UpDownDelayARM", "ComboBoxArmToRele4",
                             "ComboBoxDisarmToRele1", "ComboBoxCDtoRele2", "Label44",
                             "StringGrid1", "GroupBox4", "GroupBox5", "GroupBox7"}) {
        // These controls, the key grid among them, stay on screen for this model.
        QVERIFY2(Control<QWidget>(*panel_, name)->isVisible(), name);
    }
    // EditDelayARM only has to exist; its visibility is not checked.
    QVERIFY(panel_->findChild<QLineEdit*>("EditDelayARM"));
}

void TestArmInPanel::store_writesEditedBytesAndKeepsHiddenOnes() {
    image_.setU8(3112, 5);  // ArmToRele7, hidden
    image_.setU8(3127, 7);  // RAtoRele1, hidden
    image_.setU8(3137, 8);  // RAtoProfile "Применить профиль 8", hidden
    image_.setU8(783, 0x01);  // RestrArmMode of input 5 (360 + 4 * 92 + 55)
    // A copy taken before load, so the perimeter bytes after the section can be compared once the
    // store has run.
    const ConfigImage before = image_;
    // Loading first puts the image's values into the controls, and the store then writes back what
    // the controls hold.
    panel_->loadSection(SectionId::FromIndex(12), image_);

    Control<UpDownEdit>(*panel_, "UpDownDelayARM")->setValue(240);
    Control<QComboBox>(*panel_, "ComboBoxArmInMode")->setCurrentIndex(2);
    Control<QComboBox>(*panel_, "ComboBoxArmToRele1")->setCurrentIndex(1);
    Control<QComboBox>(*panel_, "ComboBoxDisarmToRele4")->setCurrentIndex(2);
    Control<QComboBox>(*panel_, "ComboBoxCDtoRele2")->setCurrentIndex(16);
    Control<QComboBox>(*panel_, "ComboBoxCDtoProfile")->setCurrentIndex(4);
    panel_->storeSection(SectionId::FromIndex(12), image_);

    // Each edited control lands in its own byte as its index or value: the delay 240 goes to 3104,
    // the mode index 2 to 3105, and index 16 of ComboBoxCDtoRele2 to 3121.
    QCOMPARE(image_.u8(3104), 240);
    QCOMPARE(image_.u8(3105), 2);
    QCOMPARE(image_.u8(3106), 1);
    QCOMPARE(image_.u8(3116), 2);
    QCOMPARE(image_.u8(3121), 16);
    QCOMPARE(image_.u8(3136), 4);
    QCOMPARE(image_.u8(3134), 0);
    // The bytes of the hidden controls keep what was put there before load, so storing does not
    // overwrite what this model does not show.
    QCOMPARE(image_.u8(3112), 5);
    QCOMPARE(image_.u8(3127), 7);
    QCOMPARE(image_.u8(3137), 8);
    QCOMPARE(image_.u8(783), 0x01);
    // The perimeter texts after the section are carried unchanged.
    QCOMPARE(ImageBytes(image_, 3138, 154), ImageBytes(before, 3138, 154));
}

void TestArmInPanel::keyCodes_storeMostSignificantByteFirst_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("shownAgain");
    // The sixteen digits fill the eight bytes pairwise in reading order: "01" becomes the first
    // byte and "EF" the last.
    QTest::newRow("16 digits") << "0123456789ABCDEF"
                               << QByteArray("\x01\x23\x45\x67\x89\xAB\xCD\xEF", 8)
                               << "0123456789ABCDEF";
    // A set top bit in the first byte is stored and shown back like any other value.
    QTest::newRow("top bit set") << "F000000000000001"
                                 << QByteArray("\xF0\x00\x00\x00\x00\x00\x00\x01", 8)
                                 << "F000000000000001";
    // A short code is right-aligned: "1A2" ends up as 01 A2 in the last two bytes and comes back
    // padded with zeros to 16 digits.
    QTest::newRow("short code") << "1A2" << QByteArray("\x00\x00\x00\x00\x00\x00\x01\xA2", 8)
                                << "00000000000001A2";
    // Text that is not hexadecimal stores an all-zero code, and that code loads back as the blank
    // code.
    QTest::newRow("not hexadecimal") << "XYZ" << QByteArray(8, '\0') << kBlankCode;
    QTest::newRow("empty") << "" << QByteArray(8, '\0') << kBlankCode;
}

void TestArmInPanel::keyCodes_storeMostSignificantByteFirst() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    QFETCH(QString, shownAgain);
    // Row 2 of the grid is entry 2 of the table, so it is stored at kKeys + 32.
    panel_->loadSection(SectionId::FromIndex(12), image_);
    grid()->setCellText(2, KeyGrid::kCodeColumn, typed);
    grid()->setCellText(2, KeyGrid::kNameColumn, "Иван");
    panel_->storeSection(SectionId::FromIndex(12), image_);
    QCOMPARE(ImageBytes(image_, kKeys + 32, 8), stored);
    // "Иван" in cp1251, the 17-byte field zero-filled; written even without a key.
    QCOMPARE(ImageBytes(image_, kKeys + 40, 17), QByteArray("\xC8\xE2\xE0\xED", 4) + QByteArray(13, 0));
    // Loading again shows how the stored bytes come back on the screen.
    panel_->loadSection(SectionId::FromIndex(12), image_);
    QCOMPARE(grid()->cellText(2, KeyGrid::kCodeColumn), shownAgain);
}

void TestArmInPanel::load_emptyEntryHidesItsName() {
    // Entry 4 has a name but an all-zero code.
    PutKey(image_, 4, QByteArray(8, '\0'), "ghost");
    PutKey(image_, 5, QByteArray("\x00\x00\x00\x00\x00\x00\x00\x07", 8), "Petr");
    panel_->loadSection(SectionId::FromIndex(12), image_);
    // A zero code shows as blanks, and the name of that entry is not shown at all.
    QCOMPARE(grid()->cellText(4, KeyGrid::kCodeColumn), kBlankCode);
    QCOMPARE(grid()->cellText(4, KeyGrid::kNameColumn), QString());
    QCOMPARE(grid()->cellText(5, KeyGrid::kCodeColumn), QString("0000000000000007"));
    QCOMPARE(grid()->cellText(5, KeyGrid::kNameColumn), QString("Petr"));
    // Column 0 holds the row number, with a leading space in front of it.
    QCOMPARE(grid()->cellText(32, 0), QString(" 32"));
}

void TestArmInPanel::typedKeyCode_isUpperCasedLettersAndDigitsOnly() {
    panel_->loadSection(SectionId::FromIndex(12), image_);
    QLineEdit* editor = OpenCellEditor(grid(), 1, KeyGrid::kCodeColumn);
    QVERIFY(editor);
    QCOMPARE(editor->text(), QString());  // the blanks of an empty slot are not edited
    // The typed text contains lower-case letters, a dash and a space. Only the letters and digits
    // stay, and they are upper-cased: "ABC1F".
    QTest::keyClicks(editor, "ab-c 1f");
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits the typed text once the key press has been handled.
    QTRY_COMPARE_WITH_TIMEOUT(grid()->cellText(1, KeyGrid::kCodeColumn), QString("ABC1F"),
                              krx::test::kEventWaitMs);
    // The user name keeps its case.
    editor = OpenCellEditor(grid(), 1, KeyGrid::kNameColumn);
    // The dot is dropped from the name as well, while the letter case is kept.
    QTest::keyClicks(editor, "Ivan.Petrov");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(grid()->cellText(1, KeyGrid::kNameColumn), QString("IvanPetrov"),
                              krx::test::kEventWaitMs);
}

void TestArmInPanel::typedCells_takeAtMost16Characters() {
    panel_->loadSection(SectionId::FromIndex(12), image_);
    QLineEdit* editor = OpenCellEditor(grid(), 3, KeyGrid::kNameColumn);
    QVERIFY(editor);
    // Nineteen Cyrillic letters are typed. The cell keeps the first sixteen, "А" to "П".
    TypeText(editor, "АБВГДЕЖЗИЙКЛМНОПРСТ");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(grid()->cellText(3, KeyGrid::kNameColumn),
                              QString("АБВГДЕЖЗИЙКЛМНОП"), krx::test::kEventWaitMs);
    // Column 0 cannot be edited.
    QVERIFY(!(grid()->item(2, 0)->flags() & Qt::ItemIsEditable));
}

void TestArmInPanel::rowDraggedByNumber_movesEntryAndRenumbers() {
    // Three entries with distinct codes and names, so the order after the drag can be read from
    // either column.
    PutKey(image_, 1, QByteArray(8, '\x11'), "A");
    PutKey(image_, 2, QByteArray(8, '\x22'), "B");
    PutKey(image_, 3, QByteArray(8, '\x33'), "C");
    panel_->loadSection(SectionId::FromIndex(12), image_);
    QWidget* viewport = grid()->viewport();
    // The centres of the number cells in rows 1 and 3. Pressing on the first and releasing on the
    // second drags row 1 down to row 3.
    const QPoint from = grid()->visualItemRect(grid()->item(0, 0)).center();
    const QPoint to = grid()->visualItemRect(grid()->item(2, 0)).center();
    // No mouse move is sent between the two calls. The press and the release alone are enough for
    // the grid to move the row.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);

    // A was moved below C: B and C each move up one row, and A lands in row 3 together with its
    // code.
    QCOMPARE(grid()->cellText(1, KeyGrid::kNameColumn), QString("B"));
    QCOMPARE(grid()->cellText(2, KeyGrid::kNameColumn), QString("C"));
    QCOMPARE(grid()->cellText(3, KeyGrid::kNameColumn), QString("A"));
    QCOMPARE(grid()->cellText(3, KeyGrid::kCodeColumn), QString("1111111111111111"));
    // The numbers in column 0 stay 1 to 32 in order. They do not travel with the moved row.
    for (int r = 1; r <= 32; ++r) QCOMPARE(grid()->cellText(r, 0), " " + QString::number(r));
    // Storing writes the new order. Each check reads nine bytes: the 8-byte code and the first
    // letter of the name.
    panel_->storeSection(SectionId::FromIndex(12), image_);
    QCOMPARE(ImageBytes(image_, kKeys, 9), QByteArray(8, '\x22') + "B");
    QCOMPARE(ImageBytes(image_, kKeys + 32, 9), QByteArray(8, '\x33') + "C");
    QCOMPARE(ImageBytes(image_, kKeys + 64, 9), QByteArray(8, '\x11') + "A");
}

void TestArmInPanel::touchedKey_landsInFirstEmptyRow() {
    // Rows 1 to 4 and row 6 hold keys, so row 5 is the first empty one.
    for (int r = 1; r <= 4; ++r) PutKey(image_, r, QByteArray(8, char(r)), "x");
    PutKey(image_, 6, QByteArray(8, '\x06'), "six");
    panel_->loadSection(SectionId::FromIndex(12), image_);
    panel_->keyRead({true, "00000000DEADBEEF"});
    QCOMPARE(grid()->cellText(5, KeyGrid::kCodeColumn), QString("00000000DEADBEEF"));
    // The new row is named KEY followed by its row number.
    QCOMPARE(grid()->cellText(5, KeyGrid::kNameColumn), QString("KEY5"));
    QCOMPARE(panel_->description(), QString());
    // A key read from the reader turns the Label21 header red.
    QCOMPARE(BackgroundColour(Control<QLabel>(*panel_, "Label21")), kColourRed);
    // On the screen only, until the section is stored.
    QCOMPARE(ImageBytes(image_, kKeys + 4 * 32, 8), QByteArray(8, '\0'));
    panel_->storeSection(SectionId::FromIndex(12), image_);
    // Twelve bytes: the 8-byte code and the four name bytes of "KEY5".
    QCOMPARE(ImageBytes(image_, kKeys + 4 * 32, 12),
             QByteArray("\x00\x00\x00\x00\xDE\xAD\xBE\xEF", 8) + "KEY5");
}

void TestArmInPanel::touchedKey_alreadyListed_reportsAndChangesNothing() {
    // Entry 7 already holds the code that is about to be read.
    PutKey(image_, 7, QByteArray("\x00\x00\x00\x00\xDE\xAD\xBE\xEF", 8), "Anna");
    panel_->loadSection(SectionId::FromIndex(12), image_);
    panel_->keyRead({true, "00000000DEADBEEF"});
    QCOMPARE(panel_->description(),
             QString("Ключ с кодом: 00000000DEADBEEF, уже внесен в таблицу"));
    // Row 1 is the first empty row, and it stays blank because the duplicate code is not added.
    QCOMPARE(grid()->cellText(1, KeyGrid::kCodeColumn), kBlankCode);
    QCOMPARE(grid()->cellText(7, KeyGrid::kNameColumn), QString("Anna"));
}

void TestArmInPanel::touchedKey_tableFull_reportsMemoryUsed() {
    // The last byte of each code is the row number, so all 32 codes are distinct and non-zero and
    // no row is empty.
    for (int r = 1; r <= 32; ++r) PutKey(image_, r, QByteArray(7, '\0') + char(r), "k");
    panel_->loadSection(SectionId::FromIndex(12), image_);
    panel_->keyRead({true, "00000000000000FF"});
    QCOMPARE(panel_->description(), QString("Вся память использована"));
    // The new code was not written over any of the existing rows.
    for (int r = 1; r <= 32; ++r) {
        QVERIFY(grid()->cellText(r, KeyGrid::kCodeColumn) != QString("00000000000000FF"));
    }
}

void TestArmInPanel::keyRecordWithoutKey_restoresHeaderAndKeepsTable() {
    panel_->loadSection(SectionId::FromIndex(12), image_);
    // A read with a key turns both the Label21 and the Label163 headers red, and the code takes
    // row 1.
    panel_->keyRead({true, "0000000000000001"});
    QCOMPARE(BackgroundColour(Control<QLabel>(*panel_, "Label21")), kColourRed);
    QCOMPARE(BackgroundColour(Control<QLabel>(*panel_, "Label163")), kColourRed);
    // A record flagged as having no key puts Label21 back to the panel's colour and Label163 back
    // to its parent's colour.
    panel_->keyRead({false, "0000000000000002"});
    QCOMPARE(BackgroundColour(Control<QLabel>(*panel_, "Label21")), BackgroundColour(panel_.get()));
    QLabel* perimeters = Control<QLabel>(*panel_, "Label163");
    QCOMPARE(BackgroundColour(perimeters), BackgroundColour(perimeters->parentWidget()));
    // The code carried in the keyless record is not added, so row 2 is still blank.
    QCOMPARE(grid()->cellText(2, KeyGrid::kCodeColumn), kBlankCode);
}

void TestArmInPanel::monitorKey_reachesGridThroughHost() {
    // A host with an empty exchange factory and no parent. This test only emits its signals.
    MonitorHost host(MonitorHost::ExchangeFactory{}, nullptr);
    // The presenter hands the host's reports to the page's live view.
    LiveViews views;
    views.armIn = panel_.get();
    // The presenter connects the host's signals to the views that are set in views. The third
    // argument is left empty here.
    MonitorPresenter presenter(&host, views, {});
    panel_->loadSection(SectionId::FromIndex(12), image_);
    // Emitting the host's keyRead directly reaches the panel without any exchange running.
    emit host.keyRead(KeyCodeValues{true, "1234567890ABCDEF"});
    QCOMPARE(grid()->cellText(1, KeyGrid::kCodeColumn), QString("1234567890ABCDEF"));
    // Row 1 of the default image is empty, so the key goes there and is named KEY1.
    QCOMPARE(grid()->cellText(1, KeyGrid::kNameColumn), QString("KEY1"));
    const QString refusal("Взаимодействие запрещено без указания пароля, программа не сможет "
                          "получить код ключа");
    // A password refusal from the host is shown as the panel's description.
    emit host.keyPasswordRefused(refusal);
    QCOMPARE(panel_->description(), refusal);
    // The perimeter reader's line says the same.
    QCOMPARE(Control<QLabel>(*panel_, "LabelPerimetersActionDiscription")->text(), refusal);
    // A new cycle takes both headers back to their parent's colour.
    emit host.keyRead(KeyCodeValues{true, "1234567890ABCDEF"});
    // Reading a code that is already listed still turns Label163 red.
    QCOMPARE(BackgroundColour(Control<QLabel>(*panel_, "Label163")), kColourRed);
    emit host.armInCycleStarted();
    QLabel* perimeters = Control<QLabel>(*panel_, "Label163");
    QCOMPARE(BackgroundColour(perimeters), BackgroundColour(perimeters->parentWidget()));
}

void TestArmInPanel::enteringSection_clearsDescription() {
    panel_->loadSection(SectionId::FromIndex(12), image_);
    // The second read of the same code finds it already listed, which leaves a non-empty
    // description.
    panel_->keyRead({true, "0000000000000001"});
    panel_->keyRead({true, "0000000000000001"});
    QVERIFY(!panel_->description().isEmpty());
    // Adapting to the section again, as happens when the section is entered, empties the
    // description.
    panel_->adaptToModel(SectionId::FromIndex(12));
    QCOMPARE(panel_->description(), QString());
}

// Creates the QApplication that the widgets need and runs each private slot as a test.
QTEST_MAIN(TestArmInPanel)
#include "tst_arm_in_panel.moc"
