#pragma once
// "Различия конфигураций": the settings in which two configurations differ,
// one row each (section, setting, the two values in the window's words),
// then the differing bytes that belong to no setting. Double-clicking a row
// asks for its section in the tree. It may offer to take the right-hand
// values of the settings ticked (the controller's, a preset's).

#include <QDialog>
#include <QString>
#include <memory>

#include "config/body_description.h"
#include "config/section_id.h"
#include "device/translation.h"

class QTreeWidgetItem;

namespace Ui {
class CompareDialog;
}

namespace krx {

class CompareDialog : public QDialog {
    Q_OBJECT
public:
    // `second` names the right-hand column ("В контроллере", "В копии ...");
    // `tell` gives the settings' sections and values as the window shows them.
    CompareDialog(const BodyDifferences& differences, const SettingValueWords& words,
                  const SettingWords& tell, const QString& second, QWidget* parent = nullptr);
    ~CompareDialog() override;

    // Asks for the section of `item`'s row; a row of no shown section asks nothing.
    void choose(QTreeWidgetItem* item);

    // Gives each setting's row a check box (ticked or not) and shows the
    // button `take` that asks for the ticked rows' right-hand values; it
    // is enabled while a row is ticked.
    // `close`, when given, renames the close button ("Отмена").
    void offerTaking(const QString& take, bool ticked, const QString& close = {});
    // The ticked settings with their right-hand values.
    std::vector<SettingEntry> tickedSettings() const;

signals:
    void sectionChosen(SectionId section);
    void takeRequested();

private:
    void updateTakeButton();

    std::unique_ptr<Ui::CompareDialog> ui_;
    std::vector<SettingDifference> settings_;  // row i is settings_[i]
};

}  // namespace krx
