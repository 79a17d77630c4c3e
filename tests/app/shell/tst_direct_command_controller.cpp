// The direct commands started from the real main window (offscreen) against
// the in-process simulated controller: which button sends which command,
// the clock buttons and the check of a typed time, F10 and the clipboard,
// the last message in the status bar, and the window locked but live while
// a command runs.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/pages/clock_panel.h"
#include "app/shell/direct_command_controller.h"
#include "app/shell/status_panels.h"
#include "common/test_wait.h"
#include "device/status_sink.h"
#include "support/fake_window_services.h"
#include "support/sim_window_rig.h"

using namespace krx;
using krx::test::Frame;
using krx::test::Rig;
using krx::test::WaitIdle;

// Drives the real main window offscreen against the in-process simulated controller and checks
// which frames each direct command sends and what the window shows afterwards. Each test builds a
// fresh Rig, waits for the start-up exchange to finish and calls quiet() so that only the frames
// of the action under test are recorded. The helpers read those frames back and pull the command
// code from byte 1 of each frame. They also read the last control payload from the simulated
// device and find buttons by object name. The metatype declaration lets ControlPayload be a column
// type in the data-driven test.
Q_DECLARE_METATYPE(krx::ControlPayload)

namespace {

// Command codes as they appear in byte 1 of a frame; 0x14 and 0x0D in the raw frames below are
// kControl and kSetClock.
constexpr std::uint8_t kIdent = 5;
constexpr std::uint8_t kSetClock = 13;
constexpr std::uint8_t kPassword = 17;
constexpr std::uint8_t kControl = 20;

// What the controller heard since quiet(), up to the monitor's restart.
std::vector<std::uint8_t> Commands(const Rig& rig) {
    // The snapshot is used when it was taken, so frames sent by the restarted monitor do not join
    // the list.
    const std::vector<Frame> frames =
        rig.framesAtMonitorStart ? *rig.framesAtMonitorStart : rig.controller->requests();
    std::vector<std::uint8_t> codes;
    for (const Frame& f : frames) codes.push_back(f.at(1));
    return codes;
}

// Uses the same snapshot rule as Commands. It returns an empty Frame when nothing was heard, so a
// comparison then fails with a visible difference rather than crashing.
Frame LastCommandFrame(const Rig& rig) {
    const std::vector<Frame> frames =
        rig.framesAtMonitorStart ? *rig.framesAtMonitorStart : rig.controller->requests();
    return frames.empty() ? Frame{} : frames.back();
}

std::optional<ControlPayload> LastControl(const Rig& rig) {
    // Reads the payload the simulated device last accepted. The result is nullopt when no control
    // command reached it, which is how the refused-password test proves nothing was applied.
    return rig.controller->withDevice([](const sim::SimDevice& d) { return d.lastControl(); });
}

QPushButton* Button(const Rig& rig, const QString& name) {
    // Returns nullptr when no button has that object name. Only the data-driven test checks for
    // this before clicking.
    return rig.window->findChild<QPushButton*>(name);
}

test::FakeDialogs& Dialogs(const Rig& rig) {
    // The cast holds only because the Rig installs FakeDialogs as the window's dialog service; the
    // tests read its recorded `shown` list and set its file choice.
    return static_cast<test::FakeDialogs&>(rig.window->dialogs());
}

// Types `text` into the controller-time field and moves the focus on, as a
// user does before pressing "Установить".
void TypeControllerTime(const Rig& rig, const QString& text) {
    // The field lives on the clock page, so that section must be in front before the field is
    // looked up. QVERIFY returns from this helper early if the field is missing.
    rig.window->selectSection(sections::kClock);
    auto* field = rig.window->findChild<QLineEdit*>("MaskEditContrCurTime");
    QVERIFY(field);
    field->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(field->hasFocus(), krx::test::kEventWaitMs);
    // Selecting everything first makes the typed digits replace whatever the field held, rather
    // than being inserted into it.
    field->selectAll();
    QTest::keyClicks(field, text);
    // Pressing the mouse on the button takes the focus first.
    QTest::mousePress(Button(rig, "Button2"), Qt::LeftButton);
    QTest::mouseRelease(Button(rig, "Button2"), Qt::LeftButton);
}

}  // namespace

