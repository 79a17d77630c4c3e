// A part of a configuration: a text that names only some settings changes
// only their bits on top of another body, the changed settings of a body
// make such a part, a faulty part names its line and changes nothing, and
// settings taken by name from another body change only their own bits.

#include <QtTest>

#include <map>
#include <random>
#include <sstream>
#include <set>

#include "common/site_preset.h"
#include "config/cp1251.h"
#include "config/default_image.h"
#include "config/readable_config.h"
#include "config/setting_changes.h"

using namespace krx;

namespace {

// The default body with random bytes where no setting lives, so a change
// that touched them would show; the tails are random too.
ConfigImage BaseWithNoise() {
    ConfigImage image = DefaultImage();
    std::mt19937 random(20261213);
    for (std::size_t i = 2851; i < 3104; ++i) image.bytes()[i] = std::uint8_t(random());  // no setting
    for (std::size_t i = kBodySize; i < kImageSize; ++i) image.bytes()[i] = std::uint8_t(random());
    return image;
}

// Byte `offset` masked by `mask` must equal `value` after the change.
struct ExpectedBits {
    int offset;
    int mask;
    int value;
};

// Every byte of `after` equals `before` but for the expected bits.
void ExpectOnlyTheseBits(const ConfigImage& before, const ConfigImage& after, const std::vector<ExpectedBits>& expected) {
    for (std::size_t i = 0; i < kImageSize; ++i) {
        int mask = 0, value = 0;
        for (const ExpectedBits& e : expected)
            if (std::size_t(e.offset) == i) mask |= e.mask, value |= e.value;
        const int was = before.bytes()[i], now = after.bytes()[i];
        QVERIFY2((now & ~mask & 0xFF) == (was & ~mask & 0xFF), qPrintable(QString("byte %1 changed").arg(i)));
        QVERIFY2((now & mask) == value, qPrintable(QString("byte %1: %2").arg(i).arg(now, 2, 16)));
    }
}

// The phone of connection 2 (record at 68 + 36 = 104, 16 bytes of text).
std::vector<ExpectedBits> PhoneBits(std::size_t record, const std::string& digits) {
    std::vector<ExpectedBits> bits;
    for (std::size_t i = 0; i < 16; ++i)
        bits.push_back({int(record + i), 0xFF, i < digits.size() ? digits[i] : 0});
    return bits;
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<ExpectedBits>)

class TestSettingChanges : public QObject {
    Q_OBJECT
private slots:
    void partOnto_changesOnlyTheListedSettingsBits();
    void partOnto_aWholeTextIsStillRequiredWithoutABase();
    void partOnto_faultyPart_isRefusedWithItsLine_data();
    void partOnto_faultyPart_isRefusedWithItsLine();
    void changedSettings_ofTheDefaults_areNone();
    void changedSettings_ofAnEditedBody_areExactlyTheEdits();
    void changedSettings_canBeLimitedToSomeSections();
    void partOfARandomBody_ontoTheDefaults_changesExactlyItsSettings();
    void settingValues_takenByName_changeOnlyTheirBits();
};

void TestSettingChanges::partOnto_changesOnlyTheListedSettingsBits() {
    const ConfigImage base = BaseWithNoise();
    const TextLoadResult r = SettingsOntoBody(krx::test::kSitePreset, base);
    QVERIFY2(r.ok, r.error.c_str());
    QVERIFY(r.image == krx::test::WithSitePreset(base));
}

void TestSettingChanges::partOnto_aWholeTextIsStillRequiredWithoutABase() {
    const std::string part = "format = 1\n[\"Соединение 2\"]\nPhone = \"+79164445566\"\n";
    const TextLoadResult whole = BodyFromText(part);
    QVERIFY(!whole.ok);
    QVERIFY2(QString::fromStdString(whole.error).contains("missing"), whole.error.c_str());
}

void TestSettingChanges::partOnto_faultyPart_isRefusedWithItsLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("mentions");
    const QString head = "format = 1\n[\"Соединение 2\"]\nPhone = \"1\"\n";
    QTest::newRow("unknown setting") << head + "Phonee = \"1\"\n" << 4 << "Phonee";
    QTest::newRow("unknown section") << head + "[\"Соединение 9\"]\nPhone = \"1\"\n" << 4 << "Соединение 9";
    QTest::newRow("list index beyond the list")
        << head + "[\"Часы, планировщик задач\"]\nTimeZone = 26\n" << 5 << "TimeZone";
    QTest::newRow("number out of range")
        << head + "[\"Сценарии управления\"]\nScenario2.Step4.Duration = 70000\n" << 5 << "Duration";
    QTest::newRow("wrong kind") << head + "[\"Часы, планировщик задач\"]\nDSTEnable = 1\n" << 5 << "DSTEnable";
    QTest::newRow("bytes of no setting") << head + "[unmapped]\n\"3000\" = \"FF\"\n" << 4 << "unmapped";
    QTest::newRow("not a text of this format") << QString("format = 2\n") << 0 << "format";
    QTest::newRow("syntax") << head + "Phone = \"12\n" << 4 << "";
}

