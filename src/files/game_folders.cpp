#include "files/game_folders.h"

#include "files/steam_library.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr qint64 kMaxVdfBytes = 1 << 20;

// Reads a regular file of at most kMaxVdfBytes. The file is opened without blocking, so a FIFO or a
// device put in its place cannot hang the look-up, and checked again once open, so a file swapped in
// between the two checks is not read either.
bool readSmallFile(const QString& path, QByteArray& out) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxVdfBytes) return false;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxVdfBytes;
    if (ok) {
        // One byte more than allowed tells a file that grew since fstat from one that did not.
        out.resize(kMaxVdfBytes + 1);
        qsizetype got = 0;
        while (got < out.size()) {
            const ssize_t n = ::read(fd, out.data() + got, static_cast<size_t>(out.size() - got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            got += n;
        }
        ok = ok && got <= kMaxVdfBytes;
        out.resize(ok ? got : 0);
    }
    ::close(fd);
    return ok;
}

QString under(const QString& folder, const QString& relative) {
    return QDir::cleanPath(folder + u'/' + relative);
}
} // namespace

QStringList findGameFolders(const QString& home) {
    static const char* const kSteamRoots[] = {
        ".steam/steam",
        ".local/share/Steam",
        ".var/app/com.valvesoftware.Steam/.local/share/Steam",
        "snap/steam/common/.local/share/Steam",
    };
    static const char* const kServerFolders[] = {
        "Steam/steamapps/common/Half-Life/cstrike",
        "hlds/cstrike",
        "serverfiles/cstrike",
    };
    const QString game = QStringLiteral("steamapps/common/Half-Life/cstrike");

    QStringList candidates;
    for (const char* root : kSteamRoots) {
        const QString steam = under(home, QLatin1String(root));
        candidates << under(steam, game);
        QByteArray vdf;
        if (!readSmallFile(under(steam, QStringLiteral("steamapps/libraryfolders.vdf")), vdf)) continue;
        for (const QString& library : steam::libraryPaths(vdf))
            // A relative path would depend on the folder the program was started from.
            if (QDir::isAbsolutePath(library)) candidates << under(library, game);
    }
    for (const char* folder : kServerFolders)
        candidates << under(home, QLatin1String(folder));

    QStringList found;
    QSet<QString> seen;
    for (const QString& folder : candidates) {
        if (!QFileInfo(under(folder, QStringLiteral("cl_dlls"))).isDir()) continue;
        // ~/.steam/steam is usually a link to ~/.local/share/Steam, and the Steam folder is listed
        // in its own libraryfolders.vdf: the same game reached twice is offered once.
        const QString real = QFileInfo(folder).canonicalFilePath();
        if (real.isEmpty() || seen.contains(real)) continue;
        seen.insert(real);
        found << folder;
    }
    return found;
}
