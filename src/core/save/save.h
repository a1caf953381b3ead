// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/io/preferences.h"
#include "core/save/backups.h"
#include "core/settings/settings.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The files Save writes into the game folder, in the order it writes them.
const QStringList& saveFileNames();
// What Save would write into each of saveFileNames(), beside what each holds now (nothing for a file
// that does not exist).
struct SavePlan {
    std::vector<std::optional<QByteArray>> before;
    std::vector<QByteArray> after;
    // False when every file would keep its bytes.
    bool changesAnything() const;
};
// Nothing when one of the five files exists but cannot be read.
std::optional<SavePlan> planSave(const Settings& settings, const QString& gamepath);
// Their contents as Save would write them now, the console scripts with the user's own lines kept;
// nothing when one of the five files exists but cannot be read.
std::optional<std::vector<QByteArray>> plannedFiles(const Settings& settings, const QString& gamepath);

struct SaveOutcome {
    bool ok;
    QString message;
    QString title;
    bool changedNothing = false; // no byte of any file, preferences included, had to change
};
// What Save tells when the game folder's files cannot be read or written.
SaveOutcome cannotSave(const QString& gamepath);
// Everything Save does once the user said Yes: back up, write the five files and the preferences.
SaveOutcome saveFiles(const Settings& settings, const QString& gamepath, Preferences& prefs,
                      Backups& backups);

// A strong hash of each of saveFileNames() in `gamepath` as it is now ("-" for a file not there).
QHash<QString, QByteArray> fileFingerprints(const QString& gamepath);
// The files whose content differs from `seen`.
QStringList changedOnDisk(const QHash<QString, QByteArray>& seen, const QString& gamepath);
