// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/settings.h"
#include "platform/messagebox.h"
#include "platform/preferences.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Copies the previous versions of the game folder's files before they are replaced or deleted, into
// <root>/<date>-<time>/ with a manifest, keeping the 20 newest sets.
class Backups {
  public:
    // `root` empty: $XDG_DATA_HOME/vantrim/backups (~/.local/share/vantrim/backups).
    explicit Backups(QString root = {});
    static QString defaultRoot();
    const QString& root() const { return root_; }
    // Copies those of `names` that exist in `folder` into a new set whose manifest also lists those
    // that do not. False when a backup could not be made (a file that exists cannot be read, or the
    // set cannot be written); nothing is left half made.
    bool backUp(const QString& folder, const QStringList& names);
    // The set folder of the last backUp (made, or tried and removed).
    const QString& lastSet() const { return lastSet_; }
    // How many sets are kept.
    static constexpr int kKeep = 20;
    // The file in each set that says which folder it came from, when, and which files it holds.
    static constexpr char kManifest[] = "manifest.json";
    // Whether a folder's name is that of a set.
    static bool isSetName(const QString& name);
    // When a set was made: the time its manifest records, else the one in its name.
    static QDateTime setTime(const QString& setFolder);

  private:
    void prune() const;
    QString root_;
    QString lastSet_;
};

// The files Save writes into the game folder, in the order it writes them.
const QStringList& saveFileNames();
// Their contents as Save would write them now, the console scripts with the user's own lines kept;
// nothing when one of the five files exists but cannot be read.
std::optional<std::vector<QByteArray>> plannedFiles(const Settings& settings, const QString& gamepath);

struct SaveOutcome {
    bool ok;
    QString message;
    QString title;
};
// What Save tells when the game folder's files cannot be read or written.
SaveOutcome cannotSave(const QString& gamepath);
// Everything Save does once the user said Yes: back up, write the five files and the preferences.
SaveOutcome saveFiles(const Settings& settings, const QString& gamepath, Preferences& prefs,
                      Backups& backups);

// File > Save: asks, backs up, writes mapcycle.txt, motd.txt, autoexec.cfg, server.cfg,
// listenserver.cfg and the preferences, and reports success or the first failure.
void SaveCommand(const Settings& settings, const AppState& state, Preferences& prefs, MessageBox& box,
                 Backups& backups);

// Settings > Panic button: asks, backs up, deletes the three console scripts.
void PanicCommand(const AppState& state, MessageBox& box, Backups& backups);
// "Delete Custom.hpk".
void DeleteCustomCommand(const AppState& state, MessageBox& box);
// Help > About.
void AboutCommand(MessageBox& box);
