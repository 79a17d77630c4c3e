/*
 * Turns each Fault into a stable text id and maps each reply verdict a job gets to the Fault it is
 * reported as.
 */
#include "device/fault.h"

namespace krx {

// Each Fault has its own lowercase, hyphenated id; a value outside the listed cases gives
// "unknown".
std::string_view FaultId(Fault fault) {
    switch (fault) {
        case Fault::None:
            return "none";
        case Fault::Busy:
            return "busy";
        case Fault::PortCannotOpen:
            return "port-cannot-open";
        case Fault::PortFailed:
            return "port-failed";
        case Fault::NoReply:
            return "no-reply";
        case Fault::ShortReply:
            return "short-reply";
        case Fault::IncompleteBlock:
            return "incomplete-block";
        case Fault::Checksum:
            return "checksum";
        case Fault::WrongEcho:
            return "wrong-echo";
        case Fault::FlashFailure:
            return "flash-failure";
        case Fault::PasswordRequired:
            return "password-required";
        case Fault::UnknownArea:
            return "unknown-area";
        case Fault::VerifyDiffers:
            return "verify-differs";
        case Fault::Different:
            return "different";
        case Fault::NotSupported:
            return "not-supported";
        case Fault::VersionNotSupported:
            return "version-not-supported";
        case Fault::InvalidConfiguration:
            return "invalid-configuration";
        case Fault::Cancelled:
            return "cancelled";
    }
    return "unknown";
}

// Only Accepted maps to None. A silent controller gives NoReply and a missing block gives
// IncompleteBlock; a verdict value outside the listed cases falls back to WrongEcho.
Fault FaultFor(ReplyVerdict verdict) {
    switch (verdict) {
        case ReplyVerdict::Accepted:
            return Fault::None;
        case ReplyVerdict::Short:
            return Fault::ShortReply;
        case ReplyVerdict::Silent:
            return Fault::NoReply;
        case ReplyVerdict::Missing:
            return Fault::IncompleteBlock;
        case ReplyVerdict::BadChecksum:
            return Fault::Checksum;
        case ReplyVerdict::BadEcho:
            return Fault::WrongEcho;
        case ReplyVerdict::FlashFailure:
            return Fault::FlashFailure;
        case ReplyVerdict::NeedsPassword:
            return Fault::PasswordRequired;
    }
    return Fault::WrongEcho;
}

}  // namespace krx
