/*
 * Maps the arming-input settings between an ArmInSettings value and fixed offsets of the
 * configuration image, and offers them to a SettingVisitor under named keys. StoreArmIn and
 * LoadArmIn handle the same fields: each choice is a list index kept in one byte, each reaction
 * list is a run of consecutive bytes, and each input's restriction flag is one bit in that input
 * record's type byte. The two item lists supply the translatable texts for the mode and profile
 * choices.
 */
#include "config/armin_section.h"

#include <algorithm>

#include "config/encoding.h"
#include "config/input_section.h"
#include "config/translatable.h"

namespace krx {

using namespace armin_layout;

namespace {

// ListIndexToField turns the list index into the value that is stored in the single byte at `at`.
void StoreChoice(int index, std::size_t at, ConfigImage& image) {
    image.setU8(at, static_cast<std::uint8_t>(ListIndexToField(index, 8)));
}

// Entry i of the list lands at byte at + i, so a list of kReactionListLength entries fills that
// many consecutive bytes.
void StoreReactions(const std::array<int, kReactionListLength>& list, std::size_t at,
                    ConfigImage& image) {
    for (std::size_t i = 0; i < list.size(); ++i) StoreChoice(list[i], at + i, image);
}

void LoadReactions(std::array<int, kReactionListLength>& list, std::size_t at,
                   const ConfigImage& image) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Each byte is turned back into an index against kOutputReactionCount, the number of
        // reactions a field can name.
        list[i] = FieldToListIndex(image.u8(at + i), kOutputReactionCount);
    }
}

// The restriction flag has no byte in this section; it shares the type byte of the input's own
// record, so only one bit there is touched.
std::size_t RestrArmModeByte(int input) {
    return input_layout::RecordStart(input) + input_layout::kTypeByte;
}

}  // namespace

const std::array<std::string_view, 5>& ArmInModeItems() {
    static constexpr std::array<std::string_view, 5> kItems = {
        QT_TRANSLATE_NOOP("ConfigTexts", "Смена режима ОХРАНА/НАБЛЮДЕНИЕ импульсом"),
        QT_TRANSLATE_NOOP("ConfigTexts", "Замыкание входа - ОХРАНА, размыкание - НАБЛЮДЕНИЕ"),
        QT_TRANSLATE_NOOP("ConfigTexts", "Смена режима ОХРАНА/НАБЛЮДЕНИЕ - TouchMemory"),
        QT_TRANSLATE_NOOP("ConfigTexts", "ОХРАНА/НАБЛЮД. - TM, ЗАЩИТА/НАБЛЮД. - импульс"),
        QT_TRANSLATE_NOOP("ConfigTexts", "ОХРАНА/НАБЛЮДЕНИЕ - TM, ОХРАНА - импульс")};
    return kItems;
}

const std::array<std::string_view, kProfileChoiceCount>& ProfileChoiceItems() {
    static constexpr std::array<std::string_view, kProfileChoiceCount> kItems = {
        QT_TRANSLATE_NOOP("ConfigTexts", "Не применять профиль"),
        QT_TRANSLATE_NOOP("ConfigTexts", "Применить профиль 1"),
        QT_TRANSLATE_NOOP("ConfigTexts", "Применить профиль 2"),
        QT_TRANSLATE_NOOP("ConfigTexts", "Применить профиль 3"),
        QT_TRANSLATE_NOOP("ConfigTexts", "Применить профиль 4"),
        QT_TRANSLATE_NOOP("ConfigTexts", "Применить профиль 5"),
        QT_TRANSLATE_NOOP("ConfigTexts", "Применить профиль 6"),
        QT_TRANSLATE_NOOP("ConfigTexts", "Применить профиль 7"),
        QT_TRANSLATE_NOOP("ConfigTexts", "Применить профиль 8")};
    return kItems;
}

