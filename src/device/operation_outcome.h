#pragma once
// How a configuration operation or a direct command ended, as a value.

#include <QString>

#include <cstdint>
#include <vector>

#include "device/fault.h"
#include "device/transfer_messages.h"

namespace krx {

struct OperationOutcome {
    // False when the command did not run: another command held the device.
    bool started = false;
    // Every step whose result the command examines succeeded; for the
    // comparison, the controller holds the same body.
    bool ok = false;
    // Why it did not succeed (None when ok): Busy when it did not start,
    // otherwise the fault of the step that ended it; with what more is known
    // (the operating system's reason for a port, where a read-back differs).
    Fault fault = Fault::Busy;
    QString detail;
    // The status line the command left, with its colour. It is derived from
    // the fault where a step failed, as the job or the check reported it.
    QString message;
    StatusColour colour = StatusColour::Black;
    // A direct command got past its identification and password and sent
    // its own job, whatever the controller answered.
    bool sent = false;
    // What a reading command brought back as text (the IMEI).
    QString value;
    // Programming only what changed: how many blocks were written, and
    // whether the controller already held the body, so nothing was written.
    int blocksWritten = 0;
    bool upToDate = false;
    // The comparison: the body the controller holds, when it was read whole
    // (empty when the comparison failed before that).
    std::vector<std::uint8_t> controllerBody;
    // A successful read or programming whose copy for the history could not
    // be written (the operation itself succeeded): the folder it was due in.
    // Empty when the copy was kept or none was due.
    QString historyNotKept;
};

}  // namespace krx
