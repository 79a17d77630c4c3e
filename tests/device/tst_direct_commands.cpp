// The direct commands of a session without a window, against the
// in-process simulated controller: the frames the controller hears, in
// their order and to the byte, what each command leaves as its outcome, and
// that a refusal sends nothing further.

#include <QtTest>

#ifdef QT_WIDGETS_LIB
#error "the direct commands must not need the window toolkit"
#endif

#include <memory>
#include <vector>

#include "config/default_image.h"
#include "device/controller_session.h"
#include "device/headless_session.h"
#include "sim/sim_controller.h"
#include "sim/sim_link.h"

using namespace krx;

namespace {

using Frame = std::vector<std::uint8_t>;

// Command codes as they travel (byte 1 of a request frame).
constexpr std::uint8_t kIdent = 5;
constexpr std::uint8_t kSetClock = 13;
constexpr std::uint8_t kPassword = 17;
constexpr std::uint8_t kControl = 20;

// This is the success text shared by the direct commands, compared as one value.
const QString kDataSent = QStringLiteral("Данные переданы");

struct Headless {
    std::shared_ptr<sim::SimController> controller = std::make_shared<sim::SimController>();
    sim::ScopedSimLinks links{controller};
    HeadlessSession headless{{[] { return QString::fromLatin1(sim::kSimPortName); }, {}, {}}};
    ControllerSession& session = headless.session();

    // Each recorded request is reduced to its byte 1, giving the sequence of command codes. at()
    // throws on a frame shorter than two bytes.
    std::vector<std::uint8_t> commands() const {
        std::vector<std::uint8_t> codes;
        for (const Frame& f : controller->requests()) codes.push_back(f.at(1));
        return codes;
    }
    // Only called after at least one request has been recorded, because back() on an empty list is
    // undefined.
    Frame lastFrame() const { return controller->requests().back(); }
    // Reads the last control payload the simulated device recorded. An empty optional means no
    // control frame arrived.
    std::optional<ControlPayload> lastControl() const {
        return controller->withDevice([](const sim::SimDevice& d) { return d.lastControl(); });
    }
    // The device's live output bits, read through the same withDevice access.
    std::uint8_t outputs() const {
        return controller->withDevice([](const sim::SimDevice& d) { return d.live().outputs; });
    }
};

}  // namespace

class TestDirectCommands : public QObject {
    Q_OBJECT
private slots:
    void switchOnSecondRelay_identPasswordThenTheCommandFrame();
    void runScenario_sendsOutputAndScenarioCode();
    void refusedPassword_sendsNoCommand();
    void unsupportedController_sendsNothingAfterIdentification();
    void setClock_sendsNoPasswordEvenWhenTheControllerHasOne();
    void setClock_payloadIsTakenOnceTheControllerAnswered();
    void readImei_givesTheIdentifiedImei();
    void readImei_refusedPassword_givesNothing();
    void busyDevice_commandDoesNotStart();
};

void TestDirectCommands::switchOnSecondRelay_identPasswordThenTheCommandFrame() {
    Headless h;
    const OperationOutcome out = h.session.ControlCommand(*OutputSwitchPayload(1, true));
    QVERIFY(out.started);
    QVERIFY(out.sent);
    QVERIFY(out.ok);
    QCOMPARE(out.message, kDataSent);
    QCOMPARE(h.commands(), (std::vector<std::uint8_t>{kIdent, kPassword, kControl}));
    // Byte 1 of the last frame is 0x14, which is 20, the control command's code.
    QCOMPARE(h.lastFrame(), (Frame{0x05, 0x14, 0x03, 0x00, 0x02, 0x01, 0x01, 0xEB}));
    // A mask of 0x02 has only bit 1 set, matching output index 1 switched on.
    QCOMPARE(int(h.outputs()), 0x02);
    QVERIFY(!h.session.gate().busy());
}

void TestDirectCommands::runScenario_sendsOutputAndScenarioCode() {
    Headless h;
    QVERIFY(h.session.ControlCommand(*OutputScenarioPayload(2, 1)).ok);
    // Compares the payload as the device recorded it, not the frame bytes.
    QCOMPARE(h.lastControl(), (std::optional<ControlPayload>{{2, 2, 3}}));
}

void TestDirectCommands::refusedPassword_sendsNoCommand() {
    Headless h;
    h.controller->setPassword("4321");  // the image holds none
    const OperationOutcome out = h.session.ControlCommand(ModeChangePayload(SecurityMode::Armed));
    QVERIFY(out.started);
    QVERIFY(!out.sent);
    QVERIFY(!out.ok);
    // The sequence ends at the password request, and the device records no control payload.
    QCOMPARE(h.commands(), (std::vector<std::uint8_t>{kIdent, kPassword}));
    QCOMPARE(h.lastControl(), std::nullopt);
}

