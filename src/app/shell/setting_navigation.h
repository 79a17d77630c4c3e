#pragma once
// Goes to a setting: selects its section's tree node, scrolls its control
// into view, gives it the focus and flashes it briefly, so the eye finds it.

#include <string>
#include <string_view>

#include "app/widgets/setting_place.h"
#include "config/section_id.h"

namespace krx {

class ConfiguratorWindow;

// Where the window edits a setting; not found when its section has no page.
SettingPlace PlaceOfSetting(const ConfiguratorWindow& window, SectionId section,
                            std::string_view setting);

// False when the section has no page or the page no place for the setting.
bool GoToSetting(ConfiguratorWindow& window, SectionId section, const std::string& setting);

}  // namespace krx