void TestSettingChanges::partOnto_faultyPart_isRefusedWithItsLine() {
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, mentions);
    const TextLoadResult r = SettingsOntoBody(text.toStdString(), BaseWithNoise());
    QVERIFY(!r.ok);
    QCOMPARE(r.line, line);
    const QString error = QString::fromStdString(r.error);
    if (line > 0) QVERIFY2(error.startsWith(QString("line %1: ").arg(line)), qPrintable(error));
    QVERIFY2(error.contains(mentions), qPrintable(error));
}

void TestSettingChanges::changedSettings_ofTheDefaults_areNone() {
    const std::string text = ChangedSettingsAsText(DefaultImage(), TextFormat::Toml);
    // Comments and the format line only.
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        QVERIFY2(line.empty() || line[0] == '#' || line == "format = 1", line.c_str());
    QVERIFY(text.find("format = 1") != std::string::npos);
    QVERIFY(SettingsOntoBody(text, BaseWithNoise()).image == BaseWithNoise());
}

void TestSettingChanges::changedSettings_ofAnEditedBody_areExactlyTheEdits() {
    ConfigImage edited = DefaultImage();
    const std::string phone = Utf8ToCp1251("+79031234567");
    for (std::size_t i = 0; i < phone.size(); ++i) edited.bytes()[104 + i] = std::uint8_t(phone[i]);
    edited.bytes()[2672] = 3;                                                         // UTC+3
    edited.bytes()[2238] = 0x58, edited.bytes()[2239] = std::uint8_t((edited.bytes()[2239] & 0x80) | 0x02);  // 600
    edited.bytes()[3000] ^= 0x01;  // a byte of no setting: not part of a preset
    const std::string text = ChangedSettingsAsText(edited, TextFormat::Toml);
    std::vector<std::string> settings;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#' && line != "format = 1") settings.push_back(line);
    const std::vector<std::string> expected = {
        "[\"Соединение 2\"]", "Phone = \"+79031234567\"", "[\"Часы, планировщик задач\"]",
        "TimeZone = 15  # \"" + std::string(TimeZoneItems()[15]) + "\"", "[\"Сценарии управления\"]",
        "Scenario2.Step4.Duration = 600"};
    QCOMPARE(settings.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) QCOMPARE(QString::fromStdString(settings[i]), QString::fromStdString(expected[i]));
    // Put onto the defaults, the part gives the edits back, but for the byte of no setting.
    const TextLoadResult back = SettingsOntoBody(text, DefaultImage());
    QVERIFY2(back.ok, back.error.c_str());
    ConfigImage withoutNoise = edited;
    withoutNoise.bytes()[3000] ^= 0x01;
    QVERIFY(back.image == withoutNoise);
}

void TestSettingChanges::changedSettings_canBeLimitedToSomeSections() {
    ConfigImage edited = DefaultImage();
    edited.bytes()[104] = '7';
    edited.bytes()[2672] = 3;
    const std::string text = ChangedSettingsAsText(edited, TextFormat::Toml, BuiltInInterfaceTexts(),
                                                   [](const SettingEntry& e) { return e.section == sections::kClock; });
    QVERIFY(text.find("TimeZone = 15") != std::string::npos);
    QVERIFY(text.find("Phone") == std::string::npos);
}

