// The monitor with real transfer jobs against the simulated controller:
// identification and status arrive in cycle order, unsupported devices and
// versions stop the cycle before any section record, a touched key arrives,
// failures carry the job's text, and stopping never deadlocks or leaks.

#include <QDir>
#include <QtTest>

#include "common/test_wait.h"
#include "device/transfer_messages.h"
#include "monitor/monitor_host.h"
#include "sim/sim_controller.h"
#include "sim/sim_link.h"

using namespace krx;

namespace {

// Counts the entries under /proc/self/task, where Linux lists one directory per thread of the
// running process, so a rise after many start/stop rounds shows threads left behind.
int ThreadCount() {
    return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

}  // namespace

// Each test slot gets a fresh simulated controller, sim links and host from init(). The lambdas
// record every host signal as text in events_, so a test can check the order of whole cycles by
// index as well as their payloads.
class TestMonitorWithSim : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void controllerSection_identityThenStatusInCycleOrder();
    void otherDevice_rejectedWithoutSectionRecords();
    void otherVersion_rejectedWithPanelText();
    void armInSection_touchedKeyIsDelivered();
    void armInSection_wrongPasswordSkipsKeyRead();
    void inputSection_deliversLiveValue();
    void silentController_showsNoAnswerText();
    void unopenablePort_failsWithItsNameAndPauses();
    void stopDuringPacedCycle_returnsWithoutDeadlock();
    void startStop_manyTimes_leavesNoThread();

private:
    // Takes byte 1 of every request frame the simulated controller received, skipping frames of
    // one byte or fewer, and returns them in the order they were sent.
    QList<std::uint8_t> commandsSent() const;
    // Starts the host, pumps the event loop until done() holds or kEventWaitMs passes, then stops
    // it. A failed wait returns from this helper before stop(), which leaves the running host to
    // cleanup().
    void runUntil(const std::function<bool()>& done);

    std::shared_ptr<sim::SimController> controller_;
    std::unique_ptr<sim::ScopedSimLinks> links_;
    std::unique_ptr<MonitorHost> host_;
    // One text entry per signal in arrival order, such as "identified <msg> <port>", "status",
    // "key" or "lost <msg>". inputLevel is not recorded here, so it never shifts the indices the
    // tests compare.
    QStringList events_;
    QList<IdentValues> idents_;
    QList<StatusValues> statuses_;
    QList<KeyCodeValues> keys_;
    QList<InputLevel> levels_;
};

// The links take the controller, so the controller is made first. The lists are cleared because
// one test object runs every slot in turn.
void TestMonitorWithSim::init() {
    controller_ = std::make_shared<sim::SimController>();
    links_ = std::make_unique<sim::ScopedSimLinks>(controller_);
    host_ = std::make_unique<MonitorHost>();
    host_->setPortName(sim::kSimPortName);
    events_.clear();
    idents_.clear();
    statuses_.clear();
    keys_.clear();
    levels_.clear();
    MonitorHost* h = host_.get();
    connect(h, &MonitorHost::identified, this,
            [this](const IdentValues& id, const QString& msg, const QString& port) {
                idents_ << id;
                events_ << "identified " + msg + " " + port;
            });
    connect(h, &MonitorHost::identificationFailed, this,
            [this](const QString& msg, bool) { events_ << "lost " + msg; });
    connect(h, &MonitorHost::deviceRejected, this,
            [this](const QString& t) { events_ << "rejected " + t; });
    connect(h, &MonitorHost::controllerStatus, this, [this](const StatusValues& s) {
        statuses_ << s;
        events_ << "status";
    });
    connect(h, &MonitorHost::keyPasswordRefused, this,
            [this](const QString&) { events_ << "password refused"; });
    connect(h, &MonitorHost::keyRead, this, [this](const KeyCodeValues& k) {
        keys_ << k;
        events_ << "key";
    });
    connect(h, &MonitorHost::inputLevel, this, [this](const InputLevel& l) { levels_ << l; });
}

// Releases the members in the reverse of init's order, so the host goes before the links and the
// controller it was given.
void TestMonitorWithSim::cleanup() {
    host_.reset();
    links_.reset();
    controller_.reset();
}

QList<std::uint8_t> TestMonitorWithSim::commandsSent() const {
    QList<std::uint8_t> commands;
    for (const auto& frame : controller_->requests()) {
        if (frame.size() > 1) commands << frame[1];
    }
    return commands;
}

