// SPDX-License-Identifier: GPL-3.0-or-later
// The Maps page (selection, description, screenshot) and the Commandline page (shortcut line, default-map
// list), driven through the real widgets.
#include "core/settings/setting.h"
#include "gui/check_picture.h"
#include "gui/pictures.h"
#include "gui/widgets.h"
#include "window_fixture.h"
#include <QPlainTextEdit>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>

namespace {
const QString kMapHelp =
    " Set maps to be included in the mapcycle.txt. If there are some maps you don't like, simply remove them";

// One colour per screenshot the tests draw, so the box tells which picture it shows.
const QColor kForest(220, 40, 40);
const QColor kDust(40, 200, 40);
const QColor kItaly(40, 40, 220);
const QColor kElsewhere(230, 230, 40);

bool writeShot(const QString& folder, const QString& map, const QColor& colour) {
    QDir().mkpath(sys::join(folder, "img"));
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(colour);
    return img.save(sys::join(sys::join(folder, "img"), map + ".jpg"), "JPEG");
}

// The colour in the middle of the screenshot box; invalid when it shows nothing.
QColor shownShot(const MainWindow& f) {
    const QPixmap p = f.control<QLabel>("imgmapshot")->pixmap();
    if (p.isNull()) return {};
    return p.toImage().pixelColor(p.width() / 2, p.height() / 2);
}

bool sameColour(const QColor& a, const QColor& b) {
    return a.isValid() && b.isValid() && std::abs(a.red() - b.red()) <= 16 &&
           std::abs(a.green() - b.green()) <= 16 && std::abs(a.blue() - b.blue()) <= 16;
}

bool showsChecked(const MainWindow& f, int map) {
    return f.control<CheckPicture>("img_map_" + std::to_string(map))->isChecked();
}

// A double click as the window system delivers it: press, release, then the second press arrives as a
// double click.
void doubleClick(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
    QTest::mouseDClick(w, Qt::LeftButton);
}

// A loaded window whose program folder holds the screenshots of as_forest, de_dust and cs_italy, a
// corrupt one for de_nuke, and none for the other maps. The game folder describes as_forest, de_dust,
// cs_italy and de_nuke; cs_assault's description is a folder; the rotation holds de_dust alone.
struct Loaded {
    WindowFixture fx;
    QTemporaryDir program;
    MainWindow* f = nullptr;

    // `beforeLoad` prepares the game folder or the preferences further.
    explicit Loaded(const std::function<void(WindowFixture&)>& beforeLoad = {}) {
        writeShot(program.path(), "as_forest", kForest);
        writeShot(program.path(), "de_dust", kDust);
        writeShot(program.path(), "cs_italy", kItaly);
        // JPEG's start marker, then nothing a decoder can use.
        testutil::writeFile(sys::join(sys::join(program.path(), "img"), "de_nuke.jpg"),
                            QByteArray("\xFF\xD8\xFF\xE0") + QByteArray(200, '\x13'));
        sys::setProgramFolder(program.path());

        fx.makeGame();
        testutil::writeFile(fx.file("maps/as_forest.txt"), "Escort the VIP\r\nthrough the forest.\r\n");
        testutil::writeFile(fx.file("maps/de_dust.txt"), "Bomb site A or B.\r\nCaf\xE9 in the middle.\r\n");
        testutil::writeFile(fx.file("maps/cs_italy.txt"), "Rescue the hostages.");
        testutil::writeFile(fx.file("maps/de_nuke.txt"), "Nuclear plant.");
        QDir().mkpath(fx.file("maps/cs_assault.txt"));
        fx.storeGame(fx.game());
        if (beforeLoad) beforeLoad(fx);
        f = &fx.load();
        f->show();
        fx.finishTyping();
    }
    ~Loaded() { sys::setProgramFolder(QString()); }

    void click(const char* name) { QTest::mouseClick(f->control(name), Qt::LeftButton); }
    QString line() const { return f->texts().text(WindowTexts::LaunchLine); }
    QComboBox* mapBox() const { return f->control<QComboBox>("cmbdeafultmap"); }
    QStringList mapList() const {
        QStringList items;
        for (int i = 0; i < mapBox()->count(); ++i)
            items << mapBox()->itemText(i);
        return items;
    }
};
} // namespace

