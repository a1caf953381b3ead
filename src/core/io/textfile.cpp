// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <unordered_map>
#include <utility>

namespace {
// 0x80..0x9F of Windows-1252; the undefined five map to themselves.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

const std::unordered_map<char16_t, char>& reverseHigh() {
    static const auto* map = [] {
        auto* m = new std::unordered_map<char16_t, char>;
        for (int i = 0; i < 32; ++i)
            (*m)[kHigh[i]] = static_cast<char>(0x80 + i);
        return m;
    }();
    return *map;
}
} // namespace

namespace ansi {
QString decode(const QByteArray& bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHigh[b - 0x80]) : QChar(b);
    }
    return out;
}

QByteArray encode(const QString& text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    char* d = out.data();
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            d[n++] = static_cast<char>(c);
        } else {
            const auto& m = reverseHigh();
            const auto it = m.find(c);
            if (it != m.end()) {
                d[n++] = it->second;
            } else {
                // A surrogate pair is one character: one "?".
                if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
                d[n++] = '?';
            }
        }
    }
    out.truncate(n);
    return out;
}

bool isUtf8(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return !utf8.hasError();
}

QString decodeText(const QByteArray& bytes) {
    bool ascii = true;
    for (const char c : bytes)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii || !isUtf8(bytes)) return decode(bytes);
    return QString::fromUtf8(bytes);
}
} // namespace ansi

void ItemReader::skipTerminator() {
    if (pos_ >= data_.size()) return;
    const char c = data_[pos_];
    if (c == ',' || c == '\n') {
        ++pos_;
    } else if (c == '\r') {
        ++pos_;
        if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    }
}

QByteArray ItemReader::peekLine() const {
    qsizetype end = pos_;
    while (end < data_.size() && data_[end] != '\r' && data_[end] != '\n')
        ++end;
    return data_.mid(pos_, end - pos_);
}

void ItemReader::skipLine() {
    while (pos_ < data_.size() && data_[pos_] != '\r' && data_[pos_] != '\n')
        ++pos_;
    skipTerminator();
}

bool ItemReader::next(QByteArray& item) {
    item.clear();
    const qsizetype n = data_.size();
    if (pos_ >= n) return false;
    while (pos_ < n && data_[pos_] == ' ')
        ++pos_;
    if (pos_ < n && data_[pos_] == '"') {
        const qsizetype start = ++pos_;
        qsizetype close = data_.indexOf('"', start);
        if (close < 0) close = n;
        item = data_.mid(start, close - start);
        pos_ = close < n ? close + 1 : n;
        // Whatever stands between the closing quote and the end of the item is dropped.
        while (pos_ < n && data_[pos_] != ',' && data_[pos_] != '\r' && data_[pos_] != '\n')
            ++pos_;
        skipTerminator();
        return true;
    }
    const qsizetype start = pos_;
    while (pos_ < n && data_[pos_] != ',' && data_[pos_] != '\r' && data_[pos_] != '\n')
        ++pos_;
    item = data_.mid(start, pos_ - start);
    skipTerminator();
    return true;
}

namespace textfile {
namespace {
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    // Gives the descriptor up to the caller, who closes it.
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

WriteResult failure(Fault fault, int error = 0) {
    return {fault, error};
}

// The fault of the last system call that failed.
WriteResult lastError() {
    return faultOf(errno);
}

bool writeAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        p += n;
        left -= n;
    }
    return true;
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray baseOf(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

// Where a write or a deletion of `path` lands: a symbolic link is followed to the file it names only
// when the link belongs to the user running the program, so that a link planted in a shared folder
// cannot send a write outside it. Nothing when a link is refused or cannot be followed.
std::optional<QByteArray> landingPath(QByteArray path, bool& isLink) {
    isLink = false;
    for (int hops = 0; hops <= 40; ++hops) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        if (st.st_uid != ::geteuid()) return std::nullopt;
        isLink = true;
        QByteArray link(PATH_MAX, Qt::Uninitialized);
        const ssize_t n = ::readlink(path.constData(), link.data(), size_t(link.size()));
        if (n <= 0 || n >= link.size()) return std::nullopt;
        link.truncate(n);
        path = link.startsWith('/') ? link : folderOf(path) + '/' + link;
    }
    return std::nullopt;
}

// A file whose owner has no write permission is write-protected for everyone: root too, who could
// write it all the same.
bool writeProtected(const struct stat& st) {
    return (st.st_mode & S_IWUSR) == 0;
}

// What stands in the way of writing the existing file `st` at `target`, if anything.
WriteResult refusal(const QByteArray& target, const struct stat& st) {
    if (!S_ISREG(st.st_mode)) return failure(Fault::NotAFile);
    if (writeProtected(st)) return failure(Fault::WriteProtected);
    if (::access(target.constData(), W_OK) != 0) return lastError();
    return {};
}

// The names of a file's extended attributes (its ACL among them, as system.posix_acl_access), or
// nothing when they cannot be listed. A file system without them has none.
std::optional<QList<QByteArray>> attributeNames(int fd) {
    for (int tries = 0; tries < 4; ++tries) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0) {
            if (errno == ENOTSUP) return QList<QByteArray>();
            return std::nullopt;
        }
        QByteArray list(size, Qt::Uninitialized);
        const ssize_t got = size == 0 ? 0 : ::flistxattr(fd, list.data(), size_t(list.size()));
        if (got < 0 && errno == ERANGE) continue; // grew in between
        if (got < 0) return std::nullopt;
        list.truncate(got);
        QList<QByteArray> names = list.split('\0');
        names.removeAll(QByteArray());
        return names;
    }
    return std::nullopt;
}

