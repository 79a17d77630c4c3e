/*
 * Ties the search field, the results list and SettingSearch together. Each change of the field's
 * text runs find and refills the list. Enter or activating a row passes the chosen match to
 * GoToSetting. matches_ keeps the results in the list's row order, so a row number picks its
 * match.
 */
#include "app/shell/setting_search_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/shell/configurator_window.h"
#include "app/shell/setting_navigation.h"

namespace krx {

SettingSearchBox::SettingSearchBox(ConfiguratorWindow& window)
    : QWidget(&window), window_(window), search_(window) {
    setObjectName(QStringLiteral("SettingSearchBox"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("SettingSearchField"));
    field_->setPlaceholderText(tr("Найти параметр (Ctrl+F)"));
    field_->setClearButtonEnabled(true);
    results_ = new QListWidget(this);
    results_->setObjectName(QStringLiteral("SettingSearchResults"));
    results_->hide();
    // A few lines: the tree below stays in sight.
    results_->setMaximumHeight(8 * results_->fontMetrics().height() + 8);
    layout->addWidget(field_);
    layout->addWidget(results_);

    // The shortcut belongs to the window, so the standard Find keys reach the field wherever the
    // focus is in the window.
    auto* shortcut = new QShortcut(QKeySequence::Find, &window);
    connect(shortcut, &QShortcut::activated, this, [this] {
        field_->setFocus(Qt::ShortcutFocusReason);
        field_->selectAll();
    });
    connect(field_, &QLineEdit::textChanged, this, &SettingSearchBox::showMatches);
    connect(field_, &QLineEdit::returnPressed, this,
            [this] { goTo(results_->currentRow() >= 0 ? results_->currentRow() : 0); });
    connect(results_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { goTo(results_->row(item)); });
    // The captions are read again in the language now on screen.
    connect(&window, &ConfiguratorWindow::textsChanged, this, [this] { search_.forgetWords(); });
}

void SettingSearchBox::showMatches(const QString& query) {
    matches_ = search_.find(query);
    results_->clear();
    for (const SearchMatch& m : matches_) results_->addItem(m.line);
    // Selecting the first row makes it the target of Enter until the user moves the selection.
    if (!matches_.empty()) results_->setCurrentRow(0);
    // The list shows for any query that is not blank, even with no matches, and hides when the
    // field holds nothing or only spaces.
    results_->setVisible(!query.trimmed().isEmpty());
}

void SettingSearchBox::goTo(int row) {
    if (row < 0 || row >= int(matches_.size())) return;
    const SearchMatch& m = matches_[std::size_t(row)];
    GoToSetting(window_, m.section, m.setting);
}

}  // namespace krx
