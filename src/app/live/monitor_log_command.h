#pragma once
// "Записывать журнал монитора...": a click asks for the folder and starts the
// monitor log there (the item is checked, its hint names the file), the
// next click stops it. A log that cannot be written stops and says why.

#include <QObject>

namespace krx {

class ConfiguratorWindow;
class TrendRecorder;

class MonitorLogCommand : public QObject {
    Q_OBJECT
public:
    MonitorLogCommand(ConfiguratorWindow& window, TrendRecorder& recorder);

private:
    void toggle(bool on);
    void showState();

    ConfiguratorWindow& window_;
    TrendRecorder& recorder_;
};

}  // namespace krx
