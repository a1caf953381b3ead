// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <array>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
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
} // namespace ansi

void ItemReader::skipTerminator() {
    if (pos_ >= data_.size()) return;
    const char c = data_[pos_];
    lineStart_ = c != ',';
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
    lineStart_ = true;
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

  private:
    int fd_;
};

bool writeAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR) continue;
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
} // namespace

ReadStatus load(const QString& path, QByteArray& out) {
    out.clear();
    if (path.isEmpty()) return ReadStatus::Missing;
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable;
    // A FIFO, a device, a socket or a folder is no file to read: opening some of them waits forever.
    if (!S_ISREG(st.st_mode) || st.st_size > kLargest) return ReadStatus::Unreadable;
    // Not waiting on open also covers a FIFO put in the file's place after the look above.
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) return ReadStatus::Unreadable;
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kLargest)
        return ReadStatus::Unreadable;
    out.resize(qsizetype(st.st_size));
    qsizetype got = 0;
    for (;;) {
        if (got == out.size()) {
            // The file may have grown since fstat; read on up to the limit.
            if (out.size() >= kLargest) break;
            out.resize(std::min<qsizetype>(kLargest, out.size() + 4096));
        }
        const ssize_t n = ::read(fd.get(), out.data() + got, size_t(out.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.clear();
            return ReadStatus::Unreadable;
        }
        if (n == 0) break;
        got += n;
    }
    out.truncate(got);
    return ReadStatus::Ok;
}

bool read(const QString& path, QByteArray& out) {
    return load(path, out) == ReadStatus::Ok;
}

QString passingName(const QString& path) {
    return path + QLatin1String(kPassingSuffix);
}

bool writeAtomic(const QString& path, const QByteArray& bytes, FolderSync* sync) {
    bool isLink = false;
    const auto target = landingPath(QFile::encodeName(path), isLink);
    if (!target) return false;
    struct stat old {};
    const bool exists = ::stat(target->constData(), &old) == 0;
    if (!exists && errno != ENOENT) return false;
    if (exists && (!S_ISREG(old.st_mode) || writeProtected(old) || ::access(target->constData(), W_OK) != 0))
        return false;

    // The new content goes into a file beside the old one under a name of its own, which a later start
    // clears away if this Save is killed half way, and then takes the old file's place in one step.
    const QByteArray passing = *target + kPassingSuffix;
    bool inPlace = false;
    Descriptor fd;
    if (::unlink(passing.constData()) != 0 && errno != ENOENT) inPlace = true;
    if (!inPlace) {
        fd.reset(::open(passing.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        // A folder where the user may write the files but not make new ones.
        if (fd.get() < 0) inPlace = true;
    }
    if (!inPlace && exists) {
        // The new file keeps the old one's mode, owner and group; where it cannot (another account's
        // file that this user may write), the old file is written in place, which the backup protects.
        const bool owned = old.st_uid == ::geteuid() && old.st_gid == ::getegid();
        if (::fchmod(fd.get(), old.st_mode & 07777) != 0 ||
            (!owned && ::fchown(fd.get(), old.st_uid, old.st_gid) != 0)) {
            fd.reset();
            ::unlink(passing.constData());
            inPlace = true;
        }
    }
    if (inPlace) {
        if (!exists) return false;
        fd.reset(::open(target->constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        struct stat now {};
        if (fd.get() < 0 || ::fstat(fd.get(), &now) != 0 || now.st_ino != old.st_ino ||
            now.st_dev != old.st_dev)
            return false;
        return writeAll(fd.get(), bytes) && ::ftruncate(fd.get(), bytes.size()) == 0 &&
               ::fsync(fd.get()) == 0;
    }
    if (!writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0 ||
        ::rename(passing.constData(), target->constData()) != 0) {
        fd.reset();
        ::unlink(passing.constData());
        return false;
    }
    const QByteArray folder = folderOf(*target);
    if (sync)
        sync->add(folder);
    else
        FolderSync::syncNow(folder);
    return true;
}

bool remove(const QString& path) {
    bool isLink = false;
    const auto target = landingPath(QFile::encodeName(path), isLink);
    if (!target) return false;
    struct stat st {};
    if (::stat(target->constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode) || writeProtected(st) || ::access(target->constData(), W_OK) != 0)
            return false;
    } else if (!isLink) {
        return false;
    }
    // An own link goes, not the file it names: that may be the user's copy kept elsewhere.
    return ::unlink(QFile::encodeName(path).constData()) == 0;
}

bool isForeignLink(const QString& path) {
    bool isLink = false;
    return !landingPath(QFile::encodeName(path), isLink);
}

void removeLeftovers(const QString& folder, const QStringList& names) {
    for (const QString& name : names) {
        const QByteArray passing = QFile::encodeName(passingName(folder + QLatin1Char('/') + name));
        struct stat st {};
        if (::lstat(passing.constData(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) &&
            st.st_uid == ::geteuid())
            ::unlink(passing.constData());
    }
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
