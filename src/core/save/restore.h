// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/save/backups.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

// The backup sets of a game folder, and putting one back.
struct BackupSet {
    QString path;       // the set's folder
    QDateTime time;     // when it was made (UTC), by its folder's name
    QStringList files;  // the files it holds
    QStringList absent; // the files that did not exist when it was made
    QString problem;    // why it cannot be restored; empty when it can
    // The set's folder name, as --backups prints it and --restore takes it.
    QString name() const;
    // Dated after `now`: never offered first, since the newest real backup is what a user wants.
    bool future(const QDateTime& now = QDateTime::currentDateTimeUtc()) const { return time > now; }
};

// Every set under the backups folder, newest first by the time in its name. A set of another game
// folder, or a damaged one (no readable manifest, a file it lists missing or of another size, a link,
// or anything in it that belongs to another account), is listed with its problem.
std::vector<BackupSet> listBackupSets(const Backups& backups, const QString& gamepath);

// The set `nameOrPath` names: the folder name --backups prints, or the set's path. Its problem says
// why it cannot be restored; `found` is false when there is no such set at all.
BackupSet findBackupSet(const Backups& backups, const QString& gamepath, const QString& nameOrPath,
                        bool& found);

struct RestoreOutcome {
    bool ok;
    // Whether the game folder is no longer as it was before: after a restore, or a failure that could
    // not be undone whole. The window reloads the folder then.
    bool changed;
    QString message; // for the user
    QString title;
};

// Puts a set back into the game folder, all or none, touching only the files the set covers: first
// checks every one of them can be written, then backs them up as a new set, then writes the set's
// files back exactly and deletes those that did not exist then. Nothing is changed when the set
// cannot be restored, a file cannot be written or the new backup fails; a write that fails part-way is
// undone from that new backup.
RestoreOutcome restoreBackupSet(const BackupSet& set, const QString& gamepath, Backups& backups);
