// SPDX-License-Identifier: GPL-3.0-or-later
// A 12-point desktop font: the window grows with it, every caption is whole, and nothing stands
// outside the window.
#include "gui/appearance.h"
#include "gui/window_system.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

namespace {
// What of `w` does not fit: its caption wider or taller than the widget, or the widget outside the
// window's client area.
QStringList faults(QWidget* client, QWidget* w) {
    QStringList out;
    const QRect inWindow(w->mapTo(client, QPoint(0, 0)), w->size());
    // Plain holders (a page, the folder page's panel) may reach past the edge with nothing there.
    const bool holder = qobject_cast<Page*>(w) || QByteArray(w->metaObject()->className()) == "QWidget";
    if (!holder && !client->rect().contains(inWindow))
        out << QString("%1 outside the window").arg(w->objectName());
    QString text;
    int room = w->width();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        text = l->text();
        room = l->contentsRect().width();
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        text = b->text();
        room = w->width() - 4; // the button's frame
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        text = g->title();
        room = w->width() - 16; // the caption's indent on the border
    }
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
} // namespace

class LargeFontTest : public QObject {
    Q_OBJECT
  private slots:
    void captionsWhole_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("video") << int(PageId::Video);
        QTest::newRow("client") << int(PageId::Client);
        QTest::newRow("server") << int(PageId::Server);
        QTest::newRow("more server") << int(PageId::MoreServer);
        QTest::newRow("maps") << int(PageId::Maps);
        QTest::newRow("commandline") << int(PageId::Launch);
        QTest::newRow("folder") << int(PageId::Folder);
    }
    void captionsWhole() {
        QFETCH(int, page);
        QFont large = windowFont();
        large.setPointSize(12);
        QApplication::setFont(large);
        WindowFixture fx;
        if (PageId(page) != PageId::Folder) {
            fx.makeGame();
            fx.storeGame(fx.game());
        }
        MainWindow& f = fx.load();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        if (PageId(page) != PageId::Folder) f.showPage(PageId(page));
        // Places grow with the font: the window is larger than at 8 points.
        QVERIFY(layout::scale() > 1.25);

        QWidget* client = f.centralWidget();
        QStringList found;
        for (QWidget* w : client->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->objectName().isEmpty() || w->objectName().startsWith("qt_") ||
                w->objectName().startsWith("lineabove") || w->objectName() == "Picture1")
                continue;
            found << faults(client, w);
        }
        QApplication::setFont(windowFont());
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    applyAppearance(app);
    LargeFontTest t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "test_large_font.moc"
