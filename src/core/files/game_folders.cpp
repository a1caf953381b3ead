// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/game_folders.h"

#include "core/io/system.h"

#include "core/files/steam_library.h"
#include "core/io/textfile.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {
constexpr qint64 kMaxVdfBytes = 1 << 20;

// Steam's list of its libraries is a few kilobytes: a larger file in its place is not read. The size
// is looked at first, so that no large file is read in vain, and again after, for one that grew.
bool readLibraryList(const QString& path, QByteArray& out) {
    return QFileInfo(path).size() <= kMaxVdfBytes && textfile::read(path, out) && out.size() <= kMaxVdfBytes;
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
        if (!readLibraryList(under(steam, QStringLiteral("steamapps/libraryfolders.vdf")), vdf)) continue;
        for (const QString& library : steam::libraryPaths(vdf))
            // A relative path would depend on the folder the program was started from.
            if (QDir::isAbsolutePath(library)) candidates << under(library, game);
    }
    for (const char* folder : kServerFolders)
        candidates << under(home, QLatin1String(folder));

    QStringList found;
    QSet<QString> seen;
    for (const QString& folder : candidates) {
        if (!QFileInfo(gameFolderMark(folder)).isDir()) continue;
        // ~/.steam/steam is usually a link to ~/.local/share/Steam, and the Steam folder is listed
        // in its own libraryfolders.vdf: the same game reached twice is offered once.
        const QString real = QFileInfo(folder).canonicalFilePath();
        if (real.isEmpty() || seen.contains(real)) continue;
        seen.insert(real);
        found << folder;
    }
    return found;
}

QString gameFolderMark(const QString& folder) {
    return sys::join(folder, QStringLiteral("cl_dlls"));
}

bool isGameFolder(const QString& folder) {
    return sys::pathExists(gameFolderMark(folder));
}
