/*
 * Handles the File menu's preset actions. Applying a preset reads a TOML file against the editor's
 * image, previews the differences in a CompareDialog, and hands the ticked values to
 * EditHistory::replaceImage as one step. Saving collects settings that differ from DefaultImage,
 * groups them into sections for a PresetSectionsDialog, and writes the ticked sections as TOML.
 * Cancelling at any dialog returns false with nothing changed.
 */
#include "app/shell/preset_commands.h"

#include <QAction>
#include <QFileInfo>
#include <set>

#include "app/dialogs/compare_dialog.h"
#include "app/dialogs/preset_sections_dialog.h"
#include "app/shell/configurator_window.h"
#include "app/shell/edit_history.h"
#include "app/shell/file_commands.h"
#include "app/shell/shown_setting_words.h"
#include "config/default_image.h"
#include "config/durable_file.h"
#include "config/readable_config.h"
#include "config/setting_changes.h"

namespace krx {

namespace {

QString PresetFilter() { return PresetCommands::tr("Шаблоны конфигурации (*.toml);;Все файлы (*)"); }

}  // namespace

PresetCommands::PresetCommands(ConfiguratorWindow& window, EditHistory& history)
    : QObject(&window), window_(window), history_(history) {
    setObjectName(QStringLiteral("PresetCommands"));
    connect(window.actions().FilePresetApply, &QAction::triggered, this, &PresetCommands::applyPreset);
    connect(window.actions().FilePresetSave, &QAction::triggered, this, &PresetCommands::savePreset);
}

bool PresetCommands::applyPreset() {
    // Commits any pending edit into the image before the busy check and before the image is read.
    window_.flushEdit();
    if (window_.gate().busy()) return false;
    const QString title = tr("Применение шаблона");
    const QString file = window_.dialogs().chooseFileToOpen(
        &window_, {title, PresetFilter(), QStringLiteral("toml"), window_.programDirectory(), {}});
    if (file.isEmpty()) return false;
    // A preset names its sections as krxctl writes them, whatever the
    // window's language.
    const TextLoadResult preset = SettingsOntoBodyFromFile(NativePath(file), window_.image());
    if (!preset.ok) {
        window_.dialogs().warn(&window_, title,
                               tr("Шаблон %1 не применён: %2").arg(QFileInfo(file).fileName(),
                                                                     QString::fromStdString(preset.error)));
        return false;
    }
    const InterfaceTexts& texts = window_.texts();
    CompareDialog preview(DiffBodies(window_.image(), preset.image, texts), texts.valueWords,
                          ShownSettingWords(window_), tr("В шаблоне"), &window_);
    preview.setObjectName(QStringLiteral("PresetPreview"));
    preview.setWindowTitle(tr("Шаблон %1").arg(QFileInfo(file).fileName()));
    preview.offerTaking(tr("Применить"), true, tr("Отмена"));
    // The take button simply accepts the preview; a rejected or closed dialog leaves the image as
    // it was.
    connect(&preview, &CompareDialog::takeRequested, &preview, &QDialog::accept);
    window_.dialogs().runModal(preview);
    if (preview.result() != QDialog::Accepted) return false;
    // Only the settings still ticked in the preview are written onto the editor's image.
    return history_.replaceImage(WithSettingValues(window_.image(), preview.tickedSettings(), texts),
                                 tr("Шаблон %1").arg(QFileInfo(file).fileName()));
}

bool PresetCommands::savePreset() {
    window_.flushEdit();
    const QString title = tr("Сохранение шаблона");
    // The file names the sections in krxctl's words; the list in the window's.
    const ConfigImage image = window_.image();
    // stored carries the built-in section names and shown the window's names; the loop below pairs
    // them by index.
    const std::vector<SettingEntry> stored = SettingsDifferingFrom(image, DefaultImage());
    const std::vector<SettingEntry> shown = SettingsDifferingFrom(image, DefaultImage(), window_.texts());
    if (stored.empty()) {
        window_.dialogs().warn(&window_, title,
                               tr("Все параметры имеют значения по умолчанию: в шаблон сохранять нечего."));
        return false;
    }
    std::vector<PresetSectionsDialog::Section> sections;
    std::vector<std::string> parts;  // krxctl's name of each row
    // Consecutive entries with the same part form one row. For example, parts a, a, b give rows a
    // with 2 changes and b with 1, and parts becomes {a, b}, so a row index maps to parts[row].
    for (std::size_t i = 0; i < stored.size() && i < shown.size(); ++i) {
        if (parts.empty() || parts.back() != stored[i].part) {
            parts.push_back(stored[i].part);
            sections.push_back({QString::fromStdString(shown[i].part), 0});
        }
        ++sections.back().changed;
    }
    PresetSectionsDialog choice(sections, &window_);
    window_.dialogs().runModal(choice);
    if (choice.result() != QDialog::Accepted) return false;
    std::set<std::string> wanted;
    for (int row : choice.ticked()) wanted.insert(parts.at(std::size_t(row)));
    // Ticking no section writes nothing.
    if (wanted.empty()) return false;

    const QString file = window_.dialogs().chooseFileToSave(
        &window_, {title, PresetFilter(), QStringLiteral("toml"), window_.programDirectory(), {}});
    if (file.isEmpty()) return false;
    if (QFileInfo::exists(file) && !window_.dialogs().askYesNo(&window_, title, FileCommands::kReplaceQuestion))
        return false;
    // Built-in texts keep section names independent of the window's language; the filter keeps
    // only entries of ticked sections.
    const std::string text = ChangedSettingsAsText(image, TextFormat::Toml, BuiltInInterfaceTexts(),
                                                   [&](const SettingEntry& e) { return wanted.count(e.part) > 0; });
    if (!WriteFileDurably(NativePath(file),
                          std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))) {
        window_.dialogs().warn(&window_, title, tr("Невозможно сохранить файл %1").arg(file));
        return false;
    }
    return true;
}

}  // namespace krx
