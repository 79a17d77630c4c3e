// The real main window, offscreen: start-up (tree, caption, status bar,
// working file, port probe, delayed unlock), the actions and their menus and
// tool buttons, the section switch with its store/load discipline and the
// model adaptations, the close path, the file commands with their messages,
// the port dialog, and the monitor against the in-process simulator.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <csignal>
#include <memory>

#include "app/dialogs/port_dialog.h"
#include "app/live/monitor_wiring.h"
#include "app/pages/section_panel.h"
#include "app/shell/configurator_window.h"
#include "app/shell/file_commands.h"
#include "app/shell/single_instance.h"
#include "app/shell/status_panels.h"
#include "app/widgets/widget_colours.h"
#include "common/test_wait.h"
#include "config/config_file.h"
#include "config/default_image.h"
#include "config/general_section.h"
#include "sim/sim_controller.h"
#include "sim/sim_link.h"
#include "support/crafted_sections.h"
#include "support/fake_window_services.h"

using namespace krx;
using krx::test::FakeDialogs;
using krx::test::FakePort;

namespace {

// The simulator's port name as a QString: it is the port the window opens by default in these
// tests, and the link panel shows this text while the monitor reaches the simulated controller.
const QString kSimPort = QString::fromLatin1(sim::kSimPortName);
// The 35-byte header of a current working file; 1408 compares exactly this many leading bytes of a
// saved file, and other headers are built inline to stand for other versions.
const QByteArray kHeader = "[KRXControllerConfiguration_v01.02]";

// A .cnt file made by hand: header, body, and the checksum that makes the
// XOR of the body plus the checksum 0 modulo 256.
QByteArray CntFile(const QByteArray& header, const ConfigImage& image) {
    // Header first, then every body byte in order, then one checksum byte; a file built this way
    // for the default header is what the window accepts as a valid working file.
    QByteArray file = header;
    // Running XOR of all body bytes, kept in a uint8_t so it stays within 0..255.
    std::uint8_t x = 0;
    for (std::size_t i = 0; i < kBodySize; ++i) {
        const auto b = image.bytes()[i];
        file.append(char(b));
        x ^= b;
    }
    // (x ^ 0xFF) + 1 is the two's complement of x in eight bits: for x = 0x3A it gives 0xC5 + 1 =
    // 0xC6, and 0x3A + 0xC6 = 0x100, which is 0 modulo 256.
    file.append(char(std::uint8_t((x ^ 0xFF) + 1)));
    return file;
}

// Writes `bytes` to `path`, replacing any earlier content; a failed open or a short write is
// reported as a test failure and the helper returns early.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// An unreadable or missing file yields an empty array, so a comparison against expected bytes
// fails instead of the test stopping.
QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The reference default image: a fresh ConfigImage with ApplyDefaults run on it, used to check
// what the window shows after a broken working file or File New.
ConfigImage DefaultConfig() {
    ConfigImage image;
    ApplyDefaults(image);
    return image;
}

// A default configuration whose SMS password and DTMF password differ from
// the defaults, to recognise it after a load.
ConfigImage MarkedConfig(const std::string& smsPassword, const std::string& dtmf) {
    // Decodes the general settings, changes only the two passwords and encodes them back, so every
    // other byte stays as in the defaults.
    ConfigImage image = DefaultConfig();
    GeneralSettings s;
    LoadGeneral(s, image);
    s.password = smsPassword;
    s.dtmfPass = dtmf;
    StoreGeneral(s, image);
    return image;
}

// Decodes the general settings of an image so tests can check a typed value reached the image
// bytes rather than only the screen.
GeneralSettings GeneralOf(const ConfigImage& image) {
    GeneralSettings s;
    LoadGeneral(s, image);
    return s;
}

}  // namespace

// Each test builds at most one real window inside a temporary working directory, with the
// in-process simulator linked as the controller and fake dialogs and port access injected through
// the window's setup.
class TestConfiguratorWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test: saves the current directory, moves into a fresh temporary one and
    // creates the simulator and its links before any window exists.
    void init();
    // Runs after each test and tears down in the reverse order of use.
    void cleanup();

    // Start-up
    void startUp_captionTreeAndRoot();
    void startUp_treeNodes_data();
    void startUp_treeNodes();
    void startUp_statusBarPanels();
    void startUp_linkPanelFollowsPortProbe_data();
    void startUp_linkPanelFollowsPortProbe();
    void startUp_actionsLockedUntilTimer2();
    void startUp_readsWorkingFileWithoutStoringAnySection();
    void startUp_brokenWorkingFile_silentDefaultBody_data();
    void startUp_brokenWorkingFile_silentDefaultBody();

    // Actions
    void actions_menuCaptionHintKey_data();
    void actions_menuCaptionHintKey();
    void actions_toolButtonsFollowTheirAction_data();
    void actions_toolButtonsFollowTheirAction();
    void hints_neverHideTheStatusBarPanels();

    // Section switch
    void switch_leavingRootOrOutputs_storesNothing();
    void switch_leavingAndReturning_showsTypedValues();
    void switch_sharedInputPage_keepsEachInputsValues();
    void switch_systemParameters_disablesAndRestoresControllerActions();
    void switch_outputsNode_showsOutputsPicture();
    void switch_craftedSectionsStoreBackByteForByte_data();
    void switch_craftedSectionsStoreBackByteForByte();
    void switch_smallPageAfterLargeOne_doesNotScroll();
    void adaptation_controllerSection();
    void adaptation_generalSection_repeatedEntryKeepsTwoPriorities();

    // Close
    void close_writesVisibleSectionSettingsAndWorkingFile();
    void close_refusedWhileOperationRuns();
    void closeWhenIdle_waitsForTheOperationToEnd();

    // File commands
    void fileNew_defaultBodyShownWithoutQuestion();
    void fileOpen_cancelled_changesNothing();
    void fileOpen_failure_showsMessageAndKeepsImage_data();
    void fileOpen_failure_showsMessageAndKeepsImage();
    void fileOpen_success_replacesUnsavedEditsAndNamesFile();
    void fileSave_storesShownSectionAndNamesFile();
    void fileSave_existingFile_askedAndNoKeepsIt();
    void fileSave_unwritable_showsMessage();

    // Port dialog
    void portDialog_okWithOpenablePort_closesAndShowsName();
    void portDialog_unopenablePort_warnsWithReasonAndStaysOpen();
    void portDialog_cancel_keepsLastTriedName();
    void portAccess_unopenableSystemPort_givesSystemReason();

    // Monitor through the window
    void monitor_fillsControllerPanelAndStatusBar();
    void monitor_powerPage_showsBatteryMainsAndTheirFailure();
    void monitor_clockPage_showsBothClocksAndLeavesATypedTime();
    void monitor_controllerGone_showsPlaceholdersAndNc();
    void monitor_unsupported_data();
    void monitor_unsupported();

    // Process
    void singleInstance_secondGuardRefusedUntilFirstGoes();
    void process_terminationSignal_closesThroughClosePathWithCodeZero_data();
    void process_terminationSignal_closesThroughClosePathWithCodeZero();
    void process_workdir_keepsTheWorkingFilesThere_data();
    void process_workdir_keepsTheWorkingFilesThere();

private:
    // Builds the window in the temporary working directory; `openable` ports
    // open, the named one is used.
    ConfiguratorWindow& makeWindow(const QStringList& openable = {QString::fromLatin1(sim::kSimPortName)},
                                   const QString& portName = QString::fromLatin1(sim::kSimPortName));
    // Waits for `Timer2` to unlock the actions.
    void waitUntilUnlocked();
    void attachMonitor();
    template <typename W>
    W* w(const char* name) const {
        // Finds a control of the window by object name and type, searching all descendants.
        auto* found = window_->findChild<W*>(QLatin1String(name));
        // A missing control aborts the whole run with its name, so a mistyped name shows at once
        // instead of as a null dereference.
        if (!found) qFatal("no control %s", name);
        return found;
    }
    // Text of one of the four status bar panels, indexed by the StatusPanels constants.
    QString panel(int index) const { return window_->statusPanels().text(index); }
    // Runs the port dialog through its action; `drive` acts on the open dialog.
    void runPortDialog(const std::function<void(TFormCOMPortConfig&)>& drive);

    // Temporary folder that receives default.cnt and KRXConfig.cfg; it is the current directory
    // for the whole test.
    std::unique_ptr<QTemporaryDir> dir_;
    // Directory to return to in cleanup, so later tests and the process do not sit in a removed
    // folder.
    QString previousDir_;
    // Shared so that the links and the tests can both reach the same simulated device.
    std::shared_ptr<sim::SimController> controller_;
    // Keeps the simulator reachable as a port for as long as it lives; reset before the controller
    // in cleanup.
    std::unique_ptr<sim::ScopedSimLinks> links_;
    std::unique_ptr<ConfiguratorWindow> window_;
    // Non-owning views of the fakes after their ownership moved into the window's setup; they are
    // valid only while window_ lives and are nulled in cleanup.
    FakeDialogs* dialogs_ = nullptr;
    FakePort* port_ = nullptr;
};

void TestConfiguratorWindow::init() {
    // Saved before the directory changes so cleanup can restore it.
    previousDir_ = QDir::currentPath();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // The window reads and writes its working files relative to the current directory, so each
    // test sees only its own files.
    QVERIFY(QDir::setCurrent(dir_->path()));
    controller_ = std::make_shared<sim::SimController>();
    // The links are made from the shared controller; a window built later talks to this simulator
    // through them.
    links_ = std::make_unique<sim::ScopedSimLinks>(controller_);
}

