#pragma once
// The monitor log: each decoded status record appended to a CSV file as it
// arrives, one file a day ("krx-monitor-2026-12-13.csv") in the folder the
// technician chose, a header line at the top of each new file. Each line
// goes to the system whole, in one write, as soon as it is made: a crash or
// a pulled cable loses at most the line being written.

#include <QDate>
#include <QFile>
#include <QString>

namespace krx {

struct StatusSample;

class MonitorLog {
public:
    explicit MonitorLog(QString folder);

    // Appends the sample's line to the file of its day; false, with the
    // reason in error(), when that file cannot be written.
    bool append(const StatusSample& sample);

    QString folder() const { return folder_; }
    // The file the last line went to; empty before the first.
    QString currentFile() const { return file_.fileName(); }
    QString error() const { return error_; }

    // The file of `day` in `folder`.
    static QString FileFor(const QString& folder, const QDate& day);

private:
    bool openFor(const QDate& day);

    QString folder_;
    QFile file_;
    QDate day_;
    QString error_;
};

}  // namespace krx
