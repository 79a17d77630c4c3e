// The edit history: every edit on any page is one step, undone back to the
// start image and redone to the end image byte for byte; typing into one
// field is one step; an undo lands on the page of its setting; a read from
// the controller, a file and the defaults are steps too, and undone they give
// back the earlier name; nothing is undone while a command holds the device.

#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUndoView>
#include <QtTest>
#include <memory>

#include "app/shell/default_values.h"
#include "app/shell/edit_history.h"
#include "app/shell/file_commands.h"
#include "config/body_description.h"
#include "config/config_file.h"
#include "config/default_image.h"
#include "support/fake_window_services.h"
#include "support/sim_window_rig.h"
#include "support/working_directory.h"

using namespace krx;
using krx::test::Rig;

namespace {

// Checks the window's edit history end to end: each test drives the real window through a Rig,
// changes settings through their page controls, and then triggers the Undo and Redo actions, or
// calls the history directly. Results are checked as whole ConfigImage comparisons, by the
// QUndoStack's step count, and by the action texts that name each step. Edit, below, is the common
// way to make one committed step. SiteImage and SiteFile give a configuration that differs from
// the defaults, both in memory and on disk in the per-test working directory. Replacing the image
// from the controller, a file or the defaults must be one undoable step that also restores the
// earlier file name.
EditHistory& HistoryOf(Rig& rig) { return *rig.window->findChild<EditHistory*>(); }

// Changes `setting` on the page of `section` and waits for the commit.
bool Edit(Rig& rig, int section, const char* setting) {
    // The section number is converted to an id and brought to the front first, because placeOf is
    // looked up on that section's page.
    const SectionId id = SectionId::FromIndex(section);
    rig.window->selectSection(id);
    const SettingPlace place = rig.window->page(id)->placeOf(setting);
    // A setting that is not found on the page makes the helper return false, which the tests
    // report with the setting's name.
    if (!place.found()) return false;
    // The spy is created before the control changes, so a commit that arrives at once is not
    // missed. wait() returns false if no commit arrives in time.
    QSignalSpy committed(rig.window.get(), &ConfiguratorWindow::imageEdited);
    return krx::test::ChangeControl(place) && committed.wait(krx::test::kEventWaitMs);
}

// The defaults with a phone in connection 1 (its record at 68), so opening
// it changes the editor; and that configuration as a file in the test's folder.
ConfigImage SiteImage() {
    ConfigImage image = DefaultImage();
    // With this one byte changed, opening the file gives an image that differs from the defaults,
    // so the open is a real change to undo.
    image.bytes()[68] = '5';
    return image;
}
QString SiteFile() {
    const QString file = QDir::current().filePath("site.cnt");
    // WriteConfigFile returns 0 on success. Any other result gives an empty name, which the
    // callers check before using the file.
    return WriteConfigFile(SiteImage(), file.toStdString()) == 0 ? file : QString();
}

}  // namespace

