/*
 * Fronts the controller for its callers: ConfigOperations and DirectCommands are built over one
 * TransferJobRunner and the caller's gate, host and restart policy. ReadConf, Programm,
 * Reconfigurate and ProgramChanged pass through keep, which saves a history copy after a success.
 * runJob and identify run single jobs through the gate.
 */
#include "device/controller_session.h"

#include <QDateTime>

#include "config/config_history.h"
#include "device/ident_record.h"
#include "device/transfer_messages.h"

namespace krx {

namespace {

// The runner gets pointers to the session's messages and sinks, so later setMessages calls reach
// it without rebuilding it.
TransferJobRunner::Wiring RunnerWiring(const ControllerSession::Setup& setup,
                                       const QStringList* messages, StatusSink* operation,
                                       StatusSink* command, StatusSink* page) {
    return {setup.portName, messages, operation, command, page};
}

}  // namespace

// messages_ and the three sinks are declared before runner_, so they exist when runner_ is built
// with pointers to them.
ControllerSession::ControllerSession(Setup setup, Parts parts)
    : historyDirectory_(setup.historyDirectory),
      messages_(setup.messages.isEmpty() ? TransferMessages() : setup.messages),
      runner_(RunnerWiring(setup, &messages_, &operationSink_, &commandSink_, &pageSink_)),
      image_(&parts.image),
      gate_(&parts.gate),
      operations_(std::make_unique<ConfigOperations>(parts.host, runner_, parts.gate, parts.restart)),
      commands_(std::make_unique<DirectCommands>(parts.host, runner_, parts.gate, parts.restart)) {}

ControllerSession::~ControllerSession() = default;

OperationOutcome ControllerSession::ReadConf() { return keep(operations_->ReadConf(), false); }
OperationOutcome ControllerSession::Programm() { return keep(operations_->Programm(), true); }
OperationOutcome ControllerSession::Reconfigurate() { return keep(operations_->Reconfigurate(), true); }
OperationOutcome ControllerSession::ProgramChanged(bool restart) {
    return keep(operations_->ProgramChanged(restart), true);
}

OperationOutcome ControllerSession::keep(OperationOutcome outcome, bool programmed) {
    // A failed operation, or an empty history directory, returns the outcome untouched.
    if (!outcome.ok || historyDirectory_.isEmpty()) return outcome;
    // The history's folder: the serial number without blanks.
    const QString serial =
        IdWordsText(DecodeIdentRecord(operations_->identification()).uniqueId, u"");
    // The time is formatted as yyyy-MM-dd_hh-mm-ss, with no blanks or colons.
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
    const HistoryKind kind = programmed ? HistoryKind::Programmed : HistoryKind::Read;
    const std::filesystem::path kept =
        SaveToHistory(*image_, std::filesystem::path(historyDirectory_.toStdString()),
                      serial.toStdString(), time.toStdString(), kind);
    if (kept.empty()) {
        // The folder the copy was due in: its name is the history's to choose.
        outcome.historyNotKept = QString::fromStdString(
            (std::filesystem::path(historyDirectory_.toStdString()) / kHistoryFolder /
             serial.toStdString())
                .string());
    }
    return outcome;
}

JobOutcome ControllerSession::runJob(const TransferStep& step) {
    JobOutcome outcome;
    // outcome stays default-constructed if the gate does not call the lambda.
    gate_->run([&] { outcome = runner_.run(step); });
    return outcome;
}

ControllerSession::Identification ControllerSession::identify() {
    Identification result;
    std::array<std::uint8_t, ident::kSize> record{};
    // The record is zero-filled first. values and verdict are filled in only when the job
    // succeeded, and verdict otherwise keeps its default.
    result.job = runJob({TransferJobKind::IdentityRead, 0, record});
    if (result.job.ok) {
        result.values = DecodeIdentRecord(record);
        result.verdict = JudgeIdentification(*result.values);
    }
    return result;
}

}  // namespace krx
