// The list of changes in the window as the program builds it: Ctrl+Shift+D
// opens it; an edit appears with the default, the controller's and the
// editor's values; the filters choose the references; it follows the edits;
// a double click goes to the control.

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "app/shell/changes_dock.h"
#include "support/sim_window_rig.h"
#include "support/working_directory.h"

using namespace krx;
using krx::test::Rig;

namespace {

const SectionId kConnection1 = SectionId::FromIndex(2);


QTreeWidgetItem* Row(const ChangesDock& dock, const QString& setting, const QString& section) {
    QTreeWidget* list = dock.list();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        if (row->text(ChangesDock::kSetting) == setting && row->text(ChangesDock::kSection) == section) {
            return row;
        }
    }
    return nullptr;
}

// The window with the controller holding its body, and the list open.
ChangesDock* OpenAfterReconfiguring(Rig& rig) {
    if (!krx::test::WaitIdle(rig)) return nullptr;
    rig.actions().Reconfigurate->trigger();
    if (!krx::test::WaitIdle(rig)) return nullptr;
    auto* dock = rig.window->findChild<ChangesDock*>();
    if (!dock || dock->isVisible()) return nullptr;
    QTest::keyClick(rig.window.get(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    return dock->isVisible() ? dock : nullptr;
}

}  // namespace

class TestChangesDock : public QObject {
    Q_OBJECT
private slots:
    // Each test in a folder of its own: no other test's history copies.
    void init() { workingDirectory_ = std::make_unique<krx::test::ScopedWorkingDirectory>(); }
    void cleanup() { workingDirectory_.reset(); }
    void edit_appearsWithItsThreeValues();
    void filters_chooseTheReferences();
    void doubleClick_goesToTheControl();

private:
    std::unique_ptr<krx::test::ScopedWorkingDirectory> workingDirectory_;
};

void TestChangesDock::edit_appearsWithItsThreeValues() {
    Rig rig;
    ChangesDock* dock = OpenAfterReconfiguring(rig);
    QVERIFY(dock);
    QVERIFY(!Row(*dock, "Phone", "Соединение 1"));

    QVERIFY(krx::test::TypeSetting(rig, kConnection1, "Phone", "+79001234567"));

    QTreeWidgetItem* row = Row(*dock, "Phone", "Соединение 1");
    QVERIFY(row);
    QCOMPARE(row->text(ChangesDock::kDefault), QString());     // no number by default
    QCOMPARE(row->text(ChangesDock::kController), QString());  // none was programmed
    QCOMPARE(row->text(ChangesDock::kEditor), QStringLiteral("+79001234567"));
    // It follows the next edit.
    QVERIFY(krx::test::TypeSetting(rig, SectionId::FromIndex(3), "Phone", "+79007654321"));
    QVERIFY(Row(*dock, "Phone", "Соединение 2"));
    QVERIFY(Row(*dock, "Phone", "Соединение 1"));
}

void TestChangesDock::filters_chooseTheReferences() {
    Rig rig;
    ChangesDock* dock = OpenAfterReconfiguring(rig);
    QVERIFY(dock);
    const int differingFromDefault = dock->list()->topLevelItemCount();
    QVERIFY(krx::test::TypeSetting(rig, kConnection1, "Phone", "+79001234567"));
    QCOMPARE(dock->list()->topLevelItemCount(), differingFromDefault + 1);

    // Only what the controller does not hold: the one edit.
    dock->fromDefaultFilter()->setChecked(false);
    QCOMPARE(dock->list()->topLevelItemCount(), 1);
    QVERIFY(Row(*dock, "Phone", "Соединение 1"));
    dock->fromControllerFilter()->setChecked(false);
    QCOMPARE(dock->list()->topLevelItemCount(), 0);
    dock->fromDefaultFilter()->setChecked(true);
    QCOMPARE(dock->list()->topLevelItemCount(), differingFromDefault + 1);
}

void TestChangesDock::doubleClick_goesToTheControl() {
    Rig rig;
    rig.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(rig.window.get()));
    ChangesDock* dock = OpenAfterReconfiguring(rig);
    QVERIFY(dock);
    QVERIFY(krx::test::TypeSetting(rig, kConnection1, "Phone", "+79001234567"));
    rig.window->selectSection(sections::kController);
    QTreeWidgetItem* row = Row(*dock, "Phone", "Соединение 1");
    QVERIFY(row);

    emit dock->list()->itemActivated(row, 0);

    QCOMPARE(rig.window->currentSectionId(), kConnection1);
    QWidget* control = rig.window->page(kConnection1)->placeOf("Phone").control;
    QTRY_VERIFY_WITH_TIMEOUT(control->hasFocus(), krx::test::kEventWaitMs);
    QVERIFY(rig.window->page(kConnection1)->findChild<QWidget*>("SettingFlash"));
}

QTEST_MAIN(TestChangesDock)
#include "tst_changes_dock.moc"
