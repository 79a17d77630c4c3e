// The input level display: labels per sensor type and unit, the alarm colour
// with its hysteresis, barrier coupling and calibration.

#include <QtTest>

#include "monitor/input_level_rules.h"

using namespace krx;

// Tests the plain rules behind the input level display. They cover reading the scale numbers a
// user types, turning raw counts into labelled texts for each sensor type and unit, the alarm
// state with and without memory, keeping the two barriers in order, toggling the unit caption,
// calibrating a scale, and the numeric reading kept for trends. Every function is called with
// plain values and returns a result, so no case needs setup or shares state. The row names treat
// counts 0 and 4095 as the bottom and top of the scale.
class TestInputLevelRules : public QObject {
    Q_OBJECT
private slots:
    void readScaleNumber_data();
    void readScaleNumber();

    void labels_discreteAndDisabled_data();
    void labels_discreteAndDisabled();
    void labels_analogueScale_data();
    void labels_analogueScale();
    void labels_thx21_data();
    void labels_thx21();
    void labels_noSensorTypeChangesNothing();
    void valueInUnits_asTheTrendsKeepIt_data();
    void valueInUnits_asTheTrendsKeepIt();

    void alarm_levels_data();
    void alarm_levels();
    void alarm_hysteresisKeepsColourBetweenBarriers();

    void barriers_followEachOther_data();
    void barriers_followEachOther();
    void unitButton_toggles_data();
    void unitButton_toggles();
    void calibration_shiftsScaleSoLiveReadsWanted();
};

void TestInputLevelRules::readScaleNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    // ReadScaleNumber reads the longest leading number, accepts a comma or a point as the decimal
    // mark, and gives 0 when no number starts the text. For example, "1.2.3" stops at the second
    // point and gives 1.2, "1e" drops the bare exponent letter and gives 1, and " -3.5x" shows
    // that leading blanks are skipped.
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("not a number") << "abc" << 0.0;
    QTest::newRow("comma") << "4,5" << 4.5;
    QTest::newRow("point") << "4.5" << 4.5;
    QTest::newRow("trailing text") << "12abc" << 12.0;
    QTest::newRow("blanks and sign") << " -3.5x" << -3.5;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("bare exponent letter") << "1e" << 1.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("second point ends it") << "1.2.3" << 1.2;
    QTest::newRow("second comma ends it") << "1,2,3" << 1.2;
}

void TestInputLevelRules::readScaleNumber() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(ReadScaleNumber(text), value);
}

void TestInputLevelRules::labels_discreteAndDisabled_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("live");
    QTest::addColumn<QString>("captionAfter");
    QTest::addColumn<QStringList>("labels");  // high, low, live
    // The caption going in names the unit that is not shown. With "%" the labels come out in
    // volts, and with "В" or "K" they come out in percent. Worked values: 2730 counts is
    // 2730*10/4095 = 6.67 V, 1000 counts is 2.44 V, and 1365 counts is 33.33 %, shown as "33.3 %".
    // Labels keep three significant digits and drop trailing zeros, so 10 is shown as "10".
    QTest::newRow("volts at the top") << 1 << "%" << 4095 << 0 << 4095 << "%"
                                      << QStringList{"10 В", "0 В", "10 В"};
    QTest::newRow("percent, three digits") << 1 << "В" << 2048 << 1365 << 0 << "В"
                                           << QStringList{"50 %", "33.3 %", "0 %"};
    QTest::newRow("disabled input in volts") << 0 << "%" << 2730 << 1365 << 1000 << "%"
                                             << QStringList{"6.67 В", "3.33 В", "2.44 В"};
    QTest::newRow("calibration caption becomes percent")
        << 1 << "K" << 4095 << 0 << 0 << "В" << QStringList{"100 %", "0 %", "0 %"};
}

