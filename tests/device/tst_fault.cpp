// The faults' identifiers are what scripts read from krxctl's JSON: they
// stay as they are. A rejected reply names its fault by the protocol's
// verdict.

#include <QtTest>

#include "device/fault.h"

using namespace krx;

// Q_DECLARE_METATYPE lets both enums serve as QTest column types and QFETCH targets.
Q_DECLARE_METATYPE(krx::Fault)
Q_DECLARE_METATYPE(krx::ReplyVerdict)

class TestFault : public QObject {
    Q_OBJECT
private slots:
    void faultId_isStable_data();
    void faultId_isStable();
    void faultFor_eachVerdict_data();
    void faultFor_eachVerdict();
};

// One row per fault, pairing it with its identifier. A changed identifier fails the matching row
// by name.
void TestFault::faultId_isStable_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("id");
    QTest::newRow("none") << Fault::None << "none";
    QTest::newRow("busy") << Fault::Busy << "busy";
    QTest::newRow("port cannot open") << Fault::PortCannotOpen << "port-cannot-open";
    QTest::newRow("port failed") << Fault::PortFailed << "port-failed";
    QTest::newRow("no reply") << Fault::NoReply << "no-reply";
    QTest::newRow("short reply") << Fault::ShortReply << "short-reply";
    QTest::newRow("incomplete block") << Fault::IncompleteBlock << "incomplete-block";
    QTest::newRow("checksum") << Fault::Checksum << "checksum";
    QTest::newRow("wrong echo") << Fault::WrongEcho << "wrong-echo";
    QTest::newRow("status 1") << Fault::FlashFailure << "flash-failure";
    QTest::newRow("status 2") << Fault::PasswordRequired << "password-required";
    QTest::newRow("unknown area") << Fault::UnknownArea << "unknown-area";
    QTest::newRow("verify") << Fault::VerifyDiffers << "verify-differs";
    QTest::newRow("different") << Fault::Different << "different";
    QTest::newRow("device") << Fault::NotSupported << "not-supported";
    QTest::newRow("version") << Fault::VersionNotSupported << "version-not-supported";
    QTest::newRow("configuration") << Fault::InvalidConfiguration << "invalid-configuration";
    QTest::newRow("cancelled") << Fault::Cancelled << "cancelled";
}

void TestFault::faultId_isStable() {
    QFETCH(Fault, fault);
    QFETCH(QString, id);
    // FaultId returns a string_view, which need not be null-terminated, so the conversion passes
    // its length explicitly.
    const std::string_view got = FaultId(fault);
    QCOMPARE(QString::fromLatin1(got.data(), qsizetype(got.size())), id);
}

// Each reply verdict paired with the fault it produces. An accepted reply maps to no fault.
void TestFault::faultFor_eachVerdict_data() {
    QTest::addColumn<ReplyVerdict>("verdict");
    QTest::addColumn<Fault>("fault");
    QTest::newRow("accepted") << ReplyVerdict::Accepted << Fault::None;
    QTest::newRow("short") << ReplyVerdict::Short << Fault::ShortReply;
    QTest::newRow("silent") << ReplyVerdict::Silent << Fault::NoReply;
    QTest::newRow("missing block") << ReplyVerdict::Missing << Fault::IncompleteBlock;
    QTest::newRow("checksum") << ReplyVerdict::BadChecksum << Fault::Checksum;
    QTest::newRow("echo") << ReplyVerdict::BadEcho << Fault::WrongEcho;
    QTest::newRow("status 1") << ReplyVerdict::FlashFailure << Fault::FlashFailure;
    QTest::newRow("status 2") << ReplyVerdict::NeedsPassword << Fault::PasswordRequired;
}

void TestFault::faultFor_eachVerdict() {
    QFETCH(ReplyVerdict, verdict);
    QFETCH(Fault, fault);
    // FaultFor must give exactly the fault listed for each verdict.
    QCOMPARE(FaultFor(verdict), fault);
}

QTEST_GUILESS_MAIN(TestFault)
#include "tst_fault.moc"