void TestConfiguratorWindow::cleanup() {
    // The window goes first: its close path still uses the port, the dialogs and the working
    // directory, all of which are released after it.
    window_.reset();
    dialogs_ = nullptr;
    port_ = nullptr;
    links_.reset();
    controller_.reset();
    // The old directory is restored before the temporary one is deleted.
    QDir::setCurrent(previousDir_);
    dir_.reset();
}

ConfiguratorWindow& TestConfiguratorWindow::makeWindow(const QStringList& openable,
                                                       const QString& portName) {
    // FakeDialogs records messages and answers file dialogs; FakePort opens only the names listed
    // in `openable`.
    ConfiguratorWindowSetup setup;
    auto dialogs = std::make_unique<FakeDialogs>();
    auto port = std::make_unique<FakePort>(openable, QStringList{"ttyS0", "ttyUSB0"});
    // Raw pointers are taken before the unique_ptrs are moved, since after the move only the
    // window owns the fakes.
    dialogs_ = dialogs.get();
    port_ = port.get();
    setup.dialogs = std::move(dialogs);
    setup.port = std::move(port);
    // Forces the port name the window starts with, in place of one from a settings file.
    setup.portOverride = portName;
    window_ = std::make_unique<ConfiguratorWindow>(std::move(setup));
    // Shown so that visibility checks on controls and pages hold.
    window_->show();
    return *window_;
}

void TestConfiguratorWindow::waitUntilUnlocked() {
    // ComPortConfig being enabled is taken as the sign that the delayed unlock of the device
    // actions has happened; the wait gives up after kEventWaitMs.
    QTRY_VERIFY_WITH_TIMEOUT(window_->actions().ComPortConfig->isEnabled(),
                             krx::test::kEventWaitMs);
}

void TestConfiguratorWindow::attachMonitor() {
    // Starts the live monitor against the simulator; tests call it only after makeWindow, since
    // the wiring is given the existing window.
    new MonitorWiring(*window_);  // owned by the window
}

// ---------------------------------------------------------------- start-up

void TestConfiguratorWindow::startUp_captionTreeAndRoot() {
    // Default port list and name: the simulator's port, which opens.
    ConfiguratorWindow& window = makeWindow();
    QCOMPARE(window.windowTitle(), QStringLiteral("Конфигуратор GSM контроллера KRX310"));
    QTreeWidget& tree = window.sectionTree();
    // A single root node holds the whole tree.
    QCOMPARE(tree.topLevelItemCount(), 1);
    int nodes = 0;
    // Walks every node depth first; each node that has children must be shown expanded, and the
    // walk counts 30 nodes in all.
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        ++nodes;
        QVERIFY2((*it)->childCount() == 0 || (*it)->isExpanded(), qPrintable((*it)->text(0)));
    }
    QCOMPARE(nodes, 30);
    // At start the root is selected and its section is the current one.
    QCOMPARE(tree.currentItem(), tree.topLevelItem(0));
    QCOMPARE(window.currentSectionId(), sections::kController);
    QCOMPARE(w<QLabel>("Label30")->text(), QStringLiteral("GSM контроллер KRX310-LT"));
    // The tree keeps its width: the splitter cannot be dragged.
    QVERIFY(!w<QSplitter>("Splitter1")->handle(1)->isEnabled());
}

// Rows give a node's position in the depth-first walk, its depth below the root and its text; for
// example id 23 is at depth 2, under "Выходы" at id 18.
void TestConfiguratorWindow::startUp_treeNodes_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << 0 << "GSM контроллер KRX310-LT";
    QTest::newRow("1") << 1 << 1 << "Общие параметры соединений";
    QTest::newRow("2") << 2 << 2 << "Соединение 1";
    QTest::newRow("9") << 9 << 2 << "Соединение 8";
    QTest::newRow("10") << 10 << 1 << "Часы, планировщик задач";
    QTest::newRow("11") << 11 << 1 << "Питание, температура, индикация, контроль вскрытия";
    QTest::newRow("12") << 12 << 1 << "Вход [Arm In]";
    QTest::newRow("13") << 13 << 1 << "Входы";
    QTest::newRow("14") << 14 << 2 << "Вход 1";
    QTest::newRow("17") << 17 << 2 << "Вход 4";
    QTest::newRow("18") << 18 << 1 << "Выходы";
    QTest::newRow("19") << 19 << 2 << "Реле 1";
    QTest::newRow("20") << 20 << 2 << "Реле 2";
    QTest::newRow("21") << 21 << 2 << "Выход 1";
    QTest::newRow("22") << 22 << 2 << "Выход 2";
    QTest::newRow("23") << 23 << 2 << "Сценарии управления";
    QTest::newRow("24") << 24 << 1 << "Профили";
    QTest::newRow("25") << 25 << 2 << "Профиль 1";
    QTest::newRow("28") << 28 << 2 << "Профиль 4";
    QTest::newRow("29") << 29 << 1 << "Системные параметры";
}

void TestConfiguratorWindow::startUp_treeNodes() {
    QFETCH(int, id);
    QFETCH(int, level);
    QFETCH(QString, text);
    ConfiguratorWindow& window = makeWindow();
    QTreeWidgetItemIterator it(&window.sectionTree());
    // Advances the iterator `id` times from the root, so `*it` is the node at that depth-first
    // position, or null if the tree is shorter.
    for (int i = 0; i < id && *it; ++i) ++it;
    QVERIFY(*it);
    QCOMPARE((*it)->text(0), text);
    int depth = 0;
    // Depth is counted by climbing parents until the root, whose parent is null: the root gives 0.
    for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) ++depth;
    QCOMPARE(depth, level);
    if (id == 23) QCOMPARE((*it)->parent()->text(0), QStringLiteral("Выходы"));

    // Selecting the node shows its text in the page header (13 has none).
    window.selectSection(SectionId::FromIndex(id));
    QCOMPARE(window.currentSectionId().index(), id);
    // Only pages that have a header label are checked; a null header skips the comparison.
    if (QLabel* header = window.page(SectionId::FromIndex(id))->headerLabel()) QCOMPARE(header->text(), text);
}

void TestConfiguratorWindow::startUp_statusBarPanels() {
    ConfiguratorWindow& window = makeWindow();
    // Expected widths in pixels and horizontal alignments of panels 0 to 3.
    const int widths[] = {500, 60, 90, 250};
    const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignHCenter,
                                        Qt::AlignLeft};
    for (int i = 0; i < 4; ++i) {
        QLabel* label = window.statusPanels().label(i);
        QVERIFY(label);
        QCOMPARE(label->parentWidget(), window.statusBar());
        QCOMPARE(label->width(), widths[i]);
        // Masking keeps only the horizontal part, so a vertical alignment flag on the label does
        // not affect the comparison.
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, horizontal[i]);
    }
    // Panel 0 names the working file even when none existed in the folder.
    QCOMPARE(panel(StatusPanels::kFileName), QStringLiteral("default.cnt"));
}

void TestConfiguratorWindow::startUp_linkPanelFollowsPortProbe_data() {
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("expected");
    QTest::newRow("port opens") << true << "SIM1";
    QTest::newRow("port cannot open") << false << "NC";
}

void TestConfiguratorWindow::startUp_linkPanelFollowsPortProbe() {
    QFETCH(bool, opens);
    QFETCH(QString, expected);
    // An empty `openable` list makes the probe of the simulator's port fail.
    makeWindow(opens ? QStringList{kSimPort} : QStringList{}, kSimPort);
    QCOMPARE(panel(StatusPanels::kLink), expected);
    // The port was opened at least once during start-up, closed again afterwards, and neither
    // outcome showed a message.
    QVERIFY(port_->opens >= 1);
    QVERIFY(!port_->isOpen());  // the probe closes the port again
    QVERIFY(dialogs_->shown.empty());
}

void TestConfiguratorWindow::startUp_actionsLockedUntilTimer2() {
    // Started before the window exists, so the measured time includes construction.
    QElapsedTimer clock;
    clock.start();
    ConfiguratorWindow& window = makeWindow();
    const WindowActions& a = window.actions();
    // Every device action is disabled right after construction.
    for (QAction* action : a.deviceActions()) QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
    waitUntilUnlocked();
    // The unlock must not come before 450 ms have passed since construction began.
    QVERIFY(clock.elapsed() >= 450);
    for (QAction* action : a.deviceActions()) QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
}

void TestConfiguratorWindow::startUp_readsWorkingFileWithoutStoringAnySection() {
    // Values a page would normalise or change if it stored anything while
    // the window starts.
    ConfigImage marked = MarkedConfig("abc", "9");
    // A valid working file whose passwords differ from the defaults, written before the window is
    // built.
    WriteFile("default.cnt", CntFile(kHeader, marked));
    ConfiguratorWindow& window = makeWindow();
    for (std::size_t i = 0; i < kBodySize; ++i) {
        // The nine bytes starting at general_layout::kSysPassword are left out of the comparison;
        // every other body byte must match the file exactly.
        if (i >= general_layout::kSysPassword && i < general_layout::kSysPassword + 9) continue;
        QVERIFY2(window.image().bytes()[i] == marked.bytes()[i], qPrintable(QString::number(i)));
    }
    // Tails are not in the file: they keep the built-in defaults.
    const ConfigImage defaults = DefaultConfig();
    // Mode memory comes from the built-in defaults, not from the file.
    QVERIFY(std::equal(window.image().modeMemory().begin(), window.image().modeMemory().end(),
                       defaults.modeMemory().begin()));
    // Showing the general page loads the file's passwords into its fields.
    window.selectSection(sections::kGeneral);
    QCOMPARE(w<QLineEdit>("MaskEditPassword")->text(), QStringLiteral("abc"));
    QCOMPARE(w<QLineEdit>("MaskEditDTMFPass")->text(), QStringLiteral("9"));
}

