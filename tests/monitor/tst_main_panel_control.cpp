// The monitor loop against a scripted exchange: what each cycle asks the
// controller, in which order it hands results to the window, the
// unsupported-device paths, failures, the catch-all, the pause after an
// unopenable port, and stopping without deadlock.

#include <QDir>
#include <QElapsedTimer>
#include <QMutex>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <memory>
#include <stdexcept>

#include "common/test_wait.h"
#include "device/translation.h"
#include "monitor/monitor_host.h"

using namespace krx;

namespace {

// Runs MonitorHost against a scripted exchange in place of a real controller and checks which jobs
// each cycle runs and which signals reach the window, in what order. Each test's init builds a new
// Script that the test shares with every ScriptedExchange the host's factory creates. Each
// exchange records the job, the buffer as it was at the start, and whether window texts came with
// it; it then sleeps if asked to and returns what Script::answer decides. Controller gives the
// default answers, and tests wrap it to fail, throw or refuse chosen jobs. Signals become short
// strings in events_.
struct Call {
    TransferJobKind job;
    bool windowMessages = false;
    QByteArray payload;  // what the buffer held when the job started
};

// The controller side, scripted by each test. Runs on the monitor's thread.
struct Script {
    // The mutex guards calls. The exchange appends to it on the monitor's thread while the test
    // counts it from the main thread.
    QMutex mutex;
    QList<Call> calls;
    // answer gets the job and the buffer it may fill in. The outcome it returns goes straight back
    // to the host.
    std::function<ExchangeOutcome(TransferJobKind, std::span<std::uint8_t>)> answer;
    // When delayMs is above 0, every run sleeps that long, which keeps a cycle in progress long
    // enough to stop it.
    int delayMs = 0;

    int count(TransferJobKind job) {
        QMutexLocker lock(&mutex);
        int n = 0;
        for (const Call& c : calls) n += c.job == job;
        return n;
    }
    // snapshot returns a copy, so the caller can iterate over it without holding the lock.
    QList<Call> snapshot() {
        QMutexLocker lock(&mutex);
        return calls;
    }
};

class ScriptedExchange : public MonitorExchange {
public:
    explicit ScriptedExchange(std::shared_ptr<Script> s) : script_(std::move(s)) {}
    ExchangeOutcome run(TransferJobKind job, std::span<std::uint8_t> buffer,
                        const QStringList* messages) override {
        {
            QMutexLocker lock(&script_->mutex);
            script_->calls.append({job, messages != nullptr,
                                   QByteArray(reinterpret_cast<const char*>(buffer.data()),
                                              static_cast<qsizetype>(buffer.size()))});
        }
        // The sleep happens after the lock is released, so count and snapshot are not held up by a
        // slow exchange.
        if (script_->delayMs > 0) QThread::msleep(script_->delayMs);
        return script_->answer(job, buffer);
    }

private:
    std::shared_ptr<Script> script_;
};

void Put(std::span<std::uint8_t> buffer, std::size_t at, const QByteArray& bytes) {
    // Copies bytes into buffer starting at the offset at. The buffer must hold at least at +
    // bytes.size() bytes.
    std::copy(bytes.begin(), bytes.end(), buffer.begin() + static_cast<std::ptrdiff_t>(at));
}

// A controller that answers everything: identification of `name`, software
// `software`, and a status record with inputs 100, 200, 300, 400.
std::function<ExchangeOutcome(TransferJobKind, std::span<std::uint8_t>)> Controller(
    QByteArray name = "KRX310", std::uint16_t software = 0x0101, std::uint8_t flags = 0x20) {
    // The lambda captures by value, so each returned answer keeps its own name, software and
    // flags.
    return [=](TransferJobKind job, std::span<std::uint8_t> b) -> ExchangeOutcome {
        switch (job) {
            case TransferJobKind::IdentityRead:
                Put(b, 0, name);
                Put(b, 9, "LT");
                // The software word is split low byte first: 0x0102 puts 0x02 at byte 20 and 0x01
                // at byte 21. Together with "LT" at byte 9, the host shows it as "LT.01.02" in the
                // rejection text.
                b[20] = software & 0xFF;
                b[21] = software >> 8;
                return {true, "Версия устройства считана"};
            case TransferJobKind::StatusRead:
                Put(b, 6, QByteArray::fromHex("6400c8002c019001"));
                // Byte 26 comes back as armingMode 2, which is why the events read "status arm=2".
                b[25] = flags;
                b[26] = 2;
                return {true, "Данные считаны"};
            case TransferJobKind::PasswordSend:
                return {true, "Данные переданы"};
            case TransferJobKind::KeyCodeRead:
                // The host reports this as "key 0123456789ABCDEF 1", with the code in upper case.
                Put(b, 0, QByteArray::fromHex("0123456789abcdef03"));
                return {true, "Данные считаны"};
        }
        // A job that the switch does not handle gets a default-constructed outcome.
        return {};
    };
}

}  // namespace

