/*
 * Connects the ViewMonitorLog action to the recorder's monitor log. Turning the action on asks for
 * a folder and passes it to the recorder. Turning it off passes an empty folder, which stops the
 * log. showState then makes the action's check mark and tooltip follow whether the recorder is
 * really logging. A failed write, reported by the recorder, resets the action and shows the
 * reason.
 */
#include "app/live/monitor_log_command.h"

#include <QAction>

#include "app/live/trend_recorder.h"
#include "app/shell/configurator_window.h"

namespace krx {

MonitorLogCommand::MonitorLogCommand(ConfiguratorWindow& window, TrendRecorder& recorder)
    : QObject(&window), window_(window), recorder_(recorder) {
    setObjectName(QStringLiteral("MonitorLogCommand"));
    connect(window.actions().ViewMonitorLog, &QAction::triggered, this, &MonitorLogCommand::toggle);
    connect(&recorder, &TrendRecorder::logFailed, this, [this](const QString& reason) {
        showState();
        window_.dialogs().warn(&window_, tr("Журнал монитора"), tr("Журнал монитора остановлен: %1").arg(reason));
    });
}

void MonitorLogCommand::toggle(bool on) {
    if (!on) {
        recorder_.setLogFolder({});
    } else {
        // If the chosen folder is empty, setLogFolder stops the log, so showState leaves the
        // action unchecked.
        const QString folder =
            window_.dialogs().chooseFolder(&window_, tr("Папка для журнала монитора"), window_.programDirectory());
        recorder_.setLogFolder(folder);
    }
    showState();
}

void MonitorLogCommand::showState() {
    QAction* action = window_.actions().ViewMonitorLog;
    // The check mark comes from the recorder, not from the click, so a log that did not start
    // shows unchecked.
    action->setChecked(recorder_.logging());
    action->setToolTip(recorder_.logging()
                           ? tr("Журнал монитора пишется в %1; щелчок останавливает его").arg(recorder_.logFile())
                           : tr("Записывать каждую запись состояния контроллера в файл CSV, новый файл каждый день"));
}

}  // namespace krx
