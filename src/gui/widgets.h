// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>
#include <QScrollBar>

// A horizontal scroll bar with the two notifications the program's sliders need: `change` after every
// completed change of the value (a click, a key, the release of a dragged thumb, a value the program
// assigns) and `scroll` at each step of a drag.
class ScrollBar final : public QScrollBar {
    Q_OBJECT
  public:
    explicit ScrollBar(QWidget* parent = nullptr);
    // Assigns a value; a value outside [minimum, maximum] fails and leaves the slider as it is.
    bool assign(int value);

  signals:
    void change();
    void scroll();
    void gotFocus();

  protected:
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    int valueAtPress_ = 0;
};

// A label that reports clicks.
class ClickLabel final : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

    // Sizes the label to its text when it is first shown, centred on a row `rowHeight` high whose
    // top left is `at`. Measuring the captions of every page while the window was built took a sixth
    // of the start-up; now a caption is measured when its page first shows.
    void fitWhenShown(QPoint at, int rowHeight);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    QPoint fitAt_;
    int fitRow_ = 0;
    bool fitPending_ = false;
};
