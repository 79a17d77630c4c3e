/*
 * Edits one record of the connection section: the phone number, transport and timing choices,
 * incoming-call handling, and two groups of message-source boxes, for voice dialling (the 'D'
 * boxes) and for SMS (the 'S' boxes). Both groups share the SourceBoxes layout, found by object
 * name in the constructor, so sourcesOf and showSources serve either group. Settings travel
 * through ConnectionSettings to LoadConnection and StoreConnection, keyed by the section's record.
 * After storing, the record is loaded back so the phone field shows what the image holds.
 */
#include "app/pages/connection_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "app/widgets/list_binding.h"
#include "config/output_name_items.h"
#include "config/output_reaction_texts.h"
#include "ui_connection_panel.h"

namespace krx {
namespace {

// Input boxes have three states: On, Third and Off map to Checked, PartiallyChecked and Unchecked.
// Any value that is not matched ends up Unchecked.
Qt::CheckState ToCheckState(InputBoxState state) {
    switch (state) {
        case InputBoxState::On:
            return Qt::Checked;
        case InputBoxState::Third:
            return Qt::PartiallyChecked;
        case InputBoxState::Off:
            break;
    }
    return Qt::Unchecked;
}

// The reverse of ToCheckState, so a state shown and read back comes out as it went in.
InputBoxState ToBoxState(Qt::CheckState state) {
    switch (state) {
        case Qt::Checked:
            return InputBoxState::On;
        case Qt::PartiallyChecked:
            return InputBoxState::Third;
        case Qt::Unchecked:
            break;
    }
    return InputBoxState::Off;
}

}  // namespace

ConnectionPanel::ConnectionPanel(QWidget* parent)
    : SectionPanel(parent), ui_(std::make_unique<Ui::ConnectionPanel>()) {
    ui_->setupUi(this);
    // First a digit, "+" or "-", then digits; blanks between the digit
    // groups are allowed while typing and removed when stored.
    ui_->MaskEditPhone->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9+\\-][0-9 ]*")), ui_->MaskEditPhone));
    FillList(ui_->ComboBoxTransportPriority, TransportPriorityItems());
    FillList(ui_->ComboBoxGroupNum, GroupNumItems());
    FillList(ui_->ComboBoxDialTranspWaitTime, TranspWaitTimeItems());
    FillList(ui_->ComboBoxSMSTranspWaitTime, TranspWaitTimeItems());
    FillList(ui_->ComboBoxIncomungCallAction, IncomungCallActionItems());
    FillList(ui_->ComboBoxICToOUOutN, OutputNameItems());
    FillList(ui_->ComboBoxICToOUScnN, OutputReactionTexts());
    FillList(ui_->ComboBoxOnLineTime, OnLineTimeItems());
    FillList(ui_->ComboBoxConnectionType, ConnectionTypeItems());
    FillList(ui_->ComboBoxLang, LangItems());
    FillList(ui_->ComboBoxUserId, UserIdItems());
    // The voice group's restricted box does not follow the 'D' naming, so its name is passed in.
    voice_ = findSources('D', "CheckBoxMaskCRestrictedArm");
    sms_ = findSources('S', "CheckBoxMaskSRestrictedArm");
    // The tooltip follows every change of the current item, from the user or from showSettings.
    connect(ui_->ComboBoxIncomungCallAction, &QComboBox::currentIndexChanged, this,
            &ConnectionPanel::showIncomingCallToolTip);
}

ConnectionPanel::~ConnectionPanel() = default;

QLabel* ConnectionPanel::headerLabel() const { return ui_->Label74; }

SettingPlace ConnectionPanel::placeOf(std::string_view setting) const {
    // The restricted arming's dial box carries the name the window has
    // always given it.
    if (setting == "MaskDRestrictedArm") return {ui_->CheckBoxMaskCRestrictedArm};
    return SectionPanel::placeOf(setting);
}

