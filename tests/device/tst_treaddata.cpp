// Transfer jobs on their own threads against the in-process simulated
// controller: each kind's status texts, colours and result, the port opened
// and closed by the job, an unopenable port, a substituted message list, a
// failed read that leaves the caller's buffer alone, and status texts that
// reach the waiting thread while the job runs.

#include <pthread.h>
#include <signal.h>
#include <time.h>

#include <QtTest>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "common/test_wait.h"
#include "device/serial_link.h"
#include "device/status_sink.h"
#include "device/transfer_messages.h"
#include "device/treaddata.h"
#include "job_recorder.h"
#include "sim/sim_controller.h"
#include "sim/sim_link.h"
#include "watched_link.h"

using namespace krx;
using krx::test::Hex;
using krx::test::ShownStatus;
using Bytes = std::vector<std::uint8_t>;
using Shown = std::vector<ShownStatus>;

namespace {

// The operating system's words for a port that does not exist, as the job
// appends them to the text for a port that cannot be opened.
// The system's words for a device file that is not there, then what that
// means to a technician.
QString NoSuchPortReason(const QString& port) {
    // strerror(ENOENT) is read at run time and decoded with fromLocal8Bit, so the expectation
    // matches the host's own wording in its locale rather than a fixed phrase. The leading " ("
    // and closing ")" are part of the string because the job puts the reason in brackets after the
    // port name; outcome_carriesTheLastTextAndTheBytes checks that the detail alone is what sits
    // between them.
    return " (" + QString::fromLocal8Bit(std::strerror(ENOENT)) + ". Порта /dev/" + port +
           " нет: адаптер отключён (или имя порта неверно). Подключите его и выберите порт снова.)";
}

// The twenty status texts in index order, as the user reads them.
const QStringList kTexts = {
    QStringLiteral("Невозможно открыть "),
    QStringLiteral("Идентификация..."),
    QStringLiteral("Передача данных в память контроллера..."),
    QStringLiteral("Ошибка порта "),
    QStringLiteral("Чтение данных из памяти контроллера..."),
    QStringLiteral("Программирование завершено успешно"),
    QStringLiteral("Ошибка, найдены несоответствия в данных"),
    QStringLiteral("Данные считаны"),
    QStringLiteral("Данные в памяти контроллера аналогичны текущим"),
    QStringLiteral("Данные в памяти контроллера отличаются от текущих"),
    QStringLiteral("Версия устройства считана"),
    QStringLiteral("Данные переданы"),
    QStringLiteral("Перезагрузка устройства инициированна"),
    QStringLiteral("Нет корректного ответа от устройства"),
    QStringLiteral("Нет ответа от устройства"),
    QStringLiteral("Ошибка передачи данных, код 1"),
    QStringLiteral("Ошибка передачи данных, код 2"),
    QStringLiteral("Ошибка передачи данных, код 3"),
    QStringLiteral("Внутренняя ошибка взаимодействия с FLASH памятью"),
    QStringLiteral("Взаимодействие запрещено без указания пароля, команды чтения/записи и ряд "
                   "управляющих команд не могут быть выполнены"),
};

// Black, Blue and Red pair the kTexts entry at index i (0..19) with a colour. The table rows then
// read as a sequence of indices, for example {Black(1), Black(4), Blue(7)} for an area read.
ShownStatus Black(int i) { return {kTexts.at(i), StatusColour::Black}; }
ShownStatus Blue(int i) { return {kTexts.at(i), StatusColour::Blue}; }
ShownStatus Red(int i) { return {kTexts.at(i), StatusColour::Red}; }

}  // namespace

// These metatype declarations let QTest::addColumn and QFETCH carry the job kind, byte vectors and
// expected status lists in data tables.
Q_DECLARE_METATYPE(TransferJobKind)
Q_DECLARE_METATYPE(Bytes)
Q_DECLARE_METATYPE(Shown)

class TReadDataTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs init before every test function, and for each data row, and runs cleanup after
    // it. Every case therefore starts with a fresh simulated controller, link watch, sink and
    // recorder.
    void init();
    void cleanup();

    void defaultMessages_areTheTwentyTextsInOrder();
    void statusColours_haveTheirRgbValues_data();
    void statusColours_haveTheirRgbValues();
    void jobKind_reportsItsTextsAndResult_data();
    void jobKind_reportsItsTextsAndResult();
    void areaRead_copiesAreaIntoCallerBuffer();
    void writeVerify_leavesDataInController();
    void failedLastBlock_leavesCallerBufferUnchanged();
    void kind12_opensAndClosesPortAndSendsNothing();
    void unopenablePort_reportsCannotOpenWithName();
    void unopenableSystemPort_reportsCannotOpenWithNameAndReason();
    void portErrorDuringExchange_reportsPortErrorAndCloses();
    void substitutedMessages_everyTextComesFromThatList_data();
    void substitutedMessages_everyTextComesFromThatList();
    void statusText_arrivesWhileCallerWaits();
    void blockingWaitForJob_doesNotDeadlock();
    void foreignThreadReports_waitUntilDeliveredInTheirOrder();
    void runJobAndWait_returnsWithEveryTextShown_data();
    void runJobAndWait_returnsWithEveryTextShown();
    void windowStalledRightAfterStart_jobsTextsShownBeforeTheWaitReturns();
    void outcome_carriesTheLastTextAndTheBytes();
    void openedPort_isAnnouncedBeforeTheFirstText();

private:
    // Area jobs use the constructor that takes an area number, and every other kind uses the
    // shorter one. Both receive the caller's buffer by reference and report to sink_. The port
    // defaults to SIM1, the name the simulated link opens in these tests.
    std::unique_ptr<TReadData> makeJob(TransferJobKind kind, std::uint8_t area, Bytes& buffer,
                                       const QString& port = QStringLiteral("SIM1"));
    // Turns RunJobAndWait's outcome into the job's own 0/1 result convention so it can be compared
    // with result().
    int runJob(TReadData& job);
    // Reads area 1 straight from the simulated device's memory, bypassing the job, so it shows
    // what the controller really holds.
    Bytes area1() const {
        return controller_->withDevice([](sim::SimDevice& d) { return d.memory().area(1); });
    }
    void applyFaults(const QStringList& names);

    // Shared rather than owned outright because the link factory's lambda holds its own copy and
    // hands it to every SimLink it makes.
    std::shared_ptr<sim::SimController> controller_;
    // Counts the opens, closes and writes of each link the factory makes. failReadNumber makes
    // that numbered read fail.
    std::shared_ptr<test::LinkWatch> watch_;
    std::unique_ptr<StatusSink> sink_;
    // Records what the sink emits. It is built on *sink_, so it must be destroyed before the sink.
    std::unique_ptr<test::JobRecorder> recorder_;
};

void TReadDataTest::init() {
    controller_ = std::make_shared<sim::SimController>();
    watch_ = std::make_shared<test::LinkWatch>();
    // The lambda captures the shared pointers by value. Each job that opens a port therefore gets
    // a SimLink on this case's controller, wrapped so watch_ sees its traffic. Tests that install
    // {} or a null-returning factory switch to real ports or to a link that cannot be made.
    SetSerialLinkFactory([controller = controller_, watch = watch_]() -> std::unique_ptr<SerialLink> {
        return std::make_unique<test::WatchedLink>(std::make_unique<sim::SimLink>(controller),
                                                   watch);
    });
    sink_ = std::make_unique<StatusSink>();
    recorder_ = std::make_unique<test::JobRecorder>(*sink_);
}

void TReadDataTest::cleanup() {
    // Clearing the factory drops the lambda's copies of controller_ and watch_, and stops the next
    // case from reaching this one's controller.
    SetSerialLinkFactory({});
    // Order matters: the recorder refers to the sink, so it goes first. watch_ is simply replaced
    // by the next init.
    recorder_.reset();
    sink_.reset();
    controller_.reset();
}

std::unique_ptr<TReadData> TReadDataTest::makeJob(TransferJobKind kind, std::uint8_t area,
                                                  Bytes& buffer, const QString& port) {
    if (IsAreaJob(kind)) {
        return std::make_unique<TReadData>(kind, area, buffer, 0u, port, sink_.get());
    }
    return std::make_unique<TReadData>(kind, buffer, port, sink_.get());
}