void TestMonitorWithSim::runUntil(const std::function<bool()>& done) {
    host_->start();
    // QTRY_VERIFY_WITH_TIMEOUT processes events while it polls, which is what lets the host's
    // signals reach the lambdas during the wait.
    QTRY_VERIFY_WITH_TIMEOUT(done(), krx::test::kEventWaitMs);
    host_->stop();
    QVERIFY(!host_->isRunning());
}

void TestMonitorWithSim::controllerSection_identityThenStatusInCycleOrder() {
    controller_->withDevice([](sim::SimDevice& d) {
        d.live().armingMode = 2;
        d.live().signalLevel = 17;
        d.live().outputs = 0x05;
    });
    host_->shared().setSectionId(SectionId::FromIndex(0));
    runUntil([this] { return statuses_.size() >= 2; });
    // The lambda joins the signal's message and port name with spaces, so the port name the sim
    // uses appears at the end of the text.
    QCOMPARE(events_.at(0), QStringLiteral("identified Версия устройства считана SIM1"));
    QCOMPARE(events_.at(1), QStringLiteral("status"));
    QCOMPARE(events_.at(2).left(10), QStringLiteral("identified"));
    QCOMPARE(events_.at(3), QStringLiteral("status"));
    QCOMPARE(idents_.first().deviceName, QStringLiteral("KRX310"));
    QCOMPARE(idents_.first().softwareVersion, std::uint16_t(0x0101));
    QCOMPARE(statuses_.first().armingMode, std::uint8_t(2));
    QCOMPARE(statuses_.first().gsmSignal, std::uint8_t(17));
    QCOMPARE(statuses_.first().outputs, std::uint8_t(0x05));
    // Command 5 then command 12, cycle after cycle.
    const QList<std::uint8_t> sent = commandsSent();
    QVERIFY(sent.size() >= 4);
    // Two full cycles: 5 then 12 for each status that arrived.
    QCOMPARE(sent.mid(0, 4), (QList<std::uint8_t>{5, 12, 5, 12}));
    // After stop() the host reports no connected device.
    QVERIFY(host_->deviceConnected() == false);  // stopped: no monitor any more
}

void TestMonitorWithSim::otherDevice_rejectedWithoutSectionRecords() {
    controller_->withDevice([](sim::SimDevice& d) { d.identity().deviceName = "KRX740"; });
    host_->shared().setSectionId(SectionId::FromIndex(0));
    // Four events mean at least two cycles. Index 1 is the rejection that follows the first
    // identification.
    runUntil([this] { return events_.size() >= 4; });
    QCOMPARE(events_.at(1), QStringLiteral("rejected Устройство KRX740 не поддерживается"));
    QCOMPARE(idents_.first().deviceName, QStringLiteral("KRX740"));
    // Only command 5 was ever sent, so rejection ends each cycle before any section request.
    for (std::uint8_t c : commandsSent()) QCOMPARE(c, std::uint8_t(5));
}

void TestMonitorWithSim::otherVersion_rejectedWithPanelText() {
    controller_->withDevice([](sim::SimDevice& d) { d.identity().softwareVersion = 0x0102; });
    host_->shared().setSectionId(SectionId::FromIndex(14));
    runUntil([this] { return events_.size() >= 2; });
    // Version 0x0102 is shown as LT.01.02, one two-digit field per byte.
    QCOMPARE(events_.at(1), QStringLiteral("rejected Версия LT.01.02 не поддерживается"));
    for (std::uint8_t c : commandsSent()) QCOMPARE(c, std::uint8_t(5));
    // The input section's reading never arrived either.
    QVERIFY(levels_.isEmpty());
}

void TestMonitorWithSim::armInSection_touchedKeyIsDelivered() {
    controller_->withDevice([](sim::SimDevice& d) {
        d.setPassword("1234");
        d.touchKey({0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF});
    });
    // The password is given as eight bytes, padded with zeros.
    host_->shared().setAdminPassword({'1', '2', '3', '4', 0, 0, 0, 0});
    host_->shared().setSectionId(SectionId::FromIndex(12));
    runUntil([this] {
        for (const KeyCodeValues& k : keys_) {
            if (k.present) return true;
        }
        return false;
    });
    KeyCodeValues touched;
    for (const KeyCodeValues& k : keys_) {
        if (k.present) touched = k;
    }
    QCOMPARE(touched.code, QStringLiteral("0123456789ABCDEF"));
    const QList<std::uint8_t> sent = commandsSent();
    // Identification, then 17 and 14 in the key section, checked on the first cycle only.
    QCOMPARE(sent.mid(0, 3), (QList<std::uint8_t>{5, 17, 14}));
}