class MapsLaunchTest : public QObject {
    Q_OBJECT
  private slots:
    // Options clicked and fields typed on the Commandline page; the line is rebuilt by the last keystroke.
    void shortcutLines_data() {
        QTest::addColumn<QString>("options"); // indices of the launch options to switch on
        QTest::addColumn<QString>("players");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("line");
        const auto row = [](const char* name, const char* options, const char* players, const char* ip,
                            const char* port, const char* map, const char* line) {
            QTest::newRow(name) << QString(options) << QString(players) << QString(ip) << QString(port)
                                << QString(map) << QString(line);
        };
        row("all off, all empty", "", "", "", "", "", "-game cstrike");
        row("only option 1", "1", "", "", "", "", "-game cstrike -nomaster");
        row("every option", "6543210", "", "", "", "",
            "-game cstrike +sv_lan 1 -nomaster -32bpp -numericping -noipx -nojoy -console");
        row("full example", "036", "16", "10.0.0.5", "27016", "de_dust",
            "-game cstrike +sv_lan 1 -numericping -console -players 16 -ip 10.0.0.5 -port 27016 -map "
            "de_dust");
        row("port without IP", "", "8", "", "27015", "", "-game cstrike -players 8 -port 27015");
        row("players one blank", "", " ", "", "", "", "-game cstrike -players  ");
        row("texts copied as they stand", "", "x ", "not an ip", "-1", " my map; quit now please",
            "-game cstrike -players x  -ip not an ip -port -1 -map  my map; quit now please");
        row("length limits", "", "123", "255.255.255.255:27015", "27015999", "",
            "-game cstrike -players 12 -ip 255.255.255.255: -port 270159");
    }
    void shortcutLines() {
        QFETCH(QString, options);
        QFETCH(QString, players);
        QFETCH(QString, ip);
        QFETCH(QString, port);
        QFETCH(QString, map);
        QFETCH(QString, line);
        Loaded l;
        MainWindow& f = *l.f;
        l.click("cmdlaunch");
        for (Setting field : {Setting::MaxPlayers, Setting::IpAddress, Setting::Port, Setting::StartMap})
            f.model().setText(field, "");
        for (QChar c : options)
            l.click(("img_launch_" + QString(c)).toLatin1().constData());
        QTest::keyClicks(f.control("txtmaxplayers"), players);
        QTest::keyClicks(f.control("txtipaddress"), ip);
        QTest::keyClicks(f.control("txtport"), port);
        QTest::keyClicks(f.control("cmbdeafultmap"), map);
        QCOMPARE(l.line(), line);
    }

    // Each keystroke in the map field rebuilds the line with the text typed so far, also when the list
    // holds a map that begins with it.
    void typingTheMapRebuildsAtEachKeystroke() {
        Loaded l;
        MainWindow& f = *l.f;
        f.model().setOn(Setting::MapEsTrinity, true);
        l.click("cmdlaunch");
        QCOMPARE(l.mapList(), QStringList({"de_dust", "es_trinity"}));
        f.model().setText(Setting::MaxPlayers, "");
        QWidget* edit = l.mapBox()->lineEdit();
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        edit->setFocus(Qt::MouseFocusReason);
        QStringList lines;
        for (QChar c : QString("de_")) {
            QTest::keyClick(edit, c.toLatin1());
            lines << l.line();
        }
        QCOMPARE(lines,
                 QStringList({"-game cstrike -map d", "-game cstrike -map de", "-game cstrike -map de_"}));
        // Picking from the list rebuilds too.
        QTest::keyClick(edit, Qt::Key_Down);
        QCOMPARE(l.line(), QString("-game cstrike -map es_trinity"));
    }

