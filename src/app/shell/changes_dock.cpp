/*
 * Builds a bottom dock that lists the changed settings known to ChangeMarks, filtered by two check
 * boxes, and jumps to a setting when a row is activated. The constructor builds the filters and
 * the list, then wires refill to each filter toggle, to the marks' changed signal and to the dock
 * becoming visible. Edits refill the list only while the dock is visible, so a hidden dock does no
 * work on edits. refill rebuilds every row from marks_.changes() and stores each row's section
 * index under kSectionRole, so goTo can turn a row back into a SectionId and a setting name.
 */
#include "app/shell/changes_dock.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/shell/change_marks.h"
#include "app/shell/configurator_window.h"
#include "app/shell/section_tree.h"
#include "app/shell/setting_navigation.h"
#include "app/shell/shown_setting_words.h"
#include "config/body_description.h"

namespace krx {
namespace {

// Item-data role on the setting column that holds the row's section index; refill writes it and
// goTo reads it back.
constexpr int kSectionRole = Qt::UserRole + 1;

}  // namespace

ChangesDock::ChangesDock(ConfiguratorWindow& window, const ChangeMarks& marks)
    : QDockWidget(tr("Изменения"), &window), window_(window), marks_(marks) {
    setObjectName(QStringLiteral("ChangesDock"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    auto* filters = new QHBoxLayout;
    fromDefault_ = new QCheckBox(tr("Отличия от значений по умолчанию"), body);
    fromDefault_->setObjectName(QStringLiteral("ChangesFromDefault"));
    fromDefault_->setChecked(true);
    fromController_ = new QCheckBox(tr("Отличия от контроллера"), body);
    fromController_->setObjectName(QStringLiteral("ChangesFromController"));
    fromController_->setChecked(true);
    filters->addWidget(fromDefault_);
    filters->addWidget(fromController_);
    filters->addStretch();
    layout->addLayout(filters);
    list_ = new QTreeWidget(body);
    list_->setObjectName(QStringLiteral("ChangesList"));
    list_->setRootIsDecorated(false);
    list_->setColumnCount(kColumns);
    list_->setHeaderLabels({tr("Параметр"), tr("Раздел"), tr("По умолчанию"), tr("В контроллере"),
                            tr("В редакторе")});
    // Columns fitted to their contents on every edit would cost more than
    // the refill itself: they are fitted when the list is opened.
    list_->setUniformRowHeights(true);
    // Users may drag the widths; the program itself sets them only through refill's
    // resizeColumnToContents calls.
    list_->header()->setSectionResizeMode(QHeaderView::Interactive);
    layout->addWidget(list_);
    setWidget(body);

    connect(fromDefault_, &QCheckBox::toggled, this, &ChangesDock::refill);
    connect(fromController_, &QCheckBox::toggled, this, &ChangesDock::refill);
    connect(list_, &QTreeWidget::itemActivated, this, &ChangesDock::goTo);
    // Only a list that is shown follows the edits.
    connect(&marks, &ChangeMarks::changed, this, [this] {
        if (isVisible()) refill();
    });
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible) refill();
    });
    // addDock starts the dock hidden; the EditChanges action shows it, raises it and focuses the
    // list, and showing it fires visibilityChanged, which refills the list.
    window.addDock(this, Qt::BottomDockWidgetArea, window.actions().EditChanges, list_);
}

void ChangesDock::refill() {
    const SettingValueWords& words = window_.texts().valueWords;
    list_->clear();
    QList<QTreeWidgetItem*> rows;
    for (const ChangedSetting& c : marks_.changes()) {
        // A row is shown when any of its reasons is ticked, so a setting that differs from both
        // the default and the controller stays while either box is checked; unticking both boxes
        // empties the list.
        const bool shown = (c.fromDefault && fromDefault_->isChecked()) ||
                           (c.notInController && fromController_->isChecked());
        if (!shown) continue;
        // A section with no tree node gives null here, and its row then has an empty section
        // column.
        QTreeWidgetItem* node = SectionItem(window_.sectionTree(), c.section);
        // Values are told as the setting's own control shows them.
        const auto inWords = [&words, control = PlaceOfSetting(window_, c.section, c.name).control](
                                 const std::optional<SettingValue>& value) {
            return value ? ShownValue(*value, words, control) : QString();
        };
        auto* row = new QTreeWidgetItem;
        row->setText(kSetting, QString::fromStdString(c.name));
        row->setText(kSection, node ? node->text(0) : QString());
        row->setText(kDefault, inWords(marks_.defaultValue(c.section, c.name)));
        // Until the controller's body is known, the controller column shows a dash; an empty cell
        // instead means that value is absent.
        row->setText(kController, marks_.controllerKnown()
                                      ? inWords(marks_.controllerValue(c.section, c.name))
                                      : QStringLiteral("—"));
        row->setText(kEditor, inWords(marks_.editorValue(c.section, c.name)));
        row->setData(kSetting, kSectionRole, c.section.index());
        rows << row;
    }
    list_->addTopLevelItems(rows);
    // The columns fit their words when rows come or go, not on every edit.
    if (rows.size() != shownRows_) {
        for (int c = 0; c < kColumns; ++c) list_->resizeColumnToContents(c);
    }
    shownRows_ = int(rows.size());
}

void ChangesDock::goTo(QTreeWidgetItem* item) {
    // An activation without an item does nothing.
    if (!item) return;
    // Rebuilds the target from the section index that refill stored and the name shown in the
    // setting column.
    GoToSetting(window_, SectionId::FromIndex(item->data(kSetting, kSectionRole).toInt()),
                item->text(kSetting).toStdString());
}

}  // namespace krx
