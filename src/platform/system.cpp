// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace {
// Set by setProgramFolder; while it is empty, programFolder looks for the folder itself.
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

bool loadPicture(const QString& path, QPixmap& out) {
    QImageReader reader(path);
    QImage img = reader.read();
    if (img.isNull()) return false;
    out = QPixmap::fromImage(std::move(img));
    return true;
}

// Returns the executable's folder when it holds an img folder, else ../share/vantrim beside it
// when that folder exists, else the executable's folder anyway.
QString programFolder() {
    if (!folderOverride().isEmpty()) return folderOverride();
    const QString exe = QCoreApplication::applicationDirPath();
    if (QFileInfo(exe + QLatin1String("/img")).isDir()) return exe;
    const QString installed = QDir::cleanPath(exe + QLatin1String("/../share/vantrim"));
    if (QFileInfo(installed).isDir()) return installed;
    return exe;
}

void setProgramFolder(const QString& folder) {
    folderOverride() = folder;
}

// Joins the two with the platform's native separator.
QString join(const QString& folder, const QString& name) {
    return folder + QDir::separator() + name;
}
} // namespace sys

void QtEnding::endProgram() {
    QCoreApplication::exit(0);
}

namespace {
double layoutScale = 1.0;
}

// A scale under 1 is raised to 1, so a scale of 0.8 keeps the layout at its normal size.
void layout::setScale(double scale) {
    layoutScale = scale < 1.0 ? 1.0 : scale;
}

double layout::scale() {
    return layoutScale;
}
