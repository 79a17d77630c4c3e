#include "device/operation_steps.h"

#include "config/general_section.h"
#include "device/ident_record.h"

namespace krx {

void OperationSteps::finish(Ending ending) {
    // After a restart the controller answers nothing for a while: the
    // actions stay locked and the gate held until the restart timer ends it.
    // What ended a command that succeeded in the end does not stand (an
    // empty password a factory reset waited out).
    if (current_.ok) {
        current_.fault = Fault::None;
        current_.detail.clear();
    }
    if (ending == Ending::Held) host_.showPlaceholderIdentification();
    gate_.leave(ending);
    if (ending == Ending::Held) {
        restart_.restarted(kRestartDelayMs, [this] { gate_.release(); });
    }
}

bool OperationSteps::identifyAndCheck(StatusRole line) {
    ident_ = {};
    if (!run(TransferJobKind::IdentityRead, ident_, line)) {
        host_.showPlaceholderIdentification();
        return false;
    }
    host_.showIdentification(ident_);
    const IdentValues values = DecodeIdentRecord(ident_);
    const IdentVerdict verdict = JudgeIdentification(values);
    if (!verdict.supported()) {
        // Another device is said as an operation's result whatever role the
        // operation reports in; another version in the operation's own.
        failWith(verdict.fault, verdict.detail);
        replaceText(verdict.refusal,
                    verdict.fault == Fault::NotSupported ? StatusRole::Operation : line);
        return false;
    }
    return true;
}

void OperationSteps::replaceText(const QString& text, StatusRole line) {
    // The colour the identification job left stays.
    current_.message = text;
    host_.replaceStatusText(line, text);
}

void OperationSteps::failWith(Fault fault, const QString& detail) {
    current_.fault = fault;
    current_.detail = detail;
}

void OperationSteps::showError(const QString& text) {
    current_.message = text;
    current_.colour = StatusColour::Red;
    host_.showOperationError(text);
}

bool OperationSteps::run(TransferJobKind kind, std::span<std::uint8_t> buffer,
                         StatusRole status) {
    TransferStep step;
    step.kind = kind;
    step.buffer = buffer;
    step.status = status;
    const JobOutcome out = runner_.run(step);
    if (status != StatusRole::Command) {
        current_.message = out.message;
        current_.colour = out.colour;
        if (!out.ok) failWith(out.fault, out.detail);
    }
    return out.ok;
}

bool OperationSteps::runArea(TransferJobKind kind, std::uint8_t area,
                             std::span<std::uint8_t> buffer, StatusRole line, std::uint32_t address) {
    TransferStep step;
    step.kind = kind;
    step.area = area;
    step.buffer = buffer;
    step.status = line;
    step.address = address;
    const JobOutcome out = runner_.run(step);
    current_.message = out.message;
    current_.colour = out.colour;
    if (!out.ok) failWith(out.fault, out.detail);
    if (!out.held.empty()) current_.controllerBody = out.held;
    return out.ok;
}

bool OperationSteps::sendPassword(StatusRole line) {
    PasswordPayload payload = AdminPasswordPayload(host_.image());
    return run(TransferJobKind::PasswordSend, payload, line);
}

}  // namespace krx
