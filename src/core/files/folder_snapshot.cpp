// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/folder_snapshot.h"

#include "core/io/system.h"

#include <QCryptographicHash>
#include <QFileInfo>

// Gives the 32-byte Blake2b hash of the bytes for a file that was read. It gives the one-byte "-"
// for a file that is not there, and "?" for one that cannot be read. Because the markers are
// shorter than any hash, they never equal one, so a file that appears, vanishes or becomes
// unreadable always changes its fingerprint.
QByteArray fingerprintOf(textfile::ReadStatus status, const QByteArray& bytes) {
    switch (status) {
    case textfile::ReadStatus::Ok:
        // BLAKE2b: as sure as SHA-256 and over twice as fast on a file of hundreds of megabytes.
        return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
    case textfile::ReadStatus::Missing:
        return QByteArrayLiteral("-");
    case textfile::ReadStatus::Unreadable:
        break;
    }
    // Reached for Unreadable, and for any status value the switch does not name.
    return QByteArrayLiteral("?");
}

FolderSnapshot::FolderSnapshot(QString gamePath) : gamePath_(std::move(gamePath)) {}

FolderSnapshot FolderSnapshot::read(const QString& gamePath, const QStringList& names) {
    FolderSnapshot snapshot(gamePath);
    snapshot.files_.reserve(std::size_t(names.size()));
    for (const QString& name : names) {
        File f;
        f.name = name;
        // The handle kept in f.held is what current() later reloads through, so a changed file is
        // checked without opening its path again.
        f.status = textfile::load(sys::join(gamePath, name), f.bytes, textfile::Links::OwnOnly, &f.held);
        snapshot.files_.push_back(std::move(f));
    }
    return snapshot;
}

const FolderSnapshot::File* FolderSnapshot::file(const QString& name) const {
    for (const File& f : files_)
        if (f.name == name) return &f;
    return nullptr;
}

// A file read at once answers with what it held then, even if it has changed since. Any other name
// is read on first request and kept in later_, which is mutable so this can stay const.
textfile::ReadStatus FolderSnapshot::load(const QString& name, QByteArray& out) const {
    if (const File* f = file(name)) {
        out = f->bytes;
        return f->status;
    }
    // Failures are cached too: a file missing on first request stays Missing for the snapshot's
    // life.
    auto it = later_.find(name);
    if (it == later_.end()) {
        QByteArray bytes;
        const textfile::ReadStatus status = textfile::load(sys::join(gamePath_, name), bytes);
        it = later_.emplace(name, std::make_pair(status, std::move(bytes))).first;
    }
    out = it->second.second;
    return it->second.first;
}

// Keyed by name, so if `names` repeated a name, the last entry of that name wins here, while
// file() finds the first.
QHash<QString, QByteArray> FolderSnapshot::fingerprints() const {
    QHash<QString, QByteArray> out;
    for (const File& f : files_)
        out.insert(f.name, fingerprintOf(f.status, f.bytes));
    return out;
}

// Unlike load(), a name not read at once is read fresh each time and not remembered.
textfile::ReadStatus FolderSnapshot::current(const QString& name, QByteArray& out) const {
    const QString path = sys::join(gamePath_, name);
    if (const File* f = file(name)) return textfile::reload(path, f->held, out);
    return textfile::load(path, out);
}

QStringList FolderSnapshot::changedSince() const {
    QStringList changed;
    // A folder that is gone is Save's own error to tell.
    if (!QFileInfo(gamePath_).isDir()) return changed;
    using textfile::ReadStatus;
    for (const File& f : files_) {
        QByteArray now;
        const ReadStatus status = current(f.name, now);
        // An unreadable read, then or now, is never listed, so that Save can report it itself.
        if (status == ReadStatus::Unreadable || f.status == ReadStatus::Unreadable) continue;
        // A status change alone counts. For example, a file Missing at read() and created since
        // comes back Ok and is listed even when it is empty.
        if (status != f.status || now != f.bytes) changed << f.name;
    }
    return changed;
}

// The bytes and statuses stay, so load() and fingerprints() answer as before.
void FolderSnapshot::letGo() {
    for (File& f : files_)
        f.held.close();
}
