// krxctl monitor against the simulated controller: the monitor's own cycle,
// one line per status record with the same decoders, as JSON or CSV, the
// inputs in their units when a configuration says which sensors they have,
// and one line while the controller is silent before it answers again.

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "cli_fixture.h"
#include "config/default_image.h"
#include "config/input_section.h"
#include "monitor/status_sample.h"
#include "sim/sim_faults.h"

using namespace krx;
using krx::test::Cli;

namespace {

// The simulator's status record: inputs 1200, 2048, 3000, 4095; 12.4 V;
// 85 %; level 20 in state 8; 25 °C; a balance of 150.5.
void ExpectSimulatorsRecord(const QJsonObject& o) {
    QCOMPARE(o.value("input1_counts").toInt(), 1200);
    QCOMPARE(o.value("input2_counts").toInt(), 2048);
    QCOMPARE(o.value("input4_counts").toInt(), 4095);
    QCOMPARE(o.value("mains_v").toDouble(), 12.4);
    QCOMPARE(o.value("battery_percent").toInt(), 85);
    QCOMPARE(o.value("gsm_level").toInt(), 20);
    QCOMPARE(o.value("gsm_state").toInt(), 8);
    QCOMPARE(o.value("board_temperature_c").toInt(), 25);
    QCOMPARE(o.value("balance").toDouble(), 150.5);
}

}  // namespace

class TestKrxctlMonitor : public QObject {
    Q_OBJECT
private slots:
    void count3Json_printsThreeRecords();
    void csvWithConfiguration_givesTheInputsInTheirUnits();
    void silentController_isSaidOnce_andTheCyclesGoOn();
    void badArguments_areRefused_data();
    void badArguments_areRefused();
};

void TestKrxctlMonitor::count3Json_printsThreeRecords() {
    Cli cli;
    const auto r = cli.run(cli.onPort({"monitor", "--count", "3", "--json"}));
    QCOMPARE(r.exitCode, 0);
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    for (const QString& line : lines) {
        const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
        ExpectSimulatorsRecord(o);
        // Without a configuration the inputs' units are unknown.
        QVERIFY(o.value("input1_value").isNull());
    }
    // Each cycle: identification (5), then the status record (3 records).
    std::vector<std::uint8_t> codes = cli.commands();
    QVERIFY(codes.size() >= 6);
    QCOMPARE(codes.at(0), std::uint8_t(5));
}

void TestKrxctlMonitor::csvWithConfiguration_givesTheInputsInTheirUnits() {
    Cli cli;
    ConfigImage image = DefaultImage();
    InputSettings input2;
    LoadInput(2, input2, image, '.');
    input2.sensType = 2;  // analogue, 4..20
    input2.minVal = "4";
    input2.maxVal = "20";
    StoreInput(2, input2, image);
    const auto r = cli.run(cli.onPort({"monitor", "--count", "2", "--config", cli.writeFile(image)}));
    QCOMPARE(r.exitCode, 0);
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.first(), StatusCsvColumns().join(','));
    const QStringList names = lines.first().split(',');
    const QStringList fields = lines.at(1).split(',');
    QCOMPARE(fields.size(), names.size());
    // 4 + 16 * 2048 / 4095.
    QCOMPARE(fields.at(names.indexOf("input2_value")), QStringLiteral("12.0019536"));
    QCOMPARE(fields.at(names.indexOf("input2_unit")), QStringLiteral("scale"));
    QCOMPARE(fields.at(names.indexOf("mains_v")), QStringLiteral("12.4"));
    QCOMPARE(cli.run(cli.onPort({"monitor", "--config", cli.path("missing.cnt")})).exitCode, 4);
}

void TestKrxctlMonitor::silentController_isSaidOnce_andTheCyclesGoOn() {
    Cli cli;
    QStringList afterPull;
    int silentLines = 0;
    bool pulled = false;
    bool answeredAgain = false;
    // The technician pulls the cable after the first record and plugs it
    // back once the loss has been said. A loss said before that (a slow
    // start on a loaded machine) is not the one this test is about, and a
    // record of a cycle already under way when the cable was pulled may still
    // come before the loss.
    cli.environment.print = [&](const QString& line) {
        const bool record = !line.startsWith('#') && !line.startsWith("time,");
        if (!pulled) {
            if (!record) return;
            pulled = true;
            sim::SimFaults silent;
            silent.reply = sim::ReplyFault::Silence;
            cli.controller->setFaults(silent);
            return;
        }
        afterPull << line.trimmed();
        if (line.startsWith('#')) {
            ++silentLines;
            cli.controller->setFaults({});
        } else if (record && silentLines > 0) {
            answeredAgain = true;
        }
    };
    cli.environment.keepGoing = [&] { return !answeredAgain; };
    const auto r = cli.run(cli.onPort({"monitor"}));
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(silentLines, 1);
    const auto loss = std::find_if(afterPull.cbegin(), afterPull.cend(),
                                   [](const QString& l) { return l.startsWith('#'); });
    QVERIFY2(loss->startsWith("# ") && loss->contains(" no answer: "), qPrintable(*loss));
    QVERIFY(answeredAgain);
    QVERIFY(!afterPull.last().startsWith('#'));
}

void TestKrxctlMonitor::badArguments_areRefused_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no port") << QStringList{"monitor"};
    QTest::newRow("both formats") << QStringList{"monitor", "-p", "x", "--csv", "--json"};
    QTest::newRow("count 0") << QStringList{"monitor", "-p", "x", "--count", "0"};
    QTest::newRow("interval not a number") << QStringList{"monitor", "-p", "x", "--interval", "soon"};
    QTest::newRow("an argument") << QStringList{"monitor", "-p", "x", "extra"};
}

void TestKrxctlMonitor::badArguments_areRefused() {
    QFETCH(QStringList, args);
    Cli cli;
    QCOMPARE(cli.run(args).exitCode, 2);
}

QTEST_MAIN(TestKrxctlMonitor)
#include "tst_krxctl_monitor.moc"
