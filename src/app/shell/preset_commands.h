#pragma once
// Presets: a part of a configuration as text, the settings a site of one
// kind always has ("krxctl dump --changed" writes one, "load --onto" puts
// one onto a file). "Файл" → "Применить шаблон..." opens one, shows in the
// compare view what it would change (the editor's value beside the
// preset's) and applies the rows left ticked as one undoable step.
// "Сохранить как шаблон..." writes the settings that differ from the
// defaults, of the sections ticked in a list.

#include <QObject>
#include <QString>

namespace krx {

class ConfiguratorWindow;
class EditHistory;

class PresetCommands : public QObject {
    Q_OBJECT
public:
    PresetCommands(ConfiguratorWindow& window, EditHistory& history);

    // True when a preset was applied.
    bool applyPreset();
    // True when a preset was written.
    bool savePreset();

private:
    ConfiguratorWindow& window_;
    EditHistory& history_;
};

}  // namespace krx
