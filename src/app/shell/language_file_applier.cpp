/*
 * Puts the lines of a loaded language file onto the window. ApplyLanguageFileFrom loads the file
 * from a folder and passes its lines to ApplyLanguageLines. That function rejects a file with the
 * wrong line count, runs the lines through ApplyLanguageVocabulary and stores the result as the
 * window's texts, then walks the CaptionLines table. Each row takes one line, or a run of lines,
 * and sets it on the named controls in the way its Use says. A name that resolves to no control,
 * or to one of the wrong type, is skipped silently, so rows for controls this window does not
 * build do nothing.
 */
#include "app/shell/language_file_applier.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>
#include <initializer_list>
#include <vector>

#include "app/shell/configurator_window.h"
#include "app/widgets/list_binding.h"
#include "device/text_bridge.h"

namespace krx {
namespace {

// What one line of the file does to the controls it names.
enum class Use {
    WindowCaption,  // line + " KRX310"
    Caption,        // the text of every named control
    Framed,         // group box captions: " " + line + " "
    Item,           // item `index` of the named list
    // Items and Refill both take a run of count lines starting at line. Items passes them to
    // RetextItems at index; Refill passes them to RefillKeepingIndex, which takes no index.
    Items,          // `count` lines onto items index.. of the named lists, as many as they hold
    Refill,         // the named list emptied and refilled with `count` lines
    Heading,        // column `index` of the named grid
    PaddedHeading,  // column `index` of the named grid := " " + line
};

// One row of the caption table: which line to use, how to use it, and on which controls.
struct LineUse {
    // Used directly as the index into LanguageLines; a run of lines starts here.
    int line;
    Use use;
    // Object or menu-item names. An empty list suits WindowCaption, which ignores it.
    std::vector<const char*> targets;
    // The first item of a list or the column of a grid; Caption and Framed do not use it.
    int index = 0;
    int count = 1;
};

// Every caption line, by its position, with every control that shows it:
// the controls that repeat a caption (the tool buttons and the menu items,
// the input boxes of every page) are named beside the one it is for. The
// lists and captions that follow from the vocabulary are each page's own
// (its applyTexts). The vocabulary lines (tree block,
// arming words, output names and actions, scenario actions, indicator
// functions, key-table messages, "Отображать режим ...", permission words,
// source-list headings, grid words, the port dialog, the about box, GSM
// states and transfer messages) go through ApplyLanguageVocabulary.
const std::vector<LineUse>& CaptionLines() {
    static const std::vector<LineUse> kLines = {
        {1, Use::WindowCaption, {}},
        // 3..18: the menus and their items.
        {3, Use::Caption, {"N1"}},
        {4, Use::Caption, {"N2", "SpeedButton2"}},
        {5, Use::Caption, {"N3", "SpeedButton3"}},
        {6, Use::Caption, {"N13", "SpeedButton5"}},
        {7, Use::Caption, {"N7"}},
        {8, Use::Caption, {"N8"}},
        {9, Use::Caption, {"COMPortSetup"}},
        {10, Use::Caption, {"N9"}},
        {11, Use::Caption, {"N10", "SpeedButton6", "BitBtnProgSysPar"}},
        {12, Use::Caption, {"N11", "SpeedButton8", "BitBtnReadSysPar"}},
        {13, Use::Caption, {"N12", "SpeedButton1"}},
        {14, Use::Caption, {"ReadIMEICode1"}},
        {15, Use::Caption, {"Reconfigurate1", "SpeedButton4"}},
        {16, Use::Caption, {"Reset1", "SpeedButton9"}},
        {17, Use::Caption, {"N5"}},
        {18, Use::Caption, {"N15"}},
        // The controller page.
        {65, Use::Framed, {"GroupBox15"}},
        {66, Use::Caption, {"Label48"}},
        {67, Use::Caption, {"Label51"}},
        {68, Use::Caption, {"Label52"}},
        {69, Use::Caption, {"Label54"}},
        {70, Use::Caption, {"Label22"}},
        {71, Use::Caption, {"Label55"}},
        {72, Use::Caption, {"Label105"}},
        {73, Use::Caption, {"Label56"}},
        {74, Use::Caption, {"Label68"}},
        {75, Use::Caption, {"Button21"}},
        {76, Use::Framed, {"GroupBoxPerimetersInfo", "GroupBoxMaunPerimInfo"}},
        {77, Use::Caption, {"Button18", "Button23"}},
        {78, Use::Caption, {"Button19", "Button24"}},
        {79, Use::Caption, {"Button22"}},
        {80, Use::Caption, {"Label111"}},
        {81, Use::Framed, {"GroupBoxInputIndicator"}},
        {82, Use::Framed, {"GroupBoxOutIndicator"}},
        {83, Use::Caption, {"Button4", "Button6", "Button8", "Button10", "Button12", "Button14", "Button16"}},
        {84, Use::Caption, {"Button5", "Button7", "Button9", "Button11", "Button13", "Button15", "Button17"}},
        {85, Use::Framed, {"GroupBox28"}},
        {86, Use::Caption, {"Button20"}},
        {87, Use::Caption, {"CheckBoxClearSaveArea"}},
        // General parameters of the connections.
        {113, Use::Framed, {"GroupBox6"}},
        {114, Use::Caption, {"CheckBoxSysPassword"}},
        {115, Use::Caption, {"Label84"}},
        {116, Use::Caption, {"Label72"}},
        {117, Use::Caption, {"Label73"}},
        {118, Use::Caption, {"Label70"}},
        {119, Use::Caption, {"Label8"}},
        {120, Use::Caption, {"CheckBoxDTMFControlOnlyList"}},
        {121, Use::Caption, {"CheckBoxControlOnlyList"}},
        {122, Use::Caption, {"CheckBoxACK"}},
        {123, Use::Caption, {"Label131"}},
        {124, Use::Framed, {"GroupBox13"}},
        {125, Use::Caption, {"Label49"}},
        {126, Use::Caption, {"Label50"}},
        {127, Use::Caption, {"Label41"}},
        {128, Use::Caption, {"Label42"}},
        {129, Use::Caption, {"StaticText1"}},
        {130, Use::Framed, {"GroupBox12"}},
        {131, Use::Caption, {"Label128"}},
        {132, Use::Refill, {"ComboBoxDialPriority"}, 0, 4},
        {136, Use::Caption, {"Label129"}},
        // A connection.
        {138, Use::Caption, {"Label75"}},
        {139, Use::Caption, {"Label161"}},
        {140, Use::Caption, {"Label85"}},
        {141, Use::Items, {"ComboBoxTransportPriority"}, 0, 3},
        {144, Use::Caption, {"Label32"}},
        {145, Use::Items, {"ComboBoxIncomungCallAction"}, 0, 4},
        {149, Use::Framed, {"GroupBoxInCallToOutsAction"}},
        {150, Use::Framed, {"GroupBoxConSharD"}},
        {151, Use::Caption, {"CheckBoxCallEn", "CheckBoxSMSEn"}},
        {152, Use::Caption, {"Label81"}},
        {153, Use::Item, {"ComboBoxOnLineTime"}, 0},
        {154, Use::Item, {"ComboBoxOnLineTime"}, 1},
        {155, Use::Caption, {"CheckBoxNotACK"}},
        {156, Use::Caption, {"Label77", "Label78"}},
        {157, Use::Framed, {"GroupBoxConDial", "GroupBoxConSMS"}},
        // Inputs 1..8 of every page read as the connection page's boxes;
        // inputs 9..16 are the larger model's, which this window does not
        // build, so their lines name nothing here.
        {158,
         Use::Caption,
         {"CheckBoxMaskDInput1", "CheckBoxMaskSInput1", "CheckBoxInfoIn1", "CheckBoxRestrArmMode1"}},
        {159,
         Use::Caption,
         {"CheckBoxMaskDInput2", "CheckBoxMaskSInput2", "CheckBoxInfoIn2", "CheckBoxRestrArmMode2"}},
        {160,
         Use::Caption,
         {"CheckBoxMaskDInput3", "CheckBoxMaskSInput3", "CheckBoxInfoIn3", "CheckBoxRestrArmMode3"}},
        {161,
         Use::Caption,
         {"CheckBoxMaskDInput4", "CheckBoxMaskSInput4", "CheckBoxInfoIn4", "CheckBoxRestrArmMode4"}},
        {162,
         Use::Caption,
         {"CheckBoxMaskDInput5", "CheckBoxMaskSInput5", "CheckBoxInfoIn5", "CheckBoxRestrArmMode5"}},
        {163,
         Use::Caption,
         {"CheckBoxMaskDInput6", "CheckBoxMaskSInput6", "CheckBoxInfoIn6", "CheckBoxRestrArmMode6"}},
        {164,
         Use::Caption,
         {"CheckBoxMaskDInput7", "CheckBoxMaskSInput7", "CheckBoxInfoIn7", "CheckBoxRestrArmMode7"}},
        {165,
         Use::Caption,
         {"CheckBoxMaskDInput8", "CheckBoxMaskSInput8", "CheckBoxInfoIn8", "CheckBoxRestrArmMode8"}},
        {166, Use::Caption, {"CheckBoxMaskDInput9"}},
        {167, Use::Caption, {"CheckBoxMaskDInput10"}},
        {168, Use::Caption, {"CheckBoxMaskDInput11"}},
        {169, Use::Caption, {"CheckBoxMaskDInput12"}},
        {170, Use::Caption, {"CheckBoxMaskDInput13"}},
        {171, Use::Caption, {"CheckBoxMaskDInput14"}},
        {172, Use::Caption, {"CheckBoxMaskDInput15"}},
        {173, Use::Caption, {"CheckBoxMaskDInput16"}},
        {174, Use::Caption, {"CheckBoxMaskDPower", "CheckBoxMaskSPower"}},
        {175, Use::Caption, {"CheckBoxMaskDTest", "CheckBoxMaskSTest"}},
        {176, Use::Caption, {"CheckBoxMaskDArm", "CheckBoxMaskSArm"}},
        {177, Use::Caption, {"CheckBoxMaskDDisarm", "CheckBoxMaskSDisarm"}},
        {178, Use::Caption, {"CheckBoxMaskCRestrictedArm", "CheckBoxMaskSRestrictedArm"}},
        {179, Use::Caption, {"CheckBoxMaskDArm2", "CheckBoxMaskSArm2"}},
        {180, Use::Caption, {"CheckBoxMaskDDisarm2", "CheckBoxMaskSDisarm2"}},
        {181, Use::Caption, {"CheckBoxMaskDArm3", "CheckBoxMaskSArm3"}},
        {182, Use::Caption, {"CheckBoxMaskDDisarm3", "CheckBoxMaskSDisarm3"}},
        {183, Use::Caption, {"CheckBoxMaskDArm4", "CheckBoxMaskSArm4"}},
        {184, Use::Caption, {"CheckBoxMaskDDisarm4", "CheckBoxMaskSDisarm4"}},
        {185, Use::Caption, {"LabelProtocolAlias"}},
        {186, Use::Items, {"ComboBoxLang"}, 0, 2},
        {188, Use::Caption, {"Label67"}},
        {189, Use::Items, {"ComboBoxUserId"}, 0, 2},
        {191, Use::Caption, {"CheckBoxDebugMode"}},
        // Clock and scheduler.
        {193, Use::Framed, {"GroupBox8"}},
        {194, Use::Caption, {"Label16"}},
        {195, Use::Caption, {"Label28"}},
        {196, Use::Caption, {"Button2"}},
        {197, Use::Caption, {"Button3"}},
        {198, Use::Caption, {"Label130"}},
        {199, Use::Caption, {"CheckBoxDSTEnable"}},
        {200, Use::Framed, {"GroupBoxInfoMsgContent"}},
        {201, Use::Framed, {"GroupBox3"}},
        {202, Use::PaddedHeading, {"StringGrid3"}, 0},
        {203, Use::Heading, {"StringGrid3"}, 2},
        {204, Use::Heading, {"StringGrid3"}, 3},
        {205, Use::Heading, {"StringGrid3"}, 4},
        {206, Use::Heading, {"StringGrid3"}, 5},
        {207, Use::Heading, {"StringGrid3"}, 6},
        {208, Use::Heading, {"StringGrid3"}, 7},
        {209, Use::Heading, {"StringGrid3"}, 8},
        {210, Use::Heading, {"StringGrid3"}, 9},
        {211, Use::Heading, {"StringGrid3"}, 10},
        {212, Use::Heading, {"StringGrid3"}, 11},
        {213, Use::Heading, {"StringGrid3"}, 12},
        {214, Use::Heading, {"StringGrid3"}, 13},
        // Power, temperature, indication, tamper.
        {226, Use::Framed, {"GroupBox9"}},
        {227, Use::Caption, {"CheckBoxExtPowerFault"}},
        {228, Use::Caption, {"CheckBoxExtPowerRec"}},
        {229, Use::Caption, {"Label2"}},
        {230, Use::Caption, {"Label3"}},
        {231, Use::Framed, {"GroupBox21"}},
        {232, Use::Framed, {"GroupBox29"}},
        {233, Use::Caption, {"CheckBoxTemperatureEvent"}},
        {234, Use::Caption, {"Label133"}},
        {235, Use::Caption, {"LabelTemperature"}},
        {236, Use::Caption, {"Label132"}},
        {237, Use::Caption, {"Label134"}},
        {238, Use::Caption, {"Label135"}},
        {239, Use::Framed, {"GroupBox1"}},
        {240, Use::Caption, {"CheckBoxBatteryDischargeWarnEventEn"}},
        {241, Use::Caption, {"CheckBoxBatteryDischargeAlarmEventEn"}},
        {242, Use::Framed, {"GroupBox42"}},
        {243, Use::Caption, {"CheckBoxTamperEnable"}},
        {244, Use::Caption, {"Label157"}},
        {245, Use::Framed, {"GroupBox23"}},
        {246, Use::Caption, {"CheckBoxDisableLedsAtCoverClose"}},
        {254, Use::Caption, {"CheckBoxAlarmBlinking"}},
        // Arm-In and the touch keys.
        {256, Use::Framed, {"GroupBox11"}},
        {257, Use::Caption, {"Label25"}},
        {258, Use::Framed, {"GroupBoxProtectModeLink"}},
        {259, Use::Framed, {"GroupBox4", "GroupBox48"}},
        {260, Use::Framed, {"GroupBox5", "GroupBox49"}},
        {261, Use::Framed, {"GroupBox7", "GroupBox47"}},
        {262, Use::Framed, {"GroupBox43"}},
        {263, Use::Heading, {"StringGrid1"}, 1},
        {264, Use::Heading, {"StringGrid1"}, 2},
        // The larger model's perimeters: none of these is built here.
        {269, Use::Caption, {"Label164"}},
        {270, Use::Framed, {"GroupBox46"}},
        {271, Use::Caption, {"RadioButtonPerimPulsAD", "RadioButtonPerimPulsARM"}},
        {272, Use::Caption, {"Label192"}},
        {273, Use::Caption, {"Label166", "RadioButtonPerimTouchAD"}},
        {274, Use::Caption, {"Label165"}},
        {275, Use::Caption, {"LabelRedirectToOut"}},
        {277, Use::Framed, {"GroupBoxLinkedInsToPers"}},
        // Inputs in common.
        {279, Use::Framed, {"GroupBox45"}},
        {280, Use::Caption, {"Label162"}},
        {281, Use::Framed, {"GroupBox17"}},
        {282, Use::Caption, {"Label82"}},
        {283, Use::Framed, {"GroupBox18"}},
        {284, Use::Caption, {"Label96"}},
        {285, Use::Items, {"ComboBoxPortPwrSensAllOn"}, 0, 2},
        // An input.
        {288, Use::Caption, {"Label87"}},
        {289, Use::Caption, {"Label12"}},
        {290, Use::Caption, {"Label19"}},
        {291, Use::Caption, {"Label26"}},
        {292, Use::Items, {"ComboBoxSensType"}, 0, 5},
        {297, Use::Framed, {"GroupBox2"}},
        {298, Use::Items, {"ComboBoxSensActLevel"}, 0, 6},
        {304, Use::Framed, {"GroupBox10"}},
        {305, Use::Caption, {"Label152"}},
        {306, Use::Caption, {"Label151"}},
        {307, Use::Caption, {"Label93"}},
        {308, Use::Caption, {"Label94"}},
        {309, Use::Caption, {"Label95"}},
        {310, Use::Caption, {"Label80"}},
        {311, Use::Items, {"ComboBoxSensorPwrSource"}, 0, 3},
        {314, Use::Caption, {"CheckBox24HZone"}},
        {315, Use::Caption, {"Label88"}},
        {316, Use::Framed, {"GroupBoxFiltr"}},
        {317, Use::Caption, {"Label100"}},
        {318, Use::Caption, {"Label103"}},
        {319, Use::Caption, {"Label99"}},
        {320, Use::Caption, {"Label89"}},
        {321, Use::Caption, {"Label91"}},
        {322, Use::Caption, {"Label76"}},
        {323, Use::Items, {"ComboBoxAlarmTry"}, 0, 4},
        {327, Use::Caption, {"CheckBoxNotArmingAsActive"}},
        {328, Use::Framed, {"GroupBox14"}},
        {329, Use::Caption, {"StaticText2"}},
        {330, Use::Caption, {"Label35"}},
        {331, Use::Caption, {"Label193"}},
        {332, Use::Items, {"ComboBoxReleToAlarm"}, 0, 3},
        {335, Use::Framed, {"GroupBoxInActActions"}},
        {336, Use::Framed, {"GroupBoxInPasActions"}},
        // An output.
        {339, Use::Caption, {"CheckBoxReleInversion"}},
        {340, Use::Caption, {"Label7"}},
        {341, Use::Caption, {"Label92"}},
        {342, Use::Caption, {"Label104"}},
        {343, Use::Caption, {"CheckBoxRemoteControlEn"}},
        {344, Use::Caption, {"Label90"}},
        // Control scenarios.
        {354, Use::Caption, {"Memo2"}},
        // System parameters.
        {356, Use::Caption, {"Button1"}},
        {357, Use::Caption, {"Label108"}},
        {358, Use::Caption, {"Label110"}},
        {359, Use::Caption, {"Label109"}},
        {360, Use::Framed, {"GroupBox24"}},
        {361, Use::Caption, {"Label106"}},
        {362, Use::Caption, {"Label107"}},
        {363, Use::Items, {"ComboBoxCALDIR"}, 0, 2},
        {365, Use::Framed, {"GroupBox41"}},
        {366, Use::Items, {"ComboBoxBatteryType"}, 0, 2},
        {368, Use::Caption, {"CheckBoxFWUpdateEnable"}},
    };
    // Returned by reference, so the table is never copied.
    return kLines;
}

// Indexes without a bounds check, so n must be below lines.size(); ApplyLanguageLines checks that
// the size is kLanguageFileLineCount before any row is used. The std::string is read as UTF-8.
QString Line(const LanguageLines& lines, int n) {
    return QString::fromStdString(lines[static_cast<std::size_t>(n)]);
}

// Finds a control by the name the file stands for: the window's widgets
// and actions by object name, menu items by their own names.
class Targets {
public:
    // Holds only the window; one is made each time the lines are applied.
    explicit Targets(ConfiguratorWindow& window) : window_(window) {}

