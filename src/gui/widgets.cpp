// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    setFocusPolicy(Qt::StrongFocus);
    // While the thumb is held, each step is a `scroll`. Any other change of value (a click, a key,
    // setValue) is a completed `change`.
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (isSliderDown())
            emit scroll();
        else
            emit change();
    });
    connect(this, &QScrollBar::sliderPressed, this, [this] { valueAtPress_ = value(); });
    // A drag that ends where it began emits no `change`, because the value is compared with the
    // one recorded at the press.
    connect(this, &QScrollBar::sliderReleased, this, [this] {
        if (value() != valueAtPress_) emit change();
    });
}

bool ScrollBar::assign(int v) {
    if (v < minimum() || v > maximum()) return false;
    // setValue with the current value emits no valueChanged, so assigning the same value sends no
    // `change`.
    setValue(v);
    return true;
}

void ScrollBar::focusInEvent(QFocusEvent* e) {
    QScrollBar::focusInEvent(e);
    emit gotFocus();
}

void ScrollBar::keyPressEvent(QKeyEvent* e) {
    // Scroll bars invert their controls for Up and Down, and Qt lets Left and Right follow; the right
    // arrow must still move a horizontal slider up its range.
    if (e->key() == Qt::Key_Right || e->key() == Qt::Key_Left) {
        // This takes the exclusive-or with the layout direction. Right moves up in a left-to-right
        // layout, and Left moves up in a right-to-left one.
        const bool up = (e->key() == Qt::Key_Right) != isRightToLeft();
        triggerAction(up ? SliderSingleStepAdd : SliderSingleStepSub);
        e->accept();
        return;
    }
    QScrollBar::keyPressEvent(e);
}

void ClickLabel::fitWhenShown(QPoint at, int rowHeight) {
    fitAt_ = at;
    fitRow_ = rowHeight;
    fitPending_ = true;
    // Until the label is first shown, it is a placeholder square one row high at `at`.
    setGeometry(QRect(at, QSize(rowHeight, rowHeight)));
}

void ClickLabel::showEvent(QShowEvent* e) {
    if (fitPending_) {
        fitPending_ = false;
        adjustSize();
        // The label is centred on the row. For example, a row 24 high and a label 16 high put the
        // label at at.y() + 4.
        move(fitAt_.x(), fitAt_.y() + (fitRow_ - height()) / 2);
    }
    QLabel::showEvent(e);
}

void ClickLabel::mousePressEvent(QMouseEvent* e) {
    // Accepting the press keeps it from going to the parent, so the release comes back to this
    // label.
    e->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    // The click counts only when the left button is released inside the label, so dragging off the
    // label cancels it.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(e);
}