void TestConfiguratorWindow::startUp_brokenWorkingFile_silentDefaultBody_data() {
    QTest::addColumn<QByteArray>("content");
    ConfigImage marked = MarkedConfig("abc", "9");
    QByteArray badSum = CntFile(kHeader, marked);
    // Flipping bit 0 of the checksum byte breaks the sum; the other rows give an older header,
    // text that is no configuration at all, and a valid file cut to its first 2000 bytes.
    badSum[badSum.size() - 1] = char(badSum.at(badSum.size() - 1) ^ 0x01);
    QTest::newRow("bad checksum") << badSum;
    QTest::newRow("other version") << CntFile("[KRXControllerConfiguration_v01.01]", marked);
    QTest::newRow("foreign file") << QByteArray("hello, this is no configuration");
    QTest::newRow("cut short") << CntFile(kHeader, marked).left(2000);
}

void TestConfiguratorWindow::startUp_brokenWorkingFile_silentDefaultBody() {
    QFETCH(QByteArray, content);
    WriteFile("default.cnt", content);
    ConfiguratorWindow& window = makeWindow();
    const ConfigImage defaults = DefaultConfig();
    // Every broken file leaves the default body in place, shows no message and keeps "default.cnt"
    // as the file name.
    QVERIFY(window.image().bytes() == defaults.bytes());
    QVERIFY(dialogs_->shown.empty());
    QCOMPARE(panel(StatusPanels::kFileName), QStringLiteral("default.cnt"));
}

// ----------------------------------------------------------------- actions

void TestConfiguratorWindow::actions_menuCaptionHintKey_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QKeySequence>("key");
    // Each row is named by the action's object name, except "close"; an empty hint means the
    // tooltip is not checked and an empty key means no shortcut.
    QTest::newRow("FileNew1") << "Файл" << "Установить стандартную конфигурацию"
                              << "Установить стандартную конфигурацию" << QKeySequence();
    QTest::newRow("FileOpen1") << "Файл" << "Открыть файл конфигурации..."
                               << "Открыть файл конфигурации" << QKeySequence();
    QTest::newRow("FileSave1") << "Файл" << "Сохранить текущую конфигурацию в файл..."
                               << "Сохранить текущую конфигурацию в файл" << QKeySequence();
    QTest::newRow("close") << "Файл" << "Закрыть" << "" << QKeySequence();
    QTest::newRow("ComPortConfig") << "Настройка" << "COM порт..." << "Настройка COM порта"
                                   << QKeySequence();
    QTest::newRow("Programm") << "Контроллер" << "Программировать"
                              << "Загрузить конфигурацию в контроллер и перезапустить"
                              << QKeySequence(Qt::Key_F5);
    QTest::newRow("ReadConf") << "Контроллер" << "Считать конфигурацию"
                              << "Считать конфигурацию контроллера" << QKeySequence(Qt::Key_F6);
    QTest::newRow("CompareConf") << "Контроллер" << "Сравнить конфигурацию"
                                 << "Сравнить текущую конфигурацию с конфигурацией контроллера"
                                 << QKeySequence(Qt::Key_F7);
    // F5, F6, F7 and F10 are the only shortcuts; every other row expects none.
    QTest::newRow("ReadIMEICode") << "Контроллер" << "Считать IMEI контроллера в буфер обмена"
                                  << "" << QKeySequence(Qt::Key_F10);
    QTest::newRow("Reconfigurate") << "Контроллер" << "Реконфигурировать"
                                   << "Загрузить конфигурацию в контроллер, без перезапуска"
                                   << QKeySequence();
    QTest::newRow("Reset") << "Контроллер" << "Перезапустить (Системный сброс)"
                           << "Перезапустить контроллер" << QKeySequence();
    QTest::newRow("FactoryConfig") << "Контроллер" << "Восстановить заводскую конфигурацию" << ""
                                   << QKeySequence();
    QTest::newRow("Abaut") << "?" << "О программе..." << "" << QKeySequence();
}

void TestConfiguratorWindow::actions_menuCaptionHintKey() {
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(QKeySequence, key);
    ConfiguratorWindow& window = makeWindow();
    // Found by caption: the close item's object name is free.
    QAction* action = nullptr;
    QString foundIn;
    // Searches the items of every top-level menu for the caption; if a caption appears twice, the
    // last match is kept.
    for (QAction* top : window.menuBar()->actions()) {
        if (!top->menu()) continue;
        for (QAction* item : top->menu()->actions()) {
            if (item->text() == caption) {
                action = item;
                foundIn = top->text();
            }
        }
    }
    QVERIFY2(action, qPrintable(caption));
    QCOMPARE(foundIn, menu);
    // The close item is checked by caption and menu only, since its object name is not fixed.
    if (QString(QTest::currentDataTag()) != "close") {
        QCOMPARE(action->objectName(), QString(QTest::currentDataTag()));
    }
    if (!hint.isEmpty()) QCOMPARE(action->toolTip(), hint);
    // An empty status tip keeps menu hovering from writing a message over the status bar panels.
    QCOMPARE(action->statusTip(), QString());  // a hint never takes the status bar
    QCOMPARE(action->shortcut(), key);
}

void TestConfiguratorWindow::actions_toolButtonsFollowTheirAction_data() {
    QTest::addColumn<QString>("action");
    // A non-empty text means the tool button shows that caption instead of only an icon.
    QTest::addColumn<QString>("text");  // empty: an icon button
    QTest::newRow("FileNew1") << "FileNew1" << "";
    QTest::newRow("FileOpen1") << "FileOpen1" << "";
    QTest::newRow("FileSave1") << "FileSave1" << "";
    QTest::newRow("Programm") << "Programm" << "";
    QTest::newRow("ReadConf") << "ReadConf" << "";
    QTest::newRow("CompareConf") << "CompareConf" << "";
    QTest::newRow("Reconfigurate") << "Reconfigurate" << "Реконфигурировать";
    QTest::newRow("Reset") << "Reset" << "Перезапустить";
}

void TestConfiguratorWindow::actions_toolButtonsFollowTheirAction() {
    QFETCH(QString, action);
    QFETCH(QString, text);
    ConfiguratorWindow& window = makeWindow();
    // Tool buttons of device actions are enabled only after the unlock, so the test waits for it
    // first.
    waitUntilUnlocked();
    auto* act = window.findChild<QAction*>(action);
    QVERIFY(act);
    QToolButton* button = nullptr;
    // The button is matched to its action by an equal tooltip and visibility; the last such button
    // found is used.
    for (QToolButton* b : w<QToolBar>("ToolBar1")->findChildren<QToolButton*>()) {
        if (b->toolTip() == act->toolTip() && b->isVisible()) button = b;
    }
    QVERIFY2(button, qPrintable(action));
    if (!text.isEmpty()) QCOMPARE(button->text(), text);
    QVERIFY(button->isEnabled());
    // Disabling the action disables its button and enabling it restores the button, so the button
    // follows the action's state.
    act->setEnabled(false);
    QVERIFY(!button->isEnabled());
    act->setEnabled(true);
    QVERIFY(button->isEnabled());
}

void TestConfiguratorWindow::hints_neverHideTheStatusBarPanels() {
    ConfiguratorWindow& window = makeWindow();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, krx::test::kEventWaitMs));
    // True when all four panels are visible and the status bar shows no temporary message, which
    // would hide them.
    const auto panelsShown = [&] {
        for (int i = 0; i < 4; ++i) {
            if (!window.statusPanels().label(i)->isVisible()) return false;
        }
        return window.statusBar()->currentMessage().isEmpty();
    };
    QVERIFY(panelsShown());
    // The pointer over each menu item, as a menu reports it ...
    for (QAction* action : window.findChildren<QAction*>()) {
        // showStatusText is what a menu calls when the pointer rests on an item; every action of
        // the window is tried, whether or not it sits in a menu.
        action->showStatusText(window.menuBar());
        QVERIFY2(panelsShown(), qPrintable(action->objectName()));
    }
    // ... and over each control of the window, tool buttons among them.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // An enter event at (1, 1) stands for the pointer moving onto the widget; it is sent to
        // every widget of the window.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(widget, &enter);
        QVERIFY2(panelsShown(), qPrintable(widget->objectName()));
    }
}

// ---------------------------------------------------------- section switch

void TestConfiguratorWindow::switch_leavingRootOrOutputs_storesNothing() {
    ConfiguratorWindow& window = makeWindow();
    window.selectSection(sections::kGeneral);
    // Typed into the general page; leaving the page stores the text into the image.
    w<QLineEdit>("MaskEditPassword")->setText("stale");
    window.selectSection(sections::kController);  // stores "stale"
    QCOMPARE(GeneralOf(window.image()).password, std::string("stale"));

    // The image changes while the root and then the outputs node are shown;
    // leaving either must not write the general page's old text back.
    GeneralSettings s = GeneralOf(window.image());
    // Changed in the image directly while the general page is not shown, so its fields still hold
    // "stale".
    s.password = "fresh";
    StoreGeneral(s, window.image());
    const auto before = window.image().bytes();
    // Each leaving of the root or the outputs node must leave every image byte as it was.
    window.selectSection(sections::kOutputs);
    window.selectSection(sections::kController);
    window.selectSection(sections::kOutputs);
    QVERIFY(window.image().bytes() == before);
    // Re-entering the general page loads from the image, so it shows "fresh", not the earlier
    // text.
    window.selectSection(sections::kGeneral);
    QCOMPARE(w<QLineEdit>("MaskEditPassword")->text(), QStringLiteral("fresh"));
}

