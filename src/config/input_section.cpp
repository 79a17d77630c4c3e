/*
 * Packs one input's settings into its record in the configuration image, reads them back, and
 * supplies the texts of every list those settings choose from. StoreInput and LoadInput share one
 * record layout: three text fields, bytes whose bit ranges each hold one list index, flag or
 * number, two raw single-precision floats for the scale, and two reaction lists. A field written
 * by one must be read from the same bits by the other. The item lists are function-local statics,
 * built on first use and kept for the program's life, so views and references to them stay valid.
 */
#include "config/input_section.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "config/barrier_rules.h"
#include "config/encoding.h"
#include "config/number_format.h"
#include "config/translatable.h"

namespace krx {

using namespace input_layout;

namespace {

// Inputs are numbered from 1. Zero, negative numbers and numbers past kRecordCount make StoreInput
// and LoadInput return without touching anything.
bool ValidInput(int input) { return input >= 1 && input <= kRecordCount; }

// Builds a list of "<n><suffix>" texts once and keeps them for views.
std::vector<std::string_view> NumberedItems(int count, int first, int step,
                                            std::string_view suffix,
                                            std::vector<std::string>& storage) {
    // `storage` must be empty on entry, because every string it holds becomes a view. It must also
    // never grow after the return: a later push_back could move the buffers of short strings and
    // leave the views dangling. Example: count 64, first 0, step 5 gives "0 Sec." through "315
    // Sec.".
    for (int k = 0; k < count; ++k) {
        storage.push_back(std::to_string(first + step * k) + std::string(suffix));
    }
    // The views are taken only after the loop has finished, so no push_back can move a string
    // under a view that already exists.
    return {storage.begin(), storage.end()};
}

float ToStoredFloat(double value) {
    // A number beyond the single-precision range is kept as the largest one
    // of its sign rather than becoming infinite.
    constexpr double kMax = std::numeric_limits<float>::max();
    // Example: 1e40 is stored as about 3.4028235e38, and -1e40 as its negative. Values inside the
    // range only lose the precision a float cannot hold.
    return static_cast<float>(std::clamp(value, -kMax, kMax));
}

// Writes one reaction per byte, starting at `at`, in list order. Each index is given the 8-bit
// width of the byte it fills.
void StoreReactions(const std::array<int, kReactionListLength>& list, std::size_t at,
                    ConfigImage& image) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        image.setU8(at + i, static_cast<std::uint8_t>(ListIndexToField(list[i], 8)));
    }
}

// Reads back the same bytes StoreReactions writes, one per list entry, checking each against
// kOutputReactionCount.
void LoadReactions(std::array<int, kReactionListLength>& list, std::size_t at,
                   const ConfigImage& image) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i] = FieldToListIndex(image.u8(at + i), kOutputReactionCount);
    }
}

}  // namespace

// These suggested sensor names are copied into the built-in interface texts as the sensor name
// suggestions.
const std::array<std::string_view, 8>& SensNameSuggestions() {
    static constexpr std::array<std::string_view, 8> kItems = {
        "КОМНАТА", "ГОСТИНАЯ", "ПРИХОЖАЯ", "ОКНО", "ДВЕРЬ", "DOOR", "WINDOW", "HALL"};
    return kItems;
}

// One set of suggested state words serves both the active and the passive state boxes.
const std::array<std::string_view, 13>& SensStateSuggestions() {
    static constexpr std::array<std::string_view, 13> kItems = {
        "ДВИЖЕНИЕ", "ДЫМ", "АКТИВЕН", "ОТКРЫТА", "ЗАКРЫТА", "НОРМА", "ON",
        "OFF",      "OPEN", "CLOSE",  "MOVE",    "SMOKE",   "CLEAR"};
    return kItems;
}

