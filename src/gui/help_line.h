// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>
#include <QTimer>

// The help line along the bottom of the window. It owns the text being typed out, the typing
// position and the typing timer; each tick shows one more character followed by " _".
class HelpLine final : public QLabel {
    Q_OBJECT
  public:
    explicit HelpLine(QWidget* parent = nullptr);

    using QLabel::show;
    // Starts typing `text` from the current position.
    void show(const QString& text);
    // One typing step.
    void tick();
    bool typing() const { return enabled_; }
    int interval() const { return interval_; }
    void setInterval(int ms);
    void setTyping(bool on);
    // Typing restarts from the first character.
    void restart() { position_ = 0; }
    int position() const { return position_; }
    // The text being typed out; empty once it is all shown.
    const QString& pending() const { return text_; }
    void setPending(const QString& text) { text_ = text; }
    const QString& shown() const { return shown_; }

  private:
    void draw(const QString& text);
    void applyTimer();

    QString text_;
    QString shown_;
    int position_ = 0;
    bool enabled_ = true;
    int interval_ = 0;
    QTimer timer_;
};
