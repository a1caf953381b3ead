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
    {{QStringLiteral("folder")},
     "Open the game folder DIR (the cstrike folder) for this run instead of the one in the "
     "preferences. It is stored only when you accept it with OK on the game folder page or save. "
     "With --list, --get, --set, --diff, --save, --backups or --restore: the game folder to work on (it "
     "is not stored).",
     "DIR"},
    // Without a window: for server hosts, over SSH and in scripts.
    {{QStringLiteral("list")},
     "Print every setting of the game folder as a line of key, value and allowed range (separated by "
     "tabs), without opening a window.",
     ""},
    {{QStringLiteral("get")}, "Print the value of the setting KEY, without opening a window.", "KEY"},
    {{QStringLiteral("set")},
     "Change the setting KEY to VALUE (may be given more than once); nothing is written without "
     "--save.",
     "KEY=VALUE"},
    {{QStringLiteral("diff")},
     "Show what --save would change in each file, as a unified diff, and write nothing.",
     ""},
    {{QStringLiteral("save")},
     "Write the settings as File > Save does (backup first), without opening a window or asking.",
     ""},
    {{QStringLiteral("backups")},
     "List the backup sets of the game folder, newest first: name, time, files and, for one that cannot "
     "be restored, why (separated by tabs).",
     ""},
    {{QStringLiteral("restore")},
     "Put back the backup set SET (its name as --backups prints it, or its path) as Settings > Restore "
     "backup... does: the files it covers are backed up first, and no other file is touched.",
     "SET"},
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

CommandLine usageError(const QCommandLineParser& parser, const QString& message) {
    CommandLine result;
    result.exitStatus = exitcode::Usage;
    result.err = kName + QStringLiteral(": ") + message + QLatin1Char('\n') + helpText(parser);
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

    if (!parser.parse(arguments)) return usageError(parser, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            parser,
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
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
        if (folder.isEmpty()) return usageError(parser, QStringLiteral("--folder needs a folder."));
        // Stored as given on OK or Save, so made absolute here: a relative name means nothing later.
        result.folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    }
    result.sets = parser.values(QStringLiteral("set"));
    for (const QString& set : std::as_const(result.sets))
        if (set.indexOf(QLatin1Char('=')) < 1)
            return usageError(parser, QStringLiteral("--set needs KEY=VALUE, not '%1'.").arg(set));
    result.list = parser.isSet(QStringLiteral("list"));
    result.gets = parser.values(QStringLiteral("get"));
    result.diff = parser.isSet(QStringLiteral("diff"));
    result.save = parser.isSet(QStringLiteral("save"));
    result.backups = parser.isSet(QStringLiteral("backups"));
    result.restore = parser.value(QStringLiteral("restore"));
    if (parser.isSet(QStringLiteral("restore")) && result.restore.isEmpty())
        return usageError(parser, QStringLiteral("--restore needs a backup set (--backups lists them)."));
    // A restore changes the files under the settings that the other options work on: one at a time.
    const int alone = int(result.backups) + int(!result.restore.isEmpty());
    if (alone > 1 || (alone == 1 && (result.list || result.diff || result.save || !result.gets.isEmpty() ||
                                     !result.sets.isEmpty())))
        return usageError(parser,
                          QStringLiteral("--backups and --restore go alone (with --folder at most)."));
    // A change that is neither saved nor shown would be lost without a word.
    if (!result.sets.isEmpty() && !result.save && !result.diff && !result.list && result.gets.isEmpty())
        return usageError(parser, QStringLiteral("--set changes nothing without --save (or --diff to "
                                                 "see the change)."));
    return result;
}
