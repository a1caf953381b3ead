// SPDX-License-Identifier: GPL-3.0-or-later
// The command line. Every option is declared in the one table below; parseCommandLine reads what
// each asks for.
#include "cli/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef VANTRIM_VERSION
// The build can define the version; otherwise --version prints this fallback.
#define VANTRIM_VERSION "unknown"
#endif

namespace {
// The context of the command line's translations.
struct Cli {
    // Gives Cli::tr, so the option descriptions and messages are translated under the context
    // "Cli", matching the QT_TRANSLATE_NOOP marks in the table.
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

struct OptionRow {
    QStringList names;
    // parseCommandLine tests the first character of this string to hide a row from the help.
    const char* description; // empty: a toolkit option, accepted and left to the toolkit
    const char* valueName;   // empty: the option takes no value
};

// The toolkit's own options (QGuiApplication and QApplication take them out of the arguments
// themselves) are accepted so that `vantrim -platform xcb` or `-style fusion` work as in any Qt
// program; they stay out of the help.
const OptionRow kOptions[] = {
    {{QStringLiteral("h"), QStringLiteral("help")}, QT_TRANSLATE_NOOP("Cli", "Show this help and exit."), ""},
    // -V as well, as many programs take it.
    {{QStringLiteral("v"), QStringLiteral("V"), QStringLiteral("version")},
     QT_TRANSLATE_NOOP("Cli", "Show the program's version and exit."),
     ""},
    {{QStringLiteral("folder")},
     QT_TRANSLATE_NOOP(
         "Cli", "Open the game folder DIR (the cstrike folder) for this run instead of the one in the "
                "preferences. It is stored only when you accept it with OK on the game folder page or save. "
                "Without a window: the game folder to work on (it is not stored)."),
     "DIR"},
    // Without a window: for server hosts, over SSH and in scripts.
    {{QStringLiteral("list")},
     QT_TRANSLATE_NOOP(
         "Cli",
         "Print every setting of the game folder as a line of key, value and allowed range (separated by "
         "tabs), without opening a window."),
     ""},
    {{QStringLiteral("get")},
     QT_TRANSLATE_NOOP(
         "Cli", "Print the value of the setting KEY, without opening a window (motd and maps: the text as "
                "stored)."),
     "KEY"},
    {{QStringLiteral("set")},
     QT_TRANSLATE_NOOP(
         "Cli", "Change the setting KEY to VALUE (may be given more than once); nothing is written without "
                "--save. On/off settings take 0 or 1 (or true, false, on, off)."),
     "KEY=VALUE"},
    {{QStringLiteral("set-file")},
     QT_TRANSLATE_NOOP(
         "Cli",
         "Set the message of the day (motd=PATH) or the further maps of the rotation (maps=PATH) to the "
         "text of the file PATH; - reads standard input."),
     "motd|maps=PATH"},
    {{QStringLiteral("unset")},
     QT_TRANSLATE_NOOP("Cli", "Put the setting KEY back to its default (may be given more than once)."),
     "KEY"},
    {{QStringLiteral("defaults")},
     QT_TRANSLATE_NOOP(
         "Cli", "Give every setting its default, as Settings > Default settings does, without asking."),
     ""},
    {{QStringLiteral("diff")},
     QT_TRANSLATE_NOOP(
         "Cli", "Show what --save would change in each game file, as a unified diff of the files' own bytes, "
                "and write nothing. Exit status: 0 when nothing would change, 1 when something would."),
     ""},
    {{QStringLiteral("save")},
     QT_TRANSLATE_NOOP(
         "Cli", "Write the settings as File > Save does (backup first), without opening a window or asking; "
                "say which files changed, or \"No changes\"."),
     ""},
    {{QStringLiteral("backups")},
     QT_TRANSLATE_NOOP(
         "Cli",
         "List the backup sets of the game folder, newest first: name, time, files and, for one that cannot "
         "be restored, why (separated by tabs)."),
     ""},
    {{QStringLiteral("restore")},
     QT_TRANSLATE_NOOP(
         "Cli",
         "Put back the backup set SET (its name as --backups prints it, or its path) as Settings > Restore "
         "backup... does: the files it covers are backed up first, and no other file is touched."),
     "SET"},
    {{QStringLiteral("json")},
     QT_TRANSLATE_NOOP(
         "Cli", "With --list, --get, --diff, --save or --backups: print one JSON document instead of lines."),
     ""},
    {{QStringLiteral("q"), QStringLiteral("quiet")},
     QT_TRANSLATE_NOOP("Cli", "Print no message when all went well."),
     ""},
    {{QStringLiteral("platform")}, "", "name"},
    {{QStringLiteral("platformpluginpath")}, "", "path"},
    {{QStringLiteral("platformtheme")}, "", "name"},
    {{QStringLiteral("plugin")}, "", "name"},
    {{QStringLiteral("display")}, "", "name"},
    {{QStringLiteral("qwindowgeometry")}, "", "geometry"},
    {{QStringLiteral("qwindowicon")}, "", "icon"},
    {{QStringLiteral("qwindowtitle")}, "", "title"},
    {{QStringLiteral("session")}, "", "id"},
    {{QStringLiteral("style")}, "", "style"},
    {{QStringLiteral("stylesheet")}, "", "file"},
    {{QStringLiteral("reverse")}, "", ""},
    {{QStringLiteral("widgetcount")}, "", ""},
    {{QStringLiteral("nograb")}, "", ""},
    {{QStringLiteral("dograb")}, "", ""},
};

const QString kName = QStringLiteral("vantrim");

// Only the first occurrence of the started path is replaced, which is where Qt's usage line names
// the program.
QString helpText(const QCommandLineParser& parser) {
    // Qt names the program by the path it was started as (a placeholder without an application
    // object); the help names it as it is typed.
    QString text = parser.helpText();
    const QString started = QCoreApplication::instance() && !QCoreApplication::arguments().isEmpty()
                                ? QCoreApplication::arguments().constFirst()
                                : QStringLiteral("<executable_name>");
    // With no application object, or an empty argument list, the placeholder Qt uses is what gets
    // replaced.
    if (const qsizetype at = text.indexOf(started); at >= 0) text.replace(at, started.size(), kName);
    return text;
}

// One line and where to look, not the whole help: the message would scroll out of sight.
CommandLine usageError(const QString& message) {
    // Nothing else is filled in, so a usage error prints only to err and sets no mode.
    CommandLine result;
    result.exitStatus = exitcode::Usage;
    result.err =
        kName + QStringLiteral(": ") + message + u'\n' + Cli::tr("Try '%1 --help'.").arg(kName) + u'\n';
    return result;
}
} // namespace

QString programVersion() {
    return QStringLiteral(VANTRIM_VERSION);
}

// QFile::decodeName turns each argument from the local 8-bit encoding into a QString, in the order
// given, with the program name first.
QStringList argumentList(int argc, char** argv) {
    QStringList list;
    list.reserve(argc);
    for (int i = 0; i < argc; ++i)
        list << QFile::decodeName(argv[i]);
    return list;
}

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine result;
    // The usual case, a start from the menu, costs nothing.
    if (arguments.size() <= 1) return result;

