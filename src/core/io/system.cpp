// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/system.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString& folderOverride() {
    static QString f;
    return f;
}
} // namespace

namespace sys {
bool pathExists(const QString& path) {
    if (path.isEmpty()) return false;
    // A dangling link is still an entry of that name.
    QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString programFolder() {
    if (!folderOverride().isEmpty()) return folderOverride();
    const QString exe = QCoreApplication::applicationDirPath();
    if (QFileInfo(exe + QLatin1String("/img")).isDir()) return exe;
    // The window program lives one level deeper, in the prefix's lib/vantrim.
    for (const QLatin1String up : {QLatin1String("/../"), QLatin1String("/../../")}) {
        const QString installed = QDir::cleanPath(exe + up + QLatin1String("share/vantrim"));
        if (QFileInfo(installed).isDir()) return installed;
    }
    return exe;
}

void setProgramFolder(const QString& folder) {
    folderOverride() = folder;
}

QString join(const QString& folder, const QString& name) {
    return folder + QDir::separator() + name;
}
} // namespace sys
