#include "monitor/tmainpanelcontrol.h"

#include <QCoreApplication>

#include <QDeadlineTimer>
#include <QDebug>

#include <exception>

#include "monitor/status_display_rules.h"

namespace krx {
namespace {

// When the port cannot even be opened, every identification fails at once;
// without a pause the loop would spin a processor core and flood the window.
constexpr int kUnopenablePortPauseMs = 500;
constexpr int kPauseSliceMs = 10;

}  // namespace

TMainPanelControl::TMainPanelControl(MonitorSettings settings,
                                     std::unique_ptr<MonitorExchange> exchange, QObject* parent)
    : QThread(parent), settings_(std::move(settings)), exchange_(std::move(exchange)) {
    if (!settings_.shared) settings_.shared = std::make_shared<MonitorShared>();
}

TMainPanelControl::~TMainPanelControl() {
    requestInterruption();
    wait();
}

QString TMainPanelControl::PortNotFoundText(const QString& portName) {
    return QStringLiteral(" ") + portName + QCoreApplication::translate("StatusDisplay", " не найден.");
}

// Told in the language chosen at start, like the window's other live texts.
QString TMainPanelControl::KeyPasswordRefusedText() {
    return QCoreApplication::translate(
        "StatusDisplay",
        "Взаимодействие запрещено без указания пароля, программа не сможет получить код ключа");
}

void TMainPanelControl::run() {
    // A new monitor searches: no controller known yet.
    deviceConnected_.store(false);
    setPriority(QThread::LowestPriority);
    do {
        const QDeadlineTimer next(settings_.shared->cycleIntervalMs());
        try {
            runCycle();
        } catch (const std::exception& error) {
            // The window shows the monitor's one text for a failed cycle; the
            // reason goes to the log so that it is not lost.
            qWarning().noquote() << "monitor cycle on" << settings_.portName << "failed:"
                                 << error.what();
            emit events_.cycleError(PortNotFoundText(settings_.portName));
        }
        if (portUnavailable_) pauseAfterUnopenablePort();
        while (!next.hasExpired() && !isInterruptionRequested()) msleep(kPauseSliceMs);
    } while (!isInterruptionRequested());
}

void TMainPanelControl::pauseAfterUnopenablePort() {
    const QDeadlineTimer deadline(kUnopenablePortPauseMs);
    while (!deadline.hasExpired() && !isInterruptionRequested()) msleep(kPauseSliceMs);
}

ExchangeOutcome TMainPanelControl::exchange(TransferJobKind job, std::span<std::uint8_t> buffer,
                                            const QStringList* messages) {
    return exchange_->run(job, buffer, messages);
}

void TMainPanelControl::runCycle() {
    portUnavailable_ = false;
    const SectionId section = settings_.shared->sectionId();
    if (!identify()) return;
    sectionStep(section);
}

bool TMainPanelControl::identify() {
    IdentRecordBytes record{};
    const ExchangeOutcome out =
        exchange(TransferJobKind::IdentityRead, record, &settings_.transferMessages);
    if (!out.ok) {
        portUnavailable_ = out.portUnavailable;
        emit events_.identificationFailed(out.message, deviceConnected_.load());
        emit events_.statusLost(out.message);
        deviceConnected_.store(false);
        // While nobody answers the editor comes first.
        setPriority(QThread::LowestPriority);
        return false;
    }
    const IdentValues ident = DecodeIdentRecord(record);
    emit events_.identified(ident, out.message, settings_.portName);
    deviceConnected_.store(true);
    setPriority(QThread::NormalPriority);

    const IdentVerdict verdict = JudgeIdentification(ident);
    if (!verdict.supported()) {
        emit events_.deviceRejected(verdict.refusal);
        return false;
    }
    return true;
}

std::optional<StatusValues> TMainPanelControl::readStatus(QString& failure) {
    StatusRecordBytes record{};
    const ExchangeOutcome out = exchange(TransferJobKind::StatusRead, record);
    if (!out.ok) {
        failure = out.message;
        emit events_.statusLost(out.message);
        return std::nullopt;
    }
    const StatusValues status = DecodeStatusRecord(record);
    emit events_.statusRead(status);
    return status;
}

void TMainPanelControl::sectionStep(SectionId section) {
    const SectionKind kind = section.kind();
    QString failure;
    if (kind == SectionKind::Controller) {
        if (const auto status = readStatus(failure)) {
            emit events_.controllerStatus(*status);
        } else {
            emit events_.controllerStatusFailed(failure);
        }
    } else if (kind == SectionKind::Clock) {
        emit events_.pcClockTick(QDateTime::currentDateTime());
        // The user is typing a time for the controller: leave the field alone.
        if (settings_.shared->controllerTimeEditing()) return;
        if (const auto status = readStatus(failure)) {
            emit events_.controllerClock(*status);
        } else {
            emit events_.exchangeFailed(failure);
        }
    } else if (kind == SectionKind::Power) {
        if (const auto status = readStatus(failure)) {
            emit events_.powerStatus(*status);
        } else {
            emit events_.powerStatusFailed(failure);
        }
    } else if (kind == SectionKind::ArmIn) {
        emit events_.armInCycleStarted();
        PasswordPayload password = settings_.shared->adminPassword();
        const ExchangeOutcome sent = exchange(TransferJobKind::PasswordSend, password);
        if (!sent.ok) {
            emit events_.keyPasswordRefused(KeyPasswordRefusedText());
            return;
        }
        KeyCodeRecordBytes record{};
        const ExchangeOutcome out = exchange(TransferJobKind::KeyCodeRead, record);
        if (out.ok) {
            emit events_.keyRead(DecodeKeyCodeRecord(record));
        } else {
            emit events_.exchangeFailed(out.message);
        }
    } else if (kind == SectionKind::Input) {
        const std::optional<StatusValues> status = readStatus(failure);
        const int input = section.record();
        int value = 0;
        if (status && status->inputValueValid) value = status->inputValues[input - 1];
        emit events_.inputLevel({input, value});
        if (!status) emit events_.exchangeFailed(failure);
    } else if (settings_.shared->statusOnEveryPage()) {
        // Nothing of its own to show: the status record only for those who
        // keep every one; a failure shows nowhere else.
        readStatus(failure);
    }
    // Every other section: nothing beyond the identification.
}

}  // namespace krx
