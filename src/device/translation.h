#pragma once
// The program's own texts (those the positional language file has no line
// for) in another language, through Qt's translation system. A shipped
// language file comes with its translation: "lng-en.txt" with "krx_en".

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "config/body_description.h"
#include "config/interface_texts.h"

class QTranslator;

namespace krx {

// Installs the translation into `language` ("en") until the returned object
// goes. None when no translation into it is built in; the texts then stay
// Russian.
std::unique_ptr<QTranslator> InstallTranslation(const QString& language);

// The language a shipped language file is for: "en" for ".../lng-en.txt".
QString LanguageCodeOf(const QString& shippedFile);

// The language of the shipped language file `languageFile` holds the same
// bytes as ("en" for lng-en.txt); empty for none, or for a file of one's own.
QString LanguageOfFile(const QString& languageFile);

// `texts` with the words no line of the language file has (the report's
// headings, the words values are told in) in the installed translation; a
// word already translated, or without a translation, stays as it is.
InterfaceTexts WithTranslatedWords(InterfaceTexts texts);

// A text of the configuration's own vocabulary (marked in the configuration
// layer for translation) in the installed translation, else as it is.
QString TranslatedConfigText(std::string_view text);

// How a setting is told to the technician wherever settings are listed (the
// list of changes, the compare view, the report): its section's name and its
// values, in the language chosen.
struct SettingWords {
    std::function<QString(SectionId section, const std::string& part)> section;
    std::function<QString(SectionId section, const std::string& name, const SettingValue& value)>
        value;
};

// The words without a window to show them: the section's name and a list's
// item in the installed translation where it has them, everything else in
// the words of `words`.
SettingWords TranslatedSettingWords(const SettingValueWords& words);
// One value so told.
QString TranslatedValue(const SettingValue& value, const SettingValueWords& words);

}  // namespace krx