std::optional<QByteArray> attribute(int fd, const QByteArray& name) {
    for (int tries = 0; tries < 4; ++tries) {
        const ssize_t size = ::fgetxattr(fd, name.constData(), nullptr, 0);
        if (size < 0) return std::nullopt;
        QByteArray value(size, Qt::Uninitialized);
        const ssize_t got = size == 0 ? 0 : ::fgetxattr(fd, name.constData(), value.data(), size_t(size));
        if (got < 0 && errno == ERANGE) continue;
        if (got < 0) return std::nullopt;
        value.truncate(got);
        return value;
    }
    return std::nullopt;
}

// Gives the new file `to` the extended attributes of `from`, and only those: an ACL the folder's
// default ACL gave the new file goes when the old file had none. False when one cannot be carried.
bool copyAttributes(int from, int to) {
    const auto wanted = attributeNames(from);
    const auto present = attributeNames(to);
    if (!wanted || !present) return false;
    for (const QByteArray& name : *present)
        if (!wanted->contains(name) && ::fremovexattr(to, name.constData()) != 0) return false;
    for (const QByteArray& name : *wanted) {
        const auto value = attribute(from, name);
        if (!value) return false;
        if (present->contains(name) && attribute(to, name) == value) continue;
        if (::fsetxattr(to, name.constData(), value->constData(), size_t(value->size()), 0) != 0)
            return false;
    }
    return true;
}

// Owner and group first: a change of owner clears the set-id bits, which the mode then puts back. The
// ACL comes after the mode, whose group bits it keeps as its mask.
bool carryIdentity(int from, const struct stat& old, int to) {
    struct stat now {};
    if (::fstat(to, &now) != 0) return false;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(to, old.st_uid, old.st_gid) != 0)
        return false;
    if (::fchmod(to, old.st_mode & 07777) != 0 || !copyAttributes(from, to)) return false;
    return ::fstat(to, &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
           (now.st_mode & 07777) == (old.st_mode & 07777);
}

bool processRuns(pid_t pid) {
    return pid > 0 && pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM);
}
} // namespace

WriteResult faultOf(int error) {
    switch (error) {
    case 0:
        return {};
    case ENOSPC:
    case EDQUOT:
        return failure(Fault::NoSpace, error);
    case EROFS:
        return failure(Fault::ReadOnlyFileSystem, error);
    case EACCES:
    case EPERM:
        return failure(Fault::NoPermission, error);
    case EISDIR:
        return failure(Fault::NotAFile, error);
    default:
        return failure(Fault::Other, error);
    }
}

namespace {
// Reads an open regular file whole from its start; false on a read error.
bool readWhole(int fd, qsizetype size, QByteArray& out) {
    out.resize(size);
    qsizetype got = 0;
    for (;;) {
        if (got == out.size()) {
            // The file may have grown since fstat; read on up to the limit.
            if (out.size() >= kLargest) break;
            out.resize(std::min<qsizetype>(kLargest, out.size() + 4096));
        }
        const ssize_t n = ::pread(fd, out.data() + got, size_t(out.size() - got), off_t(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.clear();
            return false;
        }
        if (n == 0) break;
        got += n;
    }
    out.truncate(got);
    return true;
}
} // namespace

HeldFile::~HeldFile() {
    close();
}

HeldFile::HeldFile(HeldFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), device_(other.device_), inode_(other.inode_) {}

HeldFile& HeldFile::operator=(HeldFile&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        device_ = other.device_;
        inode_ = other.inode_;
    }
    return *this;
}

void HeldFile::hold(int fd, unsigned long long device, unsigned long long inode) {
    close();
    fd_ = fd;
    device_ = device;
    inode_ = inode;
}

void HeldFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