class TestEditHistory : public QObject {
    Q_OBJECT
private slots:
    // Each test gets a fresh working directory, so site.cnt and copy.cnt from one test cannot be
    // seen by the next.
    void init() { workingDirectory_ = std::make_unique<krx::test::ScopedWorkingDirectory>(); }
    void cleanup() { workingDirectory_.reset(); }
    void twentyEditsOnFivePages_undoneToTheStart_redoneToTheEnd_byteForByte();
    void typingIntoOneField_isOneStep_untilTheFocusLeaves();
    void undo_landsOnThePageOfTheSetting_andNamesIt();
    void readFromTheController_undone_restoresThePreviousImage();
    void fileAndDefaults_areStepsOfTheirOwn();
    void undoingAFile_givesBackTheEarlierName_butNotAnEditsSavedName();
    void nothingIsUndone_whileACommandHoldsTheDevice();
    void settingBackToItsDefault_fromItsContextMenu_andUndone();
    void sectionBackToItsDefaults_fromTheTree_leavesOtherSectionsAlone();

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
    // Several settings appear more than once, such as SMSCA three times, and each repeat must
    // still produce a new image. The list also moves between five pages in a mixed order to test
    // how undo switches sections.
    const Step steps[] = {
        {1, "SMSCA"},        {11, "PowerSignAverTime"}, {4, "Phone"},        {12, "DelayARM"},
        {10, "SchedulerTask3.Time"}, {11, "ExtPowerFault"}, {1, "SMSCA"},     {4, "Phone"},
        {12, "TouchKey2.Code"}, {10, "SchedulerTask8.Action"}, {11, "TemperatHiBorder"}, {23, "Scenario5.Step3.Duration"},
        {4, "Phone"},        {12, "DelayARM"},          {10, "DSTEnable"},    {11, "PowerSignAverTime"},
        {23, "Scenario5.Step4.Duration"}, {1, "SMSCA"}, {10, "SchedulerTask4.Time"}, {12, "TouchKey3.Code"},
    };
    // images[0] is the start image and images[k] is the image after step k, so there are 21
    // entries for 20 steps.
    std::vector<ConfigImage> images{w.image()};
    QUndoStack& stack = HistoryOf(rig).stack();
    // Counting from the stack's size at this point keeps the check independent of any entries made
    // while the window started.
    const int start = stack.count();
    for (const Step& s : steps) {
        QVERIFY2(Edit(rig, s.section, s.setting), s.setting);
        // Every step must change the image; otherwise undoing it could not be told apart from the
        // step before.
        QVERIFY2(!(w.image() == images.back()), s.setting);
        images.push_back(w.image());
    }
    QCOMPARE(stack.count() - start, 20);

