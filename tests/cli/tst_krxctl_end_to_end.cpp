// The krxctl program itself against the simulated controller program
// (krx-sim) on a pseudo-terminal: a real serial port to both, the exit codes
// a script sees, stdout and stderr apart, and a language file in the
// working directory.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <QJsonArray>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/sim_process.h"
#include "common/test_wait.h"
#include "config/config_file.h"
#include "config/default_image.h"

using namespace krx;

namespace {

using test::BuiltProgram;

// Outcome of one krxctl run, with stdout and stderr kept apart; exitCode stays -1 when the program
// did not finish within kEventWaitMs, so a hang fails every exit-code comparison instead of
// matching 0.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

}  // namespace

// Runs the built krxctl as a separate process against one simulator started in initTestCase and
// shared by most tests; cablePulled_midTransfer_failsInTime starts a paced simulator of its own.
// Tests that compare against the controller first read or write its body themselves, so none
// depends on what another test left there.
class TestKrxctlEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void readProgramCompare_throughPty();
    void json_onStdoutMessagesOnStderr();
    void usageAndHelp_exitCodes();
    void languageFile_givesTheJobsTexts();
    void compare_decidesByTheFault_whateverTheLanguageFileSays();
    void portCannotOpen_saysTheSystemsReason();
    void portWithoutPermission_saysTheGroupAndTheCommand();
    void workdir_keepsTheHistoryAndTheLanguageFile();
    void cablePulled_midTransfer_failsInTime_data();
    void cablePulled_midTransfer_failsInTime();

private:
    // `variables` are set in krxctl's environment besides the test's own.
    Run krxctl(const QStringList& args, const QString& directory = {},
               const QProcessEnvironment& variables = {}) const;

    // Default working directory of each krxctl run and home of the files the tests write;
    // QTemporaryDir removes it with the test object.
    QTemporaryDir dir_;
    // The shared simulator process, kept running from initTestCase to cleanupTestCase.
    QProcess simulator_;
    // Device name of the simulator's pseudo-terminal; empty when the start failed, with the reason
    // left in `why`.
    QString port_;
};

void TestKrxctlEndToEnd::initTestCase() {
    QVERIFY(dir_.isValid());
    // Stops the whole case at once when krxctl is missing, where each later test would only fail
    // with exit code -1.
    QVERIFY2(QFileInfo(BuiltProgram("KRXCTL_PROGRAM", "../src/cli/krxctl")).isExecutable(), "krxctl not built");
    // A restarted controller answers again at once here.
    QString why;
    port_ = test::StartSimulatorProcess(simulator_, {"--restart-silence", "0"}, why);
    QVERIFY2(!port_.isEmpty(), qPrintable(why));
}

void TestKrxctlEndToEnd::cleanupTestCase() {
    test::StopSimulatorProcess(simulator_);
}

// Starts krxctl with the given arguments and waits up to kEventWaitMs; on a timeout it returns the
// default Run, whose exitCode of -1 and empty texts fail the caller's checks.
Run TestKrxctlEndToEnd::krxctl(const QStringList& args, const QString& directory,
                               const QProcessEnvironment& variables) const {
    QProcess p;
    p.setProgram(BuiltProgram("KRXCTL_PROGRAM", "../src/cli/krxctl"));
    p.setArguments(args);
    // An empty directory means the test case's own temporary directory.
    p.setWorkingDirectory(directory.isEmpty() ? dir_.path() : directory);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // krxctl never sees a KRX_PASSWORD from the environment the tests run in; the insert below
    // comes after the removal, so a caller can still pass one through `variables`.
    environment.remove("KRX_PASSWORD");
    environment.insert(variables);
    p.setProcessEnvironment(environment);
    p.start();
    Run r;
    // Stdout and stderr are read only after the process has ended, from the separate channels
    // QProcess keeps by default.
    if (!p.waitForFinished(krx::test::kEventWaitMs)) return r;
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Full round trip on the serial line: read the body to a file, program a copy with one changed
// byte, then compare both files with the controller.
void TestKrxctlEndToEnd::readProgramCompare_throughPty() {
    const QString read = dir_.filePath("read.cnt");
    Run r = krxctl({"read", "-p", port_, "-o", read});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QStringLiteral("Данные считаны\n"));
    ConfigImage image;
    QCOMPARE(ReadConfigFile(image, read.toStdString()), 0);

    // XOR with the nonzero 0x5A always changes byte 3000, so the edited file surely differs from
    // what was read.
    image.body()[3000] ^= 0x5A;
    const QString edited = dir_.filePath("edited.cnt");
    QCOMPARE(WriteConfigFile(image, edited.toStdString()), 0);
    r = krxctl({"program", "-p", port_, edited});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QStringLiteral("Перезагрузка устройства инициированна\n"));

    // The controller restarts after programming, so compare is retried until it exits 0 or
    // kEventWaitMs runs out.
    QTRY_COMPARE_WITH_TIMEOUT(krxctl({"compare", "-p", port_, edited}).exitCode, 0,
                              krx::test::kEventWaitMs);
    // The first file still holds the old byte 3000, which the controller no longer has, so compare
    // exits 1.
    r = krxctl({"compare", "-p", port_, read});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, QStringLiteral("Данные в памяти контроллера отличаются от текущих\n"));
}

