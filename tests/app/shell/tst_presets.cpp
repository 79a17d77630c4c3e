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
#include "config/readable_config.h"
#include "support/fake_window_services.h"
#include "support/sim_window_rig.h"
#include "support/working_directory.h"

using namespace krx;
using krx::test::Rig;

namespace {

// Two phones, the time zone and one scheduler task, as a technician keeps them.
const char* const kSitePreset =
    "format = 1\n"
    "[\"Соединение 1\"]\n"
    "Phone = \"+79031112233\"\n"
    "[\"Соединение 2\"]\n"
    "Phone = \"+79164445566\"\n"
    "[\"Часы, планировщик задач\"]\n"
    "TimeZone = 15  # UTC+3\n"
    "SchedulerTask3.Enabled = true\n"
    "SchedulerTask3.Time = \"07:45\"\n";

QString Put(const QString& name, const QByteArray& text) {
    const QString path = QDir::current().filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) return {};
    return path;
}

// The editor's image with the site preset's settings, derived by hand:
// connection records of 36 bytes from 68 (16 bytes of phone first), the time
// zone's hours at 2672, scheduler rows of 16 bytes from 2680 (task 3 at 2712:
// enabled in bit 0 of its first byte, hour and minute in bytes 5 and 6).
ConfigImage WithSitePreset(ConfigImage image, bool withSecondPhone = true) {
    const auto phone = [&image](std::size_t at, const char* digits) {
        for (std::size_t i = 0; i < 16; ++i) image.bytes()[at + i] = i < std::strlen(digits) ? std::uint8_t(digits[i]) : 0;
    };
    phone(68, "+79031112233");
    if (withSecondPhone) phone(104, "+79164445566");
    image.bytes()[2672] = 3;
    image.bytes()[2712] = std::uint8_t(image.bytes()[2712] | 0x01);
    image.bytes()[2717] = std::uint8_t((image.bytes()[2717] & ~0x1F) | 7);
    image.bytes()[2718] = std::uint8_t((image.bytes()[2718] & ~0x3F) | 45);
    return image;
}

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

void TestPresets::preset_previewed_applied_andUndone() {
    Rig rig;
    ConfiguratorWindow& w = *rig.window;
    auto& dialogs = static_cast<krx::test::FakeDialogs&>(w.dialogs());
    dialogs.fileToChoose = Put("site.toml", kSitePreset);
    const ConfigImage before = w.image();
    QStringList rows;
    dialogs.onModal = [&rows](QDialog& preview) {
        auto* tree = preview.findChild<QTreeWidget*>(QStringLiteral("TreeCompare"));
        QCOMPARE(tree->headerItem()->text(3), QStringLiteral("В шаблоне"));
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = tree->topLevelItem(i);
            QCOMPARE(row->checkState(0), Qt::Checked);
            rows << row->text(1) + ": " + row->text(2) + " -> " + row->text(3);
        }
        preview.findChild<QPushButton*>(QStringLiteral("ButtonCompareTake"))->click();
    };

    QVERIFY(rig.actions().FilePresetApply->isEnabled() || krx::test::WaitIdle(rig));
    rig.actions().FilePresetApply->trigger();

    QCOMPARE(rows, QStringList({"Phone:  -> +79031112233", "Phone:  -> +79164445566",
                                "TimeZone: " + QString::fromUtf8(TimeZoneItems()[16].data()) + " -> " +
                                    QString::fromUtf8(TimeZoneItems()[15].data()),
                                "SchedulerTask3.Enabled: нет -> да", "SchedulerTask3.Time: 00:00 -> 07:45"}));
    QVERIFY(w.image() == WithSitePreset(before));
    QCOMPARE(rig.actions().EditUndo->text(), QStringLiteral("Отменить: Шаблон site.toml"));
    rig.actions().EditUndo->trigger();
    QVERIFY(w.image() == before);
}

void TestPresets::preset_untickedRow_isLeftAlone() {
    Rig rig;
    ConfiguratorWindow& w = *rig.window;
    QVERIFY(krx::test::WaitIdle(rig));
    auto& dialogs = static_cast<krx::test::FakeDialogs&>(w.dialogs());
    dialogs.fileToChoose = Put("site.toml", kSitePreset);
    const ConfigImage before = w.image();
    dialogs.onModal = [](QDialog& preview) {
        auto* tree = preview.findChild<QTreeWidget*>(QStringLiteral("TreeCompare"));
        tree->topLevelItem(1)->setCheckState(0, Qt::Unchecked);  // connection 2's phone
        preview.findChild<QPushButton*>(QStringLiteral("ButtonCompareTake"))->click();
    };
    rig.actions().FilePresetApply->trigger();
    QVERIFY(w.image() == WithSitePreset(before, false));
}

void TestPresets::preset_cancelled_changesNothing() {
    Rig rig;
    ConfiguratorWindow& w = *rig.window;
    QVERIFY(krx::test::WaitIdle(rig));
    auto& dialogs = static_cast<krx::test::FakeDialogs&>(w.dialogs());
    dialogs.fileToChoose = Put("site.toml", kSitePreset);
    const ConfigImage before = w.image();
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
    Rig rig;
    ConfiguratorWindow& w = *rig.window;
    QVERIFY(krx::test::WaitIdle(rig));
    auto& dialogs = static_cast<krx::test::FakeDialogs&>(w.dialogs());
    dialogs.fileToChoose = Put("bad.toml", QByteArray(kSitePreset) + "SchedulerTask3.Tme = \"08:00\"\n");
    const ConfigImage before = w.image();
    rig.actions().FilePresetApply->trigger();
    QCOMPARE(dialogs.modals, 0);
    QCOMPARE(int(dialogs.shown.size()), 1);
    QVERIFY2(dialogs.shown.front().text.contains("line 10") && dialogs.shown.front().text.contains("SchedulerTask3.Tme"),
             qPrintable(dialogs.shown.front().text));
    QVERIFY(w.image() == before);
}

void TestPresets::savedPreset_holdsTheChangedSettingsOfTheTickedSections() {
    Rig rig;
    ConfiguratorWindow& w = *rig.window;
    QVERIFY(krx::test::WaitIdle(rig));
    auto& dialogs = static_cast<krx::test::FakeDialogs&>(w.dialogs());
    dialogs.fileToChoose = Put("site.toml", kSitePreset);
    dialogs.onModal = [](QDialog& preview) {
        preview.findChild<QPushButton*>(QStringLiteral("ButtonCompareTake"))->click();
    };
    rig.actions().FilePresetApply->trigger();

    QStringList listed;
    dialogs.onModal = [&listed](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("ListPresetSections"));
        for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
        list->item(1)->setCheckState(Qt::Unchecked);  // connection 2
        dialog.accept();
    };
    dialogs.fileToChoose = QDir::current().filePath("saved.toml");
    rig.actions().FilePresetSave->trigger();
    QCOMPARE(listed.size(), 3);
    QVERIFY2(listed.at(2).startsWith(QStringLiteral("Часы, планировщик задач")), qPrintable(listed.join('|')));

    QFile saved(dialogs.fileToChoose);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const TextLoadResult back = SettingsOntoBody(saved.readAll().toStdString(), DefaultImage());
    QVERIFY2(back.ok, back.error.c_str());
    QVERIFY(back.image == WithSitePreset(DefaultImage(), false));
}

QTEST_MAIN(TestPresets)
#include "tst_presets.moc"
