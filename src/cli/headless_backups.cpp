// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/headless_backups.h"

#include "core/save/restore.h"
#include "messages/messages.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// The context of the command line's translations.
struct Cli {
    Q_DECLARE_TR_FUNCTIONS(Cli)
};
} // namespace

int runBackupCommand(const CommandLine& cl, const QString& folder, Backups& backups, QTextStream& out,
                     QTextStream& err) {
    // Flushing `out` before writing to `err` keeps an error after any results already printed when
    // both streams share a terminal; returning the status lets each caller write `return
    // fail(...)`.
    const auto fail = [&](int status, const QString& message) {
        out.flush();
        err << QStringLiteral("vantrim: ") << terminalText(message) << Qt::endl;
        return status;
    };

    // --backups is checked first, so when both are given the sets are listed and nothing is
    // restored.
    if (cl.backups) {
        const std::vector<BackupSet> sets = listBackupSets(backups, folder);
        if (cl.json) {
            QJsonArray list;
            for (const BackupSet& set : sets) {
                const QString problem = setProblem(set.problem);
                // A set without a problem gets JSON null rather than an empty string, because
                // setProblem's text is empty then.
                list.append(QJsonObject{
                    {QStringLiteral("name"), set.name()},
                    {QStringLiteral("path"), set.path},
                    {QStringLiteral("time"), set.time.toString(Qt::ISODateWithMs)},
                    {QStringLiteral("files"), QJsonArray::fromStringList(set.files)},
                    {QStringLiteral("problem"), problem.isEmpty() ? QJsonValue() : QJsonValue(problem)}});
            }
            out << QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("folder"), folder},
                                                               {QStringLiteral("backups"), list}})
                                         .toJson(QJsonDocument::Indented));
            out.flush();
            return exitcode::Ok;
        }
        // Tab-separated like --list, so that a script can pick the name of the set it wants.
        for (const BackupSet& set : sets)
            out << set.name() << u'\t' << backupTime(set.time) << u'\t'
                << (set.files.isEmpty() ? QStringLiteral("no files") : set.files.join(QStringLiteral(", ")))
                << u'\t' << setProblem(set.problem) << u'\n';
        out.flush();
        // An empty list still succeeds; the notice goes to `err` so that a script reading `out`
        // sees no lines, and --quiet drops it.
        if (sets.empty() && !cl.quiet)
            err << QStringLiteral("vantrim: ") << Cli::tr("no backups of %1 yet").arg(folder) << Qt::endl;
        return exitcode::Ok;
    }

    bool found = false;
    // `set` means something only when `found` comes back true.
    const BackupSet set = findBackupSet(backups, folder, cl.restore, found);
    if (!found)
        return fail(exitcode::Usage,
                    Cli::tr("%1: no such backup set (--backups lists them)").arg(cl.restore));
    // A set with a problem is refused here, before restoreBackupSet is ever called.
    if (set.problem)
        return fail(exitcode::Failed,
                    Cli::tr("%1 cannot be restored: %2").arg(set.name(), setProblem(set.problem)));
    const RestoreOutcome outcome = restoreBackupSet(set, folder, backups);
    // A Save that did not finish was put back first.
    if (const Message r = recoveryMessage(outcome.recovered, folder); !r.text.isEmpty())
        for (const QString& line : terminalText(r.text).split(u'\n', Qt::SkipEmptyParts)) {
            // Each line of the recovery message becomes its own prefixed warning, printed before
            // the restore's own result.
            out.flush();
            err << QStringLiteral("vantrim: ") << Cli::tr("warning: %1").arg(line) << Qt::endl;
        }
    const Message told = restoreMessage(outcome, folder);
    // A failed restore reports the same restoreMessage text as a success, through `err` with
    // status 1.
    if (!outcome.ok) return fail(exitcode::Failed, told.text);
    if (!cl.quiet) out << terminalText(told.text) << u'\n';
    // The flush happens even under --quiet, when nothing was written.
    out.flush();
    return exitcode::Ok;
}
