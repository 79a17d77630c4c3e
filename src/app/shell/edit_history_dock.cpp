/*
 * Shows the edit history's undo stack in a dock; QUndoView lists the steps and moves the stack's
 * index to a line when it is clicked.
 */
#include "app/shell/edit_history_dock.h"

#include <QAction>
#include <QUndoView>

#include "app/shell/configurator_window.h"
#include "app/shell/edit_history.h"

namespace krx {

EditHistoryDock::EditHistoryDock(ConfiguratorWindow& window, EditHistory& history)
    : QDockWidget(tr("История правок"), &window) {
    setObjectName(QStringLiteral("EditHistoryDock"));
    list_ = new QUndoView(&history.stack(), this);
    list_->setObjectName(QStringLiteral("EditHistoryList"));
    list_->setEmptyLabel(tr("<начало работы>"));
    setWidget(list_);
    // While a command holds the device the image is its own.
    connect(&window, &ConfiguratorWindow::editingEnabledChanged, list_, &QWidget::setEnabled);
    // The dock stays hidden until EditSteps opens it and gives the list the focus.
    window.addDock(this, Qt::RightDockWidgetArea, window.actions().EditSteps, list_);
}

}  // namespace krx