void TestMonitorWithSim::armInSection_wrongPasswordSkipsKeyRead() {
    controller_->withDevice([](sim::SimDevice& d) { d.setPassword("1234"); });
    host_->shared().setAdminPassword({'9', '9', 0, 0, 0, 0, 0, 0});
    host_->shared().setSectionId(SectionId::FromIndex(12));
    // Two refusals prove that two cycles passed without a key read, not just one.
    runUntil([this] { return events_.count("password refused") >= 2; });
    QVERIFY(keys_.isEmpty());
    QVERIFY(!commandsSent().contains(14));
}

void TestMonitorWithSim::inputSection_deliversLiveValue() {
    controller_->withDevice([](sim::SimDevice& d) {
        d.live().inputs[2] = 3210;
        d.live().inputFlag5 = true;
    });
    host_->shared().setSectionId(SectionId::FromIndex(16));
    runUntil([this] { return !levels_.isEmpty(); });
    // The value put at inputs[2] arrives as input 3: index 2 becomes number 3, carrying 3210.
    QCOMPARE(levels_.first(), (InputLevel{3, 3210}));
}

void TestMonitorWithSim::silentController_showsNoAnswerText() {
    sim::SimFaults faults;
    faults.reply = sim::ReplyFault::Silence;
    controller_->setFaults(faults);
    host_->shared().setSectionId(SectionId::FromIndex(0));
    runUntil([this] { return events_.size() >= 2; });
    QCOMPARE(events_.first(), QStringLiteral("lost Нет ответа от устройства"));
    QVERIFY(statuses_.isEmpty());
}

void TestMonitorWithSim::unopenablePort_failsWithItsNameAndPauses() {
    host_->setPortName("NOPE9");
    host_->shared().setSectionId(SectionId::FromIndex(0));
    host_->start();
    QTRY_VERIFY_WITH_TIMEOUT(!events_.isEmpty(), krx::test::kEventWaitMs);
    QElapsedTimer timer;
    timer.start();
    // The events that arrive after the first failure are counted from this point.
    const int first = int(events_.size());
    QTest::qWait(1200);
    host_->stop();
    QCOMPARE(events_.first(), QStringLiteral("lost Невозможно открыть NOPE9"));
    // One attempt about every half second rather than thousands (a loaded
    // machine makes fewer).
    const int more = int(events_.size()) - first;
    // Allows two events plus one for each 500 ms that passed. For a wait of 1200 ms that is 2 + 2
    // = 4 at most.
    QVERIFY2(more <= 2 + int(timer.elapsed() / 500), qPrintable(QString::number(more)));
}

void TestMonitorWithSim::stopDuringPacedCycle_returnsWithoutDeadlock() {
    sim::SimFaults faults;
    faults.linePacing = true;
    controller_->setFaults(faults);
    host_->shared().setSectionId(SectionId::FromIndex(0));
    host_->start();
    // A request at the controller means a cycle has begun, so the stop below lands in the middle
    // of a paced exchange.
    QTRY_VERIFY_WITH_TIMEOUT(!controller_->requests().empty(), krx::test::kEventWaitMs);
    QElapsedTimer timer;
    timer.start();
    host_->stop();
    QVERIFY(!host_->isRunning());
    // Stopping must finish well inside 3 s, even while the paced reply is still being sent line by
    // line.
    QVERIFY(timer.elapsed() < 3000);
    // The cycle under way was completed and shown.
    QVERIFY(!events_.isEmpty());
    // Each completed cycle adds an identified and status pair, so an odd count would mean a cycle
    // was cut off halfway.
    QCOMPARE(events_.size() % 2, 0);
}

void TestMonitorWithSim::startStop_manyTimes_leavesNoThread() {
    host_->shared().setSectionId(SectionId::FromIndex(0));
    // One start and stop before the baseline is taken, so any threads created on first use are
    // already counted in it.
    host_->start();
    host_->stop();
    const int baseline = ThreadCount();
    // As many times as a day of device operations would.
    for (int i = 0; i < 1000; ++i) {
        host_->start();
        host_->stop();
    }
    // Finished threads leave the process a moment after wait() returns.
    QTRY_VERIFY_WITH_TIMEOUT(ThreadCount() <= baseline, krx::test::kEventWaitMs);
    // Every one of the 1001 starts identified the device at least once before it was stopped.
    QVERIFY(idents_.size() >= 1001);
}

QTEST_GUILESS_MAIN(TestMonitorWithSim)
#include "tst_monitor_with_sim.moc"
