// The change marks in the window as the program builds it: an edit marks its
// control and its tree node and counts; reconfiguring the controller makes
// the editor's body the controller's, and a later edit is marked as not in
// the controller until a read brings the controller's back. The marks change
// no text the language file owns.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/shell/change_marks.h"
#include "app/shell/change_marks_view.h"
#include "app/shell/section_tree.h"
#include "app/widgets/mark_overlay.h"
#include "config/config_history.h"
#include "config/connection_section.h"
#include "config/default_image.h"
#include "support/sim_window_rig.h"
#include "support/working_directory.h"

using namespace krx;
using krx::test::Rig;

namespace {

const SectionId kConnection1 = SectionId::FromIndex(2);

QLabel* CountLabel(const Rig& rig) { return rig.window->findChild<QLabel*>("ChangeCount"); }

// The marks drawn beside `setting` on the page in front; 0 when none.
unsigned MarksOf(const Rig& rig, SectionId section, const char* setting) {
    SectionPanel* page = rig.window->page(section);
    const SettingPlace place = page->placeOf(setting);
    auto* overlay = page->findChild<MarkOverlay*>();
    if (!overlay) return 0;
    for (const SettingMark& mark : overlay->marks()) {
        if (mark.place.control == place.control && mark.place.row == place.row &&
            mark.place.column == place.column) {
            return mark.kinds;
        }
    }
    return 0;
}

QTreeWidgetItem* Node(const Rig& rig, SectionId section) {
    return SectionItem(rig.window->sectionTree(), section);
}


// Every caption a language file may own: buttons, group boxes, actions and
// the tree's node texts by object name, and the labels of the page the
// marks are put on (others may show live values).
QStringList Captions(const Rig& rig) {
    QStringList all;
    const ConfiguratorWindow& w = *rig.window;
    for (QLabel* l : w.page(kConnection1)->findChildren<QLabel*>()) all << l->objectName() + '=' + l->text();
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) all << b->objectName() + '=' + b->text();
    for (QGroupBox* g : w.findChildren<QGroupBox*>()) all << g->objectName() + '=' + g->title();
    // Undo and redo name the step they would take, by design.
    for (QAction* a : w.findChildren<QAction*>())
        if (a != rig.actions().EditUndo && a != rig.actions().EditRedo) all << a->objectName() + '=' + a->text();
    for (QTreeWidgetItemIterator it(&rig.window->sectionTree()); *it; ++it) all << (*it)->text(0);
    all.sort();
    return all;
}

}  // namespace

class TestChangeMarks : public QObject {
    Q_OBJECT
private slots:
    // Each test in a folder of its own: no other test's history copies.
    void init() { workingDirectory_ = std::make_unique<krx::test::ScopedWorkingDirectory>(); }
    void cleanup() { workingDirectory_.reset(); }
    void edit_marksItsControlItsNodeAndTheCount();
    void controllersBody_marksWhatItDoesNotHoldUntilARead();
    void marks_changeNoCaption();
    void toolTips_tellTheNameTheDefaultAndTheControllersValue();
    void identifiedController_bringsItsNewestKeptCopy_anotherOneNone();

private:
    std::unique_ptr<krx::test::ScopedWorkingDirectory> workingDirectory_;
};

void TestChangeMarks::edit_marksItsControlItsNodeAndTheCount() {
    Rig rig;
    rig.window->selectSection(kConnection1);
    QCOMPARE(MarksOf(rig, kConnection1, "Phone"), 0u);
    QVERIFY(!Node(rig, kConnection1)->font(0).bold());
    const QString countBefore = CountLabel(rig)->text();
    QVERIFY2(countBefore.startsWith("Изменено: "), qPrintable(countBefore));
    const int before = countBefore.mid(10).toInt();

    QVERIFY(krx::test::TypeSetting(rig, kConnection1, "Phone", "+79001234567"));

    QCOMPARE(MarksOf(rig, kConnection1, "Phone"), unsigned(kMarkFromDefault));
    QVERIFY(Node(rig, kConnection1)->font(0).bold());
    QVERIFY(Node(rig, kConnection1)->icon(0).isNull());  // nothing known of the controller
    QCOMPARE(CountLabel(rig)->text(), QStringLiteral("Изменено: %1").arg(before + 1));
    // Another connection shares the page, not the marks.
    rig.window->selectSection(SectionId::FromIndex(3));
    QCOMPARE(MarksOf(rig, SectionId::FromIndex(3), "Phone"), 0u);
    QVERIFY(!Node(rig, SectionId::FromIndex(3))->font(0).bold());
}

void TestChangeMarks::controllersBody_marksWhatItDoesNotHoldUntilARead() {
    Rig rig;
    QVERIFY(krx::test::WaitIdle(rig));
    rig.actions().Reconfigurate->trigger();
    QVERIFY(krx::test::WaitIdle(rig));
    QVERIFY2(CountLabel(rig)->text().endsWith(" / не в контроллере: 0"),
             qPrintable(CountLabel(rig)->text()));

    QVERIFY(krx::test::TypeSetting(rig, kConnection1, "Phone", "+79001234567"));

    QCOMPARE(MarksOf(rig, kConnection1, "Phone"), unsigned(kMarkFromDefault | kMarkNotInController));
    QVERIFY(!Node(rig, kConnection1)->icon(0).isNull());
    QVERIFY2(CountLabel(rig)->text().endsWith(" / не в контроллере: 1"),
             qPrintable(CountLabel(rig)->text()));

    rig.actions().ReadConf->trigger();
    QVERIFY(krx::test::WaitIdle(rig));
    rig.window->selectSection(kConnection1);
    QCOMPARE(MarksOf(rig, kConnection1, "Phone") & kMarkNotInController, 0u);
    QVERIFY(Node(rig, kConnection1)->icon(0).isNull());
    QVERIFY2(CountLabel(rig)->text().endsWith(" / не в контроллере: 0"),
             qPrintable(CountLabel(rig)->text()));
}