ConnectionPanel::SourceBoxes ConnectionPanel::findSources(char group,
                                                          const char* restrictedName) const {
    // The boxes are named after their group: CheckBoxMaskD… and CheckBoxMaskS….
    const QString prefix = QStringLiteral("CheckBoxMask") + QLatin1Char(group);
    // Q_ASSERT_X reports the missing name in debug builds; release builds do not check.
    const auto box = [this](const QString& name) {
        auto* found = findChild<QCheckBox*>(name);
        Q_ASSERT_X(found, "ConnectionPanel", qPrintable(name));
        return found;
    };
    SourceBoxes b;
    // Trace for 'D': Input1 .. Input{kSourceInputBoxes}, then "CheckBoxMaskDArm" with no number
    // for arm[0] and "Arm2" .. "Arm4" for arm[1..3]; disarm is named the same way.
    for (int i = 0; i < kSourceInputBoxes; ++i) b.inputs[std::size_t(i)] = box(prefix + "Input" + QString::number(i + 1));
    b.arm[0] = box(prefix + "Arm");
    b.disarm[0] = box(prefix + "Disarm");
    for (int i = 1; i < 4; ++i) {
        b.arm[std::size_t(i)] = box(prefix + "Arm" + QString::number(i + 1));
        b.disarm[std::size_t(i)] = box(prefix + "Disarm" + QString::number(i + 1));
    }
    b.restrictedArm = box(QString::fromLatin1(restrictedName));
    b.power = box(prefix + "Power");
    b.test = box(prefix + "Test");
    b.gps = box(prefix + "GPS");
    return b;
}

void ConnectionPanel::adaptToModel(SectionId section) {
    Q_UNUSED(section);
    using namespace connection_view;
    // Each visibility comes from a connection_view constant; the hidden controls are still read
    // and stored by settings().
    ui_->Label161->setVisible(kGroupNumShown);
    ui_->ComboBoxGroupNum->setVisible(kGroupNumShown);
    ui_->CheckBoxNotACK->setVisible(kNotAckShown);
    ui_->Label67->setVisible(kUserIdShown);
    ui_->ComboBoxUserId->setVisible(kUserIdShown);
    ui_->CheckBoxDebugMode->setVisible(kDebugModeShown);
    ui_->Label85->setVisible(kTransportPriorityShown);
    ui_->ComboBoxTransportPriority->setVisible(kTransportPriorityShown);
    ui_->LabelConnectionType->setVisible(kConnectionTypeShown);
    ui_->ComboBoxConnectionType->setVisible(kConnectionTypeShown);
    ui_->CheckBoxJointUse->setVisible(kJointUseShown);
    ui_->GroupBoxInCallToOutsAction->setVisible(kIncomingCallOutputShown);
    // Inputs 5-8, the further arming modes, "ЗАЩИТА" and GPS are the larger
    // model's sources.
    ui_->PanelLargerModelSourcesDial->hide();
    ui_->PanelLargerModelSourcesSms->hide();
    // The choice itself is shown by the load that follows.
    KeepFirstItems(ui_->ComboBoxIncomungCallAction, kIncomungCallActionItemsOffered);
}

void ConnectionPanel::applyTexts(const InterfaceTexts& texts) {
    RetextItems(ui_->ComboBoxICToOUOutN, ToQStringList(texts.outputNames));
    RetextItems(ui_->ComboBoxICToOUScnN, ToQStringList(texts.reactionItems));
}

void ConnectionPanel::showIncomingCallToolTip() {
    // The chosen item's text in full, as the list shows it (in the language
    // file's words when one was applied).
    QComboBox* list = ui_->ComboBoxIncomungCallAction;
    // The tooltip is set only for an item whose IncomungCallActionToolTip is not empty. Its text
    // is then the item's own text, so it matches the words the list shows.
    list->setToolTip(IncomungCallActionToolTip(list->currentIndex()).empty() ? QString()
                                                                              : list->itemText(list->currentIndex()));
}

MessageSources ConnectionPanel::sourcesOf(const SourceBoxes& b) {
    MessageSources v;
    // Inputs are read as three states; all other source boxes are plain on/off.
    for (std::size_t i = 0; i < b.inputs.size(); ++i) v.inputs[i] = ToBoxState(b.inputs[i]->checkState());
    for (std::size_t i = 0; i < 4; ++i) {
        v.arm[i] = b.arm[i]->isChecked();
        v.disarm[i] = b.disarm[i]->isChecked();
    }
    v.restrictedArm = b.restrictedArm->isChecked();
    v.power = b.power->isChecked();
    v.test = b.test->isChecked();
    v.gps = b.gps->isChecked();
    return v;
}

