/*
 * Runs one parsed krxctl request and returns its Result: exit code, stdout text and stderr text.
 * Run sends ports, history, dump, load, diff, report and monitor to helpers that open no session
 * of their own here. Every other command gets a HeadlessSession on the named port with a
 * ProgressLine on its sink, then a RunX helper. Each helper fills a Report with fields (for text
 * or JSON), messages and warnings, and ends with Report::finish. Commands that call ApplyPassword
 * write -P into the session's image before talking to the controller, and a rejected password ends
 * with kUsage.
 */
#include "cli/cli_runner.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSerialPortInfo>
#include <array>
#include <optional>

#include "cli/batch_programming.h"
#include "cli/configuration_files.h"
#include "cli/monitor_command.h"
#include "config/body_description.h"
#include "config/config_file.h"
#include "config/config_history.h"
#include "config/general_section.h"
#include "config/interface_texts.h"
#include "config/language_file.h"
#include "config/readable_config.h"
#include "device/clock_command.h"
#include "device/control_command.h"
#include "device/controller_session.h"
#include "device/headless_session.h"
#include "device/ident_record.h"
#include "device/port_diagnosis.h"
#include "device/records.h"
#include "device/text_bridge.h"
#include "device/translation.h"
#include "monitor/status_display_rules.h"
#include "report/config_report.h"

namespace krx::cli {
namespace {

// Only a leading "/dev/" is cut, so "/dev/ttyUSB0" becomes "ttyUSB0" and "COM3" passes unchanged;
// both session setups in this file name their port through it.
QString PortFromArgument(const QString& port) {
    return port.startsWith(QLatin1String("/dev/")) ? port.mid(5) : port;
}

// Collects what a command says, for text or JSON output.
class Report {
public:
    // Keeps a reference to the request, so the Request must outlive the Report; every caller
    // passes its own parameter, which does. "command" is the first JSON key.
    Report(const Request& request) : request_(request) { json_.insert("command", request.name); }