// The position in this list is what the level byte's low four bits hold. Sixteen entries fill
// exactly the sixteen values four bits can take.
const std::array<std::string_view, 16>& AverageTimeItems() {
    static constexpr std::array<std::string_view, 16> kItems = {
        "60 mSec.",  "120 mSec.", "240 mSec.", "360 mSec.", "480 mSec.", "660 mSec.",
        "840 mSec.", "1 Sec.",    "2 Sec.",    "3 Sec.",    "4 Sec.",    "6 Sec.",
        "8 Sec.",    "10 Sec.",   "12 Sec.",   "15 Sec."};
    return kItems;
}

// Six levels are indexed by a three-bit field, so the field values 6 and 7 name no entry.
const std::array<std::string_view, 6>& SensActLevelItems() {
    static constexpr std::array<std::string_view, 6> kItems = {
        "Низкий (Uвх. <= Нижн. гр.) или высокий (Uвх. >= Верхн. гр.)",
        "Низкий (Uвх. <= Нижн. гр.)",
        "Свободный (Нижн. гр. <= Uвх. <= Верхн. гр.)",
        "Высокий (Uвх. >= Верхн. гр.)",
        "Низкий гистерезисный (Uвх. <= Нижн. гр.)",
        "Высокий гистерезисный (Uвх. >= Верхн. гр.)"};
    return kItems;
}

// `storage` is declared first, so it is built before the views into it and destroyed after them.
// Its 64 entries of 5 seconds each, 0 to 315, match the six-bit delay field.
const std::vector<std::string_view>& DelayTimeItems() {
    static std::vector<std::string> storage;
    static const std::vector<std::string_view> kItems = NumberedItems(64, 0, 5, " Sec.", storage);
    return kItems;
}

// Indexed by the delay byte's top two bits; the value 3 names no entry.
const std::array<std::string_view, 3>& ReleToAlarmItems() {
    static constexpr std::array<std::string_view, 3> kItems = {
        "напрямую, сигналом на входе", "тревожным событием, с учетом блокировки",
        "тревожным событием, без учета блокировки"};
    return kItems;
}

// Indexed by bits 1 to 3 of the type byte. ChangeSensType and ScaleFieldsVisible compare against
// kSensTypeAnalog and kSensTypeThx31, not against positions in this list.
const std::array<std::string_view, 5>& SensTypeItems() {
    static constexpr std::array<std::string_view, 5> kItems = {
        "Запрещен", "Дискретный", "Аналоговый", "Термодатчик THX-21", "Термодатчик THX-31"};
    return kItems;
}

// Index 0 shows "1", so the stored two-bit value is one less than the number shown.
const std::array<std::string_view, 4>& ActiveTriggerNumItems() {
    static constexpr std::array<std::string_view, 4> kItems = {"1", "2", "3", "4"};
    return kItems;
}

// Index 0 shows a dash, and indexes 1 to 8 show their own number, so here the stored value and the
// shown number agree.
const std::array<std::string_view, 9>& ListenNumItems() {
    static constexpr std::array<std::string_view, 9> kItems = {" -", "1", "2", "3", "4",
                                                               "5",  "6", "7", "8"};
    return kItems;
}

// Three entries in a two-bit field, so the value 3 names no entry.
const std::array<std::string_view, 3>& SensorPwrSourceItems() {
    static constexpr std::array<std::string_view, 3> kItems = {
        "Порт питания датчиков (10VS)", "По шлейфу, со сбросом питания", "Другое"};
    return kItems;
}

// Four entries fill the two-bit field at bits 2 and 3 of the supply byte.
const std::array<std::string_view, 4>& AlarmTryItems() {
    static constexpr std::array<std::string_view, 4> kItems = {
        "без ограничения", "не более 1 раза", "не более 3 раз", "не более 7 раз"};
    return kItems;
}

// Shared by the active and the passive arming mode choices. Unlike the other lists here, its texts
// are marked for translation in the ConfigTexts context.
const std::array<std::string_view, 4>& ArmDisModeItems() {
    static constexpr std::array<std::string_view, 4> kItems = {
        QT_TRANSLATE_NOOP("ConfigTexts", "не менять"), QT_TRANSLATE_NOOP("ConfigTexts", "ОХРАНА"),
        QT_TRANSLATE_NOOP("ConfigTexts", "НАБЛЮДЕНИЕ"), QT_TRANSLATE_NOOP("ConfigTexts", "Противоположный")};
    return kItems;
}

