/*
 * Wires the window's configuration actions and the system-parameter page to one ControllerSession,
 * and serves as that session's window-side host and restart policy. Each trigger goes through
 * launch, which runs a session command and gets back its OperationOutcome. When the command
 * started, launch records the outcome in lastOutcome_ and emits operationFinished, unless the
 * device gate is still held by a restart delay. In that case restarted has stored a give-back
 * callback, and onDelayedStart emits operationFinished later. The session's three status sinks
 * feed the controller page's action line, progress bar and temporary label, and the system page's
 * message line.
 */
#include "app/shell/operation_controller.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QTreeWidget>

#include <utility>

#include "app/dialogs/clear_config_dialog.h"
#include "app/live/monitor_presenter.h"
#include "app/pages/controller_panel.h"
#include "app/pages/system_parameters_panel.h"
#include "app/shell/configurator_window.h"
#include "app/shell/file_commands.h"
#include "app/shell/port_access.h"
#include "app/shell/section_tree.h"
#include "app/shell/status_panels.h"
#include "app/widgets/widget_colours.h"
#include "device/frame.h"
#include "device/status_sink.h"
#include "device/text_bridge.h"
#include "device/transfer_messages.h"
#include "monitor/monitor_host.h"
#include "monitor/record_decoders.h"

namespace krx {
namespace {

// Black, and any value the switch does not list, falls through to kColourBlack.
QColor ToColour(StatusColour colour) {
    switch (colour) {
        case StatusColour::Blue:
            return kColourBlue;
        case StatusColour::Red:
            return kColourRed;
        case StatusColour::Black:
            break;
    }
    return kColourBlack;
}

// The default CountdownRunner, used when the constructor is given an empty one.
bool RunCountdownDialog(const std::function<bool()>& controllerLost, QWidget* parent) {
    return ClearConfigDialog::RunCountDown(controllerLost, parent);
}

}  // namespace

OperationController::OperationController(ConfiguratorWindow& window, MonitorPresenter& presenter,
                                         MonitorHost& monitor, CountdownRunner countdown)
    : QObject(&window),
      window_(window),
      presenter_(presenter),
      monitor_(monitor),
      panel_(dynamic_cast<ControllerPanel*>(window.page(sections::kController))),
      countdown_(countdown ? std::move(countdown) : CountdownRunner(RunCountdownDialog)),
      session_({[&window] { return window.port().portName(); }, {}, {}, {}, QDir::currentPath()},
               {window.image(), window.gate(), *this, *this}) {
    setObjectName(QStringLiteral("OperationController"));
    Q_ASSERT(panel_);

    // The jobs' reports arrive in the window's thread, in their order, and
    // all of a job's have arrived when the job's wait returns.
    StatusSink& operationSink = session_.operationSink();
    // Operation reports are shown the way the monitor shows its action name, coloured by ToColour.
    connect(&operationSink, &StatusSink::statusChanged, this,
            [this](const QString& text, StatusColour colour) {
                presenter_.showActionName(text, ToColour(colour));
            });
    QProgressBar* bar = panel_->progressBar();
    connect(&operationSink, &StatusSink::progressMaximumChanged, bar, &QProgressBar::setMaximum);
    connect(&operationSink, &StatusSink::progressPositionChanged, bar, &QProgressBar::setValue);
    QLabel* tmp = panel_->tmpLabel();
    // Command reports go to the temporary label only; they do not touch the progress bar.
    connect(&session_.commandSink(), &StatusSink::statusChanged, tmp,
            [tmp](const QString& text, StatusColour colour) {
                tmp->setText(text);
                SetTextColour(tmp, ToColour(colour));
            });
    // Every job that opens the port shows its name as the link state.
    for (StatusSink* sink : {&operationSink, &session_.commandSink()}) {
        connect(sink, &StatusSink::portOpened, &window, &ConfiguratorWindow::linkStateChanged);
    }

    // The jobs' texts are the window's catalogue's, whenever it changes.
    const auto takeTexts = [this] {
        // QStringList conversion of the catalogue's transfer messages; session_.messages() is
        // indexed by the msg:: constants later.
        session_.setMessages(ToQStringList(window_.texts().transferMessages));
    };
    // Called once now so the session has texts before the first textsChanged.
    takeTexts();
    connect(&window, &ConfiguratorWindow::textsChanged, this, takeTexts);

    const WindowActions& actions = window.actions();
    // After a successful read, programming or equal comparison the
    // controller holds the editor's body.
    const auto holdsTheEditorsBody = [this](OperationOutcome (ControllerSession::*operation)(), QAction* action) {
        return [this, operation, action] {
            const OperationOutcome outcome = launch(operation);
            // A read (a factory reset reads too) puts the controller's body
            // into the editor, also when it fails half-way.
            if (outcome.started) emit imageReplaced(action->text());
            if (outcome.ok) emit controllerBodyKnown(window_.image());
        };
    };
    connect(actions.ReadConf, &QAction::triggered, this,
            holdsTheEditorsBody(&ControllerSession::ReadConf, actions.ReadConf));
    connect(actions.Programm, &QAction::triggered, this,
            holdsTheEditorsBody(&ControllerSession::Programm, actions.Programm));
    connect(actions.Reconfigurate, &QAction::triggered, this,
            holdsTheEditorsBody(&ControllerSession::Reconfigurate, actions.Reconfigurate));
    connect(actions.ProgramChanged, &QAction::triggered, this, [this, action = actions.ProgramChanged] {
        // Passes true to ProgramChanged, which this shown code does not otherwise describe.
        const OperationOutcome outcome =
            launch([](ControllerSession& session) { return session.ProgramChanged(true); });
        if (!outcome.started) return;
        emit imageReplaced(action->text());
        QLabel* line = panel_->actionName();
        if (outcome.upToDate) {
            // Nothing written, nothing restarted: the comparison's own answer.
            line->setText(session_.messages().value(msg::kCompareEqual));
            SetTextColour(line, ToColour(StatusColour::Blue));
        } else if (outcome.blocksWritten > 0) {
            line->setText(line->text() + QLatin1Char('\n') +
                          tr("Записано блоков: %1 из %2")
                              .arg(outcome.blocksWritten)
                              .arg((kBodySize + kMaxBlockData - 1) / kMaxBlockData));
        }
        if (outcome.ok) emit controllerBodyKnown(window_.image());
    });
    connect(actions.CompareConf, &QAction::triggered, this, [this] {
        const OperationOutcome outcome = launch(&ControllerSession::CompareConf);
        if (outcome.ok) emit controllerBodyKnown(window_.image());
        // A comparison that read the controller's body whole and found it
        // different says where.
        if (outcome.started && !outcome.ok && outcome.controllerBody.size() == kBodySize) {
            ConfigImage controller;
            std::copy(outcome.controllerBody.begin(), outcome.controllerBody.end(), controller.body().begin());
            emit controllerDiffers(controller);
            emit controllerBodyKnown(controller);
        }
    });
    connect(actions.Reset, &QAction::triggered, this,
            [this] { launch(&ControllerSession::Reset); });
    connect(actions.FactoryConfig, &QAction::triggered, this,
            holdsTheEditorsBody(&ControllerSession::FactoryConfig, actions.FactoryConfig));
    connect(&window, &ConfiguratorWindow::delayedStartDone, this,
            &OperationController::onDelayedStart);
    wireSystemParametersPage();
}

// If the window has no system-parameter page, nothing is wired and replaceStatusText ignores
// StatusRole::Page because systemPage_ stays null.
void OperationController::wireSystemParametersPage() {
    systemPage_ = dynamic_cast<SystemParametersPanel*>(window_.page(sections::kSystemParameters));
    if (!systemPage_) return;
    SystemParametersPanel* page = systemPage_;
    // The page's own message line and progress bar.
    StatusSink& sink = session_.pageSink();
    connect(&sink, &StatusSink::statusChanged, page,
            [page](const QString& text, StatusColour colour) {
                page->messageLine()->setText(text);
                SetTextColour(page->messageLine(), ToColour(colour));
            });
    connect(&sink, &StatusSink::progressMaximumChanged, page->progressBar(),
            &QProgressBar::setMaximum);
    connect(&sink, &StatusSink::progressPositionChanged, page->progressBar(),
            &QProgressBar::setValue);
    connect(&sink, &StatusSink::portOpened, &window_, &ConfiguratorWindow::linkStateChanged);
    connect(page, &SystemParametersPanel::readRequested, this, [this, page] {
        // "Программировать" waits for the first successful read.
        const OperationOutcome outcome = launch(&ControllerSession::ReadSystemParameters);
        if (outcome.started) emit imageReplaced(tr("Чтение системных параметров"));
        // Programming on the page stays locked until a read has fully succeeded.
        if (outcome.ok) page->allowProgramming();
    });
    connect(page, &SystemParametersPanel::programRequested, this,
            [this] { launch(&ControllerSession::ProgramSystemParameters); });
}

OperationController::~OperationController() = default;

// Delegates to the window's gate, so any holder of the gate, including the restart delay, counts
// as busy.
bool OperationController::busy() const {
    return window_.gate().busy();
}

OperationOutcome OperationController::launch(OperationOutcome (ControllerSession::*operation)()) {
    return launch([operation](ControllerSession& session) { return (session.*operation)(); });
}

// A command that did not start returns its outcome untouched: lastOutcome_ keeps the previous one
// and no signal is emitted.
OperationOutcome OperationController::launch(const Command& command) {
    // A trigger that slipped through while another command holds the device
    // is dropped: the session does not start it.
    const OperationOutcome outcome = command(session_);
    if (!outcome.started) return outcome;
    if (!outcome.historyNotKept.isEmpty()) {
        // The operation succeeded; the line under its text says what was not kept.
        QLabel* line = panel_->actionName();
        line->setText(
            line->text() + QLatin1Char('\n') +
            tr("Копия конфигурации для истории не сохранена: %1").arg(outcome.historyNotKept));
    }
    lastOutcome_ = outcome;
    // While a restart delay still holds the gate, operationFinished is left to onDelayedStart.
    if (!busy()) emit operationFinished();
    return outcome;
}

void OperationController::onDelayedStart() {
    // `Timer2` ends the restart delay: it has already started the monitor and
    // unlocked the actions.
    if (!endRestartDelay_) return;
    // The callback is cleared before it runs, so a second delayedStartDone does nothing and a
    // delay set during the call is kept.
    const std::function<void()> giveBack = std::exchange(endRestartDelay_, nullptr);
    giveBack();
    emit operationFinished();
}

ConfigImage& OperationController::image() {
    return window_.image();
}

void OperationController::selectRootNode() {
    window_.selectSection(sections::kController);
}

void OperationController::storeSection() {
    window_.storeCurrentSection();
}

void OperationController::loadSection() {
    window_.loadCurrentSection();
}

void OperationController::showIdentification(std::span<const std::uint8_t> record) {
    // A record of any other length shows the placeholder instead of being decoded.
    if (record.size() != ident::kSize) {
        showPlaceholderIdentification();
        return;
    }
    presenter_.showIdentification(DecodeIdentRecord(record.first<ident::kSize>()));
    // Repaints immediately instead of waiting for a later paint event.
    window_.repaint();
}

void OperationController::showPlaceholderIdentification() {
    presenter_.showPlaceholderIdentification();
}

void OperationController::replaceStatusText(StatusRole role, const QString& text) {
    // The colour the identification job left stays.
    switch (role) {
        case StatusRole::Operation:
            panel_->actionName()->setText(text);
            break;
        case StatusRole::Command:
            panel_->tmpLabel()->setText(text);
            break;
        case StatusRole::Page:
            if (systemPage_) systemPage_->messageLine()->setText(text);
            break;
    }
}

void OperationController::showOperationError(const QString& text) {
    presenter_.showActionName(text, kColourRed);
}

void OperationController::showCommandResult(const QString& text) {
    window_.statusPanels().setText(StatusPanels::kMessage, text);
}

void OperationController::setConfigurationName(const QString& name) {
    // Through the file commands, so a later save offers the same name.
    window_.fileCommands().setFileName(name);
}

bool OperationController::clearModeMemoryChecked() const {
    return panel_->clearSaveArea()->isChecked();
}

// The stored callback is run by onDelayedStart when the window emits delayedStartDone.
void OperationController::restarted(int delayMs, std::function<void()> giveBack) {
    endRestartDelay_ = std::move(giveBack);
    window_.startMonitorLater(delayMs);
}

bool OperationController::runFactoryCountdown() {
    MonitorHost& monitor = monitor_;
    // The controller counts as lost only while the monitor runs without a connected device; a
    // stopped monitor never reports a loss. monitor_ is captured by reference for the modal run.
    return countdown_([&monitor] { return monitor.isRunning() && !monitor.deviceConnected(); },
                      &window_);
}

}  // namespace krx