    // The value always goes into the JSON; the text goes to plain output only when it is non-null,
    // so the default {} makes a JSON-only field, while an empty but non-null text adds a blank
    // line.
    void field(const QString& key, const QJsonValue& value, const QString& text = {}) {
        json_.insert(key, value);
        if (!text.isNull()) out_ += text + '\n';
    }
    // Empty texts are dropped, so callers can pass a refusal or outcome message that may be empty
    // without checking it.
    void message(const QString& text) {
        if (!text.isEmpty()) messages_ << text;
    }
    // Said on stderr and listed in the JSON; the exit code stays the
    // command's own.
    void warning(const QString& text) {
        warnings_ << text;
        messages_ << "warning: " + text;
    }
    // Why the controller's part failed, for scripts: a stable identifier and
    // what more is known. Said for every command that talks to a controller.
    void fault(Fault fault, const QString& detail) {
        // The detail is also kept so that finish can decide whether the stderr text still needs
        // it.
        json_.insert("fault", QString::fromLatin1(FaultId(fault)));
        if (!detail.isEmpty()) {
            json_.insert("detail", detail);
            detail_ = detail;
        }
    }
    // "ok" is true only for kSuccess, so a compare or diff that found differences reports ok
    // false. Messages go to stderr in both modes; stdout is either the whole JSON document or the
    // collected text lines.
    Result finish(int exitCode) {
        Result r;
        r.exitCode = exitCode;
        json_.insert("ok", exitCode == exit_code::kSuccess);
        json_.insert("exitCode", exitCode);
        // A detail the status text does not already carry is said under it.
        if (!detail_.isEmpty() && !messages_.join('\n').contains(detail_)) messages_ << "detail: " + detail_;
        json_.insert("messages", QJsonArray::fromStringList(messages_));
        if (!warnings_.isEmpty()) json_.insert("warnings", QJsonArray::fromStringList(warnings_));
        if (!messages_.isEmpty()) r.err = messages_.join('\n') + '\n';
        r.out = request_.json ? QString::fromUtf8(QJsonDocument(json_).toJson(QJsonDocument::Indented)) : out_;
        return r;
    }

private:
    const Request& request_;
    QJsonObject json_;
    QString out_;
    QStringList messages_;
    QStringList warnings_;
    QString detail_;
};

// The progress of block transfers, as a bar with the bytes and the time left.
class ProgressLine {
public:
    // With an empty write function nothing is connected and the destructor prints nothing. The
    // lambdas capture this, so they are bound to context_, a member QObject whose destruction
    // removes the connections.
    ProgressLine(StatusSink& sink, const std::function<void(const QString&)>& write) : write_(write) {
        if (!write_) return;
        // The connections end with this line, whatever the sink does later.
        QObject::connect(&sink, &StatusSink::progressMaximumChanged, &context_, [this](int maximum) {
            // A new maximum starts a new transfer, so the timer restarts and the time-left
            // estimate measures only that transfer.
            maximum_ = maximum;
            timer_.start();
        });
        QObject::connect(&sink, &StatusSink::progressPositionChanged, &context_, [this](int position) {
            show(position);
        });
    }
    // Ends the bar's line only if one was drawn, so later output does not continue on the same
    // line as the carriage-return bar.
    ~ProgressLine() {
        if (write_ && shown_) write_(QStringLiteral("\n"));
    }

private:
    void show(int position) {
        // Positions that arrive before any maximum are ignored, which also avoids dividing by
        // zero.
        if (maximum_ <= 0) return;
        constexpr int kWidth = 30;
        // Widened to qint64 so 30 times a large position cannot overflow. Example: 512 of 2048
        // bytes gives 30*512/2048 = 7 '#' and 23 blanks.
        const int filled = static_cast<int>(qint64(kWidth) * position / maximum_);
        QString line = "\r[" + QString(filled, '#') + QString(kWidth - filled, ' ') + "] " +
                       QString::number(position) + '/' + QString::number(maximum_) + " bytes";
        // The remaining time is the elapsed time scaled by remaining/done, computed only strictly
        // between 0 and the maximum, so it never divides by zero. Example: 4000 ms for 512 of 2048
        // gives 4000*1536/512 = 12000 ms, shown as (12000+999)/1000 = 12 s; rounding up shows even
        // 1 ms as 1 s.
        if (position > 0 && position < maximum_) {
            const qint64 left = timer_.elapsed() * (maximum_ - position) / position;
            line += ", " + QString::number((left + 999) / 1000) + " s left";
        }
        // The line starts with \r and is padded to 72 characters, so a shorter line fully
        // overwrites a longer one drawn before it.
        write_(line.leftJustified(72));
        shown_ = true;
    }

