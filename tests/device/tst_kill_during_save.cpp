// Killed during a save: a process that writes a configuration file,
// "default.cnt", KRXConfig.cfg or history copies over and over is killed at
// random moments after its first whole save, 1000 times in all. After every
// kill the file is one whole version, the old or the new, never empty or cut;
// a history listing holds only whole copies; and what a killed save left
// behind is gone after the next save.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <random>

#include "common/save_loop_contents.h"
#include "common/test_wait.h"
#include "config/config_file.h"
#include "config/config_history.h"
#include "device/program_settings.h"

using namespace krx;

namespace {

constexpr int kKillsPerKind = 250;  // four kinds: 1000 kills in all

// Starts the writer, waits for its first whole save, lets it go on saving
// for `microseconds`, then kills it outright. However long the start takes,
// the kill strikes while it saves.
bool RunAndKill(const QString& kind, const QString& dir, int microseconds) {
    QProcess writer;
    writer.start(QStringLiteral(KRX_SAVE_LOOP), {kind, dir});
    if (!writer.waitForStarted(test::kEventWaitMs)) return false;
    while (!writer.canReadLine()) {
        if (!writer.waitForReadyRead(test::kEventWaitMs)) {
            writer.kill();
            writer.waitForFinished(test::kEventWaitMs);
            return false;
        }
    }
    QThread::usleep(static_cast<unsigned long>(microseconds));
    ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
    return writer.waitForFinished(test::kEventWaitMs) && writer.exitStatus() == QProcess::CrashExit;
}

int Version(const ConfigImage& image) {
    for (int v = 0; v < 2; ++v) {
        if (std::equal(image.body().begin(), image.body().end(), test::SaveLoopImage(v).body().begin())) return v;
    }
    return -1;
}

// The files beside `target` in `dir`: temporary files that kills in the
// middle of a save left.
QStringList Leftovers(const QString& dir, const QString& target) {
    QStringList files = QDir(dir).entryList(QDir::Files | QDir::Hidden);
    files.removeAll(target);
    return files;
}

}  // namespace

class TestKillDuringSave : public QObject {
    Q_OBJECT
private slots:
    void killed_leavesTheOldOrTheNewFile_data();
    void killed_leavesTheOldOrTheNewFile();
    void killed_historyListsOnlyWholeCopies();
};

void TestKillDuringSave::killed_leavesTheOldOrTheNewFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("configuration file") << "cnt";
    QTest::newRow("default.cnt") << "working";
    QTest::newRow("KRXConfig.cfg") << "settings";
}

void TestKillDuringSave::killed_leavesTheOldOrTheNewFile() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const std::string base = dir.path().toStdString();
    const QString cnt = dir.filePath(kind == "cnt" ? test::kSaveLoopCnt : "default.cnt");
    const QString cfg = dir.filePath("KRXConfig.cfg");
    // The old file, whole, before the first writer starts.
    if (kind == "settings") QVERIFY(WriteProgramSettings(cfg, test::SaveLoopPortName(0)));
    else QCOMPARE(WriteConfigFile(test::SaveLoopImage(0), cnt.toStdString()), 0);

    const QString target = QFileInfo(kind == "settings" ? cfg : cnt).fileName();
    std::mt19937 random(17);
    int seen[2] = {0, 0};
    int cutSaves = 0;
    for (int k = 0; k < kKillsPerKind; ++k) {
        QVERIFY(RunAndKill(kind, dir.path(), int(random() % 12000)));
        if (kind == "settings") {
            QString name;
            QVERIFY2(ReadProgramSettings(cfg, name), qPrintable(QString("kill %1").arg(k)));
            QVERIFY(name == test::SaveLoopPortName(0) || name == test::SaveLoopPortName(1));
            ++seen[name == test::SaveLoopPortName(1) ? 1 : 0];
        } else {
            ConfigImage image;
            QCOMPARE(ReadConfigFile(image, cnt.toStdString()), 0);
            const int v = Version(image);
            QVERIFY2(v >= 0, qPrintable(QString("kill %1 left a body of neither version").arg(k)));
            ++seen[v];
        }
        // Each writer's saves removed what the one killed before it left:
        // at most the last kill's temporary file is there.
        const QStringList left = Leftovers(dir.path(), target);
        QVERIFY2(left.size() <= 1, qPrintable(left.join(", ")));
        cutSaves += int(left.size());
    }
    // Both versions were seen: the kills struck while the writer was writing.
    QVERIFY(seen[0] > 0 && seen[1] > 0);

    // One more save, and nothing but the file is left.
    if (kind == "settings")
        QVERIFY(WriteProgramSettings(cfg, test::SaveLoopPortName(0)));
    else
        QCOMPARE(WriteConfigFile(test::SaveLoopImage(0), cnt.toStdString()), 0);
    QCOMPARE(Leftovers(dir.path(), target), QStringList());
    qInfo("%s: %d kills, old %d, new %d, %d cut saves left a temporary file", qPrintable(kind),
          kKillsPerKind, seen[0], seen[1], cutSaves);
}

void TestKillDuringSave::killed_historyListsOnlyWholeCopies() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("history/") + test::kSaveLoopSerial);
    std::mt19937 random(23);
    int cutSaves = 0;
    for (int k = 0; k < kKillsPerKind; ++k) {
        QVERIFY(RunAndKill("history", dir.path(), int(random() % 12000)));
        // Every copy has a name of its own; each writer's copies cleared what
        // the one killed before it left in the folder.
        const QStringList left = QDir(folder).entryList({".*.tmp"}, QDir::Files | QDir::Hidden);
        QVERIFY2(left.size() <= 1, qPrintable(left.join(", ")));
        cutSaves += int(left.size());
    }
    const std::vector<HistoryEntry> entries = ListHistory(dir.path().toStdString());
    QVERIFY(!entries.empty());
    for (const HistoryEntry& e : entries) {
        ConfigImage image;
        QVERIFY2(ReadConfigFile(image, e.file.string()) == 0, e.file.string().c_str());
        QVERIFY(Version(image) >= 0);
    }
    // The next copy clears what the last killed one left.
    QVERIFY(!SaveToHistory(test::SaveLoopImage(0), dir.path().toStdString(), test::kSaveLoopSerial,
                           "2026-12-12_09-00-00", HistoryKind::Read)
                 .empty());
    QCOMPARE(QDir(folder).entryList({".*.tmp"}, QDir::Files | QDir::Hidden), QStringList());
    qInfo("history: %d kills, %d whole copies listed, %d cut saves left a temporary file",
          kKillsPerKind, int(entries.size()), cutSaves);
}

QTEST_GUILESS_MAIN(TestKillDuringSave)
#include "tst_kill_during_save.moc"
