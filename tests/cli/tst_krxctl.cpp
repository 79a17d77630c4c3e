// krxctl against the in-process simulated controller: what each command
// line means, the frames each command sends (the same sequences the
// window's operations send), the files it writes, and the exit codes of
// every way it can fail.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

#include "cli/batch_programming.h"
#include "cli_fixture.h"
#include "cli/cli_request.h"
#include "cli/cli_runner.h"
#include "common/operation_frames.h"
#include "config/config_file.h"
#include "config/default_image.h"
#include "sim/sim_controller.h"
#include "sim/sim_link.h"

using namespace krx;
using namespace krx::cli;
using namespace krx::test::code;
using krx::test::Join;
using krx::test::Repeat;
using krx::test::FrameAddress;
using krx::test::FrameCount;
using krx::test::Cli;
using krx::test::Frame;

namespace {

// Copies the bytes of a span into a vector, so QCOMPARE can compare two bodies by content and
// print them when they differ.
std::vector<std::uint8_t> Bytes(std::span<const std::uint8_t> s) { return {s.begin(), s.end()}; }

// A body this program can edit, but not the default one.
ConfigImage EditedImage() {
    // Starts from the default body and changes two bytes: XOR with 0x07 always changes byte 12, so
    // the result differs from the default even if byte 3000 already held 0x5A. The tests use it as
    // a file to program and as the controller's held body.
    ConfigImage image = DefaultImage();
    image.body()[12] ^= 0x07;
    image.body()[3000] = 0x5A;
    return image;
}

}  // namespace

// Each slot runs krxctl against a fresh Cli with its own simulated controller. A slot with the
// suffix _data feeds rows to the slot of the same name; QtTest runs that slot once per row.
class TestKrxctl : public QObject {
    Q_OBJECT
private slots:
    void commandLine_refusals_data();
    void commandLine_refusals();
    void commandLine_passwordFromOptionOrEnvironment();
    void identify_printsTheIdentification();
    void identify_unsupportedController_exit3();
    void read_writesTheControllersBody();
    void read_invalidBody_writesNoFile();
    void read_silentPort_exit3();
    void program_framesAsTheWindow_data();
    void program_framesAsTheWindow();
    void program_refusedPassword_writesNothing();
    void program_unsupportedController_writesNothing();
    void program_passwordGiven_isPresented();
    void program_unusableFile_exit4_data();
    void program_unusableFile_exit4();
    void changedOnly_oneEdit_oneBlockWrittenAndVerified();
    void changedOnly_nothingDiffers_writesNothing();
    void changedOnly_noRestart_endsWithApply();
    void each_attachDetachAttach_twoLogLines();
    void csvField_quotesOnlyWhenNeeded();
    void history_readAndProgramKeepCopies();
    void history_copyNotWritten_warnsAndSucceeds_data();
    void history_copyNotWritten_warnsAndSucceeds();
    void compare_equalAndDifferent();
    void output_secondRelayOn_sendsTheWindowsFrame();
    void commands_framesAsTheWindow_data();
    void commands_framesAsTheWindow();
    void progress_showsBytesAndTimeLeft();
    void clock_setSendsTheTypedTimeWithoutPassword();
    void clock_impossibleTime_sendsNothing();
    void imei_json();
    void sysparams_readAndProgram();
};

// Every row must be refused without a request. Usage faults give exit code 2; a general or
// per-command --help is also a refusal, but with exit code 0.
void TestKrxctl::commandLine_refusals_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("nothing") << QStringList{} << 2;
    QTest::newRow("--help") << QStringList{"--help"} << 0;
    QTest::newRow("a command's help") << QStringList{"program", "--help"} << 0;
    QTest::newRow("unknown command") << QStringList{"burn"} << 2;
    QTest::newRow("no port") << QStringList{"read", "-o", "x.cnt"} << 2;
    QTest::newRow("read without a file") << QStringList{"read", "-p", "X"} << 2;
    QTest::newRow("program without a file") << QStringList{"program", "-p", "X"} << 2;
    QTest::newRow("output 0") << QStringList{"output", "-p", "X", "0", "on"} << 2;
    QTest::newRow("output 8") << QStringList{"output", "-p", "X", "8", "on"} << 2;
    QTest::newRow("output blink") << QStringList{"output", "-p", "X", "1", "blink"} << 2;
    QTest::newRow("scenario 15") << QStringList{"output", "-p", "X", "1", "scenario", "15"} << 2;
    QTest::newRow("mode sleep") << QStringList{"mode", "-p", "X", "sleep"} << 2;
    QTest::newRow("imitate 17") << QStringList{"imitate", "-p", "X", "17"} << 2;
    // --sync and --set exclude each other, and one of them is required, so both rows give 2.
    QTest::newRow("clock, both") << QStringList{"clock", "-p", "X", "--sync", "--set", "01.01.26 00:00:00"} << 2;
    QTest::newRow("clock, neither") << QStringList{"clock", "-p", "X"} << 2;
    QTest::newRow("unknown option") << QStringList{"restart", "-p", "X", "--force"} << 2;
    QTest::newRow("sysparams write") << QStringList{"sysparams", "-p", "X", "write", "f"} << 2;
}

