// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// --backups and --restore: the game folder's backup sets from the command line.
#include "cli/command_line.h"

#include <QString>
#include <QTextStream>

class Backups;

// Lists the sets of `folder` (--backups) or puts one back (--restore), as `commandLine` asks. Results
// go to `out`, errors to `err`; returns the exit status: 0 when done, 1 when the set cannot be restored
// or the restore failed (the message says whether the folder is as it was), 2 when there is no such
// set.
int runBackupCommand(const CommandLine& commandLine, const QString& folder, Backups& backups,
                     QTextStream& out, QTextStream& err);
