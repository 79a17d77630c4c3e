#pragma once
// Back to the built-in defaults, as undoable steps: "Вернуть значение по
// умолчанию" in the context menu of every setting's control (a grid's cell
// included; a text field keeps its own editing commands above it), and
// "Вернуть раздел к значениям по умолчанию" in the context menu of a tree
// node. Only the bits of the settings concerned change.

#include <QHash>
#include <QObject>
#include <QPoint>
#include <string>
#include <vector>

#include "config/section_id.h"

class QMenu;
class QWidget;

namespace krx {

class ConfiguratorWindow;
class EditHistory;

class DefaultValues : public QObject {
    Q_OBJECT
public:
    static const char* const kSettingActionName;  // "SettingToDefault"
    static const char* const kSectionActionName;  // "SectionToDefaults"

    DefaultValues(ConfiguratorWindow& window, EditHistory& history);

    // Sets one setting of the section in front, or every setting of a
    // section, to its default; false when nothing changed.
    bool resetSetting(SectionId section, const std::string& setting);
    bool resetSection(SectionId section);

    // The menus as the context menu events show them; the caller owns them.
    QMenu* settingMenu(QWidget* control, const QPoint& pos);
    QMenu* sectionMenu(SectionId section);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Place {
        std::string setting;
        int row = -1, column = -1;
    };
    // The setting a context menu at `pos` of `control` (or a grid's
    // viewport) is about; empty for none.
    std::string settingAt(QWidget* control, const QPoint& pos) const;

    ConfiguratorWindow& window_;
    EditHistory& history_;
    QHash<const QWidget*, std::vector<Place>> places_;  // by control (a grid's viewport for cells)
};

}  // namespace krx
