#pragma once
// The monitor (`TMainPanelControl`): a thread that, while no device operation
// runs, identifies the controller on every cycle, judges whether it is
// supported, and reads the live record the selected section shows. It owns no
// display: every result leaves as one of its events, carrying plain values, in
// the order of the cycle, and the window's display routines show them.

#include <QDateTime>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>
#include <optional>

#include "monitor/monitor_events.h"
#include "monitor/monitor_exchange.h"
#include "monitor/monitor_shared.h"

namespace krx {

struct MonitorSettings {
    QString portName;
    QStringList transferMessages;  // the window's translatable job texts
    std::shared_ptr<const MonitorShared> shared;
};

class TMainPanelControl : public QThread {
    Q_OBJECT
public:
    TMainPanelControl(MonitorSettings settings, std::unique_ptr<MonitorExchange> exchange,
                      QObject* parent = nullptr);
    // Stops the loop and waits for the thread.
    ~TMainPanelControl() override;

    // The last identification read succeeded.
    bool deviceConnected() const { return deviceConnected_.load(); }

    // What the monitor reports, emitted on its thread.
    const MonitorEvents& events() const { return events_; }

    // Texts the monitor shows itself.
    static QString PortNotFoundText(const QString& portName);
    static QString KeyPasswordRefusedText();

protected:
    void run() override;

private:
    void runCycle();
    bool identify();
    void sectionStep(SectionId section);
    // One status read: statusRead or statusLost, then the values, or none
    // with the job's text in `failure`.
    std::optional<StatusValues> readStatus(QString& failure);
    void pauseAfterUnopenablePort();
    ExchangeOutcome exchange(TransferJobKind job, std::span<std::uint8_t> buffer,
                             const QStringList* messages = nullptr);

    MonitorEvents events_;
    MonitorSettings settings_;
    std::unique_ptr<MonitorExchange> exchange_;
    std::atomic<bool> deviceConnected_{false};
    bool portUnavailable_ = false;
};

}  // namespace krx
