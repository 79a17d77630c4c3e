// The edit history: every edit on any page is one step, undone back to the
// start image and redone to the end image byte for byte; typing into one
// field is one step; an undo lands on the page of its setting; a read from
// the controller, a file and the defaults are steps too; nothing is undone
// while a command holds the device.

#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUndoView>
#include <QtTest>
#include <memory>

#include "app/shell/edit_history.h"
#include "app/shell/file_commands.h"
#include "config/config_file.h"
#include "config/default_image.h"
#include "support/sim_window_rig.h"
#include "support/working_directory.h"

using namespace krx;
using krx::test::Rig;

namespace {

EditHistory& HistoryOf(Rig& rig) { return *rig.window->findChild<EditHistory*>(); }

// Changes `setting` on the page of `section` and waits for the commit.
bool Edit(Rig& rig, int section, const char* setting) {
    const SectionId id = SectionId::FromIndex(section);
    rig.window->selectSection(id);
    const SettingPlace place = rig.window->page(id)->placeOf(setting);
    if (!place.found()) return false;
    QSignalSpy committed(rig.window.get(), &ConfiguratorWindow::imageEdited);
    return krx::test::ChangeControl(place) && committed.wait(krx::test::kEventWaitMs);
}

}  // namespace

class TestEditHistory : public QObject {
    Q_OBJECT
private slots:
    void init() { workingDirectory_ = std::make_unique<krx::test::ScopedWorkingDirectory>(); }
    void cleanup() { workingDirectory_.reset(); }
    void twentyEditsOnFivePages_undoneToTheStart_redoneToTheEnd_byteForByte();
    void typingIntoOneField_isOneStep_untilTheFocusLeaves();
    void undo_landsOnThePageOfTheSetting_andNamesIt();
    void readFromTheController_undone_restoresThePreviousImage();
    void fileAndDefaults_areStepsOfTheirOwn();
    void nothingIsUndone_whileACommandHoldsTheDevice();

private:
    std::unique_ptr<krx::test::ScopedWorkingDirectory> workingDirectory_;
};

void TestEditHistory::twentyEditsOnFivePages_undoneToTheStart_redoneToTheEnd_byteForByte() {
    Rig rig;
    ConfiguratorWindow& w = *rig.window;
    struct Step {
        int section;
        const char* setting;
    };
    const Step steps[] = {
        {1, "SMSCA"},        {11, "PowerSignAverTime"}, {4, "Phone"},        {12, "DelayARM"},
        {10, "SchedulerTask3.Time"}, {11, "ExtPowerFault"}, {1, "SMSCA"},     {4, "Phone"},
        {12, "TouchKey2.Code"}, {10, "SchedulerTask8.Action"}, {11, "TemperatHiBorder"}, {23, "Scenario5.Step3.Duration"},
        {4, "Phone"},        {12, "DelayARM"},          {10, "DSTEnable"},    {11, "PowerSignAverTime"},
        {23, "Scenario5.Step4.Duration"}, {1, "SMSCA"}, {10, "SchedulerTask4.Time"}, {12, "TouchKey3.Code"},
    };
    std::vector<ConfigImage> images{w.image()};
    QUndoStack& stack = HistoryOf(rig).stack();
    const int start = stack.count();
    for (const Step& s : steps) {
        QVERIFY2(Edit(rig, s.section, s.setting), s.setting);
        QVERIFY2(!(w.image() == images.back()), s.setting);
        images.push_back(w.image());
    }
    QCOMPARE(stack.count() - start, 20);

    for (int k = 19; k >= 0; --k) {
        rig.actions().EditUndo->trigger();
        QVERIFY2(w.image() == images[std::size_t(k)], qPrintable(QString("after undoing step %1").arg(k + 1)));
        // The page of the undone setting is in front.
        QCOMPARE(w.currentSectionId(), SectionId::FromIndex(steps[k].section));
    }
    QVERIFY(!rig.actions().EditUndo->isEnabled());
    for (int k = 1; k <= 20; ++k) {
        rig.actions().EditRedo->trigger();
        QVERIFY2(w.image() == images[std::size_t(k)], qPrintable(QString("after redoing step %1").arg(k)));
    }
    QVERIFY(!rig.actions().EditRedo->isEnabled());
    // What the pages show is what the image holds: nothing to commit.
    w.storeCurrentSection();
    QVERIFY(w.image() == images.back());
}

void TestEditHistory::typingIntoOneField_isOneStep_untilTheFocusLeaves() {
    Rig rig;
    ConfiguratorWindow& w = *rig.window;
    QUndoStack& stack = HistoryOf(rig).stack();
    w.selectSection(sections::kGeneral);
    auto* smsc = qobject_cast<QLineEdit*>(w.page(sections::kGeneral)->placeOf("PIN").control);
    QVERIFY(smsc && smsc->isVisible());
    const ConfigImage start = w.image();
    const QString before = smsc->text();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    smsc->setFocus();
    QTRY_VERIFY(smsc->hasFocus());
    smsc->end(false);
    const int count = stack.count();
    QSignalSpy committed(&w, &ConfiguratorWindow::imageEdited);
    for (const char c : {'1', '2', '3'}) {
        QTest::keyClick(smsc, c);
        QVERIFY(committed.wait(krx::test::kEventWaitMs));
    }
    QCOMPARE(stack.count(), count + 1);
    const ConfigImage typed = w.image();
    // Another field: a step of its own.
    auto* ussd = qobject_cast<QLineEdit*>(w.page(sections::kGeneral)->placeOf("BalansIdWord").control);
    QVERIFY(ussd && ussd->isVisible());
    ussd->setFocus();
    QTRY_VERIFY(ussd->hasFocus());
    QTest::keyClick(ussd, '5');
    QVERIFY(committed.wait(krx::test::kEventWaitMs));
    QCOMPARE(stack.count(), count + 2);
    // Back into the first field: again a new step.
    smsc->setFocus();
    QTRY_VERIFY(smsc->hasFocus());
    QTest::keyClick(smsc, '4');
    QVERIFY(committed.wait(krx::test::kEventWaitMs));
    QCOMPARE(stack.count(), count + 3);

    rig.actions().EditUndo->trigger();
    rig.actions().EditUndo->trigger();
    QVERIFY(w.image() == typed);
    rig.actions().EditUndo->trigger();
    QVERIFY(w.image() == start);
    QCOMPARE(smsc->text(), before);
}