    QObject context_;
    std::function<void(const QString&)> write_;
    int maximum_ = 0;
    bool shown_ = false;
    QElapsedTimer timer_;
};

// The exit code a fault stands for: a comparison that found another body is
// not a failure of the controller; anything else is its failure or refusal.
int ExitFor(Fault fault) {
    // Different maps to kDifferent; every other fault that is not None, known or not, maps to
    // kController.
    switch (fault) {
        case Fault::None:
            return exit_code::kSuccess;
        case Fault::Different:
            return exit_code::kDifferent;
        default:
            return exit_code::kController;
    }
}

// The window's texts for a file that cannot be used, with the file's name.
QString FileError(int code, const QString& file) {
    const std::string_view text = OpenResultMessage(code);
    return QString::fromUtf8(text.data(), qsizetype(text.size())) + ": " + file;
}

// With no password the image is left untouched. Otherwise the password is stored into the General
// section and read back; if the stored copy differs from what was typed, the store has shortened
// or refused characters (the message names the limit of 8 characters). The caller then finishes
// with kUsage before the controller is asked anything. It changes the image in place, so program
// and compare call it after LoadFile, and the file's settings do not override it.
bool ApplyPassword(const Request& request, ConfigImage& image, Report& report) {
    if (!request.password) return true;
    GeneralSettings general;
    LoadGeneral(general, image);
    // As a technician ticks "Использовать административный пароль" and types it.
    general.useSysPassword = true;
    general.sysPassword = request.password->toStdString();
    StoreGeneral(general, image);
    GeneralSettings stored;
    LoadGeneral(stored, image);
    if (QString::fromStdString(stored.sysPassword) != *request.password) {
        report.message("krxctl: the password must be at most 8 characters of the controller's alphabet.");
        return false;
    }
    return true;
}

// Two uppercase digits per byte and no separator: {0x0A, 0xFF} gives "0AFF".
QString Hex(std::span<const std::uint8_t> bytes) {
    QString text;
    for (std::uint8_t b : bytes) text += QString::asprintf("%02X", b);
    return text;
}

// One JSON object and one text line per listed port; the exit code is success even when no port is
// found.
Result RunPorts(const Request& request) {
    Report report(request);
    QJsonArray ports;
    QString text;
    for (const PortListing& p : ListPorts()) {
        QJsonObject port{{"name", p.name},
                         {"device", p.device},
                         {"description", p.description},
                         {"manufacturer", p.manufacturer},
                         {"usb", UsbId(p)},
                         {"serialNumber", p.serialNumber},
                         {"userCanOpen", p.userCanOpen}};
        ports.append(port);
        text += PortListingLine(p) + '\n';
    }
    // Drops only the last newline; for an empty listing there is nothing to chop.
    report.field("ports", ports, text.chopped(text.isEmpty() ? 0 : 1));
    return report.finish(exit_code::kSuccess);
}

// The fault's detail comes from the verdict when the exchange worked and from the job when it
// failed. Without values only the job's message is said. Otherwise each value is a JSON field and
// a "key: value" line, followed by the support verdict.
Result RunIdentify(const Request& request, ControllerSession& session) {
    Report report(request);
    const ControllerSession::Identification found = session.identify();
    report.fault(found.fault(), found.job.ok ? found.verdict.detail : found.job.detail);
    if (!found.values) {
        report.message(found.job.message);
        return report.finish(ExitFor(found.fault()));
    }
    const IdentValues& ident = *found.values;
    const auto put = [&report](const char* key, const QString& value) {
        report.field(QLatin1String(key), value, QLatin1String(key) + QLatin1String(": ") + value);
    };
    put("deviceName", ident.deviceName);
    put("modification", ident.modification);
    put("hardwareVersion", VersionText(ident.hardwareVersion));
    put("softwareVersion", VersionText(ident.softwareVersion));
    put("bootLoaderVersion", VersionText(ident.bootLoaderVersion));
    put("productionDate", ident.productionDate);
    put("countryCode", ident.countryCode);
    put("imei", ident.imei);
    put("uniqueId", IdWordsText(ident.uniqueId));
    put("bindingId", IdWordsText(ident.bindingId));
    const bool supported = found.verdict.supported();
    report.field("supported", supported, QStringLiteral("supported: ") + (supported ? "yes" : "no"));
    // message() drops an empty refusal, so nothing extra is printed in that case.
    report.message(found.verdict.refusal);
    return report.finish(ExitFor(found.fault()));
}

// A successful operation whose copy for the history was not kept.
void WarnOfHistory(Report& report, const OperationOutcome& outcome) {
    if (!outcome.historyNotKept.isEmpty()) {
        report.warning("the copy for the history could not be written: " + outcome.historyNotKept);
    }
}

// An operation, its final text and fault, and its exit code.
Result Finish(Report& report, const OperationOutcome& outcome, int exitCode) {
    report.field("status", outcome.message);
    report.message(outcome.message);
    report.fault(outcome.fault, outcome.detail);
    WarnOfHistory(report, outcome);
    return report.finish(exitCode);
}

// An operation whose exit code is its fault's.
Result Finish(Report& report, const OperationOutcome& outcome) {
    return Finish(report, outcome, ExitFor(outcome.fault));
}

// The password goes into the image before ReadConf. The file is written only after a successful
// read; if it cannot be written, the outcome's status is still reported, but the exit code is
// kFile.
Result RunRead(const Request& request, ControllerSession& session) {
    Report report(request);
    if (!ApplyPassword(request, session.image(), report)) return report.finish(exit_code::kUsage);
    const OperationOutcome outcome = session.ReadConf();
    if (!outcome.ok) return Finish(report, outcome);
    if (WriteConfigFile(session.image(), request.outputFile.toStdString()) != 0) {
        report.message(FileError(kConfigFileCannotOpen, request.outputFile));
        return Finish(report, outcome, exit_code::kFile);
    }
    report.field("file", request.outputFile);
    return Finish(report, outcome, exit_code::kSuccess);
}

// Replaces the session's image with the file; any nonzero code from ReadConfigFile is reported
// through FileError and stops the command.
bool LoadFile(const Request& request, ConfigImage& image, Report& report) {
    const int code = ReadConfigFile(image, request.file.toStdString());
    if (code != 0) {
        report.message(FileError(code, request.file));
        return false;
    }
    return true;
}

// Programs one controller after another as RunBatch finds them, using the same choice as a single
// run: --changed uses ProgramChanged (restarting unless --no-restart), --no-restart alone uses
// Reconfigurate, otherwise Programm. The lambda captures report by reference and runs only inside
// RunBatch. Failed controllers are counted but still give kSuccess; only a failure with the log
// file gives kFile.
Result RunEach(const Request& request, ControllerSession& session, const Environment& environment, Report& report) {
    BatchSetup setup;
    setup.logFile = request.eachLog;
    setup.programOnce = [&request, &session, &report] {
        const OperationOutcome outcome =
            request.changedOnly   ? session.ProgramChanged(!request.noRestart)
            : request.noRestart ? session.Reconfigurate()
                                : session.Programm();
        // Said for each controller as it goes; the log's line still says "ok".
        WarnOfHistory(report, outcome);
        return outcome;
    };
    setup.keepGoing = environment.keepGoing;
    setup.pollIntervalMs = environment.pollIntervalMs;
    // With no restart there is nothing to wait for, so the batch gets no restart delay.
    setup.restartDelayMs = request.noRestart ? 0 : environment.restartDelayMs;
    const BatchResult batch = RunBatch(session, setup);
    report.field("programmed", batch.programmed,
                 QStringLiteral("programmed: %1, failed: %2").arg(batch.programmed).arg(batch.failed));
    report.field("failed", batch.failed);
    if (!batch.error.isEmpty()) {
        report.message(FileError(kConfigFileCannotOpen, request.eachLog) + " (" + batch.error + ")");
        return report.finish(exit_code::kFile);
    }
    return report.finish(exit_code::kSuccess);
}

// The order matters: the file is loaded first, then the password is written over it, and only then
// is the image sent, singly or with --each.
Result RunProgram(const Request& request, ControllerSession& session, const Environment& environment) {
    Report report(request);
    if (!LoadFile(request, session.image(), report)) return report.finish(exit_code::kFile);
    if (!ApplyPassword(request, session.image(), report)) return report.finish(exit_code::kUsage);
    if (!request.eachLog.isEmpty()) return RunEach(request, session, environment, report);
    if (request.changedOnly) {
        const OperationOutcome outcome = session.ProgramChanged(!request.noRestart);
        report.field("blocksWritten", outcome.blocksWritten);
        // The controller already holds this body, so nothing was written. The compare-equal text
        // is said instead of the status, and the exit code is success whatever fault is attached.
        if (outcome.upToDate) {
            // Nothing written: the controller's own answer says why.
            report.message(session.messages().at(msg::kCompareEqual));
            report.fault(outcome.fault, outcome.detail);
            WarnOfHistory(report, outcome);
            return report.finish(exit_code::kSuccess);
        }
        return Finish(report, outcome);
    }
    const OperationOutcome outcome = request.noRestart ? session.Reconfigurate() : session.Programm();
    return Finish(report, outcome);
}

// Choice settings give their number here; their list text is added by ReportDifferences. A kind
// outside the enum yields a null value.
QJsonValue JsonValue(const SettingValue& v) {
    switch (v.kind) {
        case SettingKind::Text:
            return FromUtf8(v.text);
        case SettingKind::Flag: return v.flag;
        case SettingKind::Number:
        case SettingKind::Choice: return v.number;
    }
    return {};
}

// One line per differing setting, then the differing bytes of no setting.
void ReportDifferences(Report& report, const BodyDifferences& d) {
    QJsonArray settings;
    for (const SettingDifference& s : d.settings) {
        QJsonObject o;
        o.insert("section", FromUtf8(s.part));
        o.insert("setting", FromUtf8(s.name));
        o.insert("a", JsonValue(s.a));
        o.insert("b", JsonValue(s.b));
        if (s.a.kind == SettingKind::Choice) {
            o.insert("aText", FromUtf8(s.a.listText));
            o.insert("bText", FromUtf8(s.b.listText));
        }
        settings.append(o);
    }
    QJsonArray bytes;
    for (const ByteDifference& b : d.bytes) {
        QJsonObject o;
        o.insert("offset", qint64(b.offset));
        o.insert("a", b.a);
        o.insert("b", b.b);
        bytes.append(o);
    }
    const QString text = FromUtf8(DifferencesText(d));
    report.field("differences", settings, text.isEmpty() ? QString() : text.chopped(1));
    report.field("bytes", bytes);
}

// The configuration `file` names (a .cnt file or its text), or the failure
// in the report.
std::optional<ConfigImage> InputConfiguration(const QString& file, Report& report) {
    LoadedConfiguration loaded = ReadAnyConfiguration(file);
    if (loaded.ok) return loaded.image;
    report.message(loaded.error);
    return std::nullopt;
}

// A command whose result is a file: written, or its failure.
Result FinishWriting(Report& report, bool written, const QString& file) {
    if (!written) {
        report.message(FileError(kConfigFileCannotOpen, file));
        return report.finish(exit_code::kFile);
    }
    report.field("file", file);
    return report.finish(exit_code::kSuccess);
}

// Any format other than "json" gives TOML. Without -o the text goes straight to stdout, bypassing
// the Report, so --json does not wrap it in the JSON document.
Result RunDump(const Request& request) {
    Report report(request);
    const std::optional<ConfigImage> image = InputConfiguration(request.file, report);
    if (!image) return report.finish(exit_code::kFile);
    const TextFormat format = request.format == QLatin1String("json") ? TextFormat::Json : TextFormat::Toml;
    const std::string text =
        request.changedSettings ? ChangedSettingsAsText(*image, format) : BodyAsText(*image, format);
    if (request.outputFile.isEmpty()) {
        Result r;
        r.out = FromUtf8(text);
        return r;
    }
    return FinishWriting(report, WriteWholeFile(request.outputFile, QByteArray::fromStdString(text)),
                         request.outputFile);
}

// Without --onto, the input file is read as a whole configuration. With --onto, the base is read
// first and the input file's settings are laid over it. A failed base was already reported by
// InputConfiguration. Either way the result is written as a configuration file to -o.
Result RunLoad(const Request& request) {
    Report report(request);
    std::optional<ConfigImage> image;
    if (request.ontoFile.isEmpty()) {
        image = InputConfiguration(request.file, report);
    } else if (const std::optional<ConfigImage> base = InputConfiguration(request.ontoFile, report)) {
        const TextLoadResult part = SettingsOntoBodyFromFile(QFile::encodeName(request.file).toStdString(), *base);
        if (part.ok) image = part.image;
        else report.message(request.file + ": " + FromUtf8(part.error));
    }
    if (!image) return report.finish(exit_code::kFile);
    return FinishWriting(report, WriteConfigFile(*image, request.outputFile.toStdString()) == 0,
                         request.outputFile);
}

// The second file is read only if the first succeeded, so at most one load error is said.
// Different bodies exit with kDifferent.
Result RunDiff(const Request& request) {
    Report report(request);
    const std::optional<ConfigImage> a = InputConfiguration(request.file, report);
    const std::optional<ConfigImage> b = a ? InputConfiguration(request.otherFile, report) : std::nullopt;
    if (!a || !b) return report.finish(exit_code::kFile);
    const BodyDifferences d = DiffBodies(*a, *b);
    report.field("equal", d.empty());
    ReportDifferences(report, d);
    return report.finish(d.empty() ? exit_code::kSuccess : exit_code::kDifferent);
}

// The headings use the run's language. texts is a local, so setup.texts stays valid only until
// WriteReport returns. When a port is given, the controller is identified first, and a failure
// there stops the report with the job's fault.
Result RunReport(const Request& request, const Environment& environment) {
    Report report(request);
    const std::optional<ConfigImage> image = InputConfiguration(request.file, report);
    if (!image) return report.finish(exit_code::kFile);
    ReportSetup setup;
    setup.source = request.file;
    setup.made = environment.now();
    // The headings in the language of this run (--lang, or the one lng.txt chose).
    const InterfaceTexts texts = WithTranslatedWords(BuiltInInterfaceTexts());
    setup.texts = &texts;
    if (!request.port.isEmpty()) {
        ControllerSession::Setup sessionSetup;
        sessionSetup.messages = environment.messages;
        const QString port = PortFromArgument(request.port);
        sessionSetup.portName = [port] { return port; };
        HeadlessSession headless(sessionSetup);
        ControllerSession& session = headless.session();
        const ControllerSession::Identification found = session.identify();
        if (!found.values) {
            report.message(found.job.message);
            report.fault(found.job.fault, found.job.detail);
            return report.finish(ExitFor(found.job.fault));
        }
        setup.identification = IdentificationValues(*found.values);
    }
    return FinishWriting(report, WriteReport(*image, setup, request.outputFile), request.outputFile);
}

// The file is "a" and the controller's body is "b". Setting-by-setting differences are listed only
// when the answer is Different and the body has exactly kBodySize bytes; otherwise only the status
// is reported.
Result RunCompare(const Request& request, ControllerSession& session) {
    Report report(request);
    if (!LoadFile(request, session.image(), report)) return report.finish(exit_code::kFile);
    if (!ApplyPassword(request, session.image(), report)) return report.finish(exit_code::kUsage);
    const OperationOutcome outcome = session.CompareConf();
    report.field("equal", outcome.ok);
    if (outcome.fault == Fault::Different && outcome.controllerBody.size() == kBodySize) {
        ConfigImage controller;
        std::copy(outcome.controllerBody.begin(), outcome.controllerBody.end(), controller.body().begin());
        ReportDifferences(report, DiffBodies(session.image(), controller));
    }
    return Finish(report, outcome);
}

// Runs any argumentless session operation through a member pointer; Run uses it for restart and
// factory-reset.
Result RunSimple(const Request& request, ControllerSession& session, OperationOutcome (ControllerSession::*op)()) {
    Report report(request);
    if (!ApplyPassword(request, session.image(), report)) return report.finish(exit_code::kUsage);
    const OperationOutcome outcome = (session.*op)();
    return Finish(report, outcome);
}

Result RunControl(const Request& request, ControllerSession& session, const ControlPayload& payload) {
    Report report(request);
    if (!ApplyPassword(request, session.image(), report)) return report.finish(exit_code::kUsage);
    return Finish(report, session.ControlCommand(payload));
}

Result RunClock(const Request& request, ControllerSession& session, const Environment& environment) {
    Report report(request);
    if (request.clockSync) {
        const auto now = environment.now;
        return Finish(report, session.SetClock([now] { return ClockPayloadFromText(PcClockText(now())); }));
    }
    const ClockTextFields fields = ReadClockText(request.clockText);
    if (request.clockText.size() != 17 || CheckClockText(fields) != ClockTextFault::None) {
        const ClockCheckTexts& t = BuiltInInterfaceTexts().clockCheck;
        const ClockTextFault fault = CheckClockText(fields);
        // Names the first failing field in day, month, year, hour, minute order. When the fields
        // pass but the length is wrong (e.g. 16 characters, "1.02.24 10:00:00"), the expected
        // pattern is shown instead.
        const std::string& why = fault == ClockTextFault::Day     ? t.day
                                 : fault == ClockTextFault::Month ? t.month
                                 : fault == ClockTextFault::Year  ? t.year
                                 : fault == ClockTextFault::Hour  ? t.hour
                                 : fault == ClockTextFault::Minute ? t.minute
                                                                   : std::string("dd.mm.yy hh:mm:ss");
        report.message(QString::fromStdString(t.title) + ": " + QString::fromStdString(why));
        return report.finish(exit_code::kUsage);
    }
    return Finish(report, session.SetClock(ClockPayloadOf(fields)));
}

Result RunImei(const Request& request, ControllerSession& session) {
    Report report(request);
    if (!ApplyPassword(request, session.image(), report)) return report.finish(exit_code::kUsage);
    const OperationOutcome outcome = session.ReadImei();
    // The IMEI is both a JSON field and the plain output line, and only when the read succeeded.
    if (outcome.ok) report.field("imei", outcome.value, outcome.value);
    return Finish(report, outcome);
}

// The system-parameter file: the 8 bytes as 16 hexadecimal digits on one
// line (blanks and a final line end allowed).
bool ReadSystemParameterFile(const QString& name, std::span<std::uint8_t> bytes, QString& why) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        why = FileError(kConfigFileCannotOpen, name);
        return false;
    }
    const QByteArray text = file.read(256).simplified().replace(' ', "");
    const QByteArray raw = QByteArray::fromHex(text);
    if (text.size() != qsizetype(bytes.size() * 2) || raw.size() != qsizetype(bytes.size()) ||
        raw.toHex().toUpper() != text.toUpper()) {
        why = "krxctl: " + name + " must hold the 8 bytes as 16 hexadecimal digits.";
        return false;
    }
    std::copy(raw.begin(), raw.end(), bytes.begin());
    return true;
}

