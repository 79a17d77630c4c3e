/*
 * Runs the monitor loop: a MonitorHost polls the controller on the given port at the requested
 * interval, and a local QEventLoop turns the host's signals into output lines. The loop ends when
 * the record count is reached, when the controller is rejected or when keepGoing returns false.
 * Input scales from an optional configuration file are applied to every sample. The lambdas
 * capture locals by reference and are used only while loop.exec() runs, and host.stop() follows
 * the loop.
 */
#include "cli/monitor_command.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include "cli/configuration_files.h"
#include "monitor/monitor_host.h"
#include "monitor/status_sample.h"

namespace krx::cli {

Result RunMonitor(const Request& request, const Environment& environment) {
    Result result;
    // Zero scales are used when no file is given; a file that fails to load ends the run with the
    // file exit code before the port is opened.
    std::array<InputScale, 4> scales{};
    if (!request.file.isEmpty()) {
        const LoadedConfiguration config = ReadAnyConfiguration(request.file);
        if (!config.ok) return {exit_code::kFile, {}, config.error + '\n'};
        scales = InputScalesOf(config.image);
    }
    // With environment.print set, each line goes out at once; without it, the lines collect in
    // result.out and appear only after the run.
    const auto print = [&](const QString& line) {
        if (environment.print) environment.print(line + '\n');
        else result.out += line + '\n';
    };
    const auto now = [&environment] { return environment.now().toMSecsSinceEpoch(); };
    const auto timeText = [](qint64 ms) {
        return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    };

    MonitorHost host;
    // A port given as "/dev/ttyUSB0" reaches the host as "ttyUSB0"; any other name is passed
    // unchanged.
    host.setPortName(request.port.startsWith(QLatin1String("/dev/")) ? request.port.mid(5) : request.port);
    host.shared().setSectionId(sections::kController);
    host.shared().setCycleIntervalMs(request.intervalMs);

    QEventLoop loop;
    int printed = 0;
    bool silent = false;  // the loss is said once, until an answer
    if (!request.json) print(StatusCsvColumns().join(QLatin1Char(',')));
    // A count of zero or less means no limit: done() then stays false, and only a rejection or
    // keepGoing can end the loop.
    const auto done = [&] { return request.count > 0 && printed >= request.count; };
    QObject::connect(&host, &MonitorHost::statusRead, &loop, [&](const StatusValues& status) {
        // Records still under way when the count was reached are not printed.
        if (done()) return;
        silent = false;
        const StatusSample sample{now(), status, scales};
        print(request.json ? QString::fromUtf8(QJsonDocument(StatusJson(sample)).toJson(QJsonDocument::Compact))
                           : StatusCsvLine(sample));
        ++printed;
        if (done()) loop.quit();
    });
    QObject::connect(&host, &MonitorHost::statusLost, &loop, [&](const QString& message) {
        // std::exchange sets silent and returns its old value, so only the first loss after an
        // answer is printed; statusRead clears the flag again.
        if (done() || std::exchange(silent, true)) return;
        const QString time = timeText(now());
        print(request.json ? QString::fromUtf8(QJsonDocument(QJsonObject{{"time", time},
                                                                         {"answer", false},
                                                                         {"message", message}})
                                                   .toJson(QJsonDocument::Compact))
                           : QStringLiteral("# %1 no answer: %2").arg(time, message));
    });
    QObject::connect(&host, &MonitorHost::deviceRejected, &loop, [&](const QString& text) {
        result.err += text + '\n';
        // A rejection ends the whole run with the controller exit code, even when records have
        // already been printed.
        result.exitCode = exit_code::kController;
        loop.quit();
    });
    // Ctrl-C ends it between two cycles.
    QTimer interrupt;
    // Nothing else in this loop asks whether to stop, so keepGoing is polled every 100 ms from
    // inside it.
    QObject::connect(&interrupt, &QTimer::timeout, &loop, [&] {
        if (!environment.keepGoing()) loop.quit();
    });
    interrupt.start(100);
    host.start();
    loop.exec();
    host.stop();
    return result;
}

}  // namespace krx::cli
