/*
 * Turns the positional language file into UTF-8 lines and puts them into the interface texts.
 * Bytes come in through LoadLanguageFile or ReadLanguageFile, which split and check them before
 * converting from Windows-1251. ApplyLanguageVocabulary then copies fixed line ranges into the
 * lists and captions of an InterfaceTexts. It uses the k* line constants below and
 * TreeBlockPosition to pick each line, so those positions must match the file's layout.
 */
#include "config/language_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "config/cp1251.h"

namespace krx {
namespace {

// First lines of the blocks this side reads.
constexpr int kTreeBlock = 20;
constexpr int kTreeBlockLength = 44;
constexpr int kArmStates = 77;           // 77..79: "ОХРАНА", "НАБЛЮДЕНИЕ", "ЗАЩИТА"
constexpr int kOutputNames = 88;         // 88..94
constexpr int kOutputActions = 95;       // 95..111
constexpr int kScenarioActions = 215;    // 215..224
constexpr int kIndicatorFunctions = 247; // 247..253
constexpr int kIndicatorFunctionLines = 7;
constexpr int kKeyTableMessages = 265;   // 265..267
constexpr int kBoardTemperatureCaption = 235;
constexpr int kArmInModeOnOutput = 276;
constexpr int kPermissionWord = 338;
constexpr int kCommTypeLevel = 345;
constexpr int kSourceListHeadings = 346;  // 346, 347
constexpr int kScenarioGridWords = 349;   // 349..353
constexpr int kPortDialogCaption = 370;
constexpr int kPortOpenError = 371;
constexpr int kAboutCaption = 373;
constexpr int kAboutForVersion = 374;
constexpr int kGsmStates = 376;        // 376..387
constexpr int kTransferMessages = 389; // 389..408

// Overwrites the first `count` entries of `list` with lines first..first+count-1, growing the list
// if needed. Entries past `count` stay as they were. Callers must keep first + count within the
// 413 lines.
void Replace(std::vector<std::string>& list, const LanguageLines& lines, int first, int count) {
    list.resize(std::max(list.size(), static_cast<std::size_t>(count)));
    for (int i = 0; i < count; ++i) list[static_cast<std::size_t>(i)] = lines[static_cast<std::size_t>(first + i)];
}

}  // namespace

// Lines are built byte by byte. "a\r\nb\n" gives {"a","b"} and "a\n\nb" gives {"a","","b"}. The
// line count and header must match before anything is converted.
std::optional<LanguageLines> ReadLanguageFile(std::string_view cp1251) {
    LanguageLines lines;
    std::string current;
    bool lineOpen = false;
    for (std::size_t i = 0; i < cp1251.size(); ++i) {
        const char c = cp1251[i];
        if (c == '\r' || c == '\n') {
            // CR LF is taken as one line end, so it does not also produce an empty line.
            if (c == '\r' && i + 1 < cp1251.size() && cp1251[i + 1] == '\n') ++i;
            lines.push_back(std::move(current));
            current.clear();
            lineOpen = false;
            // A file far longer than a language file is not one: stop early.
            if (lines.size() > static_cast<std::size_t>(kLanguageFileLineCount)) return std::nullopt;
            continue;
        }
        current.push_back(c);
        lineOpen = true;
    }
    // Text after the last line end still forms a line. A trailing line end adds none, since
    // lineOpen is then false.
    if (lineOpen) lines.push_back(std::move(current));
    if (lines.size() != static_cast<std::size_t>(kLanguageFileLineCount)) return std::nullopt;
    // The header is compared on the raw bytes, before conversion. The size check above ensures
    // front() exists.
    if (lines.front() != kLanguageFileHeader) return std::nullopt;
    // Conversion runs only on accepted input, so a rejected file costs no decoding.
    for (std::string& line : lines) line = Cp1251ToUtf8(line);
    return lines;
}

std::optional<LanguageLines> LoadLanguageFile(const std::filesystem::path& file) {
    // Far more than 413 lines of text: not a language file.
    constexpr std::uintmax_t kLargestAccepted = 1 << 20;
    std::error_code error;
    // The error_code overload reports a missing or unreadable file through `error` instead of
    // throwing, and that gives nothing. 1 << 20 is 1 MiB.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > kLargestAccepted) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching end of file is normal here; only bad() marks a failed read.
    if (in.bad()) return std::nullopt;
    return ReadLanguageFile(bytes);
}

int TreeBlockPosition(SectionId section) {
    if (!section.isValid()) return -1;
    const int id = section.index();
    if (id <= 12) return id;
    if (id <= 17) return id + 4;
    if (id == 18) return 34;
    if (id <= 22) return id + 16;
    if (id == 23) return 42;
    return -1;
}

std::string FramedCaption(std::string_view text) {
    std::string framed = " ";
    framed.append(text);
    framed.push_back(' ');
    return framed;
}

InterfaceTexts ApplyLanguageVocabulary(const LanguageLines& lines, InterfaceTexts texts) {
    // Lines that did not come from a checked file leave `texts` unchanged, so every fixed index
    // below is in range.
    if (lines.size() != static_cast<std::size_t>(kLanguageFileLineCount)) return texts;
    const auto line = [&lines](int n) -> const std::string& { return lines[static_cast<std::size_t>(n)]; };

    // Bounded by both the section count and the tree's size, so a shorter tree is not indexed past
    // its end.
    for (int index = 0; index < SectionId::kCount && index < static_cast<int>(texts.sectionTree.size());
         ++index) {
        const int position = TreeBlockPosition(SectionId::FromIndex(index));
        // A -1 from TreeBlockPosition fails this test, so those nodes keep their built-in text.
        if (position >= 0 && position < kTreeBlockLength) {
            texts.sectionTree[static_cast<std::size_t>(index)].text = line(kTreeBlock + position);
        }
    }
    // "Смена режима", the fourth arming word, has no line.
    Replace(texts.armStates, lines, kArmStates, 3);
    Replace(texts.outputNames, lines, kOutputNames, 7);
    Replace(texts.outputActions, lines, kOutputActions, 17);
    Replace(texts.scenarioActions, lines, kScenarioActions, 10);
    // The list is emptied and refilled with the file's seven functions; the
    // built-in eighth is not one this model offers.
    texts.indicatorFunctions.clear();
    // Because the list was cleared, Replace leaves exactly seven entries rather than keeping old
    // ones past the seventh.
    Replace(texts.indicatorFunctions, lines, kIndicatorFunctions, kIndicatorFunctionLines);
    texts.keyTable = {line(kKeyTableMessages), line(kKeyTableMessages + 1),
                      line(kKeyTableMessages + 2)};
    texts.armInModeOnOutput = line(kArmInModeOnOutput);
    // The caption of `LabelTemperature` is also what the live display puts
    // back whenever the controller reports a temperature.
    texts.boardTemperatureCaption = line(kBoardTemperatureCaption);
    texts.permissionWords = {line(kPermissionWord), line(kPermissionWord)};
    texts.sourceListHeadings = {FramedCaption(line(kSourceListHeadings)),
                                FramedCaption(line(kSourceListHeadings + 1))};
    texts.scenarioGrid = {line(kScenarioGridWords), line(kScenarioGridWords + 1),
                          line(kScenarioGridWords + 2), line(kScenarioGridWords + 3),
                          line(kScenarioGridWords + 4)};
    texts.portDialogCaption = line(kPortDialogCaption);
    texts.portOpenError = line(kPortOpenError);
    texts.aboutCaption = line(kAboutCaption);
    texts.aboutForVersion = line(kAboutForVersion);
    // The reaction lists and the info message's output boxes take the
    // output actions and names; the time zones lose their Russian city
    // names, and the name lists their Russian suggestions.
    texts.reactionItems.clear();
    Replace(texts.reactionItems, lines, kOutputActions, 17);
    texts.infoOutputCaptions.clear();
    Replace(texts.infoOutputCaptions, lines, kOutputNames, 7);
    texts.timeZones.clear();
    // std::to_string already gives the minus sign, so -5 makes "(GMT-5:00)". The second loop adds
    // the plus, making "(GMT+0:00)" through "(GMT+13:00)": 26 zones in all.
    for (int n = -12; n <= -1; ++n) texts.timeZones.push_back("(GMT" + std::to_string(n) + ":00)");
    for (int n = 0; n <= 13; ++n) texts.timeZones.push_back("(GMT+" + std::to_string(n) + ":00)");
    texts.commTypeLevel = line(kCommTypeLevel);
    texts.nameSuggestions = {};
    Replace(texts.gsmStates, lines, kGsmStates, 12);
    Replace(texts.transferMessages, lines, kTransferMessages, 20);
    return texts;
}

}  // namespace krx
