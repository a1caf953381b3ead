// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: what one run is asked to do.
#include <QString>
#include <QStringList>
#include <optional>

// Exit statuses of the program.
namespace exitcode {
constexpr int Ok = 0;
constexpr int Failed = 1; // the work could not be done (a file could not be written, a backup set
                          // that cannot be restored, no display for the window); for --diff: something
                          // would change
constexpr int Usage = 2;  // the command line could not be understood (an unknown key or backup set)
} // namespace exitcode

struct CommandLine {
    // Set when the run ends here, with this status, after `out` goes to standard output and `err` to
    // standard error; unset when the window opens.
    std::optional<int> exitStatus;
    QString out;
    QString err;
    // The game folder for this run instead of the stored one (absolute); empty for the stored one.
    QString folder;
    // What a run without a window is asked to do, in the order it is done: --defaults, every --unset,
    // --set and --set-file, then --list, each --get, --diff and --save.
    bool defaults = false;
    QStringList unsets;   // KEY
    QStringList sets;     // KEY=VALUE
    QStringList setFiles; // motd=PATH or maps=PATH; "-" is standard input
    bool list = false;
    QStringList gets;
    bool diff = false;
    bool save = false;
    // The game folder's backup sets, or the one to put back (its folder name or path); each goes
    // alone.
    bool backups = false;
    QString restore;
    // One JSON document instead of lines; no message on success.
    bool json = false;
    bool quiet = false;
    // A toolkit option named the platform plugin (-platform), so the window may open without a display
    // in the environment.
    bool platformGiven = false;
    // Whether the run needs no window at all.
    bool headless() const {
        return list || diff || save || !gets.isEmpty() || !sets.isEmpty() || !unsets.isEmpty() ||
               !setFiles.isEmpty() || defaults || backups || !restore.isEmpty();
    }
};

// Reads the arguments (the first is the program's own name). Needs neither an application object nor
// a display, so that --help and --version answer anywhere.
CommandLine parseCommandLine(const QStringList& arguments);

// argv decoded the way the system decodes file names.
QStringList argumentList(int argc, char** argv);

// The program's version, as --version prints it.
QString programVersion();

// What to say when the window is asked for and there is nothing to open it on (no display in the
// environment and no -platform); empty when there is. Qt itself would abort instead.
QString noDisplayMessage(const CommandLine& commandLine);