// Each slot is one scenario and builds its own Rig, so no simulated-device state carries over
// between tests.
class DirectCommandControllerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void controlButtons_sendTheirPayload_data();
    void controlButtons_sendTheirPayload();
    void switchOn_framesStatusBarAndLitAtTheNextCycle();
    void runScenario_takesBothLists();
    void refusedPassword_sendsNoCommandAndUnlocks();
    void whileRunning_windowLockedButLive();
    void sync_sendsThePcTimeWithoutPassword();
    void typedTime_impossibleDay_refusedClearedAndNothingSent();
    void typedTime_secondSentAsTyped();
    void typedTime_nothingTyped_doesNothing();
    void f10_putsTheImeiOnTheClipboard();

private:
    QTemporaryDir dir_;
};

void DirectCommandControllerTest::initTestCase() {
    // Switching into a temporary directory keeps any files the window writes out of the source
    // tree. The directory is removed when the test object is destroyed.
    QVERIFY(dir_.isValid());
    QVERIFY(QDir::setCurrent(dir_.path()));
}

void DirectCommandControllerTest::controlButtons_sendTheirPayload_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<ControlPayload>("payload");
    // The on and off buttons are paired per output: index i gives {2, i, 1} for on and {2, i, 2}
    // for off. For example, Button6 sends {2, 1, 1} and Button7 sends {2, 1, 2}.
    const char* on[] = {"Button4", "Button6", "Button8", "Button10", "Button12", "Button14", "Button16"};
    const char* off[] = {"Button5", "Button7", "Button9", "Button11", "Button13", "Button15", "Button17"};
    for (std::uint8_t i = 0; i < 7; ++i) {
        QTest::newRow(on[i]) << on[i] << ControlPayload{2, i, 1};
        QTest::newRow(off[i]) << off[i] << ControlPayload{2, i, 2};
    }
    // Pairs of buttons send the same payload: Button18 and Button23 both send {0, 0, 0}, and
    // Button19 and Button24 both send {1, 0, 0}.
    QTest::newRow("Button18") << "Button18" << ControlPayload{0, 0, 0};
    QTest::newRow("Button23") << "Button23" << ControlPayload{0, 0, 0};
    QTest::newRow("Button19") << "Button19" << ControlPayload{1, 0, 0};
    QTest::newRow("Button24") << "Button24" << ControlPayload{1, 0, 0};
    QTest::newRow("Button22") << "Button22" << ControlPayload{3, 0, 0};
    // The imitation buttons' tags, in their own order.
    const std::pair<const char*, std::uint8_t> imitate[] = {
        {"Button25", 0},  {"Button27", 1},  {"Button28", 2},  {"Button29", 3},
        {"Button30", 4},  {"Button31", 5},  {"Button32", 6},  {"Button26", 7},
        {"Button33", 8},  {"Button35", 9},  {"Button36", 10}, {"Button37", 11},
        {"Button38", 12}, {"Button39", 13}, {"Button40", 14}, {"Button34", 15}};
    // Kind 4 carries the button's tag as its second byte, so Button26 sends {4, 7, 0} and Button34
    // sends {4, 15, 0}, even though their names come between 25 and 27 and between 33 and 35.
    for (const auto& [name, tag] : imitate) {
        QTest::newRow(name) << name << ControlPayload{4, tag, 0};
    }
}

void DirectCommandControllerTest::controlButtons_sendTheirPayload() {
    QFETCH(QString, button);
    QFETCH(ControlPayload, payload);
    Rig rig;
    QVERIFY(WaitIdle(rig));
    // quiet() is called after the start-up exchange so that the command list holds only the
    // identification, password and control frames caused by the click.
    rig.quiet();
    QPushButton* b = Button(rig, button);
    QVERIFY2(b, qPrintable(button));
    // Buttons of what this model lacks are hidden, but keep their command.
    b->click();
    QVERIFY(WaitIdle(rig));
    // Each button goes through the same three steps: identify, send the password, then the control
    // frame.
    QCOMPARE(Commands(rig), (std::vector<std::uint8_t>{kIdent, kPassword, kControl}));
    QCOMPARE(LastControl(rig), std::optional<ControlPayload>(payload));
}

void DirectCommandControllerTest::switchOn_framesStatusBarAndLitAtTheNextCycle() {
    Rig rig;
    QVERIFY(WaitIdle(rig));
    rig.quiet();
    auto* lamp = rig.window->findChild<QWidget*>("PanelOut2");
    // Before the command, output 2's lamp shows green; after the monitor's next cycle it should
    // turn lime.
    QCOMPARE(BackgroundColour(lamp), kColourGreen);

    Button(rig, "Button6")->click();  // "Вкл." of "Реле 2"
    QVERIFY(WaitIdle(rig));
    // Byte 1 is kControl (0x14), and bytes 4 to 6 hold {2, 1, 1}, the payload of Button6's row in
    // the data table.
    QCOMPARE(LastCommandFrame(rig), (Frame{0x05, 0x14, 0x03, 0x00, 0x02, 0x01, 0x01, 0xEB}));
    QCOMPARE(rig.window->statusPanels().text(StatusPanels::kMessage), QStringLiteral("Данные переданы"));
    // The monitor runs again and shows the output on.
    QTRY_COMPARE_WITH_TIMEOUT(BackgroundColour(lamp), kColourLime, krx::test::kEventWaitMs);
}

