// Ports that explain themselves: a port held by another process names the
// process (and how to stop ModemManager or brltty), a port that vanished
// says the adapter was unplugged, and the list says which ports this user
// may open. The terminals here are real pseudo-terminals, opened and held
// by the test itself.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "device/port_diagnosis.h"
#include "device/qt_serial_link.h"

using namespace krx;

namespace {

// A pseudo-terminal's master, kept open for the test; its slave is a port.
class Terminal {
public:
    Terminal() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0)
            slave_ = QString::fromLocal8Bit(::ptsname(master_));
    }
    ~Terminal() { close(); }
    void close() {
        if (master_ >= 0) ::close(master_);
        master_ = -1;
    }
    QString device() const { return slave_; }                          // /dev/pts/N
    QString portName() const { return slave_.mid(int(sizeof("/dev/")) - 1); }  // pts/N

private:
    int master_ = -1;
    QString slave_;
};

}  // namespace

class TestPortDiagnosis : public QObject {
    Q_OBJECT
private slots:
    void heldPort_namesTheProcessThatHoldsIt();
    void vanishedPort_saysTheAdapterWasUnplugged();
    void holders_areFoundThroughTheirFileDescriptors_data();
    void holders_areFoundThroughTheirFileDescriptors();
    void permissionRemedy_namesTheGroupAndTheCommand();
    void listing_saysWhatThePortIsAndWhetherItOpens();
};

void TestPortDiagnosis::heldPort_namesTheProcessThatHoldsIt() {
    Terminal terminal;
    QVERIFY(!terminal.device().isEmpty());
    // Another program has the port: it opened it first, exclusively.
    QSerialPort holder(terminal.portName());
    QVERIFY2(holder.open(QIODevice::ReadWrite), qPrintable(holder.errorString()));

    QtSerialLink link;
    link.setPortName(terminal.portName());
    QVERIFY(!link.open());
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString reason = link.openFailureReason();
    QVERIFY2(reason.contains(QStringLiteral("Порт %1 занят: его открыл ").arg(terminal.device())), qPrintable(reason));
    QVERIFY2(reason.contains(QStringLiteral("(PID %1)").arg(pid)), qPrintable(reason));

    const PortDiagnosis d = DiagnoseOpenFailure(terminal.portName(), QSerialPort::PermissionError);
    QCOMPARE(d.problem, PortProblem::Busy);
    QCOMPARE(PortProblemId(d.problem), QStringLiteral("busy"));
    bool found = false;
    for (const PortHolder& h : d.holders) found |= h.pid == QCoreApplication::applicationPid();
    QVERIFY(found);

    // Let go, the port opens.
    holder.close();
    QVERIFY(link.open());
    link.close();
}

void TestPortDiagnosis::vanishedPort_saysTheAdapterWasUnplugged() {
    Terminal terminal;
    const QString name = terminal.portName();
    QVERIFY(QFileInfo::exists(terminal.device()));
    terminal.close();  // the terminal is gone, as an unplugged adapter's port
    QTRY_VERIFY(!QFileInfo::exists(QStringLiteral("/dev/") + name));
    QtSerialLink link;
    link.setPortName(name);
    QVERIFY(!link.open());
    const QString reason = link.openFailureReason();
    QVERIFY2(reason.contains(QStringLiteral("Порта /dev/%1 нет: адаптер отключён").arg(name)), qPrintable(reason));
    QCOMPARE(DiagnoseOpenFailure(name, QSerialPort::DeviceNotFoundError).problem, PortProblem::Gone);
}

void TestPortDiagnosis::holders_areFoundThroughTheirFileDescriptors_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("remedy");
    QTest::newRow("ModemManager") << "ModemManager" << "sudo systemctl stop ModemManager";
    QTest::newRow("brltty") << "brltty" << "sudo apt remove brltty";
    QTest::newRow("another program") << "minicom" << "Закройте её и попробуйте снова.";
}

