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
#include <cerrno>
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
        if (n <= 0 || out.size() > (1 << 20)) return out;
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

} // namespace

namespace savetxn {
void setStepHook(StepHook hook) {
    g_hook = hook;
}
} // namespace savetxn

QString saveRecordPath(const QString& backupsRoot, const QString& gamePath) {
    QString folder = QFileInfo(gamePath).canonicalFilePath();
    if (folder.isEmpty()) folder = QDir::cleanPath(QFileInfo(gamePath).absoluteFilePath());
    const QByteArray id =
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return sys::join(backupsRoot, QStringLiteral("saving-") + QLatin1String(id) + QStringLiteral(".json"));
}

SaveTransaction::SaveTransaction(QString gamePath, QString backupSet)
    : gamePath_(std::move(gamePath)), set_(std::move(backupSet)) {}

SaveTransaction::~SaveTransaction() {
    if (record_ >= 0) rollBack();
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
        const textfile::ReadStatus status = textfile::load(path, now);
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
    QJsonArray names;
    for (const Old& o : old)
        names.append(o.name);
    const QByteArray text =
        QJsonDocument(QJsonObject{{QStringLiteral("folder"), gamePath_},
                                  {QStringLiteral("set"), set_},
                                  {QStringLiteral("files"), names},
                                  {QStringLiteral("pid"), qint64(::getpid())},
                                  {QStringLiteral("time"),
                                   QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}})
            .toJson();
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
            c.erase ? textfile::erase(path) : textfile::replace(path, *c.bytes, &sync_);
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

RecoveryReport recoverUnfinishedSave(const QString& backupsRoot, const QString& gamePath,
                                     const QStringList& names) {
    RecoveryReport report;
    const QByteArray record = QFile::encodeName(saveRecordPath(backupsRoot, gamePath));
    const int fd = ::open(record.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // No record: passing files alone are what a Save killed before its record (or one of an older
        // version) left. The game's files themselves were never half written.
        QStringList removed;
        for (const QString& path : textfile::removeLeftovers(gamePath, names))
            removed << QFileInfo(path).fileName();
        if (!removed.isEmpty()) {
            report.found = RecoveryReport::Found::Leftovers;
            report.files = removed;
        }
        return report;
    }
    // A program that holds the record is saving now: its files are its own business.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return report;
    }
    const QJsonObject saved = QJsonDocument::fromJson(readAll(fd)).object();
    const QString set = saved.value(QStringLiteral("set")).toString();
    QStringList files;
    for (const QJsonValue& v : saved.value(QStringLiteral("files")).toArray())
        if (names.contains(v.toString())) files << v.toString();

    // Only a set of the backups folder itself: a record never sends a write elsewhere.
    const bool ownSet = !set.isEmpty() && QDir::cleanPath(rootOf(set)) == QDir::cleanPath(backupsRoot) &&
                        Backups::isSetName(QFileInfo(set).fileName());
    const auto manifest = ownSet ? manifestOf(set) : std::nullopt;
    QStringList putBack;
    QStringList failed;
    textfile::WriteResult firstCause;
    textfile::FolderSync sync;
    if (manifest) {
        for (const QString& name : files) {
            const Listed l = listed(*manifest, name);
            const QString path = sys::join(gamePath, name);
            QByteArray now;
            const textfile::ReadStatus status = textfile::load(path, now);
            textfile::WriteResult done;
            bool changed = false;
            if (l.held) {
                const auto copy = copyIn(set, name, l.size);
                if (!copy) {
                    failed << name;
                    continue;
                }
                changed = status != textfile::ReadStatus::Ok || now != *copy;
                if (changed) done = textfile::replace(path, *copy, &sync);
            } else if (l.missing) {
                changed = status != textfile::ReadStatus::Missing;
                if (changed) done = textfile::removeTarget(path);
            } else {
                failed << name;
                continue;
            }
            if (!done.ok()) {
                if (firstCause.ok()) firstCause = done;
                failed << name;
            } else if (changed) {
                putBack << name;
            }
        }
    }
    textfile::removeLeftovers(gamePath, names);
    sync.syncAll();

    report.set = set;
    if (!manifest) {
        report.found = RecoveryReport::Found::BackupUnreadable;
    } else if (!failed.isEmpty()) {
        report.failed = true;
        report.found = RecoveryReport::Found::NotPutBack;
        report.files = failed;
        report.cause = firstCause;
    } else if (!putBack.isEmpty()) {
        report.found = RecoveryReport::Found::PutBack;
        report.files = putBack;
    } else {
        report.found = RecoveryReport::Found::NothingChanged;
    }
    // A record whose files could not be put back stays, so that the fact is not lost.
    if (!report.failed) {
        ::unlink(record.constData());
        syncFolder(backupsRoot);
    }
    ::close(fd);
    return report;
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
    QDir().mkpath(QFileInfo(path_).path());
    ::chmod(QFile::encodeName(QFileInfo(path_).path()).constData(), 0700);
    const int fd =
        ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    for (int waited = 0;; waited += 100) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return true;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        if (waited >= waitMs) break;
        ::usleep(100 * 1000);
    }
    ::close(fd);
    return false;
}