    // Menu items are looked up first, so a menu item wins over a widget with the same object name.
    // Otherwise findChild searches the window's whole object tree. The result is null when neither
    // has the name.
    QObject* find(const char* name) const {
        const QString n = QString::fromLatin1(name);
        if (QAction* item = window_.actions().menuItem(n)) return item;
        return window_.findChild<QObject*>(n);
    }
    template <class T>
    QList<T*> all(const std::vector<const char*>& names) const {
        QList<T*> found;
        for (const char* name : names) {
            if (auto* t = qobject_cast<T*>(find(name))) found << t;
        }
        return found;
    }

private:
    ConfiguratorWindow& window_;
};

// Picks the setter by type: a group box's title, a label's text, any button's text (check and
// radio boxes included), an action's text, a menu's title, or the whole content of a plain text
// edit. Any other type is left as it was.
void SetCaption(QObject* target, const QString& text) {
    if (auto* box = qobject_cast<QGroupBox*>(target)) return box->setTitle(text);
    if (auto* label = qobject_cast<QLabel*>(target)) return label->setText(text);
    if (auto* button = qobject_cast<QAbstractButton*>(target)) return button->setText(text);
    if (auto* action = qobject_cast<QAction*>(target)) return action->setText(text);
    if (auto* menu = qobject_cast<QMenu*>(target)) return menu->setTitle(text);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(target)) return memo->setPlainText(text);
}

void SetHeading(QTableWidget* grid, int column, const QString& text) {
    if (column >= grid->columnCount()) return;
    // A column may have no header item yet; then a new item is made, and the grid takes ownership
    // of it.
    if (QTableWidgetItem* item = grid->horizontalHeaderItem(column)) {
        // An existing item keeps its other properties; only its text changes.
        item->setText(text);
    } else {
        grid->setHorizontalHeaderItem(column, new QTableWidgetItem(text));
    }
}

void ApplyLine(const Targets& targets, ConfiguratorWindow& window, const LanguageLines& lines,
               const LineUse& use) {
    const QString text = Line(lines, use.line);
    switch (use.use) {
    case Use::WindowCaption:
        // The caption line, then a space and the fixed suffix.
        window.setWindowTitle(text + QLatin1Char(' ') + "KRX310");
        break;
    case Use::Caption:
        for (const char* name : use.targets) {
            if (QObject* target = targets.find(name)) SetCaption(target, text);
        }
        break;
    case Use::Framed:
        for (QGroupBox* box : targets.all<QGroupBox>(use.targets)) {
            // The padding comes from FramedCaption applied to the raw line, not from text. Names
            // that are not group boxes are skipped.
            box->setTitle(QString::fromStdString(FramedCaption(lines[static_cast<std::size_t>(use.line)])));
        }
        break;
    case Use::Item:
        for (QComboBox* list : targets.all<QComboBox>(use.targets)) RetextItems(list, {text}, use.index);
        break;
    case Use::Items: {
        QStringList texts;
        for (int i = 0; i < use.count; ++i) texts << Line(lines, use.line + i);
        // Every list that matched gets the same texts from the same index.
        for (QComboBox* list : targets.all<QComboBox>(use.targets)) RetextItems(list, texts, use.index);
        break;
    }
    case Use::Refill: {
        QStringList texts;
        for (int i = 0; i < use.count; ++i) texts << Line(lines, use.line + i);
        for (QComboBox* list : targets.all<QComboBox>(use.targets)) RefillKeepingIndex(list, texts);
        break;
    }
    case Use::Heading:
        // The line goes on as it stands; grids that are not found are skipped, as in every other
        // case.
        for (QTableWidget* grid : targets.all<QTableWidget>(use.targets)) SetHeading(grid, use.index, text);
        break;
    case Use::PaddedHeading:
        for (QTableWidget* grid : targets.all<QTableWidget>(use.targets)) {
            SetHeading(grid, use.index, QLatin1Char(' ') + text);
        }
        break;
    }
}

// The tool buttons show icons and take the menu captions through the lines
// above; their Russian hints go, since no line words them anew.
void DropToolButtonHints(ConfiguratorWindow& window) {
    // findChildren searches the whole window. Only buttons whose object name starts with
    // SpeedButton lose their tips; other tool buttons keep theirs.
    for (QToolButton* button : window.findChildren<QToolButton*>()) {
        if (button->objectName().startsWith(QLatin1String("SpeedButton"))) {
            button->setToolTip(QString());
        }
    }
}

}  // namespace

