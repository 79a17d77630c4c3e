// Section "Часы, планировщик задач": the time zone, summer time, the info
// message boxes and the scheduler grid through the page's own controls, the
// extra-parameter list that comes and goes with the action, and the two
// clocks with the controller-time field the monitor leaves alone while it
// is typed in.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "app/pages/clock_panel.h"
#include "common/test_wait.h"
#include "config/default_image.h"
#include "support/crafted_sections.h"
#include "support/panel_test_helpers.h"

using namespace krx;
using namespace krx::test;

namespace {

// Every load and store in this file uses section index 10.
const SectionId kClock = SectionId::FromIndex(10);
// The first three scheduler tasks start 16 bytes apart. The crafted comparison reads 32 bytes from
// kTask1, which covers tasks 1 and 2.
constexpr std::size_t kTask1 = 2680;
constexpr std::size_t kTask2 = 2696;
constexpr std::size_t kTask3 = 2712;


}  // namespace

// init builds a fresh panel, adapted and shown, and refills the image with defaults before each
// test.
class TestClockPanel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void adaptToModel_showsThisModelsInfoBoxes();
    void craftedImage_loadsAndStoresBackByteForByte();
    void load_showsTheTasks();
    void editedTask_landsInItsBytes();
    void timeCell_isReadByPosition_data();
    void timeCell_isReadByPosition();
    void extraList_comesAndGoesWithTheAction();
    void clocks_showTheirTexts();
    void controllerTimeField_reportsEditingAndKeepsTheTypedTime();

private:
    // Looks up a combo box by its object name. The names are ASCII, so converting them with
    // toLatin1 keeps them intact.
    QComboBox* list(const QString& name) const {
        return Control<QComboBox>(*panel_, name.toLatin1().constData());
    }
    QCheckBox* box(const QString& name) const {
        return Control<QCheckBox>(*panel_, name.toLatin1().constData());
    }

    std::unique_ptr<ClockPanel> panel_;
    ConfigImage image_;
};

void TestClockPanel::init() {
    panel_ = std::make_unique<ClockPanel>();
    // Adapted before show, so isVisible in the tests reflects this model's trimming.
    panel_->adaptToModel(kClock);
    panel_->show();
    ApplyDefaults(image_);
}

void TestClockPanel::cleanup() { panel_.reset(); }

void TestClockPanel::adaptToModel_showsThisModelsInfoBoxes() {
    QCOMPARE(panel_->objectName(), QString("Panel2"));
    QCOMPARE(panel_->headerLabel(), Control<QLabel>(*panel_, "Label5"));
    // This model has info boxes for inputs 1 to 4 and R1 to R4. The boxes numbered 5 and above are
    // hidden.
    for (const char* shown : {"CheckBoxInfoIn1", "CheckBoxInfoIn4", "CheckBoxInfoR1", "CheckBoxInfoR4"}) {
        QVERIFY2(Control<QWidget>(*panel_, shown)->isVisible(), shown);
    }
    for (const char* hidden : {"CheckBoxInfoIn5", "CheckBoxInfoIn16", "CheckBoxInfoR5", "CheckBoxInfoR7"}) {
        QVERIFY2(!Control<QWidget>(*panel_, hidden)->isVisible(), hidden);
    }
    // The third R box carries the caption "Вых.1" rather than a number in the R series.
    QCOMPARE(box("CheckBoxInfoR3")->text(), QString("Вых.1"));
    // Twenty-six time zones, starting from GMT-12:00.
    QCOMPARE(list("ComboBoxTimeZone")->count(), 26);
    QCOMPARE(list("ComboBoxTimeZone")->itemText(0), QString("(GMT-12:00)"));
    // Eleven actions per task, and seventeen entries in the extra-parameter list.
    QCOMPARE(list("ComboBoxTaskAction1")->count(), 11);
    QCOMPARE(list("ComboBoxTaskExtra1")->count(), 17);
}

void TestClockPanel::craftedImage_loadsAndStoresBackByteForByte() {
    PutCraftedClock(image_);
    const ConfigImage crafted = image_;
    panel_->loadSection(kClock, image_);
    // The store goes into a fresh default image rather than the loaded one, so the controls alone
    // have to rebuild the section, apart from the bit that is set back below.
    ConfigImage stored = DefaultImage();
    panel_->storeSection(kClock, stored);
    // Bit 6 of 2673 is the controller's: the store keeps it from the image
    // it writes into.
    stored.setU8(2673, std::uint8_t(stored.u8(2673) | 0x40));
    // The header bytes and the first two tasks are compared first, so a mismatch is reported on a
    // narrow range before the whole image is checked.
    QCOMPARE(ImageBytes(stored, 2672, 8), ImageBytes(crafted, 2672, 8));
    QCOMPARE(ImageBytes(stored, kTask1, 32), ImageBytes(crafted, kTask1, 32));
    QVERIFY(stored == crafted);
}