class TestMainPanelControl : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void controllerSection_identifiesThenShowsStatusInCycleOrder();
    void identificationJob_getsTheWindowsTexts();
    void otherDevice_isRejectedAndNothingElseRead();
    void otherVersion_isRejectedWithPanelText();
    void identificationFailure_resetsGpsOnlyOnFirstLoss();
    void sectionsWithoutLiveRecord_onlyIdentify_data();
    void sectionsWithoutLiveRecord_onlyIdentify();
    void clockSection_pcTimeAlwaysControllerTimeUnlessEditing();
    void powerSection_failureReportsJobText();
    void armInSection_presentsPasswordThenReadsKey();
    void armInSection_refusedPasswordSkipsKeyRead_data();
    void armInSection_refusedPasswordSkipsKeyRead();
    void inputSection_liveValueOnlyWhenRecordCarriesIt_data();
    void inputSection_liveValueOnlyWhenRecordCarriesIt();
    void unexpectedError_showsPortNotFoundAndLoopGoesOn();
    void everyStatusRead_andEveryCycleWithout_areReported();
    void statusOnEveryPage_readsItWhereNothingElseIsRead_data();
    void statusOnEveryPage_readsItWhereNothingElseIsRead();
    void cycleInterval_spacesTheCycles();
    void unopenablePort_pausesBetweenCycles();
    void stopDuringCycle_waitsForItWhileWindowRuns();
    void startStop_manyTimes_leavesNoThread();

private:
    void startIn(int section);
    void waitForCycles(int cycles);
    QStringList eventsOfFirstCycle() const;

    std::shared_ptr<Script> script_;
    InterfaceTexts translated_;
    // host_ is recreated for every test, so no thread or state from an earlier test carries over.
    std::unique_ptr<MonitorHost> host_;
    // events_ collects one string per signal, in the order the test thread handles them. The
    // signals are emitted on the monitor's thread, so they arrive only while the test runs an
    // event loop, for example inside QTRY or qWait.
    QStringList events_;
};