int TReadDataTest::runJob(TReadData& job) {
    // A successful outcome becomes 0 and anything else becomes 1. The processEvents that follows
    // lets any queued call still pending reach the recorder before the test inspects it.
    const int result = RunJobAndWait(job).ok ? 0 : 1;
    QCoreApplication::processEvents();
    return result;
}

void TReadDataTest::applyFaults(const QStringList& names) {
    sim::SimFaults faults;
    for (const QString& name : names) {
        // An unknown switch name fails the case. QVERIFY2 only returns from this helper, though,
        // so the test body still runs and the failure is recorded.
        QVERIFY2(sim::ApplyFaultSwitch(faults, name.toStdString()), qPrintable(name));
    }
    // An empty list sets a default-constructed SimFaults.
    controller_->setFaults(faults);
}

void TReadDataTest::defaultMessages_areTheTwentyTextsInOrder() {
    // The comparison covers order as well as content, because jobs pick their texts by index.
    QCOMPARE(TransferMessages(), kTexts);
}

void TReadDataTest::statusColours_haveTheirRgbValues_data() {
    QTest::addColumn<int>("colour");
    QTest::addColumn<uint>("rgb");
    QTest::newRow("black") << int(StatusColour::Black) << 0x000000u;
    QTest::newRow("blue") << int(StatusColour::Blue) << 0x0000FFu;
    QTest::newRow("red") << int(StatusColour::Red) << 0xFF0000u;
}

// The colour travels through the table as an int and is cast back. The expected value is 0xRRGGBB,
// for example blue is 0x0000FF.
void TReadDataTest::statusColours_haveTheirRgbValues() {
    QFETCH(int, colour);
    QFETCH(uint, rgb);
    QCOMPARE(uint(StatusColourRgb(static_cast<StatusColour>(colour))), rgb);
}

void TReadDataTest::jobKind_reportsItsTextsAndResult_data() {
    QTest::addColumn<TransferJobKind>("kind");
    QTest::addColumn<int>("area");
    QTest::addColumn<Bytes>("buffer");
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<Shown>("expected");
    QTest::addColumn<int>("result");

    // The first 5292 bytes of area 1 in a fresh SimMemory are what a new controller holds, so
    // comparing with body finds no difference.
    const Bytes body = [] {
        sim::SimMemory fresh;
        const Bytes area = fresh.area(1);
        return Bytes(area.begin(), area.begin() + 5292);
    }();
    Bytes otherBody = body;
    // Flipping the lowest bit of byte 4000 gives a buffer that differs from the controller in
    // exactly one byte. A compare then reports a difference, and a write-verify really changes
    // memory.
    otherBody[4000] ^= 0x01;
    using K = TransferJobKind;
    const QStringList none;

    QTest::newRow("0 area read") << K::AreaRead << 1 << Bytes(5292) << none
                                 << Shown{Black(1), Black(4), Blue(7)} << 0;
    QTest::newRow("1 write and verify") << K::AreaWriteVerify << 1 << otherBody << none
                                        << Shown{Black(1), Black(2), Black(4), Blue(5)} << 0;
    // corrupt=4000 damages the same offset on read-back, so the write succeeds but the
    // verification ends in Red(6) with result 1.
    QTest::newRow("1 write and verify, one byte differs on read-back")
        << K::AreaWriteVerify << 1 << otherBody << QStringList{"corrupt=4000"}
        << Shown{Black(1), Black(2), Black(4), Red(6)} << 1;
    // The same status=2 switch leads to text 17 here and to text 19 for the restart row: each kind
    // maps a refusal to its own text.
    QTest::newRow("1 write and verify, refused for password")
        << K::AreaWriteVerify << 1 << otherBody << QStringList{"status=2"}
        << Shown{Black(1), Black(2), Red(17)} << 1;
    QTest::newRow("2 compare, equal") << K::AreaCompare << 1 << body << none
                                      << Shown{Black(1), Black(4), Blue(8)} << 0;
    QTest::newRow("2 compare, different") << K::AreaCompare << 1 << otherBody << none
                                          << Shown{Black(1), Black(4), Red(9)} << 1;
    // silence ends a compare with text 15 but an identity read with text 14, so the expected text
    // depends on the kind.
    QTest::newRow("2 compare, silent controller")
        << K::AreaCompare << 1 << body << QStringList{"silence"}
        << Shown{Black(1), Black(4), Red(15)} << 1;
    QTest::newRow("3 identity") << K::IdentityRead << 0 << Bytes(88) << none
                                << Shown{Black(1), Blue(10)} << 0;
    QTest::newRow("3 identity, silent controller")
        << K::IdentityRead << 0 << Bytes(88) << QStringList{"silence"}
        << Shown{Black(1), Red(14)} << 1;
    QTest::newRow("4 status") << K::StatusRead << 0 << Bytes(36) << none
                              << Shown{Black(1), Blue(7)} << 0;
    QTest::newRow("5 clock") << K::ClockSet << 0 << Hex("19 0C 18 0D 2D 1E") << none
                             << Shown{Black(1), Blue(11)} << 0;
    QTest::newRow("6 key code") << K::KeyCodeRead << 0 << Bytes(12) << none
                                << Shown{Black(1), Blue(7)} << 0;
    QTest::newRow("7 apply") << K::ConfigApply << 0 << Bytes{0} << none
                             << Shown{Black(1), Blue(11)} << 0;
    QTest::newRow("8 restart") << K::DeviceRestart << 0 << Bytes{0} << none
                               << Shown{Black(1), Blue(12)} << 0;
    QTest::newRow("8 restart, refused for password")
        << K::DeviceRestart << 0 << Bytes{0} << QStringList{"status=2"}
        << Shown{Black(1), Red(19)} << 1;
    QTest::newRow("9 password") << K::PasswordSend << 0 << Bytes(9) << none
                                << Shown{Black(1), Blue(11)} << 0;
    QTest::newRow("10 control") << K::ControlCommand << 0 << Hex("02 01 01") << none
                                << Shown{Black(1), Blue(11)} << 0;
    QTest::newRow("10 control, flash failure")
        << K::ControlCommand << 0 << Hex("02 01 01") << QStringList{"status=1"}
        << Shown{Black(1), Red(18)} << 1;
    QTest::newRow("11 spare record") << K::SpareRecordRead << 0 << Bytes(16) << none
                                     << Shown{Black(1), Blue(7)} << 0;
}

