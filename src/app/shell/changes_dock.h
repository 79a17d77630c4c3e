#pragma once
// "Правка" → "Изменения..." (Ctrl+Shift+D): a dockable list of every setting
// that differs from the default or from what the controller holds, with the
// section, the default value, the controller's value and the editor's, in
// the window's words. Two filters choose the references; a double click
// goes to the setting. The list follows every edit while it is shown.

#include <QDockWidget>

class QCheckBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace krx {

class ChangeMarks;
class ConfiguratorWindow;

class ChangesDock : public QDockWidget {
    Q_OBJECT
public:
    // The list's columns.
    enum Column { kSetting, kSection, kDefault, kController, kEditor, kColumns };

    ChangesDock(ConfiguratorWindow& window, const ChangeMarks& marks);

    QTreeWidget* list() const { return list_; }
    QCheckBox* fromDefaultFilter() const { return fromDefault_; }
    QCheckBox* fromControllerFilter() const { return fromController_; }

    void refill();

private:
    void goTo(QTreeWidgetItem* item);

    ConfiguratorWindow& window_;
    const ChangeMarks& marks_;
    QTreeWidget* list_ = nullptr;
    QCheckBox* fromDefault_ = nullptr;
    QCheckBox* fromController_ = nullptr;
    int shownRows_ = -1;
};

}  // namespace krx
