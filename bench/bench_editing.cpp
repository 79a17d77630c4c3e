// The GUI thread while the technician edits: the longest gap of a 1 ms timer
// while 200 edits are made through the controls, 20 on each of 10 pages,
// each committed into the image, the change marks recomputed and the list of
// changes, open, refilled after it;
// and how long the setting search takes to answer a keystroke.
//
// usage: bench_editing
// Run it under Xvfb (DISPLAY) for a real window, or QT_QPA_PLATFORM=offscreen.

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QSlider>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/pages/section_panel.h"
#include "app/shell/configurator_assembly.h"
#include "app/shell/setting_search.h"
#include "config/body_settings.h"
#include "gui_stall.h"

using namespace krx;
using krx::bench::MeasureStallDuring;
using krx::bench::RunFor;
using krx::bench::Stall;

namespace {

// Changes a list, a check box, a slider or an up-down; false for others.
bool Change(QWidget* control) {
    if (auto* list = qobject_cast<QComboBox*>(control); list && list->count() > 1) {
        list->setCurrentIndex((list->currentIndex() + 1) % list->count());
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
        box->click();
    } else if (auto* slider = qobject_cast<QSlider*>(control)) {
        slider->setValue(slider->value() == slider->maximum() ? slider->minimum() : slider->value() + 1);
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
        spin->stepBy(1);
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir workDir;
    QDir::setCurrent(workDir.path());
    AssemblyOptions options;
    options.window.portOverride = QStringLiteral("ttyKRXbenchNone");
    Configurator c = AssembleConfigurator(std::move(options));
    c.window->show();
    // The list of changes open: it follows every edit too.
    c.window->actions().EditChanges->trigger();
    RunFor(1000);

    // Ten pages, twenty visible controls each.
    const std::vector<int> pages = {1, 2, 10, 11, 12, 14, 19, 21, 25, 26};
    const Stall stall = MeasureStallDuring([&] {
        for (int index : pages) {
            const SectionId section = SectionId::FromIndex(index);
            c.window->selectSection(section);
            QCoreApplication::processEvents();
            SectionPanel* page = c.window->page(section);
            int edits = 0;
            for (int round = 0; round < 4 && edits < 20; ++round) {
                for (const ShownSetting& s : ShownSettings()) {
                    if (s.section != section || edits >= 20) continue;
                    QWidget* control = page->placeOf(s.name).control;
                    if (!control || !control->isVisible() || !control->isEnabled()) continue;
                    if (!Change(control)) continue;
                    ++edits;
                    // The commit and the marks run from the event loop, as
                    // after a click.
                    QCoreApplication::processEvents();
                }
            }
            std::printf("page %d: %d edits\n", index, edits);
        }
    });
    std::printf("longest stall of the GUI thread over 200 edits: %.1f ms (busy %.1f ms), "
                "99th percentile %.1f ms\n",
                stall.pct(1.0), stall.longestGapCpuMs, stall.pct(0.99));

    // The search, keystroke by keystroke.
    SettingSearch search(*c.window);
    QElapsedTimer first;
    first.start();
    (void)search.find(QStringLiteral("P"));
    const double firstMs = double(first.nsecsElapsed()) / 1e6;
    std::vector<double> ms;
    for (const QString& word : {QStringLiteral("PowerSignAverTime"), QStringLiteral("усредн"),
                                QStringLiteral("Соединение 3"), QStringLiteral("256 Sec")}) {
        for (int n = 1; n <= word.size(); ++n) {
            QElapsedTimer t;
            t.start();
            (void)search.find(word.left(n));
            ms.push_back(double(t.nsecsElapsed()) / 1e6);
        }
    }
    std::sort(ms.begin(), ms.end());
    std::printf("search: first query %.1f ms (reads the captions); a keystroke: median %.1f ms, "
                "longest %.1f ms over %zu keystrokes\n",
                firstMs, ms[ms.size() / 2], ms.back(), ms.size());
    return 0;
}