void TReadDataTest::jobKind_reportsItsTextsAndResult() {
    QFETCH(TransferJobKind, kind);
    QFETCH(int, area);
    QFETCH(Bytes, buffer);
    QFETCH(QStringList, faults);
    QFETCH(Shown, expected);
    QFETCH(int, result);
    applyFaults(faults);

    auto job = makeJob(kind, static_cast<std::uint8_t>(area), buffer);
    // A job reports 1 before it has run, so a job that never ran cannot be mistaken for a success.
    QCOMPARE(job->result(), 1);  // failure until the job has succeeded
    QCOMPARE(runJob(*job), result);
    QCOMPARE(job->result(), result);

    QCOMPARE(recorder_->statuses, expected);
    // Exactly one mode entry, one open and one close per job, whatever the outcome in the table.
    QCOMPARE(controller_->modeEntries(), 1);
    QCOMPARE(watch_->opens.load(), 1);
    QCOMPARE(watch_->closes.load(), 1);
    // Area jobs announce a maximum equal to the buffer's size and start at position 0. For
    // example, a 5292-byte buffer gives maxima.front() == 5292. Other kinds report no progress at
    // all.
    if (IsAreaJob(kind)) {
        QCOMPARE(recorder_->maxima.front(), int(buffer.size()));
        QCOMPARE(recorder_->positions.front(), 0);
    } else {
        QVERIFY(recorder_->maxima.empty());
        QVERIFY(recorder_->positions.empty());
    }
}

void TReadDataTest::areaRead_copiesAreaIntoCallerBuffer() {
    Bytes buffer(5292, 0);
    auto job = makeJob(TransferJobKind::AreaRead, 1, buffer);
    QCOMPARE(runJob(*job), 0);
    const Bytes area = area1();
    // Only the first 5292 bytes of the area are compared, the length the job was given.
    QCOMPARE(buffer, Bytes(area.begin(), area.begin() + 5292));
}

