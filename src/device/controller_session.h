#pragma once
// The controller as its callers see it: one configuration image, the port it
// is reached through, and every configuration operation and direct command
// returning its outcome as a value. The window and the command-line tool are
// two thin callers of the same operations. Each supplies the parts: the
// image, the device gate, its part of the sequencing (OperationHost) and the
// restart policy; the window its own, krxctl a HeadlessSession's.
//
// Status texts and progress also go out through the status sinks, one per
// role, for a caller that follows an operation while it runs.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "config/config_image.h"
#include "device/config_operations.h"
#include "device/device_gate.h"
#include "device/direct_commands.h"
#include "device/ident_record.h"
#include "device/restart_policy.h"
#include "device/status_sink.h"
#include "device/transfer_job_runner.h"

namespace krx {

class ControllerSession {
public:
    struct Setup {
        // Read at every job: the port may change between operations.
        std::function<QString()> portName;
        // The status texts of the jobs (the window's translatable list);
        // the built-in texts when empty.
        QStringList messages;
        // What a headless factory reset does when the controller refuses
        // the empty password: true to go on as after the full countdown.
        // Without it the reset is cancelled.
        std::function<bool()> factoryCountdown;
        // A headless "При программировании очистить память режимов": true
        // when programming also clears the mode memory.
        std::function<bool()> clearModeMemory;
        // Where every successful read and programming keeps a copy
        // (history/<serial>/...); empty: no copies.
        QString historyDirectory;
    };

    // What the session works with; each outlives it.
    struct Parts {
        ConfigImage& image;
        DeviceGate& gate;
        OperationHost& host;
        RestartPolicy& restart;
    };

    ControllerSession(Setup setup, Parts parts);
    ~ControllerSession();
    ControllerSession(const ControllerSession&) = delete;
    ControllerSession& operator=(const ControllerSession&) = delete;

    ConfigImage& image() { return *image_; }
    const ConfigImage& image() const { return *image_; }
    DeviceGate& gate() { return *gate_; }
    ConfigOperations& operations() { return *operations_; }
    // The texts and progress of each status role.
    StatusSink& operationSink() { return operationSink_; }
    StatusSink& commandSink() { return commandSink_; }
    StatusSink& pageSink() { return pageSink_; }
    // The translatable job texts in use; the window replaces them.
    void setMessages(const QStringList& messages) { messages_ = messages; }
    const QStringList& messages() const { return messages_; }

    // Reading and programming keep a copy in the history when they succeed.
    [[nodiscard]] OperationOutcome ReadConf();
    [[nodiscard]] OperationOutcome Programm();
    [[nodiscard]] OperationOutcome Reconfigurate();
    [[nodiscard]] OperationOutcome CompareConf() { return operations_->CompareConf(); }
    [[nodiscard]] OperationOutcome ProgramChanged(bool restart);
    [[nodiscard]] OperationOutcome Reset() { return operations_->Reset(); }
    [[nodiscard]] OperationOutcome FactoryConfig() { return operations_->FactoryConfig(); }
    [[nodiscard]] OperationOutcome ReadSystemParameters() {
        return operations_->ReadSystemParameters();
    }
    [[nodiscard]] OperationOutcome ProgramSystemParameters() {
        return operations_->ProgramSystemParameters();
    }

    // The direct commands: a control command, the controller clock, the IMEI.
    [[nodiscard]] OperationOutcome ControlCommand(const ControlPayload& payload) {
        return commands_->ControlCommand(payload);
    }
    [[nodiscard]] OperationOutcome SetClock(const ClockPayload& payload) {
        return commands_->SetClock(payload);
    }
    [[nodiscard]] OperationOutcome SetClock(const std::function<ClockPayload()>& payloadWhenSent) {
        return commands_->SetClock(payloadWhenSent);
    }
    [[nodiscard]] OperationOutcome ReadImei() { return commands_->ReadImei(); }

    // One job on the session's port, inside the device gate; for the direct
    // commands. Not started (ok false, empty message) while the device is
    // busy.
    [[nodiscard]] JobOutcome runJob(const TransferStep& step);

    // One identification job, and when the controller answered, what it
    // says it is and whether this program supports it.
    struct Identification {
        JobOutcome job;
        std::optional<IdentValues> values;  // when the job succeeded
        IdentVerdict verdict;               // supported unless values say otherwise
        // Why the controller cannot be worked with: the job's fault, or the
        // verdict's.
        Fault fault() const { return job.ok ? verdict.fault : job.fault; }
    };
    [[nodiscard]] Identification identify();

private:
    // A copy of the image for the controller just identified, when the
    // operation succeeded.
    [[nodiscard]] OperationOutcome keep(OperationOutcome outcome, bool programmed);

    QString historyDirectory_;
    QStringList messages_;
    StatusSink operationSink_;
    StatusSink commandSink_;
    StatusSink pageSink_;
    TransferJobRunner runner_;
    ConfigImage* image_;
    DeviceGate* gate_;
    std::unique_ptr<ConfigOperations> operations_;
    std::unique_ptr<DirectCommands> commands_;
};

}  // namespace krx
