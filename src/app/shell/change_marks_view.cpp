/*
 * Shows ChangeMarks in the main window: a count in the status bar, bold text and an icon on the
 * section tree's items, and marks and tool-tips on the current page's controls. refresh() runs on
 * each changed() signal and redraws all three; a section switch redraws only the page. Each page
 * gets one MarkOverlay, created the first time the page is marked and kept in overlays_.
 */
#include "app/shell/change_marks_view.h"

#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QTreeWidget>

#include "app/pages/section_panel.h"
#include "app/shell/change_marks.h"
#include "app/shell/configurator_window.h"
#include "app/shell/section_tree.h"
#include "app/shell/shown_setting_words.h"
#include "app/widgets/mark_overlay.h"
#include "config/body_description.h"
#include "config/body_settings.h"

namespace krx {
namespace {

// Where a control keeps what this view appended to its tool-tip.
constexpr const char* kAppended = "krxSettingToolTip";

}  // namespace

ChangeMarksView::ChangeMarksView(ConfiguratorWindow& window, const ChangeMarks& marks)
    : QObject(&window), window_(window), marks_(marks) {
    // The label is parented to the status bar.
    count_ = new QLabel(window.statusBar());
    count_->setObjectName(QStringLiteral("ChangeCount"));
    count_->setToolTip(
        tr("● — отличается от значения по умолчанию; ▲ — ещё не записано в контроллер"));
    window.statusBar()->addPermanentWidget(count_);
    connect(&marks, &ChangeMarks::changed, this, &ChangeMarksView::refresh);
    connect(&window, &ConfiguratorWindow::sectionChanged, this, &ChangeMarksView::markPage);
    // Paints once at construction, since no changed() signal has arrived yet.
    refresh();
}

void ChangeMarksView::refresh() {
    // The not-in-controller count appears only once a controller body is known.
    count_->setText(marks_.controllerKnown()
                        ? tr("Изменено: %1 / не в контроллере: %2")
                              .arg(marks_.changeCount())
                              .arg(marks_.notInControllerCount())
                        : tr("Изменено: %1").arg(marks_.changeCount()));
    markTree();
    markPage();
}

void ChangeMarksView::markTree() {
    // The icon is built once per process.
    static const QIcon kIcon = NotInControllerIcon();
    QTreeWidget& tree = window_.sectionTree();
    for (int i = 0; i < SectionId::kCount; ++i) {
        const SectionId section = SectionId::FromIndex(i);
        QTreeWidgetItem* item = SectionItem(tree, section);
        if (!item) continue;
        // Only what changes is set: every change lays the tree out again.
        const bool bold = marks_.sectionDiffersFromDefault(section);
        if (item->font(0).bold() != bold) {
            QFont font = item->font(0);
            font.setBold(bold);
            item->setFont(0, font);
        }
        const bool marked = marks_.sectionNotInController(section);
        // isNull() equal to marked means the icon is out of step with the mark: an icon without a
        // mark, or a mark without an icon.
        if (item->icon(0).isNull() == marked) item->setIcon(0, marked ? kIcon : QIcon());
    }
}

void ChangeMarksView::markPage() {
    const SectionId section = window_.currentSectionId();
    SectionPanel* page = window_.page(section);
    if (!page) return;
    // operator[] inserts a null pointer on a page's first visit; it is then replaced by an overlay
    // parented to that page.
    MarkOverlay*& overlay = overlays_[page];
    if (!overlay) overlay = new MarkOverlay(page);
    QVector<SettingMark> marks;
    for (const ShownSetting& s : ShownSettings()) {
        if (s.section != section) continue;
        unsigned kinds = 0;
        if (marks_.differsFromDefault(section, s.name)) kinds |= kMarkFromDefault;
        if (marks_.notInController(section, s.name)) kinds |= kMarkNotInController;
        const SettingPlace place = page->placeOf(s.name);
        // Tool-tips are updated for every shown setting of the section, marked or not, so the
        // reference values show even when they are equal.
        explain(section, s.name, place);
        if (kinds != 0) marks.push_back({place, kinds});
    }
    overlay->setMarks(std::move(marks));
}

void ChangeMarksView::explain(SectionId section, const std::string& setting,
                              const SettingPlace& place) {
    if (!place.found()) return;
    // A cell's tool-tip is its item's data: changing it would read as an
    // edit of the grid, whose own rules act on every change.
    if (place.isCell()) return;
    const auto told = [&words = window_.texts().valueWords, control = place.control](
                          const SettingValue& value) { return ShownValue(value, words, control); };
    QString block = QString::fromStdString(setting);
    if (const auto value = marks_.defaultValue(section, setting)) {
        block += QLatin1Char('\n') + tr("По умолчанию: %1").arg(told(*value));
    }
    if (const auto value = marks_.controllerValue(section, setting)) {
        block += QLatin1Char('\n') +
                 tr("В контроллере: %1 (%2)")
                     .arg(told(*value),
                          QLocale().toString(marks_.controllerKnownAt(), QLocale::ShortFormat));
    }
    // The page's own hint stays in front: what this view appended last time
    // is taken off first, whatever the page has put there since.
    const auto explained = [&block](const QString& tip, const QString& appended) {
        // For example, a tip "Hint\n\nX" whose stored appended text is "\n\nX" gives the base
        // "Hint". If the page has since replaced the tip, the ending no longer matches and the
        // whole new tip is the base.
        const QString base =
            !appended.isEmpty() && tip.endsWith(appended) ? tip.chopped(appended.size()) : tip;
        // The blank-line separator is used only after a non-empty base and is stored as part of
        // the appended text, so it is removed along with it next time.
        const QString now = base.isEmpty() ? block : QStringLiteral("\n\n") + block;
        return std::make_pair(base + now, now);
    };
    QWidget* control = place.control;
    const auto [tip, appended] = explained(control->toolTip(), control->property(kAppended).toString());
    control->setProperty(kAppended, appended);
    control->setToolTip(tip);
}

}  // namespace krx
