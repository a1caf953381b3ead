// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run of the command line without a window, in this process, with the given preferences and backups.
#include "cli/command_line.h"
#include "cli/headless.h"
#include "core/io/preferences.h"
#include "core/save/backups.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

struct HeadlessRun {
    int status;
    QString out;
    QString err;
};

// `args` without the program's name.
inline HeadlessRun runInProcess(const QStringList& args, Preferences& prefs, Backups& backups) {
    const CommandLine cl = parseCommandLine(QStringList{"vantrim"} + args);
    if (cl.exitStatus) return {*cl.exitStatus, cl.out, cl.err};
    QString out, err;
    QTextStream o(&out), e(&err);
    const int status = runHeadless(cl, prefs, backups, o, e);
    o.flush();
    e.flush();
    return {status, out, err};
}
