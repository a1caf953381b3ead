// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/save/backups.h"

#include "core/io/system.h"
#include "core/io/textfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimeZone>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {
// A folder of the user's own, not a link: what a set (or a folder of sets) must be to be read.
bool isOwnFolder(const QString& path, struct stat& st) {
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid();
}

// A set's name: UTC date and time to the millisecond, so that names sort in the order the sets were
// made whatever the time zone or daylight saving does; a second set within the same millisecond gets
// "-1", "-2" and so on.
const QRegularExpression& setName() {
    static const QRegularExpression re(QStringLiteral("^(\\d{8}-\\d{9})(?:-(\\d+))?$"));
    return re;
}

std::pair<QString, long long> sortKey(const QString& name) {
    const auto m = setName().match(name);
    return {m.captured(1), m.captured(2).toLongLong()};
}

// A set that a killed backup left without its manifest is cleared away once it is this old, so that
// a backup running at the same moment in another window is never disturbed.
constexpr time_t kHalfMadeAge = 60;

class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// The names in a folder, straight from the directory: no file's details are looked up.
QStringList namesIn(const QString& folder) {
    QStringList names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir))
        names << QFile::decodeName(entry->d_name);
    ::closedir(dir);
    return names;
}

Backups::Trust trustOf(const struct stat& st) {
    if (S_ISLNK(st.st_mode)) return Backups::Trust::Link;
    if (st.st_uid != ::geteuid()) return Backups::Trust::Foreign;
    return Backups::Trust::Ok;
}
} // namespace

Backups::Backups(QString root) : root_(root.isEmpty() ? defaultRoot() : std::move(root)) {}

QString Backups::defaultRoot() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/vantrim/backups");
}

bool Backups::makeRoot() const {
    const QByteArray name = QFile::encodeName(root_);
    if (!QDir().mkpath(QFileInfo(root_).path())) return false;
    if (::mkdir(name.constData(), 0700) == 0) return true;
    if (errno != EEXIST) return false;
    // A backups folder made by an earlier release may be open to others; only the user may look into
    // it, since the copies hold passwords.
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    if (st.st_uid == ::geteuid() && (st.st_mode & 077) != 0) ::chmod(name.constData(), 0700);
    return true;
}