void TestKrxctl::commandLine_refusals() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    // An empty environment value, so only the arguments can supply a password.
    const Parsed parsed = ParseCommandLine(args, {});
    QVERIFY(!parsed.request);
    QCOMPARE(parsed.refusal.exitCode, exitCode);
    QVERIFY(!parsed.refusal.text.isEmpty());
}

void TestKrxctl::commandLine_passwordFromOptionOrEnvironment() {
    // Dereferences request without a check, so every command line used here must parse. The second
    // argument stands for the password taken from the environment.
    const auto password = [](QStringList args, std::optional<QString> env) {
        return ParseCommandLine(args, env).request->password;
    };
    QCOMPARE(password({"restart", "-p", "X"}, {}), std::optional<QString>());
    QCOMPARE(password({"restart", "-p", "X"}, QString("env")), std::optional<QString>("env"));
    // The -P option wins over the environment; with neither, the request carries no password at
    // all, not an empty one.
    QCOMPARE(password({"restart", "-p", "X", "-P", "opt"}, QString("env")), std::optional<QString>("opt"));
}

void TestKrxctl::identify_printsTheIdentification() {
    Cli cli;
    const Result r = cli.run(cli.onPort({"identify"}));
    QCOMPARE(r.exitCode, 0);
    // Identification needs only the ident frame; no password is presented.
    QCOMPARE(cli.commands(), (std::vector<std::uint8_t>{kIdent}));
    QVERIFY2(r.out.contains("deviceName: KRX310\n"), qPrintable(r.out));
    QVERIFY(r.out.contains("softwareVersion: 01.01\n"));
    QVERIFY(r.out.contains("imei: 356938035643809\n"));
    QVERIFY(r.out.contains("supported: yes\n"));
}

void TestKrxctl::identify_unsupportedController_exit3() {
    Cli cli;
    // Only the device name changes, and exit code 3 follows, so the name alone decides support.
    cli.controller->withDevice([](sim::SimDevice& d) { d.identity().deviceName = "KRX740"; });
    const Result r = cli.run(cli.onPort({"identify", "--json"}));
    QCOMPARE(r.exitCode, 3);
    const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
    QCOMPARE(json.value("deviceName").toString(), QStringLiteral("KRX740"));
    // The default true makes a missing "supported" key fail the check instead of passing as false.
    QCOMPARE(json.value("supported").toBool(true), false);
    QVERIFY(!r.err.isEmpty());
}

void TestKrxctl::read_writesTheControllersBody() {
    Cli cli;
    const ConfigImage edited = EditedImage();
    cli.controller->setArea(1, edited.body());
    const QString file = cli.path("read.cnt");
    const Result r = cli.run(cli.onPort({"read", "-o", file}));
    QCOMPARE(r.exitCode, 0);
    // On success the status line goes to stderr, so stdout is left for --json output.
    QCOMPARE(r.err, QStringLiteral("Данные считаны\n"));
    // The read sends the same codes as the window's read; the next lines prove the file holds the
    // controller's body, not the default one.
    QCOMPARE(cli.commands(), krx::test::ReadConfCodes());
    ConfigImage readBack;
    QCOMPARE(ReadConfigFile(readBack, file.toStdString()), 0);
    QCOMPARE(Bytes(readBack.body()), Bytes(edited.body()));
}

void TestKrxctl::read_invalidBody_writesNoFile() {
    Cli cli;
    // A body of the right size but all 0xFF bytes: the read must reject it after transfer. Exit 3
    // and no file, so a failed read never leaves a file that could be programmed later.
    const std::vector<std::uint8_t> garbage(DefaultImage().body().size(), 0xFF);
    cli.controller->setArea(1, garbage);
    const QString file = cli.path("read.cnt");
    const Result r = cli.run(cli.onPort({"read", "-o", file}));
    QCOMPARE(r.exitCode, 3);
    QVERIFY(!QFile::exists(file));
    QVERIFY(r.err.contains("Контроллер не содержит достоверную конфигурацию"));
}

