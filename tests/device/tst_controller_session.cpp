// The controller session without a window: reading, programming and
// comparing against the in-process simulated controller, each returning its
// outcome as a value. Nothing of the window toolkit is linked into this
// program: a command-line tool runs the operations exactly like this.

#include <QtTest>

#ifdef QT_WIDGETS_LIB
#error "the headless session must not need the window toolkit"
#endif

#include <memory>
#include <vector>

#include "config/default_image.h"
#include "device/controller_session.h"
#include "device/headless_session.h"
#include "device/ident_record.h"
#include "sim/sim_controller.h"
#include "sim/sim_link.h"

using namespace krx;

namespace {

// A body this program accepts that differs from the default one.
std::vector<std::uint8_t> EditedBody() {
    // The copy starts from the default body, so every byte except the two changed ones keeps its
    // default value. Offsets 3000 and 5291 must lie inside the body, because the indexing is
    // unchecked.
    const ConfigImage defaults = DefaultImage();
    std::vector<std::uint8_t> body(defaults.body().begin(), defaults.body().end());
    body[3000] = 0x5A;
    body[5291] = 0xC3;
    return body;
}

// Copies the image's body into a vector, the same form the controller's areas come in, so QCOMPARE
// can compare the two directly.
std::vector<std::uint8_t> BodyOf(const ConfigImage& image) {
    return {image.body().begin(), image.body().end()};
}

// Members are initialised in the order they are declared. The controller is created first, then
// `links` is built from it, and only after that is the session constructed. `session` is a
// reference into `headless`, so it is valid only while this fixture lives.
struct Headless {
    std::shared_ptr<sim::SimController> controller = std::make_shared<sim::SimController>();
    sim::ScopedSimLinks links{controller};
    // The port-name callable returns the simulated port's name, and the other two option members
    // are left empty.
    HeadlessSession headless{{[] { return QString::fromLatin1(sim::kSimPortName); }, {}, {}}};
    ControllerSession& session = headless.session();

    // Zero restart silence means an operation that restarts the controller does not hold the test
    // up waiting.
    Headless() { controller->setRestartSilence(std::chrono::milliseconds(0)); }
};

}  // namespace

class TestControllerSession : public QObject {
    Q_OBJECT
private slots:
    void programm_writesTheBodyAndEndsWithTheRestartText();
    void readConf_bringsTheControllersBody();
    void readConf_invalidBody_givesDefaultsAndTheRedText();
    void compareConf_reportsDifferenceAsFailure_data();
    void compareConf_reportsDifferenceAsFailure();
    void unsupportedDevice_outcomeCarriesTheRefusal();
    void wrongPassword_stopsBeforeTheWrite();
    void unopenablePort_outcomeNamesThePort();
    void runJob_returnsTheRecordRead();
    void operationsFollowOneAnother_gateNeverLeftBusy();
    void factoryConfig_keptPassword_droppedOnlyAfterTheCountdown_data();
    void factoryConfig_keptPassword_droppedOnlyAfterTheCountdown();
};

void TestControllerSession::programm_writesTheBodyAndEndsWithTheRestartText() {
    Headless h;
    const std::vector<std::uint8_t> edited = EditedBody();
    // The edited bytes are written straight into the session's image. After programming, area 1
    // must then hold exactly these bytes.
    std::copy(edited.begin(), edited.end(), h.session.image().body().begin());

    const OperationOutcome out = h.session.Programm();

    QVERIFY(out.started);
    QVERIFY(out.ok);
    QCOMPARE(out.message, QStringLiteral("Перезагрузка устройства инициированна"));
    QCOMPARE(out.colour, StatusColour::Blue);
    // Area 1 equal to the edited body shows that the whole body reached the controller.
    QCOMPARE(h.controller->area(1), edited);
    // No restart delay holds a headless session.
    QVERIFY(!h.session.gate().busy());
}

void TestControllerSession::readConf_bringsTheControllersBody() {
    Headless h;
    const std::vector<std::uint8_t> edited = EditedBody();
    // Area 1 is given a body different from the session's default. Equality after the read
    // therefore proves the bytes came from the controller.
    h.controller->setArea(1, edited);

    const OperationOutcome out = h.session.ReadConf();

    QVERIFY(out.started);
    QVERIFY(out.ok);
    QCOMPARE(out.message, QStringLiteral("Данные считаны"));
    QCOMPARE(out.colour, StatusColour::Blue);
    QCOMPARE(BodyOf(h.session.image()), edited);
}

