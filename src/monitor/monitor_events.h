#pragma once
// What the monitor reports, in the order of its cycle. The monitor emits them
// on its own thread; MonitorHost, itself a MonitorEvents, re-emits them on the
// window's thread, so the window connects once for all monitors to come.

#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QString>

#include "monitor/record_decoders.h"

namespace krx {

// The live value of one input, for the level display of sections 14..17.
struct InputLevel {
    int input = 0;  // 1..4
    int value = 0;  // converter counts; 0 when the record did not carry it
    bool operator==(const InputLevel&) const = default;
};

class MonitorEvents : public QObject {
    Q_OBJECT
public:
    explicit MonitorEvents(QObject* parent = nullptr);

    // Every event of `from` is re-emitted by `to` from `to`'s thread, queued,
    // in the order `from` emitted them.
    static void Relay(const MonitorEvents& from, MonitorEvents& to);

signals:
    // Identification read succeeded: show it; the job's text goes to status
    // bar panel 3 and the port name to panel 1.
    void identified(const krx::IdentValues& ident, const QString& jobMessage,
                    const QString& portName);
    // It failed: reset the GPS panel first when `resetGpsPanel`, then show the
    // placeholder identification, the job's text in panel 3, "NC" in panel 1,
    // and empty `ActionName`.
    void identificationFailed(const QString& jobMessage, bool resetGpsPanel);
    // The controller is not the supported device or version (red `ActionName`).
    void deviceRejected(const QString& text);

    void controllerStatus(const krx::StatusValues& status);  // section 0
    void controllerStatusFailed(const QString& jobMessage);  // section 0
    void pcClockTick(const QDateTime& now);                  // section 10
    void controllerClock(const krx::StatusValues& status);   // section 10
    void powerStatus(const krx::StatusValues& status);       // section 11
    void powerStatusFailed(const QString& jobMessage);       // section 11
    void armInCycleStarted();                                // section 12
    void keyPasswordRefused(const QString& text);            // section 12
    void keyRead(const krx::KeyCodeValues& key);             // section 12
    void inputLevel(const krx::InputLevel& level);           // sections 14..17
    // Every status record read, whatever the section (the trends and the
    // monitor log keep them), and every cycle that read none because the
    // controller did not answer.
    void statusRead(const krx::StatusValues& status);
    void statusLost(const QString& jobMessage);
    // A section exchange failed: its text goes to status bar panel 3.
    void exchangeFailed(const QString& jobMessage);
    // Anything unexpected inside a cycle: the text for status bar panel 3.
    void cycleError(const QString& text);
};

}  // namespace krx

Q_DECLARE_METATYPE(krx::IdentValues)
Q_DECLARE_METATYPE(krx::StatusValues)
Q_DECLARE_METATYPE(krx::KeyCodeValues)
Q_DECLARE_METATYPE(krx::InputLevel)
