#include "monitor/monitor_host.h"

#include <QCoreApplication>
#include <QEventLoop>

#include "device/text_bridge.h"
#include "device/transfer_messages.h"
#include "monitor/transfer_job_exchange.h"

namespace krx {

MonitorHost::MonitorHost(QObject* parent)
    : MonitorHost([](const QString& port) { return std::make_unique<TransferJobExchange>(port); },
                  parent) {}

MonitorHost::MonitorHost(ExchangeFactory factory, QObject* parent)
    : MonitorEvents(parent), factory_(std::move(factory)) {}

MonitorHost::~MonitorHost() {
    if (monitor_) {
        // No event processing during destruction: the signals have nowhere to go.
        monitor_->requestInterruption();
        monitor_->wait();
    }
}

void MonitorHost::start() {
    if (monitor_ || stopping_ || !factory_) return;
    MonitorSettings settings{portName_, ToQStringList(texts_->transferMessages), shared_};
    monitor_ = std::make_unique<TMainPanelControl>(std::move(settings), factory_(portName_));
    Relay(monitor_->events(), *this);
    monitor_->start(QThread::NormalPriority);
}

void MonitorHost::stop() {
    if (!monitor_ || stopping_) return;
    stopping_ = true;
    TMainPanelControl* monitor = monitor_.get();
    monitor->requestInterruption();
    if (!monitor->isFinished()) {
        QEventLoop loop;
        connect(monitor, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        // The thread may have ended between the check and the connection.
        if (!monitor->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    monitor->wait();
    // Display updates of the last cycle, in their order, before anything else.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    monitor_.reset();
    stopping_ = false;
}

}  // namespace krx
