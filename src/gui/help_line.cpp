// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/help_line.h"

#include "gui/appearance.h"

HelpLine::HelpLine(QWidget* parent) : QLabel(parent) {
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
        if (!text_.trimmed().isEmpty() && accessibleName() != text_.trimmed())
            setAccessibleName(text_.trimmed());
        position_ = 0;
        text_.clear();
        setTyping(false);
        return;
    }
    draw(text_.left(position_) + QLatin1String(" _"));
    ++position_;
}

void HelpLine::draw(const QString& text) {
    if (text == shown_) return;
    shown_ = text;
    setText(text);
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