void TestConfiguratorWindow::switch_leavingAndReturning_showsTypedValues() {
    ConfiguratorWindow& window = makeWindow();
    window.selectSection(sections::kGeneral);
    w<QLineEdit>("MaskEditDTMFPass")->setText("1357");
    w<QLineEdit>("MaskEditPIN")->setText("2468");
    // Index 13 is the "Входы" node; leaving the general page for it stores both typed fields.
    window.selectSection(SectionId::FromIndex(13));
    QCOMPARE(GeneralOf(window.image()).dtmfPass, std::string("1357"));
    QCOMPARE(GeneralOf(window.image()).pin, std::string("2468"));
    // Coming back reloads the stored values into the same fields.
    window.selectSection(sections::kGeneral);
    QCOMPARE(w<QLineEdit>("MaskEditDTMFPass")->text(), QStringLiteral("1357"));
    QCOMPARE(w<QLineEdit>("MaskEditPIN")->text(), QStringLiteral("2468"));
}

void TestConfiguratorWindow::switch_sharedInputPage_keepsEachInputsValues() {
    ConfiguratorWindow& window = makeWindow();
    // Inputs 1 and 2 (14 and 15) share one page; the name shown for input 2 is read first.
    window.selectSection(SectionId::FromIndex(15));
    auto* name = w<QComboBox>("ComboBoxSensName");
    const QString secondInputName = name->currentText();
    window.selectSection(SectionId::FromIndex(14));
    // Edited while input 1 is shown; the switch to input 2 stores it for input 1 and loads input
    // 2's own name.
    name->setEditText("ДВЕРЬ");
    window.selectSection(SectionId::FromIndex(15));  // the same page now shows input 2
    QCOMPARE(name->currentText(), secondInputName);
    window.selectSection(SectionId::FromIndex(14));
    // Returning to input 1 shows the name typed for it.
    QCOMPARE(name->currentText(), QStringLiteral("ДВЕРЬ"));
}

void TestConfiguratorWindow::switch_systemParameters_disablesAndRestoresControllerActions() {
    ConfiguratorWindow& window = makeWindow();
    waitUntilUnlocked();
    const QList<QAction*> controller = window.actions().controllerActions();
    // Seven controller actions, ProgramChanged among them.
    QCOMPARE(controller.size(), 7);
    QVERIFY(controller.contains(window.actions().ProgramChanged));
    // Index 29 is the system parameters node; every controller action is disabled there while
    // saving to file and reading the IMEI stay enabled.
    window.selectSection(SectionId::FromIndex(29));
    for (QAction* a : controller) QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    QVERIFY(window.actions().FileSave1->isEnabled());
    QVERIFY(window.actions().ReadIMEICode->isEnabled());
    // Leaving the node enables the controller actions again.
    window.selectSection(sections::kGeneral);
    for (QAction* a : controller) QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));

    // Leaving it while an operation holds the lock enables nothing.
    window.selectSection(SectionId::FromIndex(29));
    // A lock taken while on the node must outlast leaving it: the actions stay disabled until
    // UnlockDeviceActions, which enables all seven.
    window.LockDeviceActions();
    window.selectSection(sections::kController);
    for (QAction* a : controller) QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    window.UnlockDeviceActions();
    for (QAction* a : controller) QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
}

void TestConfiguratorWindow::switch_outputsNode_showsOutputsPicture() {
    ConfiguratorWindow& window = makeWindow();
    // The outputs node shows a picture and a header, and entering it must not change any image
    // byte.
    const auto before = window.image().bytes();
    window.selectSection(sections::kOutputs);
    QVERIFY(w<QLabel>("ImageKRX310Outs")->isVisible());
    QCOMPARE(w<QLabel>("Label1")->text(), QStringLiteral("Выходы"));
    QVERIFY(window.image().bytes() == before);
}

void TestConfiguratorWindow::switch_craftedSectionsStoreBackByteForByte_data() {
    QTest::addColumn<int>("section");
    QTest::newRow("connection 1") << 2;
    QTest::newRow("connection 8") << 9;
    QTest::newRow("clock and scheduler") << 10;
    QTest::newRow("power and temperature") << 11;
    QTest::newRow("output 2") << 22;
    QTest::newRow("scenarios") << 23;
    QTest::newRow("profile 2") << 26;
}

void TestConfiguratorWindow::switch_craftedSectionsStoreBackByteForByte() {
    QFETCH(int, section);
    ConfiguratorWindow& window = makeWindow();
    const SectionId id = SectionId::FromIndex(section);
    ConfigImage& image = window.image();
    if (id.kind() == SectionKind::Connection) {
        // Connection records start at byte 68 and are 36 bytes long, so connection 1 begins at 68
        // and connection 8 at 68 + 7 * 36 = 320.
        test::PutCraftedConnection(image, 68 + 36 * std::size_t(id.record() - 1));
    } else if (id.kind() == SectionKind::Clock) {
        test::PutCraftedClock(image);
    } else if (id.kind() == SectionKind::Output) {
        test::PutCraftedOutput(image);
    } else if (id.kind() == SectionKind::Scenarios) {
        test::PutCraftedScenario(image);
    } else if (id.kind() == SectionKind::Profile) {
        test::PutCraftedProfile(image);
    } else {
        // The remaining row, section 11, is power and temperature.
        test::PutCraftedPower(image);
    }
    // The crafted image is kept as the reference: loading it into the page and storing it back
    // must reproduce it byte for byte.
    const ConfigImage crafted = image;
    // Shown (adapted and loaded), then left: stored into the image again.
    window.selectSection(id);
    window.selectSection(sections::kController);
    QVERIFY(window.image() == crafted);
    // And once more, after a round through another section of the same page.
    window.selectSection(id);
    window.selectSection(sections::kGeneral);
    QVERIFY(window.image() == crafted);
}

void TestConfiguratorWindow::switch_smallPageAfterLargeOne_doesNotScroll() {
    ConfiguratorWindow& window = makeWindow();
    // A fixed window size, so a page 2000 pixels tall cannot fit without scrolling.
    window.resize(1180, 780);
    auto* scroll = w<QScrollArea>("ScrollBoxPanels");
    // One page far taller than this window.
    window.page(SectionId::FromIndex(12))->setMinimumHeight(2000);
    window.selectSection(SectionId::FromIndex(12));
    QTRY_VERIFY_WITH_TIMEOUT(scroll->verticalScrollBar()->maximum() > 0, krx::test::kEventWaitMs);
    for (SectionId id : {SectionId::FromIndex(2), sections::kOutputs, sections::kGeneral, sections::kController}) {
        window.selectSection(id);
        // After each switch to a small page the vertical range must drop back to 0, the horizontal
        // one must stay 0, the other pages must still exist and the chosen page must be visible.
        QTRY_COMPARE_WITH_TIMEOUT(scroll->verticalScrollBar()->maximum(), 0,
                                  krx::test::kEventWaitMs);
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(scroll->widget()->findChildren<SectionPanel*>(Qt::FindDirectChildrenOnly).size() > 1,
                 true);  // the other pages still exist
        QVERIFY(window.page(id)->isVisible());
    }
}

void TestConfiguratorWindow::adaptation_controllerSection() {
    ConfiguratorWindow& window = makeWindow();
    // Leftover text in ActionName must be cleared when the controller page is entered.
    w<QLabel>("ActionName")->setText("leftover");
    window.selectSection(sections::kGeneral);
    window.selectSection(sections::kController);
    // Button22, LED 5 and the other listed controls are hidden for this model.
    QVERIFY(!w<QPushButton>("Button22")->isVisible());
    for (const char* hidden : {"BevelInputIndicator", "PanelLed5", "Label117", "Button30"}) {
        QVERIFY2(!w<QWidget>(hidden)->isVisible(), hidden);
    }
    // LEDs 1 to 4 are shown and 6 to 16 hidden; together with LED 5 in the list above, only four
    // LEDs remain visible.
    for (int n = 1; n <= 4; ++n) {
        QVERIFY(w<QWidget>(qPrintable(QStringLiteral("PanelLed%1").arg(n)))->isVisible());
    }
    for (int n = 6; n <= 16; ++n) {
        QVERIFY(!w<QWidget>(qPrintable(QStringLiteral("PanelLed%1").arg(n)))->isVisible());
    }
    // Buttons 18 and 19 are given the same width.
    QCOMPARE(w<QPushButton>("Button18")->width(), w<QPushButton>("Button19")->width());
    // The test lists are refilled for this model (their texts are the
    // controller panel's own test).
    QCOMPARE(w<QComboBox>("ComboBoxTestOut")->count(), 4);
    QCOMPARE(w<QComboBox>("ComboBoxTestScen")->count(), 14);
    QCOMPARE(w<QLabel>("ActionName")->text(), QString());
}

