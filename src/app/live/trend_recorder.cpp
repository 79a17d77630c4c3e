/*
 * Feeds every status MonitorHost reads into the TrendStore, stamped with the current time and the
 * input scales of the window's image. While a MonitorLog is set, each sample is written to it as
 * well. Every lost status adds a gap at the current time. recorded() follows each kept sample or
 * gap. Whether the monitor reads status on every page is recomputed whenever the log starts, stops
 * or fails, or the trends' watched state changes.
 */
#include "app/live/trend_recorder.h"

#include <QDateTime>

#include "app/shell/configurator_window.h"
#include "monitor/monitor_host.h"
#include "monitor/monitor_log.h"
#include "monitor/status_sample.h"
#include "monitor/trend_store.h"

namespace krx {

TrendRecorder::TrendRecorder(ConfiguratorWindow& window, MonitorHost& monitor)
    : QObject(&window), window_(window), monitor_(monitor), store_(std::make_unique<TrendStore>()) {
    setObjectName(QStringLiteral("TrendRecorder"));
    connect(&monitor, &MonitorHost::statusRead, this, &TrendRecorder::onStatus);
    connect(&monitor, &MonitorHost::statusLost, this, &TrendRecorder::onLost);
}

TrendRecorder::~TrendRecorder() = default;

void TrendRecorder::onStatus(const StatusValues& status) {
    const StatusSample sample{QDateTime::currentMSecsSinceEpoch(), status, InputScalesOf(window_.image())};
    RecordSample(*store_, sample);
    // The reason is built before reset because it comes from the log. Demand is updated before
    // logFailed so that receivers already see logging() as false.
    if (log_ && !log_->append(sample)) {
        const QString reason = log_->currentFile() + ": " + log_->error();
        log_.reset();
        updateMonitorDemand();
        emit logFailed(reason);
    }
    emit recorded();
}

void TrendRecorder::onLost() {
    store_->addGap(QDateTime::currentMSecsSinceEpoch());
    emit recorded();
}

void TrendRecorder::setLogFolder(const QString& folder) {
    // Each non-empty folder makes a new MonitorLog that replaces any running one.
    log_ = folder.isEmpty() ? nullptr : std::make_unique<MonitorLog>(folder);
    updateMonitorDemand();
}

QString TrendRecorder::logFile() const {
    // The file name follows today's date, so the name reported changes from one day to the next.
    return log_ ? MonitorLog::FileFor(log_->folder(), QDate::currentDate()) : QString();
}

void TrendRecorder::setWatched(bool watched) {
    watched_ = watched;
    updateMonitorDemand();
}

// Status is read on every page while either the charts or the log need it.
void TrendRecorder::updateMonitorDemand() { monitor_.shared().setStatusOnEveryPage(watched_ || log_ != nullptr); }

}  // namespace krx