void TestDirectCommands::unsupportedController_sendsNothingAfterIdentification() {
    Headless h;
    h.controller->withDevice([](sim::SimDevice& d) {
        d.identity().deviceName = "KRX740";
        return 0;
    });
    const OperationOutcome out = h.session.ControlCommand(*OutputSwitchPayload(0, true));
    QVERIFY(out.started);
    QVERIFY(!out.sent);
    QCOMPARE(out.message, QStringLiteral("Устройство KRX740 не поддерживается"));
    // Only the identification went out. Neither password nor command follows an unsupported
    // device.
    QCOMPARE(h.commands(), (std::vector<std::uint8_t>{kIdent}));
}

void TestDirectCommands::setClock_sendsNoPasswordEvenWhenTheControllerHasOne() {
    Headless h;
    h.controller->setPassword("4321");
    // The clock goes out right after identification, with no password step, even though the
    // controller has a password.
    const OperationOutcome out = h.session.SetClock(ClockPayloadFromText(u"07.12.26 10:05:30"));
    QVERIFY(out.sent);
    QVERIFY(out.ok);
    QCOMPARE(out.message, kDataSent);
    QCOMPARE(h.commands(), (std::vector<std::uint8_t>{kIdent, kSetClock}));
    // The six bytes after the length are 26, 12, 7, 10, 5 and 30: the text's year, month, day,
    // hour, minute and second, in that order.
    QCOMPARE(h.lastFrame(),
             (Frame{0x05, 0x0D, 0x06, 0x00, 0x1A, 0x0C, 0x07, 0x0A, 0x05, 0x1E, 0xF5}));
}

void TestDirectCommands::setClock_payloadIsTakenOnceTheControllerAnswered() {
    Headless h;
    int framesWhenAsked = -1;
    // The payload is passed as a callable. `framesWhenAsked` records how many requests had already
    // been sent when the session asked for it.
    const OperationOutcome out = h.session.SetClock(std::function<ClockPayload()>([&] {
        framesWhenAsked = int(h.controller->requests().size());
        return ClockPayload{27, 1, 2, 3, 4, 5};
    }));
    QVERIFY(out.ok);
    QCOMPARE(framesWhenAsked, 1);  // after the identification
    // Byte 4 is the first payload byte, here the 27 the callable returned.
    QCOMPARE(h.lastFrame().at(4), std::uint8_t(27));

    // No answer: the payload is never asked for.
    h.controller->withDevice([](sim::SimDevice& d) {
        // After renaming, identification is refused, so the session must never invoke the payload
        // callable.
        d.identity().deviceName = "KRX740";
        return 0;
    });
    bool asked = false;
    const OperationOutcome refused = h.session.SetClock(std::function<ClockPayload()>([&] {
        asked = true;
        return ClockPayload{};
    }));
    QVERIFY(!asked);
    QVERIFY(!refused.ok);
    QVERIFY(!refused.sent);
}

void TestDirectCommands::readImei_givesTheIdentifiedImei() {
    Headless h;
    h.controller->withDevice([](sim::SimDevice& d) {
        // ReadImei sends only identification and password and takes the IMEI from the identified
        // record, returned in `value`.
        d.identity().imei = "861234567890123";
        return 0;
    });
    const OperationOutcome out = h.session.ReadImei();
    QVERIFY(out.ok);
    QCOMPARE(out.value, QStringLiteral("861234567890123"));
    QCOMPARE(h.commands(), (std::vector<std::uint8_t>{kIdent, kPassword}));
}

void TestDirectCommands::readImei_refusedPassword_givesNothing() {
    Headless h;
    h.controller->setPassword("4321");
    const OperationOutcome out = h.session.ReadImei();
    QVERIFY(out.started);
    QVERIFY(!out.ok);
    // A refused password leaves `value` empty.
    QVERIFY(out.value.isEmpty());
}

void TestDirectCommands::busyDevice_commandDoesNotStart() {
    Headless h;
    OperationOutcome inner;
    // run() executes the lambda while it holds the gate, so the nested command finds the device
    // busy. It reports not started and sends no request.
    QVERIFY(h.session.gate().run(
        [&] { inner = h.session.ControlCommand(*OutputSwitchPayload(0, true)); }));
    QVERIFY(!inner.started);
    QVERIFY(h.controller->requests().empty());
}

QTEST_GUILESS_MAIN(TestDirectCommands)
#include "tst_direct_commands.moc"
