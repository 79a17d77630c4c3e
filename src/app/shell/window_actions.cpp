/*
 * Creates every command of the main window as a QAction owned by the window, places them in the
 * menu bar and a fixed tool bar, and returns them in one WindowActions value. Menus, tool buttons
 * and callers all use the same action objects, so enabling or disabling an action reaches every
 * place it appears. deviceActions and controllerActions give fixed groups of these actions to
 * switch together. menuItem maps its own menu item names to actions.
 */
#include "app/shell/window_actions.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <utility>

namespace krx {

// Fifteen actions: every action of controllerActions plus the file commands, the history, the
// presets, the report and the port setup. Close, the edit commands, the trends, the monitor log,
// ReadIMEICode and Abaut are in neither list.
QList<QAction*> WindowActions::deviceActions() const {
    return {Programm,  ProgramChanged, ReadConf,  CompareConf, FactoryConfig, Reset,
            Reconfigurate, FileOpen1, FileSave1, FileNew1, FileHistory, FilePresetApply, FilePresetSave,
            FileReport, ComPortConfig};
}

// The Controller menu's commands without ReadIMEICode, the trends and the monitor log; all seven
// are also in deviceActions.
QList<QAction*> WindowActions::controllerActions() const {
    return {Programm, ProgramChanged, ReadConf, CompareConf, Reconfigurate, Reset, FactoryConfig};
}

// A linear search over 13 pairs with exact, case-sensitive matching. A name not in the table, or
// one for an action the table lacks such as EditUndo, gives nullptr.
QAction* WindowActions::menuItem(const QString& name) const {
    // The keys differ from the actions' object names, except N7, which MakeAction also gives
    // FileClose.
    const std::pair<const char*, QAction*> items[] = {
        {"N2", FileNew1},       {"N3", FileOpen1},
        {"N13", FileSave1},     {"N7", FileClose},
        {"COMPortSetup", ComPortConfig},
        {"N10", Programm},      {"N11", ReadConf},
        {"N12", CompareConf},   {"ReadIMEICode1", ReadIMEICode},
        {"Reconfigurate1", Reconfigurate}, {"Reset1", Reset},
        {"N5", FactoryConfig},  {"N15", Abaut},
    };
    for (const auto& [itemName, action] : items) {
        if (name == QLatin1String(itemName)) return action;
    }
    return nullptr;
}

namespace {

QAction* MakeAction(QMainWindow& window, const char* name, const QString& caption,
                    const QString& hint = {}, const QKeySequence& key = {}) {
    // The window is the action's parent and deletes it. An empty key leaves the action without a
    // shortcut.
    auto* action = new QAction(caption, &window);
    action->setObjectName(name);
    // A hint is a tool-tip only: the status bar keeps its panels.
    action->setToolTip(hint.isEmpty() ? caption : hint);
    if (!key.isEmpty()) action->setShortcut(key);
    return action;
}

// A tool button that triggers `action` and follows its enabled state, with a
// caption of its own (some tool buttons are worded shorter than the menu).
void AddToolButton(QToolBar& bar, QAction* action, const char* name, const QString& text,
                   const QIcon& icon = {}) {
    auto* button = new QToolButton(&bar);
    button->setObjectName(name);
    button->setText(text);
    // With an icon, the button draws only the icon; without one, it draws only its text, e.g. the
    // short captions of the controller buttons.
    if (!icon.isNull()) {
        button->setIcon(icon);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    } else {
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    // The tool-tip is copied once; a later change of the action's tool-tip does not reach the
    // button, unlike its enabled state.
    button->setToolTip(action->toolTip());
    // The starting state is copied here because enabledChanged reports only later changes.
    button->setEnabled(action->isEnabled());
    // The button is a plain widget, not bound to the action, so these two connections are its only
    // links to it: a click triggers the action, and the action's enabled state drives the button.
    QObject::connect(button, &QToolButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
    bar.addWidget(button);
}

}  // namespace

// Each action must exist, with its enabled state and tool-tip final, before AddToolButton copies
// them. The menus list the actions in the order of their addActions calls.
WindowActions CreateWindowActions(QMainWindow& window) {
    WindowActions a;
    // The hint repeats the caption, which gives the same tool-tip as passing none.
    a.FileNew1 = MakeAction(window, "FileNew1", QObject::tr("Установить стандартную конфигурацию"),
                            QObject::tr("Установить стандартную конфигурацию"));
    a.FileOpen1 = MakeAction(window, "FileOpen1", QObject::tr("Открыть файл конфигурации..."),
                             QObject::tr("Открыть файл конфигурации"));
    a.FileSave1 = MakeAction(window, "FileSave1", QObject::tr("Сохранить текущую конфигурацию в файл..."),
                             QObject::tr("Сохранить текущую конфигурацию в файл"));
    a.FileHistory = MakeAction(window, "FileHistory", QObject::tr("История конфигураций..."),
                               QObject::tr("Открыть копию конфигурации, прочитанной из контроллера или записанной в него"));
    a.FilePresetApply = MakeAction(window, "FilePresetApply", QObject::tr("Применить шаблон..."),
                                   QObject::tr("Применить к конфигурации параметры из шаблона (часть конфигурации в "
                                               "виде текста)"));
    a.FilePresetSave = MakeAction(window, "FilePresetSave", QObject::tr("Сохранить как шаблон..."),
                                  QObject::tr("Сохранить параметры, отличные от значений по умолчанию, как шаблон"));
    a.FileReport = MakeAction(window, "FileReport", QObject::tr("Отчёт о конфигурации..."),
                              QObject::tr("Сохранить отчёт о конфигурации для печати (PDF или HTML)"));
    // FileClose's object name is N7, the name menuItem looks it up by, unlike the other actions,
    // which are named after their field.
    a.FileClose = MakeAction(window, "N7", QObject::tr("Закрыть"));
    a.EditUndo = MakeAction(window, "EditUndo", QObject::tr("Отменить"), QObject::tr("Отменить последнюю правку"));
    // setShortcuts gives the platform's standard Undo keys, which may be more than one.
    a.EditUndo->setShortcuts(QKeySequence::Undo);
    a.EditRedo = MakeAction(window, "EditRedo", QObject::tr("Повторить"), QObject::tr("Повторить отменённую правку"));
    // Redo takes both Ctrl+Shift+Z and Ctrl+Y; the first in the list is the primary one, the one
    // menus display.
    a.EditRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    a.EditSteps = MakeAction(window, "EditSteps", QObject::tr("История правок..."),
                             QObject::tr("Список правок: щелчок по строке возвращает конфигурацию к этому месту"));
    a.EditChanges = MakeAction(window, "EditChanges", QObject::tr("Изменения..."),
                               QObject::tr("Список параметров, отличных от значений по умолчанию "
                                           "и от конфигурации контроллера"),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    a.ViewTrends = MakeAction(window, "ViewTrends", QObject::tr("Графики"),
                              QObject::tr("Графики того, что сообщает контроллер: питание, GSM, температура, входы"),
                              QKeySequence(Qt::CTRL | Qt::Key_G));
    a.ViewMonitorLog = MakeAction(window, "ViewMonitorLog", QObject::tr("Записывать журнал монитора..."),
                                  QObject::tr("Записывать каждую запись состояния контроллера в файл CSV, "
                                              "новый файл каждый день"));
    // Checkable: each trigger toggles its checked state, which the menu shows with a check mark.
    a.ViewMonitorLog->setCheckable(true);
    a.ComPortConfig = MakeAction(window, "ComPortConfig", QObject::tr("COM порт..."), QObject::tr("Настройка COM порта"));
    // The controller commands take function keys: F5, Shift+F5, F6, F7 and F10. Reconfigurate,
    // Reset and FactoryConfig have no key.
    a.Programm = MakeAction(window, "Programm", QObject::tr("Программировать"),
                            QObject::tr("Загрузить конфигурацию в контроллер и перезапустить"), Qt::Key_F5);
    a.ProgramChanged = MakeAction(window, "ProgramChanged", QObject::tr("Программировать изменения"),
                                  QObject::tr("Загрузить в контроллер только блоки конфигурации, отличные от "
                                              "записанных в нём, и перезапустить"),
                                  QKeySequence(Qt::SHIFT | Qt::Key_F5));
    a.ReadConf = MakeAction(window, "ReadConf", QObject::tr("Считать конфигурацию"),
                            QObject::tr("Считать конфигурацию контроллера"), Qt::Key_F6);
    a.CompareConf = MakeAction(window, "CompareConf", QObject::tr("Сравнить конфигурацию"),
                               QObject::tr("Сравнить текущую конфигурацию с конфигурацией контроллера"),
                               Qt::Key_F7);
    // An empty hint, so the tool-tip is the caption.
    a.ReadIMEICode = MakeAction(window, "ReadIMEICode", QObject::tr("Считать IMEI контроллера в буфер обмена"),
                                {}, Qt::Key_F10);
    a.Reconfigurate = MakeAction(window, "Reconfigurate", QObject::tr("Реконфигурировать"),
                                 QObject::tr("Загрузить конфигурацию в контроллер, без перезапуска"));
    a.Reset = MakeAction(window, "Reset", QObject::tr("Перезапустить (Системный сброс)"),
                         QObject::tr("Перезапустить контроллер"));
    a.FactoryConfig =
        MakeAction(window, "FactoryConfig", QObject::tr("Восстановить заводскую конфигурацию"));
    // Abaut has neither hint nor key; its tool-tip is its caption.
    a.Abaut = MakeAction(window, "Abaut", QObject::tr("О программе..."));

    // menuBar() creates the window's menu bar on its first call.
    QMenuBar* bar = window.menuBar();
    bar->setObjectName("MainMenu1");
    // Menus are added left to right in this order: N1, MenuEdit, N8, N9 and N14.
    QMenu* file = bar->addMenu(QObject::tr("Файл"));
    file->setObjectName("N1");
    file->addActions({a.FileNew1, a.FileOpen1, a.FileSave1, a.FileHistory});
    file->addSeparator();
    file->addActions({a.FilePresetApply, a.FilePresetSave});
    file->addSeparator();
    file->addAction(a.FileReport);
    file->addSeparator();
    file->addAction(a.FileClose);
    QMenu* editing = bar->addMenu(QObject::tr("Правка"));
    editing->setObjectName("MenuEdit");
    editing->addActions({a.EditUndo, a.EditRedo});
    editing->addSeparator();
    editing->addActions({a.EditSteps, a.EditChanges});
    QMenu* setup = bar->addMenu(QObject::tr("Настройка"));
    setup->setObjectName("N8");
    setup->addAction(a.ComPortConfig);
    QMenu* controller = bar->addMenu(QObject::tr("Контроллер"));
    controller->setObjectName("N9");
    // ReadIMEICode is in this menu but not in controllerActions. The trends and the monitor log
    // close the menu, after FactoryConfig.
    controller->addActions({a.Programm, a.ProgramChanged, a.ReadConf, a.CompareConf, a.ReadIMEICode,
                            a.Reconfigurate, a.Reset});
    controller->addSeparator();
    controller->addAction(a.FactoryConfig);
    controller->addSeparator();
    controller->addActions({a.ViewTrends, a.ViewMonitorLog});
    // The help menu's title is a plain question mark, not passed through tr.
    QMenu* help = bar->addMenu("?");
    help->setObjectName("N14");
    help->addAction(a.Abaut);

    // The tool bar is fixed at the top: it cannot be moved or floated, and its hidden toggle
    // action leaves the window no menu entry for hiding it.
    auto* tools = new QToolBar(&window);
    tools->setObjectName("ToolBar1");
    tools->setMovable(false);
    tools->setFloatable(false);
    tools->toggleViewAction()->setVisible(false);
    window.addToolBar(Qt::TopToolBarArea, tools);
    const QStyle* style = window.style();
    // The three file buttons show standard style icons only, with the action's own caption as
    // text. The buttons after the separator show shorter text captions and no icon.
    AddToolButton(*tools, a.FileNew1, "SpeedButton2", a.FileNew1->text(),
                  style->standardIcon(QStyle::SP_FileIcon));
    AddToolButton(*tools, a.FileOpen1, "SpeedButton3", a.FileOpen1->text(),
                  style->standardIcon(QStyle::SP_DialogOpenButton));
    AddToolButton(*tools, a.FileSave1, "SpeedButton5", a.FileSave1->text(),
                  style->standardIcon(QStyle::SP_DialogSaveButton));
    tools->addSeparator();
    // Only these six controller commands and the trends get a button; ReadIMEICode, FactoryConfig,
    // the monitor log and the edit commands have none.
    AddToolButton(*tools, a.Programm, "SpeedButton6", QObject::tr("Программировать"));
    AddToolButton(*tools, a.ProgramChanged, "ButtonProgramChanged", QObject::tr("Прогр. изменения"));
    AddToolButton(*tools, a.ReadConf, "SpeedButton8", QObject::tr("Считать"));
    AddToolButton(*tools, a.CompareConf, "SpeedButton1", QObject::tr("Сравнить"));
    AddToolButton(*tools, a.Reconfigurate, "SpeedButton4", QObject::tr("Реконфигурировать"));
    AddToolButton(*tools, a.Reset, "SpeedButton9", QObject::tr("Перезапустить"));
    tools->addSeparator();
    AddToolButton(*tools, a.ViewTrends, "ButtonTrends", QObject::tr("Графики"));
    // The window owns every action through its parent; the returned value only points at them.
    return a;
}

}  // namespace krx
