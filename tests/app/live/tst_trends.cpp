// The trends against the in-process simulated controller: every status
// record kept whatever page is shown, the charts' lines broken where the
// controller was silent, the cursor's reading, the exports, and the
// monitor log started and stopped from its menu item.

#include <QAction>
#include <QCheckBox>
#include <QScrollArea>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/live/trend_recorder.h"
#include "app/live/trends_dock.h"
#include "monitor/monitor_log.h"
#include "sim/sim_faults.h"
#include "support/fake_window_services.h"
#include "support/sim_window_rig.h"
#include "support/working_directory.h"

using namespace krx;
using krx::test::Rig;

namespace {

// Waits until the monitor has reported `n` more records.
bool WaitForRecords(Rig& rig, int n) {
    QSignalSpy read(&rig.monitor(), &MonitorHost::statusRead);
    QElapsedTimer waited;
    waited.start();
    while (read.count() < n && waited.elapsed() < krx::test::kEventWaitMs) read.wait(200);
    return read.count() >= n;
}

// How many points the chart of `series` draws now.
int DrawnPoints(const TrendsDock& dock, TrendSeries series) {
    int n = 0;
    for (const QList<QPointF>& stretch : dock.drawnStretches(series)) n += int(stretch.size());
    return n;
}

bool InSight(const QScrollArea& scroll, const QWidget& chart) {
    return QRect(chart.mapTo(scroll.viewport(), QPoint(0, 0)), chart.size()).intersects(scroll.viewport()->rect());
}

}  // namespace

class TestTrends : public QObject {
    Q_OBJECT
private slots:
    void init() { workingDirectory_ = std::make_unique<krx::test::ScopedWorkingDirectory>(); }
    void cleanup() { workingDirectory_.reset(); }
    void charts_followTheController_onAnyPage_andBreakWhereItWasSilent();
    void cursor_andExports_tellWhatIsShown();
    void chartsOutOfSight_waitUntilScrolledIntoIt();
    void monitorLog_isStartedAndStoppedFromItsMenuItem();

private:
    std::unique_ptr<krx::test::ScopedWorkingDirectory> workingDirectory_;
};

void TestTrends::charts_followTheController_onAnyPage_andBreakWhereItWasSilent() {
    Rig rig;
    QVERIFY(krx::test::WaitIdle(rig));
    // A page that reads no record of its own.
    rig.window->selectSection(sections::kGeneral);
    rig.actions().ViewTrends->trigger();
    auto* dock = rig.window->findChild<TrendsDock*>();
    QVERIFY(dock && dock->isVisible());
    QVERIFY(rig.monitor().shared().statusOnEveryPage());
    QVERIFY(WaitForRecords(rig, 3));

    // Silent for a while, then answering again.
    QSignalSpy lost(&rig.monitor(), &MonitorHost::statusLost);
    sim::SimFaults silent;
    silent.reply = sim::ReplyFault::Silence;
    rig.controller->setFaults(silent);
    QVERIFY(lost.wait(krx::test::kEventWaitMs));
    rig.controller->setFaults({});
    QVERIFY(WaitForRecords(rig, 3));

    dock->refresh();
    const std::vector<QList<QPointF>> mains = dock->drawnStretches(TrendSeries::MainsVoltage);
    QCOMPARE(int(mains.size()), 2);  // before and after the silence
    for (const QList<QPointF>& stretch : mains) {
        QVERIFY(!stretch.isEmpty());
        for (const QPointF& p : stretch) QCOMPARE(float(p.y()), 12.4f);  // the simulator's 124 tenths of a volt
    }
    QVERIFY(mains.front().last().x() <= mains.back().first().x());
    const std::vector<QList<QPointF>> level = dock->drawnStretches(TrendSeries::GsmLevel);
    QCOMPARE(int(level.size()), 2);
    QCOMPARE(level.front().first().y(), 20.0);

    // Closed, the monitor goes back to what the page reads.
    dock->close();
    QTRY_VERIFY(!rig.monitor().shared().statusOnEveryPage());
}

