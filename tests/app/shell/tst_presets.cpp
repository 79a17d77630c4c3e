// Presets in the window: a part of a configuration as text is previewed in
// the compare view (the editor's value beside the preset's), applied as one
// undoable step with only the rows left ticked, or cancelled; a faulty
// preset changes nothing and says where it is wrong; and the changed
// settings of the ticked sections are saved as a preset.

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "app/dialogs/preset_sections_dialog.h"
#include "app/shell/edit_history.h"
#include "app/shell/preset_commands.h"
#include "config/default_image.h"
#include "common/site_preset.h"
#include "config/readable_config.h"
#include "support/fake_window_services.h"
#include "support/sim_window_rig.h"
#include "support/working_directory.h"

using namespace krx;
using krx::test::kSitePreset;
using krx::test::Rig;
using krx::test::WithSitePreset;

namespace {

// Writes the bytes into a file in the current directory, which init points at a fresh scoped
// working directory. It returns the full path, or an empty string if the file cannot be opened or
// the write comes up short, so a caller can tell failure by emptiness.
QString Put(const QString& name, const QByteArray& text) {
    const QString path = QDir::current().filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) return {};
    return path;
}

// A rig whose next file dialog chooses the site preset.
struct PresetRig {
    Rig rig;
    // Binds to the window that rig owns; this only works because rig is declared first and is
    // therefore built before the reference is bound.
    ConfiguratorWindow& w = *rig.window;
    // The cast assumes the rig's window uses the fake dialog service, whose fields script the file
    // dialog and record what is shown.
    krx::test::FakeDialogs& dialogs = static_cast<krx::test::FakeDialogs&>(w.dialogs());
    // Writes the site preset to disk, points the next file dialog at it and waits for the rig to
    // go idle. It is false if the wait fails or the file could not be written, since Put then
    // leaves the chosen path empty.
    bool ready() {
        dialogs.fileToChoose = Put("site.toml", kSitePreset);
        return krx::test::WaitIdle(rig) && !dialogs.fileToChoose.isEmpty();
    }
};

}  // namespace

class TestPresets : public QObject {
    Q_OBJECT
private slots:
    void init() { workingDirectory_ = std::make_unique<krx::test::ScopedWorkingDirectory>(); }
    void cleanup() { workingDirectory_.reset(); }
    void preset_previewed_applied_andUndone();
    void preset_untickedRow_isLeftAlone();
    void preset_cancelled_changesNothing();
    void faultyPreset_saysWhereAndChangesNothing();
    void savedPreset_holdsTheChangedSettingsOfTheTickedSections();

private:
    std::unique_ptr<krx::test::ScopedWorkingDirectory> workingDirectory_;
};

// The preview lists each differing setting ticked. Take applies them all, and a single undo
// returns the image to what it was.
void TestPresets::preset_previewed_applied_andUndone() {
    PresetRig p;
    QVERIFY(p.ready());
    // The names alias p's members in declaration order; w and dialogs are references into the same
    // rig.
    auto& [rig, w, dialogs] = p;
    const ConfigImage before = w.image();
    QStringList rows;
    // The fake dialogs hand each modal dialog to this hook, which reads the compare tree and then
    // presses Take, so the apply goes on.
    dialogs.onModal = [&rows](QDialog& preview) {
        auto* tree = preview.findChild<QTreeWidget*>(QStringLiteral("TreeCompare"));
        QCOMPARE(tree->headerItem()->text(3), QStringLiteral("В шаблоне"));
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = tree->topLevelItem(i);
            QCOMPARE(row->checkState(0), Qt::Checked);
            // Column 1 holds the setting's name, column 2 the editor's value and column 3 the
            // preset's value, giving rows such as "Phone:  -> +79031112233".
            rows << row->text(1) + ": " + row->text(2) + " -> " + row->text(3);
        }
        preview.findChild<QPushButton*>(QStringLiteral("ButtonCompareTake"))->click();
    };

    rig.actions().FilePresetApply->trigger();

    // Both phone rows show an empty editor value. The time zone goes from list item 16 to item 15,
    // and scheduler task 3 is switched on with a new time.
    QCOMPARE(rows, QStringList({"Phone:  -> +79031112233", "Phone:  -> +79164445566",
                                "TimeZone: " + QString::fromUtf8(TimeZoneItems()[16].data()) + " -> " +
                                    QString::fromUtf8(TimeZoneItems()[15].data()),
                                "SchedulerTask3.Enabled: нет -> да", "SchedulerTask3.Time: 00:00 -> 07:45"}));
    // WithSitePreset(before) is the image expected once every preset row is taken.
    QVERIFY(w.image() == WithSitePreset(before));
    // The undo text names the preset file, which shows that the whole apply is one step on the
    // history.
    QCOMPARE(rig.actions().EditUndo->text(), QStringLiteral("Отменить: Шаблон site.toml"));
    rig.actions().EditUndo->trigger();
    QVERIFY(w.image() == before);
}

