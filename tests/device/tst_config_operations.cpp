// The configuration operations run against the in-process simulated
// controller with real transfer jobs: which frames reach the controller and
// in what order, what the operation leaves in its status label, what happens
// to the image and to the controller's memory, and that every path gives the
// window back (actions unlocked, a monitor running, or the restart delay
// armed).

#include <QtTest>

#include <memory>
#include <vector>

#include "common/operation_frames.h"
#include "common/test_bytes.h"
#include "config/default_image.h"
#include "device/config_operations.h"
#include "device/status_sink.h"
#include "device/transfer_job_runner.h"
#include "device/transfer_messages.h"
#include "sim/sim_controller.h"
#include "sim/sim_link.h"

using namespace krx;
using krx::test::ToVector;

namespace {

using Frame = std::vector<std::uint8_t>;

// Command codes as they travel (byte 1 of a request frame).
using namespace krx::test::code;
using krx::test::Join;
using krx::test::Repeat;

// The status texts below are compared verbatim with what ends up in the operation label, so any
// change to the operations' wording has to be repeated here.
const QString kProgrammed = QStringLiteral("Программирование завершено успешно");
const QString kRestartStarted = QStringLiteral("Перезагрузка устройства инициированна");
const QString kPasswordRefused = QStringLiteral(
    "Взаимодействие запрещено без указания пароля, команды чтения/записи и ряд управляющих "
    "команд не могут быть выполнены");
const QString kDataSent = QStringLiteral("Данные переданы");

// The window as the operations see it: every call is logged, the status
// labels keep their text and colour.
class FakeHost : public OperationHost, public DeviceGateHooks, public RestartPolicy {
public:
    // Starts as DefaultImage() and is read and written directly by the tests; the operations reach
    // it only through image().
    ConfigImage image_;
    // Each overridden hook appends its name here, so the tests can compare the exact order of
    // window calls an operation makes.
    QStringList log;
    bool locked = false;
    // Starts true because the window is monitoring before any operation begins; stopMonitor and
    // startMonitor toggle it.
    bool monitorRunning = true;
    bool clearModeMemory = false;
    // Stays zero until restarted() is called. waitingForRestart() expects 3000 here, and
    // givenBack() expects zero.
    int restartDelay = 0;
    // Kept so a test can end the restart delay by hand; the fake never calls it on its own.
    std::function<void()> endRestartDelay;  // the restart policy's hand-back
    QString actionText;
    StatusColour actionColour = StatusColour::Black;
    QString configurationName;
    // Defaults to a cancelled countdown. Tests that need another answer replace it, and may change
    // the controller from inside it.
    std::function<bool()> countdown = [] { return false; };
    // Runs inside lockDeviceActions, so a test can act while an operation holds the window locked.
    std::function<void()> whileLocked;
    // What committing the page being edited puts into the image.
    std::function<void(ConfigImage&)> onStore;

    // Each test therefore starts from the default configuration, just like the controller-side
    // data it is compared against.
    FakeHost() { image_ = DefaultImage(); }

    ConfigImage& image() override { return image_; }
    void stopMonitor() override {
        log << "stopMonitor";
        monitorRunning = false;
    }
    void startMonitor() override {
        log << "startMonitor";
        monitorRunning = true;
    }
    void selectRootNode() override { log << "selectRootNode"; }
    // onStore runs after the log entry, so a test can inject an edit that exists only once the
    // page is committed.
    void storeSection() override {
        log << "storeSection";
        if (onStore) onStore(image_);
    }
    void loadSection() override { log << "loadSection"; }
    void lockDeviceActions() override {
        log << "lock";
        locked = true;
        if (whileLocked) whileLocked();
    }
    void unlockDeviceActions() override {
        log << "unlock";
        locked = false;
    }
    void showIdentification(std::span<const std::uint8_t> record) override {
        // Every identification record handed to the window must be 88 bytes. On a mismatch
        // QCOMPARE fails the test and returns from this hook before it logs anything.
        QCOMPARE(record.size(), std::size_t{88});
        log << "showIdentification";
    }
    void showPlaceholderIdentification() override { log << "showPlaceholder"; }
    // Only the operation label is kept; text for the other roles is dropped.
    void replaceStatusText(StatusRole role, const QString& text) override {
        if (role == StatusRole::Operation) actionText = text;
    }
    // Error texts always land in red. This writes the same fields as the operation sink's
    // connection in Bench, so whichever writes last wins.
    void showOperationError(const QString& text) override {
        actionText = text;
        actionColour = StatusColour::Red;
    }
    void setConfigurationName(const QString& name) override { configurationName = name; }
    bool clearModeMemoryChecked() const override { return clearModeMemory; }
    // Records the delay instead of starting a timer. Until a test calls endRestartDelay, the
    // window counts as held.
    void restarted(int ms, std::function<void()> giveBack) override {
        log << "restarted";
        restartDelay = ms;
        endRestartDelay = std::move(giveBack);
    }
    bool runFactoryCountdown() override {
        log << "countdown";
        return countdown();
    }

