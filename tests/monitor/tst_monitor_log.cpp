// The monitor log: a header at the top of each day's file, one line per
// record appended as it arrives, a new file each day, a file that cannot be
// written said, and every line whole after the writing process is killed.

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "common/test_wait.h"
#include "monitor/monitor_log.h"
#include "monitor/status_sample.h"

using namespace krx;

namespace {

QStringList Lines(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split('\n');
}

StatusSample At(const QDate& day, const QTime& time) {
    StatusSample s;
    s.ms = QDateTime(day, time).toMSecsSinceEpoch();
    s.status.mainsVoltage = 120;
    return s;
}

}  // namespace

class TestMonitorLog : public QObject {
    Q_OBJECT
private slots:
    void lines_areAppendedUnderOneHeader_andANewFileStartsEachDay();
    void unwritableFolder_isSaid();
    void killedWhileLogging_leavesOnlyWholeLines();
};

void TestMonitorLog::lines_areAppendedUnderOneHeader_andANewFileStartsEachDay() {
    QTemporaryDir dir;
    const QDate day(2026, 12, 13);
    {
        MonitorLog log(dir.path());
        QVERIFY(log.append(At(day, QTime(23, 59, 59))));
        QVERIFY(log.append(At(day.addDays(1), QTime(0, 0, 0, 80))));
        QCOMPARE(log.currentFile(), dir.filePath("krx-monitor-2026-12-14.csv"));
    }
    // A log started again the same day goes on in that day's file.
    MonitorLog again(dir.path());
    QVERIFY(again.append(At(day.addDays(1), QTime(0, 0, 1))));

    const QString header = StatusCsvColumns().join(',');
    const QStringList first = Lines(dir.filePath("krx-monitor-2026-12-13.csv"));
    QCOMPARE(first, QStringList({header, StatusCsvLine(At(day, QTime(23, 59, 59))), ""}));
    const QStringList second = Lines(dir.filePath("krx-monitor-2026-12-14.csv"));
    QCOMPARE(second.size(), 4);
    QCOMPARE(second.at(0), header);
    QVERIFY(second.at(1).startsWith("2026-12-14T00:00:00.080,"));
    QVERIFY(second.at(2).startsWith("2026-12-14T00:00:01.000,"));
}

void TestMonitorLog::unwritableFolder_isSaid() {
    QTemporaryDir dir;
    MonitorLog log(dir.filePath("no/such/folder"));
    QVERIFY(!log.append(At(QDate(2026, 12, 13), QTime(12, 0))));
    QVERIFY(!log.error().isEmpty());
}

void TestMonitorLog::killedWhileLogging_leavesOnlyWholeLines() {
    QTemporaryDir dir;
    const QString file = MonitorLog::FileFor(dir.path(), QDate(2026, 12, 13));
    const int columns = StatusCsvColumns().size();
    for (int round = 0; round < 5; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(KRX_MONITOR_LOG_LOOP), {dir.path()});
        QVERIFY(writer.waitForStarted(krx::test::kEventWaitMs));
        QVERIFY(writer.waitForReadyRead(krx::test::kEventWaitMs));
        QCOMPARE(writer.readLine().trimmed(), QByteArray("logged"));
        // Kill it after a while of writing, a different while each round.
        QTest::qWait(20 + 37 * round);
        writer.kill();
        QVERIFY(writer.waitForFinished(krx::test::kEventWaitMs));

        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray all = f.readAll();
        QVERIFY(all.endsWith('\n'));
        const QList<QByteArray> lines = all.split('\n');
        QVERIFY(lines.size() > 2);
        QCOMPARE(QString::fromUtf8(lines.first()), StatusCsvColumns().join(','));
        for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
            QCOMPARE(int(lines.at(i).count(',')) + 1, columns);
            QVERIFY2(lines.at(i).startsWith("2026-12-13T12:"), lines.at(i).constData());
        }
    }
}

QTEST_GUILESS_MAIN(TestMonitorLog)
#include "tst_monitor_log.moc"
