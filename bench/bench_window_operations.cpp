// The GUI thread while "Считать" (F6), "Программировать" (F5) and, after a
// one-setting edit, "Программировать изменения" (Shift+F5) run from the real
// main window on krx-sim --pace (a pseudo-terminal at line rate): the
// longest gap of a 1 ms timer over every run, the restart delay included,
// how long each operation takes against the least time its frames need on
// the wire, and Shift+F5's time against F5's.
//
// usage: bench_window_operations [RUNS] [PATH-TO-KRX-SIM]
// Run it under Xvfb (DISPLAY) for a real window, or QT_QPA_PLATFORM=offscreen.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/shell/configurator_assembly.h"
#include "gui_stall.h"
#include "wire_bound.h"

using namespace krx;
using krx::bench::MeasureStallDuring;
using krx::bench::RunFor;
using krx::bench::Stall;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir workDir;
    QDir::setCurrent(workDir.path());

    QProcess sim;
    const bench::BenchSetup setup =
        bench::StartPacedSimulator(sim, app.arguments(), "bench_window_operations");
    if (setup.port.isEmpty()) return 1;
    AssemblyOptions options;
    options.window.portOverride = setup.port;
    Configurator live = AssembleConfigurator(std::move(options));
    live.window->show();
    const WindowActions& actions = live.window->actions();
    // Handed back: the actions unlocked (after a restart, once Timer2 has
    // started the monitor again).
    const auto waitIdle = [&] {
        QElapsedTimer waited;
        waited.start();
        while ((!actions.Programm->isEnabled() || live.operations->busy()) &&
               waited.elapsed() < 30000)
            RunFor(10);
    };
    waitIdle();

    std::vector<double> readSeconds;
    std::vector<double> programSeconds;
    std::vector<double> changedSeconds;
    int failures = 0;
    const auto timed = [&](std::vector<double>& into, QAction* action) {
        QElapsedTimer clock;
        clock.start();
        action->trigger();  // runs the whole operation, the window live meanwhile
        into.push_back(double(clock.nsecsElapsed()) / 1e9);
        if (!live.operations->lastOutcome().ok) ++failures;
        waitIdle();
    };
    const Stall stall = MeasureStallDuring([&] {
        for (int i = 0; i < setup.runs; ++i) {
            timed(readSeconds, actions.ReadConf);
            timed(programSeconds, actions.Programm);
            // One setting edited: connection 2's phone, in block 0.
            live.window->image().bytes()[104] = static_cast<std::uint8_t>('1' + i % 2);
            live.window->loadCurrentSection();
            timed(changedSeconds, actions.ProgramChanged);
        }
    });

    std::printf(
        "GUI stall while %d reads, %d programmings and %d programmings of the changes ran from the "
        "window (restart delays included): "
        "longest gap of a 1 ms timer %.1f ms (GUI thread busy %.1f ms of it), "
        "99.9th percentile %.1f ms, median %.2f ms (%zu ticks); %d operations failed\n",
        setup.runs, setup.runs, setup.runs, stall.pct(1.0), stall.longestGapCpuMs, stall.pct(0.999),
        stall.pct(0.5), stall.gapsUs.size(), failures);
    bench::Report("F6 \"Считать\", window", readSeconds, bench::ReadConfBound());
    bench::Report("F5 \"Программировать\", window", programSeconds, bench::ProgrammBound());
    bench::Report("Shift+F5, one block, window", changedSeconds, bench::ChangedOnlyBound(256));
    std::sort(programSeconds.begin(), programSeconds.end());
    std::sort(changedSeconds.begin(), changedSeconds.end());
    std::printf("Shift+F5 after a one-setting edit against F5: median %.3f s / %.3f s = %.2f\n",
                changedSeconds[changedSeconds.size() / 2], programSeconds[programSeconds.size() / 2],
                changedSeconds[changedSeconds.size() / 2] / programSeconds[programSeconds.size() / 2]);
    live.window.reset();
    bench::StopSimulator(sim);
    return failures == 0 ? 0 : 1;
}