void TestMainPanelControl::init() {
    // A new Script for each test keeps counts and answers from leaking between tests. The factory
    // captures script_ by shared_ptr, so every exchange it makes keeps the script alive.
    script_ = std::make_shared<Script>();
    script_->answer = Controller();
    host_ = std::make_unique<MonitorHost>(
        [s = script_](const QString&) { return std::make_unique<ScriptedExchange>(s); }, nullptr);
    host_->setPortName("COM7");
    translated_ = BuiltInInterfaceTexts();
    // A translated marker text replaces the transfer messages, and only the identification job is
    // expected to receive texts from the window.
    translated_.transferMessages = {"translated"};
    host_->bindTexts(translated_);
    events_.clear();
    MonitorHost* h = host_.get();
    connect(h, &MonitorHost::identified, this, [this](const IdentValues& id, const QString& msg,
                                                       const QString& port) {
        events_ << "identified " + id.deviceName + " " + msg + " " + port;
    });
    connect(h, &MonitorHost::identificationFailed, this, [this](const QString& msg, bool gps) {
        events_ << QString("lost %1 gps=%2").arg(msg).arg(gps);
    });
    connect(h, &MonitorHost::deviceRejected, this, [this](const QString& t) {
        events_ << "rejected " + t;
    });
    connect(h, &MonitorHost::controllerStatus, this, [this](const StatusValues& s) {
        events_ << QString("status arm=%1").arg(s.armingMode);
    });
    connect(h, &MonitorHost::controllerStatusFailed, this, [this](const QString& m) {
        events_ << "status failed " + m;
    });
    connect(h, &MonitorHost::pcClockTick, this, [this](const QDateTime&) { events_ << "pc time"; });
    connect(h, &MonitorHost::controllerClock, this, [this](const StatusValues&) {
        events_ << "controller time";
    });
    connect(h, &MonitorHost::powerStatus, this, [this](const StatusValues&) { events_ << "power"; });
    connect(h, &MonitorHost::powerStatusFailed, this, [this](const QString& m) {
        events_ << "power failed " + m;
    });
    connect(h, &MonitorHost::armInCycleStarted, this, [this] { events_ << "arm-in"; });
    connect(h, &MonitorHost::keyPasswordRefused, this, [this](const QString& t) {
        events_ << "refused " + t;
    });
    connect(h, &MonitorHost::keyRead, this, [this](const KeyCodeValues& k) {
        events_ << QString("key %1 %2").arg(k.code).arg(k.present);
    });
    connect(h, &MonitorHost::inputLevel, this, [this](const InputLevel& l) {
        events_ << QString("input %1 = %2").arg(l.input).arg(l.value);
    });
    connect(h, &MonitorHost::exchangeFailed, this, [this](const QString& m) {
        events_ << "failed " + m;
    });
    connect(h, &MonitorHost::cycleError, this, [this](const QString& t) { events_ << "error" + t; });
}

void TestMainPanelControl::cleanup() {
    // The host is released first, so its exchanges are gone before the test drops its own
    // reference to the script.
    host_.reset();
    script_.reset();
}

void TestMainPanelControl::startIn(int section) {
    // The section is set on the shared state before start, so the very first cycle already sees
    // it.
    host_->shared().setSectionId(SectionId::FromIndex(section));
    host_->start();
}

void TestMainPanelControl::waitForCycles(int cycles) {
    // A cycle has ended once the next identification has started.
    QTRY_VERIFY_WITH_TIMEOUT(script_->count(TransferJobKind::IdentityRead) > cycles,
                             krx::test::kEventWaitMs);
    // stop waits for the cycle under way and delivers its updates, as the stop test checks, so
    // events_ is complete once this returns.
    host_->stop();
}

QStringList TestMainPanelControl::eventsOfFirstCycle() const {
    QStringList first;
    for (const QString& e : events_) {
        // Each cycle's first event is either identified or lost. The check on first being empty
        // keeps the opening event of cycle 1 itself.
        if (!first.isEmpty() && (e.startsWith("identified") || e.startsWith("lost"))) break;
        first << e;
    }
    return first;
}

void TestMainPanelControl::controllerSection_identifiesThenShowsStatusInCycleOrder() {
    startIn(0);
    // Waiting for the fourth identification guarantees three whole cycles, which means at least
    // six events.
    waitForCycles(3);
    QVERIFY(!host_->isRunning());
    QCOMPARE(eventsOfFirstCycle(),
             (QStringList{"identified KRX310 Версия устройства считана COM7", "status arm=2"}));
    // Later cycles repeat the same pair, in order.
    QVERIFY(events_.size() >= 6);
    for (int i = 0; i + 1 < 6; i += 2) {
        QVERIFY(events_[i].startsWith("identified"));
        QCOMPARE(events_[i + 1], QStringLiteral("status arm=2"));
    }
}

void TestMainPanelControl::identificationJob_getsTheWindowsTexts() {
    startIn(0);
    waitForCycles(1);
    const QList<Call> calls = script_->snapshot();
    QVERIFY(calls.size() >= 2);
    QCOMPARE(calls[0].job, TransferJobKind::IdentityRead);
    // Only the identification job gets the window's texts; the status read runs without them.
    QVERIFY(calls[0].windowMessages);
    QCOMPARE(calls[1].job, TransferJobKind::StatusRead);
    QVERIFY(!calls[1].windowMessages);
}