void StoreArmIn(const ArmInSettings& v, ConfigImage& image) {
    // The delay is clamped before the cast: -5 stores 0, and anything above kDelayArmMax stores
    // kDelayArmMax instead of wrapping around.
    image.setU8(kDelayArm, static_cast<std::uint8_t>(std::clamp(v.delayArm, 0, kDelayArmMax)));
    StoreChoice(v.armInMode, kArmInMode, image);
    StoreReactions(v.armToRele, kArmToRele, image);
    StoreReactions(v.disarmToRele, kDisarmToRele, image);
    StoreReactions(v.cdToRele, kCdToRele, image);
    StoreReactions(v.raToRele, kRaToRele, image);
    StoreChoice(v.armToProfile, kArmToProfile, image);
    StoreChoice(v.disarmToProfile, kDisarmToProfile, image);
    StoreChoice(v.cdToProfile, kCdToProfile, image);
    StoreChoice(v.raToProfile, kRaToProfile, image);
    // Inputs count from 1 but restrArmMode counts from 0, so input 1 is element 0.
    for (int input = 1; input <= kRestrArmModeInputs; ++input) {
        image.setBit(RestrArmModeByte(input), input_layout::kRestrArmModeBit,
                     v.restrArmMode[static_cast<std::size_t>(input - 1)]);
    }
    StoreTouchKeyTable(v.keys, image);
}

void LoadArmIn(ArmInSettings& v, const ConfigImage& image) {
    // The byte is unsigned and can never be below zero, so only the upper bound needs to be
    // applied on load.
    v.delayArm = std::min<int>(image.u8(kDelayArm), kDelayArmMax);
    v.armInMode = FieldToListIndex(image.u8(kArmInMode), kArmInModesOffered);
    LoadReactions(v.armToRele, kArmToRele, image);
    LoadReactions(v.disarmToRele, kDisarmToRele, image);
    LoadReactions(v.cdToRele, kCdToRele, image);
    LoadReactions(v.raToRele, kRaToRele, image);
    v.armToProfile = FieldToListIndex(image.u8(kArmToProfile), kProfileChoicesOffered);
    v.disarmToProfile = FieldToListIndex(image.u8(kDisarmToProfile), kProfileChoicesOffered);
    v.cdToProfile = FieldToListIndex(image.u8(kCdToProfile), kProfileChoicesOffered);
    v.raToProfile = FieldToListIndex(image.u8(kRaToProfile), kProfileChoiceCount);
    for (int input = 1; input <= kRestrArmModeInputs; ++input) {
        v.restrArmMode[static_cast<std::size_t>(input - 1)] =
            image.bit(RestrArmModeByte(input), input_layout::kRestrArmModeBit);
    }
    LoadTouchKeyTable(v.keys, image);
}

}  // namespace krx

namespace krx {

void VisitSettings(ArmInSettings& v, SettingVisitor& visitor) {
    // Both item lists are built once and shared by every choice below that uses them.
    const ItemList reactions(OutputReactionTexts());
    const ItemList profiles(ProfileChoiceItems());
    // Each key is the event name plus "Rele" with the 1-based position, so "ArmTo" yields one
    // numbered key for each list entry.
    const auto reactionList = [&](std::string_view event, std::array<int, kReactionListLength>& list) {
        for (std::size_t i = 0; i < list.size(); ++i)
            visitor.choice(Numbered(std::string(event) + "Rele", int(i) + 1), list[i], reactions);
    };
    // The range given here is the same 0..kDelayArmMax that StoreArmIn and LoadArmIn enforce.
    visitor.number("DelayARM", v.delayArm, 0, kDelayArmMax);
    visitor.choice("ArmInMode", v.armInMode, ItemList(ArmInModeItems()));
    reactionList("ArmTo", v.armToRele);
    reactionList("DisarmTo", v.disarmToRele);
    reactionList("CDto", v.cdToRele);
    reactionList("RAto", v.raToRele);
    visitor.choice("ArmToProfile", v.armToProfile, profiles);
    visitor.choice("DisarmToProfile", v.disarmToProfile, profiles);
    visitor.choice("CDtoProfile", v.cdToProfile, profiles);
    visitor.choice("RAtoProfile", v.raToProfile, profiles);
    for (std::size_t i = 0; i < v.restrArmMode.size(); ++i)
        visitor.flag(Numbered("RestrArmMode", int(i) + 1), v.restrArmMode[i]);
    // The touch keys are visited last, through their own overload and under no prefix.
    VisitSettings(v.keys, visitor);
}

}  // namespace krx
