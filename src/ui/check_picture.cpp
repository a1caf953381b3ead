// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/check_picture.h"

#include "ui/pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

// A checkable button that takes focus from both tab and click; the caption only names it for
// accessibility and is never painted.
CheckPicture::CheckPicture(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(caption);
}

QSize CheckPicture::sizeHint() const {
    return QSize(16, 16);
}

void CheckPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The picture is matched to the screen's pixel ratio before any greying.
    QPixmap picture = checkPicture(isChecked(), devicePixelRatioF());
    if (!isEnabled()) {
        // Greyed as a picture in a disabled group always was.
        QStyleOption o;
        o.initFrom(this);
        picture = style()->generatedIconPixmap(QIcon::Disabled, picture, &o);
    }
    p.drawPixmap(0, 0, picture);
    if (hasFocus()) {
        QStyleOptionFocusRect o;
        o.initFrom(this);
        o.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
    }
}

void CheckPicture::mousePressEvent(QMouseEvent* e) {
    // A new press ends any double-click sequence, so its release toggles as usual.
    afterDouble_ = false;
    QAbstractButton::mousePressEvent(e);
}

void CheckPicture::mouseReleaseEvent(QMouseEvent* e) {
    // The release that ends a double click only lifts the button: passing it on would toggle the
    // check again, and doubleClicked already reported the click.
    if (afterDouble_ && e->button() == Qt::LeftButton) {
        afterDouble_ = false;
        setDown(false);
        e->accept();
        return;
    }
    QAbstractButton::mouseReleaseEvent(e);
}

void CheckPicture::mouseDoubleClickEvent(QMouseEvent* e) {
    // Other buttons' double clicks are dropped; the left one takes focus as a press would.
    if (e->button() != Qt::LeftButton) return;
    afterDouble_ = true;
    setFocus(Qt::MouseFocusReason);
    e->accept();
    emit doubleClicked();
}
