/*
 * Converts a configuration body to and from TOML or JSON text. For writing, DescribeBody or
 * SettingsDifferingFrom supplies a flat list of entries. AsToml or AsJson renders that list,
 * grouped by consecutive part, and a whole body adds its residue byte runs. For reading, ReadText
 * parses the TOML and lets TextReader visit every setting through VisitBodySettings, then checks
 * for keys no setting read, then reads the residue runs. A whole text is built fresh with
 * BuildBody. A partial text goes through WithChangedSettings, so only the bits it names change.
 */
#include "config/readable_config.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include <toml++/toml.h>

#include "config/body_description.h"
#include "config/config_file.h"
#include "config/default_image.h"
#include "config/setting_changes.h"

namespace krx {

namespace {

// Written into every text; ReadText rejects any text whose "format" is not exactly this integer.
constexpr std::int64_t kFormatVersion = 1;
constexpr std::string_view kFormatKey = "format";
constexpr std::string_view kUnmappedKey = "unmapped";
constexpr std::string_view kVerbatimKey = "verbatim";

constexpr std::string_view kHeading =
    "# KRX310-LT configuration as text. \"krxctl load FILE.toml -o FILE.cnt\" turns it\n"
    "# back into a configuration file, byte for byte. Sections and settings follow\n"
    "# the section tree; a list holds the index of its item (-1: no choice), and the\n"
    "# comment beside it gives the item's text.\n";
constexpr std::string_view kPartHeading =
    "# A part of a KRX310-LT configuration as text: only the settings that differ\n"
    "# from the built-in defaults. \"krxctl load FILE.toml --onto BASE.cnt -o OUT.cnt\"\n"
    "# puts them onto a configuration and changes nothing else. A list holds the\n"
    "# index of its item (-1: no choice), and the comment beside it gives its text.\n";
constexpr std::string_view kResidueHeading =
    "\n# ====================== Bytes that belong to no setting ======================\n"
    "# Body offset (decimal) = bytes in hexadecimal. [unmapped] holds the bits that no\n"
    "# setting uses; [verbatim] the bytes the settings above cannot hold as they\n"
    "# are, written over them last.\n";

// A TOML basic string on one line: quotes, backslashes and every control
// character escaped, so no text can change the line's meaning.
std::string TomlString(const std::string& text) {
    std::string q = "\"";
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            q += '\\';
            q += ch;
        } else if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04X", c);
            q += buf;
        } else {
            q += ch;
        }
    }
    return q + "\"";
}

// {0x0A, 0xFF} gives "0A FF". The buffer holds a blank, two digits and the terminator.
std::string HexBytes(const std::vector<std::uint8_t>& bytes) {
    std::string s;
    char buf[4];
    for (std::uint8_t b : bytes) {
        std::snprintf(buf, sizeof buf, s.empty() ? "%02X" : " %02X", b);
        s += buf;
    }
    return s;
}

// Zero-padded to four digits, so 12 gives "0012". ReadRuns accepts only names of one to four
// digits.
std::string OffsetKey(std::size_t offset) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04zu", offset);
    return buf;
}

// Each run becomes one line, such as "0012" = "0A FF", under a [table] heading.
void WriteRuns(std::string& out, std::string_view table, const std::vector<ByteRun>& runs) {
    out += "[" + std::string(table) + "]\n";
    for (const ByteRun& run : runs) out += "\"" + OffsetKey(run.offset) + "\" = \"" + HexBytes(run.bytes) + "\"\n";
}

// `whole` picks the heading and decides whether the residue block follows. A part text leaves out
// the residue, because ReadText rejects it there.
std::string AsToml(const BodyDescription& d, bool whole) {
    std::string out(whole ? kHeading : kPartHeading);
    out += std::string(kFormatKey) + " = " + std::to_string(kFormatVersion) + "\n";
    const std::string* part = nullptr;
    for (const SettingEntry& e : d.settings) {
        // A table heading is written only when the part differs from the previous entry's, so
        // entries are expected to arrive grouped by part.
        if (!part || *part != e.part) {
            part = &e.part;
            out += "\n[" + TomlString(e.part) + "]\n";
        }
        // The name is written unquoted, so a dotted name becomes nested keys. The reader's at_path
        // lookup and unknownIn follow the same dots.
        out += e.name + " = ";
        const SettingValue& v = e.value;
        switch (v.kind) {
            case SettingKind::Text:
                out += TomlString(v.text);
                break;
            case SettingKind::Flag:
                out += v.flag ? "true" : "false";
                break;
            case SettingKind::Number:
                out += std::to_string(v.number);
                break;
            case SettingKind::Choice:
                // Value 3 gives `3  # "Item text"` and -1 gives `-1  # no choice`. The comment is
                // for readers only; loading uses just the index.
                out += std::to_string(v.number) + "  # " + (v.number < 0 ? "no choice" : TomlString(v.listText));
                break;
        }
        out += "\n";
    }
    // A part stops here, with no residue block.
    if (!whole) return out;
    out += kResidueHeading;
    WriteRuns(out, kUnmappedKey, d.residue.unmapped);
    WriteRuns(out, kVerbatimKey, d.residue.verbatim);
    return out;
}