void TestInputLevelRules::labels_discreteAndDisabled() {
    QFETCH(int, type);
    QFETCH(QString, caption);
    QFETCH(int, high);
    QFETCH(int, low);
    QFETCH(int, live);
    QFETCH(QString, captionAfter);
    QFETCH(QStringList, labels);
    LevelLabelInputs in;
    in.sensorType = type;
    in.unitCaption = caption;
    in.high = high;
    in.low = low;
    in.live = live;
    // The second argument is the decimal separator used in the labels.
    const auto out = ComputeLevelLabels(in, '.');
    QVERIFY(out.has_value());
    QCOMPARE((QStringList{out->high, out->low, out->live}), labels);
    QCOMPARE(out->unitCaption, captionAfter);
    // Types 0 and 1 show the unit button but never the analogue panel.
    QVERIFY(out->unitButtonVisible);
    QVERIFY(!out->analoguePanelVisible);
}

void TestInputLevelRules::labels_analogueScale_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("minText");
    QTest::addColumn<QString>("maxText");
    QTest::addColumn<int>("live");
    QTest::addColumn<QString>("liveText");
    // For analogue types, live counts map linearly from 0..4095 onto minText..maxText, with four
    // significant digits. An empty min reads as 0, so 2048 counts on 0..10 gives 5.0012, shown as
    // "5.001". When both ends are equal the label is min whatever the count. Type 4 adds "° C".
    QTest::newRow("4..20 at the top") << 2 << "4" << "20" << 4095 << "20";
    QTest::newRow("comma accepted") << 2 << "4,5" << "20" << 0 << "4.5";
    QTest::newRow("four digits") << 2 << "" << "10" << 2048 << "5.001";
    QTest::newRow("equal ends show min") << 2 << "7" << "7" << 3000 << "7";
    QTest::newRow("thx-31 in degrees") << 4 << "-50" << "150" << 4095 << "150° C";
    QTest::newRow("thx-31 bottom") << 4 << "-50" << "150" << 0 << "-50° C";
}

void TestInputLevelRules::labels_analogueScale() {
    QFETCH(int, type);
    QFETCH(QString, minText);
    QFETCH(QString, maxText);
    QFETCH(int, live);
    QFETCH(QString, liveText);
    LevelLabelInputs in;
    in.sensorType = type;
    // The caption goes in as "В" and, for these types, comes back as "K".
    in.unitCaption = QStringLiteral("В");
    in.minText = minText;
    in.maxText = maxText;
    in.live = live;
    in.high = 4095;
    in.low = 0;
    const auto out = ComputeLevelLabels(in, '.');
    QVERIFY(out.has_value());
    QCOMPARE(out->live, liveText);
    QCOMPARE(out->unitCaption, QStringLiteral("K"));
    QVERIFY(out->unitButtonVisible);
    QVERIFY(out->analoguePanelVisible);
}

void TestInputLevelRules::labels_thx21_data() {
    QTest::addColumn<int>("counts");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("text");
    // These labels come from the formula given in the valueInUnits rows. 0 counts gives -50.20,
    // shown as "-50.2° C"; 2048 counts gives 116.97, rounded to three significant digits as "117°
    // C". The separator argument replaces the point.
    QTest::newRow("bottom") << 0 << '.' << "-50.2° C";
    QTest::newRow("middle") << 2048 << '.' << "117° C";
    QTest::newRow("top") << 4095 << '.' << "284° C";
    QTest::newRow("system separator") << 0 << ',' << "-50,2° C";
}

void TestInputLevelRules::labels_thx21() {
    QFETCH(int, counts);
    QFETCH(char, separator);
    QFETCH(QString, text);
    LevelLabelInputs in;
    // THX-21 ignores the caption and hides both the unit button and the analogue panel. High, low
    // and live all use the same conversion.
    in.sensorType = kSensorThx21;
    in.unitCaption = QStringLiteral("%");
    in.high = counts;
    in.low = counts;
    in.live = counts;
    const auto out = ComputeLevelLabels(in, separator);
    QVERIFY(out.has_value());
    QCOMPARE(out->high, text);
    QCOMPARE(out->low, text);
    QCOMPARE(out->live, text);
    QVERIFY(!out->unitButtonVisible);
    QVERIFY(!out->analoguePanelVisible);
}