void TestKrxctl::read_silentPort_exit3() {
    Cli cli;
    sim::SimFaults faults;
    // Silence makes the controller answer nothing. The run must end with exit 3 and the JSON
    // status instead of hanging, and must not create the output file.
    faults.reply = sim::ReplyFault::Silence;
    cli.controller->setFaults(faults);
    const QString file = cli.path("read.cnt");
    const Result r = cli.run(cli.onPort({"read", "-o", file, "--json"}));
    QCOMPARE(r.exitCode, 3);
    QVERIFY(!QFile::exists(file));
    const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
    QCOMPARE(json.value("ok").toBool(true), false);
    QCOMPARE(json.value("status").toString(), QStringLiteral("Нет ответа от устройства"));
}

void TestKrxctl::program_framesAsTheWindow_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<std::vector<std::uint8_t>>("codes");
    // The plain program ends with a restart; --no-restart gives the window's reconfiguration
    // sequence instead.
    QTest::newRow("program") << QStringList{} << krx::test::ProgrammCodes();
    QTest::newRow("--no-restart") << QStringList{"--no-restart"} << krx::test::ReconfigurateCodes();
    QTest::newRow("--clear-mode-memory")
        << QStringList{"--clear-mode-memory"}
        << Join({{kIdent, kPassword}, Repeat(kWriteArea1, 21), Repeat(kReadArea1, 21),
                 {kWriteArea4, kReadArea4, kRestart}});
}

void TestKrxctl::program_framesAsTheWindow() {
    QFETCH(QStringList, options);
    QFETCH(std::vector<std::uint8_t>, codes);
    Cli cli;
    const ConfigImage edited = EditedImage();
    const Result r = cli.run(cli.onPort(QStringList{"program", cli.writeFile(edited)} + options));
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(cli.commands(), codes);
    QCOMPARE(cli.controller->area(1), Bytes(edited.body()));
}

void TestKrxctl::program_refusedPassword_writesNothing() {
    Cli cli;
    // The controller now asks for "1234", but run gets no password: the sequence stops right after
    // the password frame, and area 1 keeps its old bytes.
    cli.controller->setPassword("1234");
    const std::vector<std::uint8_t> before = cli.controller->area(1);
    const Result r = cli.run(cli.onPort({"program", cli.writeFile(EditedImage())}));
    QCOMPARE(r.exitCode, 3);
    QCOMPARE(cli.commands(), (std::vector<std::uint8_t>{kIdent, kPassword}));
    QCOMPARE(cli.controller->area(1), before);
    QVERIFY(r.err.contains("Взаимодействие запрещено без указания пароля"));
}

void TestKrxctl::program_unsupportedController_writesNothing() {
    Cli cli;
    // The identification reports software 0x0102 instead of the default 01.01. The run stops after
    // kIdent, so no password frame is sent to a controller that is not supported.
    cli.controller->withDevice([](sim::SimDevice& d) { d.identity().softwareVersion = 0x0102; });
    const Result r = cli.run(cli.onPort({"program", cli.writeFile(EditedImage())}));
    QCOMPARE(r.exitCode, 3);
    QCOMPARE(cli.commands(), (std::vector<std::uint8_t>{kIdent}));
    QVERIFY2(r.err.contains("не поддерживается"), qPrintable(r.err));
}

void TestKrxctl::program_passwordGiven_isPresented() {
    Cli cli;
    cli.controller->setPassword("1234");
    const QString file = cli.writeFile(EditedImage());
    // The second argument of run supplies the password, here the controller's own.
    const Result r = cli.run(cli.onPort({"program", file}), QString("1234"));
    QCOMPARE(r.exitCode, 0);
    // The password frame carries "1234" and zeros, as the window sends it.
    const Frame password = cli.controller->requests().at(1);
    // requests().at(1) is the frame after ident. Its byte 2 is 9, the four ASCII digits plus five
    // zeros; in each frame shown in this file byte 2 equals the count of bytes between byte 3 and
    // the last byte.
    QCOMPARE(password, (Frame{0x05, 0x11, 0x09, 0x00, 0x31, 0x32, 0x33, 0x34, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE4}));
}

