/*
 * Turns each TransferStep into a TReadData job wired to the sink of the step's status role, the
 * current port name and, when given, the window's message list, then runs it to completion and
 * returns its outcome.
 */
#include "device/transfer_job_runner.h"

#include <memory>

#include "device/treaddata.h"

namespace krx {

TransferJobRunner::TransferJobRunner(Wiring wiring) : wiring_(std::move(wiring)) {}

JobOutcome TransferJobRunner::run(const TransferStep& step) {
    StatusSink* sink = step.status == StatusRole::Command ? wiring_.command
                       : step.status == StatusRole::Page  ? wiring_.page
                                                          : wiring_.operation;
    const QString port = wiring_.portName ? wiring_.portName() : QString();
    const bool areaJob = IsAreaJob(step.kind);
    // Area kinds also carry the area and the start address.
    auto job = areaJob ? std::make_unique<TReadData>(step.kind, step.area, step.buffer, step.address, port,
                                                     sink)
                       : std::make_unique<TReadData>(step.kind, step.buffer, port, sink);
    if (wiring_.messages) {
        job->setMessages(wiring_.messages);
    }
    return RunJobAndWait(*job);
}

}  // namespace krx
