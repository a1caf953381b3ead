// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/headless_backups.h"

#include "core/save/restore.h"
#include "messages/messages.h"

int runBackupCommand(const CommandLine& cl, const QString& folder, Backups& backups, QTextStream& out,
                     QTextStream& err) {
    const auto fail = [&](int status, const QString& message) {
        out.flush();
        err << QStringLiteral("vantrim: ") << terminalText(message) << Qt::endl;
        return status;
    };

    if (cl.backups) {
        const std::vector<BackupSet> sets = listBackupSets(backups, folder);
        // Tab-separated like --list, so that a script can pick the name of the set it wants.
        for (const BackupSet& set : sets)
            out << set.name() << u'\t' << backupTime(set.time) << u'\t'
                << (set.files.isEmpty() ? QStringLiteral("no files") : set.files.join(QStringLiteral(", ")))
                << u'\t' << setProblem(set.problem) << u'\n';
        out.flush();
        if (sets.empty()) err << QStringLiteral("vantrim: no backups of %1 yet").arg(folder) << Qt::endl;
        return exitcode::Ok;
    }

    bool found = false;
    const BackupSet set = findBackupSet(backups, folder, cl.restore, found);
    if (!found)
        return fail(exitcode::Usage,
                    QStringLiteral("%1: no such backup set (--backups lists them)").arg(cl.restore));
    if (set.problem)
        return fail(exitcode::Failed,
                    QStringLiteral("%1 cannot be restored: %2").arg(set.name(), setProblem(set.problem)));
    const RestoreOutcome outcome = restoreBackupSet(set, folder, backups);
    const Message told = restoreMessage(outcome, folder);
    if (!outcome.ok) return fail(exitcode::Failed, told.text);
    out << terminalText(told.text) << u'\n';
    out.flush();
    return exitcode::Ok;
}
