#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <array>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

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
bool read(const QString& path, QByteArray& out) {
    out.clear();
    if (path.isEmpty()) return false;
    QFileInfo info(path);
    if (!info.exists() || info.isDir()) return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    out = f.readAll();
    return f.error() == QFileDevice::NoError;
}

namespace {
// Where a write to `path` lands: a symbolic link is followed to the file it names (made if it does not
// exist), as QSaveFile does, so that the link stays a link. Nothing for a link this cannot follow (a
// loop, a target too long): QSaveFile then deals with it.
std::optional<QByteArray> landingPath(QByteArray path) {
    for (int hops = 0; hops <= 40; ++hops) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        QByteArray link(PATH_MAX, Qt::Uninitialized);
        const ssize_t n = ::readlink(path.constData(), link.data(), size_t(link.size()));
        if (n <= 0 || n >= link.size()) return std::nullopt;
        link.truncate(n);
        const qsizetype slash = path.lastIndexOf('/');
        path = link.startsWith('/') || slash < 0 ? link : path.left(slash + 1) + link;
    }
    return std::nullopt;
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

enum class Outcome { Written, Failed, NotHere };

// A file without a name in the target's folder (a write that fails leaves nothing behind), written
// whole, flushed to the disk and then given the target's name in one step: the work QSaveFile does,
// with half its system calls. NotHere when the file system or the system cannot make or name such a
// file (no O_TMPFILE, no /proc); nothing has been touched then.
Outcome writeNameless(const QByteArray& target, const struct stat* old, const QByteArray& bytes) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    // A new file gets the permissions any new file gets; a replaced one keeps its own.
    const Descriptor fd(::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (fd.get() < 0) return Outcome::NotHere;
    if (old && ::fchmod(fd.get(), old->st_mode & 0777) != 0) return Outcome::NotHere;

    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd.get(), p, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Outcome::Failed;
        p += n;
        left -= n;
    }
    if (::fdatasync(fd.get()) != 0) return Outcome::Failed;

    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd.get());
    const auto name = [&](const QByteArray& as) {
        return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, as.constData(), AT_SYMLINK_FOLLOW) == 0;
    };
    // Where there was no file, naming the new one is the whole step.
    if (!old) {
        if (name(target)) return Outcome::Written;
        if (errno != EEXIST) return Outcome::NotHere;
    }
    // Otherwise it gets a passing name beside the old file and is then renamed over it.
    QByteArray passing;
    for (int attempt = 0;; ++attempt) {
        passing = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        if (name(passing)) break;
        if (errno != EEXIST || attempt == 100) return Outcome::NotHere;
    }
    if (::rename(passing.constData(), target.constData()) != 0) {
        ::unlink(passing.constData());
        return Outcome::Failed;
    }
    return Outcome::Written;
}
} // namespace

bool writeAtomic(const QString& path, const QByteArray& bytes) {
    if (const auto target = landingPath(QFile::encodeName(path))) {
        struct stat old {};
        const bool exists = ::stat(target->constData(), &old) == 0;
        if (exists && (S_ISDIR(old.st_mode) || ::access(target->constData(), W_OK) != 0)) return false;
        switch (writeNameless(*target, exists ? &old : nullptr, bytes)) {
        case Outcome::Written:
            return true;
        case Outcome::Failed:
            return false;
        case Outcome::NotHere:
            break;
        }
    } else {
        QFileInfo info(path);
        if (info.exists() && (info.isDir() || !info.isWritable())) return false;
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // Small files stay in QSaveFile's buffer until commit, and a write that fails there (a full
    // disk) is not reported by commit, which would then put a file cut short in place of the old one.
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool remove(const QString& path) {
    QFileInfo info(path);
    // A write-protected file is kept, as the game's home platform does.
    if (!info.exists() || info.isDir() || !info.isWritable()) return false;
    return QFile::remove(path);
}
} // namespace textfile