// Expects the lines of a whole language file, in file order.
void ApplyLanguageLines(ConfiguratorWindow& window, const LanguageLines& lines) {
    // A file with any other line count changes nothing: the window is not marked as having a
    // language, its texts stay as they were, and no caption is set.
    if (lines.size() != static_cast<std::size_t>(kLanguageFileLineCount)) return;
    // The order is: mark the language as loaded, replace the window's texts with the vocabulary
    // applied to them, then apply the caption table, then clear the hints.
    window.setLanguageLoaded();
    // The vocabulary reaches every page through its own applyTexts: the lists
    // and captions derived from it, not only the lines below.
    window.setTexts(ApplyLanguageVocabulary(lines, window.texts()));
    // One Targets serves every row.
    const Targets targets(window);
    // Rows run in table order, so a control named in two rows keeps the later row's text.
    for (const LineUse& use : CaptionLines()) ApplyLine(targets, window, lines, use);
    DropToolButtonHints(window);
}

bool ApplyLanguageFileFrom(ConfiguratorWindow& window, const QString& directory) {
    // An empty directory leaves the bare file name, which is resolved against the process's
    // current directory; otherwise the name is joined to the directory with '/'.
    const QString path =
        directory.isEmpty() ? QString::fromLatin1(kLanguageFileName)
                            : directory + QLatin1Char('/') + QString::fromLatin1(kLanguageFileName);
    const std::optional<LanguageLines> lines =
        LoadLanguageFile(QFile::encodeName(path).toStdString());
    // Returns false only when nothing was loaded. A file that loads but has the wrong line count
    // still returns true, even though ApplyLanguageLines then applies nothing.
    if (!lines) return false;
    ApplyLanguageLines(window, *lines);
    return true;
}

}  // namespace krx
