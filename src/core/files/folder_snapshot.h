// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/io/textfile.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

// The game folder's files as one command reads them: each file is opened once, and loading, the plan
// of a Save, its backup and its check for another program's change all take the bytes from here.
//
// The files Save writes are read at once (read()) and kept open, so that a Save can tell whether one
// changed since, by what it holds now, without opening it again. Any other file (config.cfg, a script
// an "exec" names) is read when it is first asked for, and then taken from memory.
class FolderSnapshot {
  public:
    struct File {
        QString name; // inside the game folder
        textfile::ReadStatus status = textfile::ReadStatus::Missing;
        QByteArray bytes; // what it held; empty unless status is Ok
        textfile::HeldFile held;
        std::optional<QByteArray> content() const {
            return status == textfile::ReadStatus::Ok ? std::optional<QByteArray>(bytes) : std::nullopt;
        }
    };

    // Nothing read yet.
    explicit FolderSnapshot(QString gamePath = {});
    // Reads `names` in the game folder now, each whole, and keeps them open.
    static FolderSnapshot read(const QString& gamePath, const QStringList& names);
    FolderSnapshot(FolderSnapshot&&) = default;
    FolderSnapshot& operator=(FolderSnapshot&&) = default;

    const QString& gamePath() const { return gamePath_; }
    // The files read at once, in the order named.
    const std::vector<File>& files() const { return files_; }
    // One of them; nullptr when it was not among the names.
    const File* file(const QString& name) const;

    // A file of the folder under textfile::load's rules: one read at once as it was read then, any
    // other read now and remembered.
    textfile::ReadStatus load(const QString& name, QByteArray& out) const;

    // A strong hash of each file read at once ("-" for one not there, "?" for one that cannot be read).
    QHash<QString, QByteArray> fingerprints() const;
    // What the file read at once as `name` holds now (see textfile::reload).
    textfile::ReadStatus current(const QString& name, QByteArray& out) const;
    // The files read at once whose content differs now from what was read, in their order. A file that
    // could not be read, then or now, is left to Save's own error.
    QStringList changedSince() const;
    // Closes the files kept open; the bytes stay.
    void letGo();

  private:
    QString gamePath_;
    std::vector<File> files_;
    mutable std::map<QString, std::pair<textfile::ReadStatus, QByteArray>> later_;
};

// The fingerprint of one file as FolderSnapshot::fingerprints gives it.
QByteArray fingerprintOf(textfile::ReadStatus status, const QByteArray& bytes);
