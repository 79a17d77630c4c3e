#pragma once
// What the editor's configuration has changed, setting by setting, against
// two references: the built-in defaults, and the body the controller
// attached now holds (as last read from it, programmed into it or compared
// with it). Recomputed from the image after every edit.

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "config/body_description.h"
#include "config/config_image.h"
#include "config/section_id.h"

namespace krx {

// A setting that differs from a reference, in the tree's order.
struct ChangedSetting {
    SectionId section;
    std::string name;
    bool fromDefault = false;
    bool notInController = false;
};

class ChangeMarks : public QObject {
    Q_OBJECT
public:
    explicit ChangeMarks(const ConfigImage& editor, QObject* parent = nullptr);

    // The body the controller holds now, as an operation has just shown it
    // (or as a kept copy of `at` says).
    void setControllerBody(const ConfigImage& controller, const QDateTime& at = QDateTime::currentDateTime());
    void forgetController();
    // The monitor has identified the controller `serial` (the 32 hex digits
    // of the history's folders). Another controller than the one whose body
    // is known brings its newest copy kept in `workingDirectory`'s history,
    // or none.
    void controllerIdentified(const QString& serial, const QString& workingDirectory);
    bool controllerKnown() const { return controller_.has_value(); }
    // When the controller's body became known.
    QDateTime controllerKnownAt() const { return controllerKnownAt_; }

    // A setting's value in the defaults, and in the controller's body (none
    // while that is unknown).
    std::optional<SettingValue> defaultValue(SectionId section, const std::string& setting) const;
    std::optional<SettingValue> controllerValue(SectionId section, const std::string& setting) const;

    // Compares the editor's image with both references again.
    void recompute();

    bool differsFromDefault(SectionId section, const std::string& setting) const;
    // The editor's value is not what the controller holds.
    bool notInController(SectionId section, const std::string& setting) const;
    bool sectionDiffersFromDefault(SectionId section) const;
    bool sectionNotInController(SectionId section) const;
    // Every setting that differs from either reference, in the tree's order.
    std::vector<ChangedSetting> changes() const;
    // The editor's value of a setting that differs from either reference.
    std::optional<SettingValue> editorValue(SectionId section, const std::string& setting) const;

    int changeCount() const { return int(fromDefault_.size()); }
    int notInControllerCount() const { return int(fromController_.size()); }

signals:
    void changed();

private:
    const ConfigImage& editor_;
    ConfigImage default_;
    std::optional<ConfigImage> controller_;
    QDateTime controllerKnownAt_;
    QString serial_;            // the controller the known body is of
    bool adoptSerial_ = false;  // the body came before any identification
    // "section|setting" -> value, for the shown sections.
    QHash<QString, SettingValue> defaultValues_;
    QHash<QString, SettingValue> controllerValues_;
    QHash<QString, SettingValue> editorValues_;  // of the differing settings
    // "section|setting" of the settings of the shown sections that differ.
    QSet<QString> fromDefault_;
    QSet<QString> fromController_;
    QSet<int> sectionsFromDefault_;
    QSet<int> sectionsFromController_;
};

}  // namespace krx