void TestKrxctl::program_unusableFile_exit4_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("exists");
    // No file on disk and a file of five text bytes must both be refused with exit code 4.
    QTest::newRow("no such file") << QByteArray() << false;
    QTest::newRow("not a configuration") << QByteArray("hello") << true;
}

void TestKrxctl::program_unusableFile_exit4() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, exists);
    Cli cli;
    const QString file = cli.path("bad.cnt");
    if (exists) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    const Result r = cli.run(cli.onPort({"program", file}));
    QCOMPARE(r.exitCode, 4);
    // The file is checked before any frame goes out, so even ident is never sent; the message
    // names the file.
    QVERIFY(cli.controller->requests().empty());
    QVERIFY(r.err.contains(file));
}


void TestKrxctl::changedOnly_oneEdit_oneBlockWrittenAndVerified() {
    Cli cli;
    const ConfigImage held = DefaultImage();
    cli.controller->setArea(1, held.body());
    ConfigImage edited = held;
    edited.body()[3000] ^= 0x01;  // block 11: bytes 2816..3071
    const Result r = cli.run(cli.onPort({"program", "--changed-only", "--json", cli.writeFile(edited)}));
    QCOMPARE(r.exitCode, 0);
    // Changed-only first reads all 21 blocks to compare. It then writes only the one block that
    // differs, reads it back, and restarts.
    QCOMPARE(cli.commands(), Join({{kIdent, kPassword}, Repeat(kReadArea1, 21), {kWriteArea1, kReadArea1, kRestart}}));
    const std::vector<Frame> frames = cli.controller->requests();
    // Frames 0 and 1 are ident and password, 2 to 22 the 21 comparison reads, so the write is
    // frame 23 and its verify read frame 24.
    const Frame& write = frames.at(2 + 21);
    const Frame& verify = frames.at(2 + 22);
    QCOMPARE(FrameAddress(write), 2816u);
    // A whole 256-byte block is written even though one byte changed. 21 blocks of 256 bytes cover
    // the 5292-byte body; the last block holds 5292 - 20 × 256 = 172 bytes.
    QCOMPARE(FrameCount(write), std::uint16_t(256));
    QCOMPARE(FrameAddress(verify), 2816u);
    QCOMPARE(FrameCount(verify), std::uint16_t(256));
    QCOMPARE(cli.controller->area(1), Bytes(edited.body()));
    QCOMPARE(QJsonDocument::fromJson(r.out.toUtf8()).object().value("blocksWritten").toInt(-1), 1);
}

void TestKrxctl::changedOnly_nothingDiffers_writesNothing() {
    Cli cli;
    const ConfigImage edited = EditedImage();
    cli.controller->setArea(1, edited.body());
    const Result r = cli.run(cli.onPort({"program", "--changed-only", cli.writeFile(edited)}));
    QCOMPARE(r.exitCode, 0);
    // When nothing differs, the run stops after the comparison reads with exit 0 and sends neither
    // a write nor a restart.
    QCOMPARE(cli.commands(), Join({{kIdent, kPassword}, Repeat(kReadArea1, 21)}));
    QCOMPARE(r.err, QStringLiteral("Данные в памяти контроллера аналогичны текущим\n"));
}

void TestKrxctl::changedOnly_noRestart_endsWithApply() {
    Cli cli;
    cli.controller->setArea(1, DefaultImage().body());
    ConfigImage edited = DefaultImage();
    // Byte 511 is the last of block 1 (256..511) and byte 512 the first of block 2 (512..767), so
    // two adjacent blocks change.
    edited.body()[511] ^= 0x01;
    edited.body()[512] ^= 0x01;  // blocks 1 and 2: one run of 512 bytes
    const Result r = cli.run(cli.onPort({"program", "--changed-only", "--no-restart", cli.writeFile(edited)}));
    QCOMPARE(r.exitCode, 0);
    // Both writes go first, then both read-backs, and --no-restart ends the run with kApply
    // instead of kRestart.
    QCOMPARE(cli.commands(), Join({{kIdent, kPassword}, Repeat(kReadArea1, 21),
                                   {kWriteArea1, kWriteArea1, kReadArea1, kReadArea1, kApply}}));
    // Frame 23 is the first write, at block 1's address 256; frame 24 is the second, at 512.
    QCOMPARE(FrameAddress(cli.controller->requests().at(23)), 256u);
    QCOMPARE(FrameAddress(cli.controller->requests().at(24)), 512u);
    QCOMPARE(cli.controller->area(1), Bytes(edited.body()));
}

