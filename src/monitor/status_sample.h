#pragma once
// One decoded status record with the time it arrived and what the editor's
// configuration says about the four inputs (sensor type and scale): what
// the trends keep, what a line of the monitor log holds, and what krxctl
// monitor prints. Every value in the units a technician reads: volts,
// percent, degrees, and each input's live value in its sensor's units.

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "config/config_image.h"
#include "monitor/input_level_rules.h"
#include "monitor/record_decoders.h"

namespace krx {

class TrendStore;

// An input's sensor type (`ComboBoxSensType` index, -1 none) and scale texts.
struct InputScale {
    int sensorType = -1;
    QString minText;
    QString maxText;
};

// The sensor types and scales of inputs 1..4 in a configuration.
std::array<InputScale, 4> InputScalesOf(const ConfigImage& image);

struct StatusSample {
    qint64 ms = 0;  // when the record arrived, milliseconds since the epoch
    StatusValues status;
    std::array<InputScale, 4> scales;

    // Each value when the record holds it.
    std::optional<int> inputCounts(int input) const;  // input 0..3
    std::optional<InputReading> inputValue(int input) const;
    double mainsVolts() const;
    std::optional<int> batteryPercent() const;
    std::optional<double> boardTemperature() const;
    std::optional<double> balance() const;
};

// Puts every value of `sample` into the store, and the outputs, indicators,
// arming mode and GSM state as events.
void RecordSample(TrendStore& store, const StatusSample& sample);

// The monitor log's columns, and one record as a line of them (no line
// end): the local time with milliseconds, then the values with a dot for
// decimals; a value the record does not hold is empty.
QStringList StatusCsvColumns();
QString StatusCsvLine(const StatusSample& sample);
// The same as one JSON object, by the same names; a value the record does
// not hold is null.
QJsonObject StatusJson(const StatusSample& sample);

// The unit's word in a log: "V", "scale" or "C".
QString InputUnitName(InputUnit unit);

}  // namespace krx
