// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Save benchmarks share: timing, copying the sample folder, and the floor a Save is measured
// against.
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace bench {
using Clock = std::chrono::steady_clock;

inline long long nanos(Clock::duration d) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(d).count();
}

inline bool copyTree(const QString& from, const QString& to) {
    if (!QDir().mkpath(to)) return false;
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
        if (it.fileInfo().isDir() ? !QDir().mkpath(target) : !QFile::copy(path, target)) return false;
    }
    return true;
}

inline QByteArray slurp(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The floor: the same safety work a careful program does to replace files it must not lose, on the
// same bytes: a copy of each old game file, flushed to the disk, in a folder of its own that is then
// synced; each new file written whole to a temporary name, flushed and renamed over the old one; the
// folders synced at the end.
struct Target {
    std::string path;
    std::string temp;
    QByteArray bytes;
    bool backedUp; // a game file, whose old content is copied first
};

inline bool writeAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n <= 0) return false;
        p += n;
        left -= n;
    }
    return true;
}

inline bool syncFolder(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

inline std::string folderOf(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

inline bool writeFloor(const std::vector<Target>& targets, const std::string& backupFolder) {
    if (::mkdir(backupFolder.c_str(), 0755) != 0) return false;
    for (const Target& t : targets) {
        if (!t.backedUp) continue;
        const QByteArray old = slurp(QString::fromStdString(t.path));
        const std::string copy = backupFolder + t.path.substr(t.path.rfind('/'));
        const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 || !writeAll(fd, old) || ::fsync(fd) != 0 || ::close(fd) != 0) return false;
    }
    if (!syncFolder(backupFolder) || !syncFolder(folderOf(backupFolder))) return false;
    std::vector<std::string> folders;
    for (const Target& t : targets) {
        const int fd = ::open(t.temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        if (!writeAll(fd, t.bytes) || ::fsync(fd) != 0 || ::close(fd) != 0) return false;
        if (::rename(t.temp.c_str(), t.path.c_str()) != 0) return false;
        if (std::find(folders.begin(), folders.end(), folderOf(t.path)) == folders.end())
            folders.push_back(folderOf(t.path));
    }
    for (const std::string& folder : folders)
        if (!syncFolder(folder)) return false;
    return true;
}
} // namespace bench
