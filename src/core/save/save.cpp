// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/save/save.h"

#include "core/files/config_writer.h"
#include "core/files/game_folder.h"
#include "core/files/mapcycle_motd.h"
#include "core/files/own_lines.h"
#include "core/files/preference_values.h"
#include "core/io/system.h"
#include "core/io/textfile.h"
#include "core/save/save_transaction.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <vector>

namespace {
const QString kSaveError = QStringLiteral("Error saving file");

QString backupFailed(const QString& folder, const char* outcome) {
    return QStringLiteral("The old files could not be backed up to ") + folder + QStringLiteral(".\r\n") +
           QLatin1String(outcome);
}
} // namespace

const QStringList& saveFileNames() {
    static const QStringList names{QStringLiteral("mapcycle.txt"), QStringLiteral("motd.txt"),
                                   QStringLiteral("autoexec.cfg"), QStringLiteral("server.cfg"),
                                   QStringLiteral("listenserver.cfg")};
    return names;
}

std::optional<SavePlan> planSave(const Settings& settings, const QString& gamepath) {
    SavePlan plan;
    // A file that is there but cannot be read (a folder, a FIFO in its place), or another account's
    // link, stops Save before it writes.
    for (const QString& name : saveFileNames()) {
        QByteArray current;
        const QString path = sys::join(gamepath, name);
        // Another account's link is refused before anything is read through it or written.
        if (textfile::isForeignLink(path)) return std::nullopt;
        const auto status = textfile::load(path, current);
        if (status == textfile::ReadStatus::Unreadable) return std::nullopt;
        plan.before.push_back(status == textfile::ReadStatus::Ok
                                  ? std::optional<QByteArray>(std::move(current))
                                  : std::nullopt);
    }

    // The map rotation and the greeting the user did not touch stay as they are, byte for byte.
    plan.after.push_back(plan.before[0] && !mapcycleChanged(settings)
                             ? *plan.before[0]
                             : mapcycleBytes(settings, plan.before[0]));
    plan.after.push_back(plan.before[1] && !settings.changed(Setting::MessageOfTheDay) ? *plan.before[1]
                                                                                       : motdBytes(settings));

    // The console scripts keep the user's own lines and, for what the user did not change, their own
    // values; the values the game takes from the folder as a whole fill in what a file lacks.
    // The three scripts are read above already; only the game's config.cfg is read here.
    FolderScripts scripts;
    if (QByteArray config; textfile::load(sys::join(gamepath, FolderScripts::fileName(FolderScripts::Config)),
                                          config) == textfile::ReadStatus::Ok)
        scripts.bytes[FolderScripts::Config] = std::move(config);
    scripts.bytes[FolderScripts::Autoexec] = plan.before[2];
    scripts.bytes[FolderScripts::Server] = plan.before[3];
    scripts.bytes[FolderScripts::ListenServer] = plan.before[4];
    const console::HeldValues start = scripts.startValues();
    for (int i = 2; i < 5; ++i) {
        const bool autoexec = i == 2;
        QSet<QByteArray> ours = autoexec ? autoexecKeys(settings) : serverKeys();
        if (!plan.before[i]) {
            plan.after.push_back(autoexec ? autoexecCfg(settings, {}, start)
                                          : serverCfg(settings, {}, start));
            continue;
        }
        const std::vector<console::Line> lines = console::parse(*plan.before[i]);
        const console::HeldValues own = console::heldValues(lines, ours);
        const QByteArray written =
            autoexec ? autoexecCfg(settings, own, start) : serverCfg(settings, own, start);
        plan.after.push_back(ownlines::withUsersLines(written, ownlines::usersLines(lines, ours)));
    }
    return plan;
}

bool SavePlan::changesAnything() const {
    for (std::size_t i = 0; i < after.size(); ++i)
        if (!before[i] || *before[i] != after[i]) return true;
    return false;
}

