/*
 * Lists serial ports with what the system reports of each and whether this user may open them, and
 * explains why a port failed to open. ListPorts and ListingFor build PortListing values, and
 * PortListingLine turns one into a line of text. DiagnoseOpenFailure sorts an open error into
 * gone, permission denied or busy, in that order, looking up the owning group or the processes
 * holding the device. PortRemedyText turns the diagnosis into a translated message with a remedy,
 * and PortProblemId turns the problem into an identifier for scripts.
 */
#include "device/port_diagnosis.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace krx {
namespace {

bool UserCanOpen(const QString& device) {
#ifdef Q_OS_UNIX
    // On Unix, access() checks read and write for the real user id; elsewhere only whether the
    // file is writable is checked.
    return ::access(QFile::encodeName(device).constData(), R_OK | W_OK) == 0;
#else
    return QFileInfo(device).isWritable();
#endif
}

// The group that may use the device, as its owner set it.
QString DeviceGroup(const QString& device) {
#ifdef Q_OS_UNIX
    struct stat st {};
    // The group is read from the device only when some group permission bit is set; otherwise, or
    // when stat or the group lookup fails, the answer falls back to dialout.
    if (::stat(QFile::encodeName(device).constData(), &st) == 0 && (st.st_mode & S_IRWXG) != 0) {
        if (const group* g = ::getgrgid(st.st_gid)) return QString::fromLocal8Bit(g->gr_name);
    }
#endif
    return QStringLiteral("dialout");
}

}  // namespace

QString PortDevicePath(const QString& portName) {
    // An absolute path is taken as it is; "ttyUSB0" becomes "/dev/ttyUSB0".
    if (portName.startsWith(QLatin1Char('/'))) return portName;
    return QStringLiteral("/dev/") + portName;
}

std::vector<PortListing> ListPorts() {
    std::vector<PortListing> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        PortListing p;
        p.name = info.portName();
        p.device = info.systemLocation();
        p.description = info.description();
        p.manufacturer = info.manufacturer();
        p.serialNumber = info.serialNumber();
        // The ids stay empty for ports that do not report them, and UsbId then gives nothing.
        if (info.hasVendorIdentifier()) p.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier()) p.productId = info.productIdentifier();
        p.userCanOpen = UserCanOpen(p.device);
        ports.push_back(p);
    }
    return ports;
}

PortListing ListingFor(const QString& name, const std::vector<PortListing>& listed) {
    // A name matches either the listed port name or its device path, so "/dev/ttyUSB0" finds the
    // entry named "ttyUSB0".
    for (const PortListing& p : listed)
        if (p.name == name || p.device == name) return p;
    PortListing p;
    p.name = name;
    p.device = PortDevicePath(name);
    p.userCanOpen = UserCanOpen(p.device);
    return p;
}

QString UsbId(const PortListing& port) {
    if (!port.vendorId || !port.productId) return {};
    // Four lower-case hex digits each, zero-padded: vendor 0x403 and product 0x6001 give
    // "0403:6001".
    return QStringLiteral("%1:%2").arg(*port.vendorId, 4, 16, QLatin1Char('0')).arg(*port.productId, 4, 16, QLatin1Char('0'));
}

QString PortListingLine(const PortListing& port) {
    QStringList parts{port.name};
    if (!port.description.isEmpty()) parts << port.description;
    if (!port.manufacturer.isEmpty()) parts << port.manufacturer;
    if (const QString usb = UsbId(port); !usb.isEmpty()) parts << QStringLiteral("USB ") + usb;
    if (!port.serialNumber.isEmpty()) parts << QCoreApplication::translate("PortDiagnosis", "серийный № %1").arg(port.serialNumber);
    parts << (port.userCanOpen ? QCoreApplication::translate("PortDiagnosis", "доступен") : QCoreApplication::translate("PortDiagnosis", "нет прав доступа"));
    // The port name always comes first and the access note last; empty fields between them are
    // left out.
    return parts.join(QStringLiteral(" — "));
}

