#pragma once
// Changing some settings of a body and nothing else: a preset put onto a
// configuration, one setting back to its default, the values taken from
// another body. Every bit that does not belong to a changed setting keeps
// what the body held, the bits of no setting and the bytes the settings
// cannot reproduce included.

#include <functional>
#include <string>
#include <vector>

#include "config/body_description.h"

namespace krx {

// `base` with the settings `change` changes in its value structs. Only the
// bits whose stored form the change moves are taken from the new settings.
ConfigImage WithChangedSettings(const ConfigImage& base, const std::function<void(BodySettings&)>& change);

// `base` with the settings of `values` (by part and name, as DescribeBody
// gives them with the same texts) set to their values.
ConfigImage WithSettingValues(const ConfigImage& base, const std::vector<SettingEntry>& values,
                              const InterfaceTexts& texts = BuiltInInterfaceTexts());

// The settings of `image` whose values differ from those of `reference`, in
// the tree's order.
std::vector<SettingEntry> SettingsDifferingFrom(const ConfigImage& image, const ConfigImage& reference,
                                                const InterfaceTexts& texts = BuiltInInterfaceTexts());

}  // namespace krx