void TestControllerSession::readConf_invalidBody_givesDefaultsAndTheRedText() {
    Headless h;
    std::vector<std::uint8_t> foreign = EditedBody();
    foreign[0] = 2;  // byte 0 must be 1
    h.controller->setArea(1, foreign);
    // The image is spoiled in advance at byte 100. The final comparison then shows that the failed
    // read put the defaults in, rather than leaving the image as it was.
    h.session.image().body()[100] ^= 0xFF;

    const OperationOutcome out = h.session.ReadConf();

    QVERIFY(out.started);
    QVERIFY(!out.ok);
    QCOMPARE(out.message, ConfigOperations::InvalidConfigurationText());
    QCOMPARE(out.colour, StatusColour::Red);
    // A rejected body leaves the default image behind, not the foreign bytes.
    QCOMPARE(BodyOf(h.session.image()), BodyOf(DefaultImage()));
}

// Colour is stored as an int so the column needs no registered enum type. The "same" row expects
// ok and Blue; the "different" row, one bit off, expects failure and Red.
void TestControllerSession::compareConf_reportsDifferenceAsFailure_data() {
    QTest::addColumn<bool>("same");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("colour");
    QTest::newRow("same") << true << "Данные в памяти контроллера аналогичны текущим"
                          << int(StatusColour::Blue);
    QTest::newRow("different") << false << "Данные в памяти контроллера отличаются от текущих"
                               << int(StatusColour::Red);
}

void TestControllerSession::compareConf_reportsDifferenceAsFailure() {
    QFETCH(bool, same);
    QFETCH(QString, message);
    QFETCH(int, colour);
    Headless h;
    std::vector<std::uint8_t> body = BodyOf(h.session.image());
    // Flipping the lowest bit of byte 2000 is the smallest difference the comparison has to catch.
    if (!same) body[2000] ^= 0x01;
    h.controller->setArea(1, body);
    const std::vector<std::uint8_t> before = BodyOf(h.session.image());

    const OperationOutcome out = h.session.CompareConf();

    QVERIFY(out.started);
    QCOMPARE(out.ok, same);
    QCOMPARE(out.message, message);
    QCOMPARE(int(out.colour), colour);
    // Comparing is read-only: the image after CompareConf equals the snapshot taken before it.
    QCOMPARE(BodyOf(h.session.image()), before);
}

void TestControllerSession::unsupportedDevice_outcomeCarriesTheRefusal() {
    Headless h;
    // Renaming the simulated device gives a name the session refuses once identification has
    // answered.
    h.controller->withDevice([](sim::SimDevice& d) {
        d.identity().deviceName = "KRX740";
        return 0;
    });
    const OperationOutcome out = h.session.Programm();
    QVERIFY(out.started);
    QVERIFY(!out.ok);
    QCOMPARE(out.message, QStringLiteral("Устройство KRX740 не поддерживается"));
    // The refusal replaces the identification job's text in its colour.
    QCOMPARE(out.colour, StatusColour::Blue);
    // Exactly one request reached the controller, the identification. Nothing follows the refusal.
    QCOMPARE(h.controller->requests().size(), std::size_t{1});
}

void TestControllerSession::wrongPassword_stopsBeforeTheWrite() {
    Headless h;
    // The controller gets a password the session's image does not hold, so the password step is
    // refused.
    h.controller->setPassword("secret");
    const std::vector<std::uint8_t> area1 = h.controller->area(1);
    const std::vector<std::uint8_t> edited = EditedBody();
    std::copy(edited.begin(), edited.end(), h.session.image().body().begin());

    const OperationOutcome out = h.session.Programm();

    QVERIFY(out.started);
    QVERIFY(!out.ok);
    QCOMPARE(out.message,
             QStringLiteral("Взаимодействие запрещено без указания пароля, команды чтения/записи "
                            "и ряд управляющих команд не могут быть выполнены"));
    QCOMPARE(out.colour, StatusColour::Red);
    // Area 1 still equals its snapshot from before the call, so the refused password kept the
    // write from happening.
    QCOMPARE(h.controller->area(1), area1);
}

