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

// A clickable picture: a click delivers `clicked`; a double click delivers `clicked`, then
// `doubleClicked`.
class ClickImage final : public QLabel {
    Q_OBJECT
  public:
    explicit ClickImage(QWidget* parent = nullptr);

  signals:
    void clicked();
    void doubleClicked();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

  private:
    bool afterDouble_ = false;
};

// A label that reports clicks.
class ClickLabel final : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};
