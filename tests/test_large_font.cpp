// SPDX-License-Identifier: GPL-3.0-or-later
// A larger desktop font: the window grows with it, every caption is whole, nothing stands outside the
// window, and the help line shows its longest text whole. VANTRIM_FONT_ROUTE says how the font comes,
// as users set it: "qt6ct:POINTS" (a qt6ct configuration, with ":dark" its dark colour scheme),
// "kde:POINTS" (KDE's kdeglobals, on X11), or nothing (12 points set by the program before the window
// is made).
#include "fit_checks.h"
#include "gui/appearance.h"
#include "gui/pictures.h"
#include "gui/window_system.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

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
        const bool byRoute = !qEnvironmentVariableIsEmpty("VANTRIM_FONT_ROUTE");
        const int points =
            byRoute ? qEnvironmentVariable("VANTRIM_FONT_ROUTE").section(':', 1, 1).toInt() : 12;
        if (!byRoute) {
            QFont large = windowFont();
            large.setPointSize(12);
            QApplication::setFont(large);
        }
        // The window's text is the desktop's.
        QCOMPARE(QApplication::font().pointSize(), points);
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
        QVERIFY(layout::scale() > 1.0);

        QStringList found = fit::windowFaults(f);
        // Every help text shows whole in the help line, seen on its pixels.
        if (PageId(page) == PageId::Video)
            for (const QString& help : pagelayout::helpTexts())
                if (const QString cut = fit::helpCut(f, help); !cut.isEmpty()) found << cut;
        if (!byRoute) QApplication::setFont(windowFont());
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // A font the desktop hands over while the window is open (a theme applying its settings late, the
    // user changing them): the window lays itself out again.
    void fontChangedWhileOpen() {
        if (!qEnvironmentVariableIsEmpty("VANTRIM_FONT_ROUTE")) QSKIP("the desktop's font is set already");
        QApplication::setFont(windowFont());
        WindowFixture fx;
        fx.makeGame();
        fx.storeGame(fx.game());
        MainWindow& f = fx.create();
        // A screen that holds the window at the larger font too.
        f.availableArea = [] { return QRect(0, 0, 2560, 1600); };
        f.load();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.showPage(PageId::Client);
        QCOMPARE(layout::scale(), 1.0);
        const int before = f.width();
        QFont large = windowFont();
        large.setPointSize(14);
        QApplication::setFont(large);
        QTRY_VERIFY(layout::scale() > 1.5);
        QVERIFY(f.width() > before * 3 / 2);
        QVERIFY(f.control("scrollrate")->isVisible()); // the Client page again
        QStringList found = fit::windowFaults(f);
        QApplication::setFont(windowFont());
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // On a dark desktop the window is dark and the check pictures stand out from it by at least 3:1.
    void darkDesktop() {
        if (!qEnvironmentVariable("VANTRIM_FONT_ROUTE").endsWith(":dark")) QSKIP("not a dark desktop");
        WindowFixture fx;
        fx.makeGame();
        fx.storeGame(fx.game());
        MainWindow& f = fx.load();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QImage shot = f.centralWidget()->grab().toImage();
        QVERIFY(shot.pixelColor(shot.width() / 2, 4).lightness() < 100);
        QWidget* picture = f.control("img_video_0");
        const QImage img = picture->grab().toImage();
        const QColor ground = picture->palette().color(QPalette::Window);
        double best = 1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                best = std::max(best, contrastRatio(img.pixelColor(x, y), ground));
        QVERIFY2(best >= 3.0, qPrintable(QString::number(best)));
        // Its focus mark along its edge stands out by 3:1 too.
        picture->setFocus(Qt::TabFocusReason);
        const QImage focused = picture->grab().toImage();
        double mark = 1;
        for (int y = 0; y < focused.height(); ++y)
            mark = std::max(mark, contrastRatio(focused.pixelColor(0, y), ground));
        QVERIFY2(mark >= 3.0, qPrintable(QString::number(mark)));
        // The picture grows with the font: drawn beyond the 16 pixels it has at the window's own font.
        bool beyond = false;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                beyond = beyond || ((x > 18 || y > 18) && x < img.width() - 2 && y < img.height() - 2 &&
                                    contrastRatio(img.pixelColor(x, y), ground) >= 3.0);
        QVERIFY(beyond);
    }
};

int main(int argc, char** argv) {
    // The desktop's settings, written where its route reads them, before the application starts.
    QTemporaryDir home;
    const QString route = qEnvironmentVariable("VANTRIM_FONT_ROUTE");
    if (!route.isEmpty()) {
        const QString kind = route.section(':', 0, 0);
        const QString points = route.section(':', 1, 1);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
        if (kind == "qt6ct") {
            QString conf = "[Appearance]\nstyle=Fusion\n";
            if (route.endsWith(":dark"))
                conf += "custom_palette=true\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\n";
            conf += "[Fonts]\ngeneral=\"Liberation Sans," + points + ",-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n";
            testutil::writeFile(home.filePath("config/qt6ct/qt6ct.conf"), conf.toUtf8());
            qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
        } else if (kind == "kde") {
            testutil::writeFile(
                home.filePath("config/kdeglobals"),
                ("[General]\nfont=Liberation Sans," + points + ",-1,5,50,0,0,0,0,0\n").toUtf8());
            qputenv("XDG_CURRENT_DESKTOP", "KDE");
            qputenv("KDE_SESSION_VERSION", "5");
            qputenv("KDE_FULL_SESSION", "true");
        }
    }
    QApplication app(argc, argv);
    // As the program starts: the theme's settings first, then the window's look.
    QCoreApplication::processEvents();
    applyAppearance(app);
    LargeFontTest t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "test_large_font.moc"
