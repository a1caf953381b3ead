// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/window_system.h"

#include "core/io/system.h"

#include <QCoreApplication>
#include <QImageReader>

namespace sys {
// A null image, whether from a missing file or from unreadable data, leaves `out` unchanged.
bool loadPicture(const QString& path, QPixmap& out) {
    QImageReader reader(path);
    QImage img = reader.read();
    if (img.isNull()) return false;
    out = QPixmap::fromImage(std::move(img));
    return true;
}
} // namespace sys

void QtEnding::endProgram() {
    // This ends the running event loop with status 0.
    QCoreApplication::exit(0);
}

namespace {
double layoutScale = 1.0;
}

void layout::setScale(double scale) {
    // Any scale below 1 is raised to 1, so layout positions never shrink below the window's own
    // font.
    layoutScale = scale < 1.0 ? 1.0 : scale;
}

double layout::scale() {
    return layoutScale;
}

QString mapScreenshotPath(const QString& map) {
    // For example, map "arena" gives <program folder>/img/arena.jpg.
    return sys::join(sys::join(sys::programFolder(), QStringLiteral("img")), map + QLatin1String(".jpg"));
}
