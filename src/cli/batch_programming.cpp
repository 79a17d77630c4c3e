/*
 * Programs controllers one after another on a single port and logs each one to a CSV file.
 * RunBatch loops: it waits until some controller answers identification, runs the caller's
 * programOnce, and appends a log line. It then waits until the port goes silent, so the next
 * answer comes from a newly attached controller. The loop ends only when keepGoing turns false or
 * the log cannot be written.
 */
#include "cli/batch_programming.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <array>
#include <optional>

#include "device/ident_record.h"
#include "device/records.h"

namespace krx::cli {
namespace {

bool AppendLine(const QString& fileName, const QString& line, QString& error) {
    QFile file(fileName);
    // The header line goes only into a file that is absent or empty, so runs that append to one
    // log share a single header.
    const bool fresh = !file.exists() || file.size() == 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        error = file.errorString();
        return false;
    }
    QByteArray bytes;
    if (fresh) bytes += "time,serial,imei,firmware,result,seconds\n";
    bytes += line.toUtf8() + '\n';
    // A short write or a failed flush counts as failure, reported with the file's error text.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        error = file.errorString();
        return false;
    }
    return true;
}

// Waits, polling, until `answering` is what the port shows; false when asked
// to stop first.
bool WaitUntil(ControllerSession& session, const BatchSetup& setup, bool answering,
               std::optional<IdentValues>* found = nullptr) {
    for (;;) {
        // keepGoing is checked before every poll, so a stop takes effect within one poll interval
        // plus one identify call.
        if (!setup.keepGoing()) return false;
        // Whoever answers on the port now, if anyone does.
        const std::optional<IdentValues> ident = session.identify().values;
        if (ident.has_value() == answering) {
            if (found) *found = ident;
            return true;
        }
        QThread::msleep(static_cast<unsigned long>(setup.pollIntervalMs));
    }
}

}  // namespace

QString CsvField(const QString& text) {
    // A field is quoted only when it holds a comma, a quote or a newline; quotes inside are
    // doubled, so a"b becomes "a""b".
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))) {
        return text;
    }
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return '"' + quoted + '"';
}

BatchResult RunBatch(ControllerSession& session, const BatchSetup& setup) {
    BatchResult result;
    for (;;) {
        std::optional<IdentValues> ident;
        // On a true return ident holds a value, because the wait was for a controller that
        // answers; the log line below reads it.
        if (!WaitUntil(session, setup, true, &ident)) return result;

        const QDateTime started = QDateTime::currentDateTime();
        QElapsedTimer clock;
        clock.start();
        const OperationOutcome outcome = setup.programOnce();
        // Only programOnce is timed; 12345 ms is logged as "12.3".
        const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
        // Every attempt counts as programmed; a failed one is also counted in failed.
        ++result.programmed;
        if (!outcome.ok) ++result.failed;

        const QStringList fields{started.toString(Qt::ISODate),
                                 IdWordsText(ident->uniqueId),
                                 ident->imei,
                                 VersionPanelText(*ident),
                                 outcome.ok ? QStringLiteral("ok") : outcome.message,
                                 QString::number(seconds, 'f', 1)};
        QStringList line;
        for (const QString& field : fields) line << CsvField(field);
        // A log failure ends the batch with result.error set, after this controller has already
        // been programmed.
        if (!AppendLine(setup.logFile, line.join(','), result.error)) return result;

        // A restarted controller is silent for a moment and then answers
        // again: it has gone only when it stays silent after that.
        QThread::msleep(static_cast<unsigned long>(setup.restartDelayMs));
        if (!WaitUntil(session, setup, false)) return result;
    }
}

}  // namespace krx::cli
