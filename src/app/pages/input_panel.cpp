/*
 * Edits one input's settings, the record named by the SectionId, next to an InputLevelDiagram that
 * draws its barriers, scale and live level. settings() and showSettings move the widget values to
 * and from an InputSettings, and LoadInput and StoreInput convert it with the image using the
 * system decimal separator. Before every diagram refresh, feedDiagram hands it the sensor type,
 * alarm level and scale texts. The showing_ flag keeps list signals from acting while showSettings
 * fills the page, and shownInput_, set by loadSection, filters the live levels that showInputLevel
 * accepts.
 */
#include "app/pages/input_panel.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>

#include "app/dialogs/calibration_dialog.h"
#include "app/live/input_level_diagram.h"
#include "app/widgets/list_binding.h"
#include "config/output_name_items.h"
#include "monitor/input_level_rules.h"
#include "monitor/status_display_rules.h"
#include "ui_input_panel.h"

namespace krx {
namespace {

// The unit button's caption is the diagram's state too ("В", "%", "K");
// only the text shown is translated.
QString ShownUnitCaption(const QString& caption) {
    if (caption == kUnitCaptionPercent) return QCoreApplication::translate("StatusDisplay", "В");
    return caption;
}

// The names hold 16 characters; the 17th byte of the field ends the text.
constexpr int kNameLength = int(input_layout::kTextWidth) - 1;

std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace

InputPanel::InputPanel(QWidget* parent)
    : SectionPanel(parent),
      ui_(std::make_unique<Ui::InputPanel>()) {
    ui_->setupUi(this);
    // The recovery time spin box is limited to 0 .. kRecoveryTimeMax, so a larger stored value is
    // clamped when shown.
    ui_->UpDownRecoveryTime->setRange(0, kRecoveryTimeMax);
    ui_->UpDownRecoveryTime->setEditName(QStringLiteral("EditRecoveryTime"));

    // The four arrays run in parallel: index i in actRele_, passRele_, actLabels_ and passLabels_
    // all belong to the same output.
    actRele_ = {ui_->ComboBoxActRele1, ui_->ComboBoxActRele2, ui_->ComboBoxActRele3,
                ui_->ComboBoxActRele4, ui_->ComboBoxActRele5, ui_->ComboBoxActRele6,
                ui_->ComboBoxActRele7};
    passRele_ = {ui_->ComboBoxPassRele1, ui_->ComboBoxPassRele2, ui_->ComboBoxPassRele3,
                 ui_->ComboBoxPassRele4, ui_->ComboBoxPassRele5, ui_->ComboBoxPassRele6,
                 ui_->ComboBoxPassRele7};
    actLabels_ = {ui_->Label102, ui_->Label101, ui_->Label24, ui_->Label27,
                  ui_->Label31,  ui_->Label33,  ui_->Label34};
    passLabels_ = {ui_->Label98, ui_->Label97, ui_->Label36, ui_->Label37,
                   ui_->Label38, ui_->Label39, ui_->Label40};

    PrepareNameList(ui_->ComboBoxSensName, SensNameSuggestions(), kNameLength);
    PrepareNameList(ui_->ComboBoxSensActSt, SensStateSuggestions(), kNameLength);
    PrepareNameList(ui_->ComboBoxSensPassSt, SensStateSuggestions(), kNameLength);
    FillList(ui_->ComboBoxSensType, SensTypeItems());
    FillList(ui_->ComboBoxSensActLevel, SensActLevelItems());
    FillList(ui_->ComboBoxAverageTime, AverageTimeItems());
    FillList(ui_->ComboBoxDelayTime, DelayTimeItems());
    FillList(ui_->ComboBoxReleToAlarm, ReleToAlarmItems());
    FillList(ui_->ComboBoxActiveTriggerNum, ActiveTriggerNumItems());
    FillList(ui_->ComboBoxAlarmDelayTime, AlarmDelayTimeItems());
    FillList(ui_->ComboBoxListenNum, ListenNumItems());
    FillList(ui_->ComboBoxSensorPwrSource, SensorPwrSourceItems());
    FillList(ui_->ComboBoxAlarmTry, AlarmTryItems());
    FillList(ui_->ComboBoxActArmDisMode, ArmDisModeItems());
    FillList(ui_->ComboBoxPassArmDisMode, ArmDisModeItems());
    // Filled with the built-in reaction texts; applyTexts later replaces the item texts without
    // changing the item count.
    for (QComboBox* list : actRele_) FillList(list, OutputReactionTexts());
    for (QComboBox* list : passRele_) FillList(list, OutputReactionTexts());

    InputLevelDiagram* diagram = ui_->InputLevelDiagram;
    // The unit button starts with the diagram's own unit caption.
    ui_->ButtonVoltPerc->setText(ShownUnitCaption(diagram->unitCaption()));
    connect(ui_->ComboBoxSensType, &QComboBox::currentIndexChanged, this,
            &InputPanel::sensorTypeChosen);
    connect(ui_->ComboBoxSensActLevel, &QComboBox::currentIndexChanged, this, [this] {
        // During showSettings the other fields are still half filled, so the diagram is left alone
        // until showSettings feeds it once at the end.
        if (showing_) return;
        feedDiagram();
        ui_->InputLevelDiagram->refresh();
    });
    // The readings follow the scale as it is typed.
    for (QLineEdit* edit : {ui_->MaskEditMinVal, ui_->MaskEditMaxVal}) {
        // textEdited fires only for typing, not for setText, so code that sets the scale must call
        // feedDiagram itself, as showSettings, storeSection and sensorTypeChosen do.
        connect(edit, &QLineEdit::textEdited, this, [this] {
            feedDiagram();
            ui_->InputLevelDiagram->refreshLabels();
        });
    }
    connect(ui_->ButtonVoltPerc, &QPushButton::clicked, this, &InputPanel::unitButtonClicked);
    // The diagram reports when the unit button and analogue panel should change, and
    // applyUnitControls carries that out.
    connect(diagram, &InputLevelDiagram::unitControlsChanged, this,
            &InputPanel::applyUnitControls);
}

InputPanel::~InputPanel() = default;

void InputPanel::applyTexts(const InterfaceTexts& texts) {
    const QStringList names = ToQStringList(texts.outputNames);
    const QStringList reactions = ToQStringList(texts.reactionItems);
    // Each label is captioned with an output name in array order.
    CaptionInOrder(actLabels_, names);
    CaptionInOrder(passLabels_, names);
    for (QComboBox* list : actRele_) RetextItems(list, reactions);
    for (QComboBox* list : passRele_) RetextItems(list, reactions);
    OfferSuggestions(ui_->ComboBoxSensName, ToQStringList(texts.nameSuggestions.sensor));
    const QStringList states = ToQStringList(texts.nameSuggestions.sensorState);
    OfferSuggestions(ui_->ComboBoxSensActSt, states);
    OfferSuggestions(ui_->ComboBoxSensPassSt, states);
}

QLabel* InputPanel::headerLabel() const { return ui_->Label10; }
InputLevelDiagram* InputPanel::levelDiagram() const { return ui_->InputLevelDiagram; }

// Uses the system locale's separator, so the same image may show its scale with a comma on one
// machine and a point on another.
char InputPanel::decimalSeparator() const { return DecimalSeparator(QLocale::system()); }

void InputPanel::adaptToModel(SectionId section) {
    Q_UNUSED(section);
    // The sensor supply and the false-alarm filter are settings of the
    // larger model: hidden here, but loaded and stored all the same.
    ui_->Label80->hide();
    ui_->ComboBoxSensorPwrSource->hide();
    ui_->GroupBoxFiltr->hide();
    // Mode changes by an input and GPS data are never offered on this model.
    ui_->ComboBoxActArmDisMode->hide();
    ui_->ComboBoxPassArmDisMode->hide();
    ui_->CheckBoxActiveToGPS->hide();
    // Relay 1, relay 2, output 1 and output 2 exist here; outputs 3 .. 5 go.
    for (int i = kModelOutputCount; i < kReactionListLength; ++i) {
        actRele_[std::size_t(i)]->hide();
        passRele_[std::size_t(i)]->hide();
        actLabels_[std::size_t(i)]->hide();
        passLabels_[std::size_t(i)]->hide();
    }
}

InputSettings InputPanel::settings() const {
    InputSettings v;
    v.sensName = ToUtf8(ui_->ComboBoxSensName->currentText());
    v.sensActSt = ToUtf8(ui_->ComboBoxSensActSt->currentText());
    v.sensPassSt = ToUtf8(ui_->ComboBoxSensPassSt->currentText());
    v.averageTime = ui_->ComboBoxAverageTime->currentIndex();
    v.sensActLevel = ui_->ComboBoxSensActLevel->currentIndex();
    v.zone24H = ui_->CheckBox24HZone->isChecked();
    v.recoveryTime = ui_->UpDownRecoveryTime->value();
    v.delayTime = ui_->ComboBoxDelayTime->currentIndex();
    v.releToAlarm = ui_->ComboBoxReleToAlarm->currentIndex();
    v.sensType = ui_->ComboBoxSensType->currentIndex();
    // The barriers are held by the diagram, not by a field of the page, so they are read from it.
    v.loBarrier = ui_->InputLevelDiagram->lowBarrier();
    v.hiBarrier = ui_->InputLevelDiagram->highBarrier();
    v.activeTriggerNum = ui_->ComboBoxActiveTriggerNum->currentIndex();
    v.notArmingAsActive = ui_->CheckBoxNotArmingAsActive->isChecked();
    v.listenNum = ui_->ComboBoxListenNum->currentIndex();
    v.sensorPwrSource = ui_->ComboBoxSensorPwrSource->currentIndex();
    v.alarmTry = ui_->ComboBoxAlarmTry->currentIndex();
    v.actArmDisMode = ui_->ComboBoxActArmDisMode->currentIndex();
    v.passArmDisMode = ui_->ComboBoxPassArmDisMode->currentIndex();
    v.alarmDelayTime = ui_->ComboBoxAlarmDelayTime->currentIndex();
    v.activeToGps = ui_->CheckBoxActiveToGPS->isChecked();
    v.minVal = ToUtf8(ui_->MaskEditMinVal->text());
    v.maxVal = ToUtf8(ui_->MaskEditMaxVal->text());
    // actRele_ sets the count for both lists; the two arrays are filled in the constructor with
    // equal lengths.
    for (std::size_t i = 0; i < actRele_.size(); ++i) {
        v.actRele[i] = actRele_[i]->currentIndex();
        v.passRele[i] = passRele_[i]->currentIndex();
    }
    return v;
}

void InputPanel::showSettings(const InputSettings& v) {
    // Raised for the whole fill so the index-changed handlers skip their work.
    showing_ = true;
    ui_->ComboBoxSensName->setEditText(FromUtf8(v.sensName));
    ui_->ComboBoxSensActSt->setEditText(FromUtf8(v.sensActSt));
    ui_->ComboBoxSensPassSt->setEditText(FromUtf8(v.sensPassSt));
    ShowListIndex(ui_->ComboBoxAverageTime, v.averageTime);
    ShowListIndex(ui_->ComboBoxSensActLevel, v.sensActLevel);
    ui_->CheckBox24HZone->setChecked(v.zone24H);
    ui_->UpDownRecoveryTime->setValue(v.recoveryTime);
    ShowListIndex(ui_->ComboBoxDelayTime, v.delayTime);
    ShowListIndex(ui_->ComboBoxReleToAlarm, v.releToAlarm);
    ShowListIndex(ui_->ComboBoxSensType, v.sensType);
    ui_->InputLevelDiagram->setBarriers(v.hiBarrier, v.loBarrier);
    ShowListIndex(ui_->ComboBoxActiveTriggerNum, v.activeTriggerNum);
    ui_->CheckBoxNotArmingAsActive->setChecked(v.notArmingAsActive);
    ShowListIndex(ui_->ComboBoxListenNum, v.listenNum);
    ShowListIndex(ui_->ComboBoxSensorPwrSource, v.sensorPwrSource);
    ShowListIndex(ui_->ComboBoxAlarmTry, v.alarmTry);
    ShowListIndex(ui_->ComboBoxActArmDisMode, v.actArmDisMode);
    ShowListIndex(ui_->ComboBoxPassArmDisMode, v.passArmDisMode);
    ShowListIndex(ui_->ComboBoxAlarmDelayTime, v.alarmDelayTime);
    ui_->CheckBoxActiveToGPS->setChecked(v.activeToGps);
    ui_->MaskEditMinVal->setText(FromUtf8(v.minVal));
    ui_->MaskEditMaxVal->setText(FromUtf8(v.maxVal));
    for (std::size_t i = 0; i < actRele_.size(); ++i) {
        ShowListIndex(actRele_[i], v.actRele[i]);
        ShowListIndex(passRele_[i], v.passRele[i]);
    }
    showing_ = false;
    // Once every field is set, the diagram is fed once with the complete values.
    feedDiagram();
    // A switch of section ends with the label routine.
    ui_->InputLevelDiagram->refreshLabels();
}

void InputPanel::loadSection(SectionId section, const ConfigImage& image) {
    // Remembered so showInputLevel can tell which input's readings belong on this page.
    shownInput_ = section.record();
    InputSettings v;
    LoadInput(shownInput_, v, image, decimalSeparator());
    showSettings(v);
}

void InputPanel::commitSection(SectionId section, ConfigImage& image) {
    // Unlike storeSection, the scale edits are not reloaded from the image, so the widgets keep
    // the text as typed.
    StoreInput(section.record(), settings(), image);
    feedDiagram();
}

void InputPanel::storeSection(SectionId section, ConfigImage& image) {
    const int input = section.record();
    StoreInput(input, settings(), image);
    // The scale is shown as it was stored (a decimal comma read, equal ends
    // moved apart), so what stays on screen is what the image holds.
    InputSettings stored;
    // A fresh struct is loaded only to take the scale texts back in stored form; every other field
    // of it is ignored.
    LoadInput(input, stored, image, decimalSeparator());
    ui_->MaskEditMinVal->setText(FromUtf8(stored.minVal));
    ui_->MaskEditMaxVal->setText(FromUtf8(stored.maxVal));
    feedDiagram();
}

void InputPanel::feedDiagram() {
    InputLevelDiagram* d = ui_->InputLevelDiagram;
    d->setSensorType(ui_->ComboBoxSensType->currentIndex());
    d->setAlarmLevel(ui_->ComboBoxSensActLevel->currentIndex());
    d->setScaleTexts(ui_->MaskEditMinVal->text(), ui_->MaskEditMaxVal->text());
}

void InputPanel::sensorTypeChosen(int index) {
    // Skipped while showSettings is filling the page, so loading a section does not run the type
    // change on the values being loaded.
    if (showing_) return;
    // Only the scale fields are set in this fresh struct, and only they are copied back after
    // ChangeSensType.
    InputSettings v;
    v.minVal = ToUtf8(ui_->MaskEditMinVal->text());
    v.maxVal = ToUtf8(ui_->MaskEditMaxVal->text());
    ChangeSensType(v, index);
    ui_->MaskEditMinVal->setText(FromUtf8(v.minVal));
    ui_->MaskEditMaxVal->setText(FromUtf8(v.maxVal));
    feedDiagram();
    // The readings, the unit button and the scale edits follow the new type.
    ui_->InputLevelDiagram->refreshLabels();
}

void InputPanel::unitButtonClicked() {
    InputLevelDiagram* d = ui_->InputLevelDiagram;
    const int type = ui_->ComboBoxSensType->currentIndex();
    // The button has two roles: for types with scale fields it opens the calibration dialog,
    // otherwise it toggles the unit caption.
    if (ScaleFieldsVisible(type)) {
        const std::optional<double> wanted = CalibrationDialog::AskWantedValue(this);
        // A cancelled dialog returns no value, and the scale stays as it was.
        if (wanted) {
            // The new scale is worked out from the current scale texts, the diagram's live value
            // and the wanted value.
            const ScaleTexts scale = CalibratedScale(
                {ui_->MaskEditMinVal->text(), ui_->MaskEditMaxVal->text()}, d->liveValue(),
                *wanted, decimalSeparator());
            ui_->MaskEditMinVal->setText(scale.minText);
            ui_->MaskEditMaxVal->setText(scale.maxText);
        }
    } else {
        d->setUnitCaption(ToggledUnitCaption(d->unitCaption()));
        // Shown at once: with no sensor type chosen the label routine
        // leaves the button alone.
        ui_->ButtonVoltPerc->setText(ShownUnitCaption(d->unitCaption()));
    }
    // The refresh runs in both branches, so the readings follow the new scale or unit at once.
    feedDiagram();
    d->refreshLabels();
}

// Receives the diagram's unitControlsChanged signal; the caption is passed through
// ShownUnitCaption before it is shown.
void InputPanel::applyUnitControls(bool unitButtonVisible, const QString& caption,
                                   bool analoguePanelVisible) {
    ui_->ButtonVoltPerc->setVisible(unitButtonVisible);
    ui_->ButtonVoltPerc->setText(ShownUnitCaption(caption));
    ui_->PanelAnalogue->setVisible(analoguePanelVisible);
}

void InputPanel::showInputLevel(const InputLevel& level) {
    // Readings for other inputs are dropped: with input 2 shown, a level for input 3 changes
    // nothing.
    if (level.input != shownInput_) return;
    feedDiagram();
    ui_->InputLevelDiagram->setLiveValue(level.value);
}


}  // namespace krx
