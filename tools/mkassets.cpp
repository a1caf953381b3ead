// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's pictures into the build folder: the map screenshots beside the program in img/
// and the window icon in the usual sizes under icons/. Usage: vantrim_mkassets <build folder>
#include "core/settings/schema.h"
#include "gui/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>
#include <cstring>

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
// The pixels of the two check pictures as a C++ header, for src/gui/check_pictures.h.
void printCheckPictures() {
    std::printf("#pragma once\n// The pixels of the check pictures, as drawCheck() in pictures.cpp draws "
                "them (0xffRRGGBB, row\n"
                "// by row). Made by `vantrim_mkassets --check-pictures`; a test holds them to the drawing.\n"
                "#include <cstdint>\n\nconstexpr int kCheckSide = 16;\nconstexpr int kCheckPixels = "
                "kCheckSide * kCheckSide;\n");
    for (const bool checked : {true, false}) {
        const QImage img = drawCheck(checked).convertToFormat(QImage::Format_RGB32);
        std::printf("\ninline constexpr std::uint32_t %s[kCheckPixels] = {\n",
                    checked ? "kCheckedPixels" : "kUncheckedPixels");
        for (int y = 0; y < img.height(); ++y) {
            std::printf("   ");
            for (int x = 0; x < img.width(); ++x)
                std::printf(" 0x%08x,", unsigned(img.pixel(x, y)));
            std::printf("\n");
        }
        std::printf("};\n");
    }
}
} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv); // text drawing needs the application's font database
    if (argc == 2 && std::strcmp(argv[1], "--check-pictures") == 0) {
        printCheckPictures();
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: vantrim_mkassets <build folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));

    bool ok = true;
    for (Setting s : schema::officialMaps()) {
        const char* map = schema::keyOf(s);
        const QString name = QString::fromLatin1(map);
        ok = save(drawMapShot(name), out.filePath(QStringLiteral("img/%1.jpg").arg(name)), "jpg", 85) && ok;
    }
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString path = out.filePath(QStringLiteral("icons/hicolor/%1x%1/apps/vantrim.png").arg(size));
        ok = save(drawIcon(size), path, "png", -1) && ok;
    }
    return ok ? 0 : 1;
}