// Any action other than "read" programs. A read writes the hex and a newline to -o when one is
// given, and prints the hex only when there is no -o. Programming reads the file straight into the
// image's system parameters and then sends them.
Result RunSysParams(const Request& request, ControllerSession& session) {
    Report report(request);
    if (!ApplyPassword(request, session.image(), report)) return report.finish(exit_code::kUsage);
    if (request.action == QLatin1String("read")) {
        const OperationOutcome outcome = session.ReadSystemParameters();
        if (!outcome.ok) return Finish(report, outcome);
        const QString hex = Hex(session.image().systemParameters());
        if (!request.outputFile.isEmpty()) {
            QFile file(request.outputFile);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write((hex + '\n').toLatin1()) < 0) {
                report.message(FileError(kConfigFileCannotOpen, request.outputFile));
                return Finish(report, outcome, exit_code::kFile);
            }
        }
        report.field("systemParameters", hex, request.outputFile.isEmpty() ? hex : QString());
        return Finish(report, outcome, exit_code::kSuccess);
    }
    QString why;
    if (!ReadSystemParameterFile(request.file, session.image().systemParameters(), why)) {
        report.message(why);
        return report.finish(exit_code::kFile);
    }
    const OperationOutcome outcome = session.ProgramSystemParameters();
    return Finish(report, outcome);
}

}  // namespace