QString Backups::folderKey(const QString& gamePath) {
    // The same key names the folder's Save record and lock beside it.
    QString folder = QFileInfo(gamePath).canonicalFilePath();
    if (folder.isEmpty()) folder = QDir::cleanPath(QFileInfo(gamePath).absoluteFilePath());
    return QString::fromLatin1(
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

bool Backups::isFolderKey(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^[0-9a-f]{16}$"));
    return re.match(name).hasMatch();
}

QString Backups::setsFolder(const QString& gamePath) const {
    return sys::join(root_, folderKey(gamePath));
}

QString Backups::rootOfSet(const QString& setFolder) {
    const QFileInfo parent(QFileInfo(setFolder).absolutePath());
    return isFolderKey(parent.fileName()) ? parent.absolutePath() : parent.absoluteFilePath();
}

bool Backups::ownFolder(const QString& folder) {
    const QByteArray name = QFile::encodeName(folder);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
    if ((st.st_mode & 077) != 0) ::chmod(name.constData(), 0700);
    return true;
}

QStringList Backups::flatSetNames() const {
    QStringList sets;
    // A thousand folders' own folders and locks sit here too: most names are passed over unmatched.
    for (const QString& name : namesIn(root_))
        if (name.size() >= 18 && name.front().isDigit() && name.at(8) == u'-' && isSetName(name))
            sets << name;
    return sets;
}

void Backups::adoptFlatSets() const {
    const QStringList flat = flatSetNames();
    if (flat.isEmpty()) return;
    // Only what this user made: the same rules as reading a set.
    QHash<QString, QStringList> byFolder;
    for (const QString& name : flat) {
        const QString path = sys::join(root_, name);
        struct stat st {};
        if (!isOwnFolder(path, st)) continue;
        QByteArray manifest;
        const Trust t = readSetFile(path, QLatin1String(kManifest), manifest);
        // What a killed backup of an earlier version left: it can never be restored.
        if (t == Trust::Missing && st.st_mtime < ::time(nullptr) - kHalfMadeAge)
            QDir(path).removeRecursively();
        if (t != Trust::Ok) continue;
        const QString of =
            QJsonDocument::fromJson(manifest).object().value(QStringLiteral("folder")).toString();
        if (of.isEmpty()) continue;
        byFolder[folderKey(of)] << name;
    }
    textfile::FolderSync sync;
    for (auto it = byFolder.cbegin(); it != byFolder.cend(); ++it) {
        const QString into = sys::join(root_, it.key());
        if (::mkdir(QFile::encodeName(into).constData(), 0700) != 0 && errno != EEXIST) continue;
        if (!ownFolder(into)) continue;
        QStringList moved;
        bool failed = false;
        for (const QString& name : it.value()) {
            const QByteArray from = QFile::encodeName(sys::join(root_, name));
            const QByteArray to = QFile::encodeName(sys::join(into, name));
            // Never onto a set of the same name.
            if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
                moved << name;
                continue;
            }
            // Another program moving the same sets at the same moment.
            struct stat st {};
            if (errno == ENOENT && ::lstat(to.constData(), &st) == 0) continue;
            failed = true;
            break;
        }
        if (failed) {
            // All or none: a folder's sets never end up split between the two places.
            for (const QString& name : std::as_const(moved))
                ::renameat2(AT_FDCWD, QFile::encodeName(sys::join(into, name)).constData(), AT_FDCWD,
                            QFile::encodeName(sys::join(root_, name)).constData(), RENAME_NOREPLACE);
            continue;
        }
        sync.add(QFile::encodeName(into));
    }
    sync.add(QFile::encodeName(root_));
    sync.syncAll();
}

bool Backups::backUp(const QString& folder, const QStringList& names, const QDateTime& when) {
    return backUp(FolderSnapshot::read(folder, names), when);
}

bool Backups::backUp(const FolderSnapshot& read, const QDateTime& when) {
    const QString& folder = read.gamePath();
    lastSet_.clear();
    lastFault_ = {};
    // The system's reason for the step that failed, for the message.
    const auto failed = [this] {
        lastFault_ = textfile::faultOf(errno);
        return false;
    };
    // Every file is read before the set is made: one that cannot be read cannot be kept. What another
    // account's link names is none of this user's files: reading refuses it, so it is not copied.
    struct Old {
        QString name;
        QByteArray bytes;
        bool exists;
    };
    std::vector<Old> old;
    for (const FolderSnapshot::File& f : read.files()) {
        if (f.status == textfile::ReadStatus::Unreadable) {
            lastSet_ = root_;
            return false;
        }
        old.push_back({f.name, f.bytes, f.status == textfile::ReadStatus::Ok});
    }

    const QDateTime now = when.isValid() ? when.toUTC() : QDateTime::currentDateTimeUtc();
    const QString sets = setsFolder(folder);
    const QString base = sys::join(sets, now.toString(QStringLiteral("yyyyMMdd-HHmmsszzz")));
    lastSet_ = base;
    if (!makeRoot()) return failed();
    // Earlier sets of this folder among them before pruning counts them.
    adoptFlatSets();
    const bool newSets = ::mkdir(QFile::encodeName(sets).constData(), 0700) == 0;
    if (!newSets && errno != EEXIST) return failed();
    // A link or another account's folder in its place is never written into.
    if (!ownFolder(sets)) return false;

    // mkdir refuses a folder that exists, so a set is never shared with an earlier one. Only the user
    // may look into a set: the copies hold what the game files held, passwords included.
    bool made = false;
    for (int n = 0; n < 10000 && !made; ++n) {
        const QString candidate = n == 0 ? base : base + QLatin1Char('-') + QString::number(n);
        if (::mkdir(QFile::encodeName(candidate).constData(), 0700) != 0) {
            if (errno == EEXIST) continue;
            return failed();
        }
        lastSet_ = candidate;
        made = true;
    }
    if (!made) return false;

    // Copies of the old bytes in files of their own (never a second name for a live file, never a
    // copy of a link), and a manifest that says what was there and what was not, all on the disk
    // before any game file is replaced.
    QJsonArray files;
    QJsonArray missing;
    textfile::FolderSync sync;
    bool ok = true;
    for (const Old& o : old) {
        if (!o.exists) {
            missing.append(o.name);
            continue;
        }
        if (ok) {
            const textfile::WriteResult w = textfile::replace(sys::join(lastSet_, o.name), o.bytes, &sync);
            if (!w.ok()) lastFault_ = w;
            ok = w.ok();
        }
        files.append(QJsonObject{{QStringLiteral("name"), o.name}, {QStringLiteral("size"), o.bytes.size()}});
    }
    const QJsonObject manifest{{QStringLiteral("folder"), folder},
                               {QStringLiteral("time"), now.toString(Qt::ISODateWithMs)},
                               {QStringLiteral("files"), files},
                               {QStringLiteral("missing"), missing}};
    if (ok) {
        const textfile::WriteResult w = textfile::replace(sys::join(lastSet_, QLatin1String(kManifest)),
                                                          QJsonDocument(manifest).toJson(), &sync);
        if (!w.ok()) lastFault_ = w;
        ok = w.ok();
    }
    sync.add(QFile::encodeName(sets));
    if (newSets) sync.add(QFile::encodeName(root_));
    if (ok && !sync.syncAll()) {
        lastFault_ = textfile::faultOf(errno);
        ok = false;
    }
    if (!ok) {
        // Half a set would look like a good one later: take it away.
        QDir(lastSet_).removeRecursively();
        return false;
    }
    prune(folder, now);
    return true;
}

bool Backups::isSetName(const QString& name) {
    return setName().match(name).hasMatch();
}

QDateTime Backups::setTime(const QString& setFolder) {
    // The name, not the manifest: the name is what mkdir made unique, and a manifest that was edited
    // must not move a set up or down the list.
    const auto m = setName().match(QFileInfo(setFolder).fileName());
    QDateTime t = QDateTime::fromString(m.captured(1), QStringLiteral("yyyyMMdd-HHmmsszzz"));
    t.setTimeZone(QTimeZone::utc());
    return t;
}

bool Backups::olderName(const QString& a, const QString& b) {
    return sortKey(QFileInfo(a).fileName()) < sortKey(QFileInfo(b).fileName());
}

Backups::Trust Backups::checkSet(const QString& setFolder) {
    struct stat st {};
    if (::lstat(QFile::encodeName(setFolder).constData(), &st) != 0) return Trust::Missing;
    const Trust t = trustOf(st);
    if (t != Trust::Ok) return t;
    return S_ISDIR(st.st_mode) ? Trust::Ok : Trust::NotFile;
}

Backups::Trust Backups::readSetFile(const QString& setFolder, const QString& name, QByteArray& out) {
    out.clear();
    // Opened without following a link at either step, and checked on the open descriptors, so that
    // nothing swapped in between the look and the read is believed.
    const Fd dir(
        ::open(QFile::encodeName(setFolder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (dir.get() < 0)
        return errno == ENOENT ? Trust::Missing : errno == ELOOP ? Trust::Link : Trust::NotFile;
    struct stat st {};
    if (::fstat(dir.get(), &st) != 0) return Trust::NotFile;
    if (st.st_uid != ::geteuid()) return Trust::Foreign;
    const QByteArray file = QFile::encodeName(name);
    if (::fstatat(dir.get(), file.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Trust::Missing : Trust::NotFile;
    if (const Trust t = trustOf(st); t != Trust::Ok) return t;
    if (!S_ISREG(st.st_mode)) return Trust::NotFile;
    const Fd fd(
        ::openat(dir.get(), file.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) return errno == ELOOP ? Trust::Link : Trust::NotFile;
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > textfile::kLargest)
        return Trust::NotFile;
    if (st.st_uid != ::geteuid()) return Trust::Foreign;
    QByteArray bytes(qsizetype(st.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Trust::NotFile;
        if (n == 0) break;
        got += n;
    }
    bytes.truncate(got);
    out = std::move(bytes);
    return Trust::Ok;
}

QString Backups::manifestFolder(const QString& setFolder) {
    QByteArray bytes;
    if (readSetFile(setFolder, QLatin1String(kManifest), bytes) != Trust::Ok) return {};
    return QJsonDocument::fromJson(bytes).object().value(QStringLiteral("folder")).toString();
}

bool Backups::sameFolder(const QString& a, const QString& b) {
    if (QDir::cleanPath(a) == QDir::cleanPath(b)) return true;
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

void Backups::prune(const QString& folder, const QDateTime& now) const {
    // Only the user's own real folders named like a set, straight inside the folder's own sets folder:
    // a link there (to anywhere) or another account's folder is never followed or removed.
    const QString sets = setsFolder(folder);
    const QString made = QFileInfo(lastSet_).fileName();
    const QString nowName = now.toString(QStringLiteral("yyyyMMdd-HHmmsszzz"));
    const time_t halfMadeBefore = ::time(nullptr) - kHalfMadeAge;
    QHash<QString, bool> ours; // by the folder a manifest names: whether it is `folder`
    QStringList ownSets;
    QDirIterator it(sets, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (!isSetName(name) || name == made) continue;
        const QString path = it.filePath();
        struct stat st {};
        if (!isOwnFolder(path, st)) continue;
        QByteArray manifest;
        const Trust t = readSetFile(path, QLatin1String(kManifest), manifest);
        if (t == Trust::Missing) {
            // What a killed backup left: it can never be restored, and it must not crowd out good sets.
            if (st.st_mtime < halfMadeBefore) QDir(path).removeRecursively();
            continue;
        }
        if (t != Trust::Ok) continue;
        // A set dated after the one just made (a clock that was wrong, or a planted name) neither
        // counts among the newest nor is removed: the user decides about it.
        if (sortKey(name).first > nowName) continue;
        const QString of =
            QJsonDocument::fromJson(manifest).object().value(QStringLiteral("folder")).toString();
        auto known = ours.constFind(of);
        if (known == ours.cend()) known = ours.insert(of, !of.isEmpty() && sameFolder(of, folder));
        if (*known) ownSets << name;
    }
    // The set just made is among the newest; so are the kKeep - 1 newest others of the same folder.
    if (ownSets.size() < kKeep) return;
    std::sort(ownSets.begin(), ownSets.end(),
              [](const QString& a, const QString& b) { return sortKey(a) > sortKey(b); });
    for (qsizetype i = kKeep - 1; i < ownSets.size(); ++i)
        QDir(sys::join(sets, ownSets[i])).removeRecursively();
}
