// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/check_picture.h"

#include "gui/appearance.h"

#include "gui/pictures.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOption>

CheckPicture::CheckPicture(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    // The caption without the blanks that place it on the page.
    setAccessibleName(QString(caption).remove(QLatin1Char('&')).trimmed());
}

QSize CheckPicture::sizeHint() const {
    return QSize(16, 16);
}

void CheckPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor ground = palette().color(QPalette::Window);
    QPixmap picture = desktopIsDark(palette()) ? checkPictureOn(isChecked(), devicePixelRatioF(), ground,
                                                                palette().color(QPalette::WindowText))
                                               : checkPicture(isChecked(), devicePixelRatioF());
    if (!isEnabled()) {
        // Greyed as a picture in a disabled group always was.
        QStyleOption o;
        o.initFrom(this);
        picture = style()->generatedIconPixmap(QIcon::Disabled, picture, &o);
    }
    p.drawPixmap(0, 0, picture);
    // The focus mark, once the keyboard has moved the focus: drawn here rather than by the style, whose
    // mark (where it draws one at all) would vanish on the round picture.
    if (hasFocus() && keyboardFocus_) {
        QPen pen(palette().color(QPalette::Highlight));
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void CheckPicture::focusInEvent(QFocusEvent* e) {
    keyboardFocus_ = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason ||
                     e->reason() == Qt::ShortcutFocusReason;
    QAbstractButton::focusInEvent(e);
}

void CheckPicture::mousePressEvent(QMouseEvent* e) {
    afterDouble_ = false;
    QAbstractButton::mousePressEvent(e);
}

void CheckPicture::mouseReleaseEvent(QMouseEvent* e) {
    if (afterDouble_ && e->button() == Qt::LeftButton) {
        afterDouble_ = false;
        setDown(false);
        e->accept();
        return;
    }
    QAbstractButton::mouseReleaseEvent(e);
}

void CheckPicture::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    afterDouble_ = true;
    setFocus(Qt::MouseFocusReason);
    e->accept();
    emit doubleClicked();
}