void TestControllerSession::unopenablePort_outcomeNamesThePort() {
    Headless h;
    // A separate session names a port that cannot be opened, so the operation fails at opening.
    // The expected text carries that port name.
    HeadlessSession headless({[] { return QStringLiteral("NOWHERE"); }, {}, {}});
    ControllerSession& session = headless.session();
    const OperationOutcome out = session.ReadConf();
    QVERIFY(out.started);
    QVERIFY(!out.ok);
    QCOMPARE(out.message, QStringLiteral("Невозможно открыть NOWHERE"));
    QCOMPARE(out.colour, StatusColour::Red);
}

void TestControllerSession::runJob_returnsTheRecordRead() {
    Headless h;
    // The step reads the identity record into a zero-initialised buffer. The returned bytes must
    // be exactly ident::kSize long to be viewed as a fixed-extent span for decoding.
    IdentRecordBytes record{};
    TransferStep step;
    step.kind = TransferJobKind::IdentityRead;
    step.buffer = record;
    const JobOutcome out = h.session.runJob(step);
    QVERIFY(out.ok);
    QVERIFY(out.portOpened);
    QCOMPARE(out.message, QStringLiteral("Версия устройства считана"));
    QCOMPARE(out.bytes.size(), ident::kSize);
    const IdentValues ident =
        DecodeIdentRecord(std::span<const std::uint8_t, ident::kSize>(out.bytes.data(), ident::kSize));
    QCOMPARE(ident.deviceName, QStringLiteral("KRX310"));
    // With the simulator's default identity, the decoded name and the version text built from it
    // come out as below.
    QCOMPARE(VersionPanelText(ident), QStringLiteral("LT.01.01"));
}

void TestControllerSession::operationsFollowOneAnother_gateNeverLeftBusy() {
    Headless h;
    // Three rounds of Reset followed by CompareConf. If any operation left the gate busy, the next
    // one would not start and `started` would be false.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(h.session.Reset().started);
        QVERIFY(h.session.CompareConf().started);
        QVERIFY(!h.session.gate().busy());
    }
}

// With a zero delay, the controller has finished its reset by the time the session's countdown
// ends. With an hour's delay it still holds the password, so writes are refused.
void TestControllerSession::factoryConfig_keptPassword_droppedOnlyAfterTheCountdown_data() {
    QTest::addColumn<int>("controllerDelayMs");
    QTest::addColumn<bool>("dropped");
    QTest::newRow("the controller's countdown has run out") << 0 << true;
    QTest::newRow("the controller still counts") << 3600 * 1000 << false;
}

void TestControllerSession::factoryConfig_keptPassword_droppedOnlyAfterTheCountdown() {
    QFETCH(int, controllerDelayMs);
    QFETCH(bool, dropped);
    Headless h;
    h.controller->setPassword("4321");
    h.controller->setFactoryResetDelay(std::chrono::milliseconds(controllerDelayMs));
    const std::vector<std::uint8_t> edited = EditedBody();
    h.controller->setArea(1, edited);
    // The session's countdown "runs to its end" at once.
    HeadlessSession headless({[] { return QString::fromLatin1(sim::kSimPortName); }, {}, [] { return true; }, {}});
    ControllerSession& session = headless.session();
    const OperationOutcome out = session.FactoryConfig();
    if (dropped) {
        QVERIFY(out.ok);
        QCOMPARE(h.controller->area(1), BodyOf(DefaultImage()));
        // The password is gone: reading needs none.
        QVERIFY(session.ReadConf().ok);
    } else {
        QVERIFY(!out.ok);
        QCOMPARE(out.colour, StatusColour::Red);
        // The first block write is refused (status 2 in a block acknowledgement).
        QCOMPARE(out.message, QStringLiteral("Ошибка передачи данных, код 3"));
        // The refused write left the controller's body as the test had set it.
        QCOMPARE(h.controller->area(1), edited);
    }
}

// QTEST_GUILESS_MAIN runs the tests without a GUI application, matching the guard that forbids the
// widgets library.
QTEST_GUILESS_MAIN(TestControllerSession)
#include "tst_controller_session.moc"