void TestKrxctl::each_attachDetachAttach_twoLogLines() {
    Cli cli;
    const QString log = cli.path("batch.csv");
    const auto lines = [&log] {
        QFile f(log);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)
                                           : QStringList();
    };
    // The technician: the first controller is there from the start; once it
    // is logged it is unplugged, and after a few polls a second one (another
    // serial number) is plugged in; after its line Ctrl-C.
    int pollsSinceUnplugged = -1;
    // Short polls and no restart delay keep the loop quick. keepGoing is called between polls and
    // decides whether to wait for another controller.
    cli.environment.pollIntervalMs = 10;
    cli.environment.restartDelayMs = 0;
    cli.environment.keepGoing = [&] {
        const int logged = lines().size() - 1;  // the header
        // After the first log line, silence stands for the unplugged controller. Three polls later
        // the faults are cleared and uniqueId[3] changes from 0x2A to 0x2B, so a new serial
        // appears.
        if (logged == 1 && pollsSinceUnplugged < 0) {
            sim::SimFaults silent;
            silent.reply = sim::ReplyFault::Silence;
            cli.controller->setFaults(silent);
            pollsSinceUnplugged = 0;
        } else if (pollsSinceUnplugged >= 0 && logged == 1 && ++pollsSinceUnplugged == 3) {
            cli.controller->setFaults({});
            cli.controller->withDevice([](sim::SimDevice& d) { d.identity().uniqueId[3] = 0x0000002B; });
        }
        // Returning false once two controllers are logged plays the part of Ctrl-C.
        return logged < 2;
    };
    const Result r = cli.run(cli.onPort({"program", cli.writeFile(EditedImage()), "--each", log}));
    QCOMPARE(r.exitCode, 0);
    const QStringList logged = lines();
    QCOMPARE(logged.size(), 3);
    // The header, then one line per controller; "seconds" is the time taken, checked only to be
    // non-negative.
    QCOMPARE(logged.at(0), QStringLiteral("time,serial,imei,firmware,result,seconds"));
    const QStringList first = logged.at(1).split(',');
    QCOMPARE(first.size(), 6);
    QVERIFY(QDateTime::fromString(first.at(0), Qt::ISODate).isValid());
    // The serial is shown as four 8-digit hex groups; the last group is uniqueId[3], 0x2A here.
    QCOMPARE(first.at(1), QStringLiteral("4B525833 31304C54 00A1B2C3 0000002A"));
    QCOMPARE(first.at(2), QStringLiteral("356938035643809"));
    QCOMPARE(first.at(3), QStringLiteral("LT.01.01"));
    QCOMPARE(first.at(4), QStringLiteral("ok"));
    QVERIFY(first.at(5).toDouble() >= 0);
    // The second line carries the serial changed to 0x2B, which shows the loop waited for a new
    // controller instead of logging the first one twice.
    QCOMPARE(logged.at(2).split(',').at(1), QStringLiteral("4B525833 31304C54 00A1B2C3 0000002B"));
    QCOMPARE(logged.at(2).split(',').at(4), QStringLiteral("ok"));
    QVERIFY(r.out.contains("programmed: 2, failed: 0"));
}

void TestKrxctl::csvField_quotesOnlyWhenNeeded() {
    QCOMPARE(CsvField("ok"), QStringLiteral("ok"));
    // A comma forces quotes around the whole field.
    QCOMPARE(CsvField("Ошибка передачи данных, код 3"), QStringLiteral("\"Ошибка передачи данных, код 3\""));
    // Inner quotes are doubled and the field is quoted: a "b" becomes "a ""b""" in the file.
    QCOMPARE(CsvField("a \"b\""), QStringLiteral("\"a \"\"b\"\"\""));
}

