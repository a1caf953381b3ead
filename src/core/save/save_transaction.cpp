// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/save/save_transaction.h"

#include "core/io/system.h"
#include "core/save/backups.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utility>

namespace {
savetxn::StepHook g_hook = nullptr;

void step(const char* name) {
    if (g_hook) g_hook(name);
}

// The backups folder a set is in: the record and the lock stay straight inside it whatever the set's
// own folder.
QString rootOf(const QString& set) {
    return Backups::rootOfSet(set);
}

bool syncFolder(const QString& folder) {
    return textfile::FolderSync::syncNow(QFile::encodeName(folder));
}

bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

QByteArray readAll(int fd) {
    QByteArray out;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // A record holds a few hashes for each page of the files: far less than this for any real one.
        if (n <= 0 || out.size() > (64 << 20)) return out;
        out.append(buffer, n);
    }
}

// What a set's manifest says of one file: held (with its size), missing, or not listed.
struct Listed {
    bool held = false;
    bool missing = false;
    qint64 size = -1;
};

std::optional<QJsonObject> manifestOf(const QString& set) {
    QByteArray bytes;
    if (!textfile::read(sys::join(set, QLatin1String(Backups::kManifest)), bytes)) return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    return doc.object();
}

Listed listed(const QJsonObject& manifest, const QString& name) {
    Listed l;
    for (const QJsonValue& v : manifest.value(QStringLiteral("files")).toArray())
        if (v.toObject().value(QStringLiteral("name")).toString() == name) {
            l.held = true;
            l.size = v.toObject().value(QStringLiteral("size")).toInteger(-1);
        }
    for (const QJsonValue& v : manifest.value(QStringLiteral("missing")).toArray())
        if (v.toString() == name) l.missing = true;
    return l;
}

bool plainName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

// The copy of `name` in a set, checked against the size its manifest records.
std::optional<QByteArray> copyIn(const QString& set, const QString& name, qint64 size) {
    QByteArray bytes;
    if (!textfile::read(sys::join(set, name), bytes) || bytes.size() != size) return std::nullopt;
    return bytes;
}

// What a record keeps of a file's bytes: a strong hash of the whole, and a short one of each page, so
// that a file written in place and cut off part way can be told from one edited by hand since.
constexpr qsizetype kPage = 4096;
constexpr qsizetype kPageHash = 8;

QString fingerprint(const std::optional<QByteArray>& bytes) {
    if (!bytes) return QStringLiteral("-");
    return QString::fromLatin1(QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256).toHex());
}

QByteArray pageHash(QByteArrayView page) {
    return QCryptographicHash::hash(page, QCryptographicHash::Sha256).left(kPageHash);
}

QByteArray pageHashes(const QByteArray& bytes) {
    QByteArray out;
    out.reserve((bytes.size() / kPage + 1) * kPageHash);
    for (qsizetype p = 0; p < bytes.size(); p += kPage)
        out += pageHash(QByteArrayView(bytes).sliced(p, std::min(kPage, bytes.size() - p)));
    return out;
}

// Whether `now` is what writing `newSize` bytes (whose pages hash to `pages`) in place over `old` can
// leave when it is cut off: every page the new one's, the old one's, or zeros (a page not yet on the
// disk, or space set aside for a larger file), and a length between the two.
bool partWritten(const QByteArray& now, const QByteArray& old, qint64 newSize, const QByteArray& pages) {
    if (now.size() < std::min<qint64>(old.size(), newSize) ||
        now.size() > std::max<qint64>(old.size(), newSize))
        return false;
    if (pages.size() != (newSize + kPage - 1) / kPage * kPageHash) return false;
    const auto oldFrom = [&](qsizetype from, QByteArrayView page, qsizetype start) {
        for (qsizetype i = from; i < page.size(); ++i)
            if (page[i] != (start + i < old.size() ? old[start + i] : '\0')) return false;
        return true;
    };
    for (qsizetype p = 0; p < now.size(); p += kPage) {
        const QByteArrayView page = QByteArrayView(now).sliced(p, std::min(kPage, now.size() - p));
        if (oldFrom(0, page, p)) continue;
        const qsizetype fresh = std::clamp<qint64>(newSize - p, 0, kPage);
        if (fresh > 0 && fresh <= page.size() &&
            pageHash(page.first(fresh)) == QByteArrayView(pages).sliced(p / kPage * kPageHash, kPageHash) &&
            oldFrom(fresh, page, p))
            continue;
        if (std::all_of(page.begin(), page.end(), [](char c) { return c == '\0'; })) continue;
        return false;
    }
    return true;
}

