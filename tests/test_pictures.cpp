// SPDX-License-Identifier: GPL-3.0-or-later
// The drawn pictures: the check pictures, the window icon, the map screenshots and the files the build
// draws from them.
#include "core/settings/schema.h"
#include "gui/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QtTest>

#include <cmath>

namespace {
// The paper colour of the check pictures: in the unchecked picture, any pixel that differs from it
// counts as ring ink.
const QColor kWhite(255, 255, 255);

// Converting to ARGB32 first makes a picture with no alpha channel report alpha 255 for each
// pixel. An empty image has no pixels to test, so it passes.
bool allOpaque(const QImage& img) {
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 255) return false;
    return true;
}

// Distance of a pixel's centre from the centre of a 16 x 16 picture.
double fromCentre(int x, int y) {
    // The 0.5 moves the point from the pixel's corner to its centre. For example, pixel (8, 8)
    // lies hypot(0.5, 0.5) ≈ 0.71 from the centre, and corner pixel (0, 0) lies hypot(7.5, 7.5) ≈
    // 10.6 from it.
    return std::hypot(x + 0.5 - 8.0, y + 0.5 - 8.0);
}

// Each of red, green and blue must lie within the tolerance on its own, and alpha is not looked
// at. For example, (120, 10, 0) is near (115, 2, 0) at tolerance 25 but not at tolerance 5.
bool near(QRgb c, int r, int g, int b, int tolerance) {
    return std::abs(qRed(c) - r) <= tolerance && std::abs(qGreen(c) - g) <= tolerance &&
           std::abs(qBlue(c) - b) <= tolerance;
}

// A band of colours rather than one colour, so antialiased or scaled orange still counts. For
// example, (230, 140, 20) passes, while (230, 190, 20) fails on green.
bool isOrange(QRgb c) {
    return qRed(c) > 200 && qGreen(c) > 100 && qGreen(c) < 180 && qBlue(c) < 60;
}

// Resolves against the folder of the running test binary, so the built img and icons folders must
// sit beside it.
QString buildFile(const QString& relative) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(relative);
}
} // namespace

class TestPictures : public QObject {
    Q_OBJECT
  private slots:
    void checkPicturesAreSmallAndOpaque();
    void checkPicturesShareOneRing();
    void checkPicturesAreShared();
    void icon_data();
    void icon();
    void windowIconHasEverySize();
    void mapShots();
    void builtScreenshots_data();
    void builtScreenshots();
    void builtIcons_data();
    void builtIcons();
};

void TestPictures::checkPicturesAreSmallAndOpaque() {
    for (const QPixmap* picture : {&checkedPicture(), &uncheckedPicture()}) {
        QCOMPARE(picture->size(), QSize(16, 16));
        QVERIFY(!picture->hasAlphaChannel());
        QVERIFY(allOpaque(picture->toImage()));
    }
    // The ready pixels are what the drawing makes (after a change to the drawing, regenerate
    // src/gui/check_pictures.h with `vantrim_mkassets --check-pictures`).
    QCOMPARE(checkedPicture().toImage().convertToFormat(QImage::Format_RGB32), drawCheck(true));
    // The unchecked picture is held to the same rule, compared in the same RGB32 format.
    QCOMPARE(uncheckedPicture().toImage().convertToFormat(QImage::Format_RGB32), drawCheck(false));
}

void TestPictures::checkPicturesShareOneRing() {
    const QImage checked = checkedPicture().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage unchecked = uncheckedPicture().toImage().convertToFormat(QImage::Format_RGB32);

    // Starts at white and falls to the ring pixel with the lowest r+g+b sum, which must end up
    // close to the ink colour (115, 2, 0).
    QRgb darkest = qRgb(255, 255, 255);
    bool smoothed = false;
    int lambdaPixels = 0;
    // Every one of the 256 pixels is visited, and each assertion below is applied to each pixel.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb c = checked.pixel(x, y);
            const QRgb u = unchecked.pixel(x, y);
            // The ring is the unchecked picture's ink; the checked one has it pixel for pixel.
            if (u != kWhite.rgb()) QCOMPARE(c, u);
            // The lambda stays clear of the ring, and nothing is drawn outside the ring.
            if (c != u) QVERIFY2(fromCentre(x, y) < 5.5, qPrintable(QString("(%1, %2)").arg(x).arg(y)));
            // Inside radius 4 the unchecked picture must be blank, and checked pixels within 25 of
            // the ink colour count as lambda strokes.
            if (fromCentre(x, y) < 4.0) {
                QCOMPARE(u, kWhite.rgb());
                if (near(c, 115, 2, 0, 25)) ++lambdaPixels;
            }
            if (qRed(u) + qGreen(u) + qBlue(u) < qRed(darkest) + qGreen(darkest) + qBlue(darkest))
                darkest = u;
            // An ink pixel more than 40 away from the ink colour on any channel can only be a
            // blend with white, which proves the edges are antialiased.
            if (u != kWhite.rgb() && !near(u, 115, 2, 0, 40)) smoothed = true;
        }
    }
    QVERIFY2(near(darkest, 115, 2, 0, 12), qPrintable(QColor(darkest).name()));
    QVERIFY(smoothed);          // antialiased edges blend into the white
    QVERIFY(lambdaPixels >= 8); // a glyph, not a speck
    // The corners lie about 10.6 from the centre, outside the ring, so they stay white in both
    // pictures.
    QCOMPARE(checked.pixel(0, 0), kWhite.rgb());
    QCOMPARE(unchecked.pixel(15, 15), kWhite.rgb());
}

