/*
 * Converts the whole configuration body between a BodySettings value and a ConfigImage, walks it
 * part by part with a BodyVisitor, and keeps what the settings do not express. LoadBodySettings
 * and StoreBodySettings call each section's loader or storer in the same order over general,
 * connections, clock, power, arming, inputs, outputs, scenarios and profiles. ShownSettings lists
 * the names visited in parts that have a valid section. ResidueOf and BuildBody work as a pair:
 * ResidueOf records the body bits that no setting writes, plus any bytes that still differ, and
 * BuildBody rebuilds an image from the settings and that residue.
 */
#include "config/body_settings.h"

#include "config/default_image.h"

#include <string_view>

#include "config/output_name_items.h"

namespace krx {

namespace {

// Inputs and profiles read their numbers with a point, whatever the desktop's
// habit: a text file reads the same on every computer.
constexpr char kPoint = '.';

// Callers pass a record number minus one, which is never negative in these loops.
std::size_t At(int index) { return static_cast<std::size_t>(index); }

// "Вход 1" → "Вход 7": the tree's text of the first record with another number.
std::string Renumbered(const std::string& firstTitle, int n) {
    // Only trailing ASCII digits are stripped; a title with no trailing digits simply has n
    // appended.
    std::string base = firstTitle;
    while (!base.empty() && (base.back() >= '0' && base.back() <= '9')) base.pop_back();
    return base + std::to_string(n);
}

}  // namespace

BodySettings LoadBodySettings(const ConfigImage& image) {
    BodySettings s;
    LoadGeneral(s.general, image);
    for (int c = 1; c <= connection_layout::kConnectionCount; ++c)
        LoadConnection(c, s.connections[At(c - 1)], image);
    LoadClock(s.clock, image);
    LoadPower(s.power, image);
    LoadArmIn(s.armIn, image);
    LoadInputsCommon(s.inputsCommon, image);
    for (int i = 1; i <= kBodyInputRecords; ++i) LoadInput(i, s.inputs[At(i - 1)], image, kPoint);
    for (int o = 1; o <= kBodyOutputRecords; ++o) LoadOutput(o, s.outputs[At(o - 1)], image);
    for (int n = 1; n <= scenario_layout::kScenarioCount; ++n)
        s.scenarios[At(n - 1)] = ReadControlScenario(n, image);
    for (int p = 1; p <= kBodyProfileRecords; ++p) LoadProfile(p, s.profiles[At(p - 1)], image);
    return s;
}

void StoreBodySettings(const BodySettings& settings, ConfigImage& image) {
    BodySettings s = settings;  // the general store writes its normalised texts back
    StoreGeneral(s.general, image);
    for (int c = 1; c <= connection_layout::kConnectionCount; ++c)
        StoreConnection(c, s.connections[At(c - 1)], image);
    StoreClock(s.clock, image);
    StorePower(s.power, image);
    StoreArmIn(s.armIn, image);
    StoreInputsCommon(s.inputsCommon, image);
    for (int i = 1; i <= kBodyInputRecords; ++i) StoreInput(i, s.inputs[At(i - 1)], image);
    for (int o = 1; o <= kBodyOutputRecords; ++o) StoreOutput(o, s.outputs[At(o - 1)], image);
    for (int n = 1; n <= scenario_layout::kScenarioCount; ++n)
        WriteControlScenario(n, s.scenarios[At(n - 1)], image);
    for (int p = 1; p <= kBodyProfileRecords; ++p) StoreProfile(p, s.profiles[At(p - 1)], image);
}

void VisitBodySettings(BodySettings& s, BodyVisitor& visitor, const InterfaceTexts& texts) {
    // A new part applies to every setting visited after it, up to the next part.
    const auto part = [&](SectionId section, std::string title) {
        visitor.beginPart({section, std::move(title)});
    };
    const auto node = [&](SectionId section) { part(section, SectionNodeTextOf(texts, section)); };

    node(sections::kGeneral);
    VisitSettings(s.general, visitor);
    for (int c = 1; c <= connection_layout::kConnectionCount; ++c) {
        node(SectionId::Connection(c));
        VisitSettings(s.connections[At(c - 1)], visitor);
    }
    node(sections::kClock);
    VisitSettings(s.clock, visitor);
    node(sections::kPower);
    VisitSettings(s.power, visitor);
    node(sections::kArmIn);
    VisitSettings(s.armIn, visitor);
    node(sections::kInputsCommon);
    VisitSettings(s.inputsCommon, visitor);
    const std::string& firstInput = SectionNodeTextOf(texts, SectionId::Input(1));
    for (int i = 1; i <= kBodyInputRecords; ++i) {
        const SectionId shown = SectionId::Input(i);
        // Only inputs 1 to 4 get a tree node; later inputs get an invalid SectionId and input 1's
        // title renumbered, so input 7 ends in 7.
        if (i <= 4) node(shown);
        else part(SectionId(), Renumbered(firstInput, i));
        VisitSettings(s.inputs[At(i - 1)], visitor);
    }
    for (int o = 1; o <= kBodyOutputRecords; ++o) {
        // Tree nodes for outputs count from 0, hence Output(o - 1); outputs past kEditedOutputs
        // take their title from the output names at o - 1.
        if (o <= output_layout::kEditedOutputs) node(SectionId::Output(o - 1));
        else part(SectionId(), TextAt(texts.outputNames, o - 1));
        VisitSettings(s.outputs[At(o - 1)], visitor);
    }
    node(sections::kScenarios);
    for (int n = 1; n <= scenario_layout::kScenarioCount; ++n) {
        // All scenarios share one node, and each scenario's keys carry its numbered prefix so that
        // keys from different scenarios stay apart.
        PrefixedVisitor scenario(Numbered("Scenario", n), visitor);
        VisitSettings(s.scenarios[At(n - 1)], scenario);
    }
    const std::string& firstProfile = SectionNodeTextOf(texts, SectionId::Profile(1));
    for (int p = 1; p <= kBodyProfileRecords; ++p) {
        if (p <= profile_layout::kEditedProfiles) node(SectionId::Profile(p));
        else part(SectionId(), Renumbered(firstProfile, p));
        VisitSettings(s.profiles[At(p - 1)], visitor);
    }
}

namespace {

class ShownSettingsList final : public BodyVisitor {
public:
    std::vector<ShownSetting> all;
    // section_ keeps the section of the latest part; settings in parts with an invalid SectionId,
    // such as inputs past 4, are left out.
    void beginPart(const BodyPart& part) override { section_ = part.section; }
    void text(const std::string& name, std::string&) override { add(name); }
    void flag(const std::string& name, bool&) override { add(name); }
    void number(const std::string& name, int&, int, int) override { add(name); }
    void choice(const std::string& name, int&, const ItemList&) override { add(name); }

private:
    void add(const std::string& name) {
        if (section_.isValid()) all.push_back({section_, name});
    }
    SectionId section_;
};

}  // namespace

const std::vector<ShownSetting>& ShownSettings() {
    // The names are the same whatever the values: the defaults list them.
    static const std::vector<ShownSetting> kAll = [] {
        // The list is computed once, on the first call, and every later call returns the same
        // vector.
        BodySettings settings = LoadBodySettings(DefaultImage());
        ShownSettingsList list;
        VisitBodySettings(settings, list);
        return list.all;
    }();
    return kAll;
}

namespace {

// The body the settings store onto a base of all zeros and onto one of all
// ones: where the two agree, a setting wrote the bit.
struct StoredForms {
    ConfigImage zeros;
    ConfigImage ones;
    // A bit differs between the two forms only when no setting wrote it, so XOR marks the free
    // bits: zeros 0x05 and ones 0xF5 give 0xF0.
    std::uint8_t unmappedBits(std::size_t i) const { return zeros.bytes()[i] ^ ones.bytes()[i]; }
};

StoredForms StoredFormsOf(const BodySettings& settings) {
    StoredForms f;
    // Only the body bytes are set to 0xFF; both forms then receive the same settings.
    for (std::size_t i = 0; i < kBodySize; ++i) f.ones.bytes()[i] = 0xFF;
    StoreBodySettings(settings, f.zeros);
    StoreBodySettings(settings, f.ones);
    return f;
}

ConfigImage WithUnmapped(const StoredForms& forms, const std::vector<ByteRun>& unmapped) {
    ConfigImage image = forms.zeros;
    // Bytes past the body are cleared, so an image built here is zero beyond kBodySize.
    for (std::size_t i = kBodySize; i < kImageSize; ++i) image.bytes()[i] = 0;
    for (const ByteRun& run : unmapped)
        for (std::size_t k = 0; k < run.bytes.size() && run.offset + k < kBodySize; ++k) {
            const std::size_t i = run.offset + k;
            const std::uint8_t free = forms.unmappedBits(i);
            // Only free bits take the run's value, and bits written by a setting keep it: stored
            // 0x05, free 0xF0 and run byte 0xAB give 0xA5.
            image.bytes()[i] = static_cast<std::uint8_t>((image.bytes()[i] & ~free) | (run.bytes[k] & free));
        }
    return image;
}

}  // namespace

BodyResidue ResidueOf(const ConfigImage& image, const BodySettings& settings) {
    const StoredForms forms = StoredFormsOf(settings);
    const auto& x = image.bytes();
    BodyResidue r;
    // Free bits that are zero need no entry, because the zeros form already holds them; a run
    // keeps only the free bits of each byte.
    r.unmapped = ByteRunsWhere([&](std::size_t i) { return (x[i] & forms.unmappedBits(i)) != 0; },
                               [&](std::size_t i) { return std::uint8_t(x[i] & forms.unmappedBits(i)); });
    // The image is rebuilt from the settings plus the unmapped bits, and any byte that still
    // differs is kept whole as verbatim.
    const ConfigImage rebuilt = WithUnmapped(forms, r.unmapped);
    r.verbatim = ByteRunsWhere([&](std::size_t i) { return rebuilt.bytes()[i] != x[i]; },
                               [&](std::size_t i) { return x[i]; });
    return r;
}

ConfigImage BuildBody(const BodySettings& settings, const BodyResidue& residue) {
    ConfigImage image = WithUnmapped(StoredFormsOf(settings), residue.unmapped);
    // Verbatim bytes are written last, so they override both the settings and the unmapped bits;
    // offsets past the body are ignored.
    for (const ByteRun& run : residue.verbatim)
        for (std::size_t k = 0; k < run.bytes.size() && run.offset + k < kBodySize; ++k)
            image.bytes()[run.offset + k] = run.bytes[k];
    return image;
}

}  // namespace krx
