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

    // The lines `text` takes in a strip `width` wide: one where it fits, also a little narrowed; else
    // as many as it wraps to.
    int linesFor(const QString& text, int width) const;
    // The height of a strip of `lines`, at least `least`.
    int heightFor(int lines, int least) const;

  signals:
    // The whole of a new text is out.
    void textShown();

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void draw(const QString& text);
    // The font the line inherits, without any narrowing.
    QFont plainFont() const;
    // Narrows the letters of a one-line text a little where that makes it fit the strip whole.
    void narrowFor(const QString& text);
    void applyTimer();

    QString text_;
    QString shown_;
    int position_ = 0;
    bool enabled_ = true;
    int interval_ = 0;
    QTimer timer_;
};