// Unticking a row keeps the editor's value for that setting while the other rows are still
// applied.
void TestPresets::preset_untickedRow_isLeftAlone() {
    PresetRig p;
    QVERIFY(p.ready());
    auto& [rig, w, dialogs] = p;
    const ConfigImage before = w.image();
    dialogs.onModal = [](QDialog& preview) {
        auto* tree = preview.findChild<QTreeWidget*>(QStringLiteral("TreeCompare"));
        tree->topLevelItem(1)->setCheckState(0, Qt::Unchecked);  // connection 2's phone
        preview.findChild<QPushButton*>(QStringLiteral("ButtonCompareTake"))->click();
    };
    rig.actions().FilePresetApply->trigger();
    // The second argument false gives the preset image without connection 2's phone, the row
    // unticked above.
    QVERIFY(w.image() == WithSitePreset(before, false));
}

void TestPresets::preset_cancelled_changesNothing() {
    PresetRig p;
    QVERIFY(p.ready());
    auto& [rig, w, dialogs] = p;
    const ConfigImage before = w.image();
    // The step count is read before the apply so the test can show that cancelling pushes nothing
    // onto the undo stack.
    const int steps = w.findChild<EditHistory*>()->stack().count();
    dialogs.onModal = [](QDialog& preview) {
        auto* close = preview.findChild<QPushButton*>(QStringLiteral("ButtonCompareClose"));
        QCOMPARE(close->text(), QStringLiteral("Отмена"));
        close->click();
    };
    rig.actions().FilePresetApply->trigger();
    QVERIFY(w.image() == before);
    QCOMPARE(w.findChild<EditHistory*>()->stack().count(), steps);
}

void TestPresets::faultyPreset_saysWhereAndChangesNothing() {
    PresetRig p;
    QVERIFY(p.ready());
    auto& [rig, w, dialogs] = p;
    dialogs.fileToChoose = Put("bad.toml", QByteArray(kSitePreset) + "SchedulerTask3.Tme = \"08:00\"\n");
    const ConfigImage before = w.image();
    rig.actions().FilePresetApply->trigger();
    // No modal dialog means the preview never opened; exactly one message was shown instead.
    QCOMPARE(dialogs.modals, 0);
    QCOMPARE(int(dialogs.shown.size()), 1);
    QVERIFY2(dialogs.shown.front().text.contains("line 10") && dialogs.shown.front().text.contains("SchedulerTask3.Tme"),
             qPrintable(dialogs.shown.front().text));
    QVERIFY(w.image() == before);
}

// The preset is applied first so that some settings differ from the defaults, then saved with
// connection 2's section unticked.
void TestPresets::savedPreset_holdsTheChangedSettingsOfTheTickedSections() {
    PresetRig p;
    QVERIFY(p.ready());
    auto& [rig, w, dialogs] = p;
    dialogs.onModal = [](QDialog& preview) {
        preview.findChild<QPushButton*>(QStringLiteral("ButtonCompareTake"))->click();
    };
    rig.actions().FilePresetApply->trigger();

    QStringList listed;
    dialogs.onModal = [&listed](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("ListPresetSections"));
        for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
        // List item 1 is connection 2; leaving it unticked keeps its phone out of the saved file.
        list->item(1)->setCheckState(Qt::Unchecked);  // connection 2
        dialog.accept();
    };
    dialogs.fileToChoose = QDir::current().filePath("saved.toml");
    rig.actions().FilePresetSave->trigger();
    QCOMPARE(listed.size(), 3);
    QVERIFY2(listed.at(2).startsWith(QStringLiteral("Часы, планировщик задач")), qPrintable(listed.join('|')));

    QFile saved(dialogs.fileToChoose);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Laying the saved text over a default image must rebuild the preset without connection 2's
    // phone. This shows the file holds only the changed settings of the ticked sections.
    const TextLoadResult back = SettingsOntoBody(saved.readAll().toStdString(), DefaultImage());
    QVERIFY2(back.ok, back.error.c_str());
    QVERIFY(back.image == WithSitePreset(DefaultImage(), false));
}

QTEST_MAIN(TestPresets)
#include "tst_presets.moc"
