#include "ui/appearance.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

namespace {
// Group boxes carry their caption on the border line, on a white surface: a 1-pixel grey border 6
// pixels below the top, the caption 6 pixels in with 2 pixels of white on either side. Drawn by the
// style rather than by a style sheet, which would send every widget of the window through the style
// sheet machinery and cost about a quarter of the start-up; the pictures are the same pixel for pixel.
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
        p->fillRect(frame, Qt::white);
        p->save();
        p->setPen(QColor(0xa0, 0xa0, 0xa0));
        p->drawRect(frame.adjusted(0, 0, -1, -1));
        p->restore();
        if (gb->text.isEmpty()) return;
        const QRect label = subControlRect(cc, opt, SC_GroupBoxLabel, w);
        p->fillRect(label.adjusted(-kTitlePadding, 0, kTitlePadding, 0), Qt::white);
        int align = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (!styleHint(SH_UnderlineShortcut, opt, w)) align |= Qt::TextHideMnemonic;
        QPalette pal = gb->palette;
        if (gb->textColor.isValid()) pal.setColor(QPalette::WindowText, gb->textColor);
        drawItemText(p, label, align, pal, gb->state & State_Enabled, gb->text, QPalette::WindowText);
    }

  private:
    static constexpr int kMarginTop = 6;
    static constexpr int kTitleLeft = 6;
    static constexpr int kTitlePadding = 2;
};
} // namespace

void applyAppearance(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(new GroupBoxStyle(fusion));
    QPalette p = app.style()->standardPalette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::Button, Qt::white);
    p.setColor(QPalette::Base, Qt::white);
    app.setPalette(p);
    // MS Sans Serif where it exists; elsewhere Liberation Sans, whose widths match Arial's. Naming
    // both lets the font system choose without listing every font on the machine first.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setPointSize(8);
    app.setFont(font);
}