// Whether a folder is the user's own and no one else may write into it.
FolderTrust trustOf(const struct stat& st) {
    if (!S_ISDIR(st.st_mode)) return FolderTrust::NotAFolder;
    if (st.st_uid != ::geteuid()) return FolderTrust::Foreign;
    if ((st.st_mode & 022) != 0) return FolderTrust::OpenToOthers;
    return FolderTrust::Ok;
}
} // namespace

FolderTrust folderTrust(const QString& folder) {
    struct stat st {};
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0) return FolderTrust::Missing;
    return trustOf(st);
}

namespace savetxn {
void setStepHook(StepHook hook) {
    g_hook = hook;
}
} // namespace savetxn

QString saveRecordPath(const QString& backupsRoot, const QString& gamePath) {
    // The same key names the folder's own folder of sets and its lock.
    return sys::join(backupsRoot,
                     QStringLiteral("saving-") + Backups::folderKey(gamePath) + QStringLiteral(".json"));
}

SaveTransaction::SaveTransaction(QString gamePath, QString backupSet, const FolderSnapshot* read)
    : gamePath_(std::move(gamePath)), set_(std::move(backupSet)), read_(read) {}

SaveTransaction::~SaveTransaction() {
    if (record_ >= 0) rollBack();
}

const textfile::HeldFile* SaveTransaction::heldFile(const QString& name) const {
    const FolderSnapshot::File* f = read_ ? read_->file(name) : nullptr;
    return f ? &f->held : nullptr;
}

ReplaceOutcome SaveTransaction::stop(ReplaceOutcome outcome) {
    outcome.ok = false;
    outcome.backupSet = set_;
    return outcome;
}

