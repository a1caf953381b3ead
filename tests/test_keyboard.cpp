// SPDX-License-Identifier: GPL-3.0-or-later
// The window for keyboard and screen-reader users: the Tab walk of every page, Space on a check
// picture, the folder page's keys, the accessibility tree, and the model driving a page never shown.
#include "core/settings/setting.h"
#include "gui/check_picture.h"
#include "gui/sliders.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {
struct Shown {
    WindowFixture fx;
    MainWindow* f = nullptr;
    explicit Shown(bool game = true) {
        if (game) {
            fx.makeGame();
            fx.storeGame(fx.game());
        }
        f = &fx.load();
        f->show();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        fx.finishTyping();
    }
};

// Names of the widgets Tab reaches from `start`, until it comes back to it.
QStringList tabWalk(QWidget* start) {
    QStringList names;
    start->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* w = QApplication::focusWidget();
        if (!w || w == start) break;
        // An editable combo box's line edit stands for the box.
        if (w->objectName().isEmpty() && w->parentWidget()) w = w->parentWidget();
        names << (w->isVisible() ? w->objectName() : "HIDDEN:" + w->objectName());
    }
    return names;
}
} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    // Tab goes from the page buttons through the page's controls in reading order, and reaches
    // nothing that is out of sight.
    void tabOrder_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("order");
        const QString buttons = "cmdvideo cmdclient cmdserver cmdmaps cmdlaunch ";
        QTest::newRow("video") << int(PageId::Video) << "cmdvideo"
                               << buttons + "img_video_0 img_video_1 img_video_2 img_video_3 img_video_4 "
                                            "img_video_5 img_video_6";
        QTest::newRow("client")
            << int(PageId::Client) << "cmdclient"
            << buttons + "img_client_1 img_moreclient_0 scrollmsgtime scrolldeathmsgtime "
                         "scrollmaxfps cmddelCustom img_client_6 img_client_7 img_client_8 img_client_2 "
                         "scrollred scrollgreen scrollblue";
        QTest::newRow("more server")
            << int(PageId::MoreServer) << "cmdserver"
            << buttons +
                   "img_moreserver_0 img_moreserver_1 img_moreserver_2 img_moreserver_3 img_moreserver_4 "
                   "img_moreserver_5 scrollmaxhostagekills scrollteamdiffer txtmotd scrollresetinterval "
                   "scrolltimelimit scrollroundtime img_moreserver_6 scrollcompensate "
                   "scrollcalculatepackets cmdback";
        // Down the left column of maps, then the right one, then the further maps and "Select all".
        QString maps;
        for (int i = 0; i < 19; ++i)
            maps += QString("img_map_%1 ").arg(i);
        QTest::newRow("maps") << int(PageId::Maps) << "cmdmaps"
                              << buttons + maps + "txtextramaps cmdallmaps txtmapinfo";
        QTest::newRow("commandline")
            << int(PageId::Launch) << "cmdlaunch"
            << buttons + "img_launch_0 img_launch_1 txtmaxplayers txtipaddress txtport cmbdeafultmap "
                         "img_launch_2 img_launch_3 img_launch_4 img_launch_5 img_launch_6 cmdshortcut "
                         "txtshortcut";
    }
    void tabOrder() {
        QFETCH(int, page);
        QFETCH(QString, button);
        QFETCH(QString, order);
        Shown s;
        s.f->showPage(PageId(page));
        QStringList walk = tabWalk(s.f->control(button.toStdString()));
        // (Disabled controls, as the net graph position and the connection group here, are passed over.)
        // The walk starts after the page button it started from and comes round to the ones before it.
        const QStringList expected = order.split(' ');
        const int at = expected.indexOf(button);
        const QStringList rotated = expected.mid(at + 1) + expected.mid(0, at);
        QCOMPARE(walk.join(' '), rotated.join(' '));
    }

    // Every page: nothing hidden takes the focus, and each control of the page is reached.
    void noHiddenControlTakesFocus() {
        Shown s;
        for (PageId id : {PageId::Video, PageId::Client, PageId::Server, PageId::MoreServer, PageId::Maps,
                          PageId::Launch}) {
            s.f->showPage(id);
            const QStringList walk = tabWalk(s.f->control("cmdvideo"));
            QVERIFY2(walk.filter("HIDDEN:").isEmpty(), qPrintable(walk.join(' ')));
            QVERIFY(walk.size() > 5);
        }
    }

    // Space on a focused check picture turns its setting over and explains it, like a click.
    void spaceTogglesCheckPicture_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("picture");
        QTest::newRow("video") << int(PageId::Video) << "img_video_1";
        QTest::newRow("server") << int(PageId::Server) << "img_server_2";
        QTest::newRow("map") << int(PageId::Maps) << "img_map_13";
        QTest::newRow("launch") << int(PageId::Launch) << "img_launch_6";
    }
    void spaceTogglesCheckPicture() {
        QFETCH(int, page);
        QFETCH(QString, picture);
        const Setting setting = checkNamed(picture.toStdString()).setting;
        Shown s;
        MainWindow& f = *s.f;
        f.showPage(PageId(page));
        auto* box = f.control<CheckPicture>(picture.toStdString());
        // A focus mark when the keyboard brought the focus; none when a click did.
        const QImage plain = box->grab().toImage();
        box->setFocus(Qt::MouseFocusReason);
        QCOMPARE(box->grab().toImage(), plain);
        box->clearFocus();
        box->setFocus(Qt::TabFocusReason);
        QVERIFY(box->grab().toImage() != plain);
        const bool before = f.model().isOn(setting);
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(f.model().isOn(setting), !before);
        QCOMPARE(box->isChecked(), !before);
        s.fx.finishTyping();
        QCOMPARE(f.helpLine().shown(), QString(helpOf(setting)));
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(f.model().isOn(setting), before);
    }

    // The folder page at first run: the focus is in the path box, Return presses OK, Escape Abort;
    // a leading ~ is the home folder.
    void folderPageKeys() {
        Shown s(/*game=*/false);
        MainWindow& f = *s.f;
        auto* path = f.control<QLineEdit>("txtpath");
        QCOMPARE(QApplication::focusWidget(), path);
        s.fx.makeGame();
        QTest::keyClicks(path, s.fx.game());
        QTest::keyClick(path, Qt::Key_Return);
        QCOMPARE(f.state.gamePath, s.fx.game());
        QCOMPARE(f.windowTitle(), QString("Vantrim beta 2.0"));
        // The focus leaves the folder page with it: keys go to what the window shows.
        QVERIFY(QApplication::focusWidget() != path);
        QVERIFY(!QApplication::focusWidget() || QApplication::focusWidget()->isVisible());

        // Opened from the menu, Escape goes back; Ctrl+Q ends the program while it is open.
        f.action("mnuchangePath")->trigger();
        QCOMPARE(QApplication::focusWidget(), path);
        QTest::keyClick(path, Qt::Key_Escape);
        QCOMPARE(f.windowTitle(), QString("Vantrim beta 2.0"));
        f.action("mnuchangePath")->trigger();
        QTest::keyClick(path, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(s.fx.ending.count, 1);
    }

    void folderPageTilde() {
        Shown s(/*game=*/false);
        MainWindow& f = *s.f;
        const QString old = qEnvironmentVariable("HOME");
        qputenv("HOME", s.fx.root.path().toUtf8());
        s.fx.makeGame();
        auto* path = f.control<QLineEdit>("txtpath");
        QTest::keyClicks(path, "~/cstrike");
        QTest::keyClick(path, Qt::Key_Return);
        qputenv("HOME", old.toUtf8());
        QCOMPARE(f.state.gamePath, s.fx.game());
        QVERIFY(s.fx.box.shown().empty());
    }

    // What assistive technology is told: every check picture is a check box named by its caption with
    // its state and its help as description; every slider is named by its title and carries its help;
    // every box is named by its own caption, every group box by its own title.
    void accessibilityTree() {
        Shown s;
        MainWindow& f = *s.f;
        for (const CheckPlace& r : pagelayout::checks()) {
            const QString name = QString(r.image);
            QWidget* w = f.control(name.toStdString());
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(a, qPrintable(name));
            QCOMPARE(a->role(), QAccessible::CheckBox);
            QCOMPARE(a->text(QAccessible::Name),
                     QString(r.caption ? r.caption : schema::keyOf(r.setting)).trimmed());
            QCOMPARE(a->text(QAccessible::Description), QString(helpOf(r.setting)).trimmed());
            QCOMPARE(bool(a->state().checked), f.model().isOn(r.setting));
        }
        f.model().setOn(Setting::FriendlyFire, !f.model().isOn(Setting::FriendlyFire));
        QCOMPARE(bool(QAccessible::queryAccessibleInterface(f.control("img_server_2"))->state().checked),
                 f.model().isOn(Setting::FriendlyFire));
        for (const SliderPlace& r : pagelayout::sliders()) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.control(r.control));
            QCOMPARE(a->text(QAccessible::Name), QString(r.title));
            QCOMPARE(a->text(QAccessible::Description), QString(helpOf(r.setting)).trimmed());
        }
        const std::pair<const char*, const char*> named[] = {
            {"txtservername", "Servername"},
            {"txtmaxplayers", "Players"},
            {"txtipaddress", "IP address (optional)"},
            {"txtport", "Port (optional)"},
            {"cmbdeafultmap", "Map"},
            {"cmbnetgraphpos", "Show netgraph"},
            {"txtmotd", "Message Of The Day"},
            {"txtextramaps", "Unoffical maps (one at each line)"},
            {"txtmapinfo", "Info / Objectives"},
            {"txtshortcut", "Commands to add  to HL shortcut"},
            {"cmdbrowse", "Browse for folder"},
            {"Frame3", "Preferences"},
            {"Frame1", "Connection / Advanced"},
            {"frame63", "Launch options"},
            {"Frame17", "Main"},
        };
        for (const auto& [box, name] : named) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.control(box));
            QVERIFY2(a, box);
            // A box of a setting carries the setting's help, as the check pictures and sliders do.
            for (const TextPlace& t : pagelayout::texts())
                if (std::string_view(t.control) == box)
                    QCOMPARE(a->text(QAccessible::Description), QString(helpOf(t.setting)).trimmed());
            if (auto* combo = qobject_cast<QComboBox*>(f.control(box))) {
                // Named by its caption, not by the text it shows, and labelled by its caption too.
                QStringList labels;
                for (const auto& [other, relation] : a->relations(QAccessible::Label))
                    labels << other->text(QAccessible::Name);
                QVERIFY2(labels.contains(QString(name)), box);
                QCOMPARE(a->role(), QAccessible::ComboBox);
                QCOMPARE(a->text(QAccessible::Value), combo->currentText());
            }
            QCOMPARE(a->text(QAccessible::Name), QString(name));
        }
        // The page buttons are page tabs in a list of them; the current page's is selected.
        f.showPage(PageId::Maps);
        QCOMPARE(QAccessible::queryAccessibleInterface(f.control("framebuttons"))->role(),
                 QAccessible::PageTabList);
        for (const char* button : {"cmdvideo", "cmdclient", "cmdserver", "cmdmaps", "cmdlaunch"}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.control(button));
            QCOMPARE(a->role(), QAccessible::PageTab);
            QVERIFY(a->state().selectable);
            QVERIFY(!a->state().checkable);
            QCOMPARE(bool(a->state().selected), std::string_view(button) == "cmdmaps");
            QVERIFY(!a->text(QAccessible::Name).isEmpty());
        }
        QAccessibleInterface* launch = QAccessible::queryAccessibleInterface(f.control("cmdlaunch"));
        launch->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(f.control("txtshortcut")->isVisible());

        // No name starts or ends in a blank, on any page.
        QStringList blanks;
        for (PageId page : {PageId::Video, PageId::Client, PageId::Server, PageId::MoreServer, PageId::Maps,
                            PageId::Launch}) {
            f.showSubPage(page);
            for (QWidget* w : f.centralWidget()->findChildren<QWidget*>()) {
                if (!w->isVisible()) continue;
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
                const QString name = a ? a->text(QAccessible::Name) : QString();
                if (name != name.trimmed()) blanks << w->objectName() + ": '" + name + "'";
            }
        }
        QVERIFY2(blanks.isEmpty(), qPrintable(blanks.join('\n')));
    }

    // A page switch tells assistive technology of the names that changed, and the help line's new text
    // once, shown as a notification: no flood of name changes for a screen reader to read out.
    void pageSwitchIsToldOnce() {
        Shown s;
        MainWindow& f = *s.f;
        for (PageId page : {PageId::Client, PageId::Server, PageId::Maps, PageId::Launch, PageId::Video})
            f.showPage(page); // every page made once, as a user who looked at each
        s.fx.finishTyping();
        static QList<QPair<QObject*, QAccessible::Event>> events;
        events.clear();
        QCOMPARE(QAccessible::queryAccessibleInterface(f.control("Picture1"))->role(),
                 QAccessible::Notification);
        QAccessible::setActive(true);
        // Events flow only where the platform has accessibility (a desktop's bus), not offscreen.
        if (!QAccessible::isActive()) QSKIP("no accessibility on this platform");
        const auto old = QAccessible::installUpdateHandler([](QAccessibleEvent* e) {
            if (e->type() == QAccessible::NameChanged || e->type() == QAccessible::ObjectShow)
                events << qMakePair(e->object(), e->type());
        });
        f.showPage(PageId::Client);
        s.fx.finishTyping();
        QAccessible::installUpdateHandler(old);
        QAccessible::setActive(false);
        QStringList names;
        int shown = 0;
        for (const auto& [object, type] : events) {
            if (type == QAccessible::NameChanged) names << object->objectName();
            if (type == QAccessible::ObjectShow && object == f.control("Picture1")) ++shown;
        }
        QVERIFY2(names == QStringList{"Picture1"}, qPrintable(names.join(", ")));
        QCOMPARE(shown, 1);
        QCOMPARE(QAccessible::queryAccessibleInterface(f.control("Picture1"))->role(),
                 QAccessible::Notification);
    }

    // The help line is named by the help it shows, and only by whole texts: while a text is typed
    // out, its name stays the last whole one, so that a screen reader hears each help text once.
    void helpLineIsNamedByWholeTexts() {
        Shown s;
        MainWindow& f = *s.f;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.control("Picture1"));
        QString last = a->text(QAccessible::Name);
        QStringList heard;
        for (const char* text : {" Set roundtime.", " Show radar.", " Set roundtime."}) {
            f.helpLine().show(text);
            while (f.helpLine().typing()) {
                const QString now = a->text(QAccessible::Name);
                QVERIFY2(now == last || now == QString(text).trimmed(), qPrintable(now));
                if (now != last) heard << now;
                last = now;
                f.helpLine().tick();
            }
            const QString now = a->text(QAccessible::Name);
            if (now != last) heard << now;
            last = now;
        }
        QCOMPARE(heard, (QStringList{"Set roundtime.", "Show radar.", "Set roundtime."}));
    }

    // Ctrl+Tab and Ctrl+Page Down walk the pages forward, Ctrl+Shift+Tab and Ctrl+Page Up back, from
    // anywhere in the window; Alt and a page button's letter opens its page; Return on a page button
    // opens it and the arrow keys move between them.
    void pagesByKeyboard() {
        Shown s;
        MainWindow& f = *s.f;
        const auto current = [&] {
            for (const char* b : {"cmdvideo", "cmdclient", "cmdserver", "cmdmaps", "cmdlaunch"})
                if (f.control<QPushButton>(b)->isChecked()) return QString(b);
            return QString();
        };
        QCOMPARE(current(), QString("cmdvideo"));
        QWidget* focus = f.control("img_video_1");
        focus->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(current(), QString("cmdclient"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(current(), QString("cmdserver"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(current(), QString("cmdclient"));
        // Shift+Tab as the other desktops send it: Backtab without Shift, Tab with it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier);
        QCOMPARE(current(), QString("cmdvideo"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(current(), QString("cmdlaunch"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(current(), QString("cmdclient"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(current(), QString("cmdvideo"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(current(), QString("cmdlaunch")); // round the buttons

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
        // A button's access letter presses it as a click shows: after a short moment.
        QTRY_COMPARE(current(), QString("cmdmaps"));

        auto* video = f.control<QPushButton>("cmdvideo");
        video->setFocus(Qt::TabFocusReason);
        QTest::keyClick(video, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), f.control("cmdclient"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(current(), QString("cmdclient"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), f.control("cmdlaunch"));
    }

    // A slider and a box of several lines show where the focus is: the frame around them changes.
    void focusIsVisible_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("control");
        QTest::newRow("slider") << int(PageId::Client) << "scrollmsgtime";
        QTest::newRow("box of several lines") << int(PageId::Maps) << "txtextramaps";
    }
    void focusIsVisible() {
        QFETCH(int, page);
        QFETCH(QString, control);
        Shown s;
        MainWindow& f = *s.f;
        f.showPage(PageId(page));
        QWidget* w = f.control(control.toStdString());
        QWidget* around = w->parentWidget();
        f.control("cmdvideo")->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage before = around->grab().toImage();
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QVERIFY(around->grab().toImage() != before);
    }

    // Every menu item has an access letter of its own within its menu.
    void menuAccessLetters() {
        Shown s;
        MainWindow& f = *s.f;
        for (QMenu* menu : f.menuBar()->findChildren<QMenu*>()) {
            QSet<QChar> letters;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator()) continue;
                const qsizetype amp = a->text().indexOf('&');
                QVERIFY2(amp >= 0 && amp + 1 < a->text().size(), qPrintable(a->text()));
                const QChar letter = a->text().at(amp + 1).toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(a->text()));
                letters.insert(letter);
            }
        }
    }

    // Changes given to the model reach a page that was never shown, and what follows a change
    // beyond the page happens at once.
    void modelDrivesUnshownPage() {
        Shown s;
        MainWindow& f = *s.f;
        QVERIFY(!f.made(PageId::Client));
        QVERIFY(!f.made(PageId::Launch));
        f.model().setNumber(Setting::Rate, 7000);
        s.fx.finishTyping();
        QCOMPARE(f.helpLine().shown(), QString(helpOf(Setting::Rate)));
        f.model().setNumber(Setting::TextRed, 200);
        f.model().setOn(Setting::ShowNetGraph, true);
        f.model().setOn(Setting::Lan, true);
        QVERIFY(f.texts().text(WindowTexts::LaunchLine).contains(" +sv_lan 1"));
        QVERIFY(!f.made(PageId::Client));

        f.showPage(PageId::Client);
        QCOMPARE(f.control<QScrollBar>("scrollrate")->value(), 7000);
        QCOMPARE(f.control<QLabel>("lblratescroller")->text(),
                 sliderCaption(pagelayout::slider(Setting::Rate)->rule,
                               pagelayout::slider(Setting::Rate)->unit, 7000));
        QVERIFY(f.control<CheckPicture>("img_client_1")->isChecked());
        QCOMPARE(f.control<QLabel>("lblcolorexample")->palette().color(QPalette::WindowText).red(), 200);
        f.showPage(PageId::Launch);
        QCOMPARE(f.control<QPlainTextEdit>("txtshortcut")->toPlainText(),
                 f.texts().text(WindowTexts::LaunchLine));
    }
};

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
