#include "app/shell/shown_setting_words.h"

#include <QComboBox>
#include <QTreeWidgetItem>

#include "app/pages/section_panel.h"
#include "app/shell/configurator_window.h"
#include "app/shell/section_tree.h"

namespace krx {

QString ShownValue(const SettingValue& value, const SettingValueWords& words,
                   const QWidget* control) {
    const auto* list = qobject_cast<const QComboBox*>(control);
    if (list && value.kind == SettingKind::Choice && value.number >= 0 &&
        value.number < list->count())
        return list->itemText(value.number);
    return TranslatedValue(value, words);
}

SettingWords ShownSettingWords(ConfiguratorWindow& window) {
    const SettingWords translated = TranslatedSettingWords(window.texts().valueWords);
    const auto section = [&window, translated](SectionId id, const std::string& part) {
        const QTreeWidgetItem* node = SectionItem(window.sectionTree(), id);
        return node ? node->text(0) : translated.section(id, part);
    };
    const auto value = [&window](SectionId id, const std::string& name, const SettingValue& v) {
        const SectionPanel* page = window.page(id);
        return ShownValue(v, window.texts().valueWords,
                          page ? page->placeOf(name).control : nullptr);
    };
    return {section, value};
}

}  // namespace krx