    // Left to the user: unlocked with a monitor, or waiting for the restart.
    bool givenBack() const { return !locked && monitorRunning && restartDelay == 0; }
    bool waitingForRestart() const { return locked && !monitorRunning && restartDelay == 3000; }
};

// An operation set wired like the window: real jobs on the simulated port.
struct Bench {
    // Member order matters: members are initialised in declaration order, so the controller exists
    // before the links, the sinks before the runner that points to them, and host and gate before
    // ops.
    std::shared_ptr<sim::SimController> controller = std::make_shared<sim::SimController>();
    sim::ScopedSimLinks links{controller};
    QStringList messages = TransferMessages();
    StatusSink operationSink;
    StatusSink commandSink;
    FakeHost host;
    // The runner opens whatever port name the lambda returns, here always the simulated port's
    // name. It reports into the two sinks declared just above.
    TransferJobRunner runner{{[] { return QString::fromLatin1(sim::kSimPortName); }, &messages,
                              &operationSink, &commandSink}};
    DeviceGate gate{host};
    // The host is passed twice because FakeHost plays both the operation host and the restart
    // policy.
    ConfigOperations ops{host, runner, gate, host};
    QString tmpText;
    int progressMaximum = -1;
    int progressPosition = -1;

    Bench() {
        // Job statuses from the operation sink land in the same fields the host's own hooks write,
        // so a later operation text replaces the job's text.
        QObject::connect(&operationSink, &StatusSink::statusChanged,
                         [this](const QString& text, StatusColour colour) {
                             host.actionText = text;
                             host.actionColour = colour;
                         });
        // The command sink only feeds tmpText, which stands for a label the user does not see; its
        // colour is dropped.
        QObject::connect(&commandSink, &StatusSink::statusChanged,
                         [this](const QString& text, StatusColour) { tmpText = text; });
        QObject::connect(&operationSink, &StatusSink::progressMaximumChanged,
                         [this](int n) { progressMaximum = n; });
        QObject::connect(&operationSink, &StatusSink::progressPositionChanged,
                         [this](int n) { progressPosition = n; });
        // The simulated restart is given a zero silence period.
        controller->setRestartSilence(std::chrono::milliseconds(0));
    }

    // Every request frame the controller has received since construction or since the last
    // clearRequests(), in arrival order.
    std::vector<Frame> frames() const { return controller->requests(); }
    std::vector<std::uint8_t> commands() const {
        std::vector<std::uint8_t> codes;
        // Byte 1 of each frame is its command code. at() throws on a frame shorter than two bytes
        // instead of reading past it.
        for (const Frame& f : frames()) codes.push_back(f.at(1));
        return codes;
    }
    std::vector<std::uint8_t> area(int n) const { return controller->area(n); }
    void setArea(int n, std::span<const std::uint8_t> bytes) { controller->setArea(n, bytes); }
    void setDevicePassword(const std::string& password) { controller->setPassword(password); }
    void setFaults(const sim::SimFaults& faults) { controller->setFaults(faults); }
};

// Reads bytes 4 to 7 as a little-endian address. The cast on the top byte keeps a set high bit
// from shifting into the sign of a promoted int. For example, bytes 00 14 00 00 give 0x1400 =
// 5120.
std::uint32_t AddressOf(const Frame& f) {
    return f[4] | (f[5] << 8) | (f[6] << 16) | (static_cast<std::uint32_t>(f[7]) << 24);
}
// Bytes 8 and 9 form a little-endian count; 00 01 gives 256 and AC 00 gives 172.
std::uint16_t CountOf(const Frame& f) { return static_cast<std::uint16_t>(f[8] | (f[9] << 8)); }

// The body travels as 20 blocks of 256 bytes and one of 172.
void VerifyBodyBlocks(const std::vector<Frame>& frames, std::size_t first, std::uint8_t command) {
    // Block i starts at 256·i. The last block, i = 20, starts at 5120 and carries 172 bytes, so
    // the 21 blocks cover 20·256 + 172 = 5292 bytes.
    for (std::size_t i = 0; i < 21; ++i) {
        const Frame& f = frames.at(first + i);
        QCOMPARE(f.at(1), command);
        QCOMPARE(AddressOf(f), std::uint32_t(256 * i));
        QCOMPARE(CountOf(f), std::uint16_t(i < 20 ? 256 : 172));
    }
}


// A body this program can edit, but not the default one.
std::vector<std::uint8_t> EditedBody() {
    std::vector<std::uint8_t> body = ToVector(DefaultImage().body());
    // XOR with 0x07 flips the low three bits, so byte 12 differs from the default whatever its
    // value. Index 5291 is the last of the 5292 body bytes, which places one edit in the short
    // final block.
    body[12] ^= 0x07;
    body[3000] = 0x5A;
    body[5291] = 0xC3;
    return body;
}

void SetSysPassword(ConfigImage& image, std::initializer_list<std::uint8_t> bytes) {
    // Writes the given bytes from offset 20 of the whole image onward and leaves the bytes after
    // them as they were.
    std::size_t at = 20;
    for (auto b : bytes) image.bytes()[at++] = b;
}

using OperationFn = OperationOutcome (ConfigOperations::*)();

}  // namespace

// QTest data columns need a registered metatype, so the member-function pointer type can be
// carried in a row.
Q_DECLARE_METATYPE(OperationFn)

