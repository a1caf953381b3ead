// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/save/restore.h"

#include "core/save/save_transaction.h"

#include "core/io/system.h"
#include "core/io/textfile.h"
#include "core/save/save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {
SetProblem distrusted(Backups::Trust trust, SetProblem::Part part, const QString& name = {}) {
    return {.kind = SetProblem::Kind::Distrusted, .part = part, .trust = trust, .name = name};
}

// Reads a set as it is now, and with `copies` the bytes of the files it holds.
BackupSet readSet(const QString& path, const QString& gamePath, std::vector<QByteArray>* copies = nullptr) {
    BackupSet set{path, Backups::setTime(path), {}, {}, {}};
    const Backups::Trust folderTrust = Backups::checkSet(path);
    if (folderTrust != Backups::Trust::Ok) {
        set.problem = folderTrust == Backups::Trust::NotFile
                          ? SetProblem{.kind = SetProblem::Kind::NotAFolder}
                          : distrusted(folderTrust, SetProblem::Part::Folder);
        return set;
    }
    // Nothing in a set Vantrim made is a link: one there was put in by something else.
    for (const QFileInfo& entry :
         QDir(path).entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.isSymLink()) {
            set.problem = {.kind = SetProblem::Kind::HoldsLink, .name = entry.fileName()};
            return set;
        }
    }
    QByteArray bytes;
    const Backups::Trust manifestTrust = Backups::readSetFile(path, QLatin1String(Backups::kManifest), bytes);
    if (manifestTrust == Backups::Trust::Missing || manifestTrust == Backups::Trust::NotFile) {
        set.problem = {.kind = SetProblem::Kind::NoManifest};
        return set;
    }
    if (manifestTrust != Backups::Trust::Ok) {
        set.problem = distrusted(manifestTrust, SetProblem::Part::Manifest);
        return set;
    }
    const QJsonObject manifest = QJsonDocument::fromJson(bytes).object();
    const QString folder = manifest.value(QStringLiteral("folder")).toString();
    const QStringList known = saveFileNames();
    for (const QJsonValue& v : manifest.value(QStringLiteral("files")).toArray()) {
        const QString name = v.toObject().value(QStringLiteral("name")).toString();
        const qint64 size = v.toObject().value(QStringLiteral("size")).toInteger(-1);
        // Only the game's own files by their plain names: a manifest never sends a write elsewhere.
        if (!known.contains(name) || set.files.contains(name)) {
            set.problem = {.kind = SetProblem::Kind::ForeignFile};
            return set;
        }
        set.files << name;
        if (set.problem) continue;
        QByteArray copy;
        const Backups::Trust t = Backups::readSetFile(path, name, copy);
        if (t == Backups::Trust::Link || t == Backups::Trust::Foreign)
            set.problem = distrusted(t, SetProblem::Part::Copy, name);
        else if (t != Backups::Trust::Ok || copy.size() != size)
            set.problem = {.kind = SetProblem::Kind::CopyCutShort, .name = name};
        else if (copies)
            copies->push_back(std::move(copy));
    }
    for (const QJsonValue& v : manifest.value(QStringLiteral("missing")).toArray())
        if (known.contains(v.toString()) && !set.files.contains(v.toString()) &&
            !set.absent.contains(v.toString()))
            set.absent << v.toString();
    if (folder.isEmpty() || (set.files.isEmpty() && set.absent.isEmpty()))
        set.problem = {.kind = SetProblem::Kind::ManifestInvalid};
    else if (!set.problem && !Backups::sameFolder(folder, gamePath))
        set.problem = {.kind = SetProblem::Kind::OtherFolder, .name = folder};
    return set;
}

