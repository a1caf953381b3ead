// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/files/folder_snapshot.h"
#include "core/io/textfile.h"
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Copies the previous versions of the game folder's files before they are replaced or deleted, into
// <root>/<folder key>/<date>-<time>/ with a manifest, keeping the 20 newest sets of each game folder.
// Each game folder's sets sit apart, so that a Save, pruning and listing read that folder's sets only,
// however many servers a host keeps. Sets of the earlier layout, straight in <root>, are moved into
// place the first time they are looked at.
class Backups {
  public:
    // `root` empty: $XDG_DATA_HOME/vantrim/backups (~/.local/share/vantrim/backups).
    explicit Backups(QString root = {});
    static QString defaultRoot();
    const QString& root() const { return root_; }
    // Copies those of `names` that exist in `folder` into a new set whose manifest also lists those
    // that do not. False when a backup could not be made (a file that exists cannot be read, or the
    // set cannot be written); nothing is left half made. `now` names the set (UTC); empty: the clock.
    bool backUp(const QString& folder, const QStringList& names, const QDateTime& now = {});
    // The same for files read already: the set holds the bytes `files` read, of its game folder.
    bool backUp(const FolderSnapshot& files, const QDateTime& now = {});
    // The set folder of the last backUp (made, or tried and removed).
    const QString& lastSet() const { return lastSet_; }
    // Why the last backUp could not write its set (the disk is full, say); no fault when it could, or
    // when a file to back up could not be read.
    const textfile::WriteResult& lastFault() const { return lastFault_; }
    // How many sets of one game folder are kept.
    static constexpr int kKeep = 20;
    // The file in each set that says which folder it came from, when, and which files it holds.
    static constexpr char kManifest[] = "manifest.json";
    // Whether a folder's name is that of a set.
    static bool isSetName(const QString& name);
    // When a set was made, by its folder's name (UTC): the manifest is not what orders sets.
    static QDateTime setTime(const QString& setFolder);
    // Whether set `a` was made before set `b`, by their names.
    static bool olderName(const QString& a, const QString& b);

    // Reading a set trusts only what this user made: the set folder and every file in it must be the
    // user's own, and none of them a symbolic link.
    enum class Trust { Ok, Missing, Link, Foreign, NotFile };
    // Whether `setFolder` is a real folder of the user's (Missing when it is not there at all).
    static Trust checkSet(const QString& setFolder);
    // Reads the file `name` of a set under that rule; `out` is empty unless the result is Ok.
    static Trust readSetFile(const QString& setFolder, const QString& name, QByteArray& out);
    // The game folder a set's manifest names; empty when it has none the user made.
    static QString manifestFolder(const QString& setFolder);
    // Whether two names stand for the same game folder.
    static bool sameFolder(const QString& a, const QString& b);

    // The name of the folder in the backups folder that holds a game folder's sets: a hash of its
    // canonical path (of its clean absolute path when it does not exist).
    static QString folderKey(const QString& gamePath);
    static bool isFolderKey(const QString& name);
    // Where the sets of `gamePath` are kept.
    QString setsFolder(const QString& gamePath) const;
    // The backups folder a set belongs to, in either layout.
    static QString rootOfSet(const QString& setFolder);
    // Whether `folder` is a real folder of the user's (not a link, not another account's); one with
    // permissions for others is made the user's alone.
    static bool ownFolder(const QString& folder);
    // Moves the sets of the earlier layout into their game folders' own folders, each game folder's
    // all or none. A set that cannot be trusted, or whose manifest names no folder, stays where it is.
    void adoptFlatSets() const;
    // The names of the sets still straight inside the backups folder.
    QStringList flatSetNames() const;

  private:
    bool makeRoot() const;
    void prune(const QString& folder, const QDateTime& now) const;
    QString root_;
    QString lastSet_;
    textfile::WriteResult lastFault_;
};
