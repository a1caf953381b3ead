// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/appearance.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

#if VANTRIM_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
// An icon of the style's own, found when it is first drawn: a menu bar asks for its overflow arrow
// as it is made, and looking it up in the icon theme (and loading the picture formats to read it)
// cost start-up 2.5 million instructions and a few hundred kilobytes. The window's menu bar never
// overflows.
class DeferredStandardIcon final : public QIconEngine {
  public:
    DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(p, r, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QIconEngine* clone() const override { return new DeferredStandardIcon(style_, which_); }

  private:
    const QIcon& icon() {
        if (!found_) {
            icon_ = style_->standardIcon(which_);
            found_ = true;
        }
        return icon_;
    }

    const QStyle* style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool found_ = false;
};

// Group boxes carry their caption on the border line, on a white surface: a 1-pixel grey border 6
// pixels below the top, the caption 6 pixels in with 2 pixels of white on either side. Drawn by the
// style rather than by a style sheet, which would send every widget of the window through the style
// sheet machinery and cost about a quarter of the start-up; the pictures are the same pixel for pixel.
// The style also defers the menu bar's overflow arrow (above).
class GroupBoxStyle final : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* w) const override {
        if (cc == CC_GroupBox)
            if (const auto* gb = qstyleoption_cast<const QStyleOptionGroupBox*>(opt)) switch (sc) {
                case SC_GroupBoxFrame:
                    return opt->rect.adjusted(0, kMarginTop, 0, 0);
                case SC_GroupBoxContents:
                    return opt->rect.adjusted(1, kMarginTop + 1, -1, -1);
                case SC_GroupBoxLabel: {
                    // The caption's width, widened to that of the caption and a blank, as the window
                    // has always drawn it.
                    const QFontMetrics& fm = opt->fontMetrics;
                    const int width =
                        std::max(fm.horizontalAdvance(gb->text),
                                 fm.size(Qt::TextShowMnemonic, gb->text + QLatin1Char(' ')).width());
                    return QRect(opt->rect.x() + kTitleLeft + kTitlePadding, opt->rect.y(), width,
                                 fm.height());
                }
                default:
                    break;
                }
        return QProxyStyle::subControlRect(cc, opt, sc, w);
    }

    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w) const override {
        const auto* gb = cc == CC_GroupBox ? qstyleoption_cast<const QStyleOptionGroupBox*>(opt) : nullptr;
        if (!gb) {
            QProxyStyle::drawComplexControl(cc, opt, p, w);
            return;
        }
        const QRect frame = subControlRect(cc, opt, SC_GroupBoxFrame, w);
        p->fillRect(frame, gb->palette.color(QPalette::Window));
        p->save();
        p->setPen(QColor(0xa0, 0xa0, 0xa0));
        p->drawRect(frame.adjusted(0, 0, -1, -1));
        p->restore();
        if (gb->text.isEmpty()) return;
        const QRect label = subControlRect(cc, opt, SC_GroupBoxLabel, w);
        p->fillRect(label.adjusted(-kTitlePadding, 0, kTitlePadding, 0), gb->palette.color(QPalette::Window));
        int align = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (!styleHint(SH_UnderlineShortcut, opt, w)) align |= Qt::TextHideMnemonic;
        QPalette pal = gb->palette;
        if (gb->textColor.isValid()) pal.setColor(QPalette::WindowText, gb->textColor);
        drawItemText(p, label, align, pal, gb->state & State_Enabled, gb->text, QPalette::WindowText);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* opt, const QWidget* w) const override {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredStandardIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, opt, w);
    }

  private:
    static constexpr int kMarginTop = 6;
    static constexpr int kTitleLeft = 6;
    static constexpr int kTitlePadding = 2;
};
} // namespace

bool desktopIsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128;
}

void applyAppearance(QApplication& app) {
    // What the desktop gives (a platform theme such as qt6ct, or KDE's settings): taken before the
    // style is set, since the style brings a palette of its own.
    const QPalette desktop = app.palette();
    const QFont desktopFont = app.font();
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(new GroupBoxStyle(fusion));
    if (desktopIsDark(desktop)) {
        // A dark desktop: its colours throughout.
        app.setPalette(desktop);
    } else {
        QPalette p = app.style()->standardPalette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::Button, Qt::white);
        p.setColor(QPalette::Base, Qt::white);
        app.setPalette(p);
    }
    // The desktop's font, whichever route it came by; the window's own 8 points where the desktop
    // names none (the toolkit's fallback is "Sans Serif" at 9 points).
    const bool fallback =
        desktopFont.family() == QLatin1String("Sans Serif") && desktopFont.pointSizeF() == 9;
    app.setFont(fallback ? windowFont() : desktopFont);
}

QColor lookColour(const QColor& light, int role, int lighter) {
    const QPalette palette = QApplication::palette();
    if (!desktopIsDark(palette)) return light;
    return palette.color(static_cast<QPalette::ColorRole>(role)).lighter(lighter);
}

double fontScale(const QFont& font) {
    // Places are in twips of the window's 8-point font at 96 dots per inch. Against that font measured
    // at 96 dots per inch, a larger font, or the same font on a desktop that sets more dots per inch
    // for text (QT_FONT_DPI, Xft.dpi), grows the places as much as its height or its average letter
    // grew, whichever grew more.
    QImage reference(1, 1, QImage::Format_RGB32);
    reference.setDotsPerMeterX(3780); // 96 dots per inch
    reference.setDotsPerMeterY(3780);
    const QFontMetricsF own(windowFont(), &reference);
    const QFontMetricsF now(font);
    const double scale =
        std::max(now.height() / own.height(), now.averageCharWidth() / own.averageCharWidth());
    // The window's own font at 96 dots per inch is exactly the old look, to the pixel.
    return std::abs(scale - 1.0) < 0.02 ? 1.0 : scale;
}

QFont windowFont() {
    // MS Sans Serif where it exists; elsewhere Liberation Sans, whose widths match Arial's. Naming
    // both lets the font system choose without listing every font on the machine first.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setPointSize(8);
    return font;
}

FontWarmUp::FontWarmUp() {
#ifdef __GLIBC__
    // The thread's allocations (the font configuration, the font list) live as long as the program;
    // in a malloc arena of their own they would keep that arena's slack too, a few hundred kilobytes.
    mallopt(M_ARENA_MAX, 1);
#endif
    thread_ = std::thread([this] { run(); });
}

FontWarmUp::~FontWarmUp() {
    join();
}

void FontWarmUp::applicationReady() {
    const std::lock_guard lock(mutex_);
    ready_ = true;
    wake_.notify_one();
}

void FontWarmUp::join() {
    {
        const std::lock_guard lock(mutex_);
        cancelled_ = !ready_;
        wake_.notify_one();
    }
    if (thread_.joinable()) thread_.join();
}

void FontWarmUp::run() {
#if VANTRIM_HAVE_FONTCONFIG
    FcInit();
#endif
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return ready_ || cancelled_; });
    if (cancelled_) return;
    lock.unlock();
    // The toolkit's font list is shared by all threads and guarded by the toolkit; the fallbacks it
    // works out for the window's font are kept with it.
    QFontDatabase::families();
    // A Latin letter, as the captions are: the fallbacks are worked out per script. One letter needs
    // no shaping, so this thread's own copy of the font stays small.
    (void)QFontMetrics(windowFont()).horizontalAdvance(QLatin1Char('V'));
}
