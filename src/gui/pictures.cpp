// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/pictures.h"

#include "gui/check_pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
// The check pictures' ink: dark red, fully dark where a stroke covers a whole pixel.
const QColor kCheckInk(115, 2, 0);
const QColor kIconInk(255, 140, 0);

// The emblem shared by the check pictures and the icon: a ring, and optionally a lambda inside it.
// Laid out on a 16-unit square, tuned for the 16-pixel check pictures and scaled for anything larger.
// At 16 pixels the lambda keeps clear of every pixel the ring touches, so the checked and unchecked
// pictures differ only inside the ring.
void paintEmblem(QPainter& p, qreal size, const QColor& ink, bool withLambda) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size / 16.0, size / 16.0);
    p.setBrush(Qt::NoBrush);

    QPen ring(ink, 1.5);
    p.setPen(ring);
    p.drawEllipse(QPointF(8.0, 8.0), 6.25, 6.25);

    if (withLambda) {
        QPen stroke(ink, 1.4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        p.setPen(stroke);
        // The long stroke, from a short tail at the top left down to the bottom right.
        QPainterPath longStroke;
        longStroke.moveTo(5.25, 4.75);
        longStroke.lineTo(6.35, 4.75);
        longStroke.lineTo(10.35, 11.5);
        p.drawPath(longStroke);
        // The short leg, from the middle of the long stroke to the bottom left.
        p.drawLine(QPointF(8.4, 8.0), QPointF(5.75, 11.5));
    }
    p.restore();
}

// FNV-1a over the name's UTF-8 bytes: unlike qHash it is the same on every machine and every run.
std::uint64_t nameHash(const QString& name) {
    std::uint64_t h = 14695981039346656037ull;
    for (char c : name.toUtf8()) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// splitmix64: a small generator whose sequence depends only on its seed.
class Dice {
  public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // A whole number in [lo, hi].
    int range(int lo, int hi) {
        return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    // A fraction in [lo, hi).
    qreal real(qreal lo, qreal hi) {
        return lo + (hi - lo) * static_cast<qreal>(next() >> 11) / 9007199254740992.0;
    }

  private:
    std::uint64_t state_;
};

QString modeOf(const QString& mapName) {
    if (mapName.startsWith(QLatin1String("as_"))) return QStringLiteral("Assassination");
    if (mapName.startsWith(QLatin1String("cs_"))) return QStringLiteral("Hostage rescue");
    if (mapName.startsWith(QLatin1String("de_"))) return QStringLiteral("Bomb defusal");
    if (mapName.startsWith(QLatin1String("es_"))) return QStringLiteral("Escape");
    return QStringLiteral("Custom map");
}

QFont captionFont(qreal pixels, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif); // whatever sans-serif face is there when Liberation Sans is not
    f.setPixelSize(std::max(1, qRound(pixels)));
    f.setBold(bold);
    return f;
}

void drawSkyline(QPainter& p, Dice& dice, int width, qreal horizon, int hue) {
    // Distant hills.
    QPainterPath hills;
    hills.moveTo(0, horizon);
    const int steps = 8;
    for (int i = 0; i <= steps; ++i)
        hills.lineTo(width * i / qreal(steps), horizon - dice.real(8, horizon * 0.3));
    hills.lineTo(width, horizon);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsv(hue, 70, 150));
    p.drawPath(hills);

    // Buildings with lit windows, or a row of pointed trees, as the name decides.
    const bool trees = dice.range(0, 3) == 0;
    const QColor body = QColor::fromHsv((hue + 20) % 360, 80, 90);
    const QColor lit = QColor::fromHsv((hue + 180) % 360, 60, 235);
    qreal x = dice.real(-20, 10);
    while (x < width) {
        const qreal w = trees ? dice.real(14, 26) : dice.real(26, 60);
        const qreal h = dice.real(horizon * 0.15, horizon * 0.7);
        p.setBrush(body);
        if (trees) {
            const QPointF tip(x + w / 2, horizon - h);
            p.drawPolygon(QPolygonF{{x, horizon}, tip, {x + w, horizon}});
        } else {
            p.drawRect(QRectF(x, horizon - h, w, h));
            p.setBrush(lit);
            for (qreal wy = horizon - h + 5; wy + 5 < horizon - 4; wy += 10)
                for (qreal wx = x + 4; wx + 4 < x + w - 3; wx += 9)
                    if (dice.range(0, 2) != 0) p.drawRect(QRectF(wx, wy, 4, 5));
        }
        x += w + dice.real(2, 14);
    }
}
} // namespace

QImage drawCheck(bool checked) {
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    paintEmblem(p, 16, kCheckInk, checked);
    return img;
}

// The check pictures come from the pixels drawCheck() makes, kept in check_pictures.h: drawing them
// at start-up (antialiased strokes) brought in a good part of the painting code and its memory just
// for two small pictures. A test holds the table to the drawing.
static QPixmap fromPixels(const std::uint32_t (&pixels)[kCheckPixels]) {
    return QPixmap::fromImage(
        QImage(reinterpret_cast<const uchar*>(pixels), kCheckSide, kCheckSide, QImage::Format_RGB32).copy());
}

const QPixmap& checkedPicture() {
    static const QPixmap picture = fromPixels(kCheckedPixels);
    return picture;
}