void TestConfiguratorWindow::adaptation_generalSection_repeatedEntryKeepsTwoPriorities() {
    ConfiguratorWindow& window = makeWindow();
    // Three entries in a row: re-entering the page must not add a third priority or show the
    // hidden controls again.
    for (int round = 0; round < 3; ++round) {
        window.selectSection(sections::kGeneral);
        QCOMPARE(w<QLabel>("Label15")->text(), QStringLiteral("Общие параметры соединений"));
        for (const char* hidden : {"Label73", "MaskEditSMSCA", "Label131", "ComboBoxOutdatedMsgTime"}) {
            QVERIFY2(!w<QWidget>(hidden)->isVisible(), hidden);
        }
        QCOMPARE(w<QComboBox>("ComboBoxDialPriority")->count(), 2);
        window.selectSection(sections::kController);
    }
}

// ------------------------------------------------------------------- close

void TestConfiguratorWindow::close_writesVisibleSectionSettingsAndWorkingFile() {
    // The simulator's port opens, but the window's port name is ttyUSB7; that name is what the
    // settings file is expected to hold.
    ConfiguratorWindow& window = makeWindow({kSimPort}, QStringLiteral("ttyUSB7"));
    waitUntilUnlocked();
    window.selectSection(sections::kGeneral);
    // The page is never left, so the value is only in the field until close stores the shown
    // section.
    w<QLineEdit>("MaskEditDTMFPass")->setText("8642");  // never left: still only on screen
    QVERIFY(window.close());

    ConfigImage read = DefaultConfig();
    // ReadConfigFile returns 0 when the file is read successfully; the saved file holds the typed
    // DTMF password and is 5328 bytes long.
    QCOMPARE(ReadConfigFile(read, "default.cnt"), 0);
    QCOMPARE(GeneralOf(read).dtmfPass, std::string("8642"));
    QCOMPARE(QFileInfo("default.cnt").size(), qint64(5328));

    // 24 bytes: header, the port name padded with zeros, the constant.
    QByteArray expected("[KRXProgCfg]ttyUSB7\0", 20);
    // Four constant bytes close the file, for 24 bytes in all.
    expected.append("\x86\x42\xB8\x20", 4);
    QCOMPARE(ReadFile("KRXConfig.cfg"), expected);
}

void TestConfiguratorWindow::close_refusedWhileOperationRuns() {
    ConfiguratorWindow& window = makeWindow();
    waitUntilUnlocked();
    // LockDeviceActions stands for an operation in progress: close is refused, the window stays
    // visible and neither working file is written.
    window.LockDeviceActions();
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QVERIFY(!QFile::exists("default.cnt"));
    QVERIFY(!QFile::exists("KRXConfig.cfg"));
    // Once unlocked, the same close succeeds and writes the working file.
    window.UnlockDeviceActions();
    QVERIFY(window.close());
    QVERIFY(QFile::exists("default.cnt"));
}

void TestConfiguratorWindow::closeWhenIdle_waitsForTheOperationToEnd() {
    ConfiguratorWindow& window = makeWindow();
    waitUntilUnlocked();
    window.LockDeviceActions();
    // closeWhenIdle does not close while the lock is held: after 50 ms the window is still shown.
    window.closeWhenIdle();  // what a termination signal does
    QTest::qWait(50);
    QVERIFY(window.isVisible());
    // Releasing the lock lets the pending close go ahead, which writes the working file.
    window.UnlockDeviceActions();
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), krx::test::kEventWaitMs);
    QVERIFY(QFile::exists("default.cnt"));
}

// ----------------------------------------------------------- file commands

void TestConfiguratorWindow::fileNew_defaultBodyShownWithoutQuestion() {
    // A working file with a marked password, so the switch to the defaults is visible on the
    // general page.
    WriteFile("default.cnt", CntFile(kHeader, MarkedConfig("abc", "9")));
    ConfiguratorWindow& window = makeWindow();
    waitUntilUnlocked();
    window.selectSection(sections::kGeneral);
    QCOMPARE(w<QLineEdit>("MaskEditPassword")->text(), QStringLiteral("abc"));
    // Another file name is set first, to show that File New brings back "default.cnt".
    window.fileCommands().setFileName("other.cnt");
    // File New replaces the body with the defaults at once, with no question and no file dialog.
    window.actions().FileNew1->trigger();
    const ConfigImage defaults = DefaultConfig();
    QCOMPARE(w<QLineEdit>("MaskEditPassword")->text(),
             QString::fromStdString(GeneralOf(defaults).password));
    QVERIFY(std::equal(defaults.body().begin(), defaults.body().end(), window.image().body().begin()));
    QCOMPARE(panel(StatusPanels::kFileName), QStringLiteral("default.cnt"));
    QVERIFY(dialogs_->shown.empty());
    QCOMPARE(dialogs_->fileDialogs, 0);
}

void TestConfiguratorWindow::fileOpen_cancelled_changesNothing() {
    ConfiguratorWindow& window = makeWindow();
    waitUntilUnlocked();
    const auto before = window.image().bytes();
    // An empty choice makes the fake file dialog return nothing, the same as Cancel.
    dialogs_->fileToChoose.clear();
    window.actions().FileOpen1->trigger();
    QCOMPARE(dialogs_->fileDialogs, 1);
    QVERIFY(dialogs_->lastSetup);
    QCOMPARE(dialogs_->lastSetup->title, QStringLiteral("Открытие файла конфигурации"));
    QCOMPARE(dialogs_->lastSetup->filter, QStringLiteral("Файлы конфигурации (*.cnt)"));
    QCOMPARE(dialogs_->lastSetup->defaultSuffix, QStringLiteral("cnt"));
    // The dialog starts in the working directory; both paths are made canonical so different
    // spellings of the same folder compare equal.
    QCOMPARE(QDir(dialogs_->lastSetup->directory).canonicalPath(), QDir(dir_->path()).canonicalPath());
    QVERIFY(dialogs_->shown.empty());
    // Cancelling leaves the image and the file name panel as they were.
    QVERIFY(window.image().bytes() == before);
    QCOMPARE(panel(StatusPanels::kFileName), QStringLiteral("default.cnt"));
}

void TestConfiguratorWindow::fileOpen_failure_showsMessageAndKeepsImage_data() {
    // An empty content means nothing is written, so the chosen file is missing.
    QTest::addColumn<QByteArray>("content");  // empty: the file does not exist
    QTest::addColumn<QString>("message");
    const ConfigImage marked = MarkedConfig("zz", "1");
    QByteArray badSum = CntFile(kHeader, marked);
    // Flipping bit 6 of byte 100, which lies in the body after the 35-byte header, changes the XOR
    // so the checksum no longer matches.
    badSum[100] = char(badSum.at(100) ^ 0x40);
    QTest::newRow("missing") << QByteArray() << "Невозможно открыть файл";
    QTest::newRow("bad checksum") << badSum << "Неизвестный формат файла";
    QTest::newRow("foreign") << QByteArray("[KRX something else]") << "Неизвестный формат файла";
    QTest::newRow("other version")
        << CntFile("[KRXControllerConfiguration_v01.00]", marked)
        << "Несоответствие версий! Файл не может быть использован для конфигурирования этого "
           "устройства.";
}

void TestConfiguratorWindow::fileOpen_failure_showsMessageAndKeepsImage() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    ConfiguratorWindow& window = makeWindow();
    waitUntilUnlocked();
    const QString path = QDir(dir_->path()).filePath("chosen.cnt");
    // Only non-empty content is written to chosen.cnt.
    if (!content.isEmpty()) WriteFile(path, content);
    const auto before = window.image().bytes();
    dialogs_->fileToChoose = path;
    window.actions().FileOpen1->trigger();
    // Each failure shows exactly one message, not a question, titled like the open dialog; the
    // image and the file name panel stay as before.
    QCOMPARE(int(dialogs_->shown.size()), 1);
    QCOMPARE(dialogs_->shown.front().title, QStringLiteral("Открытие файла конфигурации"));
    QCOMPARE(dialogs_->shown.front().text, message);
    QVERIFY(!dialogs_->shown.front().question);
    QVERIFY(window.image().bytes() == before);
    QCOMPARE(panel(StatusPanels::kFileName), QStringLiteral("default.cnt"));
}

void TestConfiguratorWindow::fileOpen_success_replacesUnsavedEditsAndNamesFile() {
    ConfiguratorWindow& window = makeWindow();
    waitUntilUnlocked();
    const QString path = QDir(dir_->path()).filePath("site.cnt");
    WriteFile(path, CntFile(kHeader, MarkedConfig("site", "4321")));
    // The whole image is captured; only the part from kModeMemoryOffset on is compared later.
    const auto modeMemoryBefore = window.image().bytes();
    window.selectSection(sections::kGeneral);
    // Typed but never stored: opening the file replaces it without asking.
    w<QLineEdit>("MaskEditPassword")->setText("unsaved");
    dialogs_->fileToChoose = path;
    window.actions().FileOpen1->trigger();
    QVERIFY(dialogs_->shown.empty());
    QCOMPARE(w<QLineEdit>("MaskEditPassword")->text(), QStringLiteral("site"));
    QCOMPARE(w<QLineEdit>("MaskEditDTMFPass")->text(), QStringLiteral("4321"));
    // After a successful open, the file name panel shows the full chosen path.
    QCOMPARE(panel(StatusPanels::kFileName), path);
    // The tails are not in a file.
    QVERIFY(std::equal(modeMemoryBefore.begin() + kModeMemoryOffset, modeMemoryBefore.end(),
                       window.image().bytes().begin() + kModeMemoryOffset));
}