void TestClockPanel::load_showsTheTasks() {
    PutCraftedClock(image_);
    panel_->loadSection(kClock, image_);
    // The crafted values: zone +3 and summer time on; task 1 turns output 2 off at 07:05 on Monday
    // and Friday; task 2 applies profile 3 at 23:59.
    QCOMPARE(list("ComboBoxTimeZone")->currentText(), QString("(GMT+3:00)"));
    QVERIFY(box("CheckBoxDSTEnable")->isChecked());
    QCOMPARE(Control<QLineEdit>(*panel_, "MaskEditTaskTime1")->text(), QString("07:05"));
    QVERIFY(box("CheckBoxTaskMon1")->isChecked());
    QVERIFY(box("CheckBoxTaskFri1")->isChecked());
    QVERIFY(!box("CheckBoxTaskTue1")->isChecked());
    QCOMPARE(list("ComboBoxTaskAction1")->currentText(), QString("Управление Выходом 2"));
    QCOMPARE(list("ComboBoxTaskExtra1")->currentText(), QString("выключить"));
    // The extra list is shown for an output action and stays hidden for a profile action.
    QVERIFY(list("ComboBoxTaskExtra1")->isVisible());
    QCOMPARE(list("ComboBoxTaskAction2")->currentText(), QString("Применить профиль 3"));
    QVERIFY(!list("ComboBoxTaskExtra2")->isVisible());
    QCOMPARE(Control<QLineEdit>(*panel_, "MaskEditTaskTime2")->text(), QString("23:59"));
}

void TestClockPanel::editedTask_landsInItsBytes() {
    panel_->loadSection(kClock, image_);
    box("CheckBoxTaskEnabled3")->setChecked(true);
    auto* time = Control<QLineEdit>(*panel_, "MaskEditTaskTime3");
    // Selecting all first makes the typed digits replace the mask's text. The mask supplies the
    // colon, so "0705" reads as 07:05.
    time->selectAll();
    QTest::keyClicks(time, "0705");
    box("CheckBoxTaskMon3")->setChecked(true);
    box("CheckBoxTaskFri3")->setChecked(true);
    QComboBox* action = list("ComboBoxTaskAction3");
    action->setCurrentIndex(6);  // "Управление Выходом 2"
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to show the extra
    // list as a user's choice would.
    emit action->activated(6);
    list("ComboBoxTaskExtra3")->setCurrentIndex(2);  // "выключить"
    list("ComboBoxTimeZone")->setCurrentIndex(15);   // +3
    panel_->storeSection(kClock, image_);
    // Byte 0 is 1 for an enabled task, and the two checked days together give 0x11 in byte 4.
    // Bytes 5 and 6 hold the hour 7 and the minute 5.
    QCOMPARE(int(image_.u8(kTask3 + 0)), 1);
    QCOMPARE(int(image_.u8(kTask3 + 4)), 0x11);
    QCOMPARE(int(image_.u8(kTask3 + 5)), 7);
    QCOMPARE(int(image_.u8(kTask3 + 6)), 5);
    QCOMPARE(int(image_.u8(kTask3 + 12)) >> 2, 3);  // kind "output"
    QCOMPARE(int(image_.u8(kTask3 + 13)) & 0x0F, 3);  // output 2 of this model's four
    // Extra index 2 is stored as the number 2.
    QCOMPARE(int(image_.u8(kTask3 + 14)), 2);
    // Zone index 15, the +3 zone, lands in 2672 as 3.
    QCOMPARE(int(image_.u8(2672)), 3);
}

void TestClockPanel::timeCell_isReadByPosition_data() {
    QTest::addColumn<int>("cursor");  // where Delete clears a digit of "12:30"; -1: none
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    // The untouched text reads back as 12 and 30.
    QTest::newRow("whole") << -1 << "12:30" << 12 << 30;
    // The blank stays where the digit was: the minute is not read as the hour.
    QTest::newRow("hour's second digit cleared") << 1 << "1-:30" << 1 << 30;
    // With the first hour digit cleared, the remaining "2" is read as the hour.
    QTest::newRow("hour's first digit cleared") << 0 << "-2:30" << 2 << 30;
    // "-0" is read as minute 0: the blank counts for nothing and the zero stays a zero.
    QTest::newRow("minute's first digit cleared") << 3 << "12:-0" << 12 << 0;
    // "3-" is read as minute 3, not 30, because the remaining digit is taken as the whole value.
    QTest::newRow("minute's second digit cleared") << 4 << "12:3-" << 12 << 3;
}