// The JSON form of the residue: offset keys mapped to hex strings, as in the TOML block.
toml::table RunsTable(const std::vector<ByteRun>& runs) {
    toml::table t;
    for (const ByteRun& run : runs) t.insert(OffsetKey(run.offset), HexBytes(run.bytes));
    return t;
}

// JSON keeps the tree's order in arrays: objects have none.
std::string AsJson(const BodyDescription& d, bool whole) {
    // toml++ builds the tree and its json_formatter writes it. Sections form an array of {section,
    // settings} objects, so order is kept.
    toml::table root;
    root.insert(kFormatKey, kFormatVersion);
    toml::array parts;
    const std::string* part = nullptr;
    toml::array* settings = nullptr;
    for (const SettingEntry& e : d.settings) {
        if (!part || *part != e.part) {
            part = &e.part;
            toml::table p;
            p.insert("section", e.part);
            p.insert("settings", toml::array());
            parts.push_back(std::move(p));
            // Fetched again after each push, from the element just appended, so settings always
            // adds to the current section.
            settings = parts.back().as_table()->get_as<toml::array>("settings");
        }
        toml::table s;
        s.insert("setting", e.name);
        const SettingValue& v = e.value;
        switch (v.kind) {
            case SettingKind::Text: s.insert("value", v.text); break;
            case SettingKind::Flag: s.insert("value", v.flag); break;
            case SettingKind::Number: s.insert("value", v.number); break;
            case SettingKind::Choice:
                s.insert("value", v.number);
                // A choice of -1 has no "text" key.
                if (v.number >= 0) s.insert("text", v.listText);
                break;
        }
        settings->push_back(std::move(s));
    }
    root.insert("sections", std::move(parts));
    if (whole) {
        root.insert(kUnmappedKey, RunsTable(d.residue.unmapped));
        root.insert(kVerbatimKey, RunsTable(d.residue.verbatim));
    }
    std::ostringstream out;
    out << toml::json_formatter(root) << "\n";
    return out.str();
}

// Reads every setting from the parsed text into the value structs; the first
// fault is kept and the rest of the visit does nothing.
class TextReader final : public BodyVisitor {
public:
    // A partial text may leave out any section and any setting.
    TextReader(const toml::table& root, bool partial) : root_(root), partial_(partial) {}

    // table_ is reset first, so the settings of a section missing from a partial text find nothing
    // and stay as they are. Sections that are present go into parts_ for checkUnknown.
    void beginPart(const BodyPart& part) override {
        part_ = part.title;
        table_ = nullptr;
        if (failed()) return;
        table_ = root_.get_as<toml::table>(part.title);
        if (table_) parts_.insert(part.title);
        else if (!partial_) fail(0, "", "the section is missing");
    }
    void text(const std::string& name, std::string& value) override {
        if (const toml::node* n = find(name)) {
            if (const auto s = n->value_exact<std::string>()) value = *s;
            else fail(line(*n), name, "a text in quotes is expected");
        }
    }
    void flag(const std::string& name, bool& value) override {
        if (const toml::node* n = find(name)) {
            if (const auto b = n->value_exact<bool>()) value = *b;
            else fail(line(*n), name, "true or false is expected");
        }
    }
    // Checked as a 64-bit integer before narrowing, so out-of-range values fail instead of
    // wrapping. Floats and strings also fail.
    void number(const std::string& name, int& value, int min, int max) override {
        if (const toml::node* n = find(name)) {
            const auto v = n->value_exact<std::int64_t>();
            if (v && *v >= min && *v <= max) value = static_cast<int>(*v);
            else fail(line(*n), name, "a whole number from " + std::to_string(min) + " to " + std::to_string(max) + " is expected");
        }
    }
    void choice(const std::string& name, int& index, const ItemList& items) override {
        if (const toml::node* n = find(name)) {
            const auto v = n->value_exact<std::int64_t>();
            // Valid indices run from -1 (no choice) to the list size less one.
            if (v && *v >= -1 && *v < items.size()) index = static_cast<int>(*v);
            else fail(line(*n), name, "an item index from -1 to " + std::to_string(items.size() - 1) + " is expected");
        }
    }

