// Every edit reaches the configuration image at once, without leaving the
// page: through the user property of each kind of control and through the
// cells of the grids. Filling the controls (a section switch, a load) is
// not an edit, and typing is not disturbed by the commit.

#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "config/body_description.h"
#include "support/sim_window_rig.h"
#include "support/working_directory.h"

using namespace krx;
using krx::test::Rig;

namespace {

// The settings in which two bodies differ, as "part / name".
QStringList Changed(const ConfigImage& before, const ConfigImage& after) {
    QStringList changed;
    for (const SettingDifference& d : DiffBodies(before, after).settings) {
        changed << QString::fromStdString(d.part + " / " + d.name);
    }
    return changed;
}

}  // namespace

class TestEditWatch : public QObject {
    Q_OBJECT
private slots:
    // Each test in a folder of its own: no other test's history copies.
    void init() { workingDirectory_ = std::make_unique<krx::test::ScopedWorkingDirectory>(); }
    void cleanup() { workingDirectory_.reset(); }
    void edit_reachesTheImageWithoutLeavingThePage_data();
    void edit_reachesTheImageWithoutLeavingThePage();
    void switchingBetweenSectionsOfOnePage_isNoEdit();
    void typing_keepsTheTextAndTheCursor();

private:
    std::unique_ptr<krx::test::ScopedWorkingDirectory> workingDirectory_;
};

void TestEditWatch::edit_reachesTheImageWithoutLeavingThePage_data() {
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("setting");
    QTest::newRow("a list") << 11 << "PowerSignAverTime";
    QTest::newRow("a check box") << 11 << "ExtPowerFault";
    QTest::newRow("a slider") << 11 << "TemperatHiBorder";
    QTest::newRow("an up-down") << 12 << "DelayARM";
    QTest::newRow("a text, on a page that shows what it stores") << 1 << "SMSCA";
    QTest::newRow("a text, on the fifth of eight connections") << 6 << "Phone";
    QTest::newRow("a scheduler task's time") << 10 << "SchedulerTask3.Time";
    QTest::newRow("a scheduler task's action") << 10 << "SchedulerTask8.Action";
    QTest::newRow("a key's code in the key table") << 12 << "TouchKey2.Code";
    QTest::newRow("a step in the scenario grid") << 23 << "Scenario5.Step3.Duration";
    QTest::newRow("a profile's slider") << 26 << "Input2.ProfHiBarrier";
}

void TestEditWatch::edit_reachesTheImageWithoutLeavingThePage() {
    QFETCH(int, section);
    QFETCH(QString, setting);
    Rig rig;
    ConfiguratorWindow& w = *rig.window;
    const SectionId id = SectionId::FromIndex(section);
    w.selectSection(id);
    const SettingPlace place = w.page(id)->placeOf(setting.toStdString());
    QVERIFY(place.found());
    const ConfigImage before = w.image();
    QSignalSpy committed(&w, &ConfiguratorWindow::imageEdited);

    QVERIFY2(krx::test::ChangeControl(place), qPrintable("no way to change " + place.control->objectName()));

    QVERIFY(committed.wait(krx::test::kEventWaitMs));
    QCOMPARE(w.currentSectionId(), id);
    const QStringList changed = Changed(before, w.image());
    // Exactly the edited setting of the shown section, in the image.
    QCOMPARE(changed.size(), 1);
    QVERIFY2(changed.first().endsWith(" / " + setting), qPrintable(changed.first()));
    const QString node = w.sectionTree().currentItem()->text(0);
    QVERIFY2(changed.first().startsWith(node + " / "),
             qPrintable(changed.first() + " is not on " + node));
}

void TestEditWatch::switchingBetweenSectionsOfOnePage_isNoEdit() {
    Rig rig;
    ConfiguratorWindow& w = *rig.window;
    // The connections share one page: it is filled with the next one while
    // it still shows the last, and an edited one differs from the others.
    w.selectSection(SectionId::FromIndex(2));
    SectionPanel* page = w.page(SectionId::FromIndex(2));
    const SettingPlace phone = page->placeOf("Phone");
    qobject_cast<QLineEdit*>(phone.control)->setText(QStringLiteral("+70000000001"));
    QSignalSpy committed(&w, &ConfiguratorWindow::imageEdited);
    QVERIFY(committed.wait(krx::test::kEventWaitMs));
    const ConfigImage edited = w.image();
    committed.clear();

    for (int pass = 0; pass < 3; ++pass) {
        for (int connection = 2; connection <= 9; ++connection) {
            w.selectSection(SectionId::FromIndex(connection));
        }
    }
    w.loadCurrentSection();
    QCoreApplication::processEvents();
    QTest::qWait(50);  // lets a wrongly scheduled commit run, if there were one

    QCOMPARE(committed.count(), 0);
    QCOMPARE(Changed(edited, w.image()), QStringList());
}

void TestEditWatch::typing_keepsTheTextAndTheCursor() {
    Rig rig;
    ConfiguratorWindow& w = *rig.window;
    w.selectSection(sections::kGeneral);
    auto* edit = qobject_cast<QLineEdit*>(w.page(sections::kGeneral)->placeOf("SMSCA").control);
    QVERIFY(edit);
    edit->setFocus();
    edit->setText(QStringLiteral("+7901"));
    edit->setCursorPosition(2);
    QSignalSpy committed(&w, &ConfiguratorWindow::imageEdited);

    QTest::keyClicks(edit, QStringLiteral("5"));

    QVERIFY(committed.wait(krx::test::kEventWaitMs));
    QCOMPARE(edit->text(), QStringLiteral("+75901"));
    QCOMPARE(edit->cursorPosition(), 3);
}

QTEST_MAIN(TestEditWatch)
#include "tst_edit_watch.moc"
