/*
 * Converts the device's system parameters between the widgets and a SystemParameters value through
 * settings() and showSettings(), while LoadSystemParameters and StoreSystemParameters map them to
 * and from the image. The read and program buttons only emit signals; whoever handles those
 * signals can report through messageLine() and progressBar() and can enable programming with
 * allowProgramming(). commitSection stores without touching the widgets, while storeSection also
 * shows the values as the store left them.
 */
#include "app/pages/system_parameters_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "app/widgets/list_binding.h"
#include "ui_system_parameters_panel.h"

namespace krx {

SystemParametersPanel::SystemParametersPanel(QWidget* parent)
    : SectionPanel(parent), ui_(std::make_unique<Ui::SystemParametersPanel>()) {
    ui_->setupUi(this);
    // The lists are filled before any load, so ShowListIndex has items to select.
    FillList(ui_->ComboBoxCALDIR, CalDirItems());
    FillList(ui_->ComboBoxBatteryType, BatteryTypeItems());
    // The warning covers the fields until the user asks to edit them; then
    // it is gone for the rest of the run.
    ui_->PanelSysParFields->hide();
    // The button disables itself, so the warning cannot come back while this panel exists.
    connect(ui_->Button1, &QPushButton::clicked, this, [this] {
        ui_->PanelSysParWarning->hide();
        ui_->PanelSysParFields->show();
        ui_->Button1->setEnabled(false);
    });
    connect(ui_->BitBtnReadSysPar, &QPushButton::clicked, this,
            &SystemParametersPanel::readRequested);
    connect(ui_->BitBtnProgSysPar, &QPushButton::clicked, this,
            &SystemParametersPanel::programRequested);
}

SystemParametersPanel::~SystemParametersPanel() = default;

QLabel* SystemParametersPanel::headerLabel() const { return ui_->Label86; }
QLabel* SystemParametersPanel::messageLine() const { return ui_->LabelSysParMsg; }
QProgressBar* SystemParametersPanel::progressBar() const { return ui_->ProgressBarSysPar; }

void SystemParametersPanel::allowProgramming() { ui_->BitBtnProgSysPar->setEnabled(true); }

SystemParameters SystemParametersPanel::settings() const {
    SystemParameters v;
    v.calVal = ui_->EditCALVAL->text().toStdString();
    // The combo's position is taken as the value, so the order of the items CalDirItems supplies
    // gives each position its meaning.
    v.calDir = ui_->ComboBoxCALDIR->currentIndex();
    v.batteryType = ui_->ComboBoxBatteryType->currentIndex();
    v.fwUpdateEnable = ui_->CheckBoxFWUpdateEnable->isChecked();
    v.crcCheckDisable = ui_->CheckBoxCRCCheckDisable->isChecked();
    return v;
}

void SystemParametersPanel::showSettings(const SystemParameters& v) {
    ui_->EditCALVAL->setText(QString::fromStdString(v.calVal));
    ShowListIndex(ui_->ComboBoxCALDIR, v.calDir);
    ShowListIndex(ui_->ComboBoxBatteryType, v.batteryType);
    ui_->CheckBoxFWUpdateEnable->setChecked(v.fwUpdateEnable);
    ui_->CheckBoxCRCCheckDisable->setChecked(v.crcCheckDisable);
}

void SystemParametersPanel::loadSection(SectionId section, const ConfigImage& image) {
    Q_UNUSED(section);
    SystemParameters v;
    LoadSystemParameters(v, image);
    showSettings(v);
}

void SystemParametersPanel::commitSection(SectionId section, ConfigImage& image) {
    Q_UNUSED(section);
    // Whatever the store does to v is not shown, so while the user edits, the fields keep exactly
    // what was typed.
    SystemParameters v = settings();
    StoreSystemParameters(v, image);
}

void SystemParametersPanel::storeSection(SectionId section, ConfigImage& image) {
    Q_UNUSED(section);
    SystemParameters v = settings();
    StoreSystemParameters(v, image);
    // The number as stored: trimmed, and the field's maximum for a larger one.
    showSettings(v);
}

}  // namespace krx