// An unloadable language file gives an empty list; otherwise the result is the built-in transfer
// messages with the file's vocabulary applied.
QStringList LanguageFileMessages(const QString& fileName) {
    const std::optional<LanguageLines> lines =
        LoadLanguageFile(QFile::encodeName(fileName).toStdString());
    if (!lines) return {};
    return ToQStringList(ApplyLanguageVocabulary(*lines, BuiltInInterfaceTexts()).transferMessages);
}

// Each entry becomes a JSON object and a line "serial  time  kind  file"; kind is padded to 10,
// the length of "programmed", so the file names line up.
Result RunHistory(const Request& request, const Environment& environment) {
    Report report(request);
    QJsonArray entries;
    QStringList lines;
    for (const HistoryEntry& e :
         ListHistory(std::filesystem::path(environment.historyDirectory.toStdString()), request.serial.toStdString())) {
        const QString kind = e.kind == HistoryKind::Read ? QStringLiteral("read") : QStringLiteral("programmed");
        const QString file = QString::fromStdString(e.file.string());
        QJsonObject entry;
        entry.insert("serial", QString::fromStdString(e.serial));
        entry.insert("time", QString::fromStdString(e.time));
        entry.insert("kind", kind);
        entry.insert("file", file);
        entries.append(entry);
        lines << QString::fromStdString(e.serial) + "  " + QString::fromStdString(e.time) + "  " +
                     kind.leftJustified(10) + "  " + file;
    }
    report.field("entries", entries, lines.join('\n'));
    return report.finish(exit_code::kSuccess);
}

