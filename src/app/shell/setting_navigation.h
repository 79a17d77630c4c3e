#pragma once
// Goes to a setting: selects its section's tree node, scrolls its control
// into view, gives it the focus and flashes it briefly, so the eye finds it.

#include <string>

#include "config/section_id.h"

namespace krx {

class ConfiguratorWindow;

// False when the section has no page or the page no place for the setting.
bool GoToSetting(ConfiguratorWindow& window, SectionId section, const std::string& setting);

}  // namespace krx
