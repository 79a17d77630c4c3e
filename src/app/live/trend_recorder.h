#pragma once
// Keeps what the monitor reports, whatever page is shown: every status
// record goes into the trend store (with the inputs in the units the
// editor's configuration gives them) and, while it is on, into the monitor
// log; every cycle without one is a gap. While the trends are shown or the
// log is on, the monitor reads the status record on the pages that read
// none of their own, so the record has no holes.

#include <QObject>
#include <memory>

#include "monitor/record_decoders.h"

namespace krx {

class ConfiguratorWindow;
class MonitorHost;
class MonitorLog;
class TrendStore;

class TrendRecorder : public QObject {
    Q_OBJECT
public:
    TrendRecorder(ConfiguratorWindow& window, MonitorHost& monitor);
    ~TrendRecorder() override;

    const TrendStore& store() const { return *store_; }

    // The monitor log into `folder` (one file a day); an empty folder stops it.
    void setLogFolder(const QString& folder);
    bool logging() const { return log_ != nullptr; }
    QString logFile() const;

    // Someone looks at the trends: the monitor reads the status record on every page.
    void setWatched(bool watched);

signals:
    // A record or a gap was kept.
    void recorded();
    // The log could not be written: it has stopped.
    void logFailed(const QString& reason);

private:
    void onStatus(const StatusValues& status);
    void onLost();
    void updateMonitorDemand();

    ConfiguratorWindow& window_;
    MonitorHost& monitor_;
    std::unique_ptr<TrendStore> store_;
    std::unique_ptr<MonitorLog> log_;
    bool watched_ = false;
};

}  // namespace krx
