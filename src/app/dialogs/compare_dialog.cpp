/*
 * Shows a BodyDifferences as a tree: one row per setting difference first, then one row per raw
 * byte difference. Setting rows keep their section index in UserRole, so a double-click emits
 * sectionChosen; byte rows store -1 and are never checkable. offerTaking turns the setting rows
 * into check boxes and shows the take button, and tickedSettings reads the ticks back by row
 * position against the copied settings_. That pairing holds only while the setting rows stay the
 * first rows, in the same order.
 */
#include "app/dialogs/compare_dialog.h"

#include <QTreeWidget>

#include "device/text_bridge.h"
#include "ui_compare_dialog.h"

namespace krx {

namespace {

// Two uppercase hex digits, for example 10 gives "0A".
QString HexByte(std::uint8_t b) { return QString::asprintf("%02X", b); }

}  // namespace

CompareDialog::CompareDialog(const BodyDifferences& differences, const SettingValueWords& words,
                             const SettingWords& tell, const QString& second, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CompareDialog>()), settings_(differences.settings) {
    ui_->setupUi(this);
    QTreeWidget* tree = ui_->TreeCompare;
    // Column 3 shows side b, the second body, so its header carries that body's name; the form
    // supplies the other headers.
    tree->headerItem()->setText(3, second);
    for (const SettingDifference& d : differences.settings) {
        auto* item = new QTreeWidgetItem(
            tree, {tell.section(d.section, d.part), FromUtf8(d.name),
                   tell.value(d.section, d.name, d.a), tell.value(d.section, d.name, d.b)});
        item->setData(0, Qt::UserRole, d.section.index());
    }
    for (const ByteDifference& b : differences.bytes) {
        auto* item =
            new QTreeWidgetItem(tree, {FromUtf8(words.noSetting),
                                       FromUtf8(words.byte) + ' ' + QString::number(b.offset),
                                       HexByte(b.a), HexByte(b.b)});
        // -1 marks a row with no section for choose().
        item->setData(0, Qt::UserRole, -1);
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);  // nothing to take
    }
    for (int c = 0; c < tree->columnCount(); ++c) tree->resizeColumnToContents(c);
    if (differences.empty()) ui_->LabelCompareSummary->setText(FromUtf8(words.noDifferences));
    connect(tree, &QTreeWidget::itemDoubleClicked, this, &CompareDialog::choose);
    connect(ui_->ButtonCompareClose, &QPushButton::clicked, this, &QDialog::close);
    connect(ui_->ButtonCompareTake, &QPushButton::clicked, this, &CompareDialog::takeRequested);
    connect(tree, &QTreeWidget::itemChanged, this, &CompareDialog::updateTakeButton);
}

void CompareDialog::offerTaking(const QString& take, bool ticked, const QString& close) {
    if (!close.isEmpty()) ui_->ButtonCompareClose->setText(close);
    QTreeWidget* tree = ui_->TreeCompare;
    // Blocks itemChanged while ticks are set in bulk, so updateTakeButton runs once at the end
    // instead of once per row.
    const QSignalBlocker quiet(tree);
    for (std::size_t i = 0; i < settings_.size(); ++i) {
        // Row i is settings_[i] because the setting rows were added first, in the same order.
        QTreeWidgetItem* item = tree->topLevelItem(int(i));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    }
    tree->resizeColumnToContents(0);
    ui_->ButtonCompareTake->setText(take);
    ui_->ButtonCompareTake->setVisible(true);
    updateTakeButton();
}

std::vector<SettingEntry> CompareDialog::tickedSettings() const {
    std::vector<SettingEntry> ticked;
    for (std::size_t i = 0; i < settings_.size(); ++i) {
        if (ui_->TreeCompare->topLevelItem(int(i))->checkState(0) != Qt::Checked) continue;
        const SettingDifference& d = settings_[i];
        // The value taken is b, the second body's value of that setting.
        ticked.push_back({d.part, d.section, d.name, d.b});
    }
    return ticked;
}

void CompareDialog::updateTakeButton() {
    // Rebuilds the ticked list on each itemChanged; the button is enabled only while at least one
    // setting row is ticked.
    ui_->ButtonCompareTake->setEnabled(!tickedSettings().empty());
}

CompareDialog::~CompareDialog() = default;

void CompareDialog::choose(QTreeWidgetItem* item) {
    // A null item gives a default SectionId; only a valid section is emitted.
    const SectionId section = item ? SectionId::FromIndex(item->data(0, Qt::UserRole).toInt()) : SectionId();
    if (section.isValid()) emit sectionChosen(section);
}

}  // namespace krx
