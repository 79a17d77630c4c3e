/*
 * Moves the settings between each section's page and the shared configuration image as the user
 * changes sections. switchTo stores the page being left, then fills the new page with filling_ set
 * and shows it alone in the stack. storeCurrent, loadCurrent and commitCurrent repeat one
 * direction of that transfer for the current section.
 */
#include "app/shell/section_switcher.h"

#include <QLabel>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <utility>

#include "app/pages/section_panel.h"

namespace krx {

SectionSwitcher::SectionSwitcher(ConfigImage& image, PanelLookup panels, QStackedWidget& stack)
    : image_(image), panels_(std::move(panels)), stack_(stack) {}

SectionPanel* SectionSwitcher::currentPanel() const { return panels_(current_); }

void SectionSwitcher::switchTo(SectionId section, const QString& nodeText) {
    if (SectionPanel* leaving = currentPanel()) {
        if (!leaving->allowsControllerActions() && actionsHook_) actionsHook_(true);
    }
    // std::exchange sets storeOnLeave_ back to true whatever it held, so forgetShownValues() skips
    // the store for this one switch only.
    if (std::exchange(storeOnLeave_, true)) storeCurrent();

    current_ = section;
    SectionPanel* panel = panels_(section);
    // A section with no page still becomes current; the stack keeps showing the page that was
    // already in front.
    if (!panel) return;
    // The rollback clears filling_ on return, so the control changes made by loadSection reach
    // commitCurrent and are not taken for edits.
    const QScopedValueRollback<bool> filling(filling_, true);
    if (QLabel* header = panel->headerLabel()) header->setText(nodeText);
    panel->adaptToModel(section);
    if (!panel->allowsControllerActions() && actionsHook_) actionsHook_(false);
    if (panel->keepsSettings()) panel->loadSection(section, image_);
    bringToFront(panel);
}

void SectionSwitcher::bringToFront(SectionPanel* panel) {
    for (int i = stack_.count() - 1; i >= 0; --i) {
        QWidget* page = stack_.widget(i);
        if (page != panel) stack_.removeWidget(page);
    }
    if (stack_.indexOf(panel) < 0) stack_.addWidget(panel);
    stack_.setCurrentWidget(panel);
}

void SectionSwitcher::storeCurrent() {
    SectionPanel* panel = currentPanel();
    if (panel && panel->keepsSettings()) panel->storeSection(current_, image_);
}

void SectionSwitcher::loadCurrent() {
    SectionPanel* panel = currentPanel();
    const QScopedValueRollback<bool> filling(filling_, true);
    if (panel && panel->keepsSettings()) panel->loadSection(current_, image_);
}

void SectionSwitcher::commitCurrent() {
    SectionPanel* panel = currentPanel();
    if (!filling_ && panel && panel->keepsSettings()) panel->commitSection(current_, image_);
}

}  // namespace krx
