// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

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
