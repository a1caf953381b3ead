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
#include <QtMath>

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
    // The picture grows with the places (a larger font): its 16 pixels stand in a place of 17 at the
    // window's own font.
    const qreal grow = height() > 17 ? height() / 17.0 : 1.0;
    const qreal ratio = devicePixelRatioF() * grow;
    QPixmap picture = desktopIsDark(palette())
                          ? checkPictureOn(isChecked(), ratio, ground, palette().color(QPalette::WindowText))
                          : checkPicture(isChecked(), ratio);
    if (grow > 1.0) picture.setDevicePixelRatio(devicePixelRatioF());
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
        // In the highlight colour where it stands out from the ground by 3:1, else in the text's.
        QColor mark = palette().color(QPalette::Highlight);
        if (contrastRatio(mark, ground) < 3.0) mark = palette().color(QPalette::WindowText);
        QPen pen(mark);
        pen.setStyle(Qt::DotLine);
        if (grow >= 2.0) pen.setWidth(qFloor(grow));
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