    // Undo and redo never talk to the controller.
    rig.quiet();
    // Undoing step k+1 must give images[k], and k runs from 19 down to 0. After the last undo, the
    // Undo action is disabled.
    for (int k = 19; k >= 0; --k) {
        rig.actions().EditUndo->trigger();
        QVERIFY2(w.image() == images[std::size_t(k)], qPrintable(QString("after undoing step %1").arg(k + 1)));
        // The page of the undone setting is in front.
        QCOMPARE(w.currentSectionId(), SectionId::FromIndex(steps[k].section));
    }
    QVERIFY(!rig.actions().EditUndo->isEnabled());
    // Redoing walks forward again: the k-th redo must give images[k], up to images[20].
    for (int k = 1; k <= 20; ++k) {
        rig.actions().EditRedo->trigger();
        QVERIFY2(w.image() == images[std::size_t(k)], qPrintable(QString("after redoing step %1").arg(k)));
    }
    QVERIFY(!rig.actions().EditRedo->isEnabled());
    QVERIFY(rig.controller->requests().empty());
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
    // The window must be active for the focus to settle on the field and for key clicks to reach
    // it.
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    smsc->setFocus();
    QTRY_VERIFY(smsc->hasFocus());
    // The cursor is moved to the end, so the digits are appended to the existing text.
    smsc->end(false);
    const int count = stack.count();
    QSignalSpy committed(&w, &ConfiguratorWindow::imageEdited);
    for (const char c : {'1', '2', '3'}) {
        QTest::keyClick(smsc, c);
        // Each keystroke commits on its own, yet all three merge into one step on the stack.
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

    // The first two undos remove the '4' step and the second field's step, leaving the three typed
    // digits.
    rig.actions().EditUndo->trigger();
    rig.actions().EditUndo->trigger();
    QVERIFY(w.image() == typed);
    rig.actions().EditUndo->trigger();
    // A third undo removes all three digits together, and the field shows its old text again.
    QVERIFY(w.image() == start);
    QCOMPARE(smsc->text(), before);
}

void TestEditHistory::undo_landsOnThePageOfTheSetting_andNamesIt() {
    Rig rig;
    ConfiguratorWindow& w = *rig.window;
    QVERIFY(Edit(rig, 4, "Phone"));  // connection 3
    QCOMPARE(rig.actions().EditUndo->text(), QStringLiteral("Отменить: Phone (Соединение 3)"));
    // Another section is brought forward, so the undo has to switch back to the page of the
    // setting.
    w.selectSection(sections::kPower);
    rig.actions().EditUndo->trigger();
    QCOMPARE(w.currentSectionId(), SectionId::FromIndex(4));
    SectionPanel* page = w.page(SectionId::FromIndex(4));
    // The undone setting is marked with a "SettingFlash" child widget and then receives the focus.
    QVERIFY(page->findChild<QWidget*>(QStringLiteral("SettingFlash")));
    QTRY_VERIFY(page->placeOf("Phone").control->hasFocus());
    QCOMPARE(rig.actions().EditUndo->text(), QStringLiteral("Отменить"));
    QCOMPARE(rig.actions().EditRedo->text(), QStringLiteral("Повторить: Phone (Соединение 3)"));
    // The history list shows the step.
    auto* list = w.findChild<QUndoView*>(QStringLiteral("EditHistoryList"));
    QVERIFY(list);
    // The list's first row is the state before any step, so one edit gives two rows.
    QCOMPARE(list->model()->rowCount(), 2);  // the start and the step
    QCOMPARE(list->model()->index(1, 0).data().toString(), QStringLiteral("Phone (Соединение 3)"));
}

void TestEditHistory::readFromTheController_undone_restoresThePreviousImage() {
    Rig rig;
    ConfiguratorWindow& w = *rig.window;
    QVERIFY(krx::test::WaitIdle(rig));
    QVERIFY(Edit(rig, 11, "ExtPowerFault"));
    const ConfigImage before = w.image();
    // The simulated controller is loaded with a body that differs from the defaults, so the read
    // visibly replaces the edited image.
    ConfigImage controller = DefaultImage();
    controller.bytes()[104] = '8';  // connection 2's phone
    rig.setArea(1, controller.body());

    rig.actions().ReadConf->trigger();
    QVERIFY(krx::test::WaitIdle(rig));
    // Only the body is compared, because the read replaces the body and the image goes beyond it,
    // up to kBodySize and past it.
    QVERIFY(std::equal(controller.body().begin(), controller.body().end(), w.image().body().begin()));
    QCOMPARE(rig.actions().EditUndo->text(), QStringLiteral("Отменить: Считать конфигурацию"));

    rig.actions().EditUndo->trigger();
    // One undo restores the whole image from before the read, including the earlier edit.
    QVERIFY(w.image() == before);
    rig.actions().EditRedo->trigger();
    QVERIFY(std::equal(controller.body().begin(), controller.body().end(), w.image().body().begin()));
}

void TestEditHistory::fileAndDefaults_areStepsOfTheirOwn() {
    Rig rig;
    ConfiguratorWindow& w = *rig.window;
    QVERIFY(krx::test::WaitIdle(rig));
    const QString file = SiteFile();
    QVERIFY(!file.isEmpty());
    QVERIFY(Edit(rig, 11, "ExtPowerFault"));
    const ConfigImage edited = w.image();

    // Before any file is opened, the name is "default.cnt".
    QCOMPARE(w.fileCommands().fileName(), QStringLiteral("default.cnt"));
    QCOMPARE(w.fileCommands().openFile(file), 0);
    const ConfigImage site = SiteImage();
    QVERIFY(std::equal(site.body().begin(), site.body().end(), w.image().body().begin()));
    QCOMPARE(rig.actions().EditUndo->text(), QStringLiteral("Отменить: Открыт файл site.cnt"));
    const ConfigImage opened = w.image();
    // Loading the defaults is a separate step after opening the file, and the name goes back to
    // "default.cnt".
    rig.actions().FileNew1->trigger();
    QCOMPARE(rig.actions().EditUndo->text(), QStringLiteral("Отменить: Стандартная конфигурация"));
    QCOMPARE(w.fileCommands().fileName(), QStringLiteral("default.cnt"));

    // Each replacement gives back the name the configuration had before it.
    rig.actions().EditUndo->trigger();
    // Undoing the defaults restores both the opened image and the file's name.
    QVERIFY(w.image() == opened);
    QCOMPARE(w.fileCommands().fileName(), file);
    // Undoing the open restores the edited image and the name it had before.
    rig.actions().EditUndo->trigger();
    QVERIFY(w.image() == edited);
    QCOMPARE(w.fileCommands().fileName(), QStringLiteral("default.cnt"));
    // Redoing the open gives the file's name back too.
    rig.actions().EditRedo->trigger();
    QCOMPARE(w.fileCommands().fileName(), file);
}

void TestEditHistory::undoingAFile_givesBackTheEarlierName_butNotAnEditsSavedName() {
    Rig rig;
    ConfiguratorWindow& w = *rig.window;
    QVERIFY(krx::test::WaitIdle(rig));
    const QString site = SiteFile();
    QVERIFY(!site.isEmpty());
    QCOMPARE(w.fileCommands().openFile(site), 0);
    QVERIFY(Edit(rig, 11, "ExtPowerFault"));
    const ConfigImage edited = w.image();
    auto& dialogs = static_cast<krx::test::FakeDialogs&>(w.dialogs());
    const QString copy = QDir::current().filePath("copy.cnt");
    dialogs.fileToChoose = copy;
    // With the fake dialog returning copy.cnt, saving renames the configuration to that file. The
    // save itself is not a step on the stack.
    QCOMPARE(w.fileCommands().saveConfiguration(), 0);
    QCOMPARE(w.fileCommands().fileName(), copy);

    // The edit's undo and redo leave the name Save gave: an edit names nothing.
    rig.actions().EditUndo->trigger();
    QVERIFY(!(w.image() == edited));
    QCOMPARE(w.fileCommands().fileName(), copy);
    rig.actions().EditRedo->trigger();
    QVERIFY(w.image() == edited);
    QCOMPARE(w.fileCommands().fileName(), copy);
    // An edit after the save, undone, keeps it too.
    QVERIFY(Edit(rig, 11, "TemperatHiBorder"));
    rig.actions().EditUndo->trigger();
    QVERIFY(w.image() == edited);
    QCOMPARE(w.fileCommands().fileName(), copy);
    // Undoing the file gives back the name before it.
    rig.actions().EditUndo->trigger();
    rig.actions().EditUndo->trigger();
    QCOMPARE(w.fileCommands().fileName(), QStringLiteral("default.cnt"));
    QVERIFY(!rig.actions().EditUndo->isEnabled());
}

void TestEditHistory::nothingIsUndone_whileACommandHoldsTheDevice() {
    Rig rig;
    ConfiguratorWindow& w = *rig.window;
    QVERIFY(Edit(rig, 11, "ExtPowerFault"));
    const ConfigImage edited = w.image();
    QVERIFY(rig.actions().EditUndo->isEnabled());
    bool ran = false;
    // The lambda runs synchronously while the gate is held, which `ran` confirms afterwards.
    w.gate().run([&] {
        ran = true;
        QVERIFY(!rig.actions().EditUndo->isEnabled());
        // Undo is refused in the history itself, not just disabled in the menu: even a direct call
        // leaves the image unchanged.
        HistoryOf(rig).undo();
        QVERIFY(w.image() == edited);
    });
    QVERIFY(ran);
    QVERIFY(rig.actions().EditUndo->isEnabled());
    // Once the gate is released, the same direct call undoes the edit.
    HistoryOf(rig).undo();
    QVERIFY(!(w.image() == edited));
}

void TestEditHistory::settingBackToItsDefault_fromItsContextMenu_andUndone() {
    Rig rig;
    ConfiguratorWindow& w = *rig.window;
    DefaultValues& defaults = *w.findChild<DefaultValues*>();
    const SectionId connection3 = SectionId::FromIndex(4);
    // A known phone number is typed first, so returning to the default visibly clears the field.
    QVERIFY(krx::test::TypeSetting(rig, connection3, "Phone", "+79001112233"));
    // A second edit on the same page shows that the default action touches only the phone's bytes
    // and leaves this edit in place.
    QVERIFY(Edit(rig, 4, "DialTranspWaitTime"));
    const ConfigImage edited = w.image();
    QWidget* phone = w.page(connection3)->placeOf("Phone").control;

    std::unique_ptr<QMenu> menu(defaults.settingMenu(phone, {2, 2}));
    // The field's own editing commands stay, ours comes last.
    QVERIFY(menu->actions().size() > 2);
    QAction* toDefault = menu->findChild<QAction*>(DefaultValues::kSettingActionName);
    QVERIFY(toDefault && toDefault == menu->actions().last());
    QVERIFY(toDefault->isEnabled());
    toDefault->trigger();
    // Connection 3's record is at 68 + 2 * 36 = 140: its 16 bytes of phone
    // are the default's again, and nothing else moved.
    ConfigImage expected = edited;
    // The expected image is built by copying just the default bytes of that range over `edited`.
    for (std::size_t i = 140; i < 156; ++i) expected.bytes()[i] = DefaultImage().bytes()[i];
    QVERIFY(w.image() == expected);
    QCOMPARE(qobject_cast<QLineEdit*>(phone)->text(), QString());
    menu.reset(defaults.settingMenu(phone, {2, 2}));
    // Once the setting already holds its default, the menu offers the action but disables it.
    QVERIFY(!menu->findChild<QAction*>(DefaultValues::kSettingActionName)->isEnabled());

    w.selectSection(sections::kPower);
    // Undo is triggered from another section and must bring connection 3's page back with the
    // typed number.
    rig.actions().EditUndo->trigger();
    QVERIFY(w.image() == edited);
    QCOMPARE(w.currentSectionId(), connection3);
    QCOMPARE(qobject_cast<QLineEdit*>(phone)->text(), QStringLiteral("+79001112233"));

    // A cell of the key table: the menu names the cell's setting.
    QVERIFY(Edit(rig, 12, "TouchKey2.Code"));
    const SettingPlace cell = w.page(sections::kArmIn)->placeOf("TouchKey2.Code");
    auto* grid = qobject_cast<QTableWidget*>(cell.control);
    // The menu position is the centre of the cell in viewport coordinates, since the menu is built
    // for the viewport, not the table.
    const QPoint at = grid->visualRect(grid->model()->index(cell.row, cell.column)).center();
    menu.reset(defaults.settingMenu(grid->viewport(), at));
    QAction* cellDefault = menu->findChild<QAction*>(DefaultValues::kSettingActionName);
    QVERIFY(cellDefault && cellDefault->isEnabled());
    cellDefault->trigger();
    // The cell's text is empty after trimming, since the default code shows as blank.
    QCOMPARE(grid->item(cell.row, cell.column)->text().trimmed(), QString());
}

void TestEditHistory::sectionBackToItsDefaults_fromTheTree_leavesOtherSectionsAlone() {
    Rig rig;
    ConfiguratorWindow& w = *rig.window;
    DefaultValues& defaults = *w.findChild<DefaultValues*>();
    // Two edits are made in the power section and one in connection 3, so the reset has to
    // separate them.
    QVERIFY(Edit(rig, 11, "ExtPowerFault"));
    QVERIFY(Edit(rig, 11, "TemperatHiBorder"));
    QVERIFY(Edit(rig, 4, "Phone"));
    const ConfigImage edited = w.image();

    std::unique_ptr<QMenu> menu(defaults.sectionMenu(sections::kPower));
    QAction* reset = menu->findChild<QAction*>(DefaultValues::kSectionActionName);
    QVERIFY(reset && reset->isEnabled());
    reset->trigger();
    // Every setting of the power section is its default, and only they moved.
    for (const SettingDifference& d : DiffBodies(DefaultImage(), w.image()).settings)
        QVERIFY2(d.section != sections::kPower, d.name.c_str());
    // Comparing with the edited image finds differences only in the power section, so the
    // connection 3 edit survives.
    for (const SettingDifference& d : DiffBodies(edited, w.image()).settings)
        QVERIFY2(d.section == sections::kPower, d.name.c_str());
    QVERIFY(!DiffBodies(edited, w.image()).settings.empty());
    // Bytes beyond the body must stay untouched by a section reset.
    QVERIFY(std::equal(edited.bytes().begin() + kBodySize, edited.bytes().end(), w.image().bytes().begin() + kBodySize));
    menu.reset(defaults.sectionMenu(sections::kPower));
    QVERIFY(!menu->findChild<QAction*>(DefaultValues::kSectionActionName)->isEnabled());
    // The controller's node holds no settings of its own.
    menu.reset(defaults.sectionMenu(sections::kController));
    QVERIFY(!menu->findChild<QAction*>(DefaultValues::kSectionActionName)->isEnabled());

    // The whole section reset is one step: a single undo gives back the edited image and brings
    // the power page forward.
    rig.actions().EditUndo->trigger();
    QVERIFY(w.image() == edited);
    QCOMPARE(w.currentSectionId(), sections::kPower);
}

QTEST_MAIN(TestEditHistory)
#include "tst_edit_history.moc"
