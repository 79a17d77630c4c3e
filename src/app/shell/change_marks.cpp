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

QHash<QString, SettingValue> ValuesOf(const ConfigImage& image) {
    QHash<QString, SettingValue> values;
    for (const SettingEntry& e : DescribeBody(image).settings) {
        if (e.section.isValid()) values.insert(Key(e.section, e.name), e.value);
    }
    return values;
}

std::optional<SettingValue> Find(const QHash<QString, SettingValue>& values, SectionId section,
                                 const std::string& setting) {
    const auto it = values.constFind(Key(section, setting));
    if (it == values.constEnd()) return std::nullopt;
    return *it;
}

}  // namespace

ChangeMarks::ChangeMarks(const ConfigImage& editor, QObject* parent)
    : QObject(parent), editor_(editor), default_(DefaultImage()), defaultValues_(ValuesOf(default_)) {}

void ChangeMarks::setControllerBody(const ConfigImage& controller) {
    controller_ = controller;
    controllerKnownAt_ = QDateTime::currentDateTime();
    controllerValues_ = ValuesOf(controller);
    recompute();
}

void ChangeMarks::forgetController() {
    controller_.reset();
    controllerKnownAt_ = {};
    controllerValues_.clear();
    recompute();
}

std::optional<SettingValue> ChangeMarks::defaultValue(SectionId section,
                                                      const std::string& setting) const {
    return Find(defaultValues_, section, setting);
}

std::optional<SettingValue> ChangeMarks::controllerValue(SectionId section,
                                                         const std::string& setting) const {
    return Find(controllerValues_, section, setting);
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