class TestConfigOperations : public QObject {
    Q_OBJECT
private slots:
    void programm_sendsIdentPasswordBodyAndRestart();
    void programmWithClearOption_writesModeMemoryBeforeRestart();
    void programmWithClearOption_failedBodyWrite_stopsBeforeModeMemory();
    void unsupportedController_getsTextAndNoFurtherFrame_data();
    void unsupportedController_getsTextAndNoFurtherFrame();
    void noController_showsPlaceholderAndGivesBack_data();
    void noController_showsPlaceholderAndGivesBack();
    void refusedPassword_stopsAtOnce_data();
    void refusedPassword_stopsAtOnce();
    void readConf_putsControllerBodyIntoImage();
    void readConfOfInvalidBody_putsDefaultBodyAndRedText();
    void readConfFailedRead_leavesImageUnchanged();
    void compareConf_sendsNoPasswordAndChangesNothing_data();
    void compareConf_sendsNoPasswordAndChangesNothing();
    void reconfigurate_appliesWithoutRestart();
    void reconfigurateFailedWrite_stillSendsApply();
    void reset_sendsPasswordAndRestart();
    void factoryConfigWithoutPassword_writesDefaultsAtOnce();
    void factoryConfigCancelledCountdown_unlocksAndWritesNothing();
    void factoryConfigCompletedCountdown_writesDefaults();
    void everyOperation_commitsThePageBeforeItLocks_data();
    void everyOperation_commitsThePageBeforeItLocks();
    void programming_sendsThePageAsCommitted_data();
    void programming_sendsThePageAsCommitted();
    void runningOperation_refusesSecondOne();
    void restartDelay_holdsGuardUntilElapsed();
};

void TestConfigOperations::programm_sendsIdentPasswordBodyAndRestart() {
    Bench b;
    // Makes the image differ from the controller, so the area-1 check after programming shows the
    // body was really written.
    b.host.image_.body()[3000] = 0x77;  // an edit the controller does not have yet
    SetSysPassword(b.host.image_, {'1', '2', '3', '4'});
    b.setDevicePassword("1234");

    // Every operation here runs to completion before it returns, so the assertions that follow see
    // the finished result.
    QVERIFY(b.ops.Programm().started);

    QCOMPARE(b.commands(), krx::test::ProgrammCodes());
    const auto frames = b.frames();
    QCOMPARE(frames[0], (Frame{0x05, 0x05, 0x00, 0x00, 0xFB}));
    QCOMPARE(frames[1], (Frame{0x05, 0x11, 0x09, 0x00, 0x31, 0x32, 0x33, 0x34, 0x00, 0x00, 0x00,
                               0x00, 0x00, 0xE4}));
    // Frames 0 and 1 are the identification and the password, so the 21 writes start at index 2
    // and the 21 read-backs at 2 + 21 = 23.
    VerifyBodyBlocks(frames, 2, kWriteArea1);
    VerifyBodyBlocks(frames, 23, kReadArea1);
    QCOMPARE(frames.back(), (Frame{0x05, 0x10, 0x01, 0x00, 0x00, 0xEF}));
    QCOMPARE(b.area(1), ToVector(b.host.image_.body()));
    QCOMPARE(b.host.actionText, kRestartStarted);
    // Progress counts body bytes, so both the maximum and the final position are 5292.
    QCOMPARE(b.progressMaximum, 5292);
    QCOMPARE(b.progressPosition, 5292);
    // selectRootNode comes before the lock, and the placeholder replaces the identification just
    // before the restart. Nothing unlocks, because the restart delay keeps the window held.
    QCOMPARE(b.host.log,
             (QStringList{"stopMonitor", "storeSection", "selectRootNode", "lock", "showIdentification",
                          "showPlaceholder", "restarted"}));
    QVERIFY(b.host.waitingForRestart());
}

void TestConfigOperations::programmWithClearOption_writesModeMemoryBeforeRestart() {
    Bench b;
    b.host.clearModeMemory = true;
    // The image's mode memory is filled with 0x11 and the controller's area 4 with 0x22. This
    // shows that the clear option overwrites both with the default mode memory instead of sending
    // the image's own bytes.
    std::fill(b.host.image_.modeMemory().begin(), b.host.image_.modeMemory().end(), 0x11);
    const std::vector<std::uint8_t> oldArea4(10, 0x22);
    b.setArea(4, oldArea4);
    const auto sysParams = ToVector(b.host.image_.systemParameters());

    QVERIFY(b.ops.Programm().started);

    QCOMPARE(b.commands(), Join({{kIdent, kPassword}, Repeat(kWriteArea1, 21),
                                 Repeat(kReadArea1, 21), {kWriteArea4, kReadArea4, kRestart}}));
    const auto frames = b.frames();
    // Index 44 = 2 + 21 + 21 is the first frame after the body round-trip, the area-4 write. Its
    // count bytes, 0A 00, give 10, the mode memory's length.
    QCOMPARE(frames[44], (Frame{0x05, 0x08, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00,
                                0x00, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x00, 0xAE}));
    QCOMPARE(frames[45], (Frame{0x05, 0x09, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00,
                                0x00, 0xF5}));
    const std::vector<std::uint8_t> defaultModeMemory{0x00, 0x00, 0x40, 0x40, 0x40,
                                                      0x40, 0x40, 0x40, 0x40, 0x00};
    QCOMPARE(ToVector(b.host.image_.modeMemory()), defaultModeMemory);
    QCOMPARE(b.area(4), defaultModeMemory);
    // The clear option resets only the mode memory; the system parameters are left as they were.
    QCOMPARE(ToVector(b.host.image_.systemParameters()), sysParams);
    QCOMPARE(b.host.actionText, kRestartStarted);
    QVERIFY(b.host.waitingForRestart());
}

