#pragma once
// A configuration body as text a technician can read, keep under version
// control and edit: the settings of every section in the tree's order, each
// list value with its list text beside it, and, in one marked block, what
// belongs to no setting. Reading the text back gives the body byte for byte.

#include <functional>
#include <string>
#include <string_view>

#include "config/body_description.h"
#include "config/config_image.h"
#include "config/interface_texts.h"

namespace krx {

enum class TextFormat { Toml, Json };

// The body of `image` as TOML or JSON; the tails are not part of it.
std::string BodyAsText(const ConfigImage& image, TextFormat format,
                       const InterfaceTexts& texts = BuiltInInterfaceTexts());

struct TextLoadResult {
    bool ok = false;
    ConfigImage image;   // the body, when ok; the tails are zero
    int line = 0;       // where the text fails, 0 when no line applies
    std::string error;  // what is wrong, with the line, the section and the setting
};

// Reads a TOML text made by BodyAsText (and edited). Any setting missing,
// unknown, of the wrong kind or out of its range fails the whole text.
TextLoadResult BodyFromText(std::string_view toml,
                            const InterfaceTexts& texts = BuiltInInterfaceTexts());

// A part of a configuration: a TOML text that lists only some settings, by
// the same names as a whole one. They are put onto `base`, and only their
// bits change; the tails are kept. An unknown name or a value out of its
// range fails the whole text, and so does a block of bytes of no setting.
TextLoadResult SettingsOntoBody(std::string_view toml, const ConfigImage& base,
                                const InterfaceTexts& texts = BuiltInInterfaceTexts());

// The same from the file at `path`; a file that cannot be read, or that is
// not a text, fails with no line.
TextLoadResult SettingsOntoBodyFromFile(const std::string& path, const ConfigImage& base,
                                        const InterfaceTexts& texts = BuiltInInterfaceTexts());

// The settings of `image` that differ from the built-in defaults, as such a
// part (`wanted` chooses among them); the bytes of no setting are left out.
std::string ChangedSettingsAsText(const ConfigImage& image, TextFormat format,
                                  const InterfaceTexts& texts = BuiltInInterfaceTexts(),
                                  const std::function<bool(const SettingEntry&)>& wanted = {});

// Whether a file's first bytes look like a configuration file rather than text.
bool LooksLikeConfigFile(std::string_view firstBytes);

}  // namespace krx
