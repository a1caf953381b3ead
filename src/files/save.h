#pragma once
#include "app/settings.h"
#include "platform/messagebox.h"
#include "platform/preferences.h"

#include <QString>
#include <QStringList>

// Copies the previous versions of the game folder's files before they are replaced or deleted, into
// <root>/<date>-<time>/, keeping the 20 newest sets.
class Backups {
  public:
    // `root` empty: $XDG_DATA_HOME/vantrim/backups (~/.local/share/vantrim/backups).
    explicit Backups(QString root = {});
    static QString defaultRoot();
    const QString& root() const { return root_; }
    // Copies those of `names` that exist in `folder`. True when there was nothing to copy or every
    // copy was made; false when a backup could not be made (nothing is left half made).
    bool backUp(const QString& folder, const QStringList& names);
    // The set folder of the last backUp that had something to copy (made, or tried and removed);
    // empty when there was nothing to copy.
    const QString& lastSet() const { return lastSet_; }
    // How many sets are kept.
    static constexpr int kKeep = 20;

  private:
    void prune() const;
    QString root_;
    QString lastSet_;
};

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