ReadStatus load(const QString& path, QByteArray& out, Links links, HeldFile* keep) {
    out.clear();
    if (keep) keep->close();
    if (path.isEmpty()) return ReadStatus::Missing;
    QByteArray name = QFile::encodeName(path);
    // Reading keeps to the rule of writing: another account's link is not followed.
    int noFollow = 0;
    if (links == Links::OwnOnly) {
        bool isLink = false;
        const auto target = landingPath(name, isLink);
        if (!target) return ReadStatus::Unreadable;
        name = *target;
        noFollow = O_NOFOLLOW;
    }
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable;
    // A FIFO, a device, a socket or a folder is no file to read: opening some of them waits forever.
    if (!S_ISREG(st.st_mode) || st.st_size > kLargest) return ReadStatus::Unreadable;
    // Not waiting on open also covers a FIFO put in the file's place after the look above, and a link
    // put there is not followed.
    Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | noFollow));
    if (fd.get() < 0) return ReadStatus::Unreadable;
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kLargest)
        return ReadStatus::Unreadable;
    if (!readWhole(fd.get(), qsizetype(st.st_size), out)) return ReadStatus::Unreadable;
    if (keep) keep->hold(fd.release(), st.st_dev, st.st_ino);
    return ReadStatus::Ok;
}

ReadStatus reload(const QString& path, const HeldFile& held, QByteArray& out) {
    out.clear();
    if (!held.isOpen()) return load(path, out);
    bool isLink = false;
    const auto target = landingPath(QFile::encodeName(path), isLink);
    if (!target) return ReadStatus::Unreadable;
    struct stat st {};
    if (::stat(target->constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable;
    // Another file in its place (renamed over it, made anew) is read as any file is.
    if (!held.is(st.st_dev, st.st_ino)) return load(path, out);
    if (::fstat(held.descriptor(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kLargest)
        return ReadStatus::Unreadable;
    return readWhole(held.descriptor(), qsizetype(st.st_size), out) ? ReadStatus::Ok : ReadStatus::Unreadable;
}

bool read(const QString& path, QByteArray& out, Links links) {
    return load(path, out, links) == ReadStatus::Ok;
}

QString passingName(const QString& path) {
    return path + QLatin1String(kPassingSuffix) + QLatin1Char('-') + QString::number(::getpid());
}

WriteResult checkWritable(const QString& path) {
    bool isLink = false;
    const auto target = landingPath(QFile::encodeName(path), isLink);
    if (!target) return failure(Fault::ForeignLink);
    struct stat st {};
    if (::stat(target->constData(), &st) == 0) return refusal(*target, st);
    if (errno != ENOENT) return lastError();
    // A new file needs a folder that takes one.
    const QByteArray folder = folderOf(*target);
    if (::stat(folder.constData(), &st) != 0) return lastError();
    if (!S_ISDIR(st.st_mode)) return failure(Fault::NotAFile, ENOTDIR);
    if (::access(folder.constData(), W_OK | X_OK) != 0) return lastError();
    return {};
}

WriteResult replace(const QString& path, const QByteArray& bytes, FolderSync* sync, const HeldFile* held) {
    bool isLink = false;
    const auto target = landingPath(QFile::encodeName(path), isLink);
    if (!target) return failure(Fault::ForeignLink);
    struct stat old {};
    const bool exists = ::stat(target->constData(), &old) == 0;
    if (!exists && errno != ENOENT) return lastError();
    if (exists)
        if (const WriteResult refused = refusal(*target, old); !refused.ok()) return refused;

    // The new content goes into a file beside the old one under a name of its own, which a later start
    // clears away if this Save is killed half way, and then takes the old file's place in one step.
    const QByteArray passing = QFile::encodeName(passingName(QFile::decodeName(*target)));
    bool inPlace = false;
    int madeError = 0;
    Descriptor fd;
    if (::unlink(passing.constData()) != 0 && errno != ENOENT) {
        madeError = errno;
        inPlace = true;
    }
    if (!inPlace) {
        fd.reset(::open(passing.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        // A folder where the user may write the files but not make new ones.
        if (fd.get() < 0) {
            madeError = errno;
            inPlace = true;
        }
    }
    if (!inPlace && exists) {
        // The new file keeps the old one's mode, owner, group, ACL and other attributes; where it
        // cannot (another account's file that this user may write, an attribute this user may not
        // set), the old file is written in place, which the backup protects.
        const bool same = held && held->is(old.st_dev, old.st_ino);
        const Descriptor opened(
            same ? -1 : ::open(target->constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        const int from = same ? held->descriptor() : opened.get();
        if (from < 0 || !carryIdentity(from, old, fd.get())) {
            fd.reset();
            ::unlink(passing.constData());
            inPlace = true;
        }
    }
    if (inPlace) {
        if (!exists) return faultOf(madeError != 0 ? madeError : EACCES);
        fd.reset(::open(target->constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (fd.get() < 0) return lastError();
        struct stat now {};
        if (::fstat(fd.get(), &now) != 0) return lastError();
        if (now.st_ino != old.st_ino || now.st_dev != old.st_dev) return failure(Fault::Other, EAGAIN);
        // Growing first means a full disk stops the write before any old byte is lost.
        if (bytes.size() > now.st_size) {
            const int grown = ::posix_fallocate(fd.get(), 0, bytes.size());
            if (grown == ENOSPC || grown == EDQUOT || grown == EFBIG) return faultOf(grown);
        }
        if (!writeAll(fd.get(), bytes) || ::ftruncate(fd.get(), bytes.size()) != 0 || ::fsync(fd.get()) != 0)
            return lastError();
        return {};
    }
    if (!writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0 ||
        ::rename(passing.constData(), target->constData()) != 0) {
        const WriteResult result = lastError();
        fd.reset();
        ::unlink(passing.constData());
        return result;
    }
    const QByteArray folder = folderOf(*target);
    if (sync)
        sync->add(folder);
    else
        FolderSync::syncNow(folder);
    return {};
}

WriteResult erase(const QString& path) {
    bool isLink = false;
    const auto target = landingPath(QFile::encodeName(path), isLink);
    if (!target) return failure(Fault::ForeignLink);
    struct stat st {};
    if (::stat(target->constData(), &st) == 0) {
        if (const WriteResult refused = refusal(*target, st); !refused.ok()) return refused;
    } else if (!isLink) {
        return lastError();
    }
    // An own link goes, not the file it names: that may be the user's copy kept elsewhere.
    if (::unlink(QFile::encodeName(path).constData()) != 0) return lastError();
    return {};
}

bool remove(const QString& path) {
    return erase(path).ok();
}

WriteResult removeTarget(const QString& path) {
    bool isLink = false;
    const auto target = landingPath(QFile::encodeName(path), isLink);
    if (!target) return failure(Fault::ForeignLink);
    struct stat st {};
    if (::lstat(target->constData(), &st) != 0) return errno == ENOENT ? WriteResult{} : lastError();
    if (const WriteResult refused = refusal(*target, st); !refused.ok()) return refused;
    if (::unlink(target->constData()) != 0) return lastError();
    FolderSync::syncNow(folderOf(*target));
    return {};
}

bool isForeignLink(const QString& path) {
    bool isLink = false;
    return !landingPath(QFile::encodeName(path), isLink);
}

QStringList leftovers(const QString& folder, const QStringList& names) {
    // The folders to look in, each with the file names whose passing files may lie there: the game
    // folder, and wherever the user's own links lead.
    QList<std::pair<QByteArray, QList<QByteArray>>> places;
    for (const QString& name : names) {
        bool isLink = false;
        const auto target = landingPath(QFile::encodeName(folder + QLatin1Char('/') + name), isLink);
        if (!target) continue;
        const QByteArray where = folderOf(*target);
        auto it = std::find_if(places.begin(), places.end(), [&](const auto& p) { return p.first == where; });
        if (it == places.end()) it = places.insert(places.end(), {where, {}});
        it->second << baseOf(*target) + kPassingSuffix;
    }
    QStringList found;
    for (const auto& [where, stems] : places) {
        DIR* dir = ::opendir(where.constData());
        if (!dir) continue;
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray entryName(entry->d_name);
            for (const QByteArray& stem : stems) {
                if (!entryName.startsWith(stem)) continue;
                const QByteArray tail = entryName.mid(stem.size());
                bool numeric = false;
                const long pid = tail.startsWith('-') ? tail.mid(1).toLong(&numeric) : 0;
                if (!tail.isEmpty() && (!numeric || pid <= 0)) continue;
                // A passing file of a program still running is its Save in progress.
                if (processRuns(pid_t(pid))) continue;
                const QByteArray full = where + '/' + entryName;
                struct stat st {};
                if (::lstat(full.constData(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) &&
                    st.st_uid == ::geteuid())
                    found << QFile::decodeName(full);
            }
        }
        ::closedir(dir);
    }
    return found;
}

QStringList removeLeftovers(const QString& folder, const QStringList& names) {
    QStringList removed;
    for (const QString& path : leftovers(folder, names))
        if (::unlink(QFile::encodeName(path).constData()) == 0) removed << path;
    return removed;
}

void FolderSync::add(const QByteArray& folder) {
    if (!folders_.contains(folder)) folders_.push_back(folder);
}

bool FolderSync::syncAll() {
    bool ok = true;
    for (const QByteArray& folder : std::exchange(folders_, {}))
        ok = syncNow(folder) && ok;
    return ok;
}

bool FolderSync::syncNow(const QByteArray& folder) {
    const Descriptor fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}
} // namespace textfile
