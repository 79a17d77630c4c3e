#pragma once
// Finds settings by what a technician may type: the setting's name, the
// words around its control in the language on screen (its own text, the
// label beside it, its group box), its section's name, or its value in
// words. The best matches first: the name itself, then a name that begins
// with the query, a name that holds it, a caption, the section, the value.

#include <QString>
#include <string>
#include <vector>

#include "config/section_id.h"

namespace krx {

class ConfiguratorWindow;

struct SearchMatch {
    SectionId section;
    std::string setting;
    QString line;  // "caption (Name) — section", as the results list shows it
    int tier = 0;  // 0 the name itself .. 5 the value
};

class SettingSearch {
public:
    explicit SettingSearch(ConfiguratorWindow& window);

    // The words on screen changed (a language file): read them again.
    void forgetWords() { entries_.clear(); }

    std::vector<SearchMatch> find(const QString& query, int most = 50);

private:
    struct Entry {
        SectionId section;
        std::string setting;
        QString name;      // lower case
        QString captions;  // lower case, joined
        QString section_;  // lower case
        QString line;
    };
    void readWords();

    ConfiguratorWindow& window_;
    std::vector<Entry> entries_;
};

}  // namespace krx
