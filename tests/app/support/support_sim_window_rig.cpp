/*
 * Implements the rig's constructor and the helpers that drive its window. The constructor builds
 * the window with fake dialogs and a fake port that opens only under the simulator's port name. It
 * then takes over the monitor's start, so each start is counted and the controller's requests are
 * kept at the first one. WaitIdle polls the rig until it is handed back, and TypeSetting and
 * ChangeControl change editors the way a user would.
 */
#include "support/sim_window_rig.h"

#include <QElapsedTimer>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTableWidget>
#include <QSignalSpy>
#include <QtTest>

#include "support/fake_window_services.h"

namespace krx::test {

Rig::Rig(OperationController::CountdownRunner countdown, DirectCommandController::PcClock pcClock) {
    AssemblyOptions options;
    options.window.dialogs = std::make_unique<test::FakeDialogs>();
    // The fake port opens only under the simulator's name, and the override below selects that
    // name, so opening succeeds.
    options.window.port = std::make_unique<test::FakePort>(QStringList{sim::kSimPortName});
    options.window.portOverride = QString::fromLatin1(sim::kSimPortName);
    options.countdown = std::move(countdown);
    options.pcClock = std::move(pcClock);
    Configurator configurator = AssembleConfigurator(std::move(options));
    window = std::move(configurator.window);
    wiring = configurator.monitor;
    operations = configurator.operations;
    commands = configurator.commands;
    // The monitor starts as the wiring starts it; the rig only notes when.
    window->setMonitorControl(
        [this] {
            ++monitorStarts;
            // Kept only at the first start after quiet() has reset it, so later restarts do not
            // overwrite the operation's frames with the monitor's.
            if (!framesAtMonitorStart) framesAtMonitorStart = controller->requests();
            MonitorHost& host = wiring->host();
            // Each start takes the window's current port name and section, so a port chosen again
            // is picked up by the next start.
            host.setPortName(window->port().portName());
            host.shared().setSectionId(window->currentSectionId());
            host.start();
        },
        [this] { wiring->host().stop(); });
    window->show();
}

bool WaitIdle(const Rig& rig, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!rig.idle() && timer.elapsed() < ms) QTest::qWait(20);
    // Checked once more after the loop, so an idle state reached right at the deadline still
    // counts.
    return rig.idle();
}

bool TypeSetting(Rig& rig, SectionId section, const char* setting, const QString& text) {
    rig.window->selectSection(section);
    auto* edit = qobject_cast<QLineEdit*>(rig.window->page(section)->placeOf(setting).control);
    if (!edit) return false;
    // The spy is set up before setText, so a commit signalled during setText is caught; wait gives
    // false on timeout.
    QSignalSpy committed(rig.window.get(), &ConfiguratorWindow::imageEdited);
    edit->setText(text);
    return committed.wait(kEventWaitMs);
}

// Changes what a control shows the way a user would end up with it.
bool ChangeControl(const SettingPlace& place) {
    QWidget* c = place.control;
    if (place.isCell()) {
        auto* grid = qobject_cast<QTableWidget*>(c);
        QTableWidgetItem* item = grid->item(place.row, place.column);
        if (!item) {
            // An empty cell has no item, so one is created to give setText a target.
            grid->setItem(place.row, place.column, new QTableWidgetItem);
            item = grid->item(place.row, place.column);
        }
        item->setText(place.column == 1 ? QStringLiteral("0123456789AB") : QStringLiteral("25"));
    } else if (auto* list = qobject_cast<QComboBox*>(c)) {
        // The modulo wraps the list: with 4 items, index 3 goes to 0.
        list->setCurrentIndex((list->currentIndex() + 1) % list->count());
    } else if (auto* box = qobject_cast<QCheckBox*>(c)) {
        box->click();
    } else if (auto* slider = qobject_cast<QSlider*>(c)) {
        // At the maximum it steps down so the value always changes: maximum 10 gives 9.
        slider->setValue(slider->value() == slider->maximum() ? slider->value() - 1 : slider->value() + 1);
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(c)) {
        spin->stepBy(1);
    } else if (auto* edit = qobject_cast<QLineEdit*>(c)) {
        // A masked edit gets a fixed time-shaped text instead of an appended digit.
        edit->setText(edit->inputMask().isEmpty() ? edit->text() + "7" : QStringLiteral("12:34"));
    } else {
        return false;
    }
    return true;
}

}  // namespace krx::test