const QPixmap& uncheckedPicture() {
    static const QPixmap picture = fromPixels(kUncheckedPixels);
    return picture;
}

QPixmap checkPicture(bool checked, qreal ratio) {
    if (ratio <= 1.0) return checked ? checkedPicture() : uncheckedPicture();
    // On a screen with more dots the picture is drawn at its full resolution, so it stays sharp.
    static QPixmap cache[2];
    static qreal cachedRatio = 0;
    if (cachedRatio != ratio) {
        for (int on = 0; on < 2; ++on) {
            const int side = qRound(16 * ratio);
            QImage img(side, side, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            paintEmblem(p, side, kCheckInk, on);
            p.end();
            img.setDevicePixelRatio(ratio);
            cache[on] = QPixmap::fromImage(img);
        }
        cachedRatio = ratio;
    }
    return cache[checked ? 1 : 0];
}

double contrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPixmap checkPictureOn(bool checked, qreal ratio, const QColor& background, const QColor& text) {
    // The light look's ink, brightened for a dark ground; the desktop's text colour where even that
    // does not stand out enough.
    QColor ink(255, 120, 110);
    if (contrastRatio(ink, background) < 3.0) ink = text;
    const int side = qRound(16 * std::max<qreal>(ratio, 1.0));
    QImage img(side, side, QImage::Format_RGB32);
    img.fill(background);
    QPainter p(&img);
    paintEmblem(p, side, ink, checked);
    p.end();
    img.setDevicePixelRatio(std::max<qreal>(ratio, 1.0));
    return QPixmap::fromImage(img);
}

QImage drawIcon(int size) {
    size = std::max(1, size);
    // On a transparent ground, so that the emblem sits on whatever the desktop puts behind it.
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    paintEmblem(p, size, kIconInk, true);
    return img;
}

QIcon windowIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(drawIcon(size)));
    return icon;
}

QImage drawMapShot(const QString& mapName, int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    Dice dice(nameHash(mapName));
    const int hue = dice.range(0, 359);

    QImage img(width, height, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    // Sky, with a sun somewhere along it.
    const qreal horizon = height * dice.real(0.68, 0.78);
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor::fromHsv(hue, 110, 200));
    sky.setColorAt(1, QColor::fromHsv(hue, 40, 245));
    p.fillRect(QRectF(0, 0, width, horizon), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsv(dice.range(35, 60), dice.range(40, 120), 255));
    const qreal sun = height * 0.09;
    p.drawEllipse(QPointF(dice.real(sun, width - sun), dice.real(sun * 1.5, horizon * 0.4)), sun, sun);

    drawSkyline(p, dice, width, horizon, hue);

    // Ground, with a road or path running off to the horizon.
    const int groundHue = (hue + dice.range(120, 240)) % 360;
    QLinearGradient ground(0, horizon, 0, height);
    ground.setColorAt(0, QColor::fromHsv(groundHue, 90, 170));
    ground.setColorAt(1, QColor::fromHsv(groundHue, 120, 100));
    p.fillRect(QRectF(0, horizon, width, height - horizon), ground);
    const qreal vanish = dice.real(width * 0.3, width * 0.7);
    const qreal foot = dice.real(width * 0.2, width * 0.8);
    p.setBrush(QColor::fromHsv(groundHue, 40, 200));
    p.drawPolygon(QPolygonF{{vanish - 2, horizon},
                            {vanish + 2, horizon},
                            {foot + width * 0.18, qreal(height)},
                            {foot - width * 0.18, qreal(height)}});

    // The name across the middle, on a dark band, sized to fit.
    const qreal margin = width * 0.06;
    QFont nameFont = captionFont(height / 6.0, true);
    for (qreal px = height / 6.0; px > 6; px -= 1) {
        nameFont = captionFont(px, true);
        if (QFontMetricsF(nameFont).horizontalAdvance(mapName) <= width - 2 * margin) break;
    }
    const QFont modeFont = captionFont(std::max(8.0, height / 18.0), false);
    const qreal nameHeight = QFontMetricsF(nameFont).height();
    const qreal modeHeight = QFontMetricsF(modeFont).height();
    const qreal bandHeight = nameHeight + modeHeight + height * 0.06;
    const QRectF band(0, (height - bandHeight) / 2, width, bandHeight);
    p.fillRect(band, QColor(0, 0, 0, 175));

    const QRectF nameBox(0, band.top() + height * 0.02, width, nameHeight);
    const QRectF modeBox(0, nameBox.bottom(), width, modeHeight);
    p.setFont(nameFont);
    p.setPen(QColor(0, 0, 0));
    p.drawText(nameBox.translated(2, 2), Qt::AlignCenter, mapName);
    p.setPen(QColor(255, 255, 255));
    p.drawText(nameBox, Qt::AlignCenter, mapName);
    p.setFont(modeFont);
    p.setPen(QColor::fromHsv(hue, 25, 255));
    p.drawText(modeBox, Qt::AlignCenter, modeOf(mapName));

    // A thin frame, so the picture reads as a picture on the white page.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor::fromHsv(hue, 120, 60));
    p.drawRect(0, 0, width - 1, height - 1);
    return img;
}
