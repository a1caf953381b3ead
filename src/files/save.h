// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/settings.h"
#include "files/backups.h"
#include "platform/messagebox.h"
#include "platform/preferences.h"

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

// File > Save: asks, backs up, writes mapcycle.txt, motd.txt, autoexec.cfg, server.cfg,
// listenserver.cfg and the preferences, and reports success or the first failure. When a file was
// changed by another program since the window read it, asks first whether to save anyway, reload
// the folder or do nothing; returns true when the window should read the folder again.
bool SaveCommand(const Settings& settings, AppState& state, Preferences& prefs, MessageBox& box,
                 Backups& backups);

// Settings > Panic button: asks, backs up, deletes the three console scripts.
void PanicCommand(const AppState& state, MessageBox& box, Backups& backups);
// "Delete Custom.hpk".
void DeleteCustomCommand(const AppState& state, MessageBox& box);
// Help > About.
void AboutCommand(MessageBox& box);