void TestKrxctl::history_readAndProgramKeepCopies() {
    Cli cli;
    // History copies go into the test's temporary folder, so this test sees only its own entries.
    cli.environment.historyDirectory = cli.dir.path();
    const ConfigImage edited = EditedImage();
    QCOMPARE(cli.run(cli.onPort({"read", "-o", cli.path("r.cnt")})).exitCode, 0);
    QCOMPARE(cli.run(cli.onPort({"program", cli.writeFile(edited)})).exitCode, 0);
    // A refused one keeps nothing.
    cli.controller->setPassword("9999");
    // The wrong password stops the program run before any write, and no history entry is kept for
    // it.
    QCOMPARE(cli.run(cli.onPort({"program", cli.writeFile(edited)})).exitCode, 3);

    const Result r = cli.run({"history", "--json"});
    QCOMPARE(r.exitCode, 0);
    const QJsonArray entries = QJsonDocument::fromJson(r.out.toUtf8()).object().value("entries").toArray();
    QCOMPARE(entries.size(), 2);
    QStringList kinds;
    for (const QJsonValue& e : entries) {
        // In the history JSON the serial is one block of 32 hex digits, without the blanks the
        // identification shows.
        QCOMPARE(e.toObject().value("serial").toString(), QStringLiteral("4B52583331304C5400A1B2C30000002A"));
        kinds << e.toObject().value("kind").toString();
    }
    kinds.sort();
    QCOMPARE(kinds, (QStringList{"programmed", "read"}));
    // The programmed copy is what the controller now holds.
    for (const QJsonValue& e : entries) {
        if (e.toObject().value("kind").toString() != "programmed") continue;
        ConfigImage kept;
        // The kept copy must load as a configuration file and match the edited body, not the
        // default one.
        QCOMPARE(ReadConfigFile(kept, e.toObject().value("file").toString().toStdString()), 0);
        QCOMPARE(Bytes(kept.body()), Bytes(edited.body()));
    }
    // By serial number, blanks and case as the identification shows it.
    QCOMPARE(QJsonDocument::fromJson(cli.run({"history", "--json", "4b525833 31304c54 00a1b2c3 0000002a"}).out.toUtf8())
                 .object().value("entries").toArray().size(), 2);
    // "0000" occurs inside the serial, yet matches no entries, so the filter is not a plain
    // substring match.
    QCOMPARE(QJsonDocument::fromJson(cli.run({"history", "--json", "0000"}).out.toUtf8())
                 .object().value("entries").toArray().size(), 0);
}

void TestKrxctl::history_copyNotWritten_warnsAndSucceeds_data() {
    QTest::addColumn<QStringList>("command");
    // File names are relative here; the loop below turns each .cnt or .csv name into a path inside
    // the test folder.
    QTest::newRow("read") << QStringList{"read", "--json", "-o", "r.cnt"};
    QTest::newRow("program") << QStringList{"program", "--json", "e.cnt"};
    QTest::newRow("program --changed-only")
        << QStringList{"program", "--json", "e.cnt", "--changed-only"};
    QTest::newRow("program --each")
        << QStringList{"program", "--json", "e.cnt", "--each", "b.csv"};
}