void TestConfigOperations::programmWithClearOption_failedBodyWrite_stopsBeforeModeMemory() {
    Bench b;
    b.host.clearModeMemory = true;
    sim::SimFaults faults;
    // Offset 700 lies in block 2, addresses 512 to 767. All 21 read-backs are still sent before
    // the mismatch is reported.
    faults.corruptReadOffset = 700;  // the read-back differs in one byte
    b.setFaults(faults);

    QVERIFY(b.ops.Programm().started);

    QCOMPARE(b.commands(), Join({{kIdent, kPassword}, Repeat(kWriteArea1, 21),
                                 Repeat(kReadArea1, 21)}));
    QCOMPARE(b.host.actionText, QStringLiteral("Ошибка, найдены несоответствия в данных"));
    QCOMPARE(b.host.actionColour, StatusColour::Red);
    // Because of the mismatch, neither the area-4 write nor the restart follows, and the window is
    // handed straight back.
    QVERIFY(!b.host.log.contains("restarted"));
    QVERIFY(b.host.givenBack());
    QVERIFY(!b.ops.busy());
}

void TestConfigOperations::unsupportedController_getsTextAndNoFurtherFrame_data() {
    QTest::addColumn<OperationFn>("operation");
    QTest::addColumn<QString>("deviceName");
    QTest::addColumn<QString>("modification");
    QTest::addColumn<int>("software");
    QTest::addColumn<QString>("expected");
    const QString other = QStringLiteral("Устройство KRX740 не поддерживается");
    const QString newer = QStringLiteral("Версия LT.01.02 не поддерживается");
    // Version numbers appear as two-digit pairs, so 0x0101 shows as 01.01. 0x0102 is refused like
    // any other device, and a version of zero shows as dashes.
    QTest::newRow("programm, other device")
        << &ConfigOperations::Programm << "KRX740" << "LT" << 0x0101 << other;
    QTest::newRow("read, other device")
        << &ConfigOperations::ReadConf << "KRX740" << "LT" << 0x0101 << other;
    QTest::newRow("factory, other device")
        << &ConfigOperations::FactoryConfig << "KRX740" << "LT" << 0x0101 << other;
    QTest::newRow("programm, newer version")
        << &ConfigOperations::Programm << "KRX310" << "LT" << 0x0102 << newer;
    QTest::newRow("compare, newer version")
        << &ConfigOperations::CompareConf << "KRX310" << "LT" << 0x0102 << newer;
    QTest::newRow("reset, other modification")
        << &ConfigOperations::Reset << "KRX310" << "H" << 0x0101
        << QStringLiteral("Версия H.01.01 не поддерживается");
    QTest::newRow("reconfigurate, version zero")
        << &ConfigOperations::Reconfigurate << "KRX310" << "LT" << 0
        << QStringLiteral("Версия LT.--.-- не поддерживается");
}

void TestConfigOperations::unsupportedController_getsTextAndNoFurtherFrame() {
    QFETCH(OperationFn, operation);
    QFETCH(QString, deviceName);
    QFETCH(QString, modification);
    QFETCH(int, software);
    QFETCH(QString, expected);
    Bench b;
    // withDevice returns whatever its callback returns (the reset test reads restartCount through
    // it), so this callback returns a placeholder 0.
    b.controller->withDevice([&](sim::SimDevice& d) {
        d.identity().deviceName = deviceName.toStdString();
        d.identity().modification = modification.toStdString();
        d.identity().softwareVersion = static_cast<std::uint16_t>(software);
        return 0;
    });
    const ConfigImage before = b.host.image_;
    const auto area1 = b.area(1);

    QVERIFY((b.ops.*operation)().started);

    // The operation stops right after the identification reply, so not even the password is sent.
    QCOMPARE(b.commands(), (std::vector<std::uint8_t>{kIdent}));
    QCOMPARE(b.host.actionText, expected);
    // The text replaces the job's, in the job's colour.
    QCOMPARE(b.host.actionColour, StatusColour::Blue);
    // Here the identification is shown and then given back without the placeholder, unlike the
    // no-reply case.
    QCOMPARE(b.host.log, (QStringList{"stopMonitor", "storeSection", "selectRootNode", "lock",
                                      "showIdentification", "unlock", "startMonitor"}));
    QVERIFY(b.host.image_ == before);
    QCOMPARE(b.area(1), area1);
    QVERIFY(b.host.givenBack());
}

void TestConfigOperations::noController_showsPlaceholderAndGivesBack_data() {
    QTest::addColumn<OperationFn>("operation");
    QTest::newRow("programm") << &ConfigOperations::Programm;
    QTest::newRow("read") << &ConfigOperations::ReadConf;
    QTest::newRow("reset") << &ConfigOperations::Reset;
    QTest::newRow("factory") << &ConfigOperations::FactoryConfig;
}

