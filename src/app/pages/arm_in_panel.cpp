/*
 * Edits the arm-in section: the arming delay and mode, what each output and profile does on arm,
 * disarm, countdown and restricted arming, and the touch-key table. The constructor gathers the
 * form's combo boxes, labels and check boxes into arrays indexed by event and output position, so
 * settings() and showSettings() can move values to and from ArmInSettings in loops. loadSection
 * and storeSection pass those values through LoadArmIn and StoreArmIn on the ConfigImage. The key
 * table lives only in the grid: each change reads it with keyRows, edits the TouchKeyTable and
 * writes it back with showKeyRows. Monitor calls light the header red and feed read keys to
 * addTouchedKey.
 */
#include "app/pages/arm_in_panel.h"

#include "app/widgets/key_grid.h"
#include "app/widgets/list_binding.h"
#include "app/widgets/widget_colours.h"
#include "config/output_name_items.h"
#include "ui_arm_in_panel.h"

namespace krx {
namespace {

// Order of the event groups in reactions_ and profiles_.
enum Event { kArm = 0, kDisarm = 1, kCountdown = 2, kRestricted = 3 };

}  // namespace

ArmInPanel::ArmInPanel(QWidget* parent)
    : SectionPanel(parent),
      ui_(std::make_unique<Ui::ArmInPanel>()) {
    ui_->setupUi(this);
    ui_->UpDownDelayARM->setRange(0, kDelayArmMax);
    ui_->UpDownDelayARM->setEditName(QStringLiteral("EditDelayARM"));

    // The outer index is the Event value and the inner one the output position. settings() and
    // showSettings() pair reactions_[e] with armToRele, disarmToRele, cdToRele and raToRele in
    // that same order, so the order of these assignments fixes what is stored where.
    reactions_[kArm] = {ui_->ComboBoxArmToRele1, ui_->ComboBoxArmToRele2, ui_->ComboBoxArmToRele3,
                        ui_->ComboBoxArmToRele4, ui_->ComboBoxArmToRele5, ui_->ComboBoxArmToRele6,
                        ui_->ComboBoxArmToRele7};
    reactions_[kDisarm] = {ui_->ComboBoxDisarmToRele1, ui_->ComboBoxDisarmToRele2,
                           ui_->ComboBoxDisarmToRele3, ui_->ComboBoxDisarmToRele4,
                           ui_->ComboBoxDisarmToRele5, ui_->ComboBoxDisarmToRele6,
                           ui_->ComboBoxDisarmToRele7};
    reactions_[kCountdown] = {ui_->ComboBoxCDtoRele1, ui_->ComboBoxCDtoRele2,
                              ui_->ComboBoxCDtoRele3, ui_->ComboBoxCDtoRele4,
                              ui_->ComboBoxCDtoRele5, ui_->ComboBoxCDtoRele6,
                              ui_->ComboBoxCDtoRele7};
    reactions_[kRestricted] = {ui_->ComboBoxRAtoRele1, ui_->ComboBoxRAtoRele2,
                               ui_->ComboBoxRAtoRele3, ui_->ComboBoxRAtoRele4,
                               ui_->ComboBoxRAtoRele5, ui_->ComboBoxRAtoRele6,
                               ui_->ComboBoxRAtoRele7};
    // Each label sits in the same slot as the list it captions, so adaptToModel can hide a list
    // and its label with one index, and applyTexts captions them by position.
    reactionLabels_[kArm] = {ui_->Label13, ui_->Label11, ui_->Label43, ui_->Label44,
                             ui_->Label45, ui_->Label46, ui_->Label47};
    reactionLabels_[kDisarm] = {ui_->Label20, ui_->Label18, ui_->Label62, ui_->Label63,
                                ui_->Label64, ui_->Label65, ui_->Label71};
    reactionLabels_[kCountdown] = {ui_->Label29, ui_->Label9,  ui_->Label53, ui_->Label58,
                                   ui_->Label59, ui_->Label60, ui_->Label61};
    reactionLabels_[kRestricted] = {ui_->Label154, ui_->Label153, ui_->Label155, ui_->Label156,
                                    ui_->Label158, ui_->Label159, ui_->Label160};
    // In Event order as well: profiles_[kCountdown] is the countdown list, and so on.
    profiles_ = {ui_->ComboBoxArmToProfile, ui_->ComboBoxDisarmToProfile,
                 ui_->ComboBoxCDtoProfile, ui_->ComboBoxRAtoProfile};
    restrArmMode_ = {ui_->CheckBoxRestrArmMode1, ui_->CheckBoxRestrArmMode2,
                     ui_->CheckBoxRestrArmMode3, ui_->CheckBoxRestrArmMode4,
                     ui_->CheckBoxRestrArmMode5, ui_->CheckBoxRestrArmMode6,
                     ui_->CheckBoxRestrArmMode7, ui_->CheckBoxRestrArmMode8};

    // The lists are filled here, before any load, so the indices that showSettings sets and
    // settings reads refer to these items.
    FillList(ui_->ComboBoxArmInMode, ArmInModeItems());
    for (auto& list : reactions_) {
        for (QComboBox* box : list) FillList(box, OutputReactionTexts());
    }
    for (QComboBox* box : profiles_) FillList(box, ProfileChoiceItems());

    // Exactly three headings are read, for the grid's three columns.
    const auto& headings = TouchKeyGridHeadings();
    ui_->StringGrid1->setHorizontalHeaderLabels(
        {FromUtf8(headings[0]), FromUtf8(headings[1]), FromUtf8(headings[2])});
    // A drag arrives as a from/to pair and is applied to the table itself, so the grid's contents
    // and the stored order stay the same.
    connect(ui_->StringGrid1, &KeyGrid::rowDragged, this, &ArmInPanel::moveKeyRow);
}

ArmInPanel::~ArmInPanel() = default;

QLabel* ArmInPanel::headerLabel() const { return ui_->Label21; }
KeyGrid* ArmInPanel::keyGrid() const { return ui_->StringGrid1; }

SettingPlace ArmInPanel::placeOf(std::string_view setting) const {
    // "TouchKey7.Code": row 7 of the key table, as on screen.
    const std::optional<PartOfName> key = SplitPart(setting);
    // Trace: "TouchKey7.Code" gives number 7 and field "Code", so the place is row 6, kCodeColumn.
    // A number outside 1..kKeyRows, or any other field, falls through to the base lookup.
    if (key && key->part == "TouchKey" && key->number >= 1 && key->number <= KeyGrid::kKeyRows) {
        if (key->field == "Code") return {ui_->StringGrid1, key->number - 1, KeyGrid::kCodeColumn};
        if (key->field == "Name") return {ui_->StringGrid1, key->number - 1, KeyGrid::kNameColumn};
    }
    return SectionPanel::placeOf(setting);
}
QString ArmInPanel::description() const { return ui_->LabelTouchActionDiscription->text(); }

void ArmInPanel::adaptToModel(SectionId section) {
    Q_UNUSED(section);
    KeepFirstItems(ui_->ComboBoxArmInMode, kArmInModesOffered);
    // Only the arm, disarm and countdown profile lists are cut down; the restricted event's list
    // keeps all of its items.
    for (int e : {kArm, kDisarm, kCountdown}) KeepFirstItems(profiles_[e], kProfileChoicesOffered);

    // This model has relay 1, relay 2, output 1 and output 2: the rows of
    // outputs 3 .. 5 go, and the profile list moves up into their place.
    for (std::size_t e = 0; e < reactions_.size(); ++e) {
        // Hiding leaves each list's index as it is, so settings() still reads the hidden outputs
        // and storeSection writes back the values they were loaded with.
        for (int i = kModelOutputCount; i < kReactionListLength; ++i) {
            reactions_[e][i]->hide();
            reactionLabels_[e][i]->hide();
        }
    }
    // The restricted armed mode "ЗАЩИТА" and the perimeter key reader belong
    // to the larger model.
    ui_->GroupBox43->hide();
    ui_->GroupBoxProtectModeLink->hide();
    ui_->PanelPerimetersLargerModel->hide();
    // Clears any key message left over from a previous model or load.
    ui_->LabelTouchActionDiscription->clear();
}

ArmInSettings ArmInPanel::settings() const {
    ArmInSettings v;
    v.delayArm = ui_->UpDownDelayARM->value();
    v.armInMode = ui_->ComboBoxArmInMode->currentIndex();
    // Pointers into v, in Event order, so one loop fills all four output arrays from reactions_.
    std::array<std::array<int, kReactionListLength>*, 4> lists = {
        &v.armToRele, &v.disarmToRele, &v.cdToRele, &v.raToRele};
    for (std::size_t e = 0; e < lists.size(); ++e) {
        for (int i = 0; i < kReactionListLength; ++i) (*lists[e])[i] = reactions_[e][i]->currentIndex();
    }
    v.armToProfile = profiles_[kArm]->currentIndex();
    v.disarmToProfile = profiles_[kDisarm]->currentIndex();
    v.cdToProfile = profiles_[kCountdown]->currentIndex();
    v.raToProfile = profiles_[kRestricted]->currentIndex();
    // The restricted-mode boxes are read even when adaptToModel has hidden their group; their
    // loaded state passes through unchanged.
    for (int i = 0; i < kRestrArmModeInputs; ++i) v.restrArmMode[i] = restrArmMode_[i]->isChecked();
    // The grid is the only place the key table is held, so it is read back here.
    v.keys = keyRows();
    return v;
}

void ArmInPanel::showSettings(const ArmInSettings& v) {
    ui_->UpDownDelayARM->setValue(v.delayArm);
    ShowListIndex(ui_->ComboBoxArmInMode, v.armInMode);
    const std::array<const std::array<int, kReactionListLength>*, 4> lists = {
        &v.armToRele, &v.disarmToRele, &v.cdToRele, &v.raToRele};
    for (std::size_t e = 0; e < lists.size(); ++e) {
        for (int i = 0; i < kReactionListLength; ++i) ShowListIndex(reactions_[e][i], (*lists[e])[i]);
    }
    ShowListIndex(profiles_[kArm], v.armToProfile);
    ShowListIndex(profiles_[kDisarm], v.disarmToProfile);
    ShowListIndex(profiles_[kCountdown], v.cdToProfile);
    ShowListIndex(profiles_[kRestricted], v.raToProfile);
    for (int i = 0; i < kRestrArmModeInputs; ++i) restrArmMode_[i]->setChecked(v.restrArmMode[i]);
    showKeyRows(v.keys);
}

// A default ArmInSettings is filled from the image, then every control is set from it.
void ArmInPanel::loadSection(SectionId section, const ConfigImage& image) {
    Q_UNUSED(section);
    ArmInSettings v;
    LoadArmIn(v, image);
    showSettings(v);
}

void ArmInPanel::storeSection(SectionId section, ConfigImage& image) {
    Q_UNUSED(section);
    StoreArmIn(settings(), image);
}

TouchKeyTable ArmInPanel::keyRows() const {
    TouchKeyTable rows;
    // Grid row r becomes table entry r - 1: rows 1..kTouchKeyRows are read and row 0 is not.
    for (int r = 1; r <= kTouchKeyRows; ++r) {
        rows[r - 1].code = ui_->StringGrid1->cellText(r, KeyGrid::kCodeColumn).toStdString();
        rows[r - 1].name = ui_->StringGrid1->cellText(r, KeyGrid::kNameColumn).toStdString();
    }
    return rows;
}

void ArmInPanel::showKeyRows(const TouchKeyTable& rows) {
    for (int r = 1; r <= kTouchKeyRows; ++r) {
        ui_->StringGrid1->setCellText(r, KeyGrid::kCodeColumn, QString::fromStdString(rows[r - 1].code));
        ui_->StringGrid1->setCellText(r, KeyGrid::kNameColumn, QString::fromStdString(rows[r - 1].name));
    }
    // The row numbers are shown again after the cells were rewritten, so that they follow the new
    // order after a move.
    ui_->StringGrid1->renumber();
}

void ArmInPanel::moveKeyRow(int from, int to) {
    TouchKeyTable rows = keyRows();
    // Read, move, write back: the move is worked out on the table, not on the grid cells.
    MoveTouchKeyRow(rows, from, to);
    showKeyRows(rows);
}

void ArmInPanel::applyTexts(const InterfaceTexts& texts) {
    // Kept for addTouchedKey, which needs the catalogue's key-table messages when it describes an
    // outcome.
    keyMessages_ = texts.keyTable;
    const QStringList names = ToQStringList(texts.outputNames);
    const QStringList reactions = ToQStringList(texts.reactionItems);
    for (const auto& labels : reactionLabels_) CaptionInOrder(labels, names);
    for (const auto& lists : reactions_) {
        for (QComboBox* list : lists) RetextItems(list, reactions);
    }
}

// AddTouchedKey decides what to do with the code. The grid is rewritten only when the key was
// added, but the description of the outcome is shown in every case.
void ArmInPanel::addTouchedKey(const QString& code) {
    TouchKeyTable rows = keyRows();
    const AddKeyOutcome outcome = AddTouchedKey(rows, code.toStdString(), keyMessages_);
    if (outcome.result == AddKeyResult::Added) showKeyRows(rows);
    ui_->LabelTouchActionDiscription->setText(FromUtf8(outcome.description));
}

void ArmInPanel::setHeaderAlarm(bool on) {
    // The Arm-In header and the perimeter header light up together.
    for (QLabel* header : {ui_->Label21, ui_->Label163}) {
        // Off restores the parent's background rather than a fixed colour.
        SetBackgroundColour(header, on ? kColourRed : BackgroundColour(header->parentWidget()));
    }
}

void ArmInPanel::armInCycleStarted() { setHeaderAlarm(false); }

// The refusal goes to both the touch-key and the perimeter description lines.
void ArmInPanel::keyPasswordRefused(const QString& text) {
    ui_->LabelTouchActionDiscription->setText(text);
    ui_->LabelPerimetersActionDiscription->setText(text);
}

void ArmInPanel::keyRead(const KeyCodeValues& key) {
    // A report without a key ends the alarm colour. A present key clears the old message, lights
    // the header and goes into the table.
    if (!key.present) {
        setHeaderAlarm(false);
        return;
    }
    ui_->LabelTouchActionDiscription->clear();
    setHeaderAlarm(true);
    addTouchedKey(key.code);
}


}  // namespace krx