void DirectCommandControllerTest::runScenario_takesBothLists() {
    Rig rig;
    QVERIFY(WaitIdle(rig));
    rig.quiet();
    rig.window->findChild<QComboBox*>("ComboBoxTestOut")->setCurrentIndex(2);   // "Выход 1"
    rig.window->findChild<QComboBox*>("ComboBoxTestScen")->setCurrentIndex(0);  // "сценарий 1"
    Button(rig, "Button20")->click();
    QVERIFY(WaitIdle(rig));
    // The payload combines both choices: the output list's selection and the scenario list's
    // selection both appear in it.
    QCOMPARE(LastControl(rig), (std::optional<ControlPayload>{{2, 2, 3}}));
}

void DirectCommandControllerTest::refusedPassword_sendsNoCommandAndUnlocks() {
    Rig rig;
    QVERIFY(WaitIdle(rig));
    // The device password is changed after start-up, so the window's next password frame is
    // refused.
    rig.setDevicePassword("4321");
    rig.quiet();
    Button(rig, "Button4")->click();
    QVERIFY(WaitIdle(rig));
    // The sequence stops at the refused password, and no control frame follows it.
    QCOMPARE(Commands(rig), (std::vector<std::uint8_t>{kIdent, kPassword}));
    QCOMPARE(LastControl(rig), std::nullopt);
    QVERIFY(rig.actionText().startsWith(QStringLiteral("Взаимодействие запрещено без указания пароля")));
    // The window unlocks after the refusal, so the button can be pressed again.
    QVERIFY(Button(rig, "Button4")->isEnabled());
}

void DirectCommandControllerTest::whileRunning_windowLockedButLive() {
    Rig rig;
    QVERIFY(WaitIdle(rig));
    rig.quiet();
    // The status handler samples the window only once, at the first status report that comes while
    // an operation is busy.
    bool sampled = false, buttonsLocked = false, actionsLocked = false, closeRefused = false;
    int reports = 0;
    StatusSink& sink = rig.operations->session().operationSink();
    // Connecting with the window as context ties the lambda's life to the window's. The lambda
    // captures locals by reference, which stay valid until WaitIdle returns.
    QObject::connect(&sink, &StatusSink::statusChanged, rig.window.get(), [&] {
        ++reports;
        if (sampled || !rig.operations->busy()) return;
        sampled = true;
        buttonsLocked = !Button(rig, "Button4")->isEnabled() && !Button(rig, "Button23")->isEnabled();
        actionsLocked = rig.allActionsEnabled(false);
        // A second command and a close request both wait for this one.
        Button(rig, "Button5")->click();
        // close() returns false when the window refuses to close. The later isVisible check
        // confirms that the window stayed open.
        closeRefused = !rig.window->close();
    });
    Button(rig, "Button4")->click();
    QVERIFY(WaitIdle(rig));
    QVERIFY(sampled);
    QVERIFY(buttonsLocked);
    QVERIFY(actionsLocked);
    QVERIFY(closeRefused);
    QVERIFY(rig.window->isVisible());
    // Only the first command reached the controller.
    QCOMPARE(Commands(rig), (std::vector<std::uint8_t>{kIdent, kPassword, kControl}));
    // {2, 0, 1} is Button4's payload. Button5's off command, clicked during the run, never
    // arrived.
    QCOMPARE(LastControl(rig), (std::optional<ControlPayload>{{2, 0, 1}}));
}

void DirectCommandControllerTest::sync_sendsThePcTimeWithoutPassword() {
    // The injected clock makes the time sent for "PC time" fixed, so the whole frame can be
    // compared.
    Rig rig({}, [] { return QDateTime(QDate(2026, 12, 7), QTime(10, 5, 30)); });
    QVERIFY(WaitIdle(rig));
    // A device password that the window would fail is set here. Because the sequence still
    // succeeds without a password frame, it proves that sync skips the password step.
    rig.setDevicePassword("4321");
    rig.window->selectSection(sections::kClock);
    rig.quiet();
    Button(rig, "Button3")->click();
    QVERIFY(WaitIdle(rig));
    QCOMPARE(Commands(rig), (std::vector<std::uint8_t>{kIdent, kSetClock}));
    QCOMPARE(LastCommandFrame(rig),
             (Frame{0x05, 0x0D, 0x06, 0x00, 0x1A, 0x0C, 0x07, 0x0A, 0x05, 0x1E, 0xF5}));
    QCOMPARE(rig.window->statusPanels().text(StatusPanels::kMessage), QStringLiteral("Данные переданы"));
}