void TestConfigOperations::noController_showsPlaceholderAndGivesBack() {
    QFETCH(OperationFn, operation);
    Bench b;
    sim::SimFaults faults;
    // Silence for every command. The runner tries the identification three times before giving up.
    faults.reply = sim::ReplyFault::Silence;
    b.setFaults(faults);

    QVERIFY((b.ops.*operation)().started);

    // Three attempts at the identification, nothing else.
    QCOMPARE(b.commands(), (std::vector<std::uint8_t>{kIdent, kIdent, kIdent}));
    QCOMPARE(b.host.actionText, QStringLiteral("Нет ответа от устройства"));
    // showPlaceholder takes the place of showIdentification, because no identification record ever
    // arrived.
    QCOMPARE(b.host.log, (QStringList{"stopMonitor", "storeSection", "selectRootNode", "lock", "showPlaceholder",
                                      "unlock", "startMonitor"}));
    QVERIFY(b.host.givenBack());
    QVERIFY(!b.ops.busy());
}

void TestConfigOperations::refusedPassword_stopsAtOnce_data() {
    // Comparing is left out because it sends no password, and the factory reset because it answers
    // a refusal with its countdown.
    QTest::addColumn<OperationFn>("operation");
    QTest::newRow("programm") << &ConfigOperations::Programm;
    QTest::newRow("reconfigurate") << &ConfigOperations::Reconfigurate;
    QTest::newRow("read") << &ConfigOperations::ReadConf;
    QTest::newRow("reset") << &ConfigOperations::Reset;
}

void TestConfigOperations::refusedPassword_stopsAtOnce() {
    QFETCH(OperationFn, operation);
    Bench b;
    b.setDevicePassword("secret");
    // The password bytes in the image do not match the controller's, so the controller refuses the
    // password frame.
    SetSysPassword(b.host.image_, {'w', 'r', 'o', 'n', 'g'});
    const auto area1 = b.area(1);
    const auto body = ToVector(b.host.image_.body());

    QVERIFY((b.ops.*operation)().started);

    QCOMPARE(b.commands(), (std::vector<std::uint8_t>{kIdent, kPassword}));
    QCOMPARE(b.host.actionText, kPasswordRefused);
    QCOMPARE(b.host.actionColour, StatusColour::Red);
    QCOMPARE(b.area(1), area1);
    QCOMPARE(ToVector(b.host.image_.body()), body);
    QVERIFY(b.host.givenBack());
    QVERIFY(b.host.log.endsWith("startMonitor"));
}

void TestConfigOperations::readConf_putsControllerBodyIntoImage() {
    Bench b;
    const auto edited = EditedBody();
    b.setArea(1, edited);
    // Mode memory is filled with a marker to show that reading replaces only the body.
    std::fill(b.host.image_.modeMemory().begin(), b.host.image_.modeMemory().end(), 0x33);
    const auto modeMemory = ToVector(b.host.image_.modeMemory());

    QVERIFY(b.ops.ReadConf().started);

    QCOMPARE(b.commands(), Join({{kIdent, kPassword}, Repeat(kReadArea1, 21)}));
    const auto frames = b.frames();
    // The first read asks for 256 bytes at address 0, and the last one for 172 bytes at 5120, as
    // AddressOf and CountOf decode them.
    QCOMPARE(frames[2], (Frame{0x05, 0x07, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00,
                               0x00, 0xF2}));
    QCOMPARE(frames.back(), (Frame{0x05, 0x07, 0x08, 0x00, 0x00, 0x14, 0x00, 0x00, 0xAC, 0x00,
                                   0x00, 0x00, 0x49}));
    QCOMPARE(ToVector(b.host.image_.body()), edited);
    QCOMPARE(ToVector(b.host.image_.modeMemory()), modeMemory);
    QCOMPARE(b.host.actionText, QStringLiteral("Данные считаны"));
    QCOMPARE(b.host.actionColour, StatusColour::Blue);
    QVERIFY(b.host.configurationName.isEmpty());
    // loadSection comes after the body is taken in, so the page shows the data read from the
    // controller.
    QCOMPARE(b.host.log,
             (QStringList{"stopMonitor", "storeSection", "selectRootNode", "lock", "showIdentification",
                          "loadSection", "unlock", "startMonitor"}));
}

