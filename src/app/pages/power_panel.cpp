/*
 * Edits the power, indication, temperature and case-opening settings and shows the battery, mains
 * and board temperature readings from the monitor. The constructor fills the lists, applyTexts
 * gives them the catalogue's words and adaptToModel trims them to this model. loadSection and
 * storeSection move a PowerSettings between the image and the controls through showSettings and
 * settings. The four sliders and two level lists are not written directly: each edit reads all
 * settings, passes them through an editing rule, and showBorders writes back what the rule left
 * with signals blocked. Live readings are forwarded to a PowerDisplay built on the page's own
 * labels and bars.
 */
#include "app/pages/power_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include "app/widgets/list_binding.h"
#include "config/output_name_items.h"
#include "config/output_reaction_texts.h"
#include "config/power_editing_rules.h"
#include "device/text_bridge.h"
#include "ui_power_panel.h"

namespace krx {

PowerPanel::PowerPanel(QWidget* parent)
    : SectionPanel(parent), ui_(std::make_unique<Ui::PowerPanel>()) {
    ui_->setupUi(this);
    FillList(ui_->ComboBoxPowerSignAverTime, PowerSignAverTimeItems());
    FillList(ui_->ComboBoxRecoveryTime, PowerRecoveryTimeItems());
    // The built-in names are kept in indicatorFunctions_ so adaptToModel can refill the list after
    // clearing it; applyTexts later replaces them with the catalogue's words.
    for (const std::string_view item : IndFunctionItems()) indicatorFunctions_ << FromUtf8(item);
    ui_->ComboBoxIndFunction->addItems(indicatorFunctions_);
    // The output lists get every output name here; adaptToModel later keeps only this model's
    // outputs.
    for (QComboBox* list : {ui_->ComboBoxHiBorderOut, ui_->ComboBoxLoBorderOut,
                            ui_->ComboBoxTamperActOutN}) {
        FillList(list, OutputNameItems());
    }
    for (QComboBox* list : {ui_->ComboBoxHiBorderScn, ui_->ComboBoxLoBorderScn,
                            ui_->ComboBoxTamperActScnN}) {
        FillList(list, OutputReactionTexts());
    }
    FillList(ui_->ComboBoxHiBorderLevel, BorderLevelItems());
    FillList(ui_->ComboBoxLoBorderLevel, BorderLevelItems());

    // The display is handed the page's own labels and bars; the monitor's readings reach it
    // through the show methods at the end of this file.
    PowerWidgets live;
    live.batteryPercent = ui_->Label17;
    live.batteryBar = ui_->ProgressBarBatCharge;
    live.batteryMessage = ui_->LabelBatMsg;
    live.mains = ui_->LabelMainPower;
    live.mainsBar = ui_->ProgressBarMainPower;
    live.temperatureCaption = ui_->LabelTemperature;
    live.temperatureBar = ui_->ProgressBarModemTemperature;
    live.temperatureValue = ui_->LabelTempCurVal;
    live_ = std::make_unique<PowerDisplay>(live);
    // It starts with the caption set in the form until applyTexts supplies the catalogue's.
    live_->setTemperatureCaption(ui_->LabelTemperature->text());

    // valueChanged also fires on setValue, so showBorders blocks these sliders while it writes;
    // otherwise a rule's own result would start the rules again.
    connect(ui_->TrackBarDischargeWarn, &QSlider::valueChanged, this, [this](int p) {
        applyRule([p](PowerSettings& s) { MoveFirstDischargeBorder(s, p); });
    });
    connect(ui_->TrackBarDischargeAlarm, &QSlider::valueChanged, this, [this](int p) {
        applyRule([p](PowerSettings& s) { MoveSecondDischargeBorder(s, p); });
    });
    connect(ui_->TrackBarTemperatLowBorder, &QSlider::valueChanged, this, [this](int t) {
        applyRule([t](PowerSettings& s) { MoveTemperatLowBorder(s, t); });
    });
    connect(ui_->TrackBarTemperatHiBorder, &QSlider::valueChanged, this, [this](int t) {
        applyRule([t](PowerSettings& s) { MoveTemperatHiBorder(s, t); });
    });
    // activated is emitted only when the user picks an item, so ShowListIndex during a load or in
    // showBorders never starts a rule.
    connect(ui_->ComboBoxHiBorderLevel, &QComboBox::activated, this, [this](int i) {
        applyRule([i](PowerSettings& s) { ChooseHiBorderLevel(s, i); });
    });
    connect(ui_->ComboBoxLoBorderLevel, &QComboBox::activated, this, [this](int i) {
        applyRule([i](PowerSettings& s) { ChooseLoBorderLevel(s, i); });
    });
    // Gives the labels beside the sliders their text from the sliders' starting positions, before
    // any load.
    showBorders(settings());
}

PowerPanel::~PowerPanel() = default;

QLabel* PowerPanel::headerLabel() const { return ui_->Label23; }

// Finds the control that holds a setting by its name; only this one name is answered here, and
// every other goes to the base class lookup.
SettingPlace PowerPanel::placeOf(std::string_view setting) const {
    // The list keeps the name the window has always given it.
    if (setting == "PowerRecoveryTime") return {ui_->ComboBoxRecoveryTime};
    return SectionPanel::placeOf(setting);
}

// The section is not read, so the same trimming is done whichever section is shown.
void PowerPanel::adaptToModel(SectionId section) {
    Q_UNUSED(section);
    // The GPS options belong to the larger model: hidden, still loaded and stored.
    ui_->CheckBoxAsFaultSendGPSPos->hide();
    ui_->CheckBoxAsDischargeSendGPSPos->hide();
    // The level lists are filled anew each time the page is shown, the
    // output lists cut to this model's four outputs, the indicator list
    // refilled with this model's four functions; the load that follows
    // shows the choices.
    FillList(ui_->ComboBoxHiBorderLevel, BorderLevelItems());
    FillList(ui_->ComboBoxLoBorderLevel, BorderLevelItems());
    // Clearing drops the items of an earlier fill; the texts come from indicatorFunctions_, which
    // applyTexts keeps current.
    ui_->ComboBoxIndFunction->clear();
    ui_->ComboBoxIndFunction->addItems(indicatorFunctions_);
    for (QComboBox* list : {ui_->ComboBoxHiBorderOut, ui_->ComboBoxLoBorderOut,
                            ui_->ComboBoxTamperActOutN}) {
        // Each output list is cut to its first kModelOutputCount entries.
        KeepFirstItems(list, kModelOutputCount);
    }
}

void PowerPanel::applyTexts(const InterfaceTexts& texts) {
    // This model offers functions 4 to 7 of the window's list.
    constexpr int kFirstOffered = 3;
    // Rebuilt from scratch so repeated calls do not pile up. If IndFunctionItems holds four names,
    // i runs 3, 4, 5, 6 and takes catalogue entries 4 to 7.
    indicatorFunctions_.clear();
    for (int i = kFirstOffered; i < kFirstOffered + int(IndFunctionItems().size()); ++i) {
        indicatorFunctions_ << FromUtf8(TextAt(texts.indicatorFunctions, i));
    }
    // The items already in the list take the new words.
    RetextItems(ui_->ComboBoxIndFunction, indicatorFunctions_);
    for (QComboBox* list : {ui_->ComboBoxHiBorderOut, ui_->ComboBoxLoBorderOut,
                            ui_->ComboBoxTamperActOutN}) {
        RetextItems(list, ToQStringList(texts.outputNames));
    }
    for (QComboBox* list : {ui_->ComboBoxHiBorderScn, ui_->ComboBoxLoBorderScn,
                            ui_->ComboBoxTamperActScnN}) {
        RetextItems(list, ToQStringList(texts.reactionItems));
    }
    // The caption goes through the display, which was handed the temperature label at
    // construction.
    live_->setTemperatureCaption(FromUtf8(texts.boardTemperatureCaption));
}

// Reads every control, the hidden GPS check boxes included, so the larger model's values survive a
// store. applyRule also calls this to get the current state before a rule runs, so the edited
// slider's new value is already in it.
PowerSettings PowerPanel::settings() const {
    PowerSettings v;
    v.powerSignAverTime = ui_->ComboBoxPowerSignAverTime->currentIndex();
    v.extPowerFault = ui_->CheckBoxExtPowerFault->isChecked();
    v.powerRecoveryTime = ui_->ComboBoxRecoveryTime->currentIndex();
    v.extPowerRec = ui_->CheckBoxExtPowerRec->isChecked();
    v.asFaultSendGpsPos = ui_->CheckBoxAsFaultSendGPSPos->isChecked();
    v.dischargeAlarmPosition = ui_->TrackBarDischargeAlarm->value();
    v.batteryDischargeAlarmEventEn = ui_->CheckBoxBatteryDischargeAlarmEventEn->isChecked();
    v.dischargeWarnPosition = ui_->TrackBarDischargeWarn->value();
    v.batteryDischargeWarnEventEn = ui_->CheckBoxBatteryDischargeWarnEventEn->isChecked();
    v.asDischargeSendGpsPos = ui_->CheckBoxAsDischargeSendGPSPos->isChecked();
    v.indFunction = ui_->ComboBoxIndFunction->currentIndex();
    v.alarmBlinking = ui_->CheckBoxAlarmBlinking->isChecked();
    v.disableLedsAtCoverClose = ui_->CheckBoxDisableLedsAtCoverClose->isChecked();
    v.showActiveInsToArmOut = ui_->CheckBoxShowActiveInsToArmOut->isChecked();
    v.temperatureEvent = ui_->CheckBoxTemperatureEvent->isChecked();
    v.temperatLowBorder = ui_->TrackBarTemperatLowBorder->value();
    v.temperatHiBorder = ui_->TrackBarTemperatHiBorder->value();
    v.loBorderLevel = ui_->ComboBoxLoBorderLevel->currentIndex();
    v.loBorderOut = ui_->ComboBoxLoBorderOut->currentIndex();
    v.loBorderScn = ui_->ComboBoxLoBorderScn->currentIndex();
    v.hiBorderLevel = ui_->ComboBoxHiBorderLevel->currentIndex();
    v.hiBorderOut = ui_->ComboBoxHiBorderOut->currentIndex();
    v.hiBorderScn = ui_->ComboBoxHiBorderScn->currentIndex();
    v.tamperEnable = ui_->CheckBoxTamperEnable->isChecked();
    v.tamperActOutN = ui_->ComboBoxTamperActOutN->currentIndex();
    v.tamperActScnN = ui_->ComboBoxTamperActScnN->currentIndex();
    return v;
}

// Sets everything except the sliders and level lists directly. Those come last through
// showBorders, so they are set together with signals blocked and their value labels follow.
void PowerPanel::showSettings(const PowerSettings& v) {
    ShowListIndex(ui_->ComboBoxPowerSignAverTime, v.powerSignAverTime);
    ui_->CheckBoxExtPowerFault->setChecked(v.extPowerFault);
    ShowListIndex(ui_->ComboBoxRecoveryTime, v.powerRecoveryTime);
    ui_->CheckBoxExtPowerRec->setChecked(v.extPowerRec);
    ui_->CheckBoxAsFaultSendGPSPos->setChecked(v.asFaultSendGpsPos);
    ui_->CheckBoxBatteryDischargeAlarmEventEn->setChecked(v.batteryDischargeAlarmEventEn);
    ui_->CheckBoxBatteryDischargeWarnEventEn->setChecked(v.batteryDischargeWarnEventEn);
    ui_->CheckBoxAsDischargeSendGPSPos->setChecked(v.asDischargeSendGpsPos);
    ShowListIndex(ui_->ComboBoxIndFunction, v.indFunction);
    ui_->CheckBoxAlarmBlinking->setChecked(v.alarmBlinking);
    ui_->CheckBoxDisableLedsAtCoverClose->setChecked(v.disableLedsAtCoverClose);
    ui_->CheckBoxShowActiveInsToArmOut->setChecked(v.showActiveInsToArmOut);
    ui_->CheckBoxTemperatureEvent->setChecked(v.temperatureEvent);
    ShowListIndex(ui_->ComboBoxLoBorderOut, v.loBorderOut);
    ShowListIndex(ui_->ComboBoxLoBorderScn, v.loBorderScn);
    ShowListIndex(ui_->ComboBoxHiBorderOut, v.hiBorderOut);
    ShowListIndex(ui_->ComboBoxHiBorderScn, v.hiBorderScn);
    ui_->CheckBoxTamperEnable->setChecked(v.tamperEnable);
    ShowListIndex(ui_->ComboBoxTamperActOutN, v.tamperActOutN);
    ShowListIndex(ui_->ComboBoxTamperActScnN, v.tamperActScnN);
    showBorders(v);
}

// The borders of each pair are written in one step: with signals blocked, setting the first slider
// cannot start a rule that reads the second before it holds its new value.
void PowerPanel::showBorders(const PowerSettings& v) {
    // The scales and level lists show what the rules left; setting them must
    // not run the rules again.
    const QSignalBlocker b1(ui_->TrackBarDischargeWarn);
    const QSignalBlocker b2(ui_->TrackBarDischargeAlarm);
    const QSignalBlocker b3(ui_->TrackBarTemperatLowBorder);
    const QSignalBlocker b4(ui_->TrackBarTemperatHiBorder);
    ui_->TrackBarDischargeWarn->setValue(v.dischargeWarnPosition);
    ui_->TrackBarDischargeAlarm->setValue(v.dischargeAlarmPosition);
    ui_->TrackBarTemperatLowBorder->setValue(v.temperatLowBorder);
    ui_->TrackBarTemperatHiBorder->setValue(v.temperatHiBorder);
    // The text beside each slider is formed from its raw position by DischargeBorderText or
    // TemperatureText.
    ui_->LabelDischargeWarn->setText(FromUtf8(DischargeBorderText(v.dischargeWarnPosition)));
    ui_->LabelDischargeAlarm->setText(FromUtf8(DischargeBorderText(v.dischargeAlarmPosition)));
    ui_->LabelTemperatLowBorder->setText(FromUtf8(TemperatureText(v.temperatLowBorder)));
    ui_->LabelTemperatHiBorder->setText(FromUtf8(TemperatureText(v.temperatHiBorder)));
    ShowListIndex(ui_->ComboBoxLoBorderLevel, v.loBorderLevel);
    ShowListIndex(ui_->ComboBoxHiBorderLevel, v.hiBorderLevel);
}

// The rule gets every setting plus the edited value and may move the partner border as well;
// showBorders then writes both members of the pair.
template <typename Rule>
void PowerPanel::applyRule(Rule rule) {
    PowerSettings s = settings();
    rule(s);
    showBorders(s);
}

// LoadPower takes no section, so the same settings are read whichever section is asked for.
void PowerPanel::loadSection(SectionId section, const ConfigImage& image) {
    Q_UNUSED(section);
    PowerSettings v;
    LoadPower(v, image);
    showSettings(v);
}

// StorePower takes no section either; every store writes the same settings.
void PowerPanel::storeSection(SectionId section, ConfigImage& image) {
    Q_UNUSED(section);
    StorePower(settings(), image);
}

// The raw readings are passed on unchanged; the display forms what is shown.
void PowerPanel::showBatteryCharge(std::uint8_t raw) { live_->showBatteryCharge(raw); }

void PowerPanel::showMainsVoltage(std::uint8_t raw) { live_->showMainsVoltage(raw); }

void PowerPanel::showBoardTemperature(std::int8_t value, bool valid) {
    live_->showBoardTemperature(value, valid);
}

}  // namespace krx
