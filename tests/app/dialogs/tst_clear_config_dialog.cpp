// The factory-reset countdown: what it shows, how it counts, and the three
// ways it ends (run down, "Отмена", controller lost).

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include "app/dialogs/clear_config_dialog.h"
#include "common/test_wait.h"

using namespace krx;

// tick() is called directly to count seconds without waiting on real time; only the last test
// relies on the dialog's own timer.
class TestClearConfigDialog : public QObject {
    Q_OBJECT
private slots:
    void newDialog_showsFullCountdownAndNoCloseIcon();
    void tick_countsOneSecondDown();
    void countdownRunDown_completesAndAccepts();
    void cancelButton_endsCancelled();
    void lostController_endsCancelledAfterCountingTheSecond();
    void keptController_keepsCounting();
    void shownDialog_ticksFromItsTimer();
};

void TestClearConfigDialog::newDialog_showsFullCountdownAndNoCloseIcon() {
    ClearConfigDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("TFormClearConfig"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Сброс конфигурации"));
    auto* bar = dialog.findChild<QProgressBar*>();
    QVERIFY(bar);
    QCOMPARE(bar->minimum(), 0);
    // The bar runs from 0 to 1800 and starts full, matching the 1800 seconds on the label.
    QCOMPARE(bar->maximum(), 1800);
    QCOMPARE(bar->value(), 1800);
    // The label is found by its exact object name, so renaming it breaks this lookup.
    auto* seconds = dialog.findChild<QLabel*>(QStringLiteral("LabelCountDoenSec"));
    QVERIFY(seconds);
    QCOMPARE(seconds->text(), QStringLiteral("1800 Сек."));
    auto* cancel = dialog.findChild<QPushButton*>();
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("Отмена"));
    bool explained = false;
    for (auto* label : dialog.findChildren<QLabel*>()) {
        explained |= label->text().startsWith(
            QStringLiteral("Через указанное время будет произведен сброс параметров"));
    }
    QVERIFY(explained);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!dialog.completed());
}

void TestClearConfigDialog::tick_countsOneSecondDown() {
    ClearConfigDialog dialog;
    dialog.tick();
    dialog.tick();
    // Two ticks from 1800 leave 1798: each tick counts exactly one second.
    QCOMPARE(dialog.remainingSeconds(), 1798);
    QCOMPARE(dialog.remainingText(), QStringLiteral("1798 Сек."));
    QVERIFY(!dialog.completed());
}

void TestClearConfigDialog::countdownRunDown_completesAndAccepts() {
    ClearConfigDialog dialog;
    dialog.show();
    // 1800 ticks bring the display to 0 without completing; the 1801st tick completes, accepts,
    // hides the dialog and stops the count.
    for (int i = 0; i < 1800; ++i) {
        dialog.tick();
    }
    QCOMPARE(dialog.remainingText(), QStringLiteral("0 Сек."));
    QVERIFY(!dialog.completed());  // the last second has still to pass
    QVERIFY(dialog.isVisible());
    dialog.tick();
    QVERIFY(dialog.completed());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.isCounting());
}

void TestClearConfigDialog::cancelButton_endsCancelled() {
    ClearConfigDialog dialog;
    dialog.show();
    // show() starts the counting, so the cancel must be seen to stop it.
    QVERIFY(dialog.isCounting());
    dialog.findChild<QPushButton*>()->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.completed());
    QVERIFY(!dialog.isCounting());
}

void TestClearConfigDialog::lostController_endsCancelledAfterCountingTheSecond() {
    bool lost = false;
    // The callable passed to the constructor is asked on each tick whether the controller is lost.
    ClearConfigDialog dialog([&lost] { return lost; });
    dialog.show();
    dialog.tick();
    QVERIFY(dialog.isVisible());
    lost = true;
    // The tick that finds the controller lost still counts its second, so the label ends at 1798.
    // The dialog then ends rejected rather than accepted.
    dialog.tick();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.completed());
    QCOMPARE(dialog.remainingText(), QStringLiteral("1798 Сек."));
}

void TestClearConfigDialog::keptController_keepsCounting() {
    int asked = 0;
    ClearConfigDialog dialog([&asked] {
        ++asked;
        return false;
    });
    dialog.show();
    dialog.tick();
    dialog.tick();
    // Two ticks ask exactly twice, once per tick.
    QCOMPARE(asked, 2);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.remainingSeconds(), 1798);
}

void TestClearConfigDialog::shownDialog_ticksFromItsTimer() {
    ClearConfigDialog dialog;
    QElapsedTimer shown;
    shown.start();
    dialog.show();
    // Waits on the dialog's own timer until at least one second is counted. Then, with for example
    // 1.3 s elapsed, elapsed()/1000 is 1, so at most 2 seconds may have been counted, allowing for
    // the truncation.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.remainingSeconds() < 1800, krx::test::kEventWaitMs);
    // A second a tick, never faster; a loaded machine may run it late.
    QVERIFY(1800 - dialog.remainingSeconds() <= shown.elapsed() / 1000 + 1);
}

// QTEST_MAIN provides main() with a QApplication, which these widget tests need.
QTEST_MAIN(TestClearConfigDialog)
#include "tst_clear_config_dialog.moc"