void TestConfigOperations::readConfOfInvalidBody_putsDefaultBodyAndRedText() {
    Bench b;
    auto invalid = EditedBody();
    // Zeroing the first byte is enough for the operation to reject the controller's body.
    invalid[0] = 0;
    b.setArea(1, invalid);
    b.host.image_.body()[3000] = 0x44;  // the editor's own changes go as well
    b.host.image_.systemParameters()[0] = 0x12;
    // Captured after the system-parameter edit. The check below shows that bytes from 5292 on,
    // edit included, survive while the body reverts to the default.
    const auto tails = ToVector(std::span(b.host.image_.bytes()).subspan(5292));

    QVERIFY(b.ops.ReadConf().started);

    QCOMPARE(ToVector(b.host.image_.body()), ToVector(DefaultImage().body()));
    QCOMPARE(ToVector(std::span(b.host.image_.bytes()).subspan(5292)), tails);
    QCOMPARE(b.host.configurationName, QStringLiteral("default.cnt"));
    QCOMPARE(b.host.actionText,
             QStringLiteral("Контроллер не содержит достоверную конфигурацию.\nНастройте "
                            "параметры как необходимо и запрограммируйте конфигурацию."));
    QCOMPARE(b.host.actionColour, StatusColour::Red);
    // The page is reloaded only after it was committed, so the default body is what the page
    // shows.
    QVERIFY(b.host.log.indexOf("loadSection") > b.host.log.indexOf("storeSection"));
    QVERIFY(b.host.givenBack());
}

void TestConfigOperations::readConfFailedRead_leavesImageUnchanged() {
    Bench b;
    b.host.image_.body()[3000] = 0x44;
    const ConfigImage before = b.host.image_;
    sim::SimFaults faults;
    faults.reply = sim::ReplyFault::Silence;
    // Only the reads of area 1 go unanswered. The first block is tried three times and the
    // operation stops there.
    faults.onlyCommand = kReadArea1;
    b.setFaults(faults);

    QVERIFY(b.ops.ReadConf().started);

    QCOMPARE(b.commands(), Join({{kIdent, kPassword}, Repeat(kReadArea1, 3)}));
    // The image is compared as a whole, including the local edit at 3000, so a partial read would
    // have been caught.
    QVERIFY(b.host.image_ == before);
    QCOMPARE(b.host.actionText, QStringLiteral("Ошибка передачи данных, код 1"));
    QVERIFY(b.host.configurationName.isEmpty());
    QVERIFY(b.host.givenBack());
}

void TestConfigOperations::compareConf_sendsNoPasswordAndChangesNothing_data() {
    QTest::addColumn<bool>("equal");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("colour");
    QTest::newRow("equal") << true
                           << QStringLiteral("Данные в памяти контроллера аналогичны текущим")
                           << int(StatusColour::Blue);
    QTest::newRow("different") << false
                               << QStringLiteral("Данные в памяти контроллера отличаются от текущих")
                               << int(StatusColour::Red);
}

void TestConfigOperations::compareConf_sendsNoPasswordAndChangesNothing() {
    QFETCH(bool, equal);
    QFETCH(QString, expected);
    QFETCH(int, colour);
    Bench b;
    // The controller demands a password, and the comparison still goes ahead without sending one.
    b.setDevicePassword("secret");  // comparing needs none
    const auto edited = EditedBody();
    b.setArea(1, edited);
    // Only for the equal row is the controller's body copied into the image. Otherwise the image
    // keeps the default body, which differs at the three EditedBody bytes.
    if (equal) std::copy(edited.begin(), edited.end(), b.host.image_.body().begin());
    const ConfigImage before = b.host.image_;

    QVERIFY(b.ops.CompareConf().started);

    QCOMPARE(b.commands(), Join({{kIdent}, Repeat(kReadArea1, 21)}));
    QCOMPARE(b.host.actionText, expected);
    QCOMPARE(int(b.host.actionColour), colour);
    QVERIFY(b.host.image_ == before);
    QCOMPARE(b.area(1), edited);
    QVERIFY(b.host.givenBack());
}

void TestConfigOperations::reconfigurate_appliesWithoutRestart() {
    Bench b;
    // With the clear option, reconfiguring also writes the default mode memory, then sends the
    // apply command instead of the restart.
    b.host.clearModeMemory = true;
    const auto edited = EditedBody();
    std::copy(edited.begin(), edited.end(), b.host.image_.body().begin());
    b.setArea(4, std::vector<std::uint8_t>(10, 0x22));

    QVERIFY(b.ops.Reconfigurate().started);

    QCOMPARE(b.commands(), Join({{kIdent, kPassword}, Repeat(kWriteArea1, 21),
                                 Repeat(kReadArea1, 21), {kWriteArea4, kReadArea4, kApply}}));
    // Apply is the final frame and nothing follows it; no restart is requested.
    QCOMPARE(b.frames().back(), (Frame{0x05, 0x0F, 0x01, 0x00, 0x00, 0xF2}));
    QCOMPARE(b.area(1), edited);
    QCOMPARE(b.area(4), ToVector(DefaultImage().modeMemory()));
    // The apply reports into the hidden label; the visible one keeps the
    // outcome of the programming.
    QCOMPARE(b.host.actionText, kProgrammed);
    QCOMPARE(b.tmpText, kDataSent);
    QVERIFY(!b.host.log.contains("restarted"));
    QVERIFY(b.host.givenBack());
}

void TestConfigOperations::reconfigurateFailedWrite_stillSendsApply() {
    Bench b;
    b.host.clearModeMemory = true;
    sim::SimFaults faults;
    // Only the first area-1 write is acknowledged with status 1, and every step up to the apply is
    // skipped.
    faults.ackStatus = 1;  // FLASH failure on every write
    faults.onlyCommand = kWriteArea1;
    b.setFaults(faults);

    QVERIFY(b.ops.Reconfigurate().started);

    // There are no read-backs and no area-4 write, even though the clear option is set, yet the
    // apply is still sent.
    QCOMPARE(b.commands(), (std::vector<std::uint8_t>{kIdent, kPassword, kWriteArea1, kApply}));
    QCOMPARE(b.host.actionText,
             QStringLiteral("Внутренняя ошибка взаимодействия с FLASH памятью"));
    QCOMPARE(b.tmpText, kDataSent);
    QVERIFY(b.host.givenBack());
}