void TestKrxctl::history_copyNotWritten_warnsAndSucceeds() {
    QFETCH(QStringList, command);
    Cli cli;
    cli.environment.historyDirectory = cli.dir.path();
    // A file where the history's folder would be: no copy can be written.
    QFile blocker(cli.path("history"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    cli.writeFile(EditedImage(), "e.cnt");
    for (QString& arg : command) {
        if (arg.endsWith(".cnt") || arg.endsWith(".csv")) arg = cli.path(arg);
    }
    // Controller after controller: Ctrl-C once the first one is logged.
    cli.environment.pollIntervalMs = 10;
    cli.environment.restartDelayMs = 0;
    // Only the --each row loops. It stops once the batch log exists, that is after the first
    // controller is logged; the other commands never call keepGoing.
    cli.environment.keepGoing = [&cli] { return !QFileInfo::exists(cli.path("b.csv")); };

    const Result r = cli.run(cli.onPort(command));

    // The operation succeeded, and says what it could not keep.
    QCOMPARE(r.exitCode, 0);
    // The warning goes to stderr with the folder path and into the JSON "warnings" array. Exit
    // code and "ok" still report success, since the operation on the controller was done.
    QVERIFY2(r.err.contains("warning: the copy for the history could not be written: " +
                            cli.path("history/")),
             qPrintable(r.err));
    const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
    QCOMPARE(json.value("ok").toBool(), true);
    const QJsonArray warnings = json.value("warnings").toArray();
    QCOMPARE(warnings.size(), 1);
    QVERIFY(
        warnings.at(0).toString().startsWith("the copy for the history could not be written: "));
    // The blocking file is left as it was, not removed or turned into a folder.
    QVERIFY(QFileInfo(cli.path("history")).isFile());
}

void TestKrxctl::compare_equalAndDifferent() {
    Cli cli;
    const ConfigImage edited = EditedImage();
    cli.controller->setArea(1, edited.body());
    const QString same = cli.writeFile(edited, "same.cnt");
    // Compare only reads and checks: exit 0 when the file matches area 1.
    Result r = cli.run(cli.onPort({"compare", same}));
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(cli.commands(), krx::test::CompareConfCodes());
    QCOMPARE(r.err, QStringLiteral("Данные в памяти контроллера аналогичны текущим\n"));

    // Clears the frames kept from the first run before the second compare.
    cli.controller->clearRequests();
    r = cli.run(cli.onPort({"compare", cli.writeFile(DefaultImage(), "default.cnt")}));
    // A different file gives exit 1, not a failure code, and area 1 is left unchanged.
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, QStringLiteral("Данные в памяти контроллера отличаются от текущих\n"));
    QCOMPARE(cli.controller->area(1), Bytes(edited.body()));  // nothing written
}

void TestKrxctl::output_secondRelayOn_sendsTheWindowsFrame() {
    Cli cli;
    const Result r = cli.run(cli.onPort({"output", "2", "on"}));
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(cli.commands(), (std::vector<std::uint8_t>{kIdent, kPassword, kControl}));
    // Bytes 4..6 are 2, 1, 1: the output command, relay 2 as index 1, and "on" as 1. The next rows
    // show "off" as 2.
    QCOMPARE(cli.controller->requests().back(), (Frame{0x05, 0x14, 0x03, 0x00, 0x02, 0x01, 0x01, 0xEB}));
    QCOMPARE(r.err, QStringLiteral("Данные переданы\n"));
}

void TestKrxctl::commands_framesAsTheWindow_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<std::vector<std::uint8_t>>("codes");
    QTest::addColumn<Frame>("payload");  // bytes 4..6 of the last frame, when a control command
    using V = std::vector<std::uint8_t>;
    QTest::newRow("restart") << QStringList{"restart"} << V{kIdent, kPassword, kRestart} << Frame{};
    QTest::newRow("factory-reset") << QStringList{"factory-reset"} << krx::test::FactoryConfigCodes() << Frame{};
    // Arm, disarm and protect map to 0, 1 and 3 in byte 4 of the control frame.
    QTest::newRow("mode arm") << QStringList{"mode", "arm"} << V{kIdent, kPassword, kControl} << Frame{0, 0, 0};
    QTest::newRow("mode disarm") << QStringList{"mode", "disarm"} << V{kIdent, kPassword, kControl} << Frame{1, 0, 0};
    QTest::newRow("mode protect") << QStringList{"mode", "protect"} << V{kIdent, kPassword, kControl}
                                  << Frame{3, 0, 0};
    // Output 7 is index 6, as output 2 is index 1 above.
    QTest::newRow("output 7 off") << QStringList{"output", "7", "off"} << V{kIdent, kPassword, kControl}
                                  << Frame{2, 6, 2};
    QTest::newRow("output 3 scenario 1") << QStringList{"output", "3", "scenario", "1"}
                                         << V{kIdent, kPassword, kControl} << Frame{2, 2, 3};
    // Scenario n arrives as n + 2 in byte 6: scenario 1 gives 3, scenario 14 gives 16.
    QTest::newRow("output 1 scenario 14") << QStringList{"output", "1", "scenario", "14"}
                                          << V{kIdent, kPassword, kControl} << Frame{2, 0, 16};
    QTest::newRow("imitate 1") << QStringList{"imitate", "1"} << V{kIdent, kPassword, kControl} << Frame{4, 0, 0};
    // Imitate n is sent as n − 1 in byte 5, so 16 gives 15.
    QTest::newRow("imitate 16") << QStringList{"imitate", "16"} << V{kIdent, kPassword, kControl} << Frame{4, 15, 0};
    // Setting the clock sends no password frame; reading the IMEI stops after the password frame.
    QTest::newRow("clock --sync") << QStringList{"clock", "--sync"} << V{kIdent, kClock} << Frame{};
    QTest::newRow("imei") << QStringList{"imei"} << V{kIdent, kPassword} << Frame{};
}

void TestKrxctl::commands_framesAsTheWindow() {
    QFETCH(QStringList, args);
    QFETCH(std::vector<std::uint8_t>, codes);
    QFETCH(Frame, payload);
    Cli cli;
    const Result r = cli.run(cli.onPort(args));
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QCOMPARE(cli.commands(), codes);
    // An empty payload row checks only the code sequence.
    if (!payload.empty()) {
        const Frame last = cli.controller->requests().back();
        // Takes bytes 4, 5 and 6 of the last frame sent.
        QCOMPARE(Frame(last.begin() + 4, last.begin() + 7), payload);
    }
}