void TReadDataTest::writeVerify_leavesDataInController() {
    Bytes buffer(5292);
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        // A repeating ramp 0, 1, ..., 250, 0, ... After the write-verify, the controller's first
        // 5292 bytes must equal it byte for byte.
        buffer[i] = static_cast<std::uint8_t>(i % 251);
    }
    auto job = makeJob(TransferJobKind::AreaWriteVerify, 1, buffer);
    QCOMPARE(runJob(*job), 0);
    const Bytes area = area1();
    QCOMPARE(Bytes(area.begin(), area.begin() + 5292), buffer);
}

void TReadDataTest::failedLastBlock_leavesCallerBufferUnchanged() {
    // The first twenty blocks arrive, the last one never does.
    applyFaults({QStringLiteral("silent-after=20")});
    Bytes buffer(5292, 0x77);
    auto job = makeJob(TransferJobKind::AreaRead, 1, buffer);

    QCOMPARE(runJob(*job), 1);

    QCOMPARE(recorder_->statuses, (Shown{Black(1), Black(4), Red(15)}));
    // The last position is 5120 after twenty blocks, so a block is 256 bytes. 5292 bytes then take
    // 21 blocks, the last one 5292 − 5120 = 172 bytes long.
    QCOMPARE(recorder_->positions.back(), 5120);
    // The buffer was filled with 0x77 and stays all 0x77. A read that fails part way copies none
    // of the twenty good blocks into the caller's buffer.
    QVERIFY(std::all_of(buffer.begin(), buffer.end(), [](std::uint8_t b) { return b == 0x77; }));
    QCOMPARE(watch_->closes.load(), 1);
}

void TReadDataTest::kind12_opensAndClosesPortAndSendsNothing() {
    Bytes buffer(8, 0x5A);
    // Delivers and then forgets a status of its own, so an empty recorder afterwards shows the job
    // itself reported nothing.
    sink_->setStatus(QStringLiteral("before"), StatusColour::Blue);
    QCoreApplication::processEvents();
    recorder_->statuses.clear();
    // 12 is cast past the named kinds. The job still opens and closes the port but fails with
    // result 1 without a single request.
    auto job = makeJob(static_cast<TransferJobKind>(12), 0, buffer);

    QCOMPARE(runJob(*job), 1);

    QCOMPARE(watch_->opens.load(), 1);
    QCOMPARE(watch_->closes.load(), 1);
    QCOMPARE(watch_->writes.load(), 0);
    QCOMPARE(controller_->modeEntries(), 0);
    QVERIFY(controller_->requests().empty());
    // Nothing was reported, so the label keeps its text.
    QVERIFY(recorder_->statuses.empty());
    QCOMPARE(buffer, Bytes(8, 0x5A));
}

void TReadDataTest::unopenablePort_reportsCannotOpenWithName() {
    Bytes buffer(5292, 0x33);
    // With the simulated factory, COM7 does not open. The job reports text 0 followed by the port
    // name, in red, and touches neither the controller nor the buffer.
    auto job = makeJob(TransferJobKind::AreaRead, 1, buffer, QStringLiteral("COM7"));

    QCOMPARE(runJob(*job), 1);

    QCOMPARE(recorder_->statuses,
             (Shown{{kTexts.at(0) + QStringLiteral("COM7"), StatusColour::Red}}));
    QCOMPARE(watch_->writes.load(), 0);
    QCOMPARE(controller_->modeEntries(), 0);
    QCOMPARE(buffer, Bytes(5292, 0x33));
}

void TReadDataTest::unopenableSystemPort_reportsCannotOpenWithNameAndReason() {
    // The factory is cleared here, and cleanup clears it again afterwards. The job goes to the
    // system's serial ports, where ttyKRXabsent is expected not to exist, so the text gains the
    // bracketed system reason.
    SetSerialLinkFactory({});  // the real serial port
    Bytes buffer(88);
    auto job = makeJob(TransferJobKind::IdentityRead, 0, buffer, QStringLiteral("ttyKRXabsent"));

    QCOMPARE(runJob(*job), 1);

    QCOMPARE(recorder_->statuses,
             (Shown{{kTexts.at(0) + QStringLiteral("ttyKRXabsent") + NoSuchPortReason("ttyKRXabsent"),
                     StatusColour::Red}}));
}

