// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/save/backups.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/save/save_transaction.h"

// Why a backup set cannot be restored.
struct SetProblem {
    enum class Kind {
        None,
        NotAFolder,      // the set is no folder
        Distrusted,      // `part` is missing, a link or another account's (`trust` says which)
        HoldsLink,       // the set holds a symbolic link, `name`
        NoManifest,      // it has no manifest that can be read
        ForeignFile,     // its manifest names a file Vantrim does not write
        CopyCutShort,    // its copy of `name` is missing or cut short
        ManifestInvalid, // its manifest cannot be read
        OtherFolder,     // it was made for another game folder, `name`
    };
    enum class Part { Folder, Manifest, Copy };
    Kind kind = Kind::None;
    Part part = Part::Folder;
    Backups::Trust trust = Backups::Trust::Ok;
    QString name;
    explicit operator bool() const { return kind != Kind::None; }
};

// The backup sets of a game folder, and putting one back.
struct BackupSet {
    QString path;       // the set's folder
    QDateTime time;     // when it was made (UTC), by its folder's name
    QStringList files;  // the files it holds
    QStringList absent; // the files that did not exist when it was made
    SetProblem problem; // why it cannot be restored; none when it can
    // The set's folder name, as --backups prints it and --restore takes it.
    QString name() const;
    // Dated after `now`: never offered first, since the newest real backup is what a user wants.
    bool future(const QDateTime& now = QDateTime::currentDateTimeUtc()) const { return time > now; }
};

// Every set under the backups folder, newest first by the time in its name. A set of another game
// folder, or a damaged one (no readable manifest, a file it lists missing or of another size, a link,
// or anything in it that belongs to another account), is listed with its problem.
std::vector<BackupSet> listBackupSets(const Backups& backups, const QString& gamePath);

// The set `nameOrPath` names: the folder name --backups prints, or the set's path. Its problem says
// why it cannot be restored; `found` is false when there is no such set at all.
BackupSet findBackupSet(const Backups& backups, const QString& gamePath, const QString& nameOrPath,
                        bool& found);

// Why a file of the game folder cannot be replaced or deleted now.
struct Blocked {
    enum class Why {
        None,
        ForeignLink,    // a symbolic link that belongs to another account
        Unreadable,     // it cannot be read
        NoNewFiles,     // it would be new, and the folder takes no new files
        NotAFile,       // a folder or something else is in its place
        WriteProtected, // it has no write bit for its owner
        NotYours,       // it cannot be written by this account
        NoDeletes,      // it would be deleted, and the folder takes no changes
    };
    Why why = Why::None;
    QString name;
};

struct RestoreOutcome {
    enum class Result { Restored, SetProblem, Blocked, BackupFailed, FilesFailed, Locked };
    bool ok;
    // Whether the game folder is no longer as it was before: after a restore, or a failure that could
    // not be undone whole. The window reloads the folder then.
    bool changed;
    Result result;
    SetProblem problem;                                   // SetProblem
    Blocked blocked;                                      // Blocked
    QString backupSet;                                    // BackupFailed: the set that could not be made
    ReplaceOutcome files;                                 // FilesFailed
    QDateTime time;                                       // Restored: when the set was made
    FolderLock::Problem lock = FolderLock::Problem::None; // Locked: why the folder's lock was not taken
    int lockError = 0;
    QString lockFile;
    RecoveryReport recovered; // what putting back an unfinished Save found first
};

// Puts a set back into the game folder, all or none, touching only the files the set covers: first
// checks every one of them can be written, then backs them up as a new set, then writes the set's
// files back exactly and deletes those that did not exist then. Nothing is changed when the set
// cannot be restored, a file cannot be written or the new backup fails; a write that fails part-way is
// undone from that new backup. Under the game folder's lock, as a Save, and after putting back a Save
// that did not finish.
RestoreOutcome restoreBackupSet(const BackupSet& set, const QString& gamePath, Backups& backups);
