// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/io/preferences.h"
#include "core/save/backups.h"
#include "core/save/save_transaction.h"
#include "core/settings/settings.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The files Save writes into the game folder, in the order it writes them.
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
std::optional<SavePlan> planSave(const Settings& settings, const QString& gamePath, const Preferences& prefs,
                                 QString* unreadable = nullptr);

// How Save ended.
struct SaveOutcome {
    enum class Result {
        Saved,
        Unwritable,        // a file cannot be read, or nothing could be written
        BackupFailed,      // the old files could not be backed up to `backupSet`; nothing was saved
        FilesFailed,       // a game file could not be written (`files` says which and why)
        PreferencesFailed, // the preferences could not be written to `preferencesFile`; the files
                           // in the game folder are as they were
    };
    bool ok;
    Result result;
    bool changedNothing = false; // no byte of any file, preferences included, had to change
    QStringList changedFiles;    // the game files whose bytes changed, in saveFileNames() order
    bool preferencesChanged = false;
    QString backupSet;
    ReplaceOutcome files;
    QString preferencesFile;
};
// Everything Save does once the user said Yes: back up, write the five files and the preferences.
SaveOutcome saveFiles(const Settings& settings, const QString& gamePath, Preferences& prefs,
                      Backups& backups);

// A strong hash of each of saveFileNames() in `gamePath` as it is now ("-" for a file not there).
QHash<QString, QByteArray> fileFingerprints(const QString& gamePath);
// The files whose content differs from `seen`.
QStringList changedOnDisk(const QHash<QString, QByteArray>& seen, const QString& gamePath);
