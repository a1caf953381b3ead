// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "files/save.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

// The backup sets of a game folder, and putting one back.
struct BackupSet {
    QString path;       // the set's folder
    QDateTime time;     // when it was made (UTC)
    QStringList files;  // the files it holds
    QStringList absent; // the files that did not exist when it was made
    QString problem;    // why it cannot be restored; empty when it can
};

// Every set under the backups folder, newest first. A set of another game folder, or a damaged one
// (no readable manifest, a file it lists missing or of another size), is listed with its problem.
std::vector<BackupSet> listBackupSets(const Backups& backups, const QString& gamepath);

// Puts a set back into the game folder: first backs up the folder's files as a new set, then writes
// the set's files back exactly and deletes those that did not exist then. The outcome's message is
// for the user; nothing is changed when the set cannot be restored or the new backup fails.
SaveOutcome restoreBackupSet(const BackupSet& set, const QString& gamepath, Backups& backups);
