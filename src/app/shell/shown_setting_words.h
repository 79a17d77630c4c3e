#pragma once
// How the window tells a setting wherever it lists settings (a control's
// tool-tip, the list of changes, the compare view, the report): its section
// as the tree names it, and a list's item as the setting's own list shows it.
// The words are then those of the language chosen, the language file's
// items included, and the same in every list.

#include <QString>

#include "config/body_description.h"
#include "device/translation.h"

class QWidget;

namespace krx {

class ConfiguratorWindow;

SettingWords ShownSettingWords(ConfiguratorWindow& window);

// One value as `control`, the setting's own, shows it: a drop-down list's
// item as the list has it; anything else, or without a control, as
// `TranslatedValue` tells it.
QString ShownValue(const SettingValue& value, const SettingValueWords& words,
                   const QWidget* control);

}  // namespace krx