void TestMainPanelControl::otherDevice_isRejectedAndNothingElseRead() {
    // With any device name other than KRX310, the identified event is followed by a rejection and
    // no status read ever happens.
    script_->answer = Controller("KRX740");
    startIn(0);
    waitForCycles(3);
    QCOMPARE(eventsOfFirstCycle(),
             (QStringList{"identified KRX740 Версия устройства считана COM7",
                          "rejected Устройство KRX740 не поддерживается"}));
    QCOMPARE(script_->count(TransferJobKind::StatusRead), 0);
}

void TestMainPanelControl::otherVersion_isRejectedWithPanelText() {
    script_->answer = Controller("KRX310", 0x0102);
    // Section 14 is an input page that would read status. With software 0x0102 the device is
    // rejected before that read.
    startIn(14);
    waitForCycles(2);
    QCOMPARE(eventsOfFirstCycle().last(), QStringLiteral("rejected Версия LT.01.02 не поддерживается"));
    QCOMPARE(script_->count(TransferJobKind::StatusRead), 0);
}

void TestMainPanelControl::identificationFailure_resetsGpsOnlyOnFirstLoss() {
    // Cycle 1 answers, cycles 2 and 3 find nobody, cycle 4 answers again.
    auto controller = Controller();
    // n counts identifications across cycles. It is atomic because answer runs on the monitor's
    // thread.
    auto n = std::make_shared<std::atomic<int>>(0);
    script_->answer = [controller, n](TransferJobKind job, std::span<std::uint8_t> b) {
        if (job == TransferJobKind::IdentityRead) {
            const int cycle = ++*n;
            if (cycle == 2 || cycle == 3) return ExchangeOutcome{false, "Нет ответа от устройства"};
        }
        return controller(job, b);
    };
    startIn(5);  // a connection section: identification only
    waitForCycles(4);
    // The gps flag is 1 only on the first loss after a successful identification; the second loss
    // in a row gives 0.
    QCOMPARE(events_.mid(0, 4),
             (QStringList{"identified KRX310 Версия устройства считана COM7",
                          "lost Нет ответа от устройства gps=1",
                          "lost Нет ответа от устройства gps=0",
                          "identified KRX310 Версия устройства считана COM7"}));
}

void TestMainPanelControl::sectionsWithoutLiveRecord_onlyIdentify_data() {
    QTest::addColumn<int>("section");
    // Each of these sections runs the identification and nothing else, so every recorded job is
    // IdentityRead and each cycle shows one event.
    for (int s : {1, 2, 9, 13, 18, 23, 29}) QTest::addRow("section %d", s) << s;
}

void TestMainPanelControl::sectionsWithoutLiveRecord_onlyIdentify() {
    QFETCH(int, section);
    startIn(section);
    waitForCycles(3);
    for (const Call& c : script_->snapshot()) QCOMPARE(c.job, TransferJobKind::IdentityRead);
    QCOMPARE(eventsOfFirstCycle().size(), 1);
}

void TestMainPanelControl::clockSection_pcTimeAlwaysControllerTimeUnlessEditing() {
    startIn(10);
    waitForCycles(1);
    QCOMPARE(eventsOfFirstCycle().mid(1), (QStringList{"pc time", "controller time"}));

    events_.clear();
    // The host is stopped at this point, so nothing appends to calls while it is cleared.
    script_->calls.clear();
    // While the controller time is being edited, the clock section still ticks the PC time but
    // reads no status.
    host_->shared().setControllerTimeEditing(true);
    host_->start();
    waitForCycles(2);
    QCOMPARE(eventsOfFirstCycle().mid(1), (QStringList{"pc time"}));
    QCOMPARE(script_->count(TransferJobKind::StatusRead), 0);
}