void TReadDataTest::portErrorDuringExchange_reportsPortErrorAndCloses() {
    // Failing the first read happens after the identification text is shown. The expected sequence
    // is Black(1) followed by text 3 with the port name in red, and the port is still closed once.
    watch_->failReadNumber = 1;  // the preamble read: the adapter was pulled
    Bytes buffer(88);
    auto job = makeJob(TransferJobKind::IdentityRead, 0, buffer);

    QCOMPARE(runJob(*job), 1);

    QCOMPARE(recorder_->statuses,
             (Shown{Black(1), {kTexts.at(3) + QStringLiteral("SIM1"), StatusColour::Red}}));
    QCOMPARE(watch_->closes.load(), 1);
}

void TReadDataTest::substitutedMessages_everyTextComesFromThatList_data() {
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("failRead");
    QTest::addColumn<QStringList>("expected");  // texts, in order
    QTest::newRow("success") << QStringLiteral("SIM1") << 0
                             << QStringList{QStringLiteral("m1"), QStringLiteral("m10")};
    QTest::newRow("cannot open") << QStringLiteral("COM9") << 0
                                 << QStringList{QStringLiteral("m0COM9")};
    QTest::newRow("port error") << QStringLiteral("SIM1") << 1
                                << QStringList{QStringLiteral("m1"), QStringLiteral("m3SIM1")};
}

void TReadDataTest::substitutedMessages_everyTextComesFromThatList() {
    QFETCH(QString, port);
    QFETCH(int, failRead);
    QFETCH(QStringList, expected);
    QStringList translated;
    // Builds the substitute list m0..m19. Every expected text is then recognisable by its index,
    // and the port name is appended to m0 or m3 exactly as with the default texts.
    for (int i = 0; i < 20; ++i) {
        translated << QStringLiteral("m%1").arg(i);
    }
    watch_->failReadNumber = failRead;
    Bytes buffer(88);
    auto job = makeJob(TransferJobKind::IdentityRead, 0, buffer, port);
    // The job receives a pointer, so translated must outlive the run. It does here because it is
    // local to the whole case.
    job->setMessages(&translated);

    // The result is ignored: the rows differ in outcome, and only the texts shown are checked.
    runJob(*job);

    QStringList shown;
    for (const ShownStatus& s : recorder_->statuses) {
        shown << s.text;
    }
    QCOMPARE(shown, expected);
}

void TReadDataTest::statusText_arrivesWhileCallerWaits() {
    // Paced at the line rate, reading 1 KiB takes over half a second.
    applyFaults({QStringLiteral("pace")});
    Bytes buffer(1024);
    auto job = makeJob(TransferJobKind::AreaRead, 1, buffer);
    std::vector<bool> runningWhenShown;
    // Each delivered status records whether the job thread was still running at that moment. Three
    // texts arrive (1, 4, 7); only the first two are required to come while the job runs, since
    // the last may land after it ends.
    connect(sink_.get(), &StatusSink::statusChanged, this,
            [&](const QString&, StatusColour) { runningWhenShown.push_back(job->isRunning()); });

    QVERIFY(RunJobAndWait(*job).ok);
    QCoreApplication::processEvents();

    QCOMPARE(runningWhenShown.size(), std::size_t{3});
    QVERIFY(runningWhenShown.at(0));  // "Идентификация..." seen during the transfer
    QVERIFY(runningWhenShown.at(1));  // "Чтение данных..." as well
    // More than one progress position shows that progress, too, arrived during the transfer.
    QVERIFY(recorder_->positions.size() > 1);
}

void TReadDataTest::blockingWaitForJob_doesNotDeadlock() {
    // A caller that blocks in wait() without turning its event loop must not
    // stall the job's status deliveries: they queue up and arrive afterwards.
    Bytes buffer(5292);
    auto job = makeJob(TransferJobKind::AreaRead, 1, buffer);
    // start() and wait() are called directly, with no event loop turning in between. The sink's
    // queued deliveries stay pending until the processEvents below.
    job->start();
    QVERIFY(job->wait(QDeadlineTimer(krx::test::kEventWaitMs)));
    QCOMPARE(job->result(), 0);
    QVERIFY(recorder_->statuses.empty());  // nothing delivered yet: queued
    QCoreApplication::processEvents();
    QCOMPARE(recorder_->statuses, (Shown{Black(1), Black(4), Blue(7)}));
}

