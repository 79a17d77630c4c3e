#pragma once
// "Правка" → "История правок...": a dockable list of the steps of the edit
// history, the first line being the configuration as the program started.
// A click on a line undoes or redoes up to that step.

#include <QDockWidget>

class QUndoView;

namespace krx {

class ConfiguratorWindow;
class EditHistory;

class EditHistoryDock : public QDockWidget {
    Q_OBJECT
public:
    EditHistoryDock(ConfiguratorWindow& window, EditHistory& history);

    QUndoView* list() const { return list_; }

private:
    QUndoView* list_ = nullptr;
};

}  // namespace krx