void TestInputLevelRules::labels_noSensorTypeChangesNothing() {
    LevelLabelInputs in;
    // Types -1 and 5 give no result at all, so the caller leaves the display as it was.
    in.sensorType = -1;
    QVERIFY(!ComputeLevelLabels(in, '.').has_value());
    in.sensorType = 5;
    QVERIFY(!ComputeLevelLabels(in, '.').has_value());
}

void TestInputLevelRules::alarm_levels_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("live");
    QTest::addColumn<bool>("alarm");
    // Barriers L = 1000, H = 3000 in every row.
    QTest::newRow("0: at low") << 0 << 1000 << true;
    // Going by the rows, level 0 alarms at either barrier but not between them, and level 2 alarms
    // at either barrier but not below low. Level 1 alarms at low but not above high, and level 3
    // alarms at high but not below it.
    QTest::newRow("0: between") << 0 << 2000 << false;
    QTest::newRow("0: at high") << 0 << 3000 << true;
    QTest::newRow("1: at low") << 1 << 1000 << true;
    QTest::newRow("1: above high") << 1 << 3500 << false;
    QTest::newRow("2: at low") << 2 << 1000 << true;
    QTest::newRow("2: at high") << 2 << 3000 << true;
    QTest::newRow("2: below low") << 2 << 999 << false;
    QTest::newRow("3: at high") << 3 << 3000 << true;
    QTest::newRow("3: below high") << 3 << 2999 << false;
}

void TestInputLevelRules::alarm_levels() {
    QFETCH(int, level);
    QFETCH(int, live);
    QFETCH(bool, alarm);
    // The plain levels ignore what was shown before.
    QCOMPARE(NextAlarmState(level, live, 1000, 3000, false), alarm);
    QCOMPARE(NextAlarmState(level, live, 1000, 3000, true), alarm);
}

void TestInputLevelRules::alarm_hysteresisKeepsColourBetweenBarriers() {
    bool alarm = false;
    QList<bool> low;
    // Level 4: 900, below low, turns the alarm on; 2000, between the barriers, keeps it on; 3100,
    // above high, clears it; 2000 then keeps it off. Level 5 is the mirror image: it turns on
    // above high and clears below low.
    for (int v : {900, 2000, 3100, 2000}) low << (alarm = NextAlarmState(4, v, 1000, 3000, alarm));
    QCOMPARE(low, (QList<bool>{true, true, false, false}));

    alarm = false;
    QList<bool> high;
    for (int v : {2000, 3100, 2000, 900, 2000}) {
        high << (alarm = NextAlarmState(5, v, 1000, 3000, alarm));
    }
    QCOMPARE(high, (QList<bool>{false, true, true, false, false}));

    // No level selected: the colour stays as it is.
    QCOMPARE(NextAlarmState(-1, 0, 1000, 3000, true), true);
    QCOMPARE(NextAlarmState(-1, 0, 1000, 3000, false), false);
}

void TestInputLevelRules::barriers_followEachOther_data() {
    QTest::addColumn<bool>("highMoved");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("highAfter");
    QTest::addColumn<int>("lowAfter");
    // The barrier that was just moved wins. If high is moved below low, low is set to high; if low
    // is moved above high, high is set to low. Either way high >= low holds afterwards.
    QTest::newRow("high below low drags low") << true << 500 << 1365 << 500 << 500;
    QTest::newRow("high above low stays") << true << 3000 << 1365 << 3000 << 1365;
    QTest::newRow("low above high drags high") << false << 2730 << 3500 << 3500 << 3500;
    QTest::newRow("low below high stays") << false << 2730 << 100 << 2730 << 100;
}

void TestInputLevelRules::barriers_followEachOther() {
    QFETCH(bool, highMoved);
    QFETCH(int, high);
    QFETCH(int, low);
    QFETCH(int, highAfter);
    QFETCH(int, lowAfter);
    const Barriers b{high, low};
    const Barriers after = highMoved ? AfterHighBarrierMoved(b) : AfterLowBarrierMoved(b);
    QCOMPARE(after.high, highAfter);
    QCOMPARE(after.low, lowAfter);
}

void TestInputLevelRules::unitButton_toggles_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("after");
    QTest::newRow("percent to volts") << "В" << "%";
    QTest::newRow("volts to percent") << "%" << "В";
    QTest::newRow("anything else to percent") << "K" << "В";
}