void TestConfiguratorWindow::fileSave_storesShownSectionAndNamesFile() {
    ConfiguratorWindow& window = makeWindow();
    waitUntilUnlocked();
    window.selectSection(sections::kGeneral);
    // Typed into the shown page and not stored by leaving; saving must include it.
    w<QLineEdit>("MaskEditPassword")->setText("saved");
    const QString path = QDir(dir_->path()).filePath("out.cnt");
    dialogs_->fileToChoose = path;
    window.actions().FileSave1->trigger();
    QVERIFY(dialogs_->lastSetup);
    QCOMPARE(dialogs_->lastSetup->title, QStringLiteral("Сохранение конфигурации"));
    QCOMPARE(dialogs_->lastSetup->filter, QStringLiteral("Файлы конфигурации (*.cnt)"));
    QCOMPARE(dialogs_->lastSetup->defaultSuffix, QStringLiteral("cnt"));
    // The save dialog suggests the name shown in panel 0.
    QCOMPARE(dialogs_->lastSetup->fileName, QStringLiteral("default.cnt"));  // panel 0's text
    QVERIFY(dialogs_->shown.empty());
    QCOMPARE(panel(StatusPanels::kFileName), path);

    const QByteArray file = ReadFile(path);
    // The written file is 5328 bytes, starts with the current header and reads back with the typed
    // password.
    QCOMPARE(file.size(), 5328);
    QCOMPARE(file.left(35), kHeader);
    ConfigImage read = DefaultConfig();
    QCOMPARE(ReadConfigFile(read, path.toStdString()), 0);
    QCOMPARE(GeneralOf(read).password, std::string("saved"));

    // The next save offers the file just written.
    dialogs_->fileToChoose.clear();
    window.actions().FileSave1->trigger();
    QCOMPARE(dialogs_->lastSetup->fileName, path);
}

void TestConfiguratorWindow::fileSave_existingFile_askedAndNoKeepsIt() {
    ConfiguratorWindow& window = makeWindow();
    waitUntilUnlocked();
    const QString path = QDir(dir_->path()).filePath("keep.cnt");
    WriteFile(path, "precious");
    dialogs_->fileToChoose = path;
    // The fake answers No to the overwrite question: the file keeps its content and the file name
    // panel does not change.
    dialogs_->answerYes = false;
    window.actions().FileSave1->trigger();
    QCOMPARE(int(dialogs_->shown.size()), 1);
    QVERIFY(dialogs_->shown.front().question);
    QCOMPARE(dialogs_->shown.front().title, QStringLiteral("Сохранение конфигурации"));
    QCOMPARE(dialogs_->shown.front().text, QStringLiteral("Файл уже существует, заменить?"));
    QCOMPARE(ReadFile(path), QByteArray("precious"));
    QCOMPARE(panel(StatusPanels::kFileName), QStringLiteral("default.cnt"));

    // With Yes the same save replaces the file with a full configuration and names it in panel 0.
    dialogs_->answerYes = true;
    window.actions().FileSave1->trigger();
    QCOMPARE(ReadFile(path).size(), 5328);
    QCOMPARE(panel(StatusPanels::kFileName), path);
}

void TestConfiguratorWindow::fileSave_unwritable_showsMessage() {
    ConfiguratorWindow& window = makeWindow();
    waitUntilUnlocked();
    // A path inside folders that do not exist cannot be written, so saving shows one message and
    // leaves the file name panel as it was.
    dialogs_->fileToChoose = QDir(dir_->path()).filePath("no/such/folder/x.cnt");
    window.actions().FileSave1->trigger();
    QCOMPARE(int(dialogs_->shown.size()), 1);
    QCOMPARE(dialogs_->shown.front().title, QStringLiteral("Сохранение конфигурации"));
    QCOMPARE(dialogs_->shown.front().text, QStringLiteral("Невозможно сохранить файл"));
    QVERIFY(!dialogs_->shown.front().question);
    QCOMPARE(panel(StatusPanels::kFileName), QStringLiteral("default.cnt"));
}

// ------------------------------------------------------------- port dialog

void TestConfiguratorWindow::runPortDialog(const std::function<void(TFormCOMPortConfig&)>& drive) {
    bool ran = false;
    // Queued before the action is triggered; `ran` is checked after trigger returns, to confirm
    // the callback found the dialog and drove it.
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<TFormCOMPortConfig*>(QApplication::activeModalWidget());
        // If no modal widget is active, the dialog is looked up among the window's children
        // instead.
        if (!dialog) {
            // Not modal yet: look for it among the window's children.
            dialog = window_->findChild<TFormCOMPortConfig*>();
        }
        QVERIFY(dialog);
        ran = true;
        drive(*dialog);
        // Closes a dialog the callback left open, so the trigger call can return.
        if (dialog->isVisible()) dialog->reject();
    });
    window_->actions().ComPortConfig->trigger();
    QVERIFY(ran);
}

