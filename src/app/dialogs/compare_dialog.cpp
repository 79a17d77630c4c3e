#include "app/dialogs/compare_dialog.h"

#include <QTreeWidget>

#include "device/text_bridge.h"
#include "ui_compare_dialog.h"

namespace krx {

namespace {

QString HexByte(std::uint8_t b) { return QString::asprintf("%02X", b); }

}  // namespace

CompareDialog::CompareDialog(const BodyDifferences& differences, const SettingValueWords& words,
                             const QString& second, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CompareDialog>()) {
    ui_->setupUi(this);
    QTreeWidget* tree = ui_->TreeCompare;
    tree->headerItem()->setText(3, second);
    for (const SettingDifference& d : differences.settings) {
        auto* item = new QTreeWidgetItem(
            tree, {FromUtf8(d.part), FromUtf8(d.name), FromUtf8(ValueInWords(d.a, words)),
                   FromUtf8(ValueInWords(d.b, words))});
        item->setData(0, Qt::UserRole, d.section.index());
    }
    for (const ByteDifference& b : differences.bytes) {
        auto* item =
            new QTreeWidgetItem(tree, {FromUtf8(words.noSetting),
                                       FromUtf8(words.byte) + ' ' + QString::number(b.offset),
                                       HexByte(b.a), HexByte(b.b)});
        item->setData(0, Qt::UserRole, -1);
    }
    for (int c = 0; c < tree->columnCount(); ++c) tree->resizeColumnToContents(c);
    if (differences.empty()) ui_->LabelCompareSummary->setText(FromUtf8(words.noDifferences));
    connect(tree, &QTreeWidget::itemDoubleClicked, this, &CompareDialog::choose);
    connect(ui_->ButtonCompareClose, &QPushButton::clicked, this, &QDialog::close);
}

CompareDialog::~CompareDialog() = default;

void CompareDialog::choose(QTreeWidgetItem* item) {
    const SectionId section = item ? SectionId::FromIndex(item->data(0, Qt::UserRole).toInt()) : SectionId();
    if (section.isValid()) emit sectionChosen(section);
}

}  // namespace krx