ReplaceOutcome SaveTransaction::replace(const std::vector<FileChange>& changes) {
    if (record_ >= 0 || !old_.empty()) return stop({.stop = ReplaceOutcome::Stop::AlreadyUnderWay});

    // The old files, from the backup set: what a failure puts back.
    const auto manifest = manifestOf(set_);
    if (!manifest) return stop({.stop = ReplaceOutcome::Stop::BackupUnreadable});
    std::vector<Old> old;
    for (const FileChange& c : changes) {
        if (!c.bytes && !c.erase) continue;
        const Listed l = plainName(c.name) ? listed(*manifest, c.name) : Listed{};
        std::optional<QByteArray> copy;
        if (l.held) copy = copyIn(set_, c.name, l.size);
        if (!l.missing && !copy)
            return stop({.stop = ReplaceOutcome::Stop::BackupIncomplete, .files = {c.name}});
        old.push_back({c.name, l.held, copy.value_or(QByteArray())});
    }

    // Every file must be writable, and the disk must have room for all of them, before the first
    // is touched. A file that changed since the backup was made would be lost by a putting back.
    struct statvfs fs {};
    const bool haveRoom = ::statvfs(QFile::encodeName(gamePath_).constData(), &fs) == 0;
    const unsigned long block = haveRoom && fs.f_frsize > 0 ? fs.f_frsize : 4096;
    // Root may use the blocks kept back for it.
    const unsigned long long room =
        haveRoom ? (::geteuid() == 0 ? fs.f_bfree : fs.f_bavail) * (unsigned long long)(block) : ~0ULL;
    unsigned long long needed = 0;
    for (std::size_t i = 0, k = 0; i < changes.size(); ++i) {
        const FileChange& c = changes[i];
        if (!c.bytes && !c.erase) continue;
        const Old& o = old[k++];
        const QString path = sys::join(gamePath_, c.name);
        if (haveRoom && (fs.f_flag & ST_RDONLY))
            return stop({.file = c.name, .cause = textfile::faultOf(EROFS)});
        const textfile::WriteResult can = textfile::checkWritable(path);
        if (!can.ok()) return stop({.file = c.name, .cause = can});
        QByteArray now;
        const textfile::ReadStatus status = read_ ? read_->current(c.name, now) : textfile::load(path, now);
        if (status == textfile::ReadStatus::Unreadable)
            return stop({.file = c.name, .cause = {textfile::Fault::NoPermission, EACCES}});
        if ((status == textfile::ReadStatus::Ok) != o.existed || (o.existed && now != o.bytes))
            return stop({.stop = ReplaceOutcome::Stop::ChangedSinceBackup, .files = {c.name}});
        if (c.bytes) {
            // The passing file takes whole blocks, and one more for the file system's own records.
            needed += (static_cast<unsigned long long>(c.bytes->size()) + block - 1) / block * block + block;
            if (needed > room) return stop({.file = c.name, .cause = textfile::faultOf(ENOSPC)});
        }
    }

    // The record: made under a name of its own, locked, flushed, and only then given its real name,
    // so that a start-up never finds a half-written one, and a Save under way is never taken for a
    // killed one.
    recordPath_ = saveRecordPath(rootOf(set_), gamePath_);
    const QByteArray record = QFile::encodeName(recordPath_);
    const QByteArray making = record + '.' + QByteArray::number(::getpid());
    // Per file, what it held and what this Save writes into it: a start that finds the record puts
    // back only a file that holds this Save's bytes, whole or in part, never one changed since.
    QJsonArray written;
    for (std::size_t i = 0, k = 0; i < changes.size(); ++i) {
        const FileChange& c = changes[i];
        if (!c.bytes && !c.erase) continue;
        const Old& o = old[k++];
        QJsonObject entry{
            {QStringLiteral("name"), o.name},
            {QStringLiteral("old"), fingerprint(o.existed ? std::optional(o.bytes) : std::nullopt)},
            {QStringLiteral("new"), fingerprint(c.erase ? std::nullopt : c.bytes)}};
        // Only a file that exists is ever written in place.
        if (c.bytes && o.existed) {
            entry.insert(QStringLiteral("size"), c.bytes->size());
            entry.insert(QStringLiteral("pages"), QString::fromLatin1(pageHashes(*c.bytes).toBase64()));
        }
        written.append(entry);
    }
    struct stat folderId {};
    ::stat(QFile::encodeName(gamePath_).constData(), &folderId);
    const QByteArray text =
        QJsonDocument(QJsonObject{{QStringLiteral("folder"), gamePath_},
                                  {QStringLiteral("device"), QString::number(folderId.st_dev)},
                                  {QStringLiteral("inode"), QString::number(folderId.st_ino)},
                                  {QStringLiteral("set"), set_},
                                  {QStringLiteral("changes"), written},
                                  {QStringLiteral("pid"), qint64(::getpid())},
                                  {QStringLiteral("time"),
                                   QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}})
            .toJson(QJsonDocument::Compact);
    ::unlink(making.constData());
    const int fd = ::open(making.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    const auto recordFailed = [&](int error) {
        if (fd >= 0) ::close(fd);
        ::unlink(making.constData());
        return stop({.stop = ReplaceOutcome::Stop::RecordUnwritable, .cause = textfile::faultOf(error)});
    };
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || !writeAll(fd, text) || ::fsync(fd) != 0)
        return recordFailed(errno);
    if (::link(making.constData(), record.constData()) != 0) {
        if (errno != EEXIST) return recordFailed(errno);
        ::close(fd);
        ::unlink(making.constData());
        // Held by a program saving now, or left by one that was killed and not yet put back.
        const int other = ::open(record.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        const bool busy = other >= 0 && ::flock(other, LOCK_EX | LOCK_NB) != 0;
        if (other >= 0) ::close(other);
        return stop(
            {.stop = busy ? ReplaceOutcome::Stop::AnotherSave : ReplaceOutcome::Stop::EarlierSaveUnfinished});
    }
    ::unlink(making.constData());
    if (!syncFolder(rootOf(set_))) {
        const int error = errno;
        ::unlink(record.constData());
        return recordFailed(error);
    }
    record_ = fd;
    old_ = std::move(old);
    step("record written");

    // The files, in the order given. A file counts as touched before its write begins: one written in
    // place may be half new when the write fails.
    for (std::size_t i = 0, k = 0; i < changes.size(); ++i) {
        const FileChange& c = changes[i];
        if (!c.bytes && !c.erase) continue;
        Old& o = old_[k++];
        // Nothing to delete where nothing was.
        if (c.erase && !o.existed) continue;
        o.touched = true;
        const QString path = sys::join(gamePath_, c.name);
        if (c.erase) sync_.add(QFile::encodeName(gamePath_));
        const textfile::WriteResult done =
            c.erase ? textfile::erase(path) : textfile::replace(path, *c.bytes, &sync_, heldFile(c.name));
        if (!done.ok()) {
            // A new file appears only with its last step, the rename: one that failed is not there.
            if (!o.existed) o.touched = false;
            const ReplaceOutcome back = rollBack();
            return stop({.file = c.name, .cause = done, .putBack = back.putBack});
        }
        step("file replaced");
    }
    return {};
}

ReplaceOutcome SaveTransaction::commit() {
    if (record_ < 0) return {};
    if (!sync_.syncAll()) {
        const int error = errno;
        const ReplaceOutcome back = rollBack();
        return stop({.stop = ReplaceOutcome::Stop::NotFlushed,
                     .cause = textfile::faultOf(error),
                     .putBack = back.putBack});
    }
    step("folders synced");
    dropRecord();
    step("record removed");
    old_.clear();
    return {};
}

ReplaceOutcome SaveTransaction::rollBack() {
    ReplaceOutcome outcome;
    QStringList failed;
    for (auto it = old_.rbegin(); it != old_.rend(); ++it) {
        if (!it->touched) continue;
        const QString path = sys::join(gamePath_, it->name);
        QByteArray now;
        const textfile::ReadStatus status = textfile::load(path, now);
        textfile::WriteResult done;
        if (it->existed && (status != textfile::ReadStatus::Ok || now != it->bytes))
            done = textfile::replace(path, it->bytes, &sync_);
        else if (!it->existed && status != textfile::ReadStatus::Missing)
            done = textfile::removeTarget(path);
        if (!done.ok() && outcome.file.isEmpty()) {
            outcome.file = it->name;
            outcome.cause = done;
        }
        if (!done.ok()) failed << it->name;
    }
    const bool synced = sync_.syncAll();
    old_.clear();
    if (failed.isEmpty() && synced) {
        dropRecord();
        return outcome;
    }
    // The record stays, so that the next start tries again.
    if (record_ >= 0) ::close(record_);
    record_ = -1;
    outcome.putBack = false;
    outcome.stop = ReplaceOutcome::Stop::NotPutBack;
    outcome.files = failed;
    return stop(outcome);
}

void SaveTransaction::dropRecord() {
    if (record_ < 0) return;
    ::unlink(QFile::encodeName(recordPath_).constData());
    syncFolder(rootOf(set_));
    ::close(record_);
    record_ = -1;
}

ReplaceOutcome replaceFiles(const QString& gamePath, const std::vector<FileChange>& changes,
                            const QString& backupSet) {
    SaveTransaction save(gamePath, backupSet);
    const ReplaceOutcome written = save.replace(changes);
    return written.ok ? save.commit() : written;
}

namespace {
// A record's entry for one file.
struct Written {
    QString name;
    QString oldPrint; // "-": it did not exist
    QString newPrint; // "-": the Save deleted it
    qint64 size = -1;
    QByteArray pages;
};

// The record's entries, or nothing when it is not one this version wrote whole.
std::optional<std::vector<Written>> entriesOf(const QJsonObject& record) {
    const QJsonValue changes = record.value(QStringLiteral("changes"));
    if (!changes.isArray() || record.value(QStringLiteral("set")).toString().isEmpty()) return std::nullopt;
    std::vector<Written> out;
    for (const QJsonValue& v : changes.toArray()) {
        const QJsonObject o = v.toObject();
        Written w{o.value(QStringLiteral("name")).toString(), o.value(QStringLiteral("old")).toString(),
                  o.value(QStringLiteral("new")).toString(), o.value(QStringLiteral("size")).toInteger(-1),
                  QByteArray::fromBase64(o.value(QStringLiteral("pages")).toString().toLatin1())};
        if (!plainName(w.name) || w.oldPrint.isEmpty() || w.newPrint.isEmpty()) return std::nullopt;
        out.push_back(std::move(w));
    }
    return out;
}

// Moves a record Vantrim did not make out of the way, so that it is said once and never used.
QString setAside(const QByteArray& record, const QString& backupsRoot) {
    const QByteArray aside = record + ".distrusted";
    if (::rename(record.constData(), aside.constData()) != 0) return QFile::decodeName(record);
    syncFolder(backupsRoot);
    return QFile::decodeName(aside);
}
} // namespace

RecoveryReport unfinishedSave(const QString& backupsRoot, const QString& gamePath) {
    RecoveryReport report;
    report.record = saveRecordPath(backupsRoot, gamePath);
    const QByteArray record = QFile::encodeName(report.record);
    struct stat st {};
    if (::lstat(record.constData(), &st) != 0) return report;
    // A record a Save holds is that Save under way.
    const int fd = ::open(record.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    const bool saving = fd >= 0 && ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (fd >= 0) ::close(fd);
    if (!saving) report.found = RecoveryReport::Found::Pending;
    return report;
}

RecoveryReport recoverUnfinishedSave(const QString& backupsRoot, const QString& gamePath,
                                     const QStringList& names, FolderLock* held) {
    using F = RecoveryReport::Found;
    using D = RecoveryReport::Distrust;
    RecoveryReport report;
    report.record = saveRecordPath(backupsRoot, gamePath);
    const QByteArray record = QFile::encodeName(report.record);
    struct stat st {};
    if (::lstat(record.constData(), &st) != 0) {
        if (errno != ENOENT) {
            report.found = F::RecordUnreadable;
            report.error = errno;
            return report;
        }
        // No record: passing files alone are what a Save killed before its record (or one of an older
        // version) left. The game's files themselves were never half written.
        QStringList removed;
        for (const QString& path : textfile::removeLeftovers(gamePath, names))
            removed << QFileInfo(path).fileName();
        if (!removed.isEmpty()) {
            report.found = F::Leftovers;
            report.files = removed;
        }
        return report;
    }

    // Only a record in a folder that is the user's alone is believed.
    if (const FolderTrust t = folderTrust(backupsRoot); t != FolderTrust::Ok) {
        report.found = F::Distrusted;
        report.distrust = t == FolderTrust::Foreign ? D::ForeignFolder : D::OpenFolder;
        return report;
    }
    // Under the folder's lock, so that two starts do not both put back, and no Save finishes between
    // the look at a file and its putting back. One that holds the lock is saving: it puts back first.
    std::optional<FolderLock> own;
    if (!held || !held->held()) {
        own.emplace(backupsRoot, gamePath);
        if (!own->acquire(FolderLock::kWaitMs)) {
            if (own->problem() == FolderLock::Problem::Busy) return report;
            report.found = F::RecordUnreadable;
            report.error = own->error() ? own->error() : EACCES;
            return report;
        }
    }
    // Read again under the lock: a start that ran meanwhile may have put it back already.
    if (::lstat(record.constData(), &st) != 0) return report;
    const auto distrusted = [&](D why, bool moveAside) {
        report.found = F::Distrusted;
        report.distrust = why;
        if (moveAside) report.record = setAside(record, backupsRoot);
        return report;
    };
    // Only the user's own record is believed.
    if (S_ISLNK(st.st_mode)) return distrusted(D::Link, true);
    if (st.st_uid != ::geteuid()) return distrusted(D::Foreign, true);
    if (!S_ISREG(st.st_mode)) return distrusted(D::NotAFile, true);
    const int fd = ::open(record.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        report.found = F::RecordUnreadable;
        report.error = errno;
        return report;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || opened.st_ino != st.st_ino || opened.st_dev != st.st_dev) {
        ::close(fd);
        report.found = F::RecordUnreadable;
        report.error = EAGAIN;
        return report;
    }
    // A program that holds the record is saving now (without the folder's lock: an older version).
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return report;
    }
    const QJsonObject saved = QJsonDocument::fromJson(readAll(fd)).object();
    ::close(fd);
    step("recovery under way");
    const auto entries = entriesOf(saved);
    if (!entries) {
        // Cut short, empty or not a record at all: whether the files are whole cannot be told. It stays,
        // and is said at every start, until the user saves or restores over it.
        report.found = F::RecordUnreadable;
        return report;
    }
    const QString set = saved.value(QStringLiteral("set")).toString();
    report.set = set;

    // The game folder by what it was when the Save began, not by its name: a folder moved away and
    // replaced (by another account's link, say) takes nothing.
    struct stat folder {};
    if (textfile::isForeignLink(gamePath) || ::stat(QFile::encodeName(gamePath).constData(), &folder) != 0 ||
        QString::number(folder.st_dev) != saved.value(QStringLiteral("device")).toString() ||
        QString::number(folder.st_ino) != saved.value(QStringLiteral("inode")).toString())
        return distrusted(D::OtherFolder, false);

    // Only a set inside the backups folder, the user's own through and through.
    const QString root = QDir::cleanPath(backupsRoot) + u'/';
    const bool inside = QDir::cleanPath(set).startsWith(root) && QDir::cleanPath(set) == set &&
                        Backups::isSetName(QFileInfo(set).fileName());
    QByteArray manifestBytes;
    const Backups::Trust manifestTrust =
        inside ? Backups::readSetFile(set, QLatin1String(Backups::kManifest), manifestBytes)
               : Backups::Trust::Foreign;
    QJsonParseError parsed{};
    const QJsonObject manifest = QJsonDocument::fromJson(manifestBytes, &parsed).object();
    const auto unusable = [&](Backups::Trust trust, const QString& part) {
        report.found = F::BackupUnreadable;
        report.setTrust = trust;
        report.setPart = part;
        // The record stays: the files may still be put back once the set is whole again.
        report.failed = true;
        return report;
    };
    if (manifestTrust != Backups::Trust::Ok)
        return unusable(manifestTrust, QLatin1String(Backups::kManifest));
    if (parsed.error != QJsonParseError::NoError)
        return unusable(Backups::Trust::NotFile, QLatin1String(Backups::kManifest));

    // Each file: left as it is when it holds what it held before the Save, or anything but that Save's
    // bytes (another Save finished since, or the user edited it); put back when it holds the Save's
    // bytes, whole or written part way.
    QStringList putBack;
    QStringList failed;
    textfile::WriteResult firstCause;
    textfile::FolderSync sync;
    struct Plan {
        const Written* entry;
        std::optional<QByteArray> old;
    };
    std::vector<Plan> plans;
    for (const Written& w : *entries) {
        if (!names.contains(w.name)) continue;
        const Listed l = listed(manifest, w.name);
        std::optional<QByteArray> old;
        if (w.oldPrint != u"-") {
            QByteArray copy;
            const Backups::Trust t =
                l.held ? Backups::readSetFile(set, w.name, copy) : Backups::Trust::Missing;
            if (t != Backups::Trust::Ok) return unusable(t, w.name);
            if (copy.size() != l.size || fingerprint(copy) != w.oldPrint)
                return unusable(Backups::Trust::NotFile, w.name);
            old = std::move(copy);
        } else if (!l.missing) {
            return unusable(Backups::Trust::NotFile, w.name);
        }
        plans.push_back({&w, std::move(old)});
    }
    for (const Plan& plan : plans) {
        const Written& w = *plan.entry;
        const QString path = sys::join(gamePath, w.name);
        QByteArray now;
        const textfile::ReadStatus status = textfile::load(path, now);
        const std::optional<QByteArray> current =
            status == textfile::ReadStatus::Ok ? std::optional<QByteArray>(std::move(now)) : std::nullopt;
        if (status != textfile::ReadStatus::Unreadable && fingerprint(current) == w.oldPrint) continue;
        // A file that is gone is made again: that overwrites nothing.
        const bool ours =
            status != textfile::ReadStatus::Unreadable &&
            (!current || fingerprint(current) == w.newPrint ||
             (current && plan.old && w.size >= 0 && partWritten(*current, *plan.old, w.size, w.pages)));
        if (!ours) {
            report.kept << w.name;
            continue;
        }
        const textfile::WriteResult done =
            plan.old ? textfile::replace(path, *plan.old, &sync) : textfile::removeTarget(path);
        if (!done.ok()) {
            if (firstCause.ok()) firstCause = done;
            failed << w.name;
        } else {
            putBack << w.name;
        }
    }
    textfile::removeLeftovers(gamePath, names);
    sync.syncAll();

    if (!failed.isEmpty()) {
        report.failed = true;
        report.found = F::NotPutBack;
        report.files = failed;
        report.cause = firstCause;
    } else if (!putBack.isEmpty()) {
        report.found = F::PutBack;
        report.files = putBack;
    } else {
        report.found = F::NothingChanged;
    }
    // A record whose files could not be put back stays, so that the fact is not lost.
    if (!report.failed) {
        ::unlink(record.constData());
        syncFolder(backupsRoot);
    }
    return report;
}

void dropUnusableRecord(const QString& backupsRoot, const QString& gamePath, const RecoveryReport& found) {
    using F = RecoveryReport::Found;
    if (found.found != F::RecordUnreadable && found.found != F::BackupUnreadable &&
        !(found.found == F::Distrusted && found.distrust == RecoveryReport::Distrust::OtherFolder))
        return;
    if (::unlink(QFile::encodeName(saveRecordPath(backupsRoot, gamePath)).constData()) == 0)
        syncFolder(backupsRoot);
}

void removeOwnLeftovers(const QString& backupsRoot) {
    const time_t before = ::time(nullptr) - 60;
    const auto oldOwn = [&](const QString& path, bool folder) {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && st.st_uid == ::geteuid() &&
               (folder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode)) && st.st_mtime < before;
    };
    // A record being made, under its passing name, by a program that was killed then.
    static const QRegularExpression making(QStringLiteral("^saving-[0-9a-f]{16}\\.json\\.[0-9]+$"));
    for (const QString& name : QDir(backupsRoot).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString path = sys::join(backupsRoot, name);
        if (making.match(name).hasMatch() && oldOwn(path, false))
            ::unlink(QFile::encodeName(path).constData());
    }
    // The scratch folders the preferences are staged in.
    static const QRegularExpression scratch(QStringLiteral("^vantrim-[A-Za-z0-9]{6}$"));
    QStringList places{QDir::tempPath(), QStringLiteral("/dev/shm")};
    if (const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR"); !runtime.isEmpty())
        places << runtime;
    for (const QString& place : places)
        for (const QString& name : QDir(place).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
            const QString path = sys::join(place, name);
            if (scratch.match(name).hasMatch() && oldOwn(path, true)) QDir(path).removeRecursively();
        }
}

FolderLock::FolderLock(const QString& backupsRoot, const QString& gamePath) {
    path_ = saveRecordPath(backupsRoot, gamePath);
    path_.replace(QStringLiteral("/saving-"), QStringLiteral("/lock-"));
    path_.chop(5); // ".json"
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_); // closing lets go of the lock
}

