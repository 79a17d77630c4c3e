// Whole-file replacement: the bytes arrive whole, a failure leaves the old
// file, and what killed saves left behind is removed by the next save, while
// a save still running in another process keeps its temporary file.

#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QtTest>
#include <vector>

#include "common/test_files.h"
#include "config/durable_file.h"

using namespace krx;
using krx::test::FileBytes;

namespace {

void Plant(const QString& path) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write("cut"), qint64(3));
}

// The number of a process that has ended: a child that exits at once.
long EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return long(child);
}

std::vector<std::uint8_t> Bytes(const char* text) {
    return {text, text + std::strlen(text)};
}

QStringList Files(const QString& dir) {
    QStringList files = QDir(dir).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    return files;
}

QString Name(const std::filesystem::path& p) {
    return QString::fromStdString(p.filename().string());
}

}  // namespace

class TestDurableFile : public QObject {
    Q_OBJECT
private slots:
    void write_replacesTheFileWhole();
    void write_keepsTheReplacedFilesPermissions();
    void write_failure_leavesTheOldFileAndNoTemporary();
    void write_removesWhatKilledSavesOfThisFileLeft();
    void removeLeftoversIn_takesDeadSavesOfAnyFileOnly();
    void temporaryName_namesTheTargetAndTheSaver();
};

void TestDurableFile::write_replacesTheFileWhole() {
    QTemporaryDir dir;
    const QString target = dir.filePath("site.cnt");
    QVERIFY(WriteFileDurably(target.toStdString(), Bytes("first version")));
    QCOMPARE(FileBytes(target), QByteArray("first version"));
    QVERIFY(WriteFileDurably(target.toStdString(), Bytes("2nd")));
    QCOMPARE(FileBytes(target), QByteArray("2nd"));
    QVERIFY(WriteFileDurably(target.toStdString(), {}));
    QCOMPARE(FileBytes(target), QByteArray());
    QCOMPARE(Files(dir.path()), QStringList{"site.cnt"});
}

void TestDurableFile::write_keepsTheReplacedFilesPermissions() {
    QTemporaryDir dir;
    const QString target = dir.filePath("KRXConfig.cfg");
    QVERIFY(WriteFileDurably(target.toStdString(), Bytes("old")));
    const QFileDevice::Permissions own = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QVERIFY(QFile::setPermissions(target, own));
    QVERIFY(WriteFileDurably(target.toStdString(), Bytes("new")));
    QCOMPARE(FileBytes(target), QByteArray("new"));
    QCOMPARE(QFile::permissions(target) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), own);
}

void TestDurableFile::write_failure_leavesTheOldFileAndNoTemporary() {
    QTemporaryDir dir;
    // No such folder: nothing is made anywhere.
    QVERIFY(!WriteFileDurably(dir.filePath("absent/site.cnt").toStdString(), Bytes("x")));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    // A target that is a folder: the rename fails, its temporary file goes.
    QVERIFY(QDir(dir.path()).mkdir("sub.cnt"));
    QVERIFY(!WriteFileDurably(dir.filePath("sub.cnt").toStdString(), Bytes("x")));
    QVERIFY(QFileInfo(dir.filePath("sub.cnt")).isDir());
    QCOMPARE(Files(dir.path()), QStringList());
    // A name without a file name.
    QVERIFY(!WriteFileDurably(std::filesystem::path(dir.path().toStdString()) / "", Bytes("x")));
}

void TestDurableFile::write_removesWhatKilledSavesOfThisFileLeft() {
    QTemporaryDir dir;
    const std::filesystem::path target = dir.filePath("site.cnt").toStdString();
    const long ended = EndedProcess();
    // Left by killed saves of this file: one by an ended process, one in the
    // older form that named no process.
    Plant(dir.filePath(Name(TemporaryNameFor(target, ended, 3))));
    Plant(dir.filePath(".site.cnt.21474836471234.tmp"));
    // Kept: a save in progress in a running process (the first process
    // always runs), another file's leftover, and files that only look alike.
    const QString running = Name(TemporaryNameFor(target, 1, 0));
    const QString otherFile =
        Name(TemporaryNameFor(dir.filePath("other.cnt").toStdString(), ended, 0));
    Plant(dir.filePath(running));
    Plant(dir.filePath(otherFile));
    Plant(dir.filePath(".site.cnt.notes.tmp"));
    Plant(dir.filePath("site.cnt.1-0.tmp"));

    QVERIFY(WriteFileDurably(target, Bytes("whole")));

    QStringList expected{running, otherFile, ".site.cnt.notes.tmp", "site.cnt", "site.cnt.1-0.tmp"};
    expected.sort();
    QCOMPARE(Files(dir.path()), expected);
    QCOMPARE(FileBytes(dir.filePath("site.cnt")), QByteArray("whole"));
}

void TestDurableFile::removeLeftoversIn_takesDeadSavesOfAnyFileOnly() {
    QTemporaryDir dir;
    const long ended = EndedProcess();
    const auto temp = [&](const char* file, long pid) {
        return Name(TemporaryNameFor(dir.filePath(file).toStdString(), pid, 0));
    };
    Plant(dir.filePath(temp("2026-12-11_10-00-00-read.cnt", ended)));
    Plant(dir.filePath(temp("2026-12-11_10-00-01-read.cnt", ended)));
    const QString running = temp("2026-12-11_10-00-02-read.cnt", 1);
    Plant(dir.filePath(running));
    Plant(dir.filePath("2026-12-11_10-00-03-read.cnt"));
    Plant(dir.filePath(".hidden.12345.tmp"));  // the older form only goes with its own file

    RemoveLeftoversIn(dir.path().toStdString());

    QStringList expected{running, "2026-12-11_10-00-03-read.cnt", ".hidden.12345.tmp"};
    expected.sort();
    QCOMPARE(Files(dir.path()), expected);
}

void TestDurableFile::temporaryName_namesTheTargetAndTheSaver() {
    QCOMPARE(QString::fromStdString(TemporaryNameFor("/w/KRXConfig.cfg", 4711, 12).string()),
             QStringLiteral("/w/.KRXConfig.cfg.4711-12.tmp"));
    QCOMPARE(QString::fromStdString(TemporaryNameFor("default.cnt", 9, 0).string()),
             QStringLiteral("./.default.cnt.9-0.tmp"));
}

QTEST_GUILESS_MAIN(TestDurableFile)
#include "tst_durable_file.moc"