void TestSettingChanges::partOfARandomBody_ontoTheDefaults_changesExactlyItsSettings() {
    std::mt19937 random(1312);
    const BodyDescription defaults = DescribeBody(DefaultImage());
    for (int round = 0; round < 40; ++round) {
        ConfigImage noise;
        for (std::size_t i = 0; i < kBodySize; ++i) noise.bytes()[i] = std::uint8_t(random());
        // Random settings, as the editor could store them: a value the
        // codecs cannot store as it is (a text without its end mark) lives
        // in a whole text's bytes of no setting, which a part leaves out.
        // Storing cuts a text after trimming it, so a cut text may end in a
        // blank the next store trims: store until nothing changes.
        ConfigImage body = BuildBody(LoadBodySettings(noise), BodyResidue{});
        for (ConfigImage again = body; (again = BuildBody(LoadBodySettings(body), BodyResidue{})) != body;) body = again;
        const BodyDescription described = DescribeBody(body);
        std::set<std::size_t> chosen;  // indices into the settings, about a third
        for (std::size_t i = 0; i < described.settings.size(); ++i)
            if (random() % 3 == 0) chosen.insert(i);
        // Settings the editor shows only together go together: a key's user
        // name shows beside its code, and the power page's pairs of borders
        // and levels hold each other in place, and so do an input's two scale ends.
        const std::map<std::string, std::string> partners = {
            {"DischargeAlarm", "DischargeWarn"},     {"DischargeWarn", "DischargeAlarm"},
            {"TemperatLowBorder", "TemperatHiBorder"}, {"TemperatHiBorder", "TemperatLowBorder"},
            {"LoBorderLevel", "HiBorderLevel"},       {"HiBorderLevel", "LoBorderLevel"},
            {"MinVal", "MaxVal"},                     {"MaxVal", "MinVal"}};
        for (std::size_t i : std::set<std::size_t>(chosen)) {
            const SettingEntry& e = described.settings[i];
            std::string partner;
            if (const auto p = partners.find(e.name); p != partners.end()) partner = p->second;
            if (e.name.rfind("TouchKey", 0) == 0)
                partner = e.name.substr(0, e.name.find('.')) + (e.name.ends_with(".Name") ? ".Code" : ".Name");
            for (std::size_t j = 0; j < described.settings.size() && !partner.empty(); ++j)
                if (described.settings[j].part == e.part && described.settings[j].name == partner) chosen.insert(j);
        }
        std::set<std::string> names;
        for (std::size_t i : chosen) names.insert(described.settings[i].part + '\n' + described.settings[i].name);
        const std::string part = ChangedSettingsAsText(body, TextFormat::Toml, BuiltInInterfaceTexts(),
                                                       [&](const SettingEntry& e) { return names.count(e.part + '\n' + e.name) > 0; });
        const TextLoadResult r = SettingsOntoBody(part, DefaultImage());
        QVERIFY2(r.ok, r.error.c_str());
        const BodyDescription result = DescribeBody(r.image);
        QCOMPARE(result.settings.size(), described.settings.size());
        for (std::size_t i = 0; i < result.settings.size(); ++i) {
            const SettingValue& want = chosen.count(i) ? described.settings[i].value : defaults.settings[i].value;
            QVERIFY2(result.settings[i].value == want,
                     qPrintable(QString("round %1: %2 %3").arg(round).arg(QString::fromStdString(result.settings[i].part),
                                                                          QString::fromStdString(result.settings[i].name))));
        }
        // Nothing beyond the settings moved.
        QVERIFY(result.residue == defaults.residue);
        for (std::size_t i = kBodySize; i < kImageSize; ++i) QCOMPARE(r.image.bytes()[i], DefaultImage().bytes()[i]);
    }
}

void TestSettingChanges::settingValues_takenByName_changeOnlyTheirBits() {
    const ConfigImage base = BaseWithNoise();
    ConfigImage source = DefaultImage();
    source.bytes()[2672] = std::uint8_t(-5);  // UTC-5: index 7
    const std::string phone = "+74950001122";
    for (std::size_t i = 0; i < phone.size(); ++i) source.bytes()[104 + i] = std::uint8_t(phone[i]);
    source.bytes()[68] = '9';  // connection 1's phone: not taken
    std::vector<SettingEntry> taken;
    for (const SettingEntry& e : SettingsDifferingFrom(source, base))
        if (e.name == "TimeZone" || (e.section == SectionId::FromIndex(3) && e.name == "Phone")) taken.push_back(e);
    QCOMPARE(int(taken.size()), 2);
    std::vector<ExpectedBits> expected = PhoneBits(104, phone);
    expected.push_back({2672, 0xFF, 0xFB});
    ExpectOnlyTheseBits(base, WithSettingValues(base, taken), expected);
    QVERIFY(WithSettingValues(base, {}) == base);
}

QTEST_APPLESS_MAIN(TestSettingChanges)
#include "tst_setting_changes.moc"
