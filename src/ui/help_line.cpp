/*
 * Types help text into the strip along the bottom of the window, one character per timer tick,
 * with " _" as a cursor. ShowHelp stores the text, enables Timer1 and draws the first tick at
 * once; each later tick draws one more character. For "Hi" the ticks draw " _", then "H _", then
 * "Hi", and the timer stops. The timer runs only while enabled and given a positive interval.
 */
#include "ui/help_line.h"

#include "ui/main_window.h"

#include <QPainter>

HelpStrip::HelpStrip(QWidget* parent) : QWidget(parent) {
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(p);
    setAutoFillBackground(true);
}

void HelpStrip::draw(const QString& text) {
    // The strip repaints only when its text changes.
    if (text == text_) return;
    text_ = text;
    update();
}

void HelpStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text_);
}

void Form1::ShowHelp(const QString& text) {
    setTimerEnabled(true);
    helptext = text;
    Timer1_Timer();
}

void Form1::Timer1_Timer() {
    if (helppos >= helptext.size()) {
        // The whole text is out: show it without the cursor and stop typing.
        Picture1->draw(helptext);
        // Resetting helppos lets the next text start at its first character; a text given
        // mid-typing continues from the current position.
        helppos = 0;
        helptext.clear();
        setTimerEnabled(false);
        return;
    }
    Picture1->draw(helptext.left(helppos) + QLatin1String(" _"));
    ++helppos;
}

QString Form1::helpLineShown() const {
    return Picture1->shown();
}

void Form1::setTimerEnabled(bool on) {
    timerEnabled_ = on;
    applyTimer();
}

void Form1::setTimerInterval(int ms) {
    timerInterval_ = ms;
    applyTimer();
}

void Form1::applyTimer() {
    // An interval of 0 never fires, so an idle window uses no processor time.
    if (timerEnabled_ && timerInterval_ > 0) {
        if (!Timer1.isActive() || Timer1.interval() != timerInterval_) Timer1.start(timerInterval_);
    } else {
        Timer1.stop();
    }
}
