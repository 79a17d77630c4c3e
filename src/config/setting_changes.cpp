/*
 * Changes a configuration image through its decoded settings, changing only the bits the change
 * affects. WithChangedSettings decodes, lets a callback edit, stores before and after, and merges
 * only the differing bits into the base. WithSettingValues supplies values by part and name
 * through ValueSetter; SettingsDifferingFrom lists values that differ from another image.
 */
#include "config/setting_changes.h"

#include <map>
#include <utility>

namespace krx {

namespace {

// Hands the listed values to the settings of the same part and name.
class ValueSetter final : public BodyVisitor {
public:
    // Keeps pointers into `values`, which must outlive the setter. For a repeated part and name,
    // emplace keeps the first entry.
    explicit ValueSetter(const std::vector<SettingEntry>& values) {
        for (const SettingEntry& e : values) values_.emplace(Key(e.part, e.name), &e.value);
    }
    void beginPart(const BodyPart& part) override { part_ = part.title; }
    void text(const std::string& name, std::string& value) override {
        if (const SettingValue* v = find(name, SettingKind::Text)) value = v->text;
    }
    void flag(const std::string& name, bool& value) override {
        if (const SettingValue* v = find(name, SettingKind::Flag)) value = v->flag;
    }
    void number(const std::string& name, int& value, int min, int max) override {
        // A value of the wrong kind or out of range is ignored, and the setting keeps its current
        // value.
        if (const SettingValue* v = find(name, SettingKind::Number); v && v->number >= min && v->number <= max)
            value = v->number;
    }
    void choice(const std::string& name, int& index, const ItemList& items) override {
        if (const SettingValue* v = find(name, SettingKind::Choice); v && v->number >= -1 && v->number < items.size())
            index = v->number;
    }

private:
    static std::string Key(const std::string& part, const std::string& name) { return part + '\n' + name; }
    // Keyed by the part from the latest beginPart, so the same name in different sections stays
    // separate.
    const SettingValue* find(const std::string& name, SettingKind kind) const {
        const auto it = values_.find(Key(part_, name));
        return it != values_.end() && it->second->kind == kind ? it->second : nullptr;
    }
    std::map<std::string, const SettingValue*> values_;
    std::string part_;
};

}  // namespace

// Both stores start from `base`, so any byte the codecs do not write is equal in both. Only the
// XOR of the two stored bodies marks bits the change reached.
ConfigImage WithChangedSettings(const ConfigImage& base, const std::function<void(BodySettings&)>& change) {
    const BodySettings before = LoadBodySettings(base);
    BodySettings after = before;
    change(after);
    // The same codecs store both: where their outputs agree, the change does
    // not reach, and the base keeps its own bytes there.
    ConfigImage unchanged = base;
    StoreBodySettings(before, unchanged);
    ConfigImage changed = base;
    StoreBodySettings(after, changed);
    ConfigImage result = base;
    for (std::size_t i = kBodyOffset; i < kBodyOffset + kBodySize; ++i) {
        const std::uint8_t moved = unchanged.u8(i) ^ changed.u8(i);
        // Example: base 0xA5, unchanged 0x25, changed 0x35. moved = 0x10, so the result is (0xA5 &
        // ~0x10) | (0x35 & 0x10) = 0xB5.
        if (moved) result.setU8(i, std::uint8_t((base.u8(i) & ~moved) | (changed.u8(i) & moved)));
    }
    return result;
}

ConfigImage WithSettingValues(const ConfigImage& base, const std::vector<SettingEntry>& values,
                              const InterfaceTexts& texts) {
    // No values means no change, so the base comes back as it is.
    if (values.empty()) return base;
    return WithChangedSettings(base, [&](BodySettings& settings) {
        ValueSetter setter(values);
        VisitBodySettings(settings, setter, texts);
    });
}

std::vector<SettingEntry> SettingsDifferingFrom(const ConfigImage& image, const ConfigImage& reference,
                                                const InterfaceTexts& texts) {
    std::vector<SettingEntry> differing;
    // Each entry keeps the value from `image`'s side (d.a), with its part, section and name.
    for (SettingDifference& d : DiffBodies(image, reference, texts).settings)
        differing.push_back({std::move(d.part), d.section, std::move(d.name), std::move(d.a)});
    return differing;
}

}  // namespace krx
