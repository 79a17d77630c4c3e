/*
 * Edits one profile record: its name, an enable switch with a high and a low barrier for each of
 * the four inputs, and seven reaction lists, of which the larger model's are hidden. The loaded
 * image is kept so each slider position can be shown as the reading it stands for. Dragging either
 * slider sends the row through a rule that keeps the pair in order, and the row is written back
 * with signals blocked.
 */
#include "app/pages/profile_panel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QSlider>

#include "app/widgets/list_binding.h"
#include "config/output_name_items.h"
#include "monitor/status_display_rules.h"
#include "ui_profile_panel.h"

namespace krx {
namespace {

// A barrier as the configuration words it ("3.33 В"), its volt unit in the
// chosen translation.
QString ShownReading(const std::string& reading) {
    // Only a trailing " В" is swapped: "3.33 В" becomes "3.33" followed by the translated unit,
    // and a reading without that ending is shown as given.
    const QString text = QString::fromStdString(reading);
    const QString volts = QStringLiteral(" В");
    if (!text.endsWith(volts)) return text;
    // The status display's translation context is used, so the unit reads the same here as there.
    return text.chopped(volts.size()) + QCoreApplication::translate("StatusDisplay", " В");
}

}  // namespace

namespace {

// The names hold 16 characters; the 17th byte of the field ends the text.
constexpr int kNameLength = int(profile_layout::kNameWidth) - 1;

}  // namespace

ProfilePanel::ProfilePanel(QWidget* parent)
    : SectionPanel(parent), ui_(std::make_unique<Ui::ProfilePanel>()) {
    ui_->setupUi(this);
    PrepareNameList(ui_->ComboBoxProfileName, ProfileNameSuggestions(), kNameLength);
    // Each row bundles one input's controls so that rowValues and showRow can work on the row
    // index r alone.
    rows_ = {InputRow{ui_->CheckBoxProfInput1, ui_->TrackBarProfHiBarrier1, ui_->TrackBarProfLoBarrier1,
                      ui_->LabelProfHiBarrier1, ui_->LabelProfLoBarrier1},
             InputRow{ui_->CheckBoxProfInput2, ui_->TrackBarProfHiBarrier2, ui_->TrackBarProfLoBarrier2,
                      ui_->LabelProfHiBarrier2, ui_->LabelProfLoBarrier2},
             InputRow{ui_->CheckBoxProfInput3, ui_->TrackBarProfHiBarrier3, ui_->TrackBarProfLoBarrier3,
                      ui_->LabelProfHiBarrier3, ui_->LabelProfLoBarrier3},
             InputRow{ui_->CheckBoxProfInput4, ui_->TrackBarProfHiBarrier4, ui_->TrackBarProfLoBarrier4,
                      ui_->LabelProfHiBarrier4, ui_->LabelProfLoBarrier4}};
    reactions_ = {ui_->ComboBoxProfileToR1, ui_->ComboBoxProfileToR2, ui_->ComboBoxProfileToR3,
                  ui_->ComboBoxProfileToR4, ui_->ComboBoxProfileToR5, ui_->ComboBoxProfileToR6,
                  ui_->ComboBoxProfileToR7};
    // All seven lists get the same reaction items.
    for (QComboBox* list : reactions_) FillList(list, OutputReactionTexts());
    reactionLabels_ = {ui_->LabelProfileToR1, ui_->LabelProfileToR2, ui_->LabelProfileToR3,
                       ui_->LabelProfileToR4, ui_->LabelProfileToR5, ui_->LabelProfileToR6,
                       ui_->LabelProfileToR7};
    // r is captured by value, so each connection edits only its own row.
    for (int r = 0; r < kProfileInputRows; ++r) {
        // The two sliders hold each other in order as the user drags.
        connect(rows_[std::size_t(r)].hi, &QSlider::valueChanged, this, [this, r](int code) {
            ProfileInputRow v = rowValues(r);
            // The rule may move the other barrier too; showRow writes both with signals blocked,
            // so this handler is not entered again.
            MoveProfileHiBarrier(v, code);
            showRow(r, v);
        });
        connect(rows_[std::size_t(r)].lo, &QSlider::valueChanged, this, [this, r](int code) {
            ProfileInputRow v = rowValues(r);
            MoveProfileLoBarrier(v, code);
            showRow(r, v);
        });
    }
}

ProfilePanel::~ProfilePanel() = default;

QLabel* ProfilePanel::headerLabel() const { return ui_->Label221; }

void ProfilePanel::applyTexts(const InterfaceTexts& texts) {
    // Each reaction label takes the matching output name, in order.
    CaptionInOrder(reactionLabels_, ToQStringList(texts.outputNames));
    for (QComboBox* list : reactions_) RetextItems(list, ToQStringList(texts.reactionItems));
}

void ProfilePanel::adaptToModel(SectionId section) {
    // The hidden lists stay filled and settings() still reads them, so their reactions are stored
    // as they were loaded.
    Q_UNUSED(section);
    // Outputs 3..5 are the larger model's.
    ui_->PanelLargerModelProfileReactions->hide();
}

ProfileInputRow ProfilePanel::rowValues(int r) const {
    const InputRow& row = rows_[std::size_t(r)];
    // The fields are given in ProfileInputRow's order: enabled, high barrier, low barrier.
    return {row.enabled->isChecked(), row.hi->value(), row.lo->value()};
}

void ProfilePanel::showRow(int r, const ProfileInputRow& v) {
    InputRow& row = rows_[std::size_t(r)];
    row.enabled->setChecked(v.enabled);
    {
        // Both sliders stay blocked until both hold their values; otherwise setting the high one
        // could start the low slider's rule with the old low value.
        const QSignalBlocker hi(row.hi);
        const QSignalBlocker lo(row.lo);
        row.hi->setValue(v.hiBarrier);
        row.lo->setValue(v.loBarrier);
    }
    showRowLabels(r);
}

void ProfilePanel::showRowLabels(int r) {
    // image_ is null until the first load, and until then the labels keep their text from the
    // form.
    if (!image_) return;
    InputRow& row = rows_[std::size_t(r)];
    // Row r is input r + 1; the image and the system's decimal separator decide how the positions
    // are worded.
    const ProfileBarrierLabels labels =
        ProfileRowLabels(r + 1, rowValues(r), *image_, DecimalSeparator(QLocale::system()));
    // A type with no reading leaves the labels as they were.
    if (labels.hi) row.hiText->setText(ShownReading(*labels.hi));
    if (labels.lo) row.loText->setText(ShownReading(*labels.lo));
}

ProfileSettings ProfilePanel::settings() const {
    ProfileSettings v;
    v.profileName = ui_->ComboBoxProfileName->currentText().toStdString();
    for (int r = 0; r < kProfileInputRows; ++r) v.inputs[std::size_t(r)] = rowValues(r);
    for (std::size_t i = 0; i < reactions_.size(); ++i) v.reactions[i] = reactions_[i]->currentIndex();
    return v;
}

void ProfilePanel::showSettings(const ProfileSettings& v) {
    ui_->ComboBoxProfileName->setEditText(QString::fromStdString(v.profileName));
    // showRow also refreshes the row's labels, which is why loadSection sets image_ first.
    for (int r = 0; r < kProfileInputRows; ++r) showRow(r, v.inputs[std::size_t(r)]);
    for (std::size_t i = 0; i < reactions_.size(); ++i) ShowListIndex(reactions_[i], v.reactions[i]);
}

void ProfilePanel::loadSection(SectionId section, const ConfigImage& image) {
    // Set before showSettings so showRowLabels can use it. The pointer is also used on later
    // slider drags, so the image must outlive those edits.
    image_ = &image;
    ProfileSettings v;
    LoadProfile(section.record(), v, image);
    showSettings(v);
}

void ProfilePanel::storeSection(SectionId section, ConfigImage& image) {
    // The settings are written to the same record number that loadSection read.
    StoreProfile(section.record(), settings(), image);
}

}  // namespace krx