    // A click into the IP address or the port rebuilds the line before explaining the field; a click into
    // the players field or the map field only explains it.
    void fieldClicks_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("help");
        QTest::addColumn<bool>("rebuilds");
        QTest::newRow("players") << "txtmaxplayers"
                                 << " Set the maximum number of players." << false;
        QTest::newRow("ip") << "txtipaddress"
                            << " Set the IP address. Optional." << true;
        QTest::newRow("port") << "txtport"
                              << " Set the port number. Optional." << true;
        QTest::newRow("map") << "cmbdeafultmap"
                             << " Set the default startup map. Optional." << false;
    }
    void fieldClicks() {
        QFETCH(QString, field);
        QFETCH(QString, help);
        QFETCH(bool, rebuilds);
        Loaded l;
        MainWindow& f = *l.f;
        l.click("cmdlaunch");
        f.model().setText(Setting::MaxPlayers, "8");
        f.texts().setText(WindowTexts::LaunchLine, "edited by the user");
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        f.control("cmdvideo")->setFocus();
        l.fx.finishTyping();
        QWidget* w = f.control(field.toStdString());
        if (auto* combo = qobject_cast<QComboBox*>(w)) w = combo->lineEdit();
        QTest::mouseClick(w, Qt::LeftButton);
        l.fx.finishTyping();
        QCOMPARE(f.helpLine().shown(), help);
        QCOMPARE(l.line(), rebuilds ? QString("-game cstrike -players 8") : QString("edited by the user"));
    }

    // The user copies the line; typing into it changes nothing.
    void shortcutLineIsReadOnlyButCopyable() {
        Loaded l;
        MainWindow& f = *l.f;
        l.click("cmdlaunch");
        l.click("img_launch_6");
        auto* box = f.control<QPlainTextEdit>("txtshortcut");
        QVERIFY(box->isReadOnly());
        const QString line = l.line();
        QTest::keyClicks(box, "xyz");
        QCOMPARE(box->toPlainText(), line);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), line);
    }

    // Opening the Commandline page offers the selected maps in map order and keeps the edit text; the
    // refill alone leaves the line as it stands.
    void defaultMapList_data() {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QStringList>("list");
        QTest::newRow("some maps") << QList<int>{18, 0, 13}
                                   << QStringList{"as_forest", "de_dust", "es_trinity"};
        QTest::newRow("no map") << QList<int>{} << QStringList{};
    }
    void defaultMapList() {
        QFETCH(QList<int>, selected);
        QFETCH(QStringList, list);
        Loaded l;
        MainWindow& f = *l.f;
        for (int i = 0; i < 19; ++i)
            f.model().setOn(schema::officialMaps()[i], selected.contains(i));
        QTest::keyClicks(f.control("cmbdeafultmap"), "my_map");
        for (int pass = 0; pass < 2; ++pass) {
            f.texts().setText(WindowTexts::LaunchLine, "left alone");
            l.click("cmdlaunch");
            QCOMPARE(l.mapList(), list);
            QCOMPARE(f.model().text(Setting::StartMap), QString("my_map"));
            QCOMPARE(l.line(), QString("left alone"));
            l.fx.finishTyping();
            QCOMPARE(f.helpLine().shown(), QString(" Set command-line options."));
        }
        l.click("cmdshortcut");
        QVERIFY(l.line().endsWith(" -map my_map"));
    }

    // Clicks on the Maps page. `first` is a name clicked beforehand (-1: none), so that a kept picture
    // is the previous map's, not start-up's.
    void mapClicks_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("map");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QColor>("shot");
        const QString forest = "Escort the VIP\r\nthrough the forest.\r\n";
        const QString dust = QString::fromLatin1("Bomb site A or B.\r\nCaf\xE9 in the middle.\r\n");
        QTest::newRow("picture, selected map") << "picture" << -1 << 13 << false << dust << kDust;
        QTest::newRow("picture, unselected map")
            << "picture" << -1 << 8 << true << "Rescue the hostages." << kItaly;
        QTest::newRow("name, selected map") << "name" << -1 << 13 << true << dust << kDust;
        QTest::newRow("name, unselected map")
            << "name" << 13 << 8 << false << "Rescue the hostages." << kItaly;
        QTest::newRow("no description, no screenshot") << "picture" << 8 << 3 << true << "" << kItaly;
        QTest::newRow("description is a folder") << "picture" << 13 << 4 << true << "" << kDust;
        QTest::newRow("corrupt screenshot") << "name" << 8 << 14 << false << "Nuclear plant." << kItaly;
        QTest::newRow("double click") << "double" << -1 << 8 << true << "Rescue the hostages." << kItaly;
        QTest::newRow("select all") << "all" << -1 << 0 << true << forest << kForest;
    }
    void mapClicks() {
        QFETCH(QString, action);
        QFETCH(int, first);
        QFETCH(int, map);
        QFETCH(bool, selected);
        QFETCH(QString, info);
        QFETCH(QColor, shot);
        Loaded l;
        MainWindow& f = *l.f;
        l.click("cmdmaps");
        f.model().setOn(Setting::MapAsForest, false);
        if (first >= 0) l.click(("lbl_map_" + std::to_string(first)).c_str());
        f.helpLine().show("-");
        l.fx.finishTyping();

        const std::string n = std::to_string(map);
        if (action == "picture") l.click(("img_map_" + n).c_str());
        if (action == "name") l.click(("lbl_map_" + n).c_str());
        if (action == "double") doubleClick(f.control(("img_map_" + n).c_str()));
        if (action == "all") l.click("cmdallmaps");
        l.fx.finishTyping();

        QCOMPARE(f.model().isOn(schema::officialMaps()[map]), selected);
        QCOMPARE(showsChecked(f, map), selected);
        QCOMPARE(f.texts().text(WindowTexts::MapInfo), info);
        QVERIFY2(sameColour(shownShot(f), shot), qPrintable(shownShot(f).name()));
        QCOMPARE(f.helpLine().shown(), action == "all" ? QString("-") : kMapHelp);
        if (action == "all")
            for (int i = 0; i < 19; ++i)
                QVERIFY(f.model().isOn(schema::officialMaps()[i]) && showsChecked(f, i));
    }

    // The screenshots come from the program's img folder whatever the current folder is; one that lies
    // only under the current folder is not found.
    void screenshotsFromAnotherCurrentFolder() {
        Loaded l;
        MainWindow& f = *l.f;
        QTemporaryDir elsewhere;
        writeShot(elsewhere.path(), "de_dust", kElsewhere);
        writeShot(elsewhere.path(), "cs_siege", kElsewhere);
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        l.click("cmdmaps");
        l.click("lbl_map_13");
        const QColor dust = shownShot(f);
        l.click("lbl_map_10");
        const QColor siege = shownShot(f);
        QDir::setCurrent(before);
        QVERIFY(sameColour(dust, kDust));
        QVERIFY(sameColour(siege, kDust));
    }

    // Start-up shows as_forest (its picture once the Maps page shows) and builds the line from the
    // loaded launch settings.
    void startUp() {
        Loaded l([](WindowFixture& fx) {
            fx.prefs.write("vantrim", "settings", "Console", "True");
            fx.prefs.write("vantrim", "settings", "Map", "de_aztec");
        });
        MainWindow& f = *l.f;
        QCOMPARE(l.line(), QString("-game cstrike -console -players 8 -map de_aztec"));
        QCOMPARE(f.texts().text(WindowTexts::MapInfo), QString("Escort the VIP\r\nthrough the forest.\r\n"));
        // The picture is read when the Maps page first shows.
        QVERIFY(shownShot(f).isValid() == false);
        l.click("cmdmaps");
        QVERIFY(sameColour(shownShot(f), kForest));
        // Fitted into the box without distortion.
        const QPixmap p = f.control<QLabel>("imgmapshot")->pixmap();
        const QSize box = f.control("imgmapshot")->size();
        QVERIFY(p.width() <= box.width() && p.height() <= box.height());
        QVERIFY(p.width() == box.width() || p.height() == box.height());
        QVERIFY(std::abs(p.width() * 30 - p.height() * 40) <= 40);
        QVERIFY(l.fx.box.shown().empty());
    }

    // Long description lines wrap at the box's width and scroll down, never sideways.
    void longDescriptionWraps() {
        Loaded l;
        MainWindow& f = *l.f;
        testutil::writeFile(l.fx.file("maps/cs_militia.txt"),
                            QByteArray("Rescue the hostages. ").repeated(60));
        l.click("cmdmaps");
        l.click("lbl_map_9");
        auto* box = f.control<QPlainTextEdit>("txtmapinfo");
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
        QVERIFY(box->verticalScrollBar()->maximum() > 0);
    }
};

QTEST_MAIN(MapsLaunchTest)
#include "test_maps_launch.moc"
