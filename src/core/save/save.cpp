// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/save/save.h"

#include "core/files/config_writer.h"
#include "core/files/game_files.h"
#include "core/files/game_folder.h"
#include "core/files/game_run.h"
#include "core/files/mapcycle_motd.h"
#include "core/files/own_lines.h"
#include "core/files/preference_values.h"
#include "core/files/unified_diff.h"
#include "core/io/system.h"
#include "core/io/textfile.h"
#include "core/save/save_transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <grp.h>
#include <map>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
std::optional<QByteArray> fileBytes(const QString& path) {
    QByteArray bytes;
    if (textfile::load(path, bytes) != textfile::ReadStatus::Ok) return std::nullopt;
    return bytes;
}

// The preferences file as Save would leave it: the settings stored into a copy of it.
PlannedFile plannedPreferences(const Settings& settings, const Preferences& prefs) {
    const QString path = prefs.filePath(applicationName());
    PlannedFile planned{QFileInfo(path).fileName(), fileBytes(path), {}};
    planned.unknown = true;
    QTemporaryDir scratch;
    if (!scratch.isValid()) return planned;
    Preferences copy(scratch.path());
    const QString copyPath = copy.filePath(applicationName());
    if (!QDir().mkpath(QFileInfo(copyPath).path())) return planned;
    if (planned.before && !textfile::writeAtomic(copyPath, *planned.before)) return planned;
    if (!storeSettings(settings, copy)) return planned;
    const auto after = fileBytes(copyPath);
    if (!after) return planned;
    planned.after = *after;
    planned.unknown = false;
    return planned;
}
} // namespace

const QStringList& saveFileNames() {
    static const QStringList names = gamefiles::savedNames();
    return names;
}

FolderSnapshot readSaveFiles(const QString& gamePath) {
    return FolderSnapshot::read(gamePath, saveFileNames());
}

std::optional<SavePlan> planSave(const Settings& settings, const QString& gamePath, const Preferences& prefs,
                                 QString* unreadable) {
    return planSave(settings, readSaveFiles(gamePath), prefs, unreadable);
}

std::optional<SavePlan> planSave(const Settings& settings, const FolderSnapshot& files,
                                 const Preferences& prefs, QString* unreadable) {
    const QString& gamePath = files.gamePath();
    SavePlan plan;
    // A file that is there but cannot be read (a folder, a FIFO in its place), or another account's
    // link (which is never read through), stops Save before it writes.
    for (const GameFile file : gamefiles::saved()) {
        const QString name = gamefiles::name(file);
        QByteArray current;
        const auto status = files.load(name, current);
        if (status == textfile::ReadStatus::Unreadable) {
            if (unreadable) *unreadable = name;
            return std::nullopt;
        }
        plan.gameFiles.push_back({name,
                                  status == textfile::ReadStatus::Ok
                                      ? std::optional<QByteArray>(std::move(current))
                                      : std::nullopt,
                                  {}});
    }
    const auto planned = [&plan](GameFile file) -> PlannedFile& {
        return plan.gameFiles[std::find(gamefiles::saved().begin(), gamefiles::saved().end(), file) -
                              gamefiles::saved().begin()];
    };

    // The map rotation and the greeting the user did not touch stay as they are, byte for byte.
    PlannedFile& mapcycle = planned(GameFile::Mapcycle);
    mapcycle.after = mapcycle.before && !mapcycleChanged(settings) ? *mapcycle.before
                                                                   : mapcycleBytes(settings, mapcycle.before);
    PlannedFile& motd = planned(GameFile::Motd);
    motd.after = motd.before && !motdChanged(settings) ? *motd.before : motdBytes(settings);

    // The console scripts keep the user's own lines, which run first now, and then give every setting
    // the user did not change the value the game's run of that script ends with (its "exec"s
    // included), and every changed one the user's value: each run ends as before, but for what the
    // user changed.
    GameRun game(gamePath, &files);
    std::map<GameFile, QSet<QByteArray>> ours;
    for (const GameFile file : gamefiles::savedScripts()) {
        game.use(file, planned(file).before);
        ours[file] = ourKeys(settings, file);
        game.setOurs(gamefiles::name(file), ours[file]);
    }
    for (const GameFile file : gamefiles::savedScripts()) {
        PlannedFile& script = planned(file);
        const QByteArray written = scriptCfg(settings, file, &game.ends(gamefiles::row(file).judgedBy));
        script.after = script.before
                           ? ownlines::withUsersLines(
                                 written, ownlines::usersLines(QByteArrayView(*script.before), ours[file]))
                           : written;
    }
    plan.preferences = plannedPreferences(settings, prefs);
    return plan;
}