    // Every key of the text that no setting read.
    void checkUnknown() {
        // Must run after VisitBodySettings, since it relies on parts_ and read_ filled by that
        // visit. The format and residue keys are skipped here, because ReadText handles them.
        for (const auto& [key, node] : root_) {
            const std::string k(key.str());
            if (k == kFormatKey || k == kUnmappedKey || k == kVerbatimKey) continue;
            if (!parts_.count(k)) {
                fail(line(node), "", "no section of this name", k);
                return;
            }
            part_ = k;
            if (const toml::table* t = node.as_table()) unknownIn(*t, "");
            if (failed()) return;
        }
    }

    bool failed() const { return result_.line != 0 || !result_.error.empty(); }
    TextLoadResult& result() { return result_; }

    void fail(int line, const std::string& setting, const std::string& why, std::string part = {}) {
        if (failed()) return;
        if (part.empty()) part = part_;
        result_.line = line;
        result_.error = (line > 0 ? "line " + std::to_string(line) + ": " : std::string()) + "\"" + part + "\"" +
                        (setting.empty() ? "" : " " + setting) + ": " + why;
    }

private:
    static int line(const toml::node& n) { return static_cast<int>(n.source().begin.line); }

    // A name that resolves to a subtable counts as missing. That fails a whole text but is skipped
    // in a partial one.
    const toml::node* find(const std::string& name) {
        if (failed() || !table_) return nullptr;
        const toml::node* n = toml::at_path(*table_, name).node();
        if (!n || n->is_table()) {
            if (!partial_) fail(line(*table_), name, "the setting is missing");
            return nullptr;
        }
        // Keys are part and name joined by a newline, so checkUnknown can tell the same name in
        // two sections apart.
        read_.insert(part_ + "\n" + name);
        return n;
    }

    // Recurses into subtables and builds dotted names, so nested keys match the names that find
    // recorded.
    void unknownIn(const toml::table& t, const std::string& prefix) {
        for (const auto& [key, node] : t) {
            const std::string name = prefix + std::string(key.str());
            if (const toml::table* sub = node.as_table()) unknownIn(*sub, name + ".");
            else if (!read_.count(part_ + "\n" + name)) fail(line(node), name, "no setting of this name");
            if (failed()) return;
        }
    }

    const toml::table& root_;
    const bool partial_;
    const toml::table* table_ = nullptr;
    std::string part_;
    std::set<std::string> parts_;
    std::set<std::string> read_;
    TextLoadResult result_;
};

// A missing table is allowed and adds nothing. On the first bad entry, the fault is recorded and
// false stops the caller.
bool ReadRuns(const toml::table& root, std::string_view key, std::vector<ByteRun>& runs, TextReader& reader) {
    const toml::node* n = root.get(key);
    if (!n) return true;
    const toml::table* t = n->as_table();
    if (!t) {
        reader.fail(static_cast<int>(n->source().begin.line), "", "a table is expected", std::string(key));
        return false;
    }
    for (const auto& [k, v] : *t) {
        const int line = static_cast<int>(v.source().begin.line);
        const std::string name(k.str());
        std::size_t offset = 0;
        // The key must be one to four decimal digits, which keeps stoul below 10000.
        bool ok = !name.empty() && name.size() <= 4;
        for (char c : name) ok = ok && c >= '0' && c <= '9';
        if (ok) offset = std::stoul(name);
        const auto hex = v.value_exact<std::string>();
        ByteRun run{offset, {}};
        if (ok && hex) {
            std::istringstream in(*hex);
            std::string pair;
            while (ok && in >> pair) {
                ok = pair.size() == 2 && std::isxdigit(static_cast<unsigned char>(pair[0])) &&
                     std::isxdigit(static_cast<unsigned char>(pair[1]));
                if (ok) run.bytes.push_back(static_cast<std::uint8_t>(std::stoul(pair, nullptr, 16)));
            }
        }
        // Example: "0012" = "0A FF" gives offset 12 with two bytes and passes when 14 <=
        // kBodySize. An empty string gives an empty run.
        ok = ok && hex && offset + run.bytes.size() <= kBodySize;
        if (!ok) {
            reader.fail(line, name, "a body offset below " + std::to_string(kBodySize) +
                                        " and bytes as hexadecimal pairs are expected",
                        std::string(key));
            return false;
        }
        runs.push_back(std::move(run));
    }
    return true;
}

}  // namespace

// The whole description, with its residue, so the text can rebuild the body.
std::string BodyAsText(const ConfigImage& image, TextFormat format, const InterfaceTexts& texts) {
    const BodyDescription d = DescribeBody(image, texts);
    return format == TextFormat::Json ? AsJson(d, true) : AsToml(d, true);
}

