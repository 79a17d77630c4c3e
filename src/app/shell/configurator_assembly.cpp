/*
 * Creates the window and every controller attached to it in one pass. Each controller is parented
 * to the window; the returned Configurator owns the window through a unique_ptr. The order follows
 * dependencies: the monitor before the operations that use its presenter and host, the history
 * before the compare view, defaults and presets that record into it, and the marks before their
 * view and the changes dock. Signals then tie every image change to ChangeMarks::recompute and
 * every replacement to the history.
 */
#include "app/shell/configurator_assembly.h"

#include <QMenu>
#include <QMenuBar>

#include "app/shell/language_choice.h"
#include "device/working_folder.h"

#include "app/live/monitor_log_command.h"
#include "app/live/monitor_wiring.h"
#include "app/live/trend_recorder.h"
#include "app/live/trends_dock.h"
#include "device/ident_record.h"
#include "monitor/monitor_host.h"
#include "app/shell/change_marks.h"
#include "app/shell/change_marks_view.h"
#include "app/shell/changes_dock.h"
#include "app/shell/compare_view.h"
#include "app/shell/default_values.h"
#include "app/shell/edit_history.h"
#include "app/shell/edit_history_dock.h"
#include "app/shell/file_commands.h"
#include "app/shell/outward_links_controller.h"
#include "app/shell/preset_commands.h"
#include "app/shell/report_command.h"
#include "app/shell/setting_search_box.h"

namespace krx {

Configurator AssembleConfigurator(AssemblyOptions options) {
    Configurator c;
    c.window = std::make_unique<ConfiguratorWindow>(std::move(options.window));
    c.monitor = new MonitorWiring(*c.window, options.monitorHost);
    // Needs the monitor's presenter and host, so MonitorWiring must be created first.
    c.operations = new OperationController(*c.window, c.monitor->presenter(), c.monitor->host(),
                                           std::move(options.countdown));
    c.commands = new DirectCommandController(*c.window, *c.operations, std::move(options.pcClock));
    c.links = new OutwardLinksController(*c.window);
    // Every change of the image is a step of the edit history.
    c.history = new EditHistory(*c.window);
    c.compare = new CompareView(*c.window, *c.operations, *c.history);
    c.report = new ReportCommand(*c.window, c.monitor->presenter());
    c.marks = new ChangeMarks(c.window->image(), c.window.get());
    c.marksView = new ChangeMarksView(*c.window, *c.marks);
    // A plain pointer for the lambdas to capture; capturing c would dangle once c is returned.
    ChangeMarks* marks = c.marks;
    // The marks follow every change of the image: an edit, a file, an operation.
    QObject::connect(c.window.get(), &ConfiguratorWindow::imageEdited, marks, &ChangeMarks::recompute);
    QObject::connect(&c.window->fileCommands(), &FileCommands::fileNameChanged, marks,
            &ChangeMarks::recompute);
    QObject::connect(&c.window->fileCommands(), &FileCommands::imageReplaced, marks, &ChangeMarks::recompute);
    QObject::connect(c.operations, &OperationController::operationFinished, marks, &ChangeMarks::recompute);
    QObject::connect(c.operations, &OperationController::controllerBodyKnown, marks,
                     [marks](const ConfigImage& controller) { marks->setControllerBody(controller); });
    QObject::connect(&c.monitor->host(), &MonitorHost::identified, marks,
                     [marks, window = c.window.get()](const IdentValues& ident) {
                         // Hands the marks the controller's unique id as text, together with the
                         // window's program directory.
                         marks->controllerIdentified(IdWordsText(ident.uniqueId, u""),
                                                     window->programDirectory());
                     });
    // Computes the marks once for the image the window loaded while it was being built, before any
    // of these signals has fired.
    marks->recompute();
    EditHistory* history = c.history;
    // The file commands' imageReplaced signal drives two slots: the recompute connected above and
    // this history step, which are called in the order they were connected.
    QObject::connect(&c.window->fileCommands(), &FileCommands::imageReplaced, history,
                     &EditHistory::recordReplacement);
    QObject::connect(c.operations, &OperationController::imageReplaced, history, &EditHistory::recordReplacement);
    // Undo and redo restore an image through the history, not through imageEdited, so the marks
    // need this connection as well.
    QObject::connect(history, &EditHistory::imageRestored, marks, &ChangeMarks::recompute);
    c.historyDock = new EditHistoryDock(*c.window, *c.history);
    c.defaults = new DefaultValues(*c.window, *c.history);
    c.presets = new PresetCommands(*c.window, *c.history);
    // What the controller reports over time: kept from the start, drawn on demand.
    c.trends = new TrendRecorder(*c.window, c.monitor->host());
    c.trendsDock = new TrendsDock(*c.window, *c.trends);
    new MonitorLogCommand(*c.window, *c.trends);
    // The language menu is added only when a menu named "N8" exists; otherwise no language choice
    // is created.
    if (QMenu* setup = c.window->menuBar()->findChild<QMenu*>(QStringLiteral("N8")))
        new LanguageChoice(*c.window, *setup, ShippedFiles(QStringLiteral("lng-*.txt")));
    c.changes = new ChangesDock(*c.window, *c.marks);
    c.search = new SettingSearchBox(*c.window);
    // The search box goes above the tree, at the top of the left column.
    c.window->addAboveTree(c.search);
    return c;
}

}  // namespace krx
