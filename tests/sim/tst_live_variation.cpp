// The simulated controller's live values move as on a site: input 1 drifts,
// the mains dips for three seconds every ninety, the GSM level wanders
// within its range, the board temperature follows the hours; the rest of
// the record stays as it was.

#include <QtTest>

#include "sim/live_variation.h"

using namespace krx::sim;

class TestLiveVariation : public QObject {
    Q_OBJECT
private slots:
    void atTheStart_theValuesAreTheSteadyOnes();
    void mains_dipsForThreeSecondsEveryNinety_data();
    void mains_dipsForThreeSecondsEveryNinety();
    void temperature_followsTheHours_data();
    void temperature_followsTheHours();
    void everyValue_staysInItsRange_andTheRestIsKept();
};

void TestLiveVariation::atTheStart_theValuesAreTheSteadyOnes() {
    const SimLiveStatus steady;
    const SimLiveStatus live = VariedLiveStatus(steady, 0, 9);
    QCOMPARE(live.inputs[0], steady.inputs[0]);
    QCOMPARE(live.mains, steady.mains);
    QCOMPARE(live.signalLevel, steady.signalLevel);
    QCOMPARE(live.temperature, steady.temperature);
    // A quarter of the ten-minute drift later, input 1 is 250 counts up (and
    // the 7-second ripple at 150 s is 15 * sin(2 pi * 150 / 7)).
    const double ripple = 15 * std::sin(2 * 3.14159265358979 * 150 / 7);
    QCOMPARE(int(VariedLiveStatus(steady, 150, 9).inputs[0]), int(steady.inputs[0] + 250 + ripple));
}

void TestLiveVariation::mains_dipsForThreeSecondsEveryNinety_data() {
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("mains");  // 12.4 V steady, 9.8 V in a dip
    QTest::newRow("before the first dip") << 44.9 << 124;
    QTest::newRow("the first dip begins") << 45.0 << 98;
    QTest::newRow("inside it") << 47.9 << 98;
    QTest::newRow("over") << 48.1 << 124;
    QTest::newRow("the next one") << 136.0 << 98;
}

void TestLiveVariation::mains_dipsForThreeSecondsEveryNinety() {
    QFETCH(double, seconds);
    QFETCH(int, mains);
    QCOMPARE(int(VariedLiveStatus(SimLiveStatus{}, seconds, 12).mains), mains);
}

void TestLiveVariation::temperature_followsTheHours_data() {
    QTest::addColumn<double>("hour");
    QTest::addColumn<int>("degrees");  // 25 steady, 4 up or down
    QTest::newRow("9 o'clock") << 9.0 << 25;
    QTest::newRow("15 o'clock, the warmest") << 15.0 << 29;
    QTest::newRow("3 o'clock, the coolest") << 3.0 << 21;
}

void TestLiveVariation::temperature_followsTheHours() {
    QFETCH(double, hour);
    QFETCH(int, degrees);
    QCOMPARE(int(VariedLiveStatus(SimLiveStatus{}, 0, hour).temperature), degrees);
}

void TestLiveVariation::everyValue_staysInItsRange_andTheRestIsKept() {
    SimLiveStatus edge;
    edge.inputs[0] = 4090;
    edge.signalLevel = 30;
    edge.mains = 10;
    for (double t = 0; t < 1800; t += 0.7) {
        const SimLiveStatus live = VariedLiveStatus(edge, t, std::fmod(t / 60, 24));
        QVERIFY(live.inputs[0] <= 4095);
        QVERIFY(live.signalLevel <= 31);
        QCOMPARE(live.battery, edge.battery);
        QCOMPARE(live.outputs, edge.outputs);
        QCOMPARE(live.inputs[1], edge.inputs[1]);
        QCOMPARE(live.balance, edge.balance);
    }
}

QTEST_APPLESS_MAIN(TestLiveVariation)
#include "tst_live_variation.moc"
