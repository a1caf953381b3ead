// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/help_line.h"

#include "gui/appearance.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetricsF>
#include <cmath>

namespace {
// A one-line text at most this much wider than the strip is shown narrowed rather than wrapped: two
// English help texts are 1 % wider than the window at its own font, and the window keeps its size.
constexpr double kNarrowest = 0.96;

// The help line is what a notification is to a screen reader: a text that is spoken when it shows,
// wherever the focus is. Its name is the text.
class HelpLineAccessible final : public QAccessibleWidget {
  public:
    explicit HelpLineAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
};

QAccessibleInterface* helpLineAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("HelpLine") && object && object->isWidgetType())
        return new HelpLineAccessible(static_cast<QWidget*>(object));
    return nullptr;
}
} // namespace

HelpLine::HelpLine(QWidget* parent) : QLabel(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(helpLineAccessible);
        return true;
    }();
    (void)installed;
    setAccessibleName(tr("Help"));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    // A text longer than the strip (a translation, a large font) goes on to a second line instead of
    // being cut; an English text at the window's own font is one line, as it always was.
    setWordWrap(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, lookColour(QColor(240, 240, 240), QPalette::Window, 130));
    setPalette(p);
    setAutoFillBackground(true);
    timer_.setObjectName(QStringLiteral("typingTimer"));
    connect(&timer_, &QTimer::timeout, this, &HelpLine::tick);
}

void HelpLine::show(const QString& text) {
    setTyping(true);
    text_ = text;
    tick();
}

void HelpLine::tick() {
    if (position_ >= text_.size()) {
        // The whole text is out: show it without the cursor and stop typing. Assistive technology
        // hears the whole text once, now, rather than a change per typed letter.
        draw(text_);
        if (!text_.trimmed().isEmpty() && accessibleName() != text_.trimmed()) {
            setAccessibleName(text_.trimmed());
            // Shown anew: a screen reader speaks the new text once, also when the focus is elsewhere
            // (a name change alone is spoken only of the focused control).
            if (isVisible()) {
                QAccessibleEvent shown(this, QAccessible::ObjectShow);
                QAccessible::updateAccessibility(&shown);
            }
        }
        position_ = 0;
        text_.clear();
        setTyping(false);
        emit textShown();
        return;
    }
    draw(text_.left(position_) + QLatin1String(" _"));
    ++position_;
}

void HelpLine::draw(const QString& text) {
    if (text == shown_) return;
    shown_ = text;
    narrowFor(text);
    setText(text);
}

QFont HelpLine::plainFont() const {
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

int HelpLine::linesFor(const QString& text, int width) const {
    const QFontMetricsF fm(plainFont());
    // Most texts are one line: measured without wrapping first, which costs far less.
    if (fm.horizontalAdvance(text) * kNarrowest <= width) return 1;
    const qreal height =
        fm.boundingRect(QRectF(0, 0, std::max(width, 1), 100000), Qt::TextWordWrap | Qt::AlignLeft, text)
            .height();
    return std::max(1, qRound(height / fm.lineSpacing()));
}

int HelpLine::heightFor(int lines, int least) const {
    // One line keeps the strip the window always had; more lines get the font's line spacing each and
    // room below for the letters' descent.
    const QFontMetrics fm(plainFont());
    if (lines <= 1) return std::max(least, fm.height() + 2);
    return std::max(least, lines * fm.lineSpacing() + fm.descent() + 2);
}

void HelpLine::narrowFor(const QString& text) {
    const QFont plain = plainFont();
    QFont f = plain;
    const qreal room = contentsRect().width();
    const qreal wide = QFontMetricsF(plain).horizontalAdvance(text);
    if (wide > room && wide * kNarrowest <= room) {
        // Letter spacing in percent of each letter's advance; a little less than the ratio, since the
        // advances are rounded.
        qreal percent = std::floor(100.0 * room / wide * 10.0) / 10.0;
        for (f.setLetterSpacing(QFont::PercentageSpacing, percent);
             QFontMetricsF(f).horizontalAdvance(text) > room && percent > 100.0 * kNarrowest - 1;
             f.setLetterSpacing(QFont::PercentageSpacing, percent))
            percent -= 0.2;
    }
    if (f == plain) {
        // Back to the font the window hands down, following it again.
        if (testAttribute(Qt::WA_SetFont)) setFont(QFont());
    } else if (f != font()) {
        setFont(f);
    }
}

void HelpLine::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    narrowFor(text());
}

void HelpLine::changeEvent(QEvent* e) {
    QLabel::changeEvent(e);
    // A font handed down from the window (the desktop's changed): measured again.
    if (e->type() == QEvent::FontChange && !testAttribute(Qt::WA_SetFont)) narrowFor(text());
}

void HelpLine::setTyping(bool on) {
    enabled_ = on;
    applyTimer();
}

void HelpLine::setInterval(int ms) {
    interval_ = ms;
    applyTimer();
}

void HelpLine::applyTimer() {
    // An interval of 0 never fires, so an idle window uses no processor time.
    if (enabled_ && interval_ > 0) {
        if (!timer_.isActive() || timer_.interval() != interval_) timer_.start(interval_);
    } else {
        timer_.stop();
    }
}