void DirectCommandControllerTest::typedTime_impossibleDay_refusedClearedAndNothingSent() {
    Rig rig;
    QVERIFY(WaitIdle(rig));
    rig.quiet();
    Dialogs(rig).shown.clear();
    // The typed text is day, month, year, hour, minute, second: here the day is 32, so the check
    // refuses it.
    TypeControllerTime(rig, "321226100530");
    QCOMPARE(int(Dialogs(rig).shown.size()), 1);
    QCOMPARE(Dialogs(rig).shown[0].title, QStringLiteral("Установка времени и даты"));
    QCOMPARE(Dialogs(rig).shown[0].text, QStringLiteral("Не верно установлено число"));
    auto* page = dynamic_cast<ClockPanel*>(rig.window->page(sections::kClock));
    QVERIFY(page->pendingControllerTime().isEmpty());
    // It checks the full request list rather than Commands, so not even the identification frame
    // may have gone out: the refusal happens before any exchange.
    QVERIFY(rig.controller->requests().empty());
}

void DirectCommandControllerTest::typedTime_secondSentAsTyped() {
    Rig rig;
    QVERIFY(WaitIdle(rig));
    rig.quiet();
    // This reads as day 01, month 02, year 27, hour 03, minute 04 and second 75. Only the day is
    // range-checked, as the previous test shows, so the 75 seconds passes.
    TypeControllerTime(rig, "010227030475");
    QVERIFY(WaitIdle(rig));
    QVERIFY(Dialogs(rig).shown.empty());
    QCOMPARE(Commands(rig), (std::vector<std::uint8_t>{kIdent, kSetClock}));
    const Frame frame = LastCommandFrame(rig);
    // Bytes 4 to 9 reorder the typed fields as year, month, day, hour, minute and second, so the
    // second goes out as 75, exactly as typed.
    QCOMPARE(Frame(frame.begin() + 4, frame.begin() + 10), (Frame{27, 2, 1, 3, 4, 75}));
    auto* page = dynamic_cast<ClockPanel*>(rig.window->page(sections::kClock));
    // The typed time is consumed by the command and is not left pending for a second press.
    QVERIFY(page->pendingControllerTime().isEmpty());
}

void DirectCommandControllerTest::typedTime_nothingTyped_doesNothing() {
    Rig rig;
    QVERIFY(WaitIdle(rig));
    rig.window->selectSection(sections::kClock);
    rig.quiet();
    // The clock command is called directly, with the field never touched, so there is no typed
    // time to send and no operation starts.
    const OperationOutcome out = rig.commands->setTypedClock();
    QVERIFY(!out.started);
    QVERIFY(Dialogs(rig).shown.empty());
    QVERIFY(rig.controller->requests().empty());
}

void DirectCommandControllerTest::f10_putsTheImeiOnTheClipboard() {
    Rig rig;
    QVERIFY(WaitIdle(rig));
    // withDevice returns whatever the lambda returns, so the lambda returns a dummy value only to
    // fit that shape.
    rig.controller->withDevice([](sim::SimDevice& d) {
        d.identity().imei = "861234567890123";
        return 0;
    });
    rig.window->selectSection(sections::kGeneral);
    // The clipboard is cleared first, so the later comparison proves that the action itself wrote
    // the text.
    QApplication::clipboard()->clear();
    rig.quiet();
    QCOMPARE(rig.actions().ReadIMEICode->shortcut(), QKeySequence(Qt::Key_F10));
    rig.actions().ReadIMEICode->trigger();
    QVERIFY(WaitIdle(rig));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("IMEI: 861234567890123"));
    // No request follows identification and the password, so the IMEI comes from what the window
    // already reads during those steps.
    QCOMPARE(Commands(rig), (std::vector<std::uint8_t>{kIdent, kPassword}));
    // The common start leaves the section for the root node.
    QCOMPARE(rig.window->currentSectionId(), sections::kController);
}

QTEST_MAIN(DirectCommandControllerTest)
#include "tst_direct_command_controller.moc"