void TestMainPanelControl::powerSection_failureReportsJobText() {
    auto controller = Controller();
    script_->answer = [controller](TransferJobKind job, std::span<std::uint8_t> b) {
        if (job == TransferJobKind::StatusRead) return ExchangeOutcome{false, "Ошибка передачи данных, код 2"};
        return controller(job, b);
    };
    startIn(11);
    waitForCycles(1);
    QCOMPARE(eventsOfFirstCycle().mid(1),
             (QStringList{"power failed Ошибка передачи данных, код 2"}));
}

void TestMainPanelControl::armInSection_presentsPasswordThenReadsKey() {
    // The password is 8 bytes. The payload checked below is 9 bytes, the eight password bytes
    // followed by a zero.
    host_->shared().setAdminPassword({'1', '2', '3', '4', 0, 0, 0, 0});
    startIn(12);
    waitForCycles(1);
    QCOMPARE(eventsOfFirstCycle().mid(1), (QStringList{"arm-in", "key 0123456789ABCDEF 1"}));
    const QList<Call> calls = script_->snapshot();
    QCOMPARE(calls[1].job, TransferJobKind::PasswordSend);
    QCOMPARE(calls[1].payload, QByteArray("1234\0\0\0\0\0", 9));
    QCOMPARE(calls[2].job, TransferJobKind::KeyCodeRead);
    QCOMPARE(calls[2].payload.size(), 12);
}

void TestMainPanelControl::armInSection_refusedPasswordSkipsKeyRead_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("built-in") << QString()
                              << QStringLiteral(
                                     "Взаимодействие запрещено без указания пароля, программа не "
                                     "сможет получить код ключа");
    QTest::newRow("English")
        << QStringLiteral("en")
        << QStringLiteral("Refused without the password: the program cannot get the key's code");
}

void TestMainPanelControl::armInSection_refusedPasswordSkipsKeyRead() {
    QFETCH(QString, language);
    QFETCH(QString, refusal);
    // With an empty language no translation is installed and the built-in text is expected. With
    // "en" the refusal comes from the translation, which stays installed until translation goes
    // out of scope at the end of the test.
    const std::unique_ptr<QTranslator> translation = InstallTranslation(language);
    QCOMPARE(bool(translation), !language.isEmpty());
    auto controller = Controller();
    script_->answer = [controller](TransferJobKind job, std::span<std::uint8_t> b) {
        // The exchange's own text "refused" is not shown; the host replaces it with its own
        // refusal text.
        if (job == TransferJobKind::PasswordSend) return ExchangeOutcome{false, "refused"};
        return controller(job, b);
    };
    startIn(12);
    waitForCycles(2);
    QCOMPARE(eventsOfFirstCycle().mid(1), (QStringList{"arm-in", "refused " + refusal}));
    QCOMPARE(script_->count(TransferJobKind::KeyCodeRead), 0);
}

void TestMainPanelControl::inputSection_liveValueOnlyWhenRecordCarriesIt_data() {
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("readOk");
    QTest::addColumn<QStringList>("events");
    // Sections 14 to 17 show inputs 1 to 4. With flags 0x00 the record does not carry the value,
    // so the input shows 0. When the read fails, the input is shown as 0 and then the failure text
    // follows.
    QTest::newRow("input 1") << 14 << 0x20 << true << QStringList{"input 1 = 100"};
    QTest::newRow("input 4") << 17 << 0x20 << true << QStringList{"input 4 = 400"};
    QTest::newRow("value not carried") << 15 << 0x00 << true << QStringList{"input 2 = 0"};
    QTest::newRow("read failed") << 16 << 0x20 << false
                                 << QStringList{"input 3 = 0", "failed Нет ответа от устройства"};
}

void TestMainPanelControl::inputSection_liveValueOnlyWhenRecordCarriesIt() {
    QFETCH(int, section);
    QFETCH(int, flags);
    QFETCH(bool, readOk);
    QFETCH(QStringList, events);
    auto controller = Controller("KRX310", 0x0101, static_cast<std::uint8_t>(flags));
    script_->answer = [controller, readOk](TransferJobKind job, std::span<std::uint8_t> b) {
        if (job == TransferJobKind::StatusRead && !readOk) {
            return ExchangeOutcome{false, "Нет ответа от устройства"};
        }
        return controller(job, b);
    };
    startIn(section);
    waitForCycles(1);
    QCOMPARE(eventsOfFirstCycle().mid(1), events);
}

