/*
 * Turns the krxctl command line into a Request or a Refusal. A static table describes each
 * command: its synopsis, its summary and whether it needs a port. OverviewText prints that table.
 * ParseCommandLine picks the table entry named by the first argument and builds a
 * QCommandLineParser that holds only the options that command accepts. It then checks the
 * positional arguments and option values command by command. Every failure becomes a Refusal
 * carrying an exit code and the text to print.
 */
#include "cli/cli_request.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <vector>

#include "config/program_version.h"
#include "device/working_folder.h"

namespace krx::cli {
namespace {

struct CommandInfo {
    const char* name;
    Command command;
    // Empty for commands without positional arguments; it is both the synopsis in the help and the
    // one positional entry given to the parser.
    const char* arguments;  // the positional part of its synopsis
    const char* summary;
    // When true the command accepts -p and -P, and a port becomes mandatory.
    bool needsPort;
};

// The table order is the order of the overview's command list.
const std::vector<CommandInfo>& Commands() {
    static const std::vector<CommandInfo> kCommands = {
        {"ports", Command::Ports, "", "list the serial ports the system enumerates", false},
        {"identify", Command::Identify, "", "read the controller's identification; exit 3 when it is not supported",
         true},
        {"read", Command::Read, "", "read the controller's configuration into FILE.cnt (-o FILE.cnt)", true},
        {"program", Command::Program, "FILE.cnt",
         "program FILE.cnt into the controller, verify it and restart the controller", true},
        {"compare", Command::Compare, "FILE.cnt", "compare FILE.cnt with the controller's configuration; exit 1 when they differ",
         true},
        {"restart", Command::Restart, "", "restart the controller (system reset)", true},
        {"factory-reset", Command::FactoryReset, "", "restore the controller's factory configuration", true},
        {"clock", Command::Clock, "", "set the controller's clock: --sync (this computer's time) or --set \"dd.mm.yy hh:mm:ss\"",
         true},
        {"output", Command::Output, "N (on | off | scenario S)",
         "switch output N (1..7: relay 1, relay 2, outputs 1..5) on or off, or run scenario S (1..14) on it", true},
        {"mode", Command::Mode, "(arm | disarm | protect)", "set the security mode", true},
        {"imitate", Command::Imitate, "N", "imitate the activation of input N (1..16)", true},
        {"imei", Command::Imei, "", "print the controller's IMEI", true},
        {"sysparams", Command::SysParams, "(read [-o FILE] | program FILE)",
         "read or program the controller's 8 bytes of system parameters (a text file of 16 hex digits)", true},
        {"history", Command::History, "[SERIAL]",
         "list the configurations kept from every read and programming, by controller and time", false},
        {"dump", Command::Dump, "FILE",
         "print a configuration (.cnt or text) as text, setting by setting (-o OUT); --changed: only the settings "
         "that differ from the defaults, a preset",
         false},
        {"load", Command::Load, "FILE.toml",
         "turn a configuration text back into a configuration file (-o FILE.cnt); --onto BASE.cnt: put a text "
         "that lists only some settings onto BASE",
         false},
        {"diff", Command::Diff, "A B",
         "list the settings that differ between two configurations (.cnt or text); exit 1 when they differ", false},
        {"monitor", Command::Monitor, "",
         "print the controller's status record as the window's monitor reads it, one line per record, until "
         "Ctrl-C or --count N (--csv, the default, or --json; --config FILE gives the inputs' units)",
         true},
        {"report", Command::Report, "FILE",
         "write a printable report of a configuration (-o FILE.pdf or FILE.html; -p PORT adds the controller's "
         "identification)",
         false},
    };
    return kCommands;
}

const CommandInfo* Find(const QString& name) {
    for (const CommandInfo& info : Commands()) {
        // An exact, case-sensitive match on the command name; an unknown name gives null.
        if (name == QLatin1String(info.name)) return &info;
    }
    return nullptr;
}

// Every usage refusal exits with kUsage and ends with the hint to run --help.
Refusal Usage(const QString& text) { return {exit_code::kUsage, text + "\n" + "Try 'krxctl --help'.\n"}; }

bool ReadNumber(const QString& text, int low, int high, int& number) {
    bool ok = false;
    // toInt sets ok to false for text that is not a number; the range is inclusive at both ends.
    number = text.toInt(&ok);
    return ok && number >= low && number <= high;
}

}  // namespace

QString OverviewText() {
    QString text = QStringLiteral(
        "Usage: krxctl COMMAND [options]\n"
        "Configures the KRX310-LT GSM controller over a serial port, as the configurator's window does.\n\n"
        "Commands:\n");
    for (const CommandInfo& info : Commands()) {
        QString synopsis = QString::fromLatin1(info.name);
        // Commands without arguments show only their name.
        if (*info.arguments) synopsis += ' ' + QString::fromLatin1(info.arguments);
        // Synopses are padded to 44 characters so the summaries line up; a longer synopsis is not
        // cut, it only pushes its summary further right.
        text += "  " + synopsis.leftJustified(44) + ' ' + QString::fromUtf8(info.summary) + '\n';
    }
    text += QStringLiteral(
        "\nCommon options:\n"
        "  -p, --port PORT      the serial port (ttyUSB0, /dev/ttyUSB0, pts/3)\n"
        "  -P, --password PASS  the administrative password (or the environment variable KRX_PASSWORD)\n"
        "  --json               machine-readable results on stdout\n"
        "  --quiet              no progress bar on stderr\n"
        "  --lang en|ru         the language of the controller's messages for this run\n"
        "  --workdir [DIR]      the working folder (history, lng.txt); without DIR the user's\n"
        "                       data folder; without the option the current directory\n"
        "  --version            the program's version\n\n"
        "Exit codes: 0 success, 1 compare found differences, 2 usage error,\n"
        "3 the controller failed, refused or is not supported, 4 file error.\n"
        "'krxctl COMMAND --help' explains one command.\n");
    return text;
}

Parsed ParseCommandLine(const QStringList& arguments, const std::optional<QString>& environmentPassword) {
    Parsed parsed;
    // With no arguments the overview is printed as a usage error; with -h or --help first it is
    // printed as success. These, and --version, are recognised only as the first argument.
    if (arguments.isEmpty() || arguments.first() == "--help" || arguments.first() == "-h") {
        parsed.refusal = {arguments.isEmpty() ? exit_code::kUsage : exit_code::kSuccess, OverviewText()};
        return parsed;
    }
    if (arguments.first() == "--version") {
        parsed.refusal = {exit_code::kSuccess, QStringLiteral("krxctl %1\n").arg(QString::fromLatin1(kProgramVersion))};
        return parsed;
    }
    // The command must be the first argument, so an option placed before it is reported as an
    // unknown command.
    const CommandInfo* info = Find(arguments.first());
    if (!info) {
        parsed.refusal = Usage("krxctl: unknown command '" + arguments.first() + "'.");
        return parsed;
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(info->summary));
    // A single dash before a word is read as a long option, so -port means --port rather than the
    // single-letter options -p, -o, -r, -t.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, "Explains this command.");
    const QCommandLineOption port({"p", "port"}, "The serial port.", "PORT");
    const QCommandLineOption password({"P", "password"},
                                      "The administrative password (else the variable KRX_PASSWORD).", "PASSWORD");
    const QCommandLineOption json("json", "Machine-readable results on stdout.");
    const QCommandLineOption quiet("quiet", "No progress bar on stderr.");
    const QCommandLineOption lang("lang", "The language of the controller's messages for this run.", "en|ru");
    // Never seen by the parser (its value is optional); listed for the help.
    const QCommandLineOption workdir(QStringLiteral("workdir"),
                                     "The working folder: DIR, else the user's data folder.", "DIR");
    const QCommandLineOption output({"o", "output"}, "The file to write.", "FILE");
    const QCommandLineOption noRestart("no-restart", "Apply the configuration without a restart (Reconfigurate).");
    const QCommandLineOption clearModes("clear-mode-memory", "Also clear the controller's mode memory.");
    const QCommandLineOption changedOnly("changed-only",
                                         "Write only the 256-byte blocks that differ from the controller's.");
    const QCommandLineOption each("each", "Batch mode: program every controller attached in turn, logging each.",
                                  "LOG.csv");
    const QCommandLineOption sync("sync", "Set the controller's clock to this computer's time.");
    const QCommandLineOption set("set", "Set the controller's clock to the time given.", "dd.mm.yy hh:mm:ss");
    const QCommandLineOption format("format", "The text's form: toml (the default) or json.", "toml|json");
    const QCommandLineOption csv("csv", "One CSV line per record, under a header line (the default).");
    const QCommandLineOption count("count", "Stop after N records.", "N");
    const QCommandLineOption interval("interval", "At least MS milliseconds from one cycle to the next.", "MS");
    const QCommandLineOption config("config",
                                    "The configuration (.cnt or text) whose inputs' sensor types and scales give "
                                    "the inputs' values in their units.",
                                    "FILE");
    const QCommandLineOption changed("changed", "Only the settings that differ from the built-in defaults.");
    const QCommandLineOption onto("onto",
                                  "Put the settings the text lists onto this configuration (.cnt or text); "
                                  "nothing else changes.",
                                  "BASE");

    // Only the options added here are known to the parser, so an option of another command, such
    // as --sync with read, fails parsing as unknown.
    QList<QCommandLineOption> options{help, json, quiet, lang, workdir};
    // report is not a port command but adds -p below, so its port is optional and it never takes a
    // password.
    if (info->needsPort) options << port << password;
    switch (info->command) {
    case Command::Read: options << output; break;
    case Command::Program: options << noRestart << clearModes << changedOnly << each; break;
    case Command::Clock: options << sync << set; break;
    case Command::SysParams: options << output; break;
    case Command::Dump: options << output << format << changed; break;
    case Command::Load: options << output << onto; break;
    case Command::Report: options << output << port; break;
    case Command::Monitor: options << csv << count << interval << config; break;
    default: break;
    }
    parser.addOptions(options);
    // The positional synopsis only feeds the help text; the parser accepts any number of
    // positional arguments, and the checks below count them.
    if (*info->arguments) parser.addPositionalArgument(QString::fromLatin1(info->arguments), QString());

    // parse treats the first element as the program name, so the command's name fills that slot
    // and appears in the parser's messages.
    QStringList line{QStringLiteral("krxctl ") + info->name};
    QStringList rest = arguments.mid(1);
    // The working folder option is taken out of the arguments first; only what remains goes to the
    // parser.
    const std::optional<QString> chosenWorkdir = TakeWorkdirOption(rest);
    line += rest;
    if (!parser.parse(line)) {
        parsed.refusal = Usage("krxctl " + QString::fromLatin1(info->name) + ": " + parser.errorText());
        return parsed;
    }
    if (parser.isSet(help)) {
        // The parser names the program by its path; the synopsis names the command.
        QString text = parser.helpText();
        // Replaces the parser's "Usage: PROGRAM [options]" opening with the command's own name.
        text.replace(QRegularExpression(QStringLiteral("^Usage: \\S+ \\[options\\]")),
                     QStringLiteral("Usage: krxctl ") + info->name + " [options]");
        parsed.refusal = {exit_code::kSuccess, text};
        return parsed;
    }

    Request r;
    r.command = info->command;
    r.name = QString::fromLatin1(info->name);
    r.json = parser.isSet(json);
    r.quiet = parser.isSet(quiet);
    r.workdir = chosenWorkdir;
    const QStringList args = parser.positionalArguments();
    // Each refusal sets parsed.refusal and returns parsed before anything is written to its
    // request.
    const auto refuse = [&](const QString& why) {
        parsed.refusal = Usage("krxctl " + r.name + ": " + why);
        return parsed;
    };
    if (parser.isSet(lang)) {
        r.language = parser.value(lang);
        // Only en or ru are accepted; without --lang, language keeps its default.
        if (r.language != QLatin1String("en") && r.language != QLatin1String("ru"))
            return refuse("--lang needs en or ru.");
    }
    if (info->needsPort) {
        r.port = parser.value(port);
        // A port is required for port commands; -p given with an empty value also fails.
        if (r.port.isEmpty()) return refuse("a port is needed (-p PORT).");
        // -P takes precedence over the environment password; with neither, password keeps its
        // default.
        if (parser.isSet(password)) {
            r.password = parser.value(password);
        } else if (environmentPassword) {
            r.password = environmentPassword;
        }
    }
    switch (r.command) {
    case Command::Read:
        // read needs -o and takes no positional arguments.
        r.outputFile = parser.value(output);
        if (r.outputFile.isEmpty()) return refuse("the file to write is needed (-o FILE.cnt).");
        if (!args.isEmpty()) return refuse("unexpected argument '" + args.first() + "'.");
        break;
    case Command::Program:
        if (args.size() != 1) return refuse("one configuration file is needed.");
        r.file = args.first();
        r.noRestart = parser.isSet(noRestart);
        r.clearModeMemory = parser.isSet(clearModes);
        r.changedOnly = parser.isSet(changedOnly);
        // --each switches program into batch mode logging to this file; an empty value for it is
        // refused.
        r.eachLog = parser.value(each);
        if (parser.isSet(each) && r.eachLog.isEmpty()) return refuse("--each needs a log file.");
        break;
    case Command::Compare:
        if (args.size() != 1) return refuse("one configuration file is needed.");
        r.file = args.first();
        break;
    case Command::Clock:
        r.clockSync = parser.isSet(sync);
        r.clockText = parser.value(set);
        // Exactly one of --sync and --set must be given: with both or with neither the two flags
        // are equal, and the request is refused.
        if (r.clockSync == parser.isSet(set)) return refuse("either --sync or --set \"dd.mm.yy hh:mm:ss\".");
        if (!args.isEmpty()) return refuse("unexpected argument '" + args.first() + "'.");
        break;
    case Command::Output:
        // "output 3 scenario 5" gives number 3, action scenario and scenario 5; "output 8 on"
        // fails the 1..7 range.
        if (args.size() < 2 || !ReadNumber(args.at(0), 1, 7, r.number)) {
            return refuse("an output 1..7 and on, off or scenario S are needed.");
        }
        r.action = args.at(1);
        if (r.action == "scenario") {
            if (args.size() != 3 || !ReadNumber(args.at(2), 1, 14, r.scenario)) {
                return refuse("a scenario 1..14 is needed.");
            }
        } else if ((r.action != "on" && r.action != "off") || args.size() != 2) {
            return refuse("on, off or scenario S.");
        }
        break;
    case Command::Mode:
        // The mode words are case-sensitive.
        if (args.size() != 1 || !(args.first() == "arm" || args.first() == "disarm" || args.first() == "protect")) {
            return refuse("arm, disarm or protect.");
        }
        r.action = args.first();
        break;
    case Command::Imitate:
        if (args.size() != 1 || !ReadNumber(args.first(), 1, 16, r.number)) return refuse("an input 1..16 is needed.");
        break;
    case Command::SysParams:
        if (args.isEmpty() || (args.first() != "read" && args.first() != "program")) {
            return refuse("read [-o FILE] or program FILE.");
        }
        r.action = args.first();
        if (r.action == "read") {
            // For sysparams read, -o is optional; an empty outputFile is passed on as it is.
            if (args.size() != 1) return refuse("unexpected argument '" + args.at(1) + "'.");
            r.outputFile = parser.value(output);
        } else {
            if (args.size() != 2) return refuse("the file to program is needed.");
            r.file = args.at(1);
        }
        break;
    case Command::Dump:
        if (args.size() != 1) return refuse("one configuration file is needed.");
        r.file = args.first();
        r.outputFile = parser.value(output);
        // The format defaults to toml when --format is absent.
        r.format = parser.isSet(format) ? parser.value(format) : QStringLiteral("toml");
        if (r.format != "toml" && r.format != "json") return refuse("--format toml or --format json.");
        r.changedSettings = parser.isSet(changed);
        break;
    case Command::Load:
        if (args.size() != 1) return refuse("one configuration text is needed.");
        r.file = args.first();
        r.outputFile = parser.value(output);
        // load requires -o; --onto is optional, but an empty value for it is refused.
        if (r.outputFile.isEmpty()) return refuse("the file to write is needed (-o FILE.cnt).");
        r.ontoFile = parser.value(onto);
        if (parser.isSet(onto) && r.ontoFile.isEmpty()) return refuse("--onto needs a configuration.");
        break;
    case Command::Report:
        if (args.size() != 1) return refuse("one configuration file is needed.");
        r.file = args.first();
        r.outputFile = parser.value(output);
        r.port = parser.value(port);
        // The report's extension is checked case-insensitively, so OUT.PDF passes; -p is optional
        // here.
        if (!r.outputFile.toLower().endsWith(".pdf") && !r.outputFile.toLower().endsWith(".html") &&
            !r.outputFile.toLower().endsWith(".htm")) {
            return refuse("the report to write is needed (-o FILE.pdf or -o FILE.html).");
        }
        break;
    case Command::Diff:
        if (args.size() != 2) return refuse("two configurations are needed.");
        r.file = args.at(0);
        r.otherFile = args.at(1);
        break;
    case Command::Monitor:
        if (!args.isEmpty()) return refuse("unexpected argument '" + args.first() + "'.");
        // --json and --csv exclude each other; csv alone, or neither, keeps CSV output.
        if (r.json && parser.isSet(csv)) return refuse("either --csv or --json.");
        // --count must be 1 to 1,000,000,000; when it is absent, count keeps its default.
        if (parser.isSet(count) && (!ReadNumber(parser.value(count), 1, 1'000'000'000, r.count)))
            return refuse("--count needs a number of records from 1.");
        // --interval must be 0 to 86,400,000 ms, which is one day.
        if (parser.isSet(interval) && (!ReadNumber(parser.value(interval), 0, 86'400'000, r.intervalMs)))
            return refuse("--interval needs milliseconds from 0.");
        // --config goes into file, which stays empty when the option is not given.
        r.file = parser.value(config);
        break;
    case Command::History:
        if (args.size() > 1) return refuse("at most one serial number.");
        // args.value(0) is empty when no serial is given; spaces are removed and letters raised,
        // so "ab 12" becomes "AB12".
        r.serial = args.value(0).remove(QLatin1Char(' ')).toUpper();
        break;
    default:
        // ports, identify, restart, factory-reset and imei take no positional arguments.
        if (!args.isEmpty()) return refuse("unexpected argument '" + args.first() + "'.");
        break;
    }
    // Only a request that passed every check is stored.
    parsed.request = r;
    return parsed;
}

}  // namespace krx::cli