void TestKrxctl::progress_showsBytesAndTimeLeft() {
    Cli cli;
    QStringList shown;
    // Progress lines go to this callback instead of the terminal, so they can be counted.
    cli.environment.progress = [&shown](const QString& line) { shown << line; };
    const Result r = cli.run(cli.onPort({"read", "-o", cli.path("p.cnt")}));
    QCOMPARE(r.exitCode, 0);
    // At least one line for each of the 21 blocks read.
    QVERIFY(shown.size() >= 21);
    QVERIFY2(shown.at(shown.size() - 2).contains("] 5292/5292 bytes"), qPrintable(shown.at(shown.size() - 2)));
    // Each line starts with a carriage return so it overwrites the previous one. The second-last
    // line shows a full bar of 30 marks and all 5292 bytes; a lone newline follows it.
    QVERIFY(shown.at(shown.size() - 2).startsWith("\r[##############################]"));
    QCOMPARE(shown.last(), QStringLiteral("\n"));
}

void TestKrxctl::clock_setSendsTheTypedTimeWithoutPassword() {
    Cli cli;
    // The controller has a password, yet the clock frame is sent without one.
    cli.controller->setPassword("1234");
    const Result r = cli.run(cli.onPort({"clock", "--set", "07.12.26 10:05:30"}));
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(cli.commands(), (std::vector<std::uint8_t>{kIdent, kClock}));
    // The typed "07.12.26 10:05:30" is sent as year 0x1A = 26, month 0x0C = 12, day 7, hour 0x0A =
    // 10, minute 5, second 0x1E = 30.
    QCOMPARE(cli.controller->requests().back(),
             (Frame{0x05, 0x0D, 0x06, 0x00, 0x1A, 0x0C, 0x07, 0x0A, 0x05, 0x1E, 0xF5}));
}

void TestKrxctl::clock_impossibleTime_sendsNothing() {
    Cli cli;
    // Month 13 is caught while the command line is parsed: exit 2, and not even ident is sent.
    const Result r = cli.run(cli.onPort({"clock", "--set", "07.13.26 10:05:30"}));
    QCOMPARE(r.exitCode, 2);
    QVERIFY(cli.controller->requests().empty());
    QCOMPARE(r.err, QStringLiteral("Установка времени и даты: Не верно установлен месяц\n"));
}

void TestKrxctl::imei_json() {
    Cli cli;
    const Result r = cli.run(cli.onPort({"imei", "--json"}));
    QCOMPARE(r.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
    QCOMPARE(json.value("command").toString(), QStringLiteral("imei"));
    QCOMPARE(json.value("imei").toString(), QStringLiteral("356938035643809"));
    // The default −1 makes a missing "exitCode" key fail, so the JSON must carry its own exit
    // code.
    QCOMPARE(json.value("exitCode").toInt(-1), 0);
}

void TestKrxctl::sysparams_readAndProgram() {
    Cli cli;
    // Eight bytes placed in area 5 before the read.
    const std::vector<std::uint8_t> preset{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    cli.controller->setArea(5, preset);
    const QString file = cli.path("sys.txt");
    Result r = cli.run(cli.onPort({"sysparams", "read", "-o", file}));
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(cli.commands(), (std::vector<std::uint8_t>{kIdent, kPassword, kReadArea5}));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The read writes them as one line of uppercase hex digits with no blanks.
    QCOMPARE(f.readAll(), QByteArray("0123456789ABCDEF\n"));
    f.close();

    QFile changed(cli.path("new.txt"));
    QVERIFY(changed.open(QIODevice::WriteOnly));
    // Program accepts hex pairs separated by blanks. It writes area 5, then reads it back to
    // verify.
    changed.write("10 32 54 76 98 BA DC FE\n");
    changed.close();
    cli.controller->clearRequests();
    r = cli.run(cli.onPort({"sysparams", "program", changed.fileName()}));
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(cli.commands(), (std::vector<std::uint8_t>{kIdent, kPassword, kWriteArea5, kReadArea5}));
    QCOMPARE(cli.controller->area(5), (std::vector<std::uint8_t>{0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE}));
}

QTEST_GUILESS_MAIN(TestKrxctl)
#include "tst_krxctl.moc"
