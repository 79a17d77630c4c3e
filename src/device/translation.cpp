/*
 * Puts the program's own words through Qt's translation system under the "ConfigTexts" context and
 * matches a language file to the shipped file it copies. Report headings and value words are
 * looked up once, in a copy of the interface texts. Setting names and list items are looked up
 * each time they are told. Every lookup needs InstallTranslation to have installed a translator
 * first; without one, every text comes back unchanged.
 */
#include "device/translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>

#include "device/working_folder.h"

namespace krx {
namespace {

// A missing or unreadable file yields an empty array, so a shipped file that cannot be read
// matches only an empty language file.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Translate(std::string& word) {
    word = TranslatedConfigText(word).toStdString();
}

}  // namespace

// Works on its own copy and returns it, so the caller's texts stay as they were.
InterfaceTexts WithTranslatedWords(InterfaceTexts texts) {
    ReportWords& r = texts.report;
    for (std::string* word : {&r.title, &r.made, &r.identification, &r.phones, &r.connection, &r.phone, &r.voice,
                              &r.sms, &r.scheduler, &r.scenarios, &r.endless, &r.once, &r.times, &r.stepSeconds,
                              &r.outputSources, &r.noSources, &r.settings, &r.setting, &r.value})
        Translate(*word);
    for (std::string& label : r.identificationLabels) Translate(label);
    SettingValueWords& v = texts.valueWords;
    for (std::string* word : {&v.yes, &v.no, &v.noChoice, &v.noSetting, &v.byte, &v.controllerColumn, &v.copyColumn,
                              &v.noDifferences})
        Translate(*word);
    return texts;
}

QString TranslatedConfigText(std::string_view text) {
    // The view is copied into a std::string because translate takes a NUL-terminated key.
    return QCoreApplication::translate("ConfigTexts", std::string(text).c_str());
}

QString TranslatedValue(const SettingValue& value, const SettingValueWords& words) {
    const std::string told = ValueInWords(value, words);
    // Only a list's items are words of the vocabulary; a text, a number or
    // a yes/no (already in `words`) is told as it is.
    return value.kind == SettingKind::Choice ? TranslatedConfigText(told)
                                             : QString::fromStdString(told);
}

SettingWords TranslatedSettingWords(const SettingValueWords& words) {
    // `words` is captured by copy, so the returned functions stay usable after the caller's words
    // are gone.
    return {[](SectionId, const std::string& part) { return TranslatedConfigText(part); },
            [words](SectionId, const std::string&, const SettingValue& value) {
                return TranslatedValue(value, words);
            }};
}

std::unique_ptr<QTranslator> InstallTranslation(const QString& language) {
    // Without an application object nothing can be installed, so none is returned.
    if (language.isEmpty() || !QCoreApplication::instance()) return nullptr;
    auto translator = std::make_unique<QTranslator>();
    // For "en" the translation is loaded from ":/i18n/krx_en.qm"; if it loads but cannot be
    // installed, the translator is dropped here.
    if (!translator->load(QStringLiteral(":/i18n/krx_") + language + QStringLiteral(".qm")) ||
        !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

QString LanguageCodeOf(const QString& shippedFile) {
    // ".../lng-en.txt" has the complete base name "lng-en" and gives "en"; later dashes are kept,
    // so "lng-pt-br.txt" gives "pt-br".
    return QFileInfo(shippedFile).completeBaseName().section(QLatin1Char('-'), 1);
}

QString LanguageOfFile(const QString& languageFile) {
    if (!QFileInfo::exists(languageFile)) return {};
    const QByteArray held = Contents(languageFile);
    // The first shipped file with identical bytes wins; a copy that differs by even one byte
    // matches none.
    for (const QString& shipped : ShippedFiles(QStringLiteral("lng-*.txt"))) {
        if (Contents(shipped) == held) return LanguageCodeOf(shipped);
    }
    return {};
}

}  // namespace krx