void TReadDataTest::foreignThreadReports_waitUntilDeliveredInTheirOrder() {
    // Reports from a worker reach the sink's thread as queued calls; until
    // that thread runs its events, or asks for them, nothing is shown.
    std::thread worker([this] {
        sink_->setStatus(QStringLiteral("a"), StatusColour::Black);
        sink_->setProgressMaximum(7);
        sink_->setStatus(QStringLiteral("b"), StatusColour::Red);
    });
    worker.join();
    QVERIFY(recorder_->statuses.empty());
    // deliverPending emits the pending reports in the order they were made, interleaving the
    // status texts with the maximum. The later processEvents must then find nothing left to emit.
    sink_->deliverPending();
    QCOMPARE(recorder_->statuses, (Shown{{"a", StatusColour::Black}, {"b", StatusColour::Red}}));
    QCOMPARE(recorder_->maxima, std::vector<int>{7});
    // Nothing is delivered twice.
    QCoreApplication::processEvents();
    QCOMPARE(recorder_->statuses.size(), std::size_t{2});
}

void TReadDataTest::runJobAndWait_returnsWithEveryTextShown_data() {
    QTest::addColumn<bool>("slowWindow");
    QTest::newRow("window at full speed") << false;
    // A window thread that needs a while for every text, as on a machine
    // many times slower or under a thread sanitizer.
    QTest::newRow("slow window") << true;
}

void TReadDataTest::runJobAndWait_returnsWithEveryTextShown() {
    QFETCH(bool, slowWindow);
    if (slowWindow) {
        // Each status then costs the receiving thread 3 ms. Fewer runs (40 instead of 200) keep
        // this row's duration bounded.
        connect(sink_.get(), &StatusSink::statusChanged, this,
                [] { QThread::usleep(3000); });
    }
    // Many short jobs: some end before the caller's wait loop even starts,
    // which is where a late text used to slip past the caller.
    const int runs = slowWindow ? 40 : 200;
    for (int i = 0; i < runs; ++i) {
        recorder_->statuses.clear();
        Bytes record(88);
        auto job = makeJob(TransferJobKind::IdentityRead, 0, record);
        const JobOutcome out = RunJobAndWait(*job);
        // No event processing between the wait and this check.
        QVERIFY(out.ok);
        // The check comes right after RunJobAndWait returns. Both texts must already be recorded
        // without any further event processing.
        QCOMPARE(recorder_->statuses, (Shown{test::Shown(1, StatusColour::Black),
                                             test::Shown(10, StatusColour::Blue)}));
    }
    // And nothing of those jobs arrives afterwards.
    recorder_->statuses.clear();
    QCoreApplication::processEvents();
    QVERIFY(recorder_->statuses.empty());
}

