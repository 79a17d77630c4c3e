/*
 * Turns converter counts of an input's live value and its barriers into the texts, unit caption
 * and panel visibility of the level display, choosing the rule by sensor type index. Discrete and
 * disabled inputs show percent or volts of full scale. Analogue and THX-31 inputs map counts
 * linearly onto the scale typed into their min and max fields. THX-21 inputs use the controller's
 * own conversion. The alarm and barrier functions pass through to the configuration's barrier
 * rules, and calibration shifts a typed scale using the same linear mapping.
 */
#include "monitor/input_level_rules.h"

#include <QCoreApplication>

#include "config/barrier_rules.h"
#include "config/number_format.h"

namespace krx {
namespace {

QString General(double value, int digits, char separator) {
    return QString::fromStdString(FormatGeneral(value, digits, separator));
}

// Maps counts 0..maximum linearly onto min..max, computed in double: min 0, max 100 and 2048
// counts of 4095 give about 50.01.
double ScaleValue(double min, double max, int counts, int maximum) {
    return min + (max - min) * counts / maximum;
}

}  // namespace

double ReadScaleNumber(const QString& text) { return ReadDecimalNumber(text.toStdString()); }

double Thx21Celsius(int counts) { return Thx21Hundredths(counts) * 0.01; }

std::optional<LevelLabels> ComputeLevelLabels(const LevelLabelInputs& in, char sep) {
    LevelLabels out;
    switch (in.sensorType) {
        case kSensorDisabled:
        case kSensorDiscrete: {
            out.unitButtonVisible = true;
            // A calibrate caption left from an analogue type becomes the percent caption, so such
            // an input starts in percent.
            out.unitCaption =
                in.unitCaption == kUnitCaptionCalibrate ? kUnitCaptionPercent : in.unitCaption;
            const bool volts = out.unitCaption == kUnitCaptionVolts;
            // Full scale reads 10 V or 100 %: a high barrier of 2048 with maximum 4095 shows "50
            // %", or "5 V".
            const double full = volts ? 10.0 : 100.0;
            const QString unit = volts ? QCoreApplication::translate("StatusDisplay", " В") : QStringLiteral(" %");
            out.high = General(in.high * full / in.highMaximum, 3, sep) + unit;
            out.low = General(in.low * full / in.lowMaximum, 3, sep) + unit;
            out.live = General(in.live * full / kLevelMaximum, 3, sep) + unit;
            return out;
        }
        case kSensorAnalogue:
        case kSensorThx31: {
            out.unitButtonVisible = true;
            out.unitCaption = kUnitCaptionCalibrate;
            out.analoguePanelVisible = true;
            const double min = ReadScaleNumber(in.minText);
            const double max = ReadScaleNumber(in.maxText);
            const QString unit =
                in.sensorType == kSensorThx31 ? QStringLiteral("° C") : QString();
            // Both barriers are read against the high bar's range; the two
            // ranges are the same.
            out.high = General(ScaleValue(min, max, in.high, in.highMaximum), 4, sep) + unit;
            out.low = General(ScaleValue(min, max, in.low, in.highMaximum), 4, sep) + unit;
            out.live = General(ScaleValue(min, max, in.live, kLevelMaximum), 4, sep) + unit;
            return out;
        }
        case kSensorThx21: {
            // The caption is passed through, and the button stays hidden because LevelLabels hides
            // it by default.
            out.unitCaption = in.unitCaption;
            const QString unit = QStringLiteral("° C");
            out.high = General(Thx21Celsius(in.high), 3, sep) + unit;
            out.low = General(Thx21Celsius(in.low), 3, sep) + unit;
            out.live = General(Thx21Celsius(in.live), 3, sep) + unit;
            return out;
        }
        default:
            // No selection (-1), or an index past THX-31, leaves the display as it is.
            return std::nullopt;
    }
}

std::optional<InputReading> InputValueInUnits(int sensorType, const QString& minText, const QString& maxText,
                                              int counts) {
    switch (sensorType) {
        case kSensorDisabled:
        case kSensorDiscrete:
            // Unlike the labels, the trends keep discrete inputs in volts whatever the caption
            // says.
            return InputReading{ScaleValue(0.0, 10.0, counts, kLevelMaximum), InputUnit::Volts};
        case kSensorAnalogue:
        case kSensorThx31:
            return InputReading{ScaleValue(ReadScaleNumber(minText), ReadScaleNumber(maxText), counts, kLevelMaximum),
                                sensorType == kSensorThx31 ? InputUnit::Celsius : InputUnit::Scale};
        case kSensorThx21:
            return InputReading{Thx21Celsius(counts), InputUnit::Celsius};
        default:
            return std::nullopt;
    }
}

bool NextAlarmState(int level, int v, int low, int high, bool alarmNow) {
    return ZoneActive(level, v, low, high, alarmNow);
}

Barriers AfterHighBarrierMoved(Barriers b) {
    MoveHiBarrier(b.high, b.high, b.low);
    return b;
}

Barriers AfterLowBarrierMoved(Barriers b) {
    MoveLoBarrier(b.low, b.low, b.high);
    return b;
}

QString ToggledUnitCaption(const QString& caption) {
    return caption == kUnitCaptionPercent ? kUnitCaptionVolts : kUnitCaptionPercent;
}

ScaleTexts CalibratedScale(const ScaleTexts& scale, int live, double wanted, char sep) {
    const double min = ReadScaleNumber(scale.minText);
    const double max = ReadScaleNumber(scale.maxText);
    // Both ends move by the gap between the wanted reading and the current one, which keeps the
    // span: scale 0..100 with live 2048 reads about 50.01, so wanted 60 gives about
    // 9.988..109.988.
    const double offset = wanted - ScaleValue(min, max, live, kLevelMaximum);
    return {General(min + offset, 7, sep), General(max + offset, 7, sep)};
}

}  // namespace krx
