// krxctl under the simulated controller's faults: read, program and
// program --changed-only never exit 0 when a step they examine was spoiled,
// always say why on stderr, name the fault in their JSON, and a failed read
// writes no file.

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "cli_fixture.h"
#include "common/operation_frames.h"
#include "config/default_image.h"

using namespace krx;
using namespace krx::test::code;
using krx::test::Cli;

Q_DECLARE_METATYPE(sim::SimFaults)

namespace {

sim::SimFaults Reply(sim::ReplyFault fault, std::uint8_t command) {
    sim::SimFaults f;
    f.reply = fault;
    f.onlyCommand = command;
    return f;
}

}  // namespace

class TestKrxctlFaults : public QObject {
    Q_OBJECT
private slots:
    void spoiledStep_exitsNonZero_data();
    void spoiledStep_exitsNonZero();
};

void TestKrxctlFaults::spoiledStep_exitsNonZero_data() {
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<sim::SimFaults>("faults");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("detail");
    using sim::ReplyFault;
    const std::pair<const char*, QStringList> commands[] = {
        {"read", {"read", "-o", "out.cnt"}},
        {"program", {"program", "in.cnt"}},
        {"program --changed-only", {"program", "in.cnt", "--changed-only"}},
        {"program --no-restart", {"program", "in.cnt", "--no-restart"}},
    };
    for (const auto& [name, args] : commands) {
        const bool writes = args.first() == "program";
        sim::SimFaults silentMiddle;
        silentMiddle.silentAfterBlocks = 10;
        sim::SimFaults status2 = Reply(ReplyFault::None, kWriteArea1);
        status2.ackStatus = 2;
        sim::SimFaults corrupt;
        corrupt.corruptReadOffset = 2600;
        // Only the changed blocks are written after the whole body is read:
        // the cable pulled after 10 blocks strikes that read.
        const bool readsFirst = !writes || args.contains("--changed-only");
        const struct {
            const char* name;
            sim::SimFaults faults;
            const char* fault;
        } faults[] = {
            {"silent at the identification", Reply(ReplyFault::Silence, kIdent), "no-reply"},
            {"bad checksum at the password", Reply(ReplyFault::BadChecksum, kPassword), "checksum"},
            // A block read that comes back short is an incomplete block; a
            // short acknowledgement of a written block is a short reply.
            {"short first block", Reply(ReplyFault::ShortReply, writes ? kWriteArea1 : kReadArea1),
             writes ? "short-reply" : "incomplete-block"},
            {"silent after 10 blocks", silentMiddle, readsFirst ? "incomplete-block" : "no-reply"},
        };
        for (const auto& f : faults) {
            QTest::newRow(qPrintable(QString("%1, %2").arg(name, f.name))) << args << f.faults << f.fault << QString();
        }
        if (writes) {
            // A block write refused with status 2 is not told apart from
            // other refusals.
            QTest::newRow(qPrintable(QString("%1, block write status 2").arg(name)))
                << args << status2 << "wrong-echo" << QString();
            // Byte 2600 lies in the eleventh block, which starts at 2560.
            QTest::newRow(qPrintable(QString("%1, read-back corrupted").arg(name)))
                << args << corrupt << "verify-differs" << "address 2600 (0x0A28) in the block at 0x0A00";
        }
    }
}

void TestKrxctlFaults::spoiledStep_exitsNonZero() {
    QFETCH(QStringList, command);
    QFETCH(sim::SimFaults, faults);
    QFETCH(QString, fault);
    QFETCH(QString, detail);
    Cli cli;
    ConfigImage edited = DefaultImage();
    edited.body()[3000] ^= 0x5A;
    cli.writeFile(edited, "in.cnt");
    for (QString& a : command)
        if (a.endsWith(".cnt")) a = cli.path(a);
    const std::vector<std::uint8_t> held = cli.controller->area(1);
    cli.controller->setFaults(faults);
    const auto r = cli.run(cli.onPort(command));
    QCOMPARE(r.exitCode, 3);
    QVERIFY(!r.err.trimmed().isEmpty());
    QVERIFY(!QFile::exists(cli.path("out.cnt")));

    // The same fault, named for scripts, on the controller as it was.
    cli.controller->setArea(1, held);
    cli.controller->setFaults(faults);
    const auto j = cli.run(cli.onPort(command + QStringList{"--json"}));
    QCOMPARE(j.exitCode, 3);
    const QJsonObject json = QJsonDocument::fromJson(j.out.toUtf8()).object();
    QCOMPARE(json.value("fault").toString(), fault);
    QCOMPARE(json.value("detail").toString(), detail);
    if (!detail.isEmpty()) QVERIFY2(j.err.contains(detail), qPrintable(j.err));
}

QTEST_GUILESS_MAIN(TestKrxctlFaults)
#include "tst_krxctl_faults.moc"