bool SavePlan::changesGameFiles() const {
    for (const PlannedFile& f : gameFiles)
        if (f.changes()) return true;
    return false;
}

QByteArray SavePlan::gameFilesDiff() const {
    QByteArray all;
    for (const PlannedFile& f : gameFiles)
        all += unifiedDiff(f.name, f.before, f.after);
    return all;
}

QByteArray SavePlan::diff() const {
    QByteArray all = gameFilesDiff();
    if (!preferences.unknown) all += unifiedDiff(preferences.name, preferences.before, preferences.after);
    return all;
}

namespace {
// Why a file that is there cannot be read, in the words of a write's fault.
textfile::WriteResult readFault(const QString& path) {
    if (textfile::isForeignLink(path)) return {textfile::Fault::ForeignLink, 0};
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return textfile::faultOf(errno);
    if (!S_ISREG(st.st_mode)) return {textfile::Fault::NotAFile, 0};
    if (st.st_size > textfile::kLargest) return {textfile::Fault::Other, EFBIG};
    return {textfile::Fault::NoPermission, EACCES};
}

// Save itself, once the lock is held and the files are known to hold what `files` read.
SaveOutcome writeSave(const Settings& settings, const FolderSnapshot& files, Preferences& prefs,
                      Backups& backups, const SavePlan* given) {
    using R = SaveOutcome::Result;
    const QString& gamePath = files.gamePath();
    QString unreadable;
    std::optional<SavePlan> own;
    if (!given) {
        own = planSave(settings, files, prefs, &unreadable);
        if (!own) {
            SaveOutcome refused{.ok = false, .result = R::Unwritable};
            refused.files.ok = false;
            refused.files.file = unreadable;
            refused.files.cause = readFault(sys::join(gamePath, unreadable));
            return refused;
        }
    }
    const SavePlan& plan = given ? *given : *own;

    // A Save that changes no byte of the game files touches none of them and makes no backup set.
    if (plan.changesGameFiles()) {
        // The backup holds what the plan was made from.
        if (!backups.backUp(files))
            return {.ok = false,
                    .result = R::BackupFailed,
                    .backupSet = backups.lastSet(),
                    .files = {.ok = false, .cause = backups.lastFault()}};
        // All files or none: a file that cannot be written stops Save before any is replaced, and one
        // that fails part way has the others put back from the set just made.
        std::vector<FileChange> changes;
        for (const PlannedFile& f : plan.gameFiles)
            changes.push_back({f.name, f.changes() ? std::optional<QByteArray>(f.after) : std::nullopt});
        SaveTransaction transaction(gamePath, backups.lastSet(), &files);
        if (const ReplaceOutcome w = transaction.replace(changes); !w.ok)
            return {.ok = false, .result = R::FilesFailed, .files = w};
        if (!storeSettings(settings, prefs)) {
            transaction.rollBack();
            return {.ok = false,
                    .result = R::PreferencesFailed,
                    .preferencesFile = prefs.filePath(applicationName())};
        }
        if (const ReplaceOutcome c = transaction.commit(); !c.ok)
            return {.ok = false, .result = R::FilesFailed, .files = c};
    } else if (!storeSettings(settings, prefs)) {
        return {.ok = false, .result = R::Unwritable};
    }
    SaveOutcome saved{.ok = true, .result = R::Saved, .changedNothing = !plan.changesAnything()};
    for (const PlannedFile& f : plan.gameFiles) {
        if (f.changes()) saved.changedFiles << f.name;
        // The folder as this Save left it, under the lock: what it wrote, and what it kept.
        saved.fingerprints.insert(f.name, fingerprintOf(textfile::ReadStatus::Ok, f.after));
    }
    saved.preferencesChanged = plan.preferences.changes();
    return saved;
}

// The lock is held: puts back an unfinished Save first, then checks and writes.
SaveOutcome saveUnderLock(const Settings& settings, const FolderSnapshot* read, const QString& gamePath,
                          Preferences& prefs, Backups& backups, const QHash<QString, QByteArray>* seen,
                          FolderLock& held, const SavePlan* plan) {
    using R = SaveOutcome::Result;
    RecoveryReport recovered = recoverUnfinishedSave(backups.root(), gamePath, saveFileNames(), &held);
    // A record that cannot be used has been said; the user's Save goes over it.
    dropUnusableRecord(backups.root(), gamePath, recovered);
    // The files are read once, under the lock. What they must still hold: for the window, what they
    // held when it read them (`seen`); for a caller that read them under this lock (`read`), that,
    // told by what each holds now.
    std::optional<FolderSnapshot> own;
    if (!read) read = &own.emplace(readSaveFiles(gamePath));
    QStringList changed;
    if (seen)
        changed = changedOnDisk(*seen, read->fingerprints(), gamePath);
    else if (!own)
        changed = read->changedSince();
    if (!changed.isEmpty())
        return {.ok = false, .result = R::ChangedOnDisk, .changedFiles = changed, .recovered = recovered};
    SaveOutcome outcome = writeSave(settings, *read, prefs, backups, plan);
    outcome.recovered = recovered;
    return outcome;
}
} // namespace