// Compared against DefaultImage. An empty `wanted` keeps every differing setting, and the residue
// is never included.
std::string ChangedSettingsAsText(const ConfigImage& image, TextFormat format, const InterfaceTexts& texts,
                                  const std::function<bool(const SettingEntry&)>& wanted) {
    BodyDescription d;
    for (SettingEntry& e : SettingsDifferingFrom(image, DefaultImage(), texts))
        if (!wanted || wanted(e)) d.settings.push_back(std::move(e));
    return format == TextFormat::Json ? AsJson(d, false) : AsToml(d, false);
}

namespace {

// Parses `text` and reads its settings into `settings`; a whole text also
// gives its residue.
TextLoadResult ReadText(std::string_view text, const InterfaceTexts& texts, BodySettings& settings,
                        BodyResidue* residue) {
    // A toml::parse_error becomes a result with the parser's line and description.
    toml::table root;
    try {
        root = toml::parse(text);
    } catch (const toml::parse_error& e) {
        TextLoadResult r;
        r.line = static_cast<int>(e.source().begin.line);
        r.error = "line " + std::to_string(r.line) + ": " + std::string(e.description());
        return r;
    }
    // A null residue means a partial text, whose missing sections and settings are allowed.
    TextReader reader(root, residue == nullptr);
    // A missing or non-integer "format" gives an empty optional, which also fails this comparison.
    const auto format = root[kFormatKey].value_exact<std::int64_t>();
    if (format != kFormatVersion) {
        reader.fail(0, "", "this is not a configuration text of format " + std::to_string(kFormatVersion),
                    std::string(kFormatKey));
        return std::move(reader.result());
    }
    // Order matters: the visit fills the sets that checkUnknown needs, and the residue is read
    // only if nothing has failed.
    VisitBodySettings(settings, reader, texts);
    reader.checkUnknown();
    if (residue) {
        if (!reader.failed() && ReadRuns(root, kUnmappedKey, residue->unmapped, reader))
            ReadRuns(root, kVerbatimKey, residue->verbatim, reader);
    } else {
        // The bytes of no setting describe a whole body: put onto another
        // one they would change what the part does not name.
        for (std::string_view key : {kUnmappedKey, kVerbatimKey})
            if (const toml::node* n = root.get(key))
                reader.fail(static_cast<int>(n->source().begin.line), "",
                            "a part of a configuration holds settings only; the bytes of no setting belong "
                            "to a whole text",
                            std::string(key));
    }
    if (reader.failed()) return std::move(reader.result());
    TextLoadResult result;
    result.ok = true;
    return result;
}

}  // namespace

// Starts from the settings of a default-constructed image. A whole text must name every setting,
// so each one is overwritten before BuildBody.
TextLoadResult BodyFromText(std::string_view text, const InterfaceTexts& texts) {
    BodySettings settings = LoadBodySettings(ConfigImage());
    BodyResidue residue;
    TextLoadResult result = ReadText(text, texts, settings, &residue);
    if (result.ok) result.image = BuildBody(settings, residue);
    return result;
}

// ReadText runs inside WithChangedSettings and stores its result in `read`. If the read fails, the
// merged image is thrown away and the result carries no image.
TextLoadResult SettingsOntoBody(std::string_view text, const ConfigImage& base, const InterfaceTexts& texts) {
    TextLoadResult read;
    const ConfigImage changed = WithChangedSettings(
        base, [&](BodySettings& settings) { read = ReadText(text, texts, settings, nullptr); });
    if (read.ok) read.image = changed;
    return read;
}

TextLoadResult SettingsOntoBodyFromFile(const std::string& path, const ConfigImage& base,
                                        const InterfaceTexts& texts) {
    // A whole configuration text is about 70 KB; a part is smaller.
    constexpr std::streamsize kLargestText = 4 << 20;
    TextLoadResult failed;
    std::ifstream in(path, std::ios::binary);
    // Space for one byte beyond the limit, so an oversized file shows up as gcount() >
    // kLargestText. 4 << 20 is 4 MiB.
    std::string text(std::size_t(kLargestText) + 1, '\0');
    if (in) in.read(text.data(), kLargestText + 1);
    // Reaching end of file sets the fail bit too, so only a failure without eof, such as a file
    // that did not open, is an error.
    if (!in && !in.eof()) {
        failed.error = "the file cannot be read";
        return failed;
    }
    text.resize(std::size_t(in.gcount()));
    // Rejects oversized input and files that begin with the configuration-file header before any
    // TOML parsing.
    if (text.size() > std::size_t(kLargestText) || LooksLikeConfigFile(text)) {
        failed.error = "this is not a configuration text";
        return failed;
    }
    return SettingsOntoBody(text, base, texts);
}

// Compares only the first kConfigFileHeaderPrefixSize bytes of both.
bool LooksLikeConfigFile(std::string_view firstBytes) {
    return firstBytes.substr(0, kConfigFileHeaderPrefixSize) ==
           kConfigFileHeader.substr(0, kConfigFileHeaderPrefixSize);
}

}  // namespace krx
