// The GUI thread while the technician edits: the longest gap of a 1 ms timer
// while 200 edits are made through the controls, 20 on each of 10 pages,
// each committed into the image, the change marks recomputed and the list of
// changes, open, refilled after it; the same over 200 undos and redos of
// those edits, each landing on its page; how long a preset of 50 settings
// takes to read and preview, and to apply as one step;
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
#include <set>
#include <vector>

#include "app/pages/section_panel.h"
#include "app/shell/configurator_assembly.h"
#include "app/shell/edit_history.h"
#include "config/default_image.h"
#include "config/readable_config.h"
#include "config/setting_changes.h"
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

    // Undo and redo across the pages: 100 of each, through the menu's actions.
    const Stall undoStall = MeasureStallDuring([&] {
        for (QAction* action : {c.window->actions().EditUndo, c.window->actions().EditRedo}) {
            for (int i = 0; i < 100; ++i) {
                action->trigger();
                QCoreApplication::processEvents();
            }
        }
    });
    std::printf("longest stall of the GUI thread over 100 undos and 100 redos across the pages: %.1f ms "
                "(busy %.1f ms), 99th percentile %.1f ms\n",
                undoStall.pct(1.0), undoStall.longestGapCpuMs, undoStall.pct(0.99));

    // A preset of 50 of the settings just edited, applied onto the defaults.
    std::vector<SettingEntry> edited = SettingsDifferingFrom(c.window->image(), DefaultImage());
    edited.resize(std::min<std::size_t>(edited.size(), 50));
    std::set<std::string> fifty;
    for (const SettingEntry& e : edited) fifty.insert(e.part + '\n' + e.name);
    const std::string preset = ChangedSettingsAsText(c.window->image(), TextFormat::Toml, BuiltInInterfaceTexts(),
                                                     [&](const SettingEntry& e) { return fifty.count(e.part + '\n' + e.name) > 0; });
    c.window->actions().FileNew1->trigger();
    QCoreApplication::processEvents();
    QElapsedTimer read;
    read.start();
    const TextLoadResult part = SettingsOntoBody(preset, c.window->image());
    const BodyDifferences preview = DiffBodies(c.window->image(), part.image, c.window->texts());
    const double readMs = double(read.nsecsElapsed()) / 1e6;
    std::vector<SettingEntry> ticked;
    for (const SettingDifference& d : preview.settings) ticked.push_back({d.part, d.section, d.name, d.b});
    QElapsedTimer apply;
    apply.start();
    const bool applied = c.history->replaceImage(WithSettingValues(c.window->image(), ticked, c.window->texts()),
                                                 QStringLiteral("preset"));
    QCoreApplication::processEvents();  // the marks and the list follow
    const double applyMs = double(apply.nsecsElapsed()) / 1e6;
    std::printf("a preset of %zu settings (%s): read and previewed in %.1f ms, applied as one step in %.1f ms\n",
                ticked.size(), applied && part.ok ? "applied" : "NOT applied", readMs, applyMs);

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