void TestPortDiagnosis::holders_areFoundThroughTheirFileDescriptors() {
    QFETCH(QString, program);
    QFETCH(QString, remedy);
    // A /proc of two processes: 812 holds the port, 77 holds something else.
    QTemporaryDir proc;
    QFile device(proc.filePath("ttyUSB0"));
    QVERIFY(device.open(QIODevice::WriteOnly));
    device.close();
    const auto process = [&](const QString& pid, const QString& name, const QString& target) {
        QVERIFY(QDir(proc.path()).mkpath(pid + "/fd"));
        QVERIFY(QFile::link(target, proc.filePath(pid + "/fd/3")));
        QFile comm(proc.filePath(pid + "/comm"));
        QVERIFY(comm.open(QIODevice::WriteOnly));
        comm.write(name.toUtf8() + '\n');
    };
    process("812", program, device.fileName());
    process("77", "bash", proc.filePath("812/comm"));
    QVERIFY(QDir(proc.path()).mkpath("self/fd"));  // not a process number

    const std::vector<PortHolder> holders = ProcessesHolding(device.fileName(), proc.path());
    QCOMPARE(int(holders.size()), 1);
    QCOMPARE(holders.front().pid, qint64(812));
    QCOMPARE(holders.front().program, program);

    PortDiagnosis d;
    d.problem = PortProblem::Busy;
    d.device = QStringLiteral("/dev/ttyUSB0");
    d.holders = holders;
    const QString text = PortRemedyText(d);
    QVERIFY2(text.startsWith(QStringLiteral("Порт /dev/ttyUSB0 занят: его открыл %1 (PID 812).").arg(program)),
             qPrintable(text));
    QVERIFY2(text.contains(remedy), qPrintable(text));
}

void TestPortDiagnosis::permissionRemedy_namesTheGroupAndTheCommand() {
    PortDiagnosis d;
    d.problem = PortProblem::PermissionDenied;
    d.device = QStringLiteral("/dev/ttyUSB0");
    d.group = QStringLiteral("dialout");
    QCOMPARE(PortProblemId(d.problem), QStringLiteral("permission-denied"));
    const QString text = PortRemedyText(d);
    QVERIFY2(text.contains(QStringLiteral("группе dialout")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("\"sudo usermod -aG dialout $USER\"")), qPrintable(text));
    d.problem = PortProblem::Other;
    QVERIFY(PortRemedyText(d).isEmpty());
}

void TestPortDiagnosis::listing_saysWhatThePortIsAndWhetherItOpens() {
    PortListing usb;
    usb.name = QStringLiteral("ttyUSB0");
    usb.description = QStringLiteral("FT232R USB UART");
    usb.manufacturer = QStringLiteral("FTDI");
    usb.serialNumber = QStringLiteral("A50285BI");
    usb.vendorId = 0x0403;
    usb.productId = 0x6001;
    usb.userCanOpen = true;
    QCOMPARE(UsbId(usb), QStringLiteral("0403:6001"));
    QCOMPARE(PortListingLine(usb),
             QStringLiteral("ttyUSB0 — FT232R USB UART — FTDI — USB 0403:6001 — серийный № A50285BI — доступен"));
    // A listed port is described from the list the system gave.
    QCOMPARE(ListingFor(QStringLiteral("ttyUSB0"), {usb}).description, usb.description);

    PortListing plain;
    plain.name = QStringLiteral("ttyS0");
    QCOMPARE(UsbId(plain), QString());
    QCOMPARE(PortListingLine(plain), QStringLiteral("ttyS0 — нет прав доступа"));

    // A terminal the system does not list is still described.
    Terminal terminal;
    const PortListing pty = ListingFor(terminal.portName(), ListPorts());
    QCOMPARE(pty.device, terminal.device());
    QVERIFY(pty.userCanOpen);  // the test's own terminal
}

QTEST_GUILESS_MAIN(TestPortDiagnosis)
#include "tst_port_diagnosis.moc"
