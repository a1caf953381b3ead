// A hand-edited game folder read into the window, saved, and read back: the window shows what the
// files say, and what Save writes reads back to the same window.
#include "files/config_writer.h"
#include "files/mapcycle_motd.h"
#include "files/own_lines.h"
#include "window_fixture.h"

#include <QTest>

namespace {
const QByteArray kAutoexec = "// my own settings\r\n"
                             "cl_showfps 1\r\n"
                             "hideradar\r\n"
                             "gl_texturemode GL_LINEAR_MIPMAP_LINEAR\r\n"
                             "net_graph 1\n"
                             "net_graphpos 3\n"
                             "rate \"9000\"\r"
                             "cl_updaterate 35\r\n"
                             "hostname \"Friday night, LAN\"\r\n"
                             "mp_ghostfrequency 0.5\r\n"
                             "mp_c4timer 35\r\n"
                             "mp_friendlyfire 0\r\n"
                             "sv_cheats 1\r\n"
                             "fps_max 99.5\r\n"
                             "con_color 255,0,0\r\n";
} // namespace

class RoundTripTest : public QObject {
    Q_OBJECT
  private slots:
    void handEditedFolderSavedAndReadBack() {
        WindowFixture fx;
        fx.makeGame();
        testutil::writeFile(fx.file("autoexec.cfg"), kAutoexec);
        testutil::writeFile(fx.file("mapcycle.txt"), "de_dust\r\nfy_iceworld\r\ncs_italy\r\n");
        testutil::writeFile(fx.file("motd.txt"), "Be nice.\r\nNo \x93"
                                                 "camping\x94.\r\n");
        fx.storeGame(fx.game());
        fx.prefs.write("vantrim", "init", "showconnection", "True");
        fx.prefs.write("vantrim", "settings", "scrollred", "10");
        fx.prefs.write("vantrim", "settings", "NumericPing", "True");
        fx.prefs.write("vantrim", "settings", "Port", "27016");
        Form1& f = fx.load();
        QVERIFY(fx.box.shown().empty());

        // The window shows what the files say.
        QVERIFY(f.check(Group::Video, 1));
        QVERIFY(!f.check(Group::Video, 2)); // hideradar switches the radar off
        QVERIFY(f.check(Group::Video, 5));
        QVERIFY(f.check(Group::Client, 1));
        QVERIFY(f.control("cmbnetgraphpos")->isEnabled());
        QCOMPARE(f.text("cmbnetgraphpos"), QString("Left"));
        QCOMPARE(f.slider("scrollrate"), 9000);
        QCOMPARE(f.slider("scrollfromserverrate"), 35);
        QCOMPARE(f.text("txtservername"), QString("Friday night, LAN"));
        QCOMPARE(f.slider("scrollghostfreq"), 5);
        QCOMPARE(f.slider("scrollbombtimer"), 35);
        QVERIFY(!f.check(Group::Server, 2)); // "0" switches off
        QVERIFY(f.check(Group::MoreServer, 3));
        QCOMPARE(f.slider("scrollmaxfps"), 100 - 0); // 99.5 rounds to the even 100
        QCOMPARE(f.slider("scrollred"), 10);         // the colour comes from the preferences
        QVERIFY(f.check(Group::Launch, 3));
        QCOMPARE(f.text("txtport"), QString("27016"));
        QVERIFY(f.check(Group::Map, 13) && f.check(Group::Map, 8) && !f.check(Group::Map, 0));
        QCOMPARE(f.text("txtextramaps"), QString("fy_iceworld"));
        QCOMPARE(f.text("txtmotd"), QString::fromUtf8("Be nice.\r\nNo \u201ccamping\u201d."));

        fx.box.answer(box::Yes);
        f.action("mnusave")->trigger();
        QCOMPARE(fx.box.shown().back().prompt, QString("Settings saved!"));
        // The comment is the user's own line: it stays, under the program's heading.
        QCOMPARE(testutil::readFile(fx.file("autoexec.cfg")),
                 ownlines::withUsersLines(autoexecCfg(f), "// my own settings\r\n"));
        QCOMPARE(testutil::readFile(fx.file("server.cfg")), serverCfg(f));
        QCOMPARE(testutil::readFile(fx.file("listenserver.cfg")), serverCfg(f));
        QCOMPARE(testutil::readFile(fx.file("mapcycle.txt")),
                 QByteArray("cs_italy\r\nde_dust\r\nfy_iceworld\r\n"));
        QCOMPARE(testutil::readFile(fx.file("motd.txt")), QByteArray("Be nice.\r\nNo \x93"
                                                                     "camping\x94.\r\n"));
        QVERIFY(autoexecCfg(f).contains("\r\nrate 9000\r\ncl_updaterate 35\r\n"));
        QVERIFY(autoexecCfg(f).contains("\r\nhostname \"Friday night, LAN\"\r\n"));

        // A second window on the same folder reads the same settings back.
        WindowFixture other;
        Form1 g(Services{other.box, other.chooser, fx.prefs, other.ending, other.backups});
        g.Form_Load();
        QVERIFY(other.box.shown().empty());
        QCOMPARE(snapshot(g), snapshot(f));
    }
};

QTEST_MAIN(RoundTripTest)
#include "test_roundtrip.moc"