bool FolderLock::acquire(int waitMs) {
    if (fd_ >= 0) return true;
    problem_ = Problem::None;
    error_ = 0;
    const auto refuse = [&](Problem why, int error) {
        problem_ = why;
        error_ = error;
        return false;
    };
    const QString root = QFileInfo(path_).path();
    const QByteArray rootName = QFile::encodeName(root);
    QDir().mkpath(QFileInfo(root).path());
    if (::mkdir(rootName.constData(), 0700) != 0 && errno != EEXIST)
        return refuse(errno == EROFS ? Problem::ReadOnly : Problem::Other, errno);
    struct stat st {};
    if (::stat(rootName.constData(), &st) != 0) return refuse(Problem::Other, errno);
    switch (trustOf(st)) {
    case FolderTrust::Ok:
        break;
    case FolderTrust::Foreign:
        return refuse(Problem::Foreign, 0);
    case FolderTrust::OpenToOthers:
        return refuse(Problem::OpenToOthers, 0);
    case FolderTrust::Missing:
    case FolderTrust::NotAFolder:
        return refuse(Problem::Other, ENOTDIR);
    }
    // A backups folder made by an earlier release may be open to others' eyes: the copies hold passwords.
    if ((st.st_mode & 077) != 0) ::chmod(rootName.constData(), 0700);
    const QByteArray name = QFile::encodeName(path_);
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // A lock on a disk mounted read-only: the file may be there already, and a lock needs no writing.
    if (fd < 0 && errno == EROFS) {
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            return refuse(errno == ENOENT  ? Problem::ReadOnly
                          : errno == ELOOP ? Problem::Link
                                           : Problem::Other,
                          errno == ENOENT ? EROFS : errno);
    }
    if (fd < 0) {
        const int error = errno;
        struct stat file {};
        if (error == ELOOP) return refuse(Problem::Link, error);
        if (::lstat(name.constData(), &file) == 0 && file.st_uid != ::geteuid())
            return refuse(Problem::Foreign, error);
        return refuse(Problem::Other, error);
    }
    struct stat file {};
    if (::fstat(fd, &file) != 0 || file.st_uid != ::geteuid() || !S_ISREG(file.st_mode)) {
        ::close(fd);
        return refuse(file.st_uid != ::geteuid() ? Problem::Foreign : Problem::Other, 0);
    }
    for (int waited = 0;; waited += 100) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return true;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        if (waited >= waitMs) {
            ::close(fd);
            return refuse(Problem::Busy, EWOULDBLOCK);
        }
        ::usleep(100 * 1000);
    }
    const int error = errno;
    ::close(fd);
    return refuse(Problem::Other, error);
}