// Sixteen delays from 10 to 160 in steps of 10, filling the four-bit alarm delay field.
const std::vector<std::string_view>& AlarmDelayTimeItems() {
    static std::vector<std::string> storage;
    static const std::vector<std::string_view> kItems =
        NumberedItems(16, 10, 10, " Сек.", storage);
    return kItems;
}

// Reads both texts as decimal numbers and narrows them to float. Equal ends are moved apart by one
// each, so a min and max of "5" and "5" become 4 and 6 and the scale keeps a nonzero span.
StoredScale ScaleFromTexts(std::string_view minText, std::string_view maxText) {
    StoredScale s{ToStoredFloat(ReadDecimalNumber(minText)),
                  ToStoredFloat(ReadDecimalNumber(maxText))};
    if (s.minVal == s.maxVal) {
        s.minVal = s.minVal - 1.0f;
        s.maxVal = s.maxVal + 1.0f;
    }
    return s;
}

// Turns a stored scale end back into text, using the decimal separator the caller passes in.
std::string ScaleText(float value, char decimalSeparator) {
    return FormatGeneral(value, 7, decimalSeparator);
}

// Each list index goes through ListIndexToField with the same width as the bit range it fills, and
// the plain numbers are clamped before they are written.
void StoreInput(int input, const InputSettings& v, ConfigImage& image) {
    if (!ValidInput(input)) return;
    const std::size_t r = RecordStart(input);

    // The names are kept exactly as typed, blanks included.
    image.setText(r + kSensName, kTextWidth, v.sensName, Trim::None);
    image.setText(r + kSensActSt, kTextWidth, v.sensActSt, Trim::None);
    image.setText(r + kSensPassSt, kTextWidth, v.sensPassSt, Trim::None);

    // Level byte: bits 0-3 hold the average time, bits 4-6 the response level, and bit 7 the
    // 24-hour flag, so all eight bits are used.
    image.setBits(r + kLevelByte, 0, 4, ListIndexToField(v.averageTime, 4));
    image.setBits(r + kLevelByte, 4, 3, ListIndexToField(v.sensActLevel, 3));
    image.setBit(r + kLevelByte, 7, v.zone24H);
    // The recovery time is clamped to 0..kRecoveryTimeMax before it goes into six bits, so a
    // negative time is stored as 0.
    image.setBits(r + kRecoveryByte, 0, 6,
                  static_cast<unsigned>(std::clamp(v.recoveryTime, 0, kRecoveryTimeMax)));
    image.setBits(r + kDelayByte, 0, 6, ListIndexToField(v.delayTime, 6));
    image.setBits(r + kDelayByte, 6, 2, ListIndexToField(v.releToAlarm, 2));
    // Only bits 1 to 3 of the type byte are written here; bit 0 is not written by this function.
    image.setBits(r + kTypeByte, 1, 3, ListIndexToField(v.sensType, 3));

    // Barrier codes outside 0..kConverterCodeMax are clamped before narrowing to 16 bits, so a
    // negative code becomes 0 rather than wrapping.
    image.setU16(r + kLoBarrier,
                 static_cast<std::uint16_t>(std::clamp(v.loBarrier, 0, kConverterCodeMax)));
    image.setU16(r + kHiBarrier,
                 static_cast<std::uint16_t>(std::clamp(v.hiBarrier, 0, kConverterCodeMax)));

    // Filter byte: bits 0-1 hold the trigger count, bit 2 the arming flag and bits 4-7 the listen
    // number. Bit 3 is not written.
    image.setBits(r + kFilterByte, 0, 2, ListIndexToField(v.activeTriggerNum, 2));
    image.setBit(r + kFilterByte, 2, v.notArmingAsActive);
    image.setBits(r + kFilterByte, 4, 4, ListIndexToField(v.listenNum, 4));
    // Supply byte: four two-bit fields from bit 0 upward, holding the power source, the alarm
    // tries and the active and then the passive arming mode.
    image.setBits(r + kSupplyByte, 0, 2, ListIndexToField(v.sensorPwrSource, 2));
    image.setBits(r + kSupplyByte, 2, 2, ListIndexToField(v.alarmTry, 2));
    image.setBits(r + kSupplyByte, 4, 2, ListIndexToField(v.actArmDisMode, 2));
    image.setBits(r + kSupplyByte, 6, 2, ListIndexToField(v.passArmDisMode, 2));
    image.setBits(r + kAlarmByte, 0, 4, ListIndexToField(v.alarmDelayTime, 4));
    image.setBit(r + kAlarmByte, 4, v.activeToGps);

    // The scale is derived from the texts and widened if its ends are equal. Each float is then
    // stored as its raw 32-bit pattern.
    const StoredScale scale = ScaleFromTexts(v.minVal, v.maxVal);
    image.setU32(r + kMinVal, std::bit_cast<std::uint32_t>(scale.minVal));
    image.setU32(r + kMaxVal, std::bit_cast<std::uint32_t>(scale.maxVal));

    StoreReactions(v.actRele, r + kActRele, image);
    StoreReactions(v.passRele, r + kPassRele, image);
}

