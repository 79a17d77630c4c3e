/*
 * Matches a typed query against every shown setting and ranks the hits. readWords builds one
 * lower-cased entry for each setting that has a page, from its name, its control's captions and
 * its tree node's text. The entries are kept until forgetWords clears them. find rebuilds them
 * when the list is empty, walks them alongside the image's described settings to reach each
 * current value, and orders the hits by tier.
 */
#include "app/shell/setting_search.h"

#include <QTreeWidget>
#include <algorithm>

#include "app/pages/section_panel.h"
#include "app/shell/configurator_window.h"
#include "app/shell/section_tree.h"
#include "app/widgets/setting_captions.h"
#include "config/body_description.h"
#include "config/body_settings.h"

namespace krx {

SettingSearch::SettingSearch(ConfiguratorWindow& window) : window_(window) {}

void SettingSearch::readWords() {
    entries_.clear();
    for (const ShownSetting& s : ShownSettings()) {
        SectionPanel* page = window_.page(s.section);
        // Settings whose section has no page are left out of the search.
        if (!page) continue;
        const QStringList captions = SettingCaptions(page->placeOf(s.name), *page);
        QTreeWidgetItem* node = SectionItem(window_.sectionTree(), s.section);
        const QString section = node ? node->text(0) : QString();
        const QString name = QString::fromStdString(s.name);
        const QString caption = captions.isEmpty() ? QString() : captions.first();
        // The shown line is the first caption with the name in brackets, or the name alone,
        // followed by a dash and the section's tree text.
        entries_.push_back({s.section, s.name, name.toLower(), captions.join('\n').toLower(),
                            section.toLower(),
                            (caption.isEmpty() ? name : caption + " (" + name + ')') +
                                QStringLiteral(" — ") + section});
    }
}

std::vector<SearchMatch> SettingSearch::find(const QString& query, int most) {
    const QString q = query.trimmed().toLower();
    if (q.isEmpty()) return {};
    if (entries_.empty()) readWords();
    // Values are read from the image as it is now, in the window's words.
    const std::vector<SettingEntry> described = DescribeBody(window_.image()).settings;
    const SettingValueWords& words = window_.texts().valueWords;
    std::vector<SearchMatch> found;
    // at only moves forward. An entry with no described counterpart runs it to the end, and every
    // later entry then has no value to match, so both lists must keep the same order.
    std::size_t at = 0;  // both lists follow the tree's order
    for (const Entry& e : entries_) {
        while (at < described.size() &&
               !(described[at].section == e.section && described[at].name == e.setting)) {
            ++at;
        }
        int tier = -1;
        // Each entry gets the first tier that fits, so a setting matching by both name and caption
        // is listed once, at the name's tier.
        if (e.name == q) tier = 0;
        else if (e.name.startsWith(q)) tier = 1;
        else if (e.name.contains(q)) tier = 2;
        else if (e.captions.contains(q)) tier = 3;
        else if (e.section_.contains(q)) tier = 4;
        else if (at < described.size() &&
                 QString::fromStdString(ValueInWords(described[at].value, words)).toLower().contains(q)) {
            tier = 5;
        }
        if (tier >= 0) found.push_back({e.section, e.setting, e.line, tier});
    }
    // A stable sort keeps tree order among matches of one tier; after it, at most `most` matches
    // are kept, 50 by default.
    std::stable_sort(found.begin(), found.end(),
                     [](const SearchMatch& a, const SearchMatch& b) { return a.tier < b.tier; });
    if (int(found.size()) > most) found.resize(std::size_t(most));
    return found;
}

}  // namespace krx
