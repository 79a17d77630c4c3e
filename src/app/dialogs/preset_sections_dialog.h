#pragma once
// "Сохранение шаблона": which sections a preset takes its changed settings
// from. Each section with a setting that differs from the defaults is a row,
// with the number of such settings, ticked at first.

#include <QDialog>
#include <QStringList>
#include <memory>
#include <vector>

namespace Ui {
class PresetSectionsDialog;
}

namespace krx {

class PresetSectionsDialog : public QDialog {
    Q_OBJECT
public:
    struct Section {
        QString title;  // as the tree shows it
        int changed = 0;
    };

    explicit PresetSectionsDialog(const std::vector<Section>& sections, QWidget* parent = nullptr);
    ~PresetSectionsDialog() override;

    // The indices of the ticked rows, in order.
    std::vector<int> ticked() const;

private:
    std::unique_ptr<Ui::PresetSectionsDialog> ui_;
};

}  // namespace krx