void TestConfigOperations::reset_sendsPasswordAndRestart() {
    Bench b;
    QVERIFY(b.ops.Reset().started);

    QCOMPARE(b.commands(), (std::vector<std::uint8_t>{kIdent, kPassword, kRestart}));
    // This password frame is the one the factory reset sends as its empty password, so the default
    // image's password bytes encode the same frame.
    QCOMPARE(b.frames()[1], (Frame{0x05, 0x11, 0x09, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                   0x00, 0x00, 0x00, 0xE8}));
    QCOMPARE(b.host.actionText, kRestartStarted);
    QCOMPARE(b.host.log, (QStringList{"stopMonitor", "storeSection", "selectRootNode", "lock",
                                      "showIdentification", "showPlaceholder", "restarted"}));
    QVERIFY(b.host.waitingForRestart());
    // Exactly one restart reached the simulated device.
    QCOMPARE(b.controller->withDevice([](const sim::SimDevice& d) { return d.restartCount(); }), 1);
}

void TestConfigOperations::factoryConfigWithoutPassword_writesDefaultsAtOnce() {
    Bench b;
    b.setArea(1, EditedBody());
    b.setArea(4, std::vector<std::uint8_t>(10, 0x22));
    b.host.image_.body()[3000] = 0x44;
    // The image holds a password, but the controller has none, so no countdown runs and the
    // image's password is not used.
    SetSysPassword(b.host.image_, {'a', 'b'});
    b.host.image_.systemParameters()[3] = 0x12;
    const auto sysParams = ToVector(b.host.image_.systemParameters());

    QVERIFY(b.ops.FactoryConfig().started);

    QCOMPARE(b.commands(), krx::test::FactoryConfigCodes());
    // The empty password, whatever the image holds.
    QCOMPARE(b.frames()[1], (Frame{0x05, 0x11, 0x09, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                   0x00, 0x00, 0x00, 0xE8}));
    QCOMPARE(ToVector(b.host.image_.body()), ToVector(DefaultImage().body()));
    QCOMPARE(ToVector(b.host.image_.modeMemory()), ToVector(DefaultImage().modeMemory()));
    // The factory reset replaces the body and the mode memory but leaves the system parameters
    // alone.
    QCOMPARE(ToVector(b.host.image_.systemParameters()), sysParams);
    QCOMPARE(b.area(1), ToVector(DefaultImage().body()));
    QCOMPARE(b.area(4), ToVector(DefaultImage().modeMemory()));
    QVERIFY(!b.host.log.contains("countdown"));
    QCOMPARE(b.host.log,
             (QStringList{"stopMonitor", "storeSection", "selectRootNode", "lock", "showIdentification",
                          "loadSection", "unlock", "startMonitor"}));
    QCOMPARE(b.host.actionText, kProgrammed);
    QCOMPARE(b.tmpText, kDataSent);
}

void TestConfigOperations::factoryConfigCancelledCountdown_unlocksAndWritesNothing() {
    Bench b;
    b.setDevicePassword("secret");
    b.host.image_.body()[3000] = 0x44;
    const ConfigImage before = b.host.image_;
    const auto area1 = b.area(1);
    // By the time the dialog asks, the monitor has been restarted. This callback returns false,
    // meaning cancelled, only if the monitor was running.
    b.host.countdown = [&b] {
        // The monitor runs while the dialog counts.
        return !b.host.monitorRunning;
    };

    QVERIFY(b.ops.FactoryConfig().started);

    QCOMPARE(b.commands(), (std::vector<std::uint8_t>{kIdent, kPassword}));
    QVERIFY(b.host.image_ == before);
    QCOMPARE(b.area(1), area1);
    // startMonitor comes before countdown and nothing restarts the monitor after the unlock,
    // because it is already running.
    QCOMPARE(b.host.log,
             (QStringList{"stopMonitor", "storeSection", "selectRootNode", "lock", "showIdentification",
                          "startMonitor", "countdown", "unlock"}));
    QVERIFY(b.host.givenBack());
    QVERIFY(!b.ops.busy());
}

void TestConfigOperations::factoryConfigCompletedCountdown_writesDefaults() {
    Bench b;
    b.setDevicePassword("secret");
    b.setArea(1, EditedBody());
    b.host.countdown = [&b] {
        // After half an hour connected the controller has dropped its password.
        b.setDevicePassword("");
        // Frames sent before the countdown are dropped, so the check below sees only what follows
        // it. That shows the operation writes directly, without a second identification or
        // password.
        b.controller->clearRequests();
        return true;
    };

    QVERIFY(b.ops.FactoryConfig().started);

    QCOMPARE(b.commands(), Join({Repeat(kWriteArea1, 21), Repeat(kReadArea1, 21),
                                 {kWriteArea4, kReadArea4, kApply}}));
    QCOMPARE(b.area(1), ToVector(DefaultImage().body()));
    // The monitor is stopped again after the countdown and restarted at the end, after the page
    // reloads.
    QCOMPARE(b.host.log,
             (QStringList{"stopMonitor", "storeSection", "selectRootNode", "lock", "showIdentification",
                          "startMonitor", "countdown", "stopMonitor", "loadSection", "unlock",
                          "startMonitor"}));
    QVERIFY(b.host.givenBack());
}

