/*
 * Builds the pair of functions that name a setting's section and value as the window shows them:
 * the section by its tree node's text, the value by the setting's own control.
 */
#include "app/shell/shown_setting_words.h"

#include <QComboBox>
#include <QTreeWidgetItem>

#include "app/shell/configurator_window.h"
#include "app/shell/section_tree.h"
#include "app/shell/setting_navigation.h"

namespace krx {

QString ShownValue(const SettingValue& value, const SettingValueWords& words,
                   const QWidget* control) {
    const auto* list = qobject_cast<const QComboBox*>(control);
    // A choice's number indexes the combo box's items. A number outside 0..count-1, e.g. 5 in a
    // list of 3, falls back to TranslatedValue.
    if (list && value.kind == SettingKind::Choice && value.number >= 0 &&
        value.number < list->count())
        return list->itemText(value.number);
    return TranslatedValue(value, words);
}

SettingWords ShownSettingWords(ConfiguratorWindow& window) {
    const auto section = [&window](SectionId id, const std::string& part) {
        const QTreeWidgetItem* node = SectionItem(window.sectionTree(), id);
        // A section with no tree node falls back to the translation of its part text.
        return node ? node->text(0) : TranslatedConfigText(part);
    };
    const auto value = [&window](SectionId id, const std::string& name, const SettingValue& v) {
        // The control is looked up anew on each call, so the words follow what the page shows at
        // that moment.
        return ShownValue(v, window.texts().valueWords, PlaceOfSetting(window, id, name).control);
    };
    return {section, value};
}

}  // namespace krx