// Both accessors must hand out one shared object. The same address and the same cacheKey on each
// call show it is not redrawn, and the two pictures have different keys.
void TestPictures::checkPicturesAreShared() {
    QCOMPARE(&checkedPicture(), &checkedPicture());
    QCOMPARE(checkedPicture().cacheKey(), checkedPicture().cacheKey());
    QCOMPARE(uncheckedPicture().cacheKey(), uncheckedPicture().cacheKey());
    QVERIFY(checkedPicture().cacheKey() != uncheckedPicture().cacheKey());
    // A copy, as a label holds it, still refers to the same picture.
    const QPixmap copy = checkedPicture();
    QCOMPARE(copy.cacheKey(), checkedPicture().cacheKey());
}

void TestPictures::icon_data() {
    QTest::addColumn<int>("size");
    // Covers the smallest and largest icon sizes; each row name is the size as text.
    for (int size : {16, 32, 48, 256})
        QTest::addRow("%d", size) << size;
}

// Counts fully opaque orange pixels and fully transparent pixels. The icon needs some of each: a
// coloured shape on a clear square.
void TestPictures::icon() {
    QFETCH(int, size);
    const QImage img = drawIcon(size);
    QCOMPARE(img.size(), QSize(size, size));
    int orange = 0, clear = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            if (qAlpha(img.pixel(x, y)) == 255 && isOrange(img.pixel(x, y))) ++orange;
            if (qAlpha(img.pixel(x, y)) == 0) ++clear;
        }
    QVERIFY(orange > 0);
    QVERIFY(clear > 0);
    QCOMPARE(qAlpha(img.pixel(0, 0)), 0); // the square's corners are transparent
    QCOMPARE(qAlpha(img.pixel(size - 1, size - 1)), 0);
}

void TestPictures::windowIconHasEverySize() {
    const QList<QSize> sizes = windowIcon().availableSizes();
    // The sizes are checked with contains, so extra sizes offered by the icon do not fail the
    // test.
    for (int size : {16, 32, 48, 64, 128, 256})
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
}

// A map shot is 320 x 240 by default and fully opaque. Drawing it again gives an equal image,
// another map name gives a different one, and an explicit width and height are honoured.
void TestPictures::mapShots() {
    const QImage dust = drawMapShot(QStringLiteral("de_dust"));
    QCOMPARE(dust.size(), QSize(320, 240));
    QVERIFY(allOpaque(dust));
    QCOMPARE(drawMapShot(QStringLiteral("de_dust")), dust);
    QVERIFY(drawMapShot(QStringLiteral("cs_italy")) != dust);
    QCOMPARE(drawMapShot(QStringLiteral("de_dust"), 160, 90).size(), QSize(160, 90));
}

void TestPictures::builtScreenshots_data() {
    QTest::addColumn<QString>("map");
    // One row per official map, named by its settings key, and the key is also the file's base
    // name.
    for (Setting map : schema::officialMaps())
        QTest::newRow(schema::keyOf(map)) << QString::fromLatin1(schema::keyOf(map));
}

void TestPictures::builtScreenshots() {
    QFETCH(QString, map);
    const QString path = buildFile(QStringLiteral("img/%1.jpg").arg(map));
    QVERIFY2(QFileInfo::exists(path), qPrintable(path + " is missing; build the vantrim_assets target"));
    QImageReader reader(path);
    // Checks that the reader identifies the file as JPEG, not only that it carries a .jpg name.
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage img = reader.read();
    QVERIFY2(!img.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(img.size(), QSize(320, 240));
}

void TestPictures::builtIcons_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%d", size) << size;
}

// The installed PNG at each size must be square, keep its alpha channel and equal a fresh drawIcon
// of that size.
void TestPictures::builtIcons() {
    QFETCH(int, size);
    const QString path = buildFile(QStringLiteral("icons/hicolor/%1x%1/apps/vantrim.png").arg(size));
    QVERIFY2(QFileInfo::exists(path), qPrintable(path + " is missing; build the vantrim_assets target"));
    const QImage img(path);
    QCOMPARE(img.size(), QSize(size, size));
    QVERIFY(img.hasAlphaChannel());
    // PNG is lossless: the file holds exactly what is drawn.
    QCOMPARE(img.convertToFormat(QImage::Format_ARGB32), drawIcon(size));
}

// QTEST_MAIN builds a GUI application, which QPixmap needs, unlike the GUI-less mains of the other
// test files.
QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
