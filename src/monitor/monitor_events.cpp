#include "monitor/monitor_events.h"

#include <QMetaMethod>

namespace krx {

MonitorEvents::MonitorEvents(QObject* parent) : QObject(parent) {
    // Queued signals copy their arguments through the meta-type system.
    qRegisterMetaType<krx::IdentValues>();
    qRegisterMetaType<krx::StatusValues>();
    qRegisterMetaType<krx::KeyCodeValues>();
    qRegisterMetaType<krx::InputLevel>();
}

void MonitorEvents::Relay(const MonitorEvents& from, MonitorEvents& to) {
    // Every signal this class declares, so that a new event needs no line here.
    const QMetaObject& meta = staticMetaObject;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod signal = meta.method(i);
        if (signal.methodType() != QMetaMethod::Signal) continue;
        QObject::connect(&from, signal, &to, signal, Qt::QueuedConnection);
    }
}

}  // namespace krx
