#include "app/shell/edit_watch.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QTableWidget>

#include "app/pages/section_panel.h"
#include "config/body_settings.h"
#include "config/default_image.h"

namespace krx {
namespace {

// Every setting of the sections the tree shows, with its section.
class ShownSettings final : public BodyVisitor {
public:
    std::vector<std::pair<SectionId, std::string>> all;
    void beginPart(const BodyPart& part) override { section_ = part.section; }
    void text(const std::string& name, std::string&) override { add(name); }
    void flag(const std::string& name, bool&) override { add(name); }
    void number(const std::string& name, int&, int, int) override { add(name); }
    void choice(const std::string& name, int&, const ItemList&) override { add(name); }

private:
    void add(const std::string& name) {
        if (section_.isValid()) all.emplace_back(section_, name);
    }
    SectionId section_;
};

}  // namespace

EditWatch::EditWatch(const SectionPages& pages, QObject* parent) : QObject(parent) {
    // The names are the same whatever the values: the defaults list them.
    BodySettings settings = LoadBodySettings(DefaultImage());
    ShownSettings shown;
    VisitBodySettings(settings, shown);
    const QMetaMethod changed =
        metaObject()->method(metaObject()->indexOfSlot("onControlChanged()"));
    for (const auto& [section, name] : shown.all) {
        SectionPanel* page = pages.at(section);
        if (!page) continue;
        const SettingPlace place = page->placeOf(name);
        if (!place.found() || pageOf_.contains(place.control)) continue;
        pageOf_.insert(place.control, page);
        if (auto* grid = qobject_cast<QTableWidget*>(place.control); grid && place.isCell()) {
            connect(grid, &QTableWidget::cellChanged, this, [this, page] { emit pageEdited(page); });
            continue;
        }
        const QMetaProperty value = place.control->metaObject()->userProperty();
        if (value.hasNotifySignal()) connect(place.control, value.notifySignal(), this, changed);
    }
}

void EditWatch::onControlChanged() {
    if (SectionPanel* page = pageOf_.value(sender())) emit pageEdited(page);
}

}  // namespace krx
