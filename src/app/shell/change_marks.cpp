/*
 * Tracks, for each setting of the tree's shown sections, whether the editor's image differs from
 * the built-in defaults and from the controller's last known body. DescribeBody flattens each
 * image into a hash keyed "section index|setting name". The defaults' hash is built once, the
 * controller's each time its body is set, and recompute() compares the editor's current
 * description with both and emits changed(). controllerIdentified uses the serial to decide
 * whether a body received before identification is kept, or whether the newest copy in the history
 * is loaded instead.
 */
#include "app/shell/change_marks.h"

#include <utility>

#include "config/body_description.h"
#include "config/body_settings.h"
#include "config/config_file.h"
#include "config/config_history.h"
#include "config/default_image.h"

namespace krx {
namespace {

// For example, section index 7 and "Scenario3.RepeatCount" give "7|Scenario3.RepeatCount".
QString Key(SectionId section, const std::string& setting) {
    return QString::number(section.index()) + QLatin1Char('|') + QString::fromStdString(setting);
}

QHash<QString, SettingValue> ValuesOf(const ConfigImage& image) {
    QHash<QString, SettingValue> values;
    for (const SettingEntry& e : DescribeBody(image).settings) {
        // Entries without a valid section are left out, so they never count as changes.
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

// default_ is declared, and so initialised, before defaultValues_, so the hash is built from a
// complete image. editor_ is a reference, so the image it names must outlive this object. Until
// the first recompute() all sets are empty.
ChangeMarks::ChangeMarks(const ConfigImage& editor, QObject* parent)
    : QObject(parent), editor_(editor), default_(DefaultImage()), defaultValues_(ValuesOf(default_)) {}

void ChangeMarks::setControllerBody(const ConfigImage& controller, const QDateTime& at) {
    // An operation's body is of the controller identified last; before any
    // identification, of the next one.
    if (serial_.isEmpty()) adoptSerial_ = true;
    controller_ = controller;
    controllerKnownAt_ = at;
    controllerValues_ = ValuesOf(controller);
    recompute();
}

void ChangeMarks::forgetController() {
    controller_.reset();
    controllerKnownAt_ = {};
    controllerValues_.clear();
    recompute();
}

void ChangeMarks::controllerIdentified(const QString& serial, const QString& workingDirectory) {
    // The same serial again leaves the known body as it is.
    if (serial == serial_) return;
    serial_ = serial;
    // std::exchange clears the flag and returns its old value, so the first identification after
    // an unattributed body only records the serial.
    if (std::exchange(adoptSerial_, false)) return;
    const std::vector<HistoryEntry> kept =
        ListHistory(std::filesystem::path(workingDirectory.toStdString()), serial.toStdString());
    // The newest copy that reads as a configuration.
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        ConfigImage copy;
        if (ReadConfigFile(copy, it->file.string()) != 0) continue;
        // A time that does not parse gives an invalid QDateTime, which is still used as the known
        // time.
        const QDateTime at = QDateTime::fromString(QString::fromStdString(it->time),
                                                   QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
        setControllerBody(copy, at);
        // Clears the flag that setControllerBody sets whenever serial_ is empty, so a copy loaded
        // here is never adopted by a later identification.
        adoptSerial_ = false;
        return;
    }
    // With no readable copy the previous body is dropped, and nothing is marked as missing from
    // the controller.
    forgetController();
}

std::optional<SettingValue> ChangeMarks::defaultValue(SectionId section,
                                                      const std::string& setting) const {
    return Find(defaultValues_, section, setting);
}

std::optional<SettingValue> ChangeMarks::controllerValue(SectionId section,
                                                         const std::string& setting) const {
    return Find(controllerValues_, section, setting);
}

// Rebuilds every set from scratch. A setting counts as differing only when the reference has it
// and its value is unequal, so a setting absent from a reference is never marked against it.
void ChangeMarks::recompute() {
    // The references' values are read once, when they become known; the
    // editor's body is described once per edit.
    fromDefault_.clear();
    fromController_.clear();
    sectionsFromDefault_.clear();
    sectionsFromController_.clear();
    editorValues_.clear();
    for (const SettingEntry& e : DescribeBody(editor_).settings) {
        if (!e.section.isValid()) continue;  // a record the tree does not show
        const QString key = Key(e.section, e.name);
        const auto differs = [&](const QHash<QString, SettingValue>& reference) {
            const auto it = reference.constFind(key);
            return it != reference.constEnd() && !(*it == e.value);
        };
        const bool fromDefault = differs(defaultValues_);
        // Without a controller body nothing is marked against the controller.
        const bool fromController = controller_ && differs(controllerValues_);
        if (fromDefault) {
            fromDefault_.insert(key);
            sectionsFromDefault_.insert(e.section.index());
        }
        if (fromController) {
            fromController_.insert(key);
            sectionsFromController_.insert(e.section.index());
        }
        // Only differing settings keep their editor value, which is what editorValue() returns.
        if (fromDefault || fromController) editorValues_.insert(key, e.value);
    }
    emit changed();
}

std::vector<ChangedSetting> ChangeMarks::changes() const {
    std::vector<ChangedSetting> all;
    // The order comes from ShownSettings, not from the hash order.
    for (const ShownSetting& s : ShownSettings()) {
        const QString key = Key(s.section, s.name);
        const bool fromDefault = fromDefault_.contains(key);
        const bool notInController = fromController_.contains(key);
        if (fromDefault || notInController) all.push_back({s.section, s.name, fromDefault, notInController});
    }
    return all;
}

std::optional<SettingValue> ChangeMarks::editorValue(SectionId section,
                                                     const std::string& setting) const {
    return Find(editorValues_, section, setting);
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
