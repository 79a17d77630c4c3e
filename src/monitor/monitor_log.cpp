/*
 * Appends status samples as CSV lines, one file per local day of the sample's time. append works
 * out the sample's day and calls openFor whenever no file is open or the day has changed. openFor
 * closes the old file, opens the day's file for unbuffered appending, and writes the column header
 * only into an empty file. Any failure leaves its reason in error_, and a successful append clears
 * it.
 */
#include "monitor/monitor_log.h"

#include <QDateTime>
#include <QDir>

#include "monitor/status_sample.h"

namespace krx {

MonitorLog::MonitorLog(QString folder) : folder_(std::move(folder)) {}

QString MonitorLog::FileFor(const QString& folder, const QDate& day) {
    return QDir(folder).filePath(QStringLiteral("krx-monitor-%1.csv").arg(day.toString(Qt::ISODate)));
}

bool MonitorLog::openFor(const QDate& day) {
    file_.close();
    day_ = day;
    file_.setFileName(FileFor(folder_, day));
    // Unbuffered: every line is one write to the system.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        error_ = file_.errorString();
        return false;
    }
    // An existing file of the day, for example one reopened after a restart, already has its
    // header, so the lines continue below it with no second header.
    if (file_.size() == 0) {
        const QByteArray header = StatusCsvColumns().join(QLatin1Char(',')).toUtf8() + '\n';
        if (file_.write(header) != header.size()) {
            error_ = file_.errorString();
            file_.close();
            return false;
        }
    }
    return true;
}

bool MonitorLog::append(const StatusSample& sample) {
    const QDate day = QDateTime::fromMSecsSinceEpoch(sample.ms).date();
    // After a failed open the file stays closed, so the next sample tries to open its day's file
    // again instead of writing nowhere.
    if ((!file_.isOpen() || day != day_) && !openFor(day)) return false;
    const QByteArray line = StatusCsvLine(sample).toUtf8() + '\n';
    if (file_.write(line) != line.size()) {
        error_ = file_.errorString();
        return false;
    }
    error_.clear();
    return true;
}

}  // namespace krx
