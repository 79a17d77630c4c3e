/*
 * Reports which section page an edit came from. Each shown setting's control is connected once:
 * grid cells through cellChanged, and other controls through the notify signal of their user
 * property. Every change emits pageEdited with the page that owns the control.
 */
#include "app/shell/edit_watch.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QTableWidget>

#include "app/pages/section_panel.h"
#include "config/body_settings.h"

namespace krx {

EditWatch::EditWatch(const SectionPages& pages, QObject* parent) : QObject(parent) {
    const QMetaMethod changed =
        metaObject()->method(metaObject()->indexOfSlot("onControlChanged()"));
    for (const auto& [section, name] : ShownSettings()) {
        SectionPanel* page = pages.at(section);
        if (!page) continue;
        const SettingPlace place = page->placeOf(name);
        // A control shared by several sections is connected only once, to the first page found.
        if (!place.found() || pageOf_.contains(place.control)) continue;
        pageOf_.insert(place.control, page);
        if (auto* grid = qobject_cast<QTableWidget*>(place.control); grid && place.isCell()) {
            connect(grid, &QTableWidget::cellChanged, this, [this, page] { emit pageEdited(page); });
            continue;
        }
        const QMetaProperty value = place.control->metaObject()->userProperty();
        // A control whose user property has no notify signal is not watched.
        if (value.hasNotifySignal()) connect(place.control, value.notifySignal(), this, changed);
    }
}

void EditWatch::onControlChanged() {
    if (SectionPanel* page = pageOf_.value(sender())) emit pageEdited(page);
}

}  // namespace krx
