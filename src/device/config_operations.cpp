/*
 * Runs the controller's configuration operations as short sequences of transfer jobs. Each public
 * operation hands its private step function to runOperation, which passes it to
 * OperationSteps::runCommand with a status line and a section choice. The step functions present
 * the password, then use runArea to move one area between the host's image and the controller: the
 * body, the mode memory or the system parameters. Each step function records success in
 * outcome().ok. Most then end with either a restart, returning Ending::Held, or an apply step,
 * returning Ending::Normal.
 */
#include "device/config_operations.h"

#include "device/changed_blocks.h"
#include "device/frame.h"

#include <algorithm>

#include "config/config_file.h"
#include "config/default_image.h"
#include "config/general_section.h"
#include "device/ident_record.h"

namespace krx {
namespace {

// Area numbers given to runArea; the body, the mode memory and the system parameters each travel
// as their own area.
constexpr std::uint8_t kConfigurationArea = 1;  // the body
constexpr std::uint8_t kModeMemoryArea = 4;
constexpr std::uint8_t kSystemParametersArea = 5;

}  // namespace

// Shown by readConfSteps when the image fails IsValidBody, just before the InvalidConfiguration
// fault is set.
QString ConfigOperations::InvalidConfigurationText() {
    return QStringLiteral(
        "Контроллер не содержит достоверную конфигурацию.\n"
        "Настройте параметры как необходимо и запрограммируйте конфигурацию.");
}

ConfigOperations::ConfigOperations(OperationHost& host, TransferRunner& runner, DeviceGate& gate,
                                   RestartPolicy& restart)
    : steps_(host, runner, gate, restart) {}

OperationOutcome ConfigOperations::ReadConf() {
    return runOperation([this] { return readConfSteps(); });
}
OperationOutcome ConfigOperations::Programm() {
    return runOperation([this] { return programmSteps(); });
}
OperationOutcome ConfigOperations::Reconfigurate() {
    return runOperation([this] { return reconfigurateSteps(); });
}
OperationOutcome ConfigOperations::ProgramChanged(bool restart) {
    return runOperation([this, restart] { return programChangedSteps(restart); });
}
OperationOutcome ConfigOperations::CompareConf() {
    return runOperation([this] { return compareConfSteps(); });
}
OperationOutcome ConfigOperations::Reset() {
    return runOperation([this] { return resetSteps(); });
}
OperationOutcome ConfigOperations::FactoryConfig() {
    return runOperation([this] { return factoryConfigSteps(); });
}
OperationOutcome ConfigOperations::ReadSystemParameters() {
    return runOperation([this] { return readSystemParametersSteps(); }, StatusRole::Page);
}
OperationOutcome ConfigOperations::ProgramSystemParameters() {
    return runOperation([this] { return programSystemParametersSteps(); }, StatusRole::Page);
}

// Only StatusRole::Operation chooses Section::Leave; any other line, which here is only Page,
// gives Section::Commit.
template <typename Steps>
OperationOutcome ConfigOperations::runOperation(Steps steps, StatusRole line) {
    return steps_.runCommand(steps, line,
                             line == StatusRole::Operation ? OperationSteps::Section::Leave
                                                              : OperationSteps::Section::Commit);
}

ConfigOperations::Ending ConfigOperations::readConfSteps() {
    if (!steps_.sendPassword()) {
        return Ending::Normal;
    }
    // A failed read leaves the image as it was: the job copies the body only
    // after its last block arrived.
    steps_.outcome().ok =
        steps_.runArea(TransferJobKind::AreaRead, kConfigurationArea, host().image().body());
    // This check runs even after a failed read, on the image as it then stands. An invalid body is
    // replaced by the default body under the working file's name, and ok is forced false even when
    // the read itself succeeded.
    if (!IsValidBody(host().image())) {
        ApplyDefaultBody(host().image());
        host().setConfigurationName(
            QString::fromUtf8(kWorkingFileName.data(), qsizetype(kWorkingFileName.size())));
        steps_.showError(InvalidConfigurationText());
        steps_.failWith(Fault::InvalidConfiguration);
        steps_.outcome().ok = false;
    }
    // This runs whether or not the read succeeded, so the section shows whatever body the image
    // now holds.
    host().loadSection();
    return Ending::Normal;
}

ConfigOperations::Ending ConfigOperations::programmSteps() {
    if (!steps_.sendPassword()) {
        return Ending::Normal;
    }
    if (!steps_.runArea(TransferJobKind::AreaWriteVerify, kConfigurationArea,
                        host().image().body())) {
        return Ending::Normal;
    }
    // Mode memory is cleared only when the host's option is checked. A failed clear ends the
    // operation before ok is set and before any restart.
    if (host().clearModeMemoryChecked() && !clearModeMemory()) {
        return Ending::Normal;
    }
    // ok is set before the restart, so the restart job's result never changes it; Held leaves the
    // device to the restart policy.
    steps_.outcome().ok = true;
    sendRestart();
    return Ending::Held;
}

ConfigOperations::Ending ConfigOperations::reconfigurateSteps() {
    if (!steps_.sendPassword()) {
        return Ending::Normal;
    }
    const bool written =
        steps_.runArea(TransferJobKind::AreaWriteVerify, kConfigurationArea, host().image().body());
    steps_.outcome().ok = written;
    if (written && host().clearModeMemoryChecked()) {
        // The operation goes on whatever the mode memory's write says, but a
        // failed one is not reported as success: its red text is the last.
        steps_.outcome().ok = clearModeMemory();
    }
    // Whatever reached the controller is put to work, even after a failed
    // write.
    sendApply();
    // Normal rather than Held, because the apply step sends no restart.
    return Ending::Normal;
}

ConfigOperations::Ending ConfigOperations::programChangedSteps(bool restart) {
    if (!steps_.sendPassword()) {
        return Ending::Normal;
    }
    // A scratch buffer the size of the image body. It receives the controller's body, so the image
    // itself is left unchanged by the read.
    std::vector<std::uint8_t> held(host().image().body().size());
    if (!steps_.runArea(TransferJobKind::AreaRead, kConfigurationArea, held)) {
        return Ending::Normal;
    }
    const std::span<std::uint8_t> body = host().image().body();
    const std::vector<BlockRun> runs = DifferingBlockRuns(body, held, kMaxBlockData);
    // Read once, so the early return and the clearing after the writes both use the same answer.
    const bool clearModes = host().clearModeMemoryChecked();
    if (runs.empty() && !clearModes) {
        // The controller holds this body already: nothing to write, nothing
        // to restart.
        steps_.outcome().ok = true;
        steps_.outcome().upToDate = true;
        return Ending::Normal;
    }
    // Each run is written at its own offset within area 1. With the 256-byte blocks the header
    // describes, unchanged blocks between runs are never sent.
    for (const BlockRun& run : runs) {
        if (!steps_.runArea(TransferJobKind::AreaWriteVerify, kConfigurationArea, body.subspan(run.offset, run.length),
                            StatusRole::Operation, static_cast<std::uint32_t>(run.offset))) {
            // Without a restart, the blocks already written are still applied; with one, a failure
            // ends with neither a restart nor an apply.
            if (!restart) sendApply();
            return Ending::Normal;
        }
        // Adds the number of kMaxBlockData blocks the run spans, as BlockCount counts them for
        // that single run.
        steps_.outcome().blocksWritten += static_cast<int>(BlockCount({run}, kMaxBlockData));
    }
    if (clearModes && !clearModeMemory()) {
        if (!restart) sendApply();
        return Ending::Normal;
    }
    steps_.outcome().ok = true;
    if (!restart) {
        sendApply();
        return Ending::Normal;
    }
    sendRestart();
    return Ending::Held;
}

ConfigOperations::Ending ConfigOperations::compareConfSteps() {
    // The job's own blue or red text is the answer; comparing needs no
    // password.
    steps_.outcome().ok =
        steps_.runArea(TransferJobKind::AreaCompare, kConfigurationArea, host().image().body());
    return Ending::Normal;
}

ConfigOperations::Ending ConfigOperations::resetSteps() {
    if (!steps_.sendPassword()) {
        return Ending::Normal;
    }
    // Reset touches neither the image nor the section; it is only the password and the restart.
    steps_.outcome().ok = true;
    sendRestart();
    return Ending::Held;
}

ConfigOperations::Ending ConfigOperations::factoryConfigSteps() {
    // An empty password: a controller without one accepts it, one that has a
    // password forgets it only after the long countdown.
    PasswordPayload empty{};
    if (!steps_.run(TransferJobKind::PasswordSend, empty)) {
        // The countdown asks that the connection stay up, which the monitor
        // watches while it runs.
        steps_.gate().hooks().startMonitor();
        // A cancelled countdown leaves the monitor started above still running, which
        // MonitorRunning tells the gate.
        if (!host().runFactoryCountdown()) {
            steps_.failWith(Fault::Cancelled);
            return Ending::MonitorRunning;
        }
        steps_.gate().hooks().stopMonitor();
    }
    // The defaults go into the image and the section before the write, so the editor shows exactly
    // what is sent.
    ApplyDefaultBody(host().image());
    host().loadSection();
    steps_.outcome().ok =
        steps_.runArea(TransferJobKind::AreaWriteVerify, kConfigurationArea, host().image().body());
    if (steps_.outcome().ok) {
        // The apply step follows whatever the mode memory's write says, but a
        // failed one is not reported as success: its red text is the last.
        steps_.outcome().ok = clearModeMemory();
        sendApply();
    }
    return Ending::Normal;
}

ConfigOperations::Ending ConfigOperations::readSystemParametersSteps() {
    if (!steps_.sendPassword(StatusRole::Page)) {
        return Ending::Normal;
    }
    // Only area 5 is read, into the image's system parameters; loadSection follows whether or not
    // the read succeeded.
    steps_.outcome().ok = steps_.runArea(TransferJobKind::AreaRead, kSystemParametersArea,
                                         host().image().systemParameters(), StatusRole::Page);
    host().loadSection();
    return Ending::Normal;
}

ConfigOperations::Ending ConfigOperations::programSystemParametersSteps() {
    if (!steps_.sendPassword(StatusRole::Page)) {
        return Ending::Normal;
    }
    // Area 5 is written and verified, and nothing follows: no restart, no apply and no
    // loadSection.
    steps_.outcome().ok = steps_.runArea(TransferJobKind::AreaWriteVerify, kSystemParametersArea,
                                         host().image().systemParameters(), StatusRole::Page);
    return Ending::Normal;
}

bool ConfigOperations::clearModeMemory() {
    // The image's mode memory is reset before the write, so it holds the defaults even if the
    // write fails.
    ApplyDefaultModeMemory(host().image());
    return steps_.runArea(TransferJobKind::AreaWriteVerify, kModeMemoryArea,
                          host().image().modeMemory());
}

bool ConfigOperations::sendRestart() {
    // A one-byte zero payload; the result goes unused here, because every caller sets ok before
    // sending.
    std::array<std::uint8_t, 1> payload{0};
    return steps_.run(TransferJobKind::DeviceRestart, payload);
}

void ConfigOperations::sendApply() {
    std::array<std::uint8_t, 1> payload{0};
    // Sent on the Command status line; its result is discarded.
    steps_.run(TransferJobKind::ConfigApply, payload, StatusRole::Command);
}

}  // namespace krx
