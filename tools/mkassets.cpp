// Draws the program's pictures into the build folder: the map screenshots beside the program in img/
// and the window icon in the usual sizes under icons/. Usage: vantrim_mkassets <build folder>
#include "app/catalogue.h"
#include "ui/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>

namespace {
bool save(const QImage& img, const QString& path, const char* format, int quality) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        std::fprintf(stderr, "vantrim_mkassets: cannot create the folder of %s\n", qPrintable(path));
        return false;
    }
    // Written aside and renamed, so an interrupted build never leaves half a picture behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "vantrim_mkassets: cannot open %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return false;
    }
    QImageWriter writer(&file, format);
    writer.setQuality(quality);
    if (!writer.write(img)) {
        std::fprintf(stderr, "vantrim_mkassets: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        std::fprintf(stderr, "vantrim_mkassets: cannot save %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv); // text drawing needs the application's font database
    if (argc != 2) {
        std::fprintf(stderr, "usage: vantrim_mkassets <build folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));

    bool ok = true;
    for (const char* map : catalogue::maps()) {
        const QString name = QString::fromLatin1(map);
        ok = save(drawMapShot(name), out.filePath(QStringLiteral("img/%1.jpg").arg(name)), "jpg", 85) && ok;
    }
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString path = out.filePath(QStringLiteral("icons/hicolor/%1x%1/apps/vantrim.png").arg(size));
        ok = save(drawIcon(size), path, "png", -1) && ok;
    }
    return ok ? 0 : 1;
}