namespace {

// A global because the staller thread needs the window thread's handle to aim SIGUSR1 at it. It is
// set before the staller starts.
pthread_t gWindowThread;

// The window thread loses the processor for a while (a loaded or much slower
// machine): long enough for a short job to run to its end meanwhile.
void StallWindowThread(int) {
    // 400'000 ns is 400 µs. nanosleep is async-signal-safe under POSIX, so it may be called from
    // the handler.
    timespec pause{0, 400'000};
    nanosleep(&pause, nullptr);
}

}  // namespace

void TReadDataTest::windowStalledRightAfterStart_jobsTextsShownBeforeTheWaitReturns() {
    struct sigaction stall {};
    stall.sa_handler = StallWindowThread;
    // SA_RESTART makes system calls interrupted by the signal resume instead of failing with
    // EINTR, so the stalls only add delay. The previous action is kept and restored after the
    // loop.
    stall.sa_flags = SA_RESTART;
    struct sigaction previous {};
    QCOMPARE(sigaction(SIGUSR1, &stall, &previous), 0);
    gWindowThread = pthread_self();
    // Jobs that fail at once (no link to open), while the window thread keeps
    // losing the processor for a moment, as on a loaded machine: now and then
    // a job runs to its end between its start and the window's first look.
    SetSerialLinkFactory([]() -> std::unique_ptr<SerialLink> { return nullptr; });
    std::atomic<bool> done{false};
    std::thread staller([&done] {
        while (!done.load()) {
            pthread_kill(gWindowThread, SIGUSR1);
            // A signal every 600 µs, each stalling the window thread for 400 µs, keeps it off the
            // processor about two thirds of the time.
            std::this_thread::sleep_for(std::chrono::microseconds(600));
        }
    });
    // Failures are counted rather than asserted inside the loop. A QVERIFY there would return
    // while staller is still joinable, and destroying a joinable std::thread calls std::terminate.
    int wrong = 0;
    for (int i = 0; i < 1000; ++i) {
        recorder_->statuses.clear();
        Bytes record(88);
        auto job = makeJob(TransferJobKind::IdentityRead, 0, record);
        const JobOutcome out = RunJobAndWait(*job);
        // Shown before the caller goes on, not at some later event.
        if (out.ok || recorder_->statuses != Shown{{kTexts.at(0) + "SIM1", StatusColour::Red}}) {
            ++wrong;
        }
    }
    done = true;
    staller.join();
    // Restores the earlier SIGUSR1 action before any assertion can end the case.
    sigaction(SIGUSR1, &previous, nullptr);
    QCoreApplication::processEvents();
    QCOMPARE(wrong, 0);
}

void TReadDataTest::outcome_carriesTheLastTextAndTheBytes() {
    Bytes area(5292);
    auto job = makeJob(TransferJobKind::AreaRead, 1, area);
    const JobOutcome read = RunJobAndWait(*job);
    QVERIFY(read.ok);
    QVERIFY(read.portOpened);
    QCOMPARE(read.message, kTexts.at(7));
    QCOMPARE(read.colour, StatusColour::Blue);
    // The outcome's bytes must equal the controller's area 1 as read directly.
    QCOMPARE(read.bytes, area1());

    Bytes none(88);
    // The job is made before the factory is cleared, yet it uses the system's ports. The link is
    // therefore created when the job runs, not when it is made.
    auto failing = makeJob(TransferJobKind::IdentityRead, 0, none, QStringLiteral("NOWHERE"));
    SetSerialLinkFactory({});  // the system's ports: NOWHERE does not exist
    const JobOutcome refused = RunJobAndWait(*failing);
    QVERIFY(!refused.ok);
    QVERIFY(!refused.portOpened);
    QCOMPARE(refused.message, kTexts.at(0) + "NOWHERE" + NoSuchPortReason("NOWHERE"));
    QCOMPARE(refused.fault, Fault::PortCannotOpen);
    // The detail is what stands between the brackets.
    QCOMPARE(" (" + refused.detail + ')', NoSuchPortReason("NOWHERE"));
    QCOMPARE(refused.colour, StatusColour::Red);
    QVERIFY(refused.bytes.empty());
}

void TReadDataTest::openedPort_isAnnouncedBeforeTheFirstText() {
    QStringList seen;
    // The status lambda takes only the text; Qt allows a slot with fewer arguments than the
    // signal, so the colour is dropped.
    connect(sink_.get(), &StatusSink::portOpened, this,
            [&seen](const QString& port) { seen << "opened " + port; });
    connect(sink_.get(), &StatusSink::statusChanged, this,
            [&seen](const QString& text) { seen << text; });
    Bytes record(36);
    auto job = makeJob(TransferJobKind::StatusRead, 0, record);
    QVERIFY(RunJobAndWait(*job).ok);
    // The port name is announced before the first status text of the job.
    QCOMPARE(seen, (QStringList{"opened SIM1", kTexts.at(1), kTexts.at(7)}));

    // A port that cannot be opened announces nothing.
    seen.clear();
    SetSerialLinkFactory({});
    auto failing = makeJob(TransferJobKind::StatusRead, 0, record, QStringLiteral("NOWHERE"));
    QVERIFY(!RunJobAndWait(*failing).ok);
    // A port that fails to open emits no portOpened, only the red cannot-open text with its
    // reason.
    QCOMPARE(seen, QStringList{kTexts.at(0) + "NOWHERE" + NoSuchPortReason("NOWHERE")});
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, with no GUI, and runs every private slot above in
// order.
QTEST_GUILESS_MAIN(TReadDataTest)
#include "tst_treaddata.moc"
