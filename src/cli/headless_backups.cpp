// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/headless_backups.h"

#include "core/save/restore.h"

namespace {
// One line of the message boxes' texts per line of the terminal.
QString terminalText(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}
} // namespace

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
            out << set.name() << u'\t'
                << set.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) << u'\t'
                << (set.files.isEmpty() ? QStringLiteral("no files") : set.files.join(QStringLiteral(", ")))
                << u'\t' << set.problem << u'\n';
        out.flush();
        if (sets.empty()) err << QStringLiteral("vantrim: no backups of %1 yet").arg(folder) << Qt::endl;
        return exitcode::Ok;
    }

    bool found = false;
    const BackupSet set = findBackupSet(backups, folder, cl.restore, found);
    if (!found)
        return fail(exitcode::Usage,
                    QStringLiteral("%1: no such backup set (--backups lists them)").arg(cl.restore));
    if (!set.problem.isEmpty())
        return fail(exitcode::Failed,
                    QStringLiteral("%1 cannot be restored: %2").arg(set.name(), set.problem));
    const RestoreOutcome outcome = restoreBackupSet(set, folder, backups);
    if (!outcome.ok) return fail(exitcode::Failed, outcome.message);
    out << terminalText(outcome.message) << u'\n';
    out.flush();
    return exitcode::Ok;
}
