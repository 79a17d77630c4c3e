// A decoded status record as the trends, the monitor log and krxctl monitor
// keep it: the log's columns, a line with every value known and one with
// none, the same as JSON, and what goes into the trend store.

#include <QDateTime>
#include <QJsonObject>
#include <QtTest>

#include <memory>

#include "monitor/status_sample.h"
#include "monitor/trend_store.h"

using namespace krx;

namespace {

// Every field known: inputs on each sensor type, 12.4 V, 85 %, 25 °C.
StatusSample Known() {
    StatusSample s;
    s.ms = QDateTime(QDate(2026, 12, 13), QTime(12, 0, 0, 250)).toMSecsSinceEpoch();
    s.status.inputValueValid = true;
    s.status.inputValues = {0, 2048, 4095, 1000};
    s.scales[0] = {1, {}, {}};                                  // discrete: volts
    s.scales[1] = {2, QStringLiteral("4"), QStringLiteral("20")};  // analogue 4..20
    s.scales[2] = {3, {}, {}};                                  // THX-21
    s.scales[3] = {4, QStringLiteral("-50"), QStringLiteral("150")};  // THX-31
    s.status.mainsVoltage = 124;
    s.status.batteryCharge = 85;
    s.status.gsmSignal = 23;
    s.status.gsmState = 1;
    s.status.temperatureValid = true;
    s.status.boardTemperature = 25;
    s.status.balanceValid = true;
    s.status.balance = 150.5f;
    s.status.armingMode = 2;
    s.status.outputs = 0x05;
    s.status.indicators = 0x0A;
    return s;
}

}  // namespace

class TestStatusSample : public QObject {
    Q_OBJECT
private slots:
    void columns_nameEveryValue();
    void line_everyFieldKnown();
    void line_nothingKnownLeavesItsFieldsEmpty();
    void json_holdsTheSameByTheSameNames();
    void record_putsTheValuesAndEventsIntoTheStore();
};

void TestStatusSample::columns_nameEveryValue() {
    QCOMPARE(StatusCsvColumns(),
             QStringList({"time", "input1_counts", "input2_counts", "input3_counts", "input4_counts",
                          "input1_value", "input1_unit", "input2_value", "input2_unit", "input3_value",
                          "input3_unit", "input4_value", "input4_unit", "mains_v", "battery_percent", "gsm_level",
                          "gsm_state", "board_temperature_c", "balance", "arming_mode", "outputs", "indicators"}));
}

void TestStatusSample::line_everyFieldKnown() {
    // 2048 counts on 4..20: 4 + 16 * 2048 / 4095 = 12.0019536...; THX-21 at
    // 4095: 284.07; 1000 counts on -50..150: -50 + 200 * 1000 / 4095 =
    // -1.15995116...; each with 10 significant digits at most.
    QCOMPARE(StatusCsvLine(Known()),
             QStringLiteral("2026-12-13T12:00:00.250,0,2048,4095,1000,0,V,12.0019536,scale,284.07,C,-1.15995116,C,"
                            "12.4,85,23,1,25,150.5,2,5,10"));
}

void TestStatusSample::line_nothingKnownLeavesItsFieldsEmpty() {
    StatusSample s = Known();
    s.status.inputValueValid = false;
    s.status.batteryCharge = 254;  // the battery being tested
    s.status.temperatureValid = false;
    s.status.balanceValid = false;
    s.status.mainsVoltage = 3;  // the noise of a dead input
    QCOMPARE(StatusCsvLine(s), QStringLiteral("2026-12-13T12:00:00.250,,,,,,,,,,,,,0,,23,1,,,2,5,10"));
}

void TestStatusSample::json_holdsTheSameByTheSameNames() {
    const QJsonObject o = StatusJson(Known());
    QCOMPARE(o.keys().size(), StatusCsvColumns().size());
    QCOMPARE(o.value("time").toString(), QStringLiteral("2026-12-13T12:00:00.250"));
    QCOMPARE(o.value("input3_value").toDouble(), 284.07);
    QCOMPARE(o.value("input2_unit").toString(), QStringLiteral("scale"));
    QCOMPARE(o.value("mains_v").toDouble(), 12.4);
    StatusSample none = Known();
    none.status.balanceValid = false;
    QVERIFY(StatusJson(none).value("balance").isNull());
}

void TestStatusSample::record_putsTheValuesAndEventsIntoTheStore() {
    auto store = std::make_unique<TrendStore>();
    StatusSample s = Known();
    RecordSample(*store, s);
    s.ms += 100;
    s.status.outputs = 0x07;  // relay 2 on
    RecordSample(*store, s);
    const auto one = [&](TrendSeries series) {
        const std::vector<TrendPoint> p = store->points(series, 0, s.ms);
        return p.empty() ? -1000.0f : p.front().low;
    };
    QCOMPARE(one(TrendSeries::Input2Counts), 2048.0f);
    QCOMPARE(one(TrendSeries::Input3Value), 284.07f);
    QCOMPARE(one(TrendSeries::MainsVoltage), 12.4f);
    QCOMPARE(one(TrendSeries::BatteryCharge), 85.0f);
    QCOMPARE(one(TrendSeries::GsmLevel), 23.0f);
    QCOMPARE(one(TrendSeries::BoardTemperature), 25.0f);
    QCOMPARE(one(TrendSeries::Balance), 150.5f);
    QCOMPARE(int(store->points(TrendSeries::MainsVoltage, 0, s.ms).size()), 2);
    // Four kinds of event at first, then the outputs' change only.
    const std::vector<TrendEvent> events = store->events(0, s.ms);
    QCOMPARE(int(events.size()), 5);
    QCOMPARE(events.back(), (TrendEvent{s.ms, TrendEventKind::Outputs, 0x07}));
    // A record without valid inputs, battery or temperature adds none of them.
    StatusSample bare = s;
    bare.ms += 100;
    bare.status.inputValueValid = false;
    bare.status.batteryCharge = 255;
    bare.status.temperatureValid = false;
    RecordSample(*store, bare);
    QCOMPARE(int(store->points(TrendSeries::Input1Counts, 0, bare.ms).size()), 2);
    QCOMPARE(int(store->points(TrendSeries::BatteryCharge, 0, bare.ms).size()), 2);
    QCOMPARE(int(store->points(TrendSeries::MainsVoltage, 0, bare.ms).size()), 3);
}

QTEST_GUILESS_MAIN(TestStatusSample)
#include "tst_status_sample.moc"