    QCommandLineParser parser;
    parser.setApplicationDescription(
        Cli::tr("Edit the settings, map rotation and message of the day of Counter-Strike\n"
                "in the game's cstrike folder."));
    // -platform and the other toolkit options are single-dash words.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionRow& row : kOptions) {
        // An empty valueName makes the option a flag, and one with a name takes the next argument
        // or the text after =.
        QCommandLineOption option(row.names, Cli::tr(row.description), QString::fromUtf8(row.valueName));
        if (!*row.description) option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // parse() reports an unknown option or a missing value as text here instead of ending the
    // process.
    if (!parser.parse(arguments)) return usageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            Cli::tr("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    // Help is checked before version and before every other check, so --help together with
    // anything else still prints only the help.
    if (parser.isSet(QStringLiteral("help"))) {
        result.exitStatus = exitcode::Ok;
        result.out = helpText(parser);
        return result;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        result.exitStatus = exitcode::Ok;
        result.out = kName + QLatin1Char(' ') + programVersion() + QLatin1Char('\n');
        return result;
    }
    if (parser.isSet(QStringLiteral("folder"))) {
        const QString folder = parser.value(QStringLiteral("folder"));
        // Catches --folder= with an empty value, which the parser accepts as given.
        if (folder.isEmpty()) return usageError(Cli::tr("--folder needs a folder."));
        // Stored as given on OK or Save, so made absolute here: a relative name means nothing later.
        result.folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    }
    // noDisplayMessage stays silent when -platform was given, because the toolkit is told where to
    // draw.
    result.platformGiven = parser.isSet(QStringLiteral("platform"));
    result.json = parser.isSet(QStringLiteral("json"));
    result.quiet = parser.isSet(QStringLiteral("quiet"));
    result.defaults = parser.isSet(QStringLiteral("defaults"));
    result.unsets = parser.values(QStringLiteral("unset"));
    for (const QString& key : std::as_const(result.unsets))
        if (key.isEmpty()) return usageError(Cli::tr("--unset needs a key."));
    result.setFiles = parser.values(QStringLiteral("set-file"));
    int fromStandardInput = 0;
    for (const QString& setFile : std::as_const(result.setFiles)) {
        // The key is the text before the first =, and the path is everything after it, so motd=a=b
        // reads the file a=b.
        const QString key = setFile.section(QLatin1Char('='), 0, 0);
        const QString path = setFile.section(QLatin1Char('='), 1);
        // The key is compared without case, so MOTD=x passes. An argument without =, or with
        // nothing after it, is refused.
        if ((key.compare(QLatin1String("motd"), Qt::CaseInsensitive) != 0 &&
             key.compare(QLatin1String("maps"), Qt::CaseInsensitive) != 0) ||
            !setFile.contains(QLatin1Char('=')) || path.isEmpty())
            return usageError(Cli::tr("--set-file needs motd=PATH or maps=PATH, not '%1'.").arg(setFile));
        // Counted because standard input can be read only once: motd=- together with maps=- is a
        // usage error.
        if (path == QLatin1String("-")) ++fromStandardInput;
    }
    if (fromStandardInput > 1)
        return usageError(Cli::tr("--set-file can read standard input (-) only once."));
    result.sets = parser.values(QStringLiteral("set"));
    for (const QString& set : std::as_const(result.sets))
        if (set.indexOf(QLatin1Char('=')) < 1)
            return usageError(Cli::tr("--set needs KEY=VALUE, not '%1'.").arg(set));
    result.list = parser.isSet(QStringLiteral("list"));
    result.gets = parser.values(QStringLiteral("get"));
    result.diff = parser.isSet(QStringLiteral("diff"));
    result.save = parser.isSet(QStringLiteral("save"));
    result.backups = parser.isSet(QStringLiteral("backups"));
    // When --restore is given more than once, value() returns the last one.
    result.restore = parser.value(QStringLiteral("restore"));
    // Catches --restore= with an empty value.
    if (parser.isSet(QStringLiteral("restore")) && result.restore.isEmpty())
        return usageError(Cli::tr("--restore needs a backup set (--backups lists them)."));
    // A restore changes the files under the settings that the other options work on: one at a time.
    const int alone = int(result.backups) + int(!result.restore.isEmpty());
    const bool changes =
        !result.sets.isEmpty() || !result.unsets.isEmpty() || !result.setFiles.isEmpty() || result.defaults;
    // Either of those with a listing, a diff, a save, a get or any change is refused; only
    // --folder, --json and --quiet may join them.
    if (alone > 1 ||
        (alone == 1 && (result.list || result.diff || result.save || !result.gets.isEmpty() || changes)))
        return usageError(
            Cli::tr("--backups and --restore go alone (with --folder, --json and --quiet at most)."));
    // A change that is neither saved nor shown would be lost without a word.
    if (changes && !result.save && !result.diff && !result.list && result.gets.isEmpty())
        return usageError(Cli::tr("%1 changes nothing without --save (or --diff to see the change).")
                              .arg(!result.sets.isEmpty()       ? QStringLiteral("--set")
                                   : !result.unsets.isEmpty()   ? QStringLiteral("--unset")
                                   : !result.setFiles.isEmpty() ? QStringLiteral("--set-file")
                                                                : QStringLiteral("--defaults")));
    // --json alone, or with --restore or only changes, is refused because nothing would be printed
    // as JSON.
    if (result.json && !result.list && !result.diff && !result.save && result.gets.isEmpty() &&
        !result.backups)
        return usageError(Cli::tr("--json goes with --list, --get, --diff, --save or --backups."));
    return result;
}

// An empty result means a window can be tried: -platform was given, or one of the three variables
// is set. Setting QT_QPA_PLATFORM alone is enough.
QString noDisplayMessage(const CommandLine& commandLine) {
    if (commandLine.platformGiven) return {};
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name)) return {};
    // One line, ending in a newline, naming the program as kName does in usage errors.
    return kName + QStringLiteral(": ") +
           Cli::tr("no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); without a "
                   "window use --list, --get, --set, --diff or --save (see --help)") +
           u'\n';
}
