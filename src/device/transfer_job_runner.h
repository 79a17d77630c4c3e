#pragma once
// The operations' transfer runner: every step is a `TReadData` job on the
// session's port, with the caller's translatable message list, reporting into
// the sink of its status role. Each job is awaited with the caller's events
// still flowing.

#include <QString>
#include <QStringList>

#include <functional>

#include "device/status_sink.h"
#include "device/transfer_runner.h"

namespace krx {

class TransferJobRunner : public TransferRunner {
public:
    struct Wiring {
        std::function<QString()> portName;        // read at every job: the port may change
        const QStringList* messages = nullptr;    // the window's list; none: the job's own
        StatusSink* operation = nullptr;          // status and progress of the operations
        StatusSink* command = nullptr;            // status of single commands
        StatusSink* page = nullptr;               // status and progress of the system parameters
    };

    explicit TransferJobRunner(Wiring wiring);

    [[nodiscard]] JobOutcome run(const TransferStep& step) override;

private:
    Wiring wiring_;
};

}  // namespace krx