void ConnectionPanel::showSources(const SourceBoxes& b, const MessageSources& v) {
    for (std::size_t i = 0; i < b.inputs.size(); ++i) b.inputs[i]->setCheckState(ToCheckState(v.inputs[i]));
    for (std::size_t i = 0; i < 4; ++i) {
        b.arm[i]->setChecked(v.arm[i]);
        b.disarm[i]->setChecked(v.disarm[i]);
    }
    b.restrictedArm->setChecked(v.restrictedArm);
    b.power->setChecked(v.power);
    b.test->setChecked(v.test);
    b.gps->setChecked(v.gps);
}

ConnectionSettings ConnectionPanel::settings() const {
    ConnectionSettings v;
    // The number is taken as typed, blanks included.
    v.phone = ui_->MaskEditPhone->text().toStdString();
    v.transportPriority = ui_->ComboBoxTransportPriority->currentIndex();
    v.groupNum = ui_->ComboBoxGroupNum->currentIndex();
    v.dialTranspWaitTime = ui_->ComboBoxDialTranspWaitTime->currentIndex();
    v.incomungCallAction = ui_->ComboBoxIncomungCallAction->currentIndex();
    v.icToOuOutN = ui_->ComboBoxICToOUOutN->currentIndex();
    v.icToOuScnN = ui_->ComboBoxICToOUScnN->currentIndex();
    v.notAck = ui_->CheckBoxNotACK->isChecked();
    v.callEn = ui_->CheckBoxCallEn->isChecked();
    v.onLineTime = ui_->ComboBoxOnLineTime->currentIndex();
    v.connectionType = ui_->ComboBoxConnectionType->currentIndex();
    v.voice = sourcesOf(voice_);
    v.smsTranspWaitTime = ui_->ComboBoxSMSTranspWaitTime->currentIndex();
    v.lang = ui_->ComboBoxLang->currentIndex();
    v.userId = ui_->ComboBoxUserId->currentIndex();
    v.debugMode = ui_->CheckBoxDebugMode->isChecked();
    v.smsEn = ui_->CheckBoxSMSEn->isChecked();
    v.jointUse = ui_->CheckBoxJointUse->isChecked();
    v.sms = sourcesOf(sms_);
    return v;
}

void ConnectionPanel::showSettings(const ConnectionSettings& v) {
    ui_->MaskEditPhone->setText(QString::fromStdString(v.phone));
    ShowListIndex(ui_->ComboBoxTransportPriority, v.transportPriority);
    ShowListIndex(ui_->ComboBoxGroupNum, v.groupNum);
    ShowListIndex(ui_->ComboBoxDialTranspWaitTime, v.dialTranspWaitTime);
    ShowListIndex(ui_->ComboBoxIncomungCallAction, v.incomungCallAction);
    ShowListIndex(ui_->ComboBoxICToOUOutN, v.icToOuOutN);
    ShowListIndex(ui_->ComboBoxICToOUScnN, v.icToOuScnN);
    ui_->CheckBoxNotACK->setChecked(v.notAck);
    ui_->CheckBoxCallEn->setChecked(v.callEn);
    ShowListIndex(ui_->ComboBoxOnLineTime, v.onLineTime);
    ShowListIndex(ui_->ComboBoxConnectionType, v.connectionType);
    showSources(voice_, v.voice);
    ShowListIndex(ui_->ComboBoxSMSTranspWaitTime, v.smsTranspWaitTime);
    ShowListIndex(ui_->ComboBoxLang, v.lang);
    ShowListIndex(ui_->ComboBoxUserId, v.userId);
    ui_->CheckBoxDebugMode->setChecked(v.debugMode);
    ui_->CheckBoxSMSEn->setChecked(v.smsEn);
    ui_->CheckBoxJointUse->setChecked(v.jointUse);
    showSources(sms_, v.sms);
    showIncomingCallToolTip();
}

void ConnectionPanel::loadSection(SectionId section, const ConfigImage& image) {
    ConnectionSettings v;
    // The record of the section picks which connection record is read.
    LoadConnection(section.record(), v, image);
    showSettings(v);
}

void ConnectionPanel::storeSection(SectionId section, ConfigImage& image) {
    ConnectionSettings v = settings();
    StoreConnection(section.record(), v, image);
    // The stored number without its blanks.
    ConnectionSettings stored;
    // The field now shows what StoreConnection put in the image for this record, not the text as
    // it was typed.
    LoadConnection(section.record(), stored, image);
    ui_->MaskEditPhone->setText(QString::fromStdString(stored.phone));
}

}  // namespace krx
