#pragma once
// Why a job, an operation or a direct command did not succeed, as a value.
// The status texts a technician reads are derived from it (and shown as the
// jobs report them); callers decide by the kind, never by comparing texts.

#include <cstdint>
#include <string_view>

#include "device/frame.h"

namespace krx {

enum class Fault : std::uint8_t {
    None,                 // succeeded
    Busy,                 // another command held the device: nothing was sent
    PortCannotOpen,       // detail: the operating system's reason
    PortFailed,           // the port failed while in use; detail: its reason
    NoReply,              // not a byte came back
    ShortReply,           // some bytes, fewer than the reply needs
    IncompleteBlock,      // a block read came back short or empty
    Checksum,             // the reply's checksum is wrong
    WrongEcho,            // the reply echoes another command, address or count
    FlashFailure,         // refused with status 1: the controller's flash failed
    PasswordRequired,     // refused with status 2: the password was not accepted
    UnknownArea,          // a block transfer named no known area
    VerifyDiffers,        // what was written reads back otherwise; detail: where
    Different,            // the comparison: the controller holds another body
    NotSupported,         // another device answered
    VersionNotSupported,  // this device, in a version this program does not know
    InvalidConfiguration, // the controller's configuration cannot be edited
    Cancelled,            // the technician cancelled (the factory-reset countdown)
};

// A stable English identifier, for scripts: "no-reply", "verify-differs"...
std::string_view FaultId(Fault fault);

// The fault a rejected reply stands for (Accepted gives None).
Fault FaultFor(ReplyVerdict verdict);

}  // namespace krx
