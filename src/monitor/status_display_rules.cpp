/*
 * Pure functions that turn raw status-record fields into panel texts, bar values and colours, with
 * no widgets and no state. Texts go through QCoreApplication::translate in the "StatusDisplay"
 * context. Numbers get the locale's decimal separator, which DecimalSeparator reduces to one
 * character. The only input that depends on the panel is the arming colour, because the blinking
 * mode needs to know the colour shown now.
 */
#include "monitor/status_display_rules.h"

#include <QCoreApplication>

#include <cmath>

#include "config/number_format.h"

namespace krx {
namespace {

constexpr std::uint8_t kBatteryFull = 100;
constexpr std::uint8_t kBatteryTesting = 254;
constexpr std::uint8_t kMainsNoise = 5;  // readings below this are noise of a dead input
constexpr int kBalanceSignificantDigits = 7;
constexpr int kBalanceDecimals = 2;


}  // namespace

const QString kNoBindingIdText = QString(48, QLatin1Char(' ')) + QLatin1Char('-');
const QString kNoUniqueIdText = QStringLiteral(
    "- - - - - - - -  - - - - - - - -  - - - - - - - -  - - - - - - - -");

QString IdentifierText(const std::array<std::uint32_t, 4>& words, const QString& whenZero) {
    // Only all four words zero gives the placeholder. Otherwise each word is zero-padded to 8
    // upper-case hex digits, so {0x1A,0,0,0} reads "0000001A 00000000 00000000 00000000".
    if (words == std::array<std::uint32_t, 4>{}) return whenZero;
    QStringList parts;
    for (std::uint32_t w : words) {
        parts << QStringLiteral("%1").arg(w, 8, 16, QLatin1Char('0')).toUpper();
    }
    return parts.join(QLatin1Char(' '));
}

int GsmStateTextIndex(std::uint8_t code) {
    // Codes 0..10 index their own text, and any code from 11 upward clamps to the last text, so
    // 200 gives 11.
    return code < kGsmStateTextCount - 1 ? code : kGsmStateTextCount - 1;
}

ArmPanelLook ArmPanelLookFor(std::uint8_t code, ArmColour current) {
    switch (code) {
        case 0:
            return {1, ArmColour::ButtonFace};
        case 1:
            // Each call flips the colour: button face becomes red, while red or amber becomes
            // button face.
            return {3, current == ArmColour::ButtonFace ? ArmColour::Red : ArmColour::ButtonFace};
        case 2:
            return {0, ArmColour::Red};
        case 3:
            return {2, ArmColour::Amber};
        default:
            // Codes above 3, kArmingUnknown among them, give an empty text on button face.
            return {-1, ArmColour::ButtonFace};
    }
}

std::optional<int> BatteryPercent(std::uint8_t raw) {
    // Only 0..100 are percentages. The testing code and any other value above 100 give none.
    if (raw <= kBatteryFull) return raw;
    return std::nullopt;
}

// The raw value is in tenths of a volt, and 0..4 read as 0, so 124 gives 12.4 V and 3 gives 0.0 V.
double MainsVolts(std::uint8_t raw) { return (raw < kMainsNoise ? 0 : raw) / 10.0; }

BatteryLook BatteryLookFor(std::uint8_t raw) {
    if (BatteryPercent(raw)) {
        return {QString::number(raw) + QLatin1Char('%'), raw,
                QCoreApplication::translate("StatusDisplay", "\nАккумулятор подключен")};
    }
    // Past the percentages, only the testing code gets its own message; every other value above
    // 100 counts as no battery.
    if (raw == kBatteryTesting) {
        return {QStringLiteral("0%"), 0,
                QCoreApplication::translate("StatusDisplay", "Тестирование АКБ,\nподождите (не более 1 мин.)")};
    }
    return {QStringLiteral("0%"), 0, QCoreApplication::translate("StatusDisplay", "\nАккумулятор не подключен")};
}

MainsLook MainsLookFor(std::uint8_t raw, const QLocale& locale) {
    const double volts = MainsVolts(raw);
    return {QString::fromStdString(FormatFixed(volts, 1, DecimalSeparator(locale))) + QCoreApplication::translate("StatusDisplay", " В"),
            int(volts * 10 + 0.5)};
}

TemperatureLook TemperatureLookFor(std::int8_t value, bool valid, const QLocale& locale,
                                   const QString& shownCaption) {
    if (!valid) {
        // With no valid reading, the caption becomes the not-available text, the bar is hidden and
        // the value text is empty.
        return {QCoreApplication::translate("StatusDisplay", "Текущее значение температуры не доступно"), false, 0, QString()};
    }
    const std::string number = FormatGeneral(value, 3, DecimalSeparator(locale));
    return {shownCaption, true, value,
            QString::fromStdString(number) + QStringLiteral("° C")};
}

QString BalanceText(bool valid, float value, const QLocale& locale) {
    if (!valid) return QString();
    double amount = value;
    if (std::isfinite(amount) && amount != 0.0) {
        // Keep no more significant digits than the controller's single float
        // can carry, so that noise in the last bits never shows as kopecks.
        const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(amount))));
        // For 1234.5678 the magnitude is 3 and the scale is 10^(7-1-3)=1000, so the amount becomes
        // 1234.568 and then shows with 2 decimals as 1234.57.
        const double scale = std::pow(10.0, kBalanceSignificantDigits - 1 - magnitude);
        amount = std::round(amount * scale) / scale;
    }
    return QCoreApplication::translate("StatusDisplay", "Баланс лицевого счета: ") +
           locale.toCurrencyString(amount, QString(), kBalanceDecimals);
}

QString ControllerClockText(const StatusValues& s) {
    auto two = [](std::uint8_t v) { return QString::number(v / 10) + QString::number(v % 10); };
    return two(s.day) + QLatin1Char('.') + two(s.month) + QLatin1Char('.') + two(s.year) +
           QLatin1Char(' ') + two(s.hour) + QLatin1Char(':') + two(s.minute) + QLatin1Char(':') +
           two(s.second);
}

QString PcClockText(const QDateTime& now) {
    return now.toString(QStringLiteral("dd.MM.yy hh:mm:ss"));
}

char DecimalSeparator(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    // A single ASCII separator such as ',' passes through. A longer or non-ASCII separator falls
    // back to '.'.
    if (point.size() == 1 && point.at(0).unicode() < 0x80) return point.at(0).toLatin1();
    return '.';
}

}  // namespace krx
