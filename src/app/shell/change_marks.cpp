#include "app/shell/change_marks.h"

#include "config/body_description.h"
#include "config/default_image.h"

namespace krx {
namespace {

QString Key(SectionId section, const std::string& setting) {
    return QString::number(section.index()) + QLatin1Char('|') + QString::fromStdString(setting);
}

// The settings of the shown sections in which the two bodies differ.
void Collect(const ConfigImage& editor, const ConfigImage& reference, QSet<QString>& keys,
             QSet<int>& sections) {
    keys.clear();
    sections.clear();
    for (const SettingDifference& d : DiffBodies(editor, reference).settings) {
        if (!d.section.isValid()) continue;  // a record the tree does not show
        keys.insert(Key(d.section, d.name));
        sections.insert(d.section.index());
    }
}

}  // namespace

ChangeMarks::ChangeMarks(const ConfigImage& editor, QObject* parent)
    : QObject(parent), editor_(editor), default_(DefaultImage()) {}

void ChangeMarks::setControllerBody(const ConfigImage& controller) {
    controller_ = controller;
    recompute();
}

void ChangeMarks::forgetController() {
    controller_.reset();
    recompute();
}

void ChangeMarks::recompute() {
    Collect(editor_, default_, fromDefault_, sectionsFromDefault_);
    if (controller_) {
        Collect(editor_, *controller_, fromController_, sectionsFromController_);
    } else {
        fromController_.clear();
        sectionsFromController_.clear();
    }
    emit changed();
}

bool ChangeMarks::differsFromDefault(SectionId section, const std::string& setting) const {
    return fromDefault_.contains(Key(section, setting));
}

bool ChangeMarks::notInController(SectionId section, const std::string& setting) const {
    return fromController_.contains(Key(section, setting));
}

bool ChangeMarks::sectionDiffersFromDefault(SectionId section) const {
    return sectionsFromDefault_.contains(section.index());
}

bool ChangeMarks::sectionNotInController(SectionId section) const {
    return sectionsFromController_.contains(section.index());
}

}  // namespace krx