// These commands run before any session is built, so they never open the controller port through
// this setup.
Result Run(const Request& request, const Environment& environment) {
    if (request.command == Command::Ports) return RunPorts(request);
    if (request.command == Command::History) return RunHistory(request, environment);
    if (request.command == Command::Dump) return RunDump(request);
    if (request.command == Command::Load) return RunLoad(request);
    if (request.command == Command::Diff) return RunDiff(request);
    if (request.command == Command::Report) return RunReport(request, environment);
    if (request.command == Command::Monitor) return RunMonitor(request, environment);

    ControllerSession::Setup setup;
    setup.messages = environment.messages;
    setup.historyDirectory = environment.historyDirectory;
    const QString port = PortFromArgument(request.port);
    setup.portName = [port] { return port; };
    setup.factoryCountdown = environment.factoryCountdown;
    // The flag is copied by value, so the lambda does not depend on the request's lifetime.
    const bool clearModes = request.clearModeMemory;
    setup.clearModeMemory = [clearModes] { return clearModes; };
    HeadlessSession headless(setup);
    ControllerSession& session = headless.session();
    // Declared after headless, so it is destroyed first and its connections to the session's sink
    // end before the session does.
    const ProgressLine progress(session.operationSink(), environment.progress);

    switch (request.command) {
    case Command::Identify: return RunIdentify(request, session);
    case Command::Read: return RunRead(request, session);
    case Command::Program: return RunProgram(request, session, environment);
    case Command::Compare: return RunCompare(request, session);
    case Command::Restart: return RunSimple(request, session, &ControllerSession::Reset);
    case Command::FactoryReset: return RunSimple(request, session, &ControllerSession::FactoryConfig);
    case Command::Clock: return RunClock(request, session, environment);
    case Command::Output: {
        // Output and input numbers are 1-based on the command line and 0-based in the payloads:
        // output 3 becomes index 2.
        const auto payload = request.action == QLatin1String("scenario")
                                 ? OutputScenarioPayload(request.number - 1, request.scenario)
                                 : OutputSwitchPayload(request.number - 1, request.action == QLatin1String("on"));
        return RunControl(request, session, *payload);
    }
    case Command::Mode: {
        // Any action other than arm or disarm selects Protection; disarm maps to Observation.
        const SecurityMode mode = request.action == QLatin1String("arm")      ? SecurityMode::Armed
                                  : request.action == QLatin1String("disarm") ? SecurityMode::Observation
                                                                              : SecurityMode::Protection;
        return RunControl(request, session, ModeChangePayload(mode));
    }
    case Command::Imitate: return RunControl(request, session, *InputImitationPayload(request.number - 1));
    case Command::Imei: return RunImei(request, session);
    case Command::SysParams: return RunSysParams(request, session);
    // Listed so the switch names every command; these were dispatched above, and reaching here
    // returns a default Result.
    case Command::Ports:
    case Command::History:
    case Command::Dump:
    case Command::Load:
    case Command::Diff:
    case Command::Report:
    case Command::Monitor: break;
    }
    return {};
}

}  // namespace krx::cli