std::optional<std::vector<QByteArray>> plannedFiles(const Settings& settings, const QString& gamepath) {
    auto plan = planSave(settings, gamepath);
    if (!plan) return std::nullopt;
    return std::move(plan->after);
}

SaveOutcome cannotSave(const QString& gamepath) {
    return {false,
            QStringLiteral("Vantrim was for some reason unable to save your settings.") + QLatin1Char('\r') +
                QStringLiteral("Most likely one or more of the files in ") + gamepath +
                QStringLiteral(" are writeprotected"),
            kSaveError};
}

SaveOutcome saveFiles(const Settings& settings, const QString& gamepath, Preferences& prefs,
                      Backups& backups) {
    const SaveOutcome failed = cannotSave(gamepath);
    const auto plan = planSave(settings, gamepath);
    if (!plan) return failed;
    const SaveOutcome saved{true, QStringLiteral("Settings saved!"), QStringLiteral("Success")};
    QByteArray prefsBefore;
    const bool hadPrefs =
        textfile::load(prefs.filePath(applicationName()), prefsBefore) == textfile::ReadStatus::Ok;

    // A Save that changes no byte of the game files touches none of them and makes no backup set.
    if (plan->changesAnything()) {
        if (!backups.backUp(gamepath, saveFileNames()))
            return {false, backupFailed(backups.lastSet(), "Nothing was saved."), kSaveError};
        // All files or none: a file that cannot be written stops Save before any is replaced, and one
        // that fails part way has the others put back from the set just made.
        std::vector<FileChange> changes;
        for (int i = 0; i < saveFileNames().size(); ++i)
            changes.push_back({saveFileNames()[i], plan->before[i] == plan->after[i]
                                                       ? std::nullopt
                                                       : std::optional<QByteArray>(plan->after[i])});
        SaveTransaction transaction(gamepath, backups.lastSet());
        if (const ReplaceOutcome w = transaction.replace(changes); !w.ok)
            return {false, w.message(gamepath), kSaveError};
        if (!storeSettings(settings, prefs)) {
            transaction.rollBack();
            return {false,
                    QStringLiteral(
                        "The preferences could not be written to %1.\r\nThe files in %2 are as they were.")
                        .arg(prefs.filePath(applicationName()), gamepath),
                    kSaveError};
        }
        if (const ReplaceOutcome c = transaction.commit(); !c.ok)
            return {false, c.message(gamepath), kSaveError};
    } else if (!storeSettings(settings, prefs)) {
        return failed;
    }
    SaveOutcome outcome = saved;
    QByteArray prefsAfter;
    outcome.changedNothing =
        !plan->changesAnything() && hadPrefs &&
        textfile::load(prefs.filePath(applicationName()), prefsAfter) == textfile::ReadStatus::Ok &&
        prefsAfter == prefsBefore;
    return outcome;
}

QHash<QString, QByteArray> fileFingerprints(const QString& gamepath) {
    QHash<QString, QByteArray> out;
    for (const QString& name : saveFileNames()) {
        QByteArray bytes;
        const auto status = textfile::load(sys::join(gamepath, name), bytes);
        out.insert(name, status == textfile::ReadStatus::Ok
                             ? QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)
                             : QByteArray(status == textfile::ReadStatus::Missing ? "-" : "?"));
    }
    return out;
}

QStringList changedOnDisk(const QHash<QString, QByteArray>& seen, const QString& gamepath) {
    QStringList changed;
    // A folder that is gone is Save's own error to tell.
    if (seen.isEmpty() || !QFileInfo(gamepath).isDir()) return changed;
    const QHash<QString, QByteArray> now = fileFingerprints(gamepath);
    // A file that could not be read, then or now, is left to Save's own error.
    for (const QString& name : saveFileNames())
        if (seen.value(name) != now.value(name) && seen.value(name) != "?" && now.value(name) != "?")
            changed << name;
    return changed;
}
