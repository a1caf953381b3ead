// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/files/folder_snapshot.h"
#include "core/io/preferences.h"
#include "core/save/backups.h"
#include "core/save/save_transaction.h"
#include "core/settings/settings.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The files Save writes into the game folder, in the order it writes them (gamefiles::saved()).
const QStringList& saveFileNames();
// One file as Save would leave it.
struct PlannedFile {
    QString name;                     // as a diff names it: the game file's name, or the preferences'
    std::optional<QByteArray> before; // what it holds now; nothing when it does not exist
    QByteArray after;                 // what Save writes
    // What Save writes could not be worked out beforehand (the preferences' trial copy could not be
    // written): Save writes it and finds out then.
    bool unknown = false;
    bool changes() const { return unknown || !before || *before != after; }
};

// What Save would write, for every file it writes: Save itself, Show changes..., --diff and --save
// all work from it, so they cannot disagree.
struct SavePlan {
    std::vector<PlannedFile> gameFiles; // saveFileNames(), in order; the console scripts keep the
                                        // user's own lines
    PlannedFile preferences;
    bool changesGameFiles() const;
    bool changesAnything() const { return changesGameFiles() || preferences.changes(); }
    // The unified diff of every file Save would change, game files first, in each file's own bytes;
    // empty when none would.
    QByteArray diff() const;
    // The same for the game files alone: what `patch -p1` in the game folder takes.
    QByteArray gameFilesDiff() const;
};
// Nothing when one of the five files exists but cannot be read; `unreadable`, when given, then names it.
// `files` holds what the game folder's files hold (FolderSnapshot::read of saveFileNames()); the other
// overload reads them.
std::optional<SavePlan> planSave(const Settings& settings, const FolderSnapshot& files,
                                 const Preferences& prefs, QString* unreadable = nullptr);
std::optional<SavePlan> planSave(const Settings& settings, const QString& gamePath, const Preferences& prefs,
                                 QString* unreadable = nullptr);
// The five files Save writes, read now and kept open for a Save's checks.
FolderSnapshot readSaveFiles(const QString& gamePath);

// How Save ended.
struct SaveOutcome {
    enum class Result {
        Saved,
        Unwritable,        // a file cannot be read, or nothing could be written
        BackupFailed,      // the old files could not be backed up to `backupSet`; nothing was saved
        FilesFailed,       // a game file could not be written (`files` says which and why)
        PreferencesFailed, // the preferences could not be written to `preferencesFile`; the files
                           // in the game folder are as they were
        Locked,            // the folder's lock could not be taken (`lock` says why); nothing was saved
        ChangedOnDisk,     // `changedFiles` changed since they were read; nothing was saved
    };
    bool ok;
    Result result;
    bool changedNothing = false; // no byte of any file, preferences included, had to change
    QStringList changedFiles;    // the game files whose bytes changed, in saveFileNames() order
    bool preferencesChanged = false;
    QString backupSet;
    ReplaceOutcome files;
    QString preferencesFile;
    FolderLock::Problem lock = FolderLock::Problem::None;
    int lockError = 0;
    QString lockFile;
    // What putting back an unfinished Save found first, under the lock; Found::Nothing mostly.
    RecoveryReport recovered;
    // Saved: fileFingerprints of the folder as this Save left it (what it wrote and what it kept).
    QHash<QString, QByteArray> fingerprints;
};
// Everything Save does once the user said Yes, under the game folder's lock from start to end: puts
// back an unfinished Save, checks that the files still hold what `seen` (fileFingerprints, taken when
// they were read for `settings`) says, backs up, writes the five files and the preferences. `held`: the
// caller holds the lock already (from before it read the files).
SaveOutcome saveFiles(const Settings& settings, const QString& gamePath, Preferences& prefs, Backups& backups,
                      const QHash<QString, QByteArray>* seen = nullptr, FolderLock* held = nullptr);
// The same for files the caller read (readSaveFiles) under the lock it holds (`held`): Save checks that
// they still hold what was read, and plans, backs up and writes from what was read, without reading
// them again. `plan`, when given, is planSave's for the same settings and files.
SaveOutcome saveFiles(const Settings& settings, const FolderSnapshot& files, Preferences& prefs,
                      Backups& backups, FolderLock& held, const SavePlan* plan = nullptr);

// A strong hash of each of saveFileNames() in `gamePath` as it is now ("-" for a file not there).
QHash<QString, QByteArray> fileFingerprints(const QString& gamePath);
// The files whose content differs from `seen`.
QStringList changedOnDisk(const QHash<QString, QByteArray>& seen, const QString& gamePath);
// The same against fingerprints taken now.
QStringList changedOnDisk(const QHash<QString, QByteArray>& seen, const QHash<QString, QByteArray>& now,
                          const QString& gamePath);

// A place of the user's that Vantrim reads and writes (the preferences' folder and file, the backups
// folder) that is another account's, or that group or others may write into; `path` is empty when every
// one is the user's own. Such a place is not used: what is in it may have been put there by another
// account.
struct UntrustedPlace {
    QString path;
    FolderTrust why = FolderTrust::Ok;
    bool preferences = false; // the preferences' folder or file, else the backups folder
};
UntrustedPlace untrustedPlace(const Preferences& prefs, const Backups& backups);