std::vector<PortHolder> ProcessesHolding(const QString& device, const QString& procRoot) {
    std::vector<PortHolder> holders;
    // Links in /proc/PID/fd are compared with the canonical path, so a port reached through a
    // symlink still matches; a device that does not exist gives no holders.
    const QString target = QFileInfo(device).canonicalFilePath();
    if (target.isEmpty()) return holders;
    const QDir proc(procRoot);
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        // Only entries whose names are numbers are processes.
        if (!isPid) continue;
        const QDir fds(proc.filePath(entry + QStringLiteral("/fd")));
        // Another user's process cannot be looked into; it is not listed.
        for (const QFileInfo& fd : fds.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
            if (fd.symLinkTarget() != target) continue;
            QFile comm(proc.filePath(entry + QStringLiteral("/comm")));
            QString name;
            // A process whose comm file cannot be read is listed with an empty name.
            if (comm.open(QIODevice::ReadOnly)) name = QString::fromLocal8Bit(comm.readAll()).trimmed();
            holders.push_back({pid, name});
            // One matching descriptor is enough: each process is listed once, however many
            // descriptors it holds on the device.
            break;
        }
    }
    return holders;
}

PortDiagnosis DiagnoseOpenFailure(const QString& portName, QSerialPort::SerialPortError error) {
    PortDiagnosis d;
    d.device = PortDevicePath(portName);
    // Checked in order: a missing file wins over permissions, and permissions win over busy.
    if (error == QSerialPort::DeviceNotFoundError || !QFileInfo::exists(d.device)) {
        d.problem = PortProblem::Gone;
    } else if (!UserCanOpen(d.device)) {
        d.problem = PortProblem::PermissionDenied;
        d.group = DeviceGroup(d.device);
    } else if (error == QSerialPort::PermissionError || error == QSerialPort::OpenError ||
               error == QSerialPort::ResourceError) {
        // Allowed, and still refused: another process has it (the lock file
        // or the exclusive mode of the one that opened it first).
        d.problem = PortProblem::Busy;
        d.holders = ProcessesHolding(d.device);
    }
    return d;
}

QString PortProblemId(PortProblem problem) {
    switch (problem) {
        case PortProblem::PermissionDenied: return QStringLiteral("permission-denied");
        case PortProblem::Busy: return QStringLiteral("busy");
        case PortProblem::Gone: return QStringLiteral("gone");
        case PortProblem::Other: break;
    }
    return QStringLiteral("other");
}

QString PortRemedyText(const PortDiagnosis& d) {
    switch (d.problem) {
        case PortProblem::PermissionDenied:
            return QCoreApplication::translate("PortDiagnosis", "Нет прав доступа к %1: он доступен группе %2. Добавьте себя в эту группу командой "
                      "\"sudo usermod -aG %2 $USER\" и войдите в систему заново.")
                .arg(d.device, d.group);
        case PortProblem::Busy: {
            if (d.holders.empty())
                return QCoreApplication::translate("PortDiagnosis", "Порт %1 занят другой программой. Закройте её и попробуйте снова.").arg(d.device);
            QStringList names;
            QString remedy;
            for (const PortHolder& h : d.holders) {
                // Every holder is named, but the remedy is that of the last ModemManager or brltty
                // found; with neither, the generic closing sentence is used.
                names << QStringLiteral("%1 (PID %2)").arg(h.program).arg(h.pid);
                if (h.program == QLatin1String("ModemManager"))
                    remedy = QCoreApplication::translate("PortDiagnosis", " ModemManager принимает адаптер за модем: остановите его командой "
                                "\"sudo systemctl stop ModemManager\" (навсегда: \"sudo systemctl disable ModemManager\").");
                else if (h.program == QLatin1String("brltty"))
                    remedy = QCoreApplication::translate("PortDiagnosis", " brltty принимает адаптер за дисплей Брайля: удалите его командой "
                                "\"sudo apt remove brltty\" или остановите \"sudo systemctl stop brltty\".");
            }
            if (remedy.isEmpty()) remedy = QCoreApplication::translate("PortDiagnosis", " Закройте её и попробуйте снова.");
            return QCoreApplication::translate("PortDiagnosis", "Порт %1 занят: его открыл %2.").arg(d.device, names.join(QStringLiteral(", "))) + remedy;
        }
        case PortProblem::Gone:
            return QCoreApplication::translate("PortDiagnosis", "Порта %1 нет: адаптер отключён (или имя порта неверно). Подключите его и выберите порт снова.").arg(d.device);
        case PortProblem::Other: break;
    }
    // Other has no remedy text, so the caller gets an empty string.
    return {};
}

}  // namespace krx