bool lexists(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Why the file `name` of the game folder cannot be replaced (or, with `deleting`, deleted) now; the
// same rules as the writes themselves, looked at before anything is written.
std::optional<Blocked> cannotChange(const QString& gamePath, const QString& name, bool deleting) {
    using W = Blocked::Why;
    const QString path = sys::join(gamePath, name);
    const QByteArray encoded = QFile::encodeName(path);
    const bool folderWritable = ::access(QFile::encodeName(gamePath).constData(), W_OK) == 0;
    if (textfile::isForeignLink(path)) return Blocked{W::ForeignLink, name};
    struct stat st {};
    if (::stat(encoded.constData(), &st) != 0) {
        if (errno != ENOENT) return Blocked{W::Unreadable, name};
        if (!folderWritable) return Blocked{W::NoNewFiles, name};
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) return Blocked{W::NotAFile, name};
    // No write bit for its owner: write-protected for everyone, root included.
    if ((st.st_mode & S_IWUSR) == 0) return Blocked{W::WriteProtected, name};
    if (::access(encoded.constData(), W_OK) != 0) return Blocked{W::NotYours, name};
    if (deleting && !folderWritable) return Blocked{W::NoDeletes, name};
    return std::nullopt;
}

// The mode and owner a file new to the game folder takes: those of a game file already there, so that
// a restored file is not kept from the game or the server's account by the copy's private mode.
std::optional<struct stat> siblingOf(const QString& gamePath) {
    for (const QString& name : saveFileNames()) {
        const QString path = sys::join(gamePath, name);
        struct stat st {};
        if (!textfile::isForeignLink(path) && ::stat(QFile::encodeName(path).constData(), &st) == 0 &&
            S_ISREG(st.st_mode))
            return st;
    }
    return std::nullopt;
}

void takeOver(const QString& path, const struct stat& sibling) {
    const QByteArray encoded = QFile::encodeName(path);
    ::chmod(encoded.constData(), sibling.st_mode & 07777);
    if (::geteuid() == 0 && ::chown(encoded.constData(), sibling.st_uid, sibling.st_gid) == 0)
        ::chmod(encoded.constData(), sibling.st_mode & 07777); // chown clears set-id bits
}
} // namespace

QString BackupSet::name() const {
    return QFileInfo(path).fileName();
}

std::vector<BackupSet> listBackupSets(const Backups& backups, const QString& gamePath) {
    backups.adoptFlatSets();
    std::vector<BackupSet> sets;
    // The folder's own sets, and what is left of the earlier layout: the sets that could not be moved
    // into place (whose folders cannot be told, or a move that failed).
    const auto add = [&](const QString& folder) {
        // Links and other accounts' entries too, so that they show up as damaged rather than not at all.
        const QStringList names =
            QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& name : names) {
            if (!Backups::isSetName(name)) continue;
            BackupSet set = readSet(sys::join(folder, name), gamePath);
            // Another game folder's sets are its own business; a set whose folder cannot be trusted is
            // shown, since it may claim to be this one's.
            if (set.problem.kind == SetProblem::Kind::OtherFolder) continue;
            if (set.problem) {
                const QString of = Backups::manifestFolder(set.path);
                if (!of.isEmpty() && !Backups::sameFolder(of, gamePath)) continue;
            }
            sets.push_back(std::move(set));
        }
    };
    // Nothing is read through a link or another account's folder in place of the folder's own.
    if (const QString own = backups.setsFolder(gamePath); Backups::ownFolder(own)) add(own);
    if (!backups.flatSetNames().isEmpty()) add(backups.root());
    std::sort(sets.begin(), sets.end(),
              [](const BackupSet& a, const BackupSet& b) { return Backups::olderName(b.path, a.path); });
    return sets;
}

BackupSet findBackupSet(const Backups& backups, const QString& gamePath, const QString& nameOrPath,
                        bool& found) {
    backups.adoptFlatSets();
    QString path;
    if (nameOrPath.contains(QLatin1Char('/'))) {
        path = QDir::cleanPath(QFileInfo(nameOrPath).absoluteFilePath());
    } else {
        // By name: among the folder's own sets, else among those left of the earlier layout.
        const QString own = backups.setsFolder(gamePath);
        path = sys::join(own, nameOrPath);
        if (!Backups::ownFolder(own) || !lexists(path)) path = sys::join(backups.root(), nameOrPath);
    }
    found = Backups::isSetName(QFileInfo(path).fileName()) && lexists(path);
    if (!found) return {};
    return readSet(path, gamePath);
}

