// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the window's captions fit their places: a larger font and a longer translation both must
// leave every caption whole, inside its group box and clear of its neighbours.
#include "gui/help_line.h"
#include "gui/main_window.h"
#include "gui/page.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <cstdlib>

namespace fit {
inline bool holder(const QWidget* w) {
    return qobject_cast<const Page*>(w) || QByteArray(w->metaObject()->className()) == "QWidget";
}

// What of `w` does not fit: its caption wider or taller than the widget, the widget outside the
// window's client area or its group box, or over a neighbour in the same group box.
inline QStringList faults(QWidget* client, QWidget* w) {
    QStringList out;
    const QRect inWindow(w->mapTo(client, QPoint(0, 0)), w->size());
    // Plain holders (a page, the folder page's panel) may reach past the edge with nothing there.
    if (!holder(w) && !client->rect().contains(inWindow))
        out << QString("%1 outside the window").arg(w->objectName());
    if (auto* group = qobject_cast<QGroupBox*>(w->parentWidget())) {
        // Inside the border: 2 pixels of frame on either side.
        if (!group->rect().adjusted(2, 0, -2, -2).contains(w->geometry()))
            out << QString("%1 over the border of %2 (%3..%4 in %5)")
                       .arg(w->objectName(), group->objectName())
                       .arg(w->x())
                       .arg(w->geometry().right())
                       .arg(group->width());
        for (QObject* o : group->children()) {
            auto* other = qobject_cast<QWidget*>(o);
            if (!other || other == w || !other->isVisible() || other->objectName().isEmpty() ||
                other->objectName().startsWith("qt_"))
                continue;
            // Reported once, by the first of the two.
            if (w->geometry().intersects(other->geometry()) && w->objectName() < other->objectName())
                out << QString("%1 over %2").arg(w->objectName(), other->objectName());
        }
    }
    QString text;
    int room = w->width();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->wordWrap()) return out;
        text = l->text();
        room = l->contentsRect().width();
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        text = b->text();
        room = w->width() - 4; // the button's frame
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        text = g->title();
        room = w->width() - 16; // the caption's indent on the border
    }
    text.remove(QLatin1Char('&'));
    if (text.isEmpty()) return out;
    const QFontMetrics fm(w->font());
    if (fm.horizontalAdvance(text) > room)
        out << QString("%1 '%2' cut: %3 > %4")
                   .arg(w->objectName(), text)
                   .arg(fm.horizontalAdvance(text))
                   .arg(room);
    if (fm.height() > w->height())
        out << QString("%1 '%2' too low: %3 > %4")
                   .arg(w->objectName(), text)
                   .arg(fm.height())
                   .arg(w->height());
    return out;
}

// What does not fit among the shown controls of the window.
inline QStringList windowFaults(MainWindow& f) {
    QWidget* client = f.centralWidget();
    // The pages stand on a canvas that scrolls where the screen is smaller than the window: what is on
    // it must fit the canvas, the rest the client area.
    QWidget* canvas = client->findChild<QWidget*>("canvas");
    QStringList found;
    for (QWidget* w : client->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->objectName().isEmpty() || w->objectName().startsWith("qt_") ||
            w->objectName().startsWith("lineabove") || w->objectName() == "Picture1" ||
            w->objectName() == "focusFrame" || w == canvas)
            continue;
        found << faults(canvas && canvas->isAncestorOf(w) ? canvas : client, w);
    }
    return found;
}

// Whether a help text shows whole in the help line, by its pixels: the text typed out, the window's
// client area grabbed, and the ink inside the help line's strip (cut by the window's edges) counted
// against the ink of the same text drawn where nothing cuts it. Empty when it is whole.
inline QString helpCut(MainWindow& f, const QString& text) {
    HelpLine& line = f.helpLine();
    line.show(text);
    for (int i = 0; i < 100000 && line.typing(); ++i)
        line.tick();
    QWidget* client = f.centralWidget();
    const QRect strip = QRect(line.mapTo(client, QPoint(0, 0)), line.size()).intersected(client->rect());
    const QImage shot = client->grab(strip).toImage().convertToFormat(QImage::Format_RGB32);
    const QColor ground = line.palette().color(QPalette::Window);
    const auto ink = [&ground](const QImage& img) {
        qint64 sum = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                sum += std::abs(qGray(img.pixel(x, y)) - qGray(ground.rgb()));
        return sum;
    };
    const QRect room = line.contentsRect();
    QImage whole(room.width(), 20 * line.fontMetrics().lineSpacing() + room.height(), QImage::Format_RGB32);
    whole.setDevicePixelRatio(shot.devicePixelRatio());
    whole.fill(ground);
    {
        QPainter p(&whole);
        p.setFont(line.font());
        p.setPen(line.palette().color(QPalette::WindowText));
        p.drawText(QRect(QPoint(0, 0), whole.size() / whole.devicePixelRatio()),
                   Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    }
    const qint64 shown = ink(shot), needed = ink(whole);
    if (shown * 100 >= needed * 99) return {};
    return QString("help text cut (%1 of %2 ink shown, strip %3x%4): '%5'")
        .arg(shown)
        .arg(needed)
        .arg(strip.width())
        .arg(strip.height())
        .arg(text);
}

} // namespace fit
