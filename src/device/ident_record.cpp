/*
 * Decodes the fixed-size identification record into IdentValues, formats its versions and ids as
 * text, and judges whether the controller is the supported model and firmware. JudgeIdentification
 * checks the device name first, then the modification and software version joined as the panel
 * text, against a one-entry list. Each refusal carries the fault, the text that was refused and
 * the message shown to the technician.
 */
#include "device/ident_record.h"

#include "device/record_fields.h"

namespace krx {
namespace {

using namespace record_fields;

// Each text field keeps one byte fewer than its width, so the last byte of the field is never
// read.
constexpr std::size_t kNameChars = ident::kNameWidth - 1;  // the ninth byte is ignored
constexpr std::size_t kDateChars = ident::kDateWidth - 1;
constexpr std::size_t kCountryChars = ident::kCountryWidth - 1;
constexpr std::size_t kImeiChars = ident::kImeiWidth - 1;

QString HexByte(unsigned value) {
    // Masks to eight bits and pads to two upper-case hex digits: 0x0A gives "0A", and 0x1FF gives
    // "FF".
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

IdentValues DecodeIdentRecord(std::span<const std::uint8_t, ident::kSize> r) {
    IdentValues v;
    v.deviceName = Text(r, ident::kDeviceName, kNameChars);
    v.modification = Text(r, ident::kModification, kNameChars);
    v.hardwareVersion = U16(r, ident::kHardwareVersion);
    v.softwareVersion = U16(r, ident::kSoftwareVersion);
    v.bootLoaderVersion = U16(r, ident::kBootVersion);
    v.productionDate = Text(r, ident::kProductionDate, kDateChars);
    v.countryCode = Text(r, ident::kCountryCode, kCountryChars);
    v.bindingId = Words(r, ident::kBindingId);
    v.imei = Text(r, ident::kImei, kImeiChars);
    v.uniqueId = Words(r, ident::kUniqueId);
    return v;
}

IdentValues PlaceholderIdentValues() {
    IdentValues v;
    v.deviceName = QStringLiteral("--------");
    v.modification = QStringLiteral("--------");
    v.productionDate = QStringLiteral("-----------");
    v.countryCode = QStringLiteral("---");
    v.imei = QStringLiteral("---------------");
    return v;
}

QString VersionText(std::uint16_t version) {
    if (version == 0) return QStringLiteral("--.--");
    // The high byte, then the low one masked by HexByte: 0x0110 gives "01.10".
    return HexByte(version >> 8) + QLatin1Char('.') + HexByte(version);
}

QString VersionPanelText(const IdentValues& ident) {
    return ident.modification + QLatin1Char('.') + VersionText(ident.softwareVersion);
}

QStringList SupportedVersions() {
    // The list holds only "LT.01.01": modification LT with software version 0x0101.
    return {QStringLiteral("LT") + QLatin1Char('.') + QStringLiteral("01.01")};
}

// The comparison is exact, so "krx310" is refused.
bool IsSupportedDevice(const QString& deviceName) { return deviceName == SupportedDeviceName; }

bool IsSupportedVersion(const QString& versionPanelText) {
    return SupportedVersions().contains(versionPanelText, Qt::CaseSensitive);
}

QString DeviceNotSupportedText(const QString& deviceName) {
    return QStringLiteral("Устройство ") + deviceName + QStringLiteral(" не поддерживается");
}

QString VersionNotSupportedText(const QString& versionText) {
    return QStringLiteral("Версия ") + versionText + QStringLiteral(" не поддерживается");
}

IdentVerdict JudgeIdentification(const IdentValues& ident) {
    if (!IsSupportedDevice(ident.deviceName)) {
        return {Fault::NotSupported, ident.deviceName, DeviceNotSupportedText(ident.deviceName)};
    }
    // Reached only for the supported device name, so a version refusal never hides a wrong device.
    const QString version = VersionPanelText(ident);
    if (!IsSupportedVersion(version)) {
        return {Fault::VersionNotSupported, version, VersionNotSupportedText(version)};
    }
    return {};
}

QString IdWordsText(const std::array<std::uint32_t, 4>& words, QStringView separator) {
    QStringList parts;
    // Each word becomes eight upper-case hex digits, zero-padded: 0x1A2B gives "00001A2B".
    for (std::uint32_t w : words) parts << QString::asprintf("%08X", w);
    return parts.join(separator);
}

QStringList IdentificationValues(const IdentValues& ident) {
    // The country code and binding id are decoded but not listed here.
    return {ident.deviceName,
            ident.modification,
            VersionText(ident.hardwareVersion),
            VersionText(ident.softwareVersion),
            VersionText(ident.bootLoaderVersion),
            ident.productionDate,
            ident.imei,
            IdWordsText(ident.uniqueId)};
}

}  // namespace krx
