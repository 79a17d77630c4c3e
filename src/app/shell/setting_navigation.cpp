/*
 * Finds where a page edits a setting and takes the user there. The place comes from the page's
 * placeOf, and the window then selects the section. The scroll area, and for a table cell the
 * table too, are scrolled to the control, which also gets the focus. A short-lived frame is then
 * laid over the control.
 */
#include "app/shell/setting_navigation.h"

#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>

#include "app/pages/section_panel.h"
#include "app/shell/configurator_window.h"
#include "app/widgets/mark_overlay.h"

namespace krx {
namespace {

constexpr int kFlashMs = 900;

// A frame over the control for a moment; it takes no input.
void Flash(QWidget& page, const SettingPlace& place) {
    const QRect r = PlaceRect(place, page);
    // No frame is drawn for an empty rectangle.
    if (r.isEmpty()) return;
    auto* frame = new QWidget(&page);
    frame->setObjectName(QStringLiteral("SettingFlash"));
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setAttribute(Qt::WA_StyledBackground);
    const QColor colour = MarkColour(kMarkNotInController);
    // The border uses the mark colour in full and the fill uses the same colour at alpha 40 of
    // 255, so the control stays readable under it.
    frame->setStyleSheet(QStringLiteral("#SettingFlash { border: 3px solid %1; "
                                        "background: rgba(%2, %3, %4, 40); }")
                             .arg(colour.name())
                             .arg(colour.red())
                             .arg(colour.green())
                             .arg(colour.blue()));
    // The frame is 3 pixels larger on each side, the border's width, so the border lies around the
    // control rather than over it.
    frame->setGeometry(r.adjusted(-3, -3, 3, 3));
    frame->show();
    frame->raise();
    // The timer is bound to the frame, so if the frame goes with its page first, nothing is
    // called.
    QTimer::singleShot(kFlashMs, frame, &QObject::deleteLater);
}

}  // namespace

SettingPlace PlaceOfSetting(const ConfiguratorWindow& window, SectionId section,
                            std::string_view setting) {
    const SectionPanel* page = window.page(section);
    return page ? page->placeOf(setting) : SettingPlace{};
}

bool GoToSetting(ConfiguratorWindow& window, SectionId section, const std::string& setting) {
    const SettingPlace place = PlaceOfSetting(window, section, setting);
    if (!place.found()) return false;
    window.selectSection(section);
    if (auto* scroll = window.findChild<QScrollArea*>(QStringLiteral("ScrollBoxPanels"))) {
        scroll->ensureWidgetVisible(place.control);
    }
    // For a cell, the cell itself is made current and scrolled to, not just the table.
    if (auto* grid = qobject_cast<QTableWidget*>(place.control); grid && place.isCell()) {
        grid->setCurrentCell(place.row, place.column);
        grid->scrollToItem(grid->item(place.row, place.column));
    }
    place.control->setFocus(Qt::OtherFocusReason);
    // The frame is parented to the section's page, so it moves and goes away with that page.
    Flash(*window.page(section), place);
    return true;
}

}  // namespace krx
