/*
 * Runs the controller page: it shows the device's identification, live status, indicator lamps and
 * outputs, and turns its command buttons into signals for the window to act on. The constructor
 * gathers the page's widgets into a ControllerWidgets and hands them to a ControllerDisplay, which
 * does the showing; the show methods below only pass through to it. applyTexts keeps the output
 * and scenario names that adaptToModel later uses to rebuild the test lists. setEditable locks the
 * command buttons while a command holds the device.
 */
#include "app/pages/controller_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <array>

#include "app/widgets/list_binding.h"
#include "app/widgets/widget_colours.h"
#include "config/output_name_items.h"
#include "device/text_bridge.h"
#include "ui_controller_panel.h"

namespace krx {
namespace {

// This model has four outputs on its terminal blocks.
constexpr int kModelOutputs = 4;

}  // namespace

ControllerPanel::ControllerPanel(QWidget* parent)
    : SectionPanel(parent), ui_(std::make_unique<Ui::ControllerPanel>()) {
    ui_->setupUi(this);
    ControllerWidgets w;
    w.deviceName = ui_->iDeviceNameLabel;
    w.modification = ui_->iModificationLabel;
    w.hardwareVersion = ui_->iHardVerLabel;
    w.softwareVersion = ui_->iSoftVerLabel;
    w.bootLoaderVersion = ui_->iBLLabel;
    w.productionDate = ui_->iDateLabel;
    w.countryCode = ui_->iLabelCountryCode;
    w.bindingId = ui_->iLabelDevSNLocked;
    w.imei = ui_->iGSMIMEILabel;
    w.uniqueId = ui_->iLabelDevSN;
    w.signal = ui_->ProgressBarSignalQuality;
    w.gsmState = ui_->LabelGSMState;
    w.armingMode = ui_->PanelArmDisarmStatus;
    w.indicators = {ui_->PanelLed1,  ui_->PanelLed2,  ui_->PanelLed3,  ui_->PanelLed4,
                    ui_->PanelLed5,  ui_->PanelLed6,  ui_->PanelLed7,  ui_->PanelLed8,
                    ui_->PanelLed9,  ui_->PanelLed10, ui_->PanelLed11, ui_->PanelLed12,
                    ui_->PanelLed13, ui_->PanelLed14, ui_->PanelLed15, ui_->PanelLed16};
    w.outputs = {ui_->PanelOut1, ui_->PanelOut2, ui_->PanelOut3, ui_->PanelOut4,
                 ui_->PanelOut5, ui_->PanelOut6, ui_->PanelOut7};
    w.balance = ui_->LabelBalans;
    w.gpsValid = ui_->PanelValidate;
    w.gpsValidText = ui_->LabelValidate;
    w.gpsValues = {ui_->LabelDateTime,      ui_->LabelLat,   ui_->LabelLong,
                   ui_->LabelAltitude,      ui_->LabelSpeed, ui_->LabelCourse,
                   ui_->LabelSatellitesUsed};
    w.showOnMap = ui_->ButtonShowOnMap;
    w.actionName = ui_->ActionName;
    // Every indicator and output lamp starts green until the display paints live states over it.
    for (QWidget* lamp : w.indicators) SetBackgroundColour(lamp, kColourGreen);
    for (QWidget* lamp : w.outputs) SetBackgroundColour(lamp, kColourGreen);
    // display_ must exist before applyTexts runs, because applyTexts forwards the catalogue to it
    // through display_->setTexts.
    display_ = std::make_unique<ControllerDisplay>(w, BuiltInInterfaceTexts());
    applyTexts(BuiltInInterfaceTexts());
    // The status sink of the monitor's and the direct commands' jobs: its text
    // is copied into the status bar, it is never shown itself.
    ui_->TMPLabel->hide();
    SetBackgroundColour(ui_->PanelArmDisarmStatus, ButtonFaceColour());
    SetBackgroundColour(ui_->PanelValidate, ButtonFaceColour());
    wireCommandButtons();
}

ControllerPanel::~ControllerPanel() = default;

// These are the buttons setEditable switches. Button21 (the support mail link) and ButtonShowOnMap
// are not in the list, so they stay usable while a command runs; Button20, the scenario run, is
// locked with the rest.
QList<QPushButton*> ControllerPanel::commandButtons() const {
    return {ui_->Button4,  ui_->Button5,  ui_->Button6,  ui_->Button7,  ui_->Button8,
            ui_->Button9,  ui_->Button10, ui_->Button11, ui_->Button12, ui_->Button13,
            ui_->Button14, ui_->Button15, ui_->Button16, ui_->Button17, ui_->Button18,
            ui_->Button19, ui_->Button20, ui_->Button22, ui_->Button25, ui_->Button26,
            ui_->Button27, ui_->Button28, ui_->Button29, ui_->Button30, ui_->Button31,
            ui_->Button32, ui_->Button33, ui_->Button34, ui_->Button35, ui_->Button36,
            ui_->Button37, ui_->Button38, ui_->Button39, ui_->Button40};
}

// Connects each button once, so the constructor must call this only once or every click would emit
// twice.
void ControllerPanel::wireCommandButtons() {
    // Each output and input button carries its index in its tag.
    const auto tagOf = [](QPushButton* button) { return button->property("tag").toInt(); };
    // The on and off buttons come in pairs per output; each emits the index from its own tag, not
    // its place in these arrays.
    const std::array<QPushButton*, 7> on{ui_->Button4,  ui_->Button6,  ui_->Button8, ui_->Button10,
                                         ui_->Button12, ui_->Button14, ui_->Button16};
    const std::array<QPushButton*, 7> off{ui_->Button5,  ui_->Button7,  ui_->Button9, ui_->Button11,
                                          ui_->Button13, ui_->Button15, ui_->Button17};
    for (QPushButton* b : on) {
        connect(b, &QPushButton::clicked, this,
                [this, b, tagOf] { emit outputSwitchRequested(tagOf(b), true); });
    }
    for (QPushButton* b : off) {
        connect(b, &QPushButton::clicked, this,
                [this, b, tagOf] { emit outputSwitchRequested(tagOf(b), false); });
    }
    // All sixteen imitation buttons are wired, including those inside the groups adaptToModel
    // hides.
    const std::array<QPushButton*, 16> imitate{
        ui_->Button25, ui_->Button26, ui_->Button27, ui_->Button28, ui_->Button29, ui_->Button30,
        ui_->Button31, ui_->Button32, ui_->Button33, ui_->Button34, ui_->Button35, ui_->Button36,
        ui_->Button37, ui_->Button38, ui_->Button39, ui_->Button40};
    for (QPushButton* b : imitate) {
        connect(b, &QPushButton::clicked, this,
                [this, b, tagOf] { emit inputImitationRequested(tagOf(b)); });
    }
    connect(ui_->Button20, &QPushButton::clicked, this, [this] {
        // A list without a choice (an empty catalogue) runs nothing.
        const int output = ui_->ComboBoxTestOut->currentIndex();
        const int scenario = ui_->ComboBoxTestScen->currentIndex();
        // The scenario list holds no "no reaction", "switch on" or "switch off" entries, so its
        // index is shifted by one: choosing the first scenario (index 0) emits scenario 1. An
        // index of -1 means an empty list.
        if (output >= 0 && scenario >= 0) emit scenarioRunRequested(output, scenario + 1);
    });
    connect(ui_->Button18, &QPushButton::clicked, this,
            [this] { emit modeChangeRequested(SecurityMode::Armed); });
    connect(ui_->Button19, &QPushButton::clicked, this,
            [this] { emit modeChangeRequested(SecurityMode::Observation); });
    connect(ui_->Button22, &QPushButton::clicked, this,
            [this] { emit modeChangeRequested(SecurityMode::Protection); });
    // The mail subject is built from the identification labels as they read at the moment of the
    // click.
    connect(ui_->Button21, &QPushButton::clicked, this,
            [this] { emit linkRequested(SupportMailLink(SupportSubject(identificationCaptions()))); });
    connect(ui_->ButtonShowOnMap, &QPushButton::clicked, this, [this] {
        const QString link = MapLink(gps_);
        if (!link.isEmpty()) emit linkRequested(link);
    });
}

// Reads the label texts as displayed, so the captions are whatever showIdentification last put
// there.
IdentificationCaptions ControllerPanel::identificationCaptions() const {
    IdentificationCaptions c;
    c.deviceName = ui_->iDeviceNameLabel->text();
    c.modification = ui_->iModificationLabel->text();
    c.hardwareVersion = ui_->iHardVerLabel->text();
    c.softwareVersion = ui_->iSoftVerLabel->text();
    c.date = ui_->iDateLabel->text();
    c.countryCode = ui_->iLabelCountryCode->text();
    c.bootLoaderVersion = ui_->iBLLabel->text();
    c.uniqueId = ui_->iLabelDevSN->text();
    c.imei = ui_->iGSMIMEILabel->text();
    return c;
}

void ControllerPanel::setEditable(bool editable) {
    // While a command holds the device no other may start; the page itself
    // keeps showing the operation's progress.
    ui_->CheckBoxClearSaveArea->setEnabled(editable);
    for (QPushButton* b : commandButtons()) b->setEnabled(editable);
    ui_->ComboBoxTestOut->setEnabled(editable);
    ui_->ComboBoxTestScen->setEnabled(editable);
}

QLabel* ControllerPanel::headerLabel() const {
    return ui_->Label30;
}
QLabel* ControllerPanel::actionName() const {
    return ui_->ActionName;
}
QProgressBar* ControllerPanel::progressBar() const {
    return ui_->ProgressBar1;
}
QLabel* ControllerPanel::tmpLabel() const {
    return ui_->TMPLabel;
}
QCheckBox* ControllerPanel::clearSaveArea() const {
    return ui_->CheckBoxClearSaveArea;
}

namespace {

// Appends one entry for each index from `from` to `from + count - 1`, so the list always has
// `count` entries, whatever TextAt returns for each.
QStringList ToQt(const std::vector<std::string>& texts, int from, int count) {
    QStringList out;
    for (int i = from; i < from + count; ++i) out << FromUtf8(TextAt(texts, i));
    return out;
}

}  // namespace

void ControllerPanel::showIdentification(const IdentValues& ident) {
    display_->showIdentification(ident);
}
void ControllerPanel::showControllerStatus(const StatusValues& status) {
    display_->showControllerStatus(status);
}
void ControllerPanel::showControllerStatusLost() {
    display_->showControllerStatusLost();
}
void ControllerPanel::resetGpsPanel() {
    display_->resetGpsPanel();
}
void ControllerPanel::showActionName(const QString& text, const QColor& colour) {
    display_->showActionName(text, colour);
}

void ControllerPanel::applyTexts(const InterfaceTexts& texts) {
    // The live texts (GSM states, arming modes) are read from the window's
    // catalogue whenever they are shown.
    display_->setTexts(texts);
    // Kept for adaptToModel, which rebuilds the test output list from these names.
    outputNames_ = ToQt(texts.outputNames, 0, kOutputCount);
    // "Нет реакции", "Включить", "Выключить", then the 14 scenarios.
    scenarioNames_ = ToQt(texts.outputActions, 3, 14);
    // Only the first four outputs are offered for a test run; RefillKeepingIndex is used so a
    // change of language does not reset the choice.
    RefillKeepingIndex(ui_->ComboBoxTestOut, outputNames_.mid(0, kModelOutputs));
    RefillKeepingIndex(ui_->ComboBoxTestScen, scenarioNames_);
    // The indicators are captioned with the output names too.
    const std::array<QLabel*, kOutputCount> outputLabels{ui_->LabelOut1, ui_->LabelOut2, ui_->LabelOut3,
                                                         ui_->LabelOut4, ui_->LabelOut5, ui_->LabelOut6,
                                                         ui_->LabelOut7};
    // outputNames_ holds kOutputCount names after ToQt, so every label gets one; value() gives an
    // empty text if an index is missing.
    for (int i = 0; i < kOutputCount; ++i) outputLabels[std::size_t(i)]->setText(outputNames_.value(i));
}

void ControllerPanel::adaptToModel(SectionId section) {
    Q_UNUSED(section);
    // No protection mode on this model.
    ui_->Button22->hide();
    // Both remaining mode buttons take Button19's preferred width, so they match once Button22 is
    // hidden.
    ui_->Button18->setFixedWidth(ui_->Button19->sizeHint().width());
    ui_->Button19->setFixedWidth(ui_->Button19->sizeHint().width());

    // Only the indicators and imitation buttons of the four inputs stay:
    // the larger model's inputs 5 to 16 sit in their own groups.
    ui_->PanelLargerModelInputs5to8->hide();
    ui_->BevelInputIndicator->hide();
    ui_->PanelLargerModelInputs9to16->hide();
    // No GPS receiver is read on this model.
    ui_->PanelNavigation->hide();

    // Unlike applyTexts, the lists are rebuilt from scratch and the first item is chosen; an empty
    // list gets index -1, which the Button20 handler treats as nothing to run.
    ui_->ComboBoxTestOut->clear();
    ui_->ComboBoxTestOut->addItems(outputNames_.mid(0, kModelOutputs));
    ui_->ComboBoxTestOut->setCurrentIndex(ui_->ComboBoxTestOut->count() > 0 ? 0 : -1);
    ui_->ComboBoxTestScen->clear();
    ui_->ComboBoxTestScen->addItems(scenarioNames_);
    ui_->ComboBoxTestScen->setCurrentIndex(ui_->ComboBoxTestScen->count() > 0 ? 0 : -1);

    ui_->ActionName->setText(QString());
}

}  // namespace krx