// Reads exactly the bits StoreInput writes, matching each list field against the size of the list
// it indexes. An out-of-range input leaves `v` unchanged.
void LoadInput(int input, InputSettings& v, const ConfigImage& image, char decimalSeparator) {
    if (!ValidInput(input)) return;
    const std::size_t r = RecordStart(input);

    // Each name field's 17th byte is its terminator: read 16 at most.
    v.sensName = image.text(r + kSensName, kTextWidth - 1);
    v.sensActSt = image.text(r + kSensActSt, kTextWidth - 1);
    v.sensPassSt = image.text(r + kSensPassSt, kTextWidth - 1);

    v.averageTime = FieldToListIndex(image.bits(r + kLevelByte, 0, 4), int(AverageTimeItems().size()));
    v.sensActLevel =
        FieldToListIndex(image.bits(r + kLevelByte, 4, 3), int(SensActLevelItems().size()));
    v.zone24H = image.bit(r + kLevelByte, 7);
    // Six raw bits give 0..63, and the value is taken as it is.
    v.recoveryTime = static_cast<int>(image.bits(r + kRecoveryByte, 0, 6));
    v.delayTime = FieldToListIndex(image.bits(r + kDelayByte, 0, 6), int(DelayTimeItems().size()));
    v.releToAlarm =
        FieldToListIndex(image.bits(r + kDelayByte, 6, 2), int(ReleToAlarmItems().size()));
    v.sensType = FieldToListIndex(image.bits(r + kTypeByte, 1, 3), int(SensTypeItems().size()));

    // The sliders hold their positions within 0 .. 4095.
    v.loBarrier = std::min<int>(image.u16(r + kLoBarrier), kConverterCodeMax);
    v.hiBarrier = std::min<int>(image.u16(r + kHiBarrier), kConverterCodeMax);

    v.activeTriggerNum =
        FieldToListIndex(image.bits(r + kFilterByte, 0, 2), int(ActiveTriggerNumItems().size()));
    v.notArmingAsActive = image.bit(r + kFilterByte, 2);
    v.listenNum = FieldToListIndex(image.bits(r + kFilterByte, 4, 4), int(ListenNumItems().size()));
    v.sensorPwrSource =
        FieldToListIndex(image.bits(r + kSupplyByte, 0, 2), int(SensorPwrSourceItems().size()));
    v.alarmTry = FieldToListIndex(image.bits(r + kSupplyByte, 2, 2), int(AlarmTryItems().size()));
    v.actArmDisMode =
        FieldToListIndex(image.bits(r + kSupplyByte, 4, 2), int(ArmDisModeItems().size()));
    v.passArmDisMode =
        FieldToListIndex(image.bits(r + kSupplyByte, 6, 2), int(ArmDisModeItems().size()));
    v.alarmDelayTime =
        FieldToListIndex(image.bits(r + kAlarmByte, 0, 4), int(AlarmDelayTimeItems().size()));
    v.activeToGps = image.bit(r + kAlarmByte, 4);

    // The floats are rebuilt from their bit patterns and turned into text with the caller's
    // separator, so the texts shown after a load are formatted ones, not the exact texts that were
    // typed.
    v.minVal = ScaleText(std::bit_cast<float>(image.u32(r + kMinVal)), decimalSeparator);
    v.maxVal = ScaleText(std::bit_cast<float>(image.u32(r + kMaxVal)), decimalSeparator);

    LoadReactions(v.actRele, r + kActRele, image);
    LoadReactions(v.passRele, r + kPassRele, image);
}