void TestEditHistory::undo_landsOnThePageOfTheSetting_andNamesIt() {
    Rig rig;
    ConfiguratorWindow& w = *rig.window;
    QVERIFY(Edit(rig, 4, "Phone"));  // connection 3
    QCOMPARE(rig.actions().EditUndo->text(), QStringLiteral("Отменить: Phone (Соединение 3)"));
    w.selectSection(sections::kPower);
    rig.actions().EditUndo->trigger();
    QCOMPARE(w.currentSectionId(), SectionId::FromIndex(4));
    SectionPanel* page = w.page(SectionId::FromIndex(4));
    QVERIFY(page->findChild<QWidget*>(QStringLiteral("SettingFlash")));
    QTRY_VERIFY(page->placeOf("Phone").control->hasFocus());
    QCOMPARE(rig.actions().EditUndo->text(), QStringLiteral("Отменить"));
    QCOMPARE(rig.actions().EditRedo->text(), QStringLiteral("Повторить: Phone (Соединение 3)"));
    // The history list shows the step.
    auto* list = w.findChild<QUndoView*>(QStringLiteral("EditHistoryList"));
    QVERIFY(list);
    QCOMPARE(list->model()->rowCount(), 2);  // the start and the step
    QCOMPARE(list->model()->index(1, 0).data().toString(), QStringLiteral("Phone (Соединение 3)"));
}

void TestEditHistory::readFromTheController_undone_restoresThePreviousImage() {
    Rig rig;
    ConfiguratorWindow& w = *rig.window;
    QVERIFY(krx::test::WaitIdle(rig));
    QVERIFY(Edit(rig, 11, "ExtPowerFault"));
    const ConfigImage before = w.image();
    ConfigImage controller = DefaultImage();
    controller.bytes()[104] = '8';  // connection 2's phone
    rig.setArea(1, controller.body());

    rig.actions().ReadConf->trigger();
    QVERIFY(krx::test::WaitIdle(rig));
    QVERIFY(std::equal(controller.body().begin(), controller.body().end(), w.image().body().begin()));
    QCOMPARE(rig.actions().EditUndo->text(), QStringLiteral("Отменить: Считать конфигурацию"));

    rig.actions().EditUndo->trigger();
    QVERIFY(w.image() == before);
    rig.actions().EditRedo->trigger();
    QVERIFY(std::equal(controller.body().begin(), controller.body().end(), w.image().body().begin()));
}

void TestEditHistory::fileAndDefaults_areStepsOfTheirOwn() {
    Rig rig;
    ConfiguratorWindow& w = *rig.window;
    QVERIFY(krx::test::WaitIdle(rig));
    ConfigImage saved = DefaultImage();
    saved.bytes()[68] = '5';  // connection 1's phone
    const QString file = QDir::current().filePath("site.cnt");
    QCOMPARE(WriteConfigFile(saved, file.toStdString()), 0);
    QVERIFY(Edit(rig, 11, "ExtPowerFault"));
    const ConfigImage edited = w.image();

    QCOMPARE(w.fileCommands().openFile(file), 0);
    QVERIFY(std::equal(saved.body().begin(), saved.body().end(), w.image().body().begin()));
    QCOMPARE(rig.actions().EditUndo->text(), QStringLiteral("Отменить: Открыт файл site.cnt"));
    const ConfigImage opened = w.image();
    rig.actions().FileNew1->trigger();
    QCOMPARE(rig.actions().EditUndo->text(), QStringLiteral("Отменить: Стандартная конфигурация"));

    rig.actions().EditUndo->trigger();
    QVERIFY(w.image() == opened);
    rig.actions().EditUndo->trigger();
    QVERIFY(w.image() == edited);
}

void TestEditHistory::nothingIsUndone_whileACommandHoldsTheDevice() {
    Rig rig;
    ConfiguratorWindow& w = *rig.window;
    QVERIFY(Edit(rig, 11, "ExtPowerFault"));
    const ConfigImage edited = w.image();
    QVERIFY(rig.actions().EditUndo->isEnabled());
    bool ran = false;
    w.gate().run([&] {
        ran = true;
        QVERIFY(!rig.actions().EditUndo->isEnabled());
        HistoryOf(rig).undo();
        QVERIFY(w.image() == edited);
    });
    QVERIFY(ran);
    QVERIFY(rig.actions().EditUndo->isEnabled());
    HistoryOf(rig).undo();
    QVERIFY(!(w.image() == edited));
}

QTEST_MAIN(TestEditHistory)
#include "tst_edit_history.moc"
