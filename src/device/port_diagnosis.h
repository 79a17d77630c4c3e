#pragma once
// Ports that explain themselves. The list of ports says which entry is the
// USB adapter (its description, maker, USB vendor:product and serial number)
// and whether this user may open it. A port that cannot be opened is
// diagnosed: no permission (the remedy is the group that owns the device),
// held by another process (found through /proc/*/fd; ModemManager and brltty
// are named with how to stop them), or gone (the adapter was unplugged).

#include <QSerialPort>
#include <QString>

#include <optional>
#include <vector>

namespace krx {

// The device file of a port name: "ttyUSB0" and "pts/3" live under /dev.
QString PortDevicePath(const QString& portName);

struct PortListing {
    QString name;            // as the port dialog and -p take it
    QString device;          // the device file
    QString description;
    QString manufacturer;
    QString serialNumber;
    std::optional<quint16> vendorId, productId;
    bool userCanOpen = false;  // read and write permission for this user
};

// Every port the system lists, with what it says of each.
std::vector<PortListing> ListPorts();

// What `listed` (as ListPorts gave it) says of the port `name`; for a port
// it does not hold (a pseudo-terminal, a typed name) only the device file
// and the permission.
PortListing ListingFor(const QString& name, const std::vector<PortListing>& listed);

// "0403:6001", or empty when the port is not a USB device.
QString UsbId(const PortListing& port);

// One line for the port dialog's list and krxctl ports.
QString PortListingLine(const PortListing& port);

struct PortHolder {
    qint64 pid = 0;
    QString program;  // the process's name (/proc/PID/comm)
};

// The processes with the device file open, by their file descriptors.
std::vector<PortHolder> ProcessesHolding(const QString& device, const QString& procRoot = QStringLiteral("/proc"));

enum class PortProblem { Other, PermissionDenied, Busy, Gone };

struct PortDiagnosis {
    PortProblem problem = PortProblem::Other;
    QString device;
    QString group;                    // the device's group (PermissionDenied)
    std::vector<PortHolder> holders;  // Busy
};

// Why `portName` could not be opened, from the error the port gave.
PortDiagnosis DiagnoseOpenFailure(const QString& portName, QSerialPort::SerialPortError error);

// A stable identifier for scripts: "permission-denied", "busy", "gone", "other".
QString PortProblemId(PortProblem problem);

// The reason and the remedy, for a technician; empty for Other.
QString PortRemedyText(const PortDiagnosis& diagnosis);

}  // namespace krx