// Only THX-31 resets the scale, to -50..150. Every other type keeps the scale texts already in
// `v`.
void ChangeSensType(InputSettings& v, int sensType) {
    v.sensType = sensType;
    if (sensType == kSensTypeThx31) {
        v.minVal = "-50";
        v.maxVal = "150";
    }
}

// The scale texts apply only to analog sensors and THX-31; every other type hides them.
bool ScaleFieldsVisible(int sensType) {
    return sensType == kSensTypeAnalog || sensType == kSensTypeThx31;
}

}  // namespace krx

namespace krx {

// Hands each setting to the visitor by reference under its key, so one pass can either read or
// fill InputSettings. Keys such as "24HZone" differ from the member names, and each choice carries
// the list it indexes. The reaction list is built once and shared by every reaction choice.
void VisitSettings(InputSettings& v, SettingVisitor& visitor) {
    const ItemList reactions(OutputReactionTexts());
    visitor.text("SensName", v.sensName);
    visitor.text("SensActSt", v.sensActSt);
    visitor.text("SensPassSt", v.sensPassSt);
    visitor.choice("AverageTime", v.averageTime, ItemList(AverageTimeItems()));
    visitor.choice("SensActLevel", v.sensActLevel, ItemList(SensActLevelItems()));
    visitor.flag("24HZone", v.zone24H);
    visitor.number("RecoveryTime", v.recoveryTime, 0, kRecoveryTimeMax);
    visitor.choice("DelayTime", v.delayTime, ItemList(DelayTimeItems()));
    visitor.choice("ReleToAlarm", v.releToAlarm, ItemList(ReleToAlarmItems()));
    visitor.choice("SensType", v.sensType, ItemList(SensTypeItems()));
    visitor.number("LoBarrier", v.loBarrier, 0, kConverterCodeMax);
    visitor.number("HiBarrier", v.hiBarrier, 0, kConverterCodeMax);
    visitor.choice("ActiveTriggerNum", v.activeTriggerNum, ItemList(ActiveTriggerNumItems()));
    visitor.flag("NotArmingAsActive", v.notArmingAsActive);
    visitor.choice("ListenNum", v.listenNum, ItemList(ListenNumItems()));
    visitor.choice("SensorPwrSource", v.sensorPwrSource, ItemList(SensorPwrSourceItems()));
    visitor.choice("AlarmTry", v.alarmTry, ItemList(AlarmTryItems()));
    visitor.choice("ActArmDisMode", v.actArmDisMode, ItemList(ArmDisModeItems()));
    visitor.choice("PassArmDisMode", v.passArmDisMode, ItemList(ArmDisModeItems()));
    visitor.choice("AlarmDelayTime", v.alarmDelayTime, ItemList(AlarmDelayTimeItems()));
    visitor.flag("ActiveToGPS", v.activeToGps);
    visitor.text("MinVal", v.minVal);
    visitor.text("MaxVal", v.maxVal);
    // Reaction keys are numbered from 1, so the first active reaction is "ActRele" numbered 1.
    for (std::size_t i = 0; i < v.actRele.size(); ++i)
        visitor.choice(Numbered("ActRele", int(i) + 1), v.actRele[i], reactions);
    for (std::size_t i = 0; i < v.passRele.size(); ++i)
        visitor.choice(Numbered("PassRele", int(i) + 1), v.passRele[i], reactions);
}

}  // namespace krx
