// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the game folder page, page switching and the help line, on the real window.
#include "core/settings/setting.h"
#include "gui/check_picture.h"
#include "gui/window_system.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {
// The window counts as being in its main shape only when it is at least tw(5000) wide and its menu
// bar is not hidden; every folder-page case below expects this to be false.
bool mainShape(const MainWindow& f) {
    return f.width() >= tw(5000) && !f.menuBar()->isHidden();
}

// Collects the page frames that would be visible if the window were shown, in this fixed order.
// isVisibleTo checks against the window rather than the screen, so it works in tests that never
// call show().
QStringList visiblePages(const MainWindow& f) {
    QStringList out;
    for (const char* p : {"framevideo", "frameclient", "frameserver", "framemore", "framemaps", "framelaunch",
                          "framechangepath"})
        if (f.control(p)->isVisibleTo(&f)) out << p;
    return out;
}

// Reads the Button role of the page button's palette, which is how the tests see the current-page
// mark: (245,245,245) on the button of the page shown, white (255,255,255) on the others.
QColor buttonColour(const MainWindow& f, const char* name) {
    return f.control<QPushButton>(name)->palette().color(QPalette::Button);
}
} // namespace

// Each slot builds its own WindowFixture and loads or creates the window from it. The fixture's
// message box, chooser, preferences and ending counter record what the window did, and the tests
// check those records afterwards.
class StartupTest : public QObject {
    Q_OBJECT
  private slots:
    // Nothing is stored and no game is found, so loading shows no message and opens only the
    // folder page with an empty path box. It also records no loading problem.
    void firstRunShowsEmptyFolderPage() {
        WindowFixture fx;
        MainWindow& f = fx.load();
        QVERIFY(fx.box.shown().empty());
        QVERIFY(!mainShape(f));
        QCOMPARE(f.windowTitle(), QString("Enter CS installation path"));
        QCOMPARE(visiblePages(f), QStringList{"framechangepath"});
        QCOMPARE(f.texts().text(WindowTexts::FolderPath), QString());
        QVERIFY(f.state.problems.empty());
    }

    // A first run on an account whose Steam holds the game: the folder page opens filled in, the
    // chooser offers the folder found, and nothing is stored before OK.
    void firstRunFindsTheGame() {
        // Builds the found path under the fixture's home; a cl_dlls subfolder is made because a
        // folder without one is refused (see storedFolderWithoutClDlls).
        WindowFixture fx;
        const QString found = fx.home() + "/.local/share/Steam/steamapps/common/Half-Life/cstrike";
        QDir().mkpath(found + "/cl_dlls");
        MainWindow& f = fx.load();
        QVERIFY(fx.box.shown().empty());
        QVERIFY(!mainShape(f));
        QCOMPARE(f.texts().text(WindowTexts::FolderPath), found);
        QCOMPARE(f.control<QLineEdit>("txtpath")->text(), found);
        // Finding the folder only fills the page: the cspath preference is still empty at this
        // point.
        QCOMPARE(fx.prefs.read("vantrim", "init", "cspath"), QString());

        QTest::mouseClick(f.control<QPushButton>("cmdbrowse"), Qt::LeftButton); // cancelled
        // Exactly one chooser call was made, and it offered the found folder as its only place.
        // The path box keeps the found folder and nothing is stored.
        QCOMPARE(fx.chooser.places.size(), size_t(1));
        QCOMPARE(fx.chooser.places[0], QStringList{found});
        QCOMPARE(f.texts().text(WindowTexts::FolderPath), found);
        QCOMPARE(fx.prefs.read("vantrim", "init", "cspath"), QString());

        // OK is what accepts the found folder: only now does the window take its main shape, set
        // gamePath and store cspath.
        f.control<QPushButton>("cmdsearch")->click();
        QVERIFY(mainShape(f));
        QCOMPARE(f.state.gamePath, found);
        QCOMPARE(fx.prefs.read("vantrim", "init", "cspath"), found);
    }