void TestTrends::cursor_andExports_tellWhatIsShown() {
    Rig rig;
    QVERIFY(krx::test::WaitIdle(rig));
    rig.actions().ViewTrends->trigger();
    auto* dock = rig.window->findChild<TrendsDock*>();
    QVERIFY(WaitForRecords(rig, 3));
    dock->refresh();
    const QList<QPointF> mains = dock->drawnStretches(TrendSeries::MainsVoltage).front();
    const QString reading = dock->readingAt(qint64(mains.last().x()));
    QVERIFY2(reading.contains(QStringLiteral("Напряжение сети: 12.4")), qPrintable(reading));
    QVERIFY2(reading.contains(QStringLiteral("Уровень сигнала GSM: 20")), qPrintable(reading));

    const QString csv = QDir::current().filePath("trends.csv");
    QVERIFY(dock->exportCsv(csv));
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.first(), QStringLiteral("time,series,low,high"));
    QVERIFY2(lines.filter(QStringLiteral(",\"Напряжение сети\",12.4,12.4")).size() >= 3, qPrintable(lines.mid(0, 5).join('|')));
    const QString png = QDir::current().filePath("trends.png");
    QVERIFY(dock->exportPng(png));
    QVERIFY(QImage(png).width() > 100);
}

void TestTrends::chartsOutOfSight_waitUntilScrolledIntoIt() {
    Rig rig;
    QVERIFY(krx::test::WaitIdle(rig));
    rig.actions().ViewTrends->trigger();
    auto* dock = rig.window->findChild<TrendsDock*>();
    auto* scroll = dock->findChild<QScrollArea*>();
    auto* balance = dock->findChild<QWidget*>(QStringLiteral("TrendChart%1").arg(int(TrendSeries::Balance)));
    QVERIFY(scroll && balance);
    // The fifth chart lies below what the dock shows at the window's size.
    QVERIFY(!InSight(*scroll, *balance));

    // The timer keeps the chart in sight drawn...
    QVERIFY(WaitForRecords(rig, 2));
    QTRY_VERIFY_WITH_TIMEOUT(DrawnPoints(*dock, TrendSeries::MainsVoltage) >= 2, krx::test::kEventWaitMs);
    const int mainsBefore = DrawnPoints(*dock, TrendSeries::MainsVoltage);
    const int balanceBefore = DrawnPoints(*dock, TrendSeries::Balance);
    QVERIFY(WaitForRecords(rig, 2));
    QTRY_VERIFY_WITH_TIMEOUT(DrawnPoints(*dock, TrendSeries::MainsVoltage) > mainsBefore, krx::test::kEventWaitMs);
    // ...and leaves the one out of sight as it was.
    QCOMPARE(DrawnPoints(*dock, TrendSeries::Balance), balanceBefore);
    // The cursor still reads it: its values are those of the time shown.
    const qint64 last = qint64(dock->drawnStretches(TrendSeries::MainsVoltage).back().last().x());
    QVERIFY2(dock->readingAt(last).contains(QStringLiteral("Баланс: 150.5")), qPrintable(dock->readingAt(last)));

    // Scrolled into sight, it is drawn at once, paused or not.
    dock->findChild<QCheckBox*>(QStringLiteral("TrendPause"))->setChecked(true);
    scroll->ensureWidgetVisible(balance);
    QTRY_VERIFY_WITH_TIMEOUT(DrawnPoints(*dock, TrendSeries::Balance) > balanceBefore, krx::test::kEventWaitMs);
    QVERIFY(InSight(*scroll, *balance));
}

void TestTrends::monitorLog_isStartedAndStoppedFromItsMenuItem() {
    Rig rig;
    QVERIFY(krx::test::WaitIdle(rig));
    auto& dialogs = static_cast<krx::test::FakeDialogs&>(rig.window->dialogs());
    QTemporaryDir folder;
    dialogs.fileToChoose = folder.path();
    QAction* log = rig.actions().ViewMonitorLog;
    log->trigger();
    QVERIFY(log->isChecked());
    QVERIFY(rig.monitor().shared().statusOnEveryPage());
    const QString file = MonitorLog::FileFor(folder.path(), QDate::currentDate());
    QVERIFY2(log->toolTip().contains(file), qPrintable(log->toolTip()));
    QVERIFY(WaitForRecords(rig, 3));
    log->trigger();
    QVERIFY(!log->isChecked());
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    QVERIFY(lines.size() >= 4);  // the header and three records at least
    QVERIFY(lines.first().startsWith("time,input1_counts,"));
    QVERIFY(lines.at(1).contains(",12.4,85,20,"));
    // Cancelling the folder starts nothing.
    dialogs.fileToChoose.clear();
    log->trigger();
    QVERIFY(!log->isChecked());
}

QTEST_MAIN(TestTrends)
#include "tst_trends.moc"