namespace {
// A restore, once the folder's lock is held.
RestoreOutcome restoreLocked(const BackupSet& set, const QString& gamePath, Backups& backups) {
    using R = RestoreOutcome::Result;
    // The game folder as the user chose it: another account's link now standing at its path (the
    // folder moved away) receives nothing.
    if (textfile::isForeignLink(gamePath))
        return {.ok = false,
                .changed = false,
                .result = R::Blocked,
                .blocked = {Blocked::Why::ForeignLink, gamePath}};
    // Read again: the set may have changed since it was listed.
    std::vector<QByteArray> copies;
    const BackupSet now = readSet(set.path, gamePath, &copies);
    if (now.problem) return {.ok = false, .changed = false, .result = R::SetProblem, .problem = now.problem};

    // Only the files the set covers: a set of the panic button knows nothing of mapcycle.txt.
    QStringList doomed;
    for (const QString& name : now.absent)
        if (lexists(sys::join(gamePath, name))) doomed << name;
    for (const QString& name : now.files)
        if (const auto why = cannotChange(gamePath, name, false))
            return {.ok = false, .changed = false, .result = R::Blocked, .blocked = *why};
    for (const QString& name : doomed)
        if (const auto why = cannotChange(gamePath, name, true))
            return {.ok = false, .changed = false, .result = R::Blocked, .blocked = *why};

    if (!backups.backUp(gamePath, now.files + now.absent))
        return {.ok = false, .changed = false, .result = R::BackupFailed, .backupSet = backups.lastSet()};
    // The files go back all or none, under the same record as a Save: a failure part way, a kill or a
    // power cut puts back what each file held before, from the backup just made.
    const QString undoSet = backups.lastSet();
    const auto sibling = siblingOf(gamePath);
    std::map<QString, bool> existed;
    for (const QString& name : now.files)
        existed[name] = lexists(sys::join(gamePath, name));
    std::vector<FileChange> changes;
    for (std::size_t i = 0; i < copies.size(); ++i)
        changes.push_back({now.files[int(i)], copies[i]});
    for (const QString& name : doomed)
        changes.push_back({name, std::nullopt, true});
    SaveTransaction transaction(gamePath, undoSet);
    if (const ReplaceOutcome w = transaction.replace(changes); !w.ok)
        return {.ok = false, .changed = !w.putBack, .result = R::FilesFailed, .files = w};
    // A file that did not exist takes the mode and owner of the folder's other game files.
    if (sibling)
        for (const QString& name : now.files)
            if (!existed[name]) takeOver(sys::join(gamePath, name), *sibling);
    if (const ReplaceOutcome c = transaction.commit(); !c.ok)
        return {.ok = false, .changed = true, .result = R::FilesFailed, .files = c};
    return {.ok = true, .changed = true, .result = R::Restored, .time = now.time};
}
} // namespace

RestoreOutcome restoreBackupSet(const BackupSet& set, const QString& gamePath, Backups& backups) {
    FolderLock lock(backups.root(), gamePath);
    if (!lock.acquire(FolderLock::kWaitMs))
        return {.ok = false,
                .changed = false,
                .result = RestoreOutcome::Result::Locked,
                .lock = lock.problem(),
                .lockError = lock.error(),
                .lockFile = lock.path()};
    // An unfinished Save is put back first; a record that cannot be used has been said, and the
    // restore goes over it as a Save does.
    RecoveryReport recovered = recoverUnfinishedSave(backups.root(), gamePath, saveFileNames(), &lock);
    dropUnusableRecord(backups.root(), gamePath, recovered);
    RestoreOutcome outcome = restoreLocked(set, gamePath, backups);
    outcome.recovered = std::move(recovered);
    if (outcome.recovered.found == RecoveryReport::Found::PutBack ||
        outcome.recovered.found == RecoveryReport::Found::NotPutBack)
        outcome.changed = true;
    return outcome;
}