// QJsonDocument::fromJson reports an error for anything after the document except whitespace, so
// NoError shows stdout holds the JSON alone and all messages went to stderr.
void TestKrxctlEndToEnd::json_onStdoutMessagesOnStderr() {
    const Run r = krxctl({"identify", "-p", port_, "--json"});
    QCOMPARE(r.exitCode, 0);
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(json.value("deviceName").toString(), QStringLiteral("KRX310"));
    QCOMPARE(json.value("supported").toBool(), true);
}

// The exit codes a script relies on: 0 for help, 2 for a usage fault, 3 for a port that cannot be
// opened.
void TestKrxctlEndToEnd::usageAndHelp_exitCodes() {
    Run r = krxctl({"--help"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.contains("Usage: krxctl COMMAND"));
    r = krxctl({"compare", "--help"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.startsWith("Usage: krxctl compare [options]"));
    // compare without a file is a usage fault: code 2, nothing on stdout, the reason on stderr.
    r = krxctl({"compare", "-p", port_});
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY(!r.err.isEmpty());
    r = krxctl({"read", "-p", "ttyNOSUCHPORT", "-o", dir_.filePath("x.cnt")});
    QCOMPARE(r.exitCode, 3);
    QVERIFY2(r.err.startsWith("Невозможно открыть "), qPrintable(r.err));
}

// strerror gives the text in the test's own locale, which krxctl inherits, so the expected message
// matches on any system language.
void TestKrxctlEndToEnd::portCannotOpen_saysTheSystemsReason() {
    // The system's own words for a device file that is not there.
    const QString reason = QString::fromLocal8Bit(std::strerror(ENOENT));
    Run r = krxctl({"read", "-p", "ttyNOSUCHPORT", "-o", dir_.filePath("x.cnt")});
    QCOMPARE(r.exitCode, 3);
    // The system's reason, then the technician's: the adapter is not there.
    const QString gone = reason + ". Порта /dev/ttyNOSUCHPORT нет: адаптер отключён (или имя порта неверно). "
                                  "Подключите его и выберите порт снова.";
    QCOMPARE(r.err, "Невозможно открыть ttyNOSUCHPORT (" + gone + ")\n");
    // A read that could not open the port creates no output file.
    QVERIFY(!QFile::exists(dir_.filePath("x.cnt")));

    r = krxctl({"identify", "-p", "ttyNOSUCHPORT", "--json"});
    QCOMPARE(r.exitCode, 3);
    const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
    QCOMPARE(json.value("fault").toString(), QStringLiteral("port-cannot-open"));
    QCOMPARE(json.value("detail").toString(), gone);
}

// Builds a terminal device krxctl may not open and checks that the JSON detail names the device,
// the dialout group and the usermod command.
void TestKrxctlEndToEnd::portWithoutPermission_saysTheGroupAndTheCommand() {
    // A terminal only its owner may use, as a serial port of the dialout
    // group is to a user outside it.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0);
    // grantpt and unlockpt must succeed before the slave device named by ptsname can be opened by
    // anyone.
    QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
    const QString device = QString::fromLocal8Bit(::ptsname(master));
    const bool root = ::geteuid() == 0;
    // The owner keeps no right either when the test cannot become another user.
    QVERIFY(::chmod(QFile::encodeName(device).constData(), root ? 0600 : 0) == 0);

    QProcess p;
    p.setProgram(BuiltProgram("KRXCTL_PROGRAM", "../src/cli/krxctl"));
    p.setArguments({"identify", "-p", device, "--json"});
    p.setWorkingDirectory(QDir::tempPath());
    if (root) {
        // Root may open anything: krxctl runs as nobody.
        p.setChildProcessModifier([] {
            // Runs in the child between fork and exec; setgroups and setgid come before setuid
            // because after setuid the process can no longer change its groups. Exit code 120
            // marks that the rights could not be dropped.
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(120);
        });
    }
    p.start();
    const bool finished = p.waitForFinished(krx::test::kEventWaitMs);
    ::close(master);
    QVERIFY(finished);
    // 120 is the child modifier's own failure code; with it or the other two codes listed here
    // krxctl never got to the port, and the test is skipped rather than failed.
    if (p.exitCode() == 120 || p.exitCode() == 126 || p.exitCode() == 127)
        QSKIP("krxctl cannot run as the unprivileged user here (its folder is closed to it)");
    QCOMPARE(p.exitCode(), 3);
    const QJsonObject json = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    QCOMPARE(json.value("fault").toString(), QStringLiteral("port-cannot-open"));
    const QString detail = json.value("detail").toString();
    QVERIFY2(detail.contains(QStringLiteral("Нет прав доступа к %1: он доступен группе dialout.").arg(device)),
             qPrintable(detail));
    QVERIFY2(detail.contains(QStringLiteral("\"sudo usermod -aG dialout $USER\"")), qPrintable(detail));
}

// XDG_DATA_HOME points at a temporary folder holding krx-configurator/lng.txt in English, and
// every run starts in a second, empty folder, so the language shown tells which folder krxctl
// used.
void TestKrxctlEndToEnd::workdir_keepsTheHistoryAndTheLanguageFile() {
    QTemporaryDir data;
    QTemporaryDir elsewhere;
    // The English language file in the user's data folder.
    const QString folder = data.filePath("krx-configurator");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(QStringLiteral(KRX_PROJECT_DIR "/lang/lng-en.txt"), folder + "/lng.txt"));
    QProcessEnvironment dataHome;
    dataHome.insert("XDG_DATA_HOME", data.path());
    const auto run = [&](const QStringList& args) { return krxctl(args, elsewhere.path(), dataHome); };
    const QString read = elsewhere.filePath("read.cnt");
    // Without the option the current directory rules: no language file there.
    Run r = run({"read", "-p", port_, "-o", read});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QStringLiteral("Данные считаны\n"));
    QVERIFY(QFileInfo(elsewhere.filePath("history")).isDir());

    // With it, the data folder's language file and history.
    r = run({"read", "-p", port_, "-o", read, "--workdir"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(!r.err.contains(QStringLiteral("Данные")), qPrintable(r.err));
    QVERIFY(QFileInfo(folder + "/history").isDir());
    r = run({"history", "--workdir", "--json"});
    QCOMPARE(r.exitCode, 0);
    // Only the --workdir read went to this folder's history, so it lists exactly one entry; the
    // first read's entry is in the other folder.
    QCOMPARE(QJsonDocument::fromJson(r.out.toUtf8()).object().value("entries").toArray().size(), 1);

    // --lang chooses for one run, whatever lng.txt says.
    r = run({"read", "-p", port_, "-o", read, "--workdir", "--lang", "ru"});
    QCOMPARE(r.err, QStringLiteral("Данные считаны\n"));
    // --lang en gives English even where no lng.txt is found.
    r = run({"read", "-p", port_, "-o", read, "--lang", "en"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(!r.err.contains(QStringLiteral("Данные")), qPrintable(r.err));
    // A language krxctl does not offer is a usage fault, code 2.
    QCOMPARE(run({"ports", "--lang", "de"}).exitCode, 2);
    // The program's own texts come in English too: the port's diagnosis.
    r = run({"identify", "-p", "ttyNOSUCHPORT", "--lang", "en"});
    QCOMPARE(r.exitCode, 3);
    QVERIFY2(r.err.contains(QStringLiteral("There is no port /dev/ttyNOSUCHPORT: the adapter was unplugged")),
             qPrintable(r.err));
    // U+0400 to U+04FF is the Cyrillic block, so the English message must not contain even one
    // Russian character.
    QVERIFY2(!r.err.contains(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]"))), qPrintable(r.err));

    // A file where the folder should be.
    QFile plain(elsewhere.filePath("plain"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    r = run({"history", "--workdir", plain.fileName()});
    QCOMPARE(r.exitCode, 4);
    QVERIFY2(r.err.contains("cannot use the working folder"), qPrintable(r.err));

    r = run({"--version"});
    QCOMPARE(r.exitCode, 0);
    // The version line is "krxctl" and three dot-separated numbers, nothing else on stdout.
    QVERIFY2(QRegularExpression("^krxctl \\d+\\.\\d+\\.\\d+\n$").match(r.out).hasMatch(), qPrintable(r.out));
}

// Changes only the English text of the "different" fault and shows that compare's exit code and
// JSON fault name come from the fault itself, not from that text.
void TestKrxctlEndToEnd::compare_decidesByTheFault_whateverTheLanguageFileSays() {
    // The English language file, with its "different" text changed.
    QTemporaryDir language;
    QFile english(QStringLiteral(KRX_PROJECT_DIR "/lang/lng-en.txt"));
    QVERIFY(english.open(QIODevice::ReadOnly));
    QByteArray text = english.readAll();
    const QByteArray different = "The controller holds different data";
    // Exactly one occurrence ensures the replacement below really changes the one text compare
    // prints.
    QCOMPARE(text.count(different), 1);
    text.replace(different, "Not what the file holds");
    QFile changed(language.filePath("lng.txt"));
    QVERIFY(changed.open(QIODevice::WriteOnly));
    QCOMPARE(changed.write(text), text.size());
    changed.close();

    // A file that differs from the controller's body by one byte.
    const QString held = language.filePath("held.cnt");
    // The read runs in the language folder too, so `held` is what the controller holds right now,
    // whatever earlier tests programmed.
    QCOMPARE(krxctl({"read", "-p", port_, "-o", held}, language.path()).exitCode, 0);
    ConfigImage image;
    QCOMPARE(ReadConfigFile(image, held.toStdString()), 0);
    // Flipping the low bit of byte 100 makes `other` differ from the controller in that byte
    // alone.
    image.body()[100] ^= 0x01;
    const QString other = language.filePath("other.cnt");
    QCOMPARE(WriteConfigFile(image, other.toStdString()), 0);

    Run r = krxctl({"compare", "-p", port_, other}, language.path());
    QCOMPARE(r.exitCode, 1);
    // The changed text is printed, and the exit code is still 1.
    QCOMPARE(r.err, QStringLiteral("Not what the file holds\n"));
    r = krxctl({"compare", "-p", port_, other, "--json"}, language.path());
    QCOMPARE(r.exitCode, 1);
    // The JSON fault name "different" is independent of the language file's text.
    QCOMPARE(QJsonDocument::fromJson(r.out.toUtf8()).object().value("fault").toString(), QStringLiteral("different"));
    // The same file, equal to the controller: 0 whatever the texts are.
    QCOMPARE(krxctl({"compare", "-p", port_, held}, language.path()).exitCode, 0);
}

// lng.txt in the working directory replaces the Russian texts with English for a single read.
void TestKrxctlEndToEnd::languageFile_givesTheJobsTexts() {
    QTemporaryDir english;
    QVERIFY(QFile::copy(QStringLiteral(KRX_PROJECT_DIR "/lang/lng-en.txt"), english.filePath("lng.txt")));
    const Run r = krxctl({"read", "-p", port_, "-o", english.filePath("r.cnt")}, english.path());
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QStringLiteral("Data read\n"));
}

// The arguments lack the port, which the test appends; the relative file names resolve in each
// row's own working directory.
void TestKrxctlEndToEnd::cablePulled_midTransfer_failsInTime_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("read") << QStringList{"read", "-o", "pulled.cnt"};
    QTest::newRow("program") << QStringList{"program", "in.cnt"};
    QTest::newRow("program --changed-only") << QStringList{"program", "in.cnt", "--changed-only"};
}

void TestKrxctlEndToEnd::cablePulled_midTransfer_failsInTime() {
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    ConfigImage edited = DefaultImage();
    // Flips one byte every 256 bytes, so each block differs and --changed-only also writes every
    // block.
    for (std::size_t i = 0; i < kBodySize; i += 256) edited.body()[i] ^= 0x01;  // every block differs
    QCOMPARE(WriteConfigFile(edited, dir.filePath("in.cnt").toStdString()), 0);
    // A controller of its own, at the real line rate, so the transfer takes seconds.
    QProcess controller;
    QString why;
    const QString port = test::StartSimulatorProcess(
        controller, {"--pace", "--restart-silence", "0", "--trace"}, why);
    QVERIFY2(!port.isEmpty(), qPrintable(why));
    QProcess p;
    p.setProgram(BuiltProgram("KRXCTL_PROGRAM", "../src/cli/krxctl"));
    // `args` is the row's local copy, so appending the port changes no other row; args.first() is
    // still the command used in the log line.
    p.setArguments(args << "-p" << port);
    p.setWorkingDirectory(dir.path());
    p.start();
    QVERIFY(p.waitForStarted(krx::test::kEventWaitMs));
    // Pulled in the middle of the blocks, once the controller has heard three
    // block frames (writes of area 1, or its reads): the other end of the
    // terminal closes.
    int blocks = 0;
    // Ends when three block frames were seen or no line came within kEventWaitMs; in the second
    // case the count stays below 3 and the comparison below fails.
    while (blocks < 3) {
        if (!controller.canReadLine() && !controller.waitForReadyRead(krx::test::kEventWaitMs))
            break;
        const QByteArray line = controller.readLine().trimmed();
        if (line == "request 06" || line == "request 07") ++blocks;
    }
    QCOMPARE(blocks, 3);
    // krxctl must still be running, so that killing the simulator strikes the middle of the
    // transfer rather than its end.
    QCOMPARE(p.state(), QProcess::Running);
    controller.kill();
    controller.waitForFinished(krx::test::kEventWaitMs);
    QElapsedTimer clock;
    clock.start();
    // Within the protocol's time-outs: three attempts of at most a few
    // hundred milliseconds each, for the block under way.
    QVERIFY2(p.waitForFinished(10000), "krxctl hangs after the cable was pulled");
    const qint64 ms = clock.elapsed();
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 3);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    // Any of the four messages is accepted, since the step under way when the other end closes
    // decides which one krxctl reports.
    QVERIFY2(err.contains(QStringLiteral("Ошибка порта")) || err.contains(QStringLiteral("Нет ответа от устройства")) ||
                 err.contains(QStringLiteral("Ошибка передачи данных")) ||
                 err.contains(QStringLiteral("Нет корректного ответа")),
             qPrintable(err));
    // For the read row no partial file may remain; the program rows never name this file.
    QVERIFY(!QFile::exists(dir.filePath("pulled.cnt")));
    // Logs the command, the time to fail and the last stderr line for a look at how long each case
    // takes.
    qInfo("%s: failed %lld ms after the cable was pulled: %s", qPrintable(args.first()), ms,
          qPrintable(err.trimmed().section('\n', -1)));
}

QTEST_GUILESS_MAIN(TestKrxctlEndToEnd)
#include "tst_krxctl_end_to_end.moc"
