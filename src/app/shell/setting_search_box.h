#pragma once
// The search field above the section tree (Ctrl+F) and its list of
// matches, filled as the technician types. Enter or a double click goes to
// the setting.

#include <QWidget>
#include <vector>

#include "app/shell/setting_search.h"

class QLineEdit;
class QListWidget;

namespace krx {

class ConfiguratorWindow;

class SettingSearchBox : public QWidget {
    Q_OBJECT
public:
    explicit SettingSearchBox(ConfiguratorWindow& window);

    QLineEdit* field() const { return field_; }
    QListWidget* results() const { return results_; }

private:
    void showMatches(const QString& query);
    void goTo(int row);

    ConfiguratorWindow& window_;
    SettingSearch search_;
    QLineEdit* field_ = nullptr;
    QListWidget* results_ = nullptr;
    std::vector<SearchMatch> matches_;
};

}  // namespace krx