    // The stored folder exists but lacks cl_dlls. The window raises one "Error" message with the
    // invalid-path prompt and stays on the folder page, with the stored path left in the box.
    void storedFolderWithoutClDlls() {
        WindowFixture fx;
        QDir().mkpath(fx.game());
        fx.storeGame(fx.game());
        MainWindow& f = fx.load();
        QCOMPARE(fx.box.shown().size(), size_t(1));
        QCOMPARE(
            fx.box.shown()[0].prompt,
            QString("Invalid path. Please enter a valid path. Example: 'c:\\games\\half-life\\cstrike'."));
        QCOMPARE(fx.box.shown()[0].style, 48);
        QCOMPARE(fx.box.shown()[0].title, QString("Error"));
        QVERIFY(!mainShape(f));
        QCOMPARE(f.texts().text(WindowTexts::FolderPath), fx.game());
    }

    // Three stored values that are not usable folders: a plain file, a path holding control and
    // wildcard characters, and blanks only.
    void storedPathThatIsAFileOrOdd_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("a file") << "file";
        QTest::newRow("odd characters") << "/no/such/\x01\xff*?[";
        QTest::newRow("blanks") << "   ";
    }
    void storedPathThatIsAFileOrOdd() {
        QFETCH(QString, stored);
        WindowFixture fx;
        QString path = stored;
        // The "file" row is turned into a real file inside the fixture root, so that the stored
        // path exists but is not a folder.
        if (stored == "file") {
            path = fx.root.filePath("plain");
            testutil::writeFile(path, "x");
        }
        fx.storeGame(path);
        MainWindow& f = fx.load();
        QVERIFY(!mainShape(f));
        QCOMPARE(fx.box.shown().size(), size_t(1));
        // The path box shows the stored string exactly as stored. For the "blanks" row that means
        // three spaces, untrimmed.
        QCOMPARE(f.texts().text(WindowTexts::FolderPath), path);
    }

    // A valid stored folder opens straight into the main shape. Only the video frame is visible,
    // the button column is shown, and the video button carries the mark.
    void acceptedFolderOpensMainWindowOnVideoPage() {
        WindowFixture fx;
        fx.makeGame();
        fx.storeGame(fx.game());
        MainWindow& f = fx.load();
        QVERIFY(fx.box.shown().empty());
        QVERIFY(mainShape(f));
        QCOMPARE(f.windowTitle(), QString("Vantrim beta 2.0"));
        QCOMPARE(visiblePages(f), QStringList{"framevideo"});
        QVERIFY(!f.control("framebuttons")->isHidden());
        QCOMPARE(buttonColour(f, "cmdvideo"), QColor(245, 245, 245));
        QCOMPARE(buttonColour(f, "cmdclient"), QColor(255, 255, 255));
        QCOMPARE(f.state.gamePath, fx.game());
        // The help line's timer interval is 1 on the video page; pageButtons shows that the client
        // page sets it to 10.
        QCOMPARE(f.helpLine().interval(), 1);
        // The position box holds its three entries and keeps its text.
        auto* pos = f.control<QComboBox>("cmbnetgraphpos");
        QCOMPARE(pos->count(), 3);
        QCOMPARE(pos->currentText(), QString("Bottom right"));
        QCOMPARE(f.model().text(Setting::MessageOfTheDay), QString("Welcome"));
    }

    // makeGame leaves out autoexec.cfg and motd.txt, and mapcycle.txt is rewritten to list de_dust
    // alone. The launch option Lan is stored as "True" in the settings section.
    void loadingProblemsShownOnceAndLoadedValuesKept() {
        WindowFixture fx;
        fx.makeGame(/*autoexec=*/false, /*mapcycle=*/true, /*motd=*/false);
        testutil::writeFile(fx.file("mapcycle.txt"), "de_dust\r\n");
        fx.storeGame(fx.game());
        fx.prefs.write("vantrim", "settings", "Lan", "True");
        MainWindow& f = fx.load();
        // Both problems arrive in a single message box, in this order: autoexec first, then motd.
        // The prompt's "\r" separators, the trailing "\r\n" and the double space before "may" are
        // compared exactly.
        QCOMPARE(fx.box.shown().size(), size_t(1));
        QCOMPARE(fx.box.shown()[0].title, QString("Error loading settings"));
        QCOMPARE(fx.box.shown()[0].style, 64);
        QCOMPARE(
            fx.box.shown()[0].prompt,
            QString("- Cannot open Autoexec.cfg.\rNOTE: If this is the first time you run this program, the "
                    "autoexec.cfg  may not have been created yet. Default settings loaded\rCannot find "
                    "motd.txt\r\n"));
        // What did load stays: the stored launch option and the map rotation.
        QVERIFY(f.model().isOn(Setting::Lan));
        // The rotation follows the one-line mapcycle: de_dust is on and as_forest is off.
        QVERIFY(f.model().isOn(Setting::MapDeDust));
        QVERIFY(!f.model().isOn(Setting::MapAsForest));
    }

    // Only the exact word "True" turns the connection settings on. "true", "1" and an absent key
    // all leave them off.
    void showConnectionPreference_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("on");
        QTest::newRow("True") << "True" << true;
        QTest::newRow("true") << "true" << false;
        QTest::newRow("1") << "1" << false;
        QTest::newRow("absent") << QString() << false;
    }
    // The stored showconnection value decides both the model setting and whether Frame1 is
    // enabled.
    void showConnectionPreference() {
        QFETCH(QString, stored);
        QFETCH(bool, on);
        WindowFixture fx;
        fx.makeGame();
        fx.storeGame(fx.game());
        if (!stored.isNull()) fx.prefs.write("vantrim", "init", "showconnection", stored);
        MainWindow& f = fx.load();
        QCOMPARE(f.model().isOn(Setting::ConnectionSettings), on);
        QCOMPARE(f.control("Frame1")->isEnabled(), on);
        // The net graph position box stays disabled in every row here.
        // okAcceptsTypedFolderAndStoresIt shows it enabled once net_graph 1 has been loaded.
        QCOMPARE(f.control("cmbnetgraphpos")->isEnabled(), false);
    }

    // Each row gives a page button, the one frame it should leave visible, and the help text it
    // types out; every help text keeps its leading space.
    void pageButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("help");
        QTest::newRow("video") << "cmdvideo"
                               << "framevideo"
                               << " Tune your video settings";
        QTest::newRow("client") << "cmdclient"
                                << "frameclient"
                                << " Setup client side settings";
        QTest::newRow("server") << "cmdserver"
                                << "frameserver"
                                << " Setup your server.";
        QTest::newRow("maps") << "cmdmaps"
                              << "framemaps"
                              << " Choose your maps.";
        QTest::newRow("commandline") << "cmdlaunch"
                                     << "framelaunch"
                                     << " Set command-line options.";
    }
    void pageButtons() {
        QFETCH(QString, button);
        QFETCH(QString, page);
        QFETCH(QString, help);
        WindowFixture fx;
        fx.makeGame();
        fx.storeGame(fx.game());
        MainWindow& f = fx.load();
        // The window is shown and made active so that setting focus on a slider takes effect, as
        // the check below depends on.
        f.show();
        QApplication::setActiveWindow(&f);
        fx.finishTyping();
        // Start from the More server page, which every page button leaves; a slider there holds the
        // focus, which must not move on to a slider of the new page and type its help instead.
        f.control("scrollcompensate")->setFocus();
        f.showPage(PageId::Server);
        f.control<QPushButton>("cmdmore")->click();
        fx.finishTyping();
        // The click happens only after typing on the More page has finished, so the help shown at
        // the end belongs to the new page alone.
        QTest::mouseClick(f.control<QPushButton>(button.toStdString()), Qt::LeftButton);
        QCOMPARE(visiblePages(f), QStringList{page});
        // Only the clicked button holds the (245,245,245) mark; every other page button is white.
        for (const char* b : {"cmdvideo", "cmdclient", "cmdserver", "cmdmaps", "cmdlaunch"})
            QCOMPARE(buttonColour(f, b), button == b ? QColor(245, 245, 245) : QColor(255, 255, 255));
        fx.finishTyping();
        QCOMPARE(f.helpLine().shown(), help);
        // The client page sets a timer interval of 10; every other page in the table sets 1.
        QCOMPARE(f.helpLine().interval(), button == "cmdclient" ? 10 : 1);
    }

    void moreAndBackLeaveHighlightAndHelp() {
        WindowFixture fx;
        fx.makeGame();
        fx.storeGame(fx.game());
        MainWindow& f = fx.load();
        f.showPage(PageId::Server);
        fx.finishTyping();
        QTest::mouseClick(f.control<QPushButton>("cmdmore"), Qt::LeftButton);
        // The Server page goes out of sight under it, so the keyboard never reaches its controls.
        QCOMPARE(visiblePages(f), QStringList{"framemore"});
        // Opening More neither starts new typing nor replaces the Server page's help text.
        QVERIFY(!f.helpLine().typing());
        QCOMPARE(f.helpLine().shown(), QString(" Setup your server."));
        QTest::mouseClick(f.control<QPushButton>("cmdback"), Qt::LeftButton);
        QCOMPARE(visiblePages(f), QStringList{"frameserver"});
        // Back shows the Server frame again, and the Server button still carries the mark.
        QCOMPARE(buttonColour(f, "cmdserver"), QColor(245, 245, 245));
    }

    // The folder page's buttons and close box, after start-up and after Change path.
    void folderPageExits() {
        // A fresh fixture with nothing stored, so the folder page is the first-start one. That is
        // why Abort below ends the program instead of returning to the main window.
        WindowFixture fx;
        MainWindow& f = fx.load();
        // OK with an empty box: one message, the page again.
        QTest::mouseClick(f.control<QPushButton>("cmdsearch"), Qt::LeftButton);
        QCOMPARE(fx.box.shown().size(), size_t(1));
        // OK with an empty box raises one "Enter CS path" message and leaves the window on the
        // folder page.
        QCOMPARE(fx.box.shown()[0].title, QString("Enter CS path"));
        QCOMPARE(fx.box.shown()[0].prompt,
                 QString("You must enter a valid Counter -Strike installation path. Example: "
                         "'c:\\games\\half-life\\cstrike'"));
        QVERIFY(!mainShape(f));
        // Abort at first start ends the program.
        QTest::mouseClick(f.control<QPushButton>("cmdabort"), Qt::LeftButton);
        // The fixture's ending counter records one end of the program.
        QCOMPARE(fx.ending.count, 1);
    }

    void okAcceptsTypedFolderAndStoresIt() {
        WindowFixture fx;
        fx.makeGame();
        testutil::writeFile(fx.file("autoexec.cfg"), "fps_max 72\r\nnet_graph 1\r\n");
        MainWindow& f = fx.load();
        // The path is typed with a trailing slash, and that slash is kept in both gamePath and the
        // stored cspath.
        QTest::keyClicks(f.control<QLineEdit>("txtpath"), fx.game() + "/");
        QTest::mouseClick(f.control<QPushButton>("cmdsearch"), Qt::LeftButton);
        QVERIFY(fx.box.shown().empty());
        QVERIFY(mainShape(f));
        QCOMPARE(f.state.gamePath, fx.game() + "/");
        QCOMPARE(fx.prefs.read("vantrim", "init", "cspath"), fx.game() + "/");
        // The autoexec written above is loaded on OK: fps_max 72 sets MaxFps, and net_graph 1
        // turns ShowNetGraph on, which enables the position box.
        QCOMPARE(f.model().number(Setting::MaxFps), 72);
        QVERIFY(f.model().isOn(Setting::ShowNetGraph));
        QVERIFY(f.control("cmbnetgraphpos")->isEnabled());
    }

    // A folder given on the command line is opened for the run; the stored one stays until the user
    // accepts the new one with OK or saves into it.
    void commandLineFolderStoredOnlyOnOkOrSave_data() {
        QTest::addColumn<bool>("valid");   // the given folder is a game folder
        QTest::addColumn<QString>("then"); // what the user does next: "", "ok" or "save"
        QTest::addColumn<bool>("stored");  // the given folder ends up stored
        QTest::newRow("opened, nothing more") << true << "" << false;
        QTest::newRow("opened, saved") << true << "save" << true;
        QTest::newRow("opened, OK on the folder page") << true << "ok" << true;
        QTest::newRow("not a game folder") << false << "" << false;
        QTest::newRow("not a game folder, fixed and OK") << false << "ok" << true;
    }
    void commandLineFolderStoredOnlyOnOkOrSave() {
        QFETCH(bool, valid);
        QFETCH(QString, then);
        QFETCH(bool, stored);
        WindowFixture fx;
        fx.makeGame();
        // A second, valid folder is stored first, so that the check can tell "kept the stored one"
        // apart from "stored the given one".
        const QString before = fx.root.filePath("stored-cstrike");
        QDir().mkpath(before + "/cl_dlls");
        fx.storeGame(before);
        // The given folder is either the game folder or a path that does not exist under the root.
        const QString given = valid ? fx.game() : fx.root.filePath("nothing-here");
        // fps_max 72 is written only into the game folder, so reading MaxFps as 72 proves that the
        // given folder was loaded rather than the stored one.
        testutil::writeFile(fx.file("autoexec.cfg"), "fps_max 72\r\n");

        // The window is created without loading and then loaded with the given folder, as a folder
        // passed on the command line would be.
        MainWindow& f = fx.create();
        f.load(given);
        QCOMPARE(f.state.gamePath, given);
        QCOMPARE(mainShape(f), valid);
        if (valid) QCOMPARE(f.model().number(Setting::MaxFps), 72);
        if (!valid) {
            QCOMPARE(fx.box.shown().size(), size_t(1)); // "Invalid path..."
            QCOMPARE(f.texts().text(WindowTexts::FolderPath), given);
        }
        // Opening the given folder, whether valid or not, leaves the stored cspath untouched.
        QCOMPARE(fx.prefs.read("vantrim", "init", "cspath"), before);

        if (then == "ok") {
            // A valid folder leaves the window in its main shape, so Change path is needed first
            // to reach the folder page; an invalid one is already on it.
            if (valid) f.changeFolder();
            f.texts().setText(WindowTexts::FolderPath, fx.game());
            QTest::mouseClick(f.control<QPushButton>("cmdsearch"), Qt::LeftButton);
            QVERIFY(mainShape(f));
        } else if (then == "save") {
            // Two answers are queued in order, Yes then Ok, for the message boxes that save
            // raises; the last one shown must be "Settings saved!".
            fx.box.answer(box::Yes);
            fx.box.answer(box::Ok);
            f.save();
            QCOMPARE(fx.box.shown().back().prompt, QString("Settings saved!"));
        }
        QCOMPARE(fx.prefs.read("vantrim", "init", "cspath"), stored ? fx.game() : before);
    }

    void changePathThenAbortOrCloseKeepsEverything() {
        WindowFixture fx;
        fx.makeGame();
        fx.storeGame(fx.game());
        MainWindow& f = fx.load();
        f.show();
        // Two unsaved changes and a move to the Client page, made so the checks below can show
        // that Change path followed by Abort discards none of them.
        f.model().setOn(Setting::ShowFps, true); // an unsaved change
        f.model().setNumber(Setting::Rate, 9000);
        f.showPage(PageId::Client);

        f.changeFolder();
        QVERIFY(!mainShape(f));
        QCOMPARE(f.texts().text(WindowTexts::FolderPath), fx.game());
        // Text typed into the path box before Abort is not taken: gamePath stays at the game
        // folder.
        f.texts().setText(WindowTexts::FolderPath, "/elsewhere");
        QTest::mouseClick(f.control<QPushButton>("cmdabort"), Qt::LeftButton);
        QVERIFY(mainShape(f));
        // Abort returns to the video page, not to the Client page that was shown before Change
        // path.
        QCOMPARE(visiblePages(f), QStringList{"framevideo"});
        QCOMPARE(f.state.gamePath, fx.game());
        QVERIFY(f.model().isOn(Setting::ShowFps));
        QCOMPARE(f.model().number(Setting::Rate), 9000);
        QCOMPARE(fx.ending.count, 0);

        // The close box on the page returns to the main window and keeps the program running.
        f.changeFolder();
        const QPoint where = f.pos();
        // close() returns false on the folder page after Change path. The close is refused, and
        // the window goes back to its main shape with its title and position unchanged.
        QVERIFY(!f.close());
        QVERIFY(mainShape(f));
        QCOMPARE(f.windowTitle(), QString("Vantrim beta 2.0"));
        QCOMPARE(f.pos(), where);
        QVERIFY(f.control("framemaps")->isVisibleTo(&f));
        QVERIFY(f.model().isOn(Setting::ShowFps));

        // A refused folder after Change path: Abort still returns instead of ending.
        f.changeFolder();
        // A folder that does not exist is refused with an "Error" message, and the path box is
        // reset to the current game folder.
        f.texts().setText(WindowTexts::FolderPath, fx.root.filePath("nothing"));
        f.control<QPushButton>("cmdsearch")->click();
        QCOMPARE(fx.box.shown().back().title, QString("Error"));
        QCOMPARE(f.texts().text(WindowTexts::FolderPath), fx.game());
        f.control<QPushButton>("cmdabort")->click();
        QVERIFY(mainShape(f));
        QCOMPARE(fx.ending.count, 0);
        // After the refusal and Abort, the position box still holds three entries.
        QCOMPARE(f.control<QComboBox>("cmbnetgraphpos")->count(), 3);
    }

    // At first run the close box really closes the window: close() returns true.
    void closeBoxAtFirstRunCloses() {
        WindowFixture fx;
        MainWindow& f = fx.load();
        f.show();
        QVERIFY(f.close());
    }

    // The Exit menu item ends the program even while the folder page is open after Change path.
    void exitEndsAlsoFromFolderPage() {
        WindowFixture fx;
        fx.makeGame();
        fx.storeGame(fx.game());
        MainWindow& f = fx.load();
        f.changeFolder();
        f.action("mnuexit")->trigger();
        QCOMPARE(fx.ending.count, 1);
    }

    void browseFillsPathBoxOnly() {
        WindowFixture fx;
        MainWindow& f = fx.load();
        // One queued reply makes the chooser return the game folder. The path box takes it, but
        // the folder is not accepted until OK, and the chooser was opened once.
        fx.chooser.replies.push_back(fx.game());
        QTest::mouseClick(f.control<QPushButton>("cmdbrowse"), Qt::LeftButton);
        QCOMPARE(f.texts().text(WindowTexts::FolderPath), fx.game());
        QVERIFY(!mainShape(f));
        QCOMPARE(fx.chooser.starts.size(), size_t(1));
    }

    void changingFolderKeepsConnectionPictureInStep() {
        WindowFixture fx;
        fx.makeGame();
        fx.storeGame(fx.game());
        // With showconnection stored as "True", accepting the folder again must keep
        // ConnectionSettings on and the two check pictures agreeing.
        fx.prefs.write("vantrim", "init", "showconnection", "True");
        MainWindow& f = fx.load();
        f.changeFolder();
        f.control<QPushButton>("cmdsearch")->click();
        QVERIFY(mainShape(f));
        QVERIFY(f.model().isOn(Setting::ConnectionSettings));
        QCOMPARE(f.control<CheckPicture>("img_client_2")->isChecked(),
                 f.control<CheckPicture>("img_client_3")->isChecked());
    }

    // One help text typed out tick by tick, then a second text taking over at the current position.
    void helpLineTyping() {
        WindowFixture fx;
        // Only created, not loaded: the help line is driven by hand with tick() rather than by its
        // timer.
        MainWindow& f = fx.create();
        f.helpLine().show("abc");
        QStringList seen{f.helpLine().shown()};
        while (f.helpLine().typing()) {
            f.helpLine().tick();
            seen << f.helpLine().shown();
        }
        // Each tick adds one character followed by " _", starting from " _" alone. The last step
        // shows "abc" without the cursor, resets the position to 0 and leaves nothing pending.
        QCOMPARE(seen, (QStringList{" _", "a _", "ab _", "abc"}));
        QCOMPARE(f.helpLine().position(), 0);
        QVERIFY(f.helpLine().pending().isEmpty());

        f.helpLine().show("abcdef");
        // Two ticks into "abcdef". A new text then takes over where typing has reached: "XYZWVU"
        // shows as "XYZ _".
        f.helpLine().tick();
        f.helpLine().tick();
        f.helpLine().show("XYZWVU");
        QCOMPARE(f.helpLine().shown(), QString("XYZ _"));
        f.helpLine().show("XY"); // shorter than the position: shown whole, typing ends
        QCOMPARE(f.helpLine().shown(), QString("XY"));
        QVERIFY(!f.helpLine().typing());

        // An empty text clears the line and stops typing.
        f.helpLine().show(QString());
        QCOMPARE(f.helpLine().shown(), QString());
        QVERIFY(!f.helpLine().typing());
    }

    // Here the help line runs on its real timer: QTRY_COMPARE keeps processing events until the
    // whole Maps help text has been typed, and typing has stopped by then.
    void helpLineTypesOnTheTimer() {
        WindowFixture fx;
        fx.makeGame();
        fx.storeGame(fx.game());
        MainWindow& f = fx.load();
        f.showPage(PageId::Maps);
        QTRY_COMPARE(f.helpLine().shown(), QString(" Choose your maps."));
        QVERIFY(!f.helpLine().typing());
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
