/*
 * Wraps a decoded status record with its arrival time and the four inputs' configured scales, and
 * turns it into unit values for the trends, the CSV log and JSON. The accessors return nothing for
 * whatever the record marks as not valid. One column table, walked by VisitFields, produces the
 * CSV header, the CSV line and the JSON object, so names, order and values always line up. The
 * walk starts with "time" and adds a unit column after each input value column.
 */
#include "monitor/status_sample.h"

#include <QDateTime>
#include <QJsonValue>

#include "config/input_section.h"
#include "monitor/status_display_rules.h"
#include "monitor/trend_store.h"

namespace krx {

namespace {

// The columns in order, each with how it reads off a sample.
struct Column {
    QString name;
    // The lambdas in the table capture nothing, so they convert to this plain function pointer.
    std::optional<double> (*value)(const StatusSample&);
};

// Input is the 0-based index: input1 is Counts<0>.
template <int Input>
std::optional<double> Counts(const StatusSample& s) {
    const auto c = s.inputCounts(Input);
    return c ? std::optional<double>(*c) : std::nullopt;
}
template <int Input>
std::optional<double> Value(const StatusSample& s) {
    const auto v = s.inputValue(Input);
    return v ? std::optional<double>(v->value) : std::nullopt;
}

const std::vector<Column>& Columns() {
    // Built once, on the first call. This order is the CSV column order. Any column added here
    // shifts every later field in new log lines. The "_value" columns must stay in input order
    // 1..4, because VisitFields pairs the k-th of them with input k-1.
    static const std::vector<Column> columns = {
        {QStringLiteral("input1_counts"), &Counts<0>},
        {QStringLiteral("input2_counts"), &Counts<1>},
        {QStringLiteral("input3_counts"), &Counts<2>},
        {QStringLiteral("input4_counts"), &Counts<3>},
        {QStringLiteral("input1_value"), &Value<0>},
        {QStringLiteral("input2_value"), &Value<1>},
        {QStringLiteral("input3_value"), &Value<2>},
        {QStringLiteral("input4_value"), &Value<3>},
        {QStringLiteral("mains_v"), [](const StatusSample& s) { return std::optional<double>(s.mainsVolts()); }},
        {QStringLiteral("battery_percent"),
         [](const StatusSample& s) {
             const auto p = s.batteryPercent();
             return p ? std::optional<double>(*p) : std::nullopt;
         }},
        {QStringLiteral("gsm_level"), [](const StatusSample& s) { return std::optional<double>(s.status.gsmSignal); }},
        {QStringLiteral("gsm_state"), [](const StatusSample& s) { return std::optional<double>(s.status.gsmState); }},
        {QStringLiteral("board_temperature_c"), [](const StatusSample& s) { return s.boardTemperature(); }},
        {QStringLiteral("balance"), [](const StatusSample& s) { return s.balance(); }},
        {QStringLiteral("arming_mode"),
         [](const StatusSample& s) { return std::optional<double>(s.status.armingMode); }},
        {QStringLiteral("outputs"), [](const StatusSample& s) { return std::optional<double>(s.status.outputs); }},
        {QStringLiteral("indicators"),
         [](const StatusSample& s) { return std::optional<double>(s.status.indicators); }},
    };
    return columns;
}

// Up to 10 significant digits with trailing zeros dropped, so 12.4 reads "12.4" and 100 reads
// "100".
QString Number(double v) { return QString::number(v, 'g', 10); }

QString TimeText(qint64 ms) {
    // Local time with milliseconds and no zone offset.
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

}  // namespace

std::array<InputScale, 4> InputScalesOf(const ConfigImage& image) {
    std::array<InputScale, 4> scales;
    for (int i = 0; i < 4; ++i) {
        InputSettings input;
        // LoadInput numbers inputs 1..4, while the array is indexed 0..3.
        LoadInput(i + 1, input, image, '.');
        scales[std::size_t(i)] = {input.sensType, QString::fromStdString(input.minVal),
                                  QString::fromStdString(input.maxVal)};
    }
    return scales;
}

std::optional<int> StatusSample::inputCounts(int input) const {
    // One validity flag covers all four inputs. An index outside 0..3 also gives none.
    if (!status.inputValueValid || input < 0 || input > 3) return std::nullopt;
    return status.inputValues[std::size_t(input)];
}

std::optional<InputReading> StatusSample::inputValue(int input) const {
    const auto counts = inputCounts(input);
    if (!counts) return std::nullopt;
    const InputScale& scale = scales[std::size_t(input)];
    // The raw counts become a reading in the sensor's units, taken from the input's configured
    // type and scale texts.
    return InputValueInUnits(scale.sensorType, scale.minText, scale.maxText, *counts);
}

double StatusSample::mainsVolts() const { return MainsVolts(status.mainsVoltage); }
std::optional<int> StatusSample::batteryPercent() const { return BatteryPercent(status.batteryCharge); }
std::optional<double> StatusSample::boardTemperature() const {
    return status.temperatureValid ? std::optional<double>(status.boardTemperature) : std::nullopt;
}
std::optional<double> StatusSample::balance() const {
    return status.balanceValid ? std::optional<double>(status.balance) : std::nullopt;
}

void RecordSample(TrendStore& store, const StatusSample& s) {
    const auto put = [&](TrendSeries series, std::optional<double> v) {
        // A value the record does not hold adds no point, so its series gets a gap rather than a
        // zero. Each value is stored as a float.
        if (v) store.add(series, s.ms, float(*v));
    };
    for (int i = 0; i < 4; ++i) {
        const auto counts = s.inputCounts(i);
        // This needs Input1Counts..Input4Counts, and Input1Value..Input4Value, to be consecutive
        // enumerators: i=2 gives Input3Counts and Input3Value.
        put(TrendSeries(int(TrendSeries::Input1Counts) + i), counts ? std::optional<double>(*counts) : std::nullopt);
        const auto value = s.inputValue(i);
        put(TrendSeries(int(TrendSeries::Input1Value) + i), value ? std::optional<double>(value->value) : std::nullopt);
    }
    put(TrendSeries::MainsVoltage, s.mainsVolts());
    const auto battery = s.batteryPercent();
    put(TrendSeries::BatteryCharge, battery ? std::optional<double>(*battery) : std::nullopt);
    // The GSM level is always stored. The four event kinds below are added for every sample,
    // whatever the validity flags.
    put(TrendSeries::GsmLevel, s.status.gsmSignal);
    put(TrendSeries::BoardTemperature, s.boardTemperature());
    put(TrendSeries::Balance, s.balance());
    store.addEvent(s.ms, TrendEventKind::Outputs, s.status.outputs);
    store.addEvent(s.ms, TrendEventKind::Indicators, s.status.indicators);
    store.addEvent(s.ms, TrendEventKind::ArmingMode, s.status.armingMode);
    store.addEvent(s.ms, TrendEventKind::GsmState, s.status.gsmState);
}

QString InputUnitName(InputUnit unit) {
    switch (unit) {
        case InputUnit::Volts: return QStringLiteral("V");
        case InputUnit::Scale: return QStringLiteral("scale");
        case InputUnit::Celsius: return QStringLiteral("C");
    }
    // Reached only for a value outside the enumerators, and gives an empty word.
    return {};
}

namespace {

// Every field of a sample in the columns' order: a number, a unit's word,
// or null for what the record does not hold.
template <class Visit>
void VisitFields(const StatusSample& s, Visit visit) {
    visit(QStringLiteral("time"), QJsonValue(TimeText(s.ms)));
    int input = 0;
    for (const Column& c : Columns()) {
        const auto v = c.value(s);
        // A missing value becomes a JSON null, which the CSV writes as an empty field.
        visit(c.name, v ? QJsonValue(*v) : QJsonValue());
        if (c.name.endsWith(QLatin1String("_value"))) {
            const auto reading = s.inputValue(input++);
            // chopped(6) drops "_value", so "input2_value" is followed by "input2_unit", empty
            // when the input has no reading.
            visit(c.name.chopped(6) + QStringLiteral("_unit"),
                  reading ? QJsonValue(InputUnitName(reading->unit)) : QJsonValue());
        }
    }
}

}  // namespace

QStringList StatusCsvColumns() {
    QStringList names;
    // Every name is visited whatever the values, so a default sample yields the complete header.
    VisitFields(StatusSample{}, [&names](const QString& name, const QJsonValue&) { names << name; });
    return names;
}

QString StatusCsvLine(const StatusSample& s) {
    QStringList fields;
    VisitFields(s, [&fields](const QString&, const QJsonValue& v) {
        // Numbers go through Number, the time and unit words stay as they are, and nulls become
        // empty. A sample without a battery reading therefore has two commas in a row.
        fields << (v.isDouble() ? Number(v.toDouble()) : v.toString());
    });
    return fields.join(QLatin1Char(','));
}

QJsonObject StatusJson(const StatusSample& s) {
    QJsonObject o;
    VisitFields(s, [&o](const QString& name, const QJsonValue& v) { o.insert(name, v); });
    return o;
}

}  // namespace krx