void TestConfiguratorWindow::portDialog_okWithOpenablePort_closesAndShowsName() {
    // Only ttyUSB0 opens, and the window starts on ttyS9, so the link panel shows "NC".
    makeWindow({"ttyUSB0"}, QStringLiteral("ttyS9"));
    waitUntilUnlocked();
    const QString adapter = QStringLiteral("ttyUSB0 — FT232R USB UART — FTDI — USB 0403:6001 — доступен");
    // The fake port reports this description for ttyUSB0; the list entry's tooltip and the line
    // under the list must show it.
    port_->details.insert("ttyUSB0", adapter);
    QCOMPARE(panel(StatusPanels::kLink), QStringLiteral("NC"));
    bool closedByOk = false;
    runPortDialog([&](TFormCOMPortConfig& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Выбор COM порта"));
        auto* list = d.findChild<QComboBox*>("ComComboBox1");
        QVERIFY(list);
        QCOMPARE(list->currentText(), QStringLiteral("ttyS9"));
        QVERIFY(list->findText("ttyUSB0") >= 0);
        // Each entry says what it is, and so does the line under the list.
        QCOMPARE(list->itemData(list->findText("ttyUSB0"), Qt::ToolTipRole).toString(), adapter);
        auto* details = d.findChild<QLabel*>("LabelPortDetails");
        QVERIFY(details);
        // ttyS9 has no description, so the line shows the bare name until ttyUSB0 is chosen.
        QCOMPARE(details->text(), QStringLiteral("ttyS9"));
        list->setCurrentText("ttyUSB0");
        QCOMPARE(details->text(), adapter);
        QTest::mouseClick(d.findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
        // OK with a port that opens closes the dialog as accepted.
        closedByOk = !d.isVisible() && d.result() == QDialog::Accepted;
    });
    QVERIFY(closedByOk);
    QVERIFY(dialogs_->shown.empty());
    // The chosen name becomes the port's name and the link panel's text, and the port is closed
    // again after the check.
    QCOMPARE(port_->portName(), QStringLiteral("ttyUSB0"));
    QCOMPARE(panel(StatusPanels::kLink), QStringLiteral("ttyUSB0"));
    QVERIFY(!port_->isOpen());
}

void TestConfiguratorWindow::portDialog_unopenablePort_warnsWithReasonAndStaysOpen() {
    makeWindow({"ttyUSB0"}, QStringLiteral("ttyUSB0"));
    waitUntilUnlocked();
    QCOMPARE(panel(StatusPanels::kLink), QStringLiteral("ttyUSB0"));
    bool stayedOpen = false;
    QString linkWhileOpen;
    runPortDialog([&](TFormCOMPortConfig& d) {
        auto* list = d.findChild<QComboBox*>("ComComboBox1");
        // pts/42 is typed; it is not among the openable names, so OK must warn and keep the dialog
        // open.
        list->setCurrentText("pts/42");  // typed: not in the list
        QTest::mouseClick(d.findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
        stayedOpen = d.isVisible();
        // While the dialog is still open after the failed try, the link panel already shows "NC".
        linkWhileOpen = panel(StatusPanels::kLink);
        // A second choice that opens.
        list->setCurrentText("ttyUSB0");
        QTest::mouseClick(d.findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
    });
    QVERIFY(stayedOpen);
    QCOMPARE(linkWhileOpen, QStringLiteral("NC"));
    // One warning only: the second try with ttyUSB0 succeeds and adds none.
    QCOMPARE(int(dialogs_->shown.size()), 1);
    const auto& shown = dialogs_->shown.front();
    QCOMPARE(shown.title, QStringLiteral("Выбор COM порта"));
    QCOMPARE(shown.text, QStringLiteral(
        "Не возможно открыть указанный COM порт, возможно он занят другим приложением."));
    // The warning's details carry the reason the port access gave for the failure.
    QCOMPARE(shown.details, QStringLiteral("Permission denied"));
    QCOMPARE(panel(StatusPanels::kLink), QStringLiteral("ttyUSB0"));
}

void TestConfiguratorWindow::portDialog_cancel_keepsLastTriedName() {
    makeWindow({"ttyUSB0"}, QStringLiteral("ttyUSB0"));
    waitUntilUnlocked();
    runPortDialog([&](TFormCOMPortConfig& d) {
        // ttyS5 cannot be opened, so OK fails; Cancel afterwards keeps the name last tried rather
        // than the earlier one.
        d.findChild<QComboBox*>("ComComboBox1")->setCurrentText("ttyS5");
        QTest::mouseClick(d.findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
        QTest::mouseClick(d.findChild<QPushButton*>("ButtonCancel"), Qt::LeftButton);
    });
    QCOMPARE(port_->portName(), QStringLiteral("ttyS5"));
    QCOMPARE(panel(StatusPanels::kLink), QStringLiteral("NC"));
    QVERIFY(!port_->isOpen());

    // Cancel alone keeps the name and probes it again.
    port_->openable << "ttyS5";
    runPortDialog([&](TFormCOMPortConfig& d) {
        QTest::mouseClick(d.findChild<QPushButton*>("ButtonCancel"), Qt::LeftButton);
    });
    QCOMPARE(port_->portName(), QStringLiteral("ttyS5"));
    QCOMPARE(panel(StatusPanels::kLink), QStringLiteral("ttyS5"));
    QVERIFY(!port_->isOpen());
}

void TestConfiguratorWindow::portAccess_unopenableSystemPort_givesSystemReason() {
    // The real system port access, given a device name that does not exist: opening fails with a
    // non-empty reason and the probe reports "NC".
    std::unique_ptr<PortAccess> port = MakeSystemPortAccess();
    port->setPortName(QStringLiteral("ttyKRXnowhere"));
    QString reason;
    QVERIFY(!port->open(&reason));
    QVERIFY(!port->isOpen());
    QVERIFY2(!reason.trimmed().isEmpty(), "the system's reason is empty");
    QCOMPARE(ProbePort(*port), QStringLiteral("NC"));
}

// ----------------------------------------------------------------- monitor

void TestConfiguratorWindow::monitor_fillsControllerPanelAndStatusBar() {
    // Live values set before the window exists, so the first monitor cycle already sees them.
    controller_->withDevice([](sim::SimDevice& d) {
        d.live().armingMode = 2;
        d.live().signalLevel = 17;
        d.live().gsmState = 8;
        d.live().outputs = 0x05;
        d.live().indicators = 0x02;
        d.live().temperature = 25;
        d.live().temperatureValid = true;
    });
    makeWindow();
    attachMonitor();
    // Arming mode 2 shows "ОХРАНА" on a red panel; the wait covers the monitor's first cycle.
    QTRY_COMPARE_WITH_TIMEOUT(w<QLabel>("PanelArmDisarmStatus")->text(), QStringLiteral("ОХРАНА"),
                              krx::test::kEventWaitMs);
    QCOMPARE(BackgroundColour(w<QWidget>("PanelArmDisarmStatus")), kColourRed);
    QCOMPARE(w<QLabel>("iDeviceNameLabel")->text(), QStringLiteral("KRX310"));
    QCOMPARE(w<QLabel>("iModificationLabel")->text(), QStringLiteral("LT"));
    QCOMPARE(w<QLabel>("iHardVerLabel")->text(), QStringLiteral("01.00"));
    QCOMPARE(w<QLabel>("iSoftVerLabel")->text(), QStringLiteral("01.01"));
    QCOMPARE(w<QLabel>("iBLLabel")->text(), QStringLiteral("01.02"));
    QCOMPARE(w<QLabel>("iDateLabel")->text(), QStringLiteral("14.03.2013"));
    QCOMPARE(w<QLabel>("iLabelCountryCode")->text(), QStringLiteral("RU"));
    QCOMPARE(w<QLabel>("iGSMIMEILabel")->text(), QStringLiteral("356938035643809"));
    QCOMPARE(w<QLabel>("iLabelDevSNLocked")->text(), QString(48, ' ') + "-");
    // The serial number is shown as four groups of eight hex digits.
    QCOMPARE(w<QLabel>("iLabelDevSN")->text(), QStringLiteral("4B525833 31304C54 00A1B2C3 0000002A"));
    QCOMPARE(w<QProgressBar>("ProgressBarSignalQuality")->value(), 17);
    QCOMPARE(w<QLabel>("LabelGSMState")->text(), QStringLiteral("Зарегистрирован в домашней сети"));
    // Indicators 0x02 set only bit 1: LED 2 is lime, LED 1 green.
    QCOMPARE(BackgroundColour(w<QWidget>("PanelLed1")), kColourGreen);
    QCOMPARE(BackgroundColour(w<QWidget>("PanelLed2")), kColourLime);
    // Outputs 0x05 set bits 0 and 2: outputs 1 and 3 are lime, output 2 green.
    QCOMPARE(BackgroundColour(w<QWidget>("PanelOut1")), kColourLime);
    QCOMPARE(BackgroundColour(w<QWidget>("PanelOut2")), kColourGreen);
    QCOMPARE(BackgroundColour(w<QWidget>("PanelOut3")), kColourLime);
    // Temperature 25 shows as "25° C" and moves the modem temperature bar to 25.
    QCOMPARE(w<QLabel>("LabelTempCurVal")->text(), QStringLiteral("25° C"));
    QCOMPARE(w<QProgressBar>("ProgressBarModemTemperature")->value(), 25);
    QCOMPARE(w<QLabel>("ActionName")->text(), QString());
    QCOMPARE(panel(StatusPanels::kLink), kSimPort);
    QCOMPARE(panel(StatusPanels::kVersion), QStringLiteral("LT.01.01"));
    QCOMPARE(panel(StatusPanels::kMessage), QStringLiteral("Версия устройства считана"));
    QVERIFY(dialogs_->shown.empty());

    // A change on the controller shows in a later cycle.
    controller_->withDevice([](sim::SimDevice& d) { d.live().gsmState = 200; });
    QTRY_COMPARE_WITH_TIMEOUT(w<QLabel>("LabelGSMState")->text(),
                              QStringLiteral("Неизвестное состояние GSM модуля"),
                              krx::test::kEventWaitMs);
}

void TestConfiguratorWindow::monitor_powerPage_showsBatteryMainsAndTheirFailure() {
    controller_->withDevice([](sim::SimDevice& d) {
        // Battery 77 shows as "77%"; mains 131 shows as 13.1 V, its tenth separated by the system
        // locale's decimal point.
        d.live().battery = 77;
        d.live().mains = 131;
    });
    makeWindow();
    attachMonitor();
    window_->selectSection(sections::kPower);
    // Taken from the system locale, so the expected text matches the machine the tests run on.
    const QChar point = QLocale::system().decimalPoint().at(0);
    QTRY_COMPARE_WITH_TIMEOUT(w<QLabel>("Label17")->text(), QStringLiteral("77%"),
                              krx::test::kEventWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(w<QLabel>("LabelMainPower")->text(),
                              QStringLiteral("13") + point + QStringLiteral("1 В"),
                              krx::test::kEventWaitMs);
    QCOMPARE(w<QProgressBar>("ProgressBarBatCharge")->value(), 77);
    QCOMPARE(w<QProgressBar>("ProgressBarMainPower")->value(), 131);

    // The status read fails while the controller still identifies itself:
    // the page shows its failure values.
    sim::SimFaults faults;
    // Silence only for command 12: status reads go unanswered while identification still answers,
    // so the page shows 0% and 0.0 V.
    faults.reply = sim::ReplyFault::Silence;
    faults.onlyCommand = 12;
    controller_->setFaults(faults);
    QTRY_COMPARE_WITH_TIMEOUT(w<QLabel>("Label17")->text(), QStringLiteral("0%"),
                              krx::test::kEventWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(w<QLabel>("LabelMainPower")->text(),
                              QStringLiteral("0") + point + QStringLiteral("0 В"),
                              krx::test::kEventWaitMs);
    QCOMPARE(w<QLabel>("LabelBatMsg")->text(), QStringLiteral("\nАккумулятор подключен"));
    QTRY_COMPARE_WITH_TIMEOUT(panel(StatusPanels::kMessage),
                              QStringLiteral("Нет ответа от устройства"), krx::test::kEventWaitMs);
}

void TestConfiguratorWindow::monitor_clockPage_showsBothClocksAndLeavesATypedTime() {
    controller_->withDevice([](sim::SimDevice& d) {
        // The simulated clock is set to 04.03.2026 05:06:07.
        d.setClock(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)), std::chrono::steady_clock::now());
        return 0;
    });
    makeWindow();
    attachMonitor();
    window_->selectSection(sections::kClock);
    auto* pc = w<QLineEdit>("MaskEditPCTime");
    auto* controller = w<QLineEdit>("MaskEditContrCurTime");
    // Only the prefix up to the first minute digit is checked, so the clock may have moved from
    // 05:06 to 05:09 by the time it is read.
    QTRY_VERIFY_WITH_TIMEOUT(controller->text().startsWith("04.03.26 05:0"),
                             krx::test::kEventWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(
        pc->text().startsWith(QDateTime::currentDateTime().toString("dd.MM.yy")),
        krx::test::kEventWaitMs);

    // Typed into while it has the focus: the monitor leaves the field alone,
    // the computer's clock goes on.
    QVERIFY(QTest::qWaitForWindowActive(window_.get(), krx::test::kEventWaitMs));
    // The field needs focus while text is typed into it; the window must be active first for the
    // focus to arrive.
    controller->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(controller->hasFocus(), krx::test::kEventWaitMs);
    controller->setText("01.01.30 00:00:00");
    const QString pcBefore = pc->text();
    // The computer's clock field still changes while the controller's field has focus.
    QTRY_VERIFY_WITH_TIMEOUT(pc->text() != pcBefore, krx::test::kEventWaitMs);
    // Nor does it read the controller's clock meanwhile: no status request
    // after the one that may have been on its way.
    const auto statusReads = [this] {
        int n = 0;
        for (const auto& frame : controller_->requests()) n += frame.at(1) == 12 ? 1 : 0;
        return n;
    };
    const int readsWhileTyping = statusReads();
    // Over 600 ms of focus no further status read is sent and the typed text is left as it was.
    QTest::qWait(600);
    QCOMPARE(statusReads(), readsWhileTyping);
    QCOMPARE(controller->text(), QStringLiteral("01.01.30 00:00:00"));
}

void TestConfiguratorWindow::monitor_controllerGone_showsPlaceholdersAndNc() {
    makeWindow();
    attachMonitor();
    // Waiting for the version first ensures the controller was identified before it falls silent.
    QTRY_COMPARE_WITH_TIMEOUT(panel(StatusPanels::kVersion), QStringLiteral("LT.01.01"),
                              krx::test::kEventWaitMs);
    sim::SimFaults faults;
    faults.reply = sim::ReplyFault::Silence;
    // Silence for every command: identification fails too, so the controller panel shows
    // placeholders and the link panel "NC".
    controller_->setFaults(faults);
    QTRY_COMPARE_WITH_TIMEOUT(w<QLabel>("iDeviceNameLabel")->text(), QStringLiteral("--------"),
                              krx::test::kEventWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(panel(StatusPanels::kLink), QStringLiteral("NC"),
                              krx::test::kEventWaitMs);
    QCOMPARE(panel(StatusPanels::kVersion), QStringLiteral("--------.--.--"));
    QCOMPARE(w<QLabel>("iSoftVerLabel")->text(), QStringLiteral("--.--"));
    QCOMPARE(w<QLabel>("iGSMIMEILabel")->text(), QStringLiteral("---------------"));
    QCOMPARE(w<QLabel>("ActionName")->text(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(panel(StatusPanels::kMessage),
                              QStringLiteral("Нет ответа от устройства"), krx::test::kEventWaitMs);
}

void TestConfiguratorWindow::monitor_unsupported_data() {
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("software");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("version");
    // Either a different device name or software version 0x0102 is refused; the version panel
    // shows 0x0102 as "LT.01.02".
    QTest::newRow("other device") << "KRX740" << 0x0101 << "Устройство KRX740 не поддерживается"
                                  << "LT.01.01";
    QTest::newRow("other version") << "KRX310" << 0x0102 << "Версия LT.01.02 не поддерживается"
                                   << "LT.01.02";
}

void TestConfiguratorWindow::monitor_unsupported() {
    QFETCH(QString, device);
    QFETCH(int, software);
    QFETCH(QString, message);
    QFETCH(QString, version);
    controller_->withDevice([&](sim::SimDevice& d) {
        d.identity().deviceName = device.toStdString();
        d.identity().softwareVersion = std::uint16_t(software);
    });
    makeWindow();
    attachMonitor();
    // The refusal is written in red in ActionName while the device name, version and link are
    // still shown.
    QTRY_COMPARE_WITH_TIMEOUT(w<QLabel>("ActionName")->text(), message, krx::test::kEventWaitMs);
    QCOMPARE(TextColour(w<QWidget>("ActionName")), kColourRed);
    QCOMPARE(w<QLabel>("iDeviceNameLabel")->text(), device);
    QCOMPARE(panel(StatusPanels::kVersion), version);
    QCOMPARE(panel(StatusPanels::kLink), kSimPort);
    // Let a few more cycles run: none of them reads a section record.
    QTest::qWait(300);
    // The monitor is stopped before the request log is read; every logged frame longer than one
    // byte carries command 5 in its second byte.
    window_->stopMonitor();
    for (const auto& frame : controller_->requests()) {
        if (frame.size() > 1) QCOMPARE(int(frame[1]), 5);  // identification only
    }
    // With an unsupported controller the arming status panel stays empty.
    QCOMPARE(w<QLabel>("PanelArmDisarmStatus")->text(), QString());
}

// ----------------------------------------------------------------- process

void TestConfiguratorWindow::singleInstance_secondGuardRefusedUntilFirstGoes() {
    // The process id keeps the guard name apart from other test runs on the same machine.
    const QString title = QStringLiteral("KRX Configurator test %1").arg(QCoreApplication::applicationPid());
    auto first = std::make_unique<SingleInstanceGuard>(title);
    QVERIFY(first->tryAcquire());
    {
        // A second guard on the same name is refused while the first holds it.
        SingleInstanceGuard second(title);
        QVERIFY(!second.tryAcquire());
    }
    // Releasing the first guard lets a new one acquire the name.
    first.reset();
    SingleInstanceGuard third(title);
    QVERIFY(third.tryAcquire());
}

void TestConfiguratorWindow::process_terminationSignal_closesThroughClosePathWithCodeZero_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

namespace {

// The program run as a technician runs it, offscreen, from `directory`, and
// closed by `signal` once it catches it: its exit code, or -1 when it did
// not end normally.
int RunAndClose(const QString& directory, const QStringList& arguments, int signal,
                const QProcessEnvironment& extra = {}) {
    // The program is looked for beside the tests; -2 lets the caller skip when it was not built.
    const QString program =
        QDir(QCoreApplication::applicationDirPath()).filePath("../src/app/krx-configurator");
    if (!QFileInfo::exists(program)) return -2;
    QProcess process;
    process.setWorkingDirectory(directory);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // Pointing TMPDIR at the test folder keeps this run's single-instance lock apart from any
    // other instance.
    env.insert("TMPDIR", directory);  // its own single-instance lock
    // Extra variables are inserted last and override the ones above.
    env.insert(extra);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForStarted(krx::test::kEventWaitMs)) return -1;
    // Ready once it catches the signal (a close before Timer2 is only put off).
    const auto catches = [&] {
        // The kernel's status file lists the caught signals in the "SigCgt:" line as a hex mask.
        QFile status(QStringLiteral("/proc/%1/status").arg(process.processId()));
        if (!status.open(QIODevice::ReadOnly)) return false;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("SigCgt:")) {
                // Signal n is bit n - 1 of the mask: SIGTERM, 15, is bit 14, 0x4000.
                return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1) & 1) != 0;
            }
        }
        return false;
    };
    QDeadlineTimer deadline(krx::test::kEventWaitMs);
    // Polls in 10 ms steps until the signal is caught, the process ends or the deadline passes;
    // sending earlier could end the process before the program handles it.
    while (!catches() && process.state() == QProcess::Running && !deadline.hasExpired())
        process.waitForFinished(10);
    // A process that already ended gives -1, as does one not ending normally after the signal.
    if (process.state() != QProcess::Running) return -1;
    ::kill(pid_t(process.processId()), signal);
    if (!process.waitForFinished(krx::test::kEventWaitMs) ||
        process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

}  // namespace

void TestConfiguratorWindow::process_terminationSignal_closesThroughClosePathWithCodeZero() {
    QFETCH(int, signal);
    // ttyKRXnowhere cannot be opened, so the program runs without a controller.
    const int code = RunAndClose(dir_->path(), {"--port", "ttyKRXnowhere"}, signal);
    // -2 means the program was not found beside the tests.
    if (code == -2) QSKIP("krx-configurator is not built beside the tests");
    // The signal closes through the normal close path: exit code 0, the 5328-byte working file and
    // the 24-byte settings file.
    QCOMPARE(code, 0);
    QCOMPARE(QFileInfo(QDir(dir_->path()).filePath("default.cnt")).size(), qint64(5328));
    const QByteArray settings = ReadFile(QDir(dir_->path()).filePath("KRXConfig.cfg"));
    QCOMPARE(settings.size(), 24);
    // The port name field starts at offset 12 and holds 7 characters, so ttyKRXnowhere is kept as
    // ttyKRXn.
    QCOMPARE(settings.mid(12, 7), QByteArray("ttyKRXn"));  // cut to 7 characters
}

void TestConfiguratorWindow::process_workdir_keepsTheWorkingFilesThere_data() {
    // The program starts in the test's "started" folder; %1 is the test's
    // folder, and the expected folder is relative to it.
    QTest::addColumn<QStringList>("workdir");
    QTest::addColumn<QString>("folder");
    QTest::newRow("a relative folder, made")
        << QStringList{"--workdir", "site/12"} << "started/site/12";
    QTest::newRow("with =") << QStringList{"--workdir=site"} << "started/site";
    QTest::newRow("an absolute folder") << QStringList{"--workdir", "%1/elsewhere"} << "elsewhere";
    // With no folder after --workdir the files go to krx-configurator under XDG_DATA_HOME, which
    // the test points at its own "data" folder.
    QTest::newRow("the user's data folder") << QStringList{"--workdir"} << "data/krx-configurator";
}

void TestConfiguratorWindow::process_workdir_keepsTheWorkingFilesThere() {
    QFETCH(QStringList, workdir);
    QFETCH(QString, folder);
    const QDir here(dir_->path());
    QVERIFY(here.mkdir("started"));
    // Replaces %1 with the test folder's path, turning the row into an absolute folder.
    workdir.replaceInStrings(QStringLiteral("%1"), here.path());
    QProcessEnvironment env;
    // Only this variable goes in as an extra; RunAndClose adds it on top of the system
    // environment.
    env.insert("XDG_DATA_HOME", here.filePath("data"));
    const int code = RunAndClose(here.filePath("started"),
                                 workdir + QStringList{"--port", "ttyKRXnowhere"}, SIGTERM, env);
    if (code == -2) QSKIP("krx-configurator is not built beside the tests");
    QCOMPARE(code, 0);
    // The working files are in the folder, none where the program was started.
    const QDir working(here.filePath(folder));
    QCOMPARE(QFileInfo(working.filePath("default.cnt")).size(), qint64(5328));
    QCOMPARE(ReadFile(working.filePath("KRXConfig.cfg")).mid(12, 7), QByteArray("ttyKRXn"));
    // The folder the program started in must hold no files afterwards.
    QCOMPARE(QDir(here.filePath("started")).entryList(QDir::Files | QDir::NoDotAndDotDot),
             QStringList());
}

QTEST_MAIN(TestConfiguratorWindow)
#include "tst_configurator_window.moc"
