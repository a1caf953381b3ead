// SPDX-License-Identifier: GPL-3.0-or-later
// Every page at the default font, nothing focused, compared pixel for pixel with the pictures in
// tests/screens (the window as it looked before its widgets were rebuilt). The page-button column is
// left out: its current-page mark changed on purpose.
//
// VANTRIM_WRITE_SCREENS=<folder> writes the pictures there instead of comparing.
#include "gui/appearance.h"
#include "gui/window_system.h"
#include "window_fixture.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

namespace {
const char* const kPages[] = {"video", "client", "server", "more", "maps", "launch", "folder"};

// The window's client area (the menu bar aside), with the page-button column blanked.
QImage shot(MainWindow& f) {
    QWidget* client = f.centralWidget();
    QImage img = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Where the column stands in the main shape, also in the folder shape that covers it.
    QPainter p(&img);
    p.fillRect(QRect(tw(120), tw(360), tw(1215), tw(3015)), Qt::magenta);
    return img;
}

void showPage(MainWindow& f, const QString& page) {
    if (page == "video") f.showPage(PageId::Video);
    if (page == "client") f.showPage(PageId::Client);
    if (page == "server") f.showPage(PageId::Server);
    if (page == "more") {
        f.showPage(PageId::Server);
        f.control<QPushButton>("cmdmore")->click();
    }
    if (page == "maps") f.showPage(PageId::Maps);
    if (page == "launch") f.showPage(PageId::Launch);
}
} // namespace

class ScreensTest : public QObject {
    Q_OBJECT
  private slots:
    void pages_data() {
        QTest::addColumn<QString>("page");
        for (const char* p : kPages)
            QTest::newRow(p) << QString(p);
    }
    void pages() {
        QFETCH(QString, page);
        WindowFixture fx;
        if (page != "folder") {
            fx.makeGame();
            testutil::writeFile(fx.file("maps/as_forest.txt"), "Escort the VIP\r\nthrough the forest.\r\n");
            fx.storeGame(fx.game());
        }
        MainWindow& f = fx.load();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        showPage(f, page);
        fx.finishTyping();
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
        QApplication::processEvents();
        const QImage now = shot(f);

        const QString out = qEnvironmentVariable("VANTRIM_WRITE_SCREENS");
        if (!out.isEmpty()) {
            QVERIFY(now.save(out + "/" + page + ".png"));
            return;
        }
        const QString path = QFINDTESTDATA("screens/" + page + ".png");
        QVERIFY2(!path.isEmpty(), "no reference picture");
        const QImage before = QImage(path).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(now.size(), before.size());
        int differ = 0;
        QPoint first;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                if (now.pixel(x, y) != before.pixel(x, y) && differ++ == 0) first = QPoint(x, y);
        if (differ) now.save(QDir::temp().filePath("vantrim-screen-" + page + ".png"));
        QVERIFY2(
            differ == 0,
            qPrintable(
                QString("%1 pixels differ, the first at %2,%3").arg(differ).arg(first.x()).arg(first.y())));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    applyAppearance(app);
    ScreensTest t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "test_screens.moc"
