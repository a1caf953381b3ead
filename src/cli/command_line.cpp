// SPDX-License-Identifier: GPL-3.0-or-later
// The command line. Every option is declared in the one table below; parseCommandLine reads what
// each asks for.
#include "cli/command_line.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#ifndef VANTRIM_VERSION
#define VANTRIM_VERSION "unknown"
#endif

namespace {
struct OptionRow {
    QStringList names;
    const char* description; // empty: a toolkit option, accepted and left to the toolkit
    const char* valueName;   // empty: the option takes no value
};

// The toolkit's own options (QGuiApplication and QApplication take them out of the arguments
// themselves) are accepted so that `vantrim -platform xcb` or `-style fusion` work as in any Qt
// program; they stay out of the help.
const OptionRow kOptions[] = {
    {{QStringLiteral("h"), QStringLiteral("help")}, "Show this help and exit.", ""},
    {{QStringLiteral("v"), QStringLiteral("version")}, "Show the program's version and exit.", ""},
    {{QStringLiteral("V")}, "", ""}, // -V as well, as many programs take it
    {{QStringLiteral("folder")},
     "Open the game folder DIR (the cstrike folder) for this run instead of the one in the "
     "preferences. It is stored only when you accept it with OK on the game folder page or save. "
     "Without a window: the game folder to work on (it is not stored).",
     "DIR"},
    // Without a window: for server hosts, over SSH and in scripts.
    {{QStringLiteral("list")},
     "Print every setting of the game folder as a line of key, value and allowed range (separated by "
     "tabs), without opening a window.",
     ""},
    {{QStringLiteral("get")},
     "Print the value of the setting KEY, without opening a window (motd and maps: the text as "
     "stored).",
     "KEY"},
    {{QStringLiteral("set")},
     "Change the setting KEY to VALUE (may be given more than once); nothing is written without "
     "--save. On/off settings take 0 or 1 (or true, false, on, off).",
     "KEY=VALUE"},
    {{QStringLiteral("set-file")},
     "Set the message of the day (motd=PATH) or the further maps of the rotation (maps=PATH) to the "
     "text of the file PATH; - reads standard input.",
     "motd|maps=PATH"},
    {{QStringLiteral("unset")},
     "Put the setting KEY back to its default (may be given more than once).",
     "KEY"},
    {{QStringLiteral("defaults")},
     "Give every setting its default, as Settings > Default settings does, without asking.",
     ""},
    {{QStringLiteral("diff")},
     "Show what --save would change in each game file, as a unified diff of the files' own bytes, "
     "and write nothing. Exit status: 0 when nothing would change, 1 when something would.",
     ""},
    {{QStringLiteral("save")},
     "Write the settings as File > Save does (backup first), without opening a window or asking; "
     "say which files changed, or \"No changes\".",
     ""},
    {{QStringLiteral("backups")},
     "List the backup sets of the game folder, newest first: name, time, files and, for one that cannot "
     "be restored, why (separated by tabs).",
     ""},
    {{QStringLiteral("restore")},
     "Put back the backup set SET (its name as --backups prints it, or its path) as Settings > Restore "
     "backup... does: the files it covers are backed up first, and no other file is touched.",
     "SET"},
    {{QStringLiteral("json")},
     "With --list, --get, --diff, --save or --backups: print one JSON document instead of lines.",
     ""},
    {{QStringLiteral("q"), QStringLiteral("quiet")}, "Print no message when all went well.", ""},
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

QString helpText(const QCommandLineParser& parser) {
    // Without an application object Qt names the program by a placeholder.
    QString text = parser.helpText();
    text.replace(QLatin1String("<executable_name>"), kName);
    return text;
}

// One line and where to look, not the whole help: the message would scroll out of sight.
CommandLine usageError(const QString& message) {
    CommandLine result;
    result.exitStatus = exitcode::Usage;
    result.err = kName + QStringLiteral(": ") + message + QStringLiteral("\nTry '") + kName +
                 QStringLiteral(" --help'.\n");
    return result;
}
} // namespace

QString programVersion() {
    return QStringLiteral(VANTRIM_VERSION);
}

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
        QStringLiteral("Edit the settings, map rotation and message of the day of Counter-Strike\n"
                       "in the game's cstrike folder."));
    // -platform and the other toolkit options are single-dash words.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionRow& row : kOptions) {
        QCommandLineOption option(row.names, QString::fromUtf8(row.description),
                                  QString::fromUtf8(row.valueName));
        if (!*row.description) option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(arguments)) return usageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(QStringLiteral("help"))) {
        result.exitStatus = exitcode::Ok;
        result.out = helpText(parser);
        return result;
    }
    if (parser.isSet(QStringLiteral("version")) || parser.isSet(QStringLiteral("V"))) {
        result.exitStatus = exitcode::Ok;
        result.out = kName + QLatin1Char(' ') + programVersion() + QLatin1Char('\n');
        return result;
    }
    if (parser.isSet(QStringLiteral("folder"))) {
        const QString folder = parser.value(QStringLiteral("folder"));
        if (folder.isEmpty()) return usageError(QStringLiteral("--folder needs a folder."));
        // Stored as given on OK or Save, so made absolute here: a relative name means nothing later.
        result.folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    }
    result.platformGiven = parser.isSet(QStringLiteral("platform"));
    result.json = parser.isSet(QStringLiteral("json"));
    result.quiet = parser.isSet(QStringLiteral("quiet"));
    result.defaults = parser.isSet(QStringLiteral("defaults"));
    result.unsets = parser.values(QStringLiteral("unset"));
    for (const QString& key : std::as_const(result.unsets))
        if (key.isEmpty()) return usageError(QStringLiteral("--unset needs a key."));
    result.setFiles = parser.values(QStringLiteral("set-file"));
    int fromStandardInput = 0;
    for (const QString& setFile : std::as_const(result.setFiles)) {
        const QString key = setFile.section(QLatin1Char('='), 0, 0);
        const QString path = setFile.section(QLatin1Char('='), 1);
        if ((key.compare(QLatin1String("motd"), Qt::CaseInsensitive) != 0 &&
             key.compare(QLatin1String("maps"), Qt::CaseInsensitive) != 0) ||
            !setFile.contains(QLatin1Char('=')) || path.isEmpty())
            return usageError(
                QStringLiteral("--set-file needs motd=PATH or maps=PATH, not '%1'.").arg(setFile));
        if (path == QLatin1String("-")) ++fromStandardInput;
    }
    if (fromStandardInput > 1)
        return usageError(QStringLiteral("--set-file can read standard input (-) only once."));
    result.sets = parser.values(QStringLiteral("set"));
    for (const QString& set : std::as_const(result.sets))
        if (set.indexOf(QLatin1Char('=')) < 1)
            return usageError(QStringLiteral("--set needs KEY=VALUE, not '%1'.").arg(set));
    result.list = parser.isSet(QStringLiteral("list"));
    result.gets = parser.values(QStringLiteral("get"));
    result.diff = parser.isSet(QStringLiteral("diff"));
    result.save = parser.isSet(QStringLiteral("save"));
    result.backups = parser.isSet(QStringLiteral("backups"));
    result.restore = parser.value(QStringLiteral("restore"));
    if (parser.isSet(QStringLiteral("restore")) && result.restore.isEmpty())
        return usageError(QStringLiteral("--restore needs a backup set (--backups lists them)."));
    // A restore changes the files under the settings that the other options work on: one at a time.
    const int alone = int(result.backups) + int(!result.restore.isEmpty());
    const bool changes =
        !result.sets.isEmpty() || !result.unsets.isEmpty() || !result.setFiles.isEmpty() || result.defaults;
    if (alone > 1 ||
        (alone == 1 && (result.list || result.diff || result.save || !result.gets.isEmpty() || changes)))
        return usageError(
            QStringLiteral("--backups and --restore go alone (with --folder, --json and --quiet at most)."));
    // A change that is neither saved nor shown would be lost without a word.
    if (changes && !result.save && !result.diff && !result.list && result.gets.isEmpty())
        return usageError(QStringLiteral("%1 changes nothing without --save (or --diff to see the change).")
                              .arg(!result.sets.isEmpty()       ? QStringLiteral("--set")
                                   : !result.unsets.isEmpty()   ? QStringLiteral("--unset")
                                   : !result.setFiles.isEmpty() ? QStringLiteral("--set-file")
                                                                : QStringLiteral("--defaults")));
    if (result.json && !result.list && !result.diff && !result.save && result.gets.isEmpty() &&
        !result.backups)
        return usageError(QStringLiteral("--json goes with --list, --get, --diff, --save or --backups."));
    return result;
}

QString noDisplayMessage(const CommandLine& commandLine) {
    if (commandLine.platformGiven) return {};
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name)) return {};
    return kName + QStringLiteral(": no display to open the window on (DISPLAY and WAYLAND_DISPLAY are "
                                  "unset); without a window use --list, --get, --set, --diff or --save "
                                  "(see --help)\n");
}