void TestMainPanelControl::everyStatusRead_andEveryCycleWithout_areReported() {
    // Cycle 1 answers, cycle 2 finds nobody, cycle 3's status read fails.
    auto controller = Controller();
    auto identifications = std::make_shared<std::atomic<int>>(0);
    script_->answer = [controller, identifications](TransferJobKind job, std::span<std::uint8_t> b) {
        // The counter is shared across cycles, so the failing status read is tied to the third
        // identification.
        if (job == TransferJobKind::IdentityRead && ++*identifications == 2)
            return ExchangeOutcome{false, "Нет ответа от устройства"};
        if (job == TransferJobKind::StatusRead && *identifications == 3)
            return ExchangeOutcome{false, "Неверная контрольная сумма"};
        return controller(job, b);
    };
    QStringList kept;
    connect(host_.get(), &MonitorHost::statusRead, this,
            [&kept](const StatusValues& s) { kept << QString("read %1").arg(s.inputValues[0]); });
    connect(host_.get(), &MonitorHost::statusLost, this, [&kept](const QString& m) { kept << "lost " + m; });
    startIn(11);  // the power page reads the status record
    waitForCycles(3);
    // statusRead or statusLost arrives once per cycle. A failed identification is reported as lost
    // with that identification's text.
    QCOMPARE(kept.mid(0, 3), (QStringList{"read 100", "lost Нет ответа от устройства",
                                          "lost Неверная контрольная сумма"}));
}

void TestMainPanelControl::statusOnEveryPage_readsItWhereNothingElseIsRead_data() {
    QTest::addColumn<int>("section");
    // With status on every page, each of these sections adds one status read per cycle but shows
    // nothing of it.
    for (int s : {1, 5, 13, 18, 23, 29}) QTest::addRow("section %d", s) << s;
}

void TestMainPanelControl::statusOnEveryPage_readsItWhereNothingElseIsRead() {
    QFETCH(int, section);
    int read = 0;
    connect(host_.get(), &MonitorHost::statusRead, this, [&read](const StatusValues&) { ++read; });
    host_->shared().setStatusOnEveryPage(true);
    startIn(section);
    waitForCycles(3);
    const QList<Call> calls = script_->snapshot();
    // Identification, status; identification, status; ...
    for (int i = 0; i + 1 < calls.size(); i += 2) {
        QCOMPARE(calls[i].job, TransferJobKind::IdentityRead);
        QCOMPARE(calls[i + 1].job, TransferJobKind::StatusRead);
    }
    QVERIFY(read >= 3);
    // The page shows nothing of it.
    QCOMPARE(eventsOfFirstCycle().size(), 1);
}

void TestMainPanelControl::cycleInterval_spacesTheCycles() {
    // With a 150 ms interval, three whole cycles need at least 3 * 150 = 450 ms.
    host_->shared().setCycleIntervalMs(150);
    QElapsedTimer clock;
    clock.start();
    startIn(0);
    waitForCycles(3);  // three whole cycles and the fourth begun
    QVERIFY2(clock.elapsed() >= 3 * 150, qPrintable(QString::number(clock.elapsed())));
}

void TestMainPanelControl::unexpectedError_showsPortNotFoundAndLoopGoesOn() {
    auto controller = Controller();
    auto n = std::make_shared<std::atomic<int>>(0);
    script_->answer = [controller, n](TransferJobKind job, std::span<std::uint8_t> b) {
        // Only the first status read throws. The host catches it, reports a port-not-found error
        // for that cycle, and the next cycle runs normally.
        if (job == TransferJobKind::StatusRead && ++*n == 1) throw std::runtime_error("driver");
        return controller(job, b);
    };
    startIn(0);
    waitForCycles(2);
    QCOMPARE(events_.mid(0, 4),
             (QStringList{"identified KRX310 Версия устройства считана COM7",
                          "error COM7 не найден.",
                          "identified KRX310 Версия устройства считана COM7", "status arm=2"}));
}