void TestConfigOperations::everyOperation_commitsThePageBeforeItLocks_data() {
    QTest::addColumn<OperationFn>("operation");
    // False for the system-parameter operations, which commit the page but do not select the root
    // node.
    QTest::addColumn<bool>("leavesThePage");
    QTest::newRow("read") << &ConfigOperations::ReadConf << true;
    QTest::newRow("programm") << &ConfigOperations::Programm << true;
    QTest::newRow("reconfigurate") << &ConfigOperations::Reconfigurate << true;
    QTest::newRow("compare") << &ConfigOperations::CompareConf << true;
    QTest::newRow("reset") << &ConfigOperations::Reset << true;
    QTest::newRow("factory") << &ConfigOperations::FactoryConfig << true;
    QTest::newRow("read system parameters") << &ConfigOperations::ReadSystemParameters << false;
    QTest::newRow("program system parameters")
        << &ConfigOperations::ProgramSystemParameters << false;
}

void TestConfigOperations::everyOperation_commitsThePageBeforeItLocks() {
    QFETCH(OperationFn, operation);
    QFETCH(bool, leavesThePage);
    Bench b;

    QVERIFY((b.ops.*operation)().started);

    const QStringList start = leavesThePage
                                  ? QStringList{"stopMonitor", "storeSection", "selectRootNode", "lock"}
                                  : QStringList{"stopMonitor", "storeSection", "lock"};
    QCOMPARE(b.host.log.mid(0, start.size()), start);
    // Committed once: nothing stores the page again behind the technician's back.
    QCOMPARE(b.host.log.count("storeSection"), 1);
}

void TestConfigOperations::programming_sendsThePageAsCommitted_data() {
    QTest::addColumn<OperationFn>("operation");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("offset");
    QTest::newRow("programm") << &ConfigOperations::Programm << 1 << 3000;
    QTest::newRow("reconfigurate") << &ConfigOperations::Reconfigurate << 1 << 3000;
    QTest::newRow("program system parameters")
        << &ConfigOperations::ProgramSystemParameters << 5 << 3;
}

void TestConfigOperations::programming_sendsThePageAsCommitted() {
    QFETCH(OperationFn, operation);
    QFETCH(int, area);
    QFETCH(int, offset);
    Bench b;
    // The page holds an edit the image has not seen yet.
    b.host.onStore = [area, offset](ConfigImage& image) {
        (area == 1 ? image.body() : image.systemParameters())[offset] = 0x5C;
    };

    // Checks .ok instead of .started, so the operation must also succeed.
    QVERIFY((b.ops.*operation)().ok);

    // Area 5 holds the system parameters, and areas 1 and 5 are indexed from the start of the body
    // and of the system parameters respectively. The marker arrives only if the page was committed
    // before the data was taken from the image.
    QCOMPARE(b.area(area).at(offset), std::uint8_t{0x5C});
}

void TestConfigOperations::runningOperation_refusesSecondOne() {
    Bench b;
    QList<bool> started;
    // This hook runs while CompareConf holds the lock, so all three nested calls meet the running
    // operation.
    b.host.whileLocked = [&] {
        started << b.ops.ReadConf().started << b.ops.Programm().started << b.ops.FactoryConfig().started;
    };

    QVERIFY(b.ops.CompareConf().started);

    QCOMPARE(started, (QList<bool>{false, false, false}));
    // The refused calls sent nothing; only the comparison's own frames were received.
    QCOMPARE(b.commands(), Join({{kIdent}, Repeat(kReadArea1, 21)}));
    QVERIFY(!b.ops.busy());
    // The hook is cleared so the second comparison does not repeat the nested attempts.
    b.host.whileLocked = nullptr;
    QVERIFY(b.ops.CompareConf().started);
}

void TestConfigOperations::restartDelay_holdsGuardUntilElapsed() {
    Bench b;
    QVERIFY(b.ops.Reset().started);
    // After a reset the operations stay busy until the restart policy hands the window back.
    QVERIFY(b.ops.busy());
    b.controller->clearRequests();
    // Refused during the delay, and the refused call sends no frame.
    QVERIFY(!b.ops.ReadConf().started);
    QVERIFY(b.frames().empty());

    QVERIFY(b.host.endRestartDelay);
    // Ending the delay by hand releases the guard, so a new operation starts again with the
    // identification.
    b.host.endRestartDelay();

    QVERIFY(!b.ops.busy());
    QVERIFY(b.ops.CompareConf().started);
    QCOMPARE(b.commands().front(), kIdent);
}

// A QCoreApplication is enough here, because no widget is ever created.
QTEST_GUILESS_MAIN(TestConfigOperations)
#include "tst_config_operations.moc"