SaveOutcome saveFiles(const Settings& settings, const QString& gamePath, Preferences& prefs, Backups& backups,
                      const QHash<QString, QByteArray>* seen, FolderLock* held) {
    using R = SaveOutcome::Result;
    // One Save at a time into a folder, from before the files are read for the plan until the record
    // is gone: a Save of another window or run can neither slip in between nor be written over.
    std::optional<FolderLock> own;
    if (!held || !held->held()) {
        own.emplace(backups.root(), gamePath);
        if (!own->acquire(FolderLock::kWaitMs))
            return {.ok = false,
                    .result = R::Locked,
                    .lock = own->problem(),
                    .lockError = own->error(),
                    .lockFile = own->path()};
        held = &*own;
    }
    return saveUnderLock(settings, nullptr, gamePath, prefs, backups, seen, *held, nullptr);
}

SaveOutcome saveFiles(const Settings& settings, const FolderSnapshot& files, Preferences& prefs,
                      Backups& backups, FolderLock& held, const SavePlan* plan) {
    return saveUnderLock(settings, &files, files.gamePath(), prefs, backups, nullptr, held, plan);
}

QHash<QString, QByteArray> fileFingerprints(const QString& gamePath) {
    return readSaveFiles(gamePath).fingerprints();
}

QStringList changedOnDisk(const QHash<QString, QByteArray>& seen, const QString& gamePath) {
    // A folder that is gone is Save's own error to tell.
    if (seen.isEmpty() || !QFileInfo(gamePath).isDir()) return {};
    return changedOnDisk(seen, fileFingerprints(gamePath), gamePath);
}

QStringList changedOnDisk(const QHash<QString, QByteArray>& seen, const QHash<QString, QByteArray>& now,
                          const QString& gamePath) {
    QStringList changed;
    // A folder that is gone is Save's own error to tell.
    if (seen.isEmpty() || !QFileInfo(gamePath).isDir()) return changed;
    // A file that could not be read, then or now, is left to Save's own error.
    for (const QString& name : saveFileNames())
        if (seen.value(name) != now.value(name) && seen.value(name) != "?" && now.value(name) != "?")
            changed << name;
    return changed;
}

namespace {
// Whether a group that may write is the user's own private one (a umask of 002 gives files that mode).
bool ownGroup(gid_t gid) {
    const passwd* user = ::getpwuid(::geteuid());
    const group* g = ::getgrgid(gid);
    return user && g && gid == user->pw_gid && g->gr_name && user->pw_name &&
           std::strcmp(g->gr_name, user->pw_name) == 0 && (!g->gr_mem || !g->gr_mem[0]);
}

FolderTrust placeTrust(const QString& path, bool privateGroupOk) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return FolderTrust::Missing;
    if (st.st_uid != ::geteuid()) return FolderTrust::Foreign;
    if ((st.st_mode & S_IWOTH) || ((st.st_mode & S_IWGRP) && !(privateGroupOk && ownGroup(st.st_gid))))
        return FolderTrust::OpenToOthers;
    return FolderTrust::Ok;
}
} // namespace

UntrustedPlace untrustedPlace(const Preferences& prefs, const Backups& backups) {
    const QString file = prefs.filePath(applicationName());
    for (const QString& path : {QFileInfo(file).path(), file})
        if (const FolderTrust t = placeTrust(path, true);
            t == FolderTrust::Foreign || t == FolderTrust::OpenToOthers)
            return {path, t, true};
    if (const FolderTrust t = placeTrust(backups.root(), false);
        t == FolderTrust::Foreign || t == FolderTrust::OpenToOthers)
        return {backups.root(), t, false};
    return {};
}
