/*
 * Keeps copies of configurations per controller. SaveToHistory checks the serial and the time,
 * makes and flushes the serial folder on first use, picks an unused file name and writes through
 * WriteConfigFile. ListHistory walks the history folder, keeps only folders and names that
 * IsSerial and ParseName accept, and sorts them. The same shape rules serve both sides, so listing
 * accepts the names saving makes.
 */
#include "config/config_history.h"

#include <algorithm>
#include <system_error>

#include "config/config_file.h"
#include "config/durable_file.h"

namespace krx {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kReadSuffix = "-read";
constexpr std::string_view kProgrammedSuffix = "-programmed";
constexpr std::size_t kTimeLength = 19;  // yyyy-mm-dd_hh-mm-ss

std::string_view SuffixOf(HistoryKind kind) { return kind == HistoryKind::Read ? kReadSuffix : kProgrammedSuffix; }

// Checks only the shape: a digit at each 'd' and the exact separator elsewhere. A month of 13
// still passes.
bool IsTime(std::string_view text) {
    static constexpr std::string_view kShape = "dddd-dd-dd_dd-dd-dd";
    if (text.size() != kShape.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return false;
    }
    return true;
}

// "<time>-read[-N].cnt" -> time and kind.
bool ParseName(const std::string& name, std::string& time, HistoryKind& kind) {
    // A name is the 19-character time, then "-read" or "-programmed", then optionally "-" and
    // digits, then ".cnt". For example, "<time>-programmed-3.cnt" gives Programmed, while
    // "<time>-read-.cnt" and "<time>-readx.cnt" are refused.
    if (name.size() < kTimeLength + 4 || name.substr(name.size() - 4) != ".cnt") return false;
    time = name.substr(0, kTimeLength);
    if (!IsTime(time)) return false;
    std::string_view rest(name);
    rest = rest.substr(kTimeLength, rest.size() - kTimeLength - 4);
    for (const HistoryKind k : {HistoryKind::Read, HistoryKind::Programmed}) {
        const std::string_view suffix = SuffixOf(k);
        if (rest.substr(0, suffix.size()) != suffix) continue;
        const std::string_view counter = rest.substr(suffix.size());
        const bool counted = counter.empty() || (counter.size() > 1 && counter[0] == '-' &&
                                                 std::all_of(counter.begin() + 1, counter.end(),
                                                             [](char c) { return c >= '0' && c <= '9'; }));
        if (!counted) return false;
        kind = k;
        return true;
    }
    return false;
}

// Only upper-case hex is accepted, so a folder named with lower-case digits is neither written nor
// listed.
bool IsSerial(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
    });
}

}  // namespace

std::string HistoryFileName(const std::string& time, HistoryKind kind) {
    return time + std::string(SuffixOf(kind)) + ".cnt";
}

fs::path SaveToHistory(const ConfigImage& image, const fs::path& workingDirectory, const std::string& serial,
                       const std::string& time, HistoryKind kind) {
    // The folder name comes from the controller: only hex digits may make it.
    if (!IsSerial(serial) || !IsTime(time)) return {};
    const fs::path folder = workingDirectory / kHistoryFolder / serial;
    std::error_code error;
    // A folder made for the first copy must reach the disk with it.
    if (!fs::exists(folder, error)) {
        fs::create_directories(folder, error);
        if (error || !FlushDirectory(folder.parent_path()) || !FlushDirectory(workingDirectory))
            return {};
    }
    // Each copy has a name of its own, so no later save of the same name
    // would remove what a killed one left.
    RemoveLeftoversIn(folder);
    fs::path file = folder / HistoryFileName(time, kind);
    // The first free name wins: "-read.cnt", then "-read-2.cnt", "-read-3.cnt" and so on.
    for (int n = 2; fs::exists(file, error); ++n) {
        file = folder / (time + std::string(SuffixOf(kind)) + "-" + std::to_string(n) + ".cnt");
    }
    if (WriteConfigFile(image, file.string()) != kConfigFileOk) return {};
    return file;
}

std::vector<HistoryEntry> ListHistory(const fs::path& workingDirectory, const std::string& serial) {
    std::vector<HistoryEntry> entries;
    std::error_code error;
    const fs::path root = workingDirectory / kHistoryFolder;
    // A missing history folder sets the error and yields no entries, so the result is an empty
    // list.
    for (const fs::directory_entry& folder : fs::directory_iterator(root, error)) {
        const std::string name = folder.path().filename().string();
        if (!folder.is_directory(error) || !IsSerial(name) || (!serial.empty() && name != serial)) continue;
        for (const fs::directory_entry& file : fs::directory_iterator(folder.path(), error)) {
            HistoryEntry entry;
            if (!file.is_regular_file(error) || !ParseName(file.path().filename().string(), entry.time, entry.kind)) {
                continue;
            }
            entry.serial = name;
            entry.file = file.path();
            entries.push_back(std::move(entry));
        }
    }
    // Times compare as text, which is time order because every field has a fixed width. Ties fall
    // to the file name, so within one second "-programmed" sorts before "-read", and "-read-2.cnt"
    // sorts before "-read.cnt" because '-' is below '.'.
    std::sort(entries.begin(), entries.end(), [](const HistoryEntry& a, const HistoryEntry& b) {
        if (a.serial != b.serial) return a.serial < b.serial;
        if (a.time != b.time) return a.time < b.time;
        return a.file.filename().string() < b.file.filename().string();
    });
    return entries;
}

}  // namespace krx
