// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program without a window: list, read, change, show and save the settings of a game folder
// from the command line, for server hosts with no display.
#include "cli/command_line.h"

#include <QString>
#include <QTextStream>

class Backups;
class Preferences;

// Does what `commandLine` asks (its --set, --list, --get, --diff and --save) on its folder, or on the
// stored one when it names none. Results go to `out`, warnings and errors to `err`; returns the exit
// status: 0 when done, 2 for a bad key or value or a folder that is no game folder (nothing is
// written then), 1 when the files could not be read or written.
int runHeadless(const CommandLine& commandLine, Preferences& prefs, Backups& backups, QTextStream& out,
                QTextStream& err);

// The same with a QCoreApplication, the user's own preferences and backups, and the standard streams.
// Needs no display.
int runHeadless(int argc, char** argv, const CommandLine& commandLine);
