/*
 * Runs the main window: the section tree on the left, the stacked section pages on the right
 * inside a scroll area, the status panels, and the ConfigImage image_ that everything edits.
 * SectionSwitcher moves values between image_ and the page in front. An edit on that page is
 * committed to image_ by a zero-interval timer, and imageEdited then tells listeners. Device jobs
 * run through gate_; while one runs, or while the actions are locked, file commands, edits and
 * closing are refused. Construction applies the defaults, builds the controls, then runs onCreate,
 * which loads texts, file commands, the port name and the working file and schedules the monitor's
 * start.
 */
#include "app/shell/configurator_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/dialogs/port_dialog.h"
#include "app/pages/section_panel.h"
#include "app/shell/edit_watch.h"
#include "app/shell/file_commands.h"
#include "app/shell/language_file_applier.h"
#include "app/shell/mode_panel.h"
#include "app/shell/port_access.h"
#include "app/shell/section_switcher.h"
#include "app/shell/section_tree.h"
#include "app/shell/status_panels.h"
#include "app/shell/user_dialogs.h"
#include "config/config_file.h"
#include "config/default_image.h"
#include "device/translation.h"

namespace krx {

const QString ConfiguratorWindow::kCaption = QStringLiteral("Конфигуратор GSM контроллера KRX310");

ConfiguratorWindow::ConfiguratorWindow(ConfiguratorWindowSetup setup, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(setup.dialogs ? std::move(setup.dialogs) : std::make_unique<UserDialogs>()),
      port_(setup.port ? std::move(setup.port) : MakeSystemPortAccess()) {
    setObjectName("Form1");
    // image_ holds the defaults before the pages are built and before onCreate reads the working
    // file over it.
    ApplyDefaults(image_);
    buildControls();
    onCreate(setup.portOverride);
}

ConfiguratorWindow::~ConfiguratorWindow() {
    // Stopping the timer first keeps a pending delayed start from starting the monitor while the
    // window is being destroyed.
    timer2_->stop();
    stopMonitor();
}

void ConfiguratorWindow::buildControls() {
    actions_ = CreateWindowActions(*this);
    status_ = std::make_unique<StatusPanels>(*statusBar());

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName("Splitter1");
    splitter->setChildrenCollapsible(false);
    auto* left = new QWidget(splitter);
    left->setObjectName("PanelTree");
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    tree_ = new QTreeWidget(left);
    tree_->setObjectName("TreeView1");
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    // The single column is sized to the node texts instead of being stretched; the width never
    // drops below 340.
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree_->header()->setStretchLastSection(false);
    tree_->setMinimumWidth(340);
    leftLayout->addWidget(tree_, 1);
    modePanel_ = new ModePanel(left);
    modePanel_->hide();  // shown once the window is built
    leftLayout->addWidget(modePanel_);

    auto* scroll = new QScrollArea(splitter);
    scroll->setObjectName("ScrollBoxPanels");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    stack_ = new QStackedWidget(scroll);
    stack_->setObjectName("PanelStack");
    scroll->setWidget(stack_);
    // pages_ maps each SectionId to a page, which may be null; several sections can share one
    // page.
    pages_ = CreateSectionPages(*stack_);

    splitter->addWidget(left);
    splitter->addWidget(scroll);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // The tree keeps its width: the splitter cannot be dragged.
    splitter->handle(1)->setEnabled(false);
    setCentralWidget(splitter);

    switcher_ = std::make_unique<SectionSwitcher>(
        image_, [this](SectionId id) { return pages_.at(id); }, *stack_);
    // The page in front tells whether controller actions are allowed; the answer is stored, and
    // the action states are reapplied.
    switcher_->setControllerActionsHook([this](bool allowed) {
        controllerActionsBlockedByPage_ = !allowed;
        applyActionStates();
    });

    watchEdits();

    // Single shot; its interval is set by startMonitorLater.
    timer2_ = new QTimer(this);
    timer2_->setObjectName("Timer2");
    timer2_->setSingleShot(true);
    connect(timer2_, &QTimer::timeout, this, &ConfiguratorWindow::onTimer2);

    connect(tree_, &QTreeWidget::currentItemChanged, this, &ConfiguratorWindow::onTreeNodeChanged);
    connect(actions_.FileClose, &QAction::triggered, this, &QWidget::close);
    connect(actions_.ComPortConfig, &QAction::triggered, this, &ConfiguratorWindow::showPortDialog);
    connect(this, &ConfiguratorWindow::linkStateChanged, this,
            [this](const QString& text) { status_->setText(StatusPanels::kLink, text); });

    applyActionStates();
    resize(1280, 800);
}

void ConfiguratorWindow::watchEdits() {
    commitTimer_ = new QTimer(this);
    commitTimer_->setSingleShot(true);
    // With interval zero, every pageEdited signal raised in one pass of the event loop collapses
    // into a single commitEdit that runs once control returns.
    commitTimer_->setInterval(0);
    connect(commitTimer_, &QTimer::timeout, this, &ConfiguratorWindow::commitEdit);
    auto* watch = new EditWatch(pages_, this);
    connect(watch, &EditWatch::pageEdited, this, [this](SectionPanel* page) {
        // A page being filled by the switch, or one not in front (a list
        // re-texted), is not being edited.
        if (page == switcher_->currentPanel() && !switcher_->filling()) commitTimer_->start();
    });
}

// Commits a pending edit at once, so a caller that reads image_ next sees the page's latest
// values; with nothing pending it does nothing.
void ConfiguratorWindow::flushEdit() {
    if (!commitTimer_->isActive()) return;
    commitTimer_->stop();
    commitEdit();
}

void ConfiguratorWindow::showImage(const ConfigImage& image, std::optional<SectionId> section) {
    // With no section, or with the current one, only the page in front is refilled from the new
    // image.
    image_ = image;
    if (section && *section != currentSectionId()) {
        // One fill: the page being left is not stored over the new image.
        switcher_->forgetShownValues();
        // selectSection leads to switchTo, which fills the new page from image_; forgetting first
        // keeps the page being left from being stored over the new image.
        selectSection(*section);
        if (currentSectionId() == *section) return;
        // When the tree did not move, the shown values are kept again, and the unchanged current
        // page is refilled below.
        switcher_->keepShownValues();
    }
    switcher_->loadCurrent();
}

void ConfiguratorWindow::commitEdit() {
    // While a command holds the device the image is its own; the command
    // commits the page itself before it takes the image.
    if (gate_.busy()) return;
    // Writes the page in front into image_ before listeners hear of the edit.
    switcher_->commitCurrent();
    emit imageEdited();
}

void ConfiguratorWindow::onCreate(const QString& portOverride) {
    // The working folder and the program directory both come from the current directory; the
    // directory gets a trailing native separator, or stays empty.
    const QString current = QDir::currentPath();
    workingFolder_ = current;
    programDirectory_ = current.isEmpty() ? QString() : QDir::toNativeSeparators(current + '/');

    setWindowTitle(kCaption);
    LoadSectionTree(*tree_, SectionTreeText(texts_));
    // The root node gets its own text instead of its text from the section tree.
    if (QTreeWidgetItem* root = SectionItem(*tree_, sections::kController)) {
        root->setText(0, RootNodeText(texts_));
    }
    applyTextsToPages();
    modePanel_->show();
    tree_->expandAll();
    // Setting the current item fires onTreeNodeChanged, which switches to the controller page.
    selectSection(sections::kController);
    // A language file in the working directory replaces the texts.
    ApplyLanguageFileFrom(*this, current);

    // Created only after the pages and the switcher exist, since it works on image_ through the
    // switcher.
    fileCommands_ = new FileCommands(image_, *switcher_, *dialogs_, this, programDirectory_, this);
    connect(fileCommands_, &FileCommands::fileNameChanged, this,
            [this](const QString& name) { status_->setText(StatusPanels::kFileName, name); });
    // Each file action goes through whenIdle, so it is ignored while a job runs.
    connect(actions_.FileNew1, &QAction::triggered, this,
            [this] { whenIdle(&FileCommands::newConfiguration); });
    connect(actions_.FileOpen1, &QAction::triggered, this,
            [this] { whenIdle(&FileCommands::openConfiguration); });
    connect(actions_.FileSave1, &QAction::triggered, this,
            [this] { whenIdle(&FileCommands::saveConfiguration); });
    connect(actions_.FileHistory, &QAction::triggered, this,
            [this] { whenIdle(&FileCommands::openFromHistory); });

    QString portName;
    // The port name comes from, in rising order of precedence, the default, then the settings
    // file, then the override.
    if (!ReadProgramSettings(settingsFilePath(), portName)) portName = DefaultPortName();
    if (!portOverride.isEmpty()) portName = portOverride;
    port_->setPortName(portName);

    // The working file is read over the defaults, then the page in front is filled from the
    // result.
    ReadWorkingFile(image_);
    switcher_->loadCurrent();
    status_->setText(StatusPanels::kFileName, fileCommands_->fileName());

    emit linkStateChanged(ProbePort(*port_));
    // The delayed start both starts the monitor and unlocks the device actions.
    startMonitorLater(kStartDelayMs);
}

QString ConfiguratorWindow::settingsFilePath() const {
    return ProgramSettingsPath(programDirectory_);
}

SectionId ConfiguratorWindow::currentSectionId() const {
    return switcher_->current();
}

void ConfiguratorWindow::setTexts(const InterfaceTexts& texts) {
    texts_ = WithTranslatedWords(texts);
    for (int index = 0; index < SectionId::kCount; ++index) {
        const SectionId section = SectionId::FromIndex(index);
        QTreeWidgetItem* item = SectionItem(*tree_, section);
        if (!item) continue;
        // Every node is re-texted from the new texts; the root keeps its own text.
        item->setText(0, section == sections::kController
                             ? RootNodeText(texts_)
                             : TranslatedConfigText(SectionNodeTextOf(texts_, section)));
    }
    applyTextsToPages();
    // The header of the page in front mirrors its node's text, so it is refreshed from the node.
    SectionPanel* page = pages_.at(currentSectionId());
    QTreeWidgetItem* node = SectionItem(*tree_, currentSectionId());
    if (page && node) {
        if (QLabel* header = page->headerLabel()) header->setText(node->text(0));
    }
    emit textsChanged();
}

void ConfiguratorWindow::applyTextsToPages() {
    SectionPanel* previous = nullptr;
    for (int index = 0; index < SectionId::kCount; ++index) {
        SectionPanel* page = pages_.at(SectionId::FromIndex(index));
        // Several sections share a page: each page is refilled once.
        if (page && page != previous) page->applyTexts(texts_);
        // previous tracks only the page just before, so a page shared by sections is filled once
        // only when those sections are adjacent in SectionId order.
        previous = page;
    }
}

void ConfiguratorWindow::selectSection(SectionId section) {
    // An unknown section does nothing; otherwise setCurrentItem reaches onTreeNodeChanged through
    // currentItemChanged.
    if (QTreeWidgetItem* item = SectionItem(*tree_, section)) tree_->setCurrentItem(item);
}

void ConfiguratorWindow::addAboveTree(QWidget* widget) {
    // This is a no-op unless the tree's parent is laid out with a QVBoxLayout; there, the widget
    // is inserted at the top.
    if (auto* box = qobject_cast<QVBoxLayout*>(tree_->parentWidget()->layout())) {
        box->insertWidget(0, widget);
    }
}

void ConfiguratorWindow::addDock(QDockWidget* dock, Qt::DockWidgetArea area, QAction* opener, QWidget* focus) {
    connect(opener, &QAction::triggered, dock, [dock, focus] {
        dock->show();
        dock->raise();
        focus->setFocus();
    });
    addDockWidget(area, dock);
    // Docks start hidden; only the opener action shows them.
    dock->hide();
}

void ConfiguratorWindow::storeCurrentSection() {
    switcher_->storeCurrent();
}
void ConfiguratorWindow::loadCurrentSection() {
    switcher_->loadCurrent();
}

void ConfiguratorWindow::onTreeNodeChanged(QTreeWidgetItem* current) {
    const SectionId id = SectionIdOf(*tree_, current);
    // Nodes that map to no section do not switch pages.
    if (!id.isValid()) return;
    switcher_->switchTo(id, current->text(0));
    emit sectionChanged(id);
}

void ConfiguratorWindow::LockDeviceActions() {
    actionsLocked_ = true;
    applyActionStates();
}

void ConfiguratorWindow::UnlockDeviceActions() {
    actionsLocked_ = false;
    applyActionStates();
    // A close refused while the actions were locked is tried again after unlocking; queuing it
    // lets the current call finish first.
    if (closePending_) QTimer::singleShot(0, this, &QWidget::close);
}

void ConfiguratorWindow::closeWhenIdle() {
    // The same test closeEvent uses, so the close is marked as pending instead of being ignored.
    closePending_ = gate_.busy() || !actions_.ComPortConfig->isEnabled();
    if (!closePending_) close();
}

template <typename Result>
void ConfiguratorWindow::whenIdle(Result (FileCommands::*command)()) {
    // A file command reads or replaces the image, which a running job owns.
    if (gate_.busy()) return;
    (fileCommands_->*command)();
}

// Beyond LockDeviceActions, this also stops section switching and editing.
void ConfiguratorWindow::lockDeviceActions() {
    LockDeviceActions();
    setEditingEnabled(false);
    // The lock must be visible before the first job keeps the window waiting.
    repaint();
}

void ConfiguratorWindow::unlockDeviceActions() {
    // Undoes lockDeviceActions in reverse order: editing first, then the actions and any pending
    // close.
    setEditingEnabled(true);
    UnlockDeviceActions();
}

void ConfiguratorWindow::setEditingEnabled(bool enabled) {
    // The job that runs owns the image bytes it was handed: no section may be
    // switched or edited until it has ended.
    tree_->setEnabled(enabled);
    modePanel_->setEnabled(enabled);
    for (int index = 0; index < SectionId::kCount; ++index) {
        if (SectionPanel* page = pages_.at(SectionId::FromIndex(index))) page->setEditable(enabled);
    }
    emit editingEnabledChanged(enabled);
}

void ConfiguratorWindow::applyActionStates() {
    // Every device action follows the lock; the page block below can only disable controller
    // actions further, never enable them.
    for (QAction* action : actions_.deviceActions()) action->setEnabled(!actionsLocked_);
    // Unlocking never enables the controller actions while a page that
    // talks to the controller itself is shown (the system parameters), and
    // leaving that page never enables them while an operation holds the lock.
    if (controllerActionsBlockedByPage_) {
        for (QAction* action : actions_.controllerActions()) action->setEnabled(false);
    }
}

void ConfiguratorWindow::setMonitorControl(std::function<void()> start,
                                           std::function<void()> stop) {
    // Either hook may be empty; startMonitor and stopMonitor then do nothing.
    startMonitor_ = std::move(start);
    stopMonitor_ = std::move(stop);
}

void ConfiguratorWindow::startMonitor() {
    if (startMonitor_) startMonitor_();
}

void ConfiguratorWindow::stopMonitor() {
    if (stopMonitor_) stopMonitor_();
}

void ConfiguratorWindow::startMonitorLater(int delayMs) {
    timer2_->setInterval(delayMs);
    timer2_->start();
}

void ConfiguratorWindow::onTimer2() {
    // The monitor starts before the device actions are unlocked.
    startMonitor();
    unlockDeviceActions();
    emit delayedStartDone();
}

void ConfiguratorWindow::showPortDialog() {
    // The dialog opens the port: no monitor may use it meanwhile.
    gate_.run([this] {
        TFormCOMPortConfig dialog(*port_, *dialogs_,
                                  QString::fromStdString(texts_.portDialogCaption),
                                  QString::fromStdString(texts_.portOpenError), this);
        connect(&dialog, &TFormCOMPortConfig::linkStateChanged, this,
                &ConfiguratorWindow::linkStateChanged);
        dialog.exec();
    });
}

bool ConfiguratorWindow::event(QEvent* event) {
    // StatusTip events are swallowed, so hovering over actions never overwrites the status panels'
    // texts.
    if (event->type() == QEvent::StatusTip) return true;
    return QMainWindow::event(event);
}

void ConfiguratorWindow::closeEvent(QCloseEvent* event) {
    // A command holds the device from before the monitor is stopped; the
    // port action is disabled while the actions are locked.
    if (gate_.busy() || !actions_.ComPortConfig->isEnabled()) {
        event->ignore();
        return;
    }
    WriteProgramSettings(settingsFilePath(), port_->portName());
    // The page in front is stored into image_ before the working file is written, so its last
    // edits are saved too.
    switcher_->storeCurrent();
    WriteWorkingFile(image_);
    event->accept();
}

}  // namespace krx
