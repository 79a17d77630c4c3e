/*
 * Lists the sections a preset may draw its changed settings from. There is one checkable row per
 * Section, in the order of the vector given, and every row starts ticked. Row indices match that
 * vector's indices, so ticked() returns positions the caller can look up. Save is enabled only
 * while at least one row is ticked.
 */
#include "app/dialogs/preset_sections_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include "ui_preset_sections_dialog.h"

namespace krx {

PresetSectionsDialog::PresetSectionsDialog(const std::vector<Section>& sections, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::PresetSectionsDialog>()) {
    ui_->setupUi(this);
    QListWidget* list = ui_->ListPresetSections;
    for (const Section& s : sections) {
        // The %n takes the plural form from s.changed; a section titled "Входы" with 3 changes
        // reads "Входы (3)".
        auto* item = new QListWidgetItem(tr("%1 (%n)", nullptr, s.changed).arg(s.title), list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    // Nothing ticked, nothing to save.
    QPushButton* save = ui_->ButtonsPresetSections->button(QDialogButtonBox::Save);
    // Re-counted on every item change, so unticking the last row disables Save and ticking any row
    // enables it again.
    connect(list, &QListWidget::itemChanged, save, [this, save] { save->setEnabled(!ticked().empty()); });
}

PresetSectionsDialog::~PresetSectionsDialog() = default;

std::vector<int> PresetSectionsDialog::ticked() const {
    std::vector<int> rows;
    for (int i = 0; i < ui_->ListPresetSections->count(); ++i)
        if (ui_->ListPresetSections->item(i)->checkState() == Qt::Checked) rows.push_back(i);
    return rows;
}

}  // namespace krx