void TestMainPanelControl::unopenablePort_pausesBetweenCycles() {
    script_->answer = [](TransferJobKind, std::span<std::uint8_t>) {
        // The third member set to true is what the host treats as a port that cannot be opened.
        return ExchangeOutcome{false, "Невозможно открыть COM7", true};
    };
    startIn(0);
    QTRY_VERIFY_WITH_TIMEOUT(script_->count(TransferJobKind::IdentityRead) >= 1,
                             krx::test::kEventWaitMs);
    QElapsedTimer timer;
    timer.start();
    const int first = script_->count(TransferJobKind::IdentityRead);
    QTest::qWait(1000);
    // About one cycle per half second instead of a spinning loop: over a
    // second at most three more attempts (a loaded machine makes fewer).
    const int cycles = script_->count(TransferJobKind::IdentityRead) - first;
    const qint64 watched = timer.elapsed();
    // The bound allows two attempts of slack plus one for each 500 ms watched, so after 1000 ms at
    // most 4 new attempts pass.
    QVERIFY2(cycles <= 2 + int(watched / 500),
             qPrintable(QString("%1 in %2 ms").arg(cycles).arg(watched)));
    // The pause never delays a stop: it ends well within the half second.
    QElapsedTimer stopping;
    stopping.start();
    host_->stop();
    QVERIFY2(stopping.elapsed() < 400, qPrintable(QString::number(stopping.elapsed())));
    // The first loss here has gps=0 because no identification had succeeded before it.
    QCOMPARE(events_.first(), QStringLiteral("lost Невозможно открыть COM7 gps=0"));
}

void TestMainPanelControl::stopDuringCycle_waitsForItWhileWindowRuns() {
    // Each exchange takes 150 ms, so stop is called while the first cycle is still running.
    script_->delayMs = 150;  // every exchange is slow
    startIn(0);
    QTRY_VERIFY_WITH_TIMEOUT(script_->count(TransferJobKind::IdentityRead) == 1,
                             krx::test::kEventWaitMs);
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start(10);
    QElapsedTimer timer;
    timer.start();
    host_->stop();
    ticker.stop();
    QVERIFY(!host_->isRunning());
    // The cycle under way (identification, then status) was finished...
    QCOMPARE(script_->count(TransferJobKind::StatusRead), 1);
    // The two events are identified and status, both from the cycle that was finished.
    QCOMPARE(eventsOfFirstCycle().size(), 2);
    // ...its updates all arrived before stop() returned, and the window's
    // timers kept running while it waited.
    QVERIFY(timer.elapsed() >= 100);
    // A wait that blocked the window would let no tick through; a loaded
    // machine lets fewer through than the interval promises.
    QVERIFY2(ticks >= 1, qPrintable(QString::number(ticks)));
    // Nothing queued arrives later, which shows that stop delivered every update before it
    // returned.
    const QStringList before = events_;
    QTest::qWait(50);
    QCOMPARE(events_, before);
}

// Counts the process's threads by listing /proc/self/task, which exists only on Linux.
static int ThreadCount() { return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); }

void TestMainPanelControl::startStop_manyTimes_leavesNoThread() {
    // One start and stop before the baseline, so that any thread that stays after a first run is
    // already counted.
    host_->shared().setSectionId(SectionId::FromIndex(0));
    host_->start();
    host_->stop();
    const int baseline = ThreadCount();
    for (int i = 0; i < 300; ++i) {
        host_->start();
        // Every third round handles pending events between start and stop, so some runs stop with
        // updates already delivered and others with updates still queued.
        if (i % 3 == 0) QCoreApplication::processEvents();
        host_->stop();
        QVERIFY(!host_->isRunning());
    }
    // Finished threads leave the process a moment after wait() returns.
    QTRY_VERIFY_WITH_TIMEOUT(ThreadCount() <= baseline, krx::test::kEventWaitMs);
    // Every monitor ran at least one cycle.
    QVERIFY(script_->count(TransferJobKind::IdentityRead) >= 301);
}

QTEST_GUILESS_MAIN(TestMainPanelControl)
#include "tst_main_panel_control.moc"
