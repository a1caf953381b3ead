// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/restore.h"

#include "platform/system.h"
#include "platform/textfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {
const QString kRestoreError = QStringLiteral("Error");

// Two paths name the same folder when their cleaned texts match or both resolve to one existing
// path; canonicalFilePath is empty for a path that does not exist, so a missing folder matches
// only by its cleaned text.
bool sameFolder(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    return QDir::cleanPath(a) == QDir::cleanPath(b) || (!ca.isEmpty() && ca == cb);
}

BackupSet readSet(const QString& path, const QString& gamepath) {
    BackupSet set{path, Backups::setTime(path), {}, {}, {}};
    QByteArray bytes;
    if (!textfile::read(sys::join(path, QLatin1String(Backups::kManifest)), bytes)) {
        set.problem = QStringLiteral("Damaged: it has no manifest that can be read.");
        return set;
    }
    const QJsonObject manifest = QJsonDocument::fromJson(bytes).object();
    const QString folder = manifest.value(QStringLiteral("folder")).toString();
    const QStringList known = saveFileNames();
    for (const QJsonValue& v : manifest.value(QStringLiteral("files")).toArray()) {
        const QString name = v.toObject().value(QStringLiteral("name")).toString();
        // toInteger(-1) gives -1 when the size is absent or not a number, so no copy can match it
        // and the set counts as damaged.
        const qint64 size = v.toObject().value(QStringLiteral("size")).toInteger(-1);
        // Only the game's own files by their plain names: a manifest never sends a write elsewhere.
        if (!known.contains(name)) {
            set.problem = QStringLiteral("Damaged: its manifest names a file Vantrim does not write.");
            return set;
        }
        set.files << name;
        QByteArray copy;
        // Once a problem is recorded, later copies are not read, but the loop goes on so that
        // every listed name still reaches set.files.
        if (set.problem.isEmpty() && (!textfile::read(sys::join(path, name), copy) || copy.size() != size))
            set.problem = QStringLiteral("Damaged: its copy of %1 is missing or cut short.").arg(name);
    }
    // Names in "missing" that Save does not write are dropped here rather than making the set
    // damaged.
    for (const QJsonValue& v : manifest.value(QStringLiteral("missing")).toArray())
        if (known.contains(v.toString())) set.absent << v.toString();
    // Bytes that are not a JSON object give an empty object and so no folder; this message then
    // replaces any earlier one, and the folder check runs only when nothing else is wrong.
    if (folder.isEmpty() || (set.files.isEmpty() && set.absent.isEmpty()))
        set.problem = QStringLiteral("Damaged: its manifest cannot be read.");
    else if (set.problem.isEmpty() && !sameFolder(folder, gamepath))
        set.problem = QStringLiteral("Made for another game folder: %1").arg(folder);
    return set;
}
} // namespace

std::vector<BackupSet> listBackupSets(const Backups& backups, const QString& gamepath) {
    std::vector<BackupSet> sets;
    QDirIterator it(backups.root(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    while (it.hasNext()) {
        it.next();
        if (Backups::isSetName(it.fileName())) sets.push_back(readSet(it.filePath(), gamepath));
    }
    // Sets with the same time fall back to their paths, descending, so two listings give the same
    // order.
    std::sort(sets.begin(), sets.end(), [](const BackupSet& a, const BackupSet& b) {
        return a.time != b.time ? a.time > b.time : a.path > b.path;
    });
    return sets;
}

SaveOutcome restoreBackupSet(const BackupSet& set, const QString& gamepath, Backups& backups) {
    // Read again: the set may have changed since it was listed.
    const BackupSet now = readSet(set.path, gamepath);
    // The problem found when listing is not used; only this fresh read decides.
    if (!now.problem.isEmpty()) return {false, now.problem, kRestoreError};
    // Every copy is read into memory before the game folder is touched, so an unreadable copy
    // stops the restore before anything there changes.
    std::vector<QByteArray> copies;
    for (const QString& name : now.files) {
        QByteArray bytes;
        if (!textfile::read(sys::join(now.path, name), bytes))
            return {false, QStringLiteral("Damaged: its copy of %1 cannot be read.").arg(name),
                    kRestoreError};
        copies.push_back(std::move(bytes));
    }
    // All five files as they are now become a set of their own, absent files included, so the
    // state before the restore is kept.
    if (!backups.backUp(gamepath, saveFileNames()))
        return {false,
                QStringLiteral("The current files could not be backed up to ") + backups.lastSet() +
                    QStringLiteral(".\r\nNothing was restored."),
                kRestoreError};

    const QString failed = QStringLiteral("Vantrim was for some reason unable to restore the files.") +
                           QLatin1Char('\r') + QStringLiteral("Most likely one or more of the files in ") +
                           gamepath + QStringLiteral(" are writeprotected");
    textfile::FolderSync sync;
    // copies was filled in the order of now.files, so index i names the same file in both.
    for (std::size_t i = 0; i < copies.size(); ++i)
        if (!textfile::writeAtomic(sys::join(gamepath, now.files[int(i)]), copies[i], &sync))
            return {false, failed, kRestoreError};
    for (const QString& name : now.absent) {
        const QString path = sys::join(gamepath, name);
        // exists() follows a link and is false for a dangling one, so isSymLink() is checked too
        // and such a link is removed as well.
        if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
            if (!textfile::remove(path)) return {false, failed, kRestoreError};
    }
    sync.syncAll();
    return {true, QStringLiteral("Backup restored."), QStringLiteral("Success")};
}