void TestInputLevelRules::unitButton_toggles() {
    QFETCH(QString, caption);
    QFETCH(QString, after);
    QCOMPARE(ToggledUnitCaption(caption), after);
}

void TestInputLevelRules::calibration_shiftsScaleSoLiveReadsWanted() {
    // Live 2048 on 0..10 reads 5.001221...; wanting 6 shifts by 0.998779.
    const ScaleTexts scale = CalibratedScale({"0", "10"}, 2048, 6.0, '.');
    // The shift is the wanted value minus the current reading, here 6 - 5.001221 = 0.998779, and
    // it is added to both ends of the scale.
    QCOMPARE(scale.minText, QStringLiteral("0.998779"));
    QCOMPARE(scale.maxText, QStringLiteral("10.99878"));

    LevelLabelInputs in;
    in.sensorType = kSensorAnalogue;
    in.minText = scale.minText;
    in.maxText = scale.maxText;
    in.live = 2048;
    // Feeding the calibrated texts back in makes the live label at 2048 counts read exactly "6".
    QCOMPARE(ComputeLevelLabels(in, '.')->live, QStringLiteral("6"));

    // Comma-typed scales calibrate too, and the result uses the separator asked for.
    const ScaleTexts comma = CalibratedScale({"4,5", "20"}, 0, 5.0, ',');
    // At 0 counts the 4.5..20 scale reads 4.5; wanting 5 gives a shift of 0.5, so the ends become
    // 5 and 20.5.
    QCOMPARE(comma.minText, QStringLiteral("5"));
    QCOMPARE(comma.maxText, QStringLiteral("20,5"));
}

void TestInputLevelRules::valueInUnits_asTheTrendsKeepIt_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<int>("counts");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("unit");
    // The unit enum is converted to int so it fits a plain test data column.
    const int volts = int(InputUnit::Volts), scale = int(InputUnit::Scale), celsius = int(InputUnit::Celsius);
    // The level display's own examples: 10 V at full scale; 4..20 reads 20
    // at 4095; THX-21 at 0, 2048 and 4095 counts.
    QTest::newRow("discrete, full scale") << 1 << "" << "" << 4095 << 10.0 << volts;
    QTest::newRow("discrete, half") << 1 << "" << "" << 2048 << 2048 * 10.0 / 4095 << volts;
    QTest::newRow("disabled reads volts too") << 0 << "" << "" << 0 << 0.0 << volts;
    QTest::newRow("analogue 4..20 at full scale") << 2 << "4" << "20" << 4095 << 20.0 << scale;
    QTest::newRow("analogue 4,5..20 at zero") << 2 << "4,5" << "20" << 0 << 4.5 << scale;
    QTest::newRow("THX-31 -50..150 at full scale") << 4 << "-50" << "150" << 4095 << 150.0 << celsius;
    // (16*c - 32768) * 100 + 2292700, / 196, truncated, in hundredths.
    QTest::newRow("THX-21 at 0") << 3 << "" << "" << 0 << -50.20 << celsius;
    QTest::newRow("THX-21 at 2048") << 3 << "" << "" << 2048 << 116.97 << celsius;
    QTest::newRow("THX-21 at 4095") << 3 << "" << "" << 4095 << 284.07 << celsius;
}

void TestInputLevelRules::valueInUnits_asTheTrendsKeepIt() {
    QFETCH(int, type);
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(int, counts);
    QFETCH(double, value);
    QFETCH(int, unit);
    const std::optional<InputReading> r = InputValueInUnits(type, min, max, counts);
    QVERIFY(r);
    // A tolerance of 1e-9 is used instead of exact equality because the value comes from division.
    // On failure the message prints the actual value.
    QVERIFY2(std::abs(r->value - value) < 1e-9, qPrintable(QString::number(r->value, 'f', 6)));
    QCOMPARE(int(r->unit), unit);
    // A sensor type outside the known ones yields no reading.
    QVERIFY(!InputValueInUnits(-1, {}, {}, 100));
}

QTEST_GUILESS_MAIN(TestInputLevelRules)
#include "tst_input_level_rules.moc"