void TestChangeMarks::marks_changeNoCaption() {
    Rig rig;
    QVERIFY(krx::test::WaitIdle(rig));
    // The same way through the tree both times: the page headers show the
    // node last selected.
    rig.window->selectSection(kConnection1);
    rig.window->selectSection(sections::kController);
    const QStringList before = Captions(rig);
    rig.actions().Reconfigurate->trigger();
    QVERIFY(krx::test::WaitIdle(rig));
    QVERIFY(krx::test::TypeSetting(rig, kConnection1, "Phone", "+79001234567"));
    rig.window->selectSection(sections::kController);
    QVERIFY(Node(rig, kConnection1)->font(0).bold());

    QCOMPARE(Captions(rig), before);
}

void TestChangeMarks::toolTips_tellTheNameTheDefaultAndTheControllersValue() {
    Rig rig;
    QVERIFY(krx::test::WaitIdle(rig));
    rig.window->selectSection(sections::kPower);
    auto* list = qobject_cast<QComboBox*>(
        rig.window->page(sections::kPower)->placeOf("PowerSignAverTime").control);
    QVERIFY(list);
    // Before the controller is known: the name and the default.
    QCOMPARE(list->toolTip(), QStringLiteral("PowerSignAverTime\nПо умолчанию: 4 Sec."));

    rig.actions().Reconfigurate->trigger();
    QVERIFY(krx::test::WaitIdle(rig));
    rig.window->selectSection(sections::kPower);
    const QString held = list->currentText();
    QSignalSpy committed(rig.window.get(), &ConfiguratorWindow::imageEdited);
    list->setCurrentIndex(5);
    QVERIFY(committed.wait(krx::test::kEventWaitMs));

    const QStringList lines = list->toolTip().split('\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QStringLiteral("PowerSignAverTime"));
    QCOMPARE(lines.at(1), QStringLiteral("По умолчанию: 4 Sec."));
    QVERIFY2(lines.at(2).startsWith("В контроллере: " + held + " ("), qPrintable(lines.at(2)));

    // A page's own hint stays in front, and follows the page.
    const SectionId connection = SectionId::FromIndex(2);
    rig.window->selectSection(connection);
    auto* action = qobject_cast<QComboBox*>(
        rig.window->page(connection)->placeOf("IncomungCallAction").control);
    QVERIFY(action);
    action->setCurrentIndex(1);
    QVERIFY(committed.wait(krx::test::kEventWaitMs));
    const QStringList parts = action->toolTip().split("\n\n");
    QCOMPARE(parts.size(), 2);
    QVERIFY(!parts.at(0).isEmpty());
    QVERIFY(!parts.at(0).contains("IncomungCallAction"));
    QVERIFY(parts.at(1).startsWith("IncomungCallAction\nПо умолчанию: "));
    action->setCurrentIndex(2);
    QVERIFY(committed.wait(krx::test::kEventWaitMs));
    QCOMPARE(action->toolTip().count("IncomungCallAction"), 1);
}

void TestChangeMarks::identifiedController_bringsItsNewestKeptCopy_anotherOneNone() {
    const QString dir = workingDirectory_->path();
    // Two copies kept for the simulated controller; the newer one holds a
    // number on connection 1.
    const std::string serial = "4B52583331304C5400A1B2C30000002A";
    const auto keep = [&](const char* phone, const char* time) {
        ConfigImage copy = DefaultImage();
        ConnectionSettings c;
        LoadConnection(1, c, copy);
        c.phone = phone;
        StoreConnection(1, c, copy);
        return !SaveToHistory(copy, dir.toStdString(), serial, time, HistoryKind::Read).empty();
    };
    QVERIFY(keep("+70000000000", "2026-12-01_09-00-00"));
    QVERIFY(keep("+71111111111", "2026-12-02_10-30-00"));
    {
        Rig rig;
        QTRY_VERIFY_WITH_TIMEOUT(CountLabel(rig)->text().contains("не в контроллере"),
                                 krx::test::kEventWaitMs);
        rig.window->selectSection(kConnection1);
        QCOMPARE(MarksOf(rig, kConnection1, "Phone") & kMarkNotInController,
                 unsigned(kMarkNotInController));
        const QString when =
            QLocale().toString(QDateTime(QDate(2026, 12, 2), QTime(10, 30)), QLocale::ShortFormat);
        QWidget* phone = rig.window->page(kConnection1)->placeOf("Phone").control;
        QVERIFY2(phone->toolTip().endsWith("В контроллере: +71111111111 (" + when + ")"),
                 qPrintable(phone->toolTip()));

        // Another controller on the port: nothing is kept of it.
        rig.controller->withDevice([](sim::SimDevice& d) { d.identity().uniqueId[3] = 0x0000002B; });
        QTRY_VERIFY_WITH_TIMEOUT(!CountLabel(rig)->text().contains("не в контроллере"),
                                 krx::test::kEventWaitMs);
        QCOMPARE(MarksOf(rig, kConnection1, "Phone") & kMarkNotInController, 0u);
    }
}

QTEST_MAIN(TestChangeMarks)
#include "tst_change_marks.moc"