void TestClockPanel::timeCell_isReadByPosition() {
    QFETCH(int, cursor);
    QFETCH(QString, shown);
    QFETCH(int, hour);
    QFETCH(int, minute);
    panel_->loadSection(kClock, image_);
    auto* time = Control<QLineEdit>(*panel_, "MaskEditTaskTime2");
    // The field starts from a full time, so each row clears exactly one digit.
    time->setText(QStringLiteral("12:30"));
    if (cursor >= 0) {
        time->setCursorPosition(cursor);
        // Delete removes the digit after the cursor, and the mask shows the gap as "-".
        QTest::keyClick(time, Qt::Key_Delete);
    }
    QCOMPARE(time->displayText(), shown);
    panel_->storeSection(kClock, image_);
    // Only the low 5 bits of the hour byte and the low 6 bits of the minute byte are compared; the
    // rest of each byte is ignored.
    QCOMPARE(int(image_.u8(kTask2 + 5)) & 0x1F, hour);
    QCOMPARE(int(image_.u8(kTask2 + 6)) & 0x3F, minute);
}

void TestClockPanel::extraList_comesAndGoesWithTheAction() {
    panel_->loadSection(kClock, image_);
    QComboBox* action = list("ComboBoxTaskAction4");
    QComboBox* extra = list("ComboBoxTaskExtra4");
    QVERIFY(!extra->isVisible());  // "Нет действия"
    action->setCurrentIndex(4);  // "Управление Реле 2"
    emit action->activated(4);
    QVERIFY(extra->isVisible());
    // A non-zero extra is chosen first, so the reset that comes with hiding can be seen.
    extra->setCurrentIndex(5);
    action->setCurrentIndex(8);  // "Применить профиль 2"
    emit action->activated(8);
    QVERIFY(!extra->isVisible());
    // Hiding the list also selects its first item.
    QCOMPARE(extra->currentIndex(), 0);
}

void TestClockPanel::clocks_showTheirTexts() {
    StatusValues s;
    // The year is given as two digits. Both clocks use the "dd.MM.yy hh:mm:ss" format with
    // zero-padding.
    s.year = 26;
    s.month = 12;
    s.day = 7;
    s.hour = 9;
    s.minute = 5;
    s.second = 1;
    panel_->showControllerClock(s);
    QCOMPARE(Control<QLineEdit>(*panel_, "MaskEditContrCurTime")->text(), QString("07.12.26 09:05:01"));
    // The PC clock takes a QDateTime, and the year 2026 is shown as "26".
    panel_->showPcClock(QDateTime(QDate(2026, 12, 10), QTime(13, 0, 59)));
    QCOMPARE(Control<QLineEdit>(*panel_, "MaskEditPCTime")->text(), QString("10.12.26 13:00:59"));
    // Only the controller field can be typed in; the PC field is read-only.
    QVERIFY(Control<QLineEdit>(*panel_, "MaskEditPCTime")->isReadOnly());
}

void TestClockPanel::controllerTimeField_reportsEditingAndKeepsTheTypedTime() {
    QList<bool> reports;
    // Records each editing report in order: true when the field gains focus and false when it
    // loses it.
    panel_->watchControllerTimeEditing([&reports](bool editing) { reports << editing; });
    // Focus only moves inside an active window, so the test waits for one before giving focus.
    QVERIFY(QTest::qWaitForWindowActive(panel_.get(), krx::test::kEventWaitMs));
    auto* field = Control<QLineEdit>(*panel_, "MaskEditContrCurTime");
    field->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(field->hasFocus(), krx::test::kEventWaitMs);
    // Exactly one report arrives when the field gains focus.
    QCOMPARE(reports, QList<bool>{true});
    field->setText("01.02.27 03:04:05");
    // Moving the focus to the PC field ends the editing.
    Control<QLineEdit>(*panel_, "MaskEditPCTime")->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(!field->hasFocus(), krx::test::kEventWaitMs);
    QCOMPARE(reports, (QList<bool>{true, false}));
    // The typed text is kept as the pending controller time after the editing ends.
    QCOMPARE(panel_->pendingControllerTime(), QString("01.02.27 03:04:05"));
}

QTEST_MAIN(TestClockPanel)
#include "tst_clock_panel.moc"
