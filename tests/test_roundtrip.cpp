// SPDX-License-Identifier: GPL-3.0-or-later
// A hand-edited game folder read into the window, saved, and read back: the window shows what the
// files say, and what Save writes reads back to the same window. Saving again without a change writes
// the same bytes, over many generated folders.
#include "core/files/config_writer.h"
#include "core/files/game_folder.h"
#include "core/files/mapcycle_motd.h"
#include "core/files/own_lines.h"
#include "core/settings/setting.h"
#include "messages/messages.h"
#include "window_fixture.h"

#include <QTest>
#include <random>

namespace {
// Every kind of line end is mixed in on purpose: CRLF on most lines, a bare LF after net_graph 1
// and net_graphpos 3, a bare CR after rate "9000". The values test the reader too: a quoted
// number, a name with a comma, 0.5 and 99.5 where whole numbers are shown, and con_color, which
// the window has no control for.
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

// A game folder as people leave them: the program's keys among binds, aliases, comments and secrets,
// values in and out of range, names with commas, semicolons, quotes and 8-bit letters, every kind of
// line end, files missing.
struct FolderMaker {
    // Seeded per test case, so each seed rebuilds the same folder byte for byte, and a failure
    // naming the seed can be replayed.
    std::mt19937 gen;
    explicit FolderMaker(unsigned seed) : gen(seed) {}

    // Uniform over 0 to n-1, so pick(12) gives 0 to 11 and pick(5) == 0 comes up one time in five.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); }
    template <class T> const T& oneOf(std::initializer_list<T> items) {
        return items.begin()[pick(int(items.size()))];
    }
    // CRLF is listed twice, so half the lines end in CRLF and a quarter each in LF or CR.
    QByteArray end() { return oneOf<QByteArray>({"\r\n", "\r\n", "\n", "\r"}); }

    // From 0 to 11 bytes long, so a name may be empty. It mixes spaces, commas, semicolons and
    // quotes with the bytes 0xE9 and 0x80, neither of which is valid UTF-8 on its own.
    QByteArray name() {
        QByteArray n;
        const int len = pick(12);
        for (int i = 0; i < len; ++i)
            n += oneOf<QByteArray>({"a", "B", " ", ",", ";", "\"", "\xe9", "\x80", "7", "_"});
        return n;
    }
    // Cases 0 to 9 are written out; 10 and 11 both fall to default, so about one line in six is an
    // unknown key.
    QByteArray configLine() {
        switch (pick(12)) {
        case 0: {
            // A random schema row gets a value only if it is an on/off setting kept in the
            // scripts. Any other row turns the line into a plain bind, so the draw still yields a
            // line. The values include ones the reader must handle without a clean 0 or 1: "0.4",
            // "on", "2" and an empty value.
            const SchemaRow& r = schema::rows()[pick(int(schema::rows().size()))];
            if (r.kind != Kind::OnOff || r.store != Store::Scripts) return "bind x y";
            return QByteArray(r.key) + " " + oneOf<QByteArray>({"0", "1", "0.4", "1.0", "on", "2", ""});
        }
        case 1: {
            const SchemaRow& r = schema::rows()[pick(int(schema::rows().size()))];
            if (r.kind != Kind::Number || r.store != Store::Scripts) return "con_color 1,2,3";
            // The value spans five below the minimum to four above the maximum. For example, with
            // min 0 and max 100, pick(110) gives 0 to 109, which becomes -5 to 104.
            return QByteArray(r.key) + " " + QByteArray::number(r.min - 5 + pick(r.max - r.min + 10));
        }
        case 2:
            // A key with other capitals, or with a stray opening quote, checks how hostname is
            // matched when the name after it is odd.
            return oneOf<QByteArray>({"hostname ", "HostName ", "\"hostname "}) + name();
        case 3:
            return oneOf<QByteArray>({"drawradar", "hideradar", "gl_texturemode gl_linear_mipmap_linear",
                                      "gl_texturemode gl_nearest", "gl_polyoffset 20", "gl_polyoffset 4",
                                      "setinfo ghosts 1", "setinfo ghosts 0", "net_graphpos 2",
                                      "net_graphpos 3"});
        case 4:
            return "bind \"F" + QByteArray::number(pick(12)) + "\" \"buy ak47\"";
        case 5:
            return "alias +jt \"+jump;+duck\"";
        case 6:
            return "// " + name();
        case 7:
            return oneOf<QByteArray>(
                {"rcon_password \"s3cret\"", "sv_password \"\"", "exec banned.cfg", "log on"});
        case 8:
            return "";
        case 9:
            // Leading spaces, a key in capitals, and a quoted key with a quoted value.
            return oneOf<QByteArray>({"  FPS_MAX 99", "\"mp_timelimit\" \"45\"", "echo hello"});
        default:
            return "unknown_key_" + QByteArray::number(pick(5)) + " " + name();
        }
    }
    // From 0 to 24 lines, each with its own random end, so an empty file is possible.
    QByteArray configFile() {
        QByteArray f;
        const int lines = pick(25);
        for (int i = 0; i < lines; ++i)
            f += configLine() + end();
        return f;
    }
    // Blank lines, a map name in mixed case, and one with a byte above 0x7F test that the rotation
    // keeps its bytes.
    QByteArray mapcycleFile() {
        QByteArray f;
        const int lines = pick(10);
        for (int i = 0; i < lines; ++i)
            f += oneOf<QByteArray>({"de_dust", "cs_italy", "fy_pool_day", "De_Nuke", "", "aim_\xe9"}) + end();
        return f;
    }
    QByteArray motdFile() {
        QByteArray f;
        const int lines = pick(4);
        for (int i = 0; i < lines; ++i)
            f += name() + end();
        return f;
    }
    // The preferences file, with booleans spelled True/False and a map value whose quotes hold a
    // comma.
    QByteArray prefsFile() {
        return "[init]\nshowconnection=" + oneOf<QByteArray>({"True", "False"}) +
               "\n[settings]\nscrollred=" + QByteArray::number(pick(300)) +
               "\nLan=" + oneOf<QByteArray>({"True", "False"}) + "\nplayers=" + QByteArray::number(pick(40)) +
               "\nmap=" + oneOf<QByteArray>({"de_dust", "\"a, b\""}) + "\n";
    }
};

// What a Save leaves behind: the five files (absent ones empty) and the preferences.
QList<QByteArray> folderBytes(const QString& game, const QString& prefsFile) {
    // Read in the order of saveFileNames, with the preferences last, so index i in the failure
    // message names the same file on both passes.
    QList<QByteArray> out;
    for (const QString& name : saveFileNames())
        out << testutil::readFile(sys::join(game, name));
    out << testutil::readFile(prefsFile);
    return out;
}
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
        // The preference keys written below feed settings checked after loading: scrollred gives
        // TextRed 10, then NumericPing and Port 27016.
        fx.storeGame(fx.game());
        fx.prefs.write("vantrim", "init", "showconnection", "True");
        fx.prefs.write("vantrim", "settings", "scrollred", "10");
        fx.prefs.write("vantrim", "settings", "NumericPing", "True");
        fx.prefs.write("vantrim", "settings", "Port", "27016");
        MainWindow& f = fx.load();
        // Loading a folder with mixed line ends and out-of-range values shows no message at all.
        QVERIFY(fx.box.shown().empty());

        // The window shows what the files say.
        QVERIFY(f.model().isOn(Setting::ShowFps));
        QVERIFY(!f.model().isOn(Setting::ShowRadar)); // hideradar switches the radar off
        QVERIFY(f.model().isOn(Setting::TrilinearFiltering));
        QVERIFY(f.model().isOn(Setting::ShowNetGraph));
        QVERIFY(f.control("cmbnetgraphpos")->isEnabled());
        // net_graphpos 3 is shown as "Left".
        QCOMPARE(f.model().text(Setting::NetGraphPosition), QString("Left"));
        QCOMPARE(f.model().number(Setting::Rate), 9000);
        QCOMPARE(f.model().number(Setting::UpdateRate), 35);
        QCOMPARE(f.model().text(Setting::ServerName), QString("Friday night, LAN"));
        // mp_ghostfrequency 0.5 in the file is held as 5 in the model.
        QCOMPARE(f.model().number(Setting::GhostFrequency), 5);
        QCOMPARE(f.model().number(Setting::BombTimer), 35);
        QVERIFY(!f.model().isOn(Setting::FriendlyFire)); // "0" switches off
        QVERIFY(f.model().isOn(Setting::Cheats));
        QCOMPARE(f.model().number(Setting::MaxFps), 100 - 0); // 99.5 rounds to the even 100
        QCOMPARE(f.model().number(Setting::TextRed), 10);     // the colour comes from the preferences
        QVERIFY(f.model().isOn(Setting::NumericPing));
        QCOMPARE(f.model().text(Setting::Port), QString("27016"));
        QVERIFY(f.model().isOn(Setting::MapDeDust) && f.model().isOn(Setting::MapCsItaly) &&
                !f.model().isOn(Setting::MapAsForest));
        QCOMPARE(f.model().text(Setting::FurtherMaps), QString("fy_iceworld"));
        QCOMPARE(f.model().text(Setting::MessageOfTheDay),
                 QString::fromUtf8("Be nice.\r\nNo \u201ccamping\u201d."));

        // The Yes answer is queued before the trigger, because Save may ask first. The last
        // message shown must be the success prompt.
        fx.box.answer(box::Yes);
        f.action("mnusave")->trigger();
        QCOMPARE(fx.box.shown().back().prompt, QString("Settings saved!"));
        // The comment is the user's own line: it stays, under the program's heading, before the
        // program's settings. Nothing was changed in the window, so every value keeps the file's own
        // spelling (99.5 too, which the slider cannot show), and the rotation and the greeting keep
        // their bytes.
        const QByteArray autoexec = testutil::readFile(fx.file("autoexec.cfg"));
        QVERIFY(autoexec.contains("\r\n" + QByteArray(ownlines::kHeading) +
                                  "\r\n// my own settings\r\n\r\n//Video settings\r\n"));
        // mp_mapvoteratio does not appear in the hand-edited file, yet it still gets a line of its
        // own.
        for (const char* line : {"\r\nrate \"9000\"\r\n", "\r\nfps_max 99.5\r\n", "\r\nhideradar\r\n",
                                 "\r\nhostname \"Friday night, LAN\"\r\n", "\r\ncon_color 255,0,0\r\n",
                                 "\r\nmp_mapvoteratio 0.6\r\n"})
            QVERIFY2(autoexec.contains(line), line);
        // The server scripts did not exist: they take what the game took from autoexec.cfg.
        for (const char* name : {"server.cfg", "listenserver.cfg"}) {
            const QByteArray server = testutil::readFile(fx.file(name));
            QVERIFY(server.contains("\r\nhostname \"Friday night, LAN\"\r\n"));
            QVERIFY(server.contains("\r\nmp_c4timer 35\r\n"));
        }
        QCOMPARE(testutil::readFile(fx.file("mapcycle.txt")),
                 QByteArray("de_dust\r\nfy_iceworld\r\ncs_italy\r\n"));
        QCOMPARE(testutil::readFile(fx.file("motd.txt")), QByteArray("Be nice.\r\nNo \x93"
                                                                     "camping\x94.\r\n"));
        // The text built from the model alone writes rate without quotes. The saved file kept
        // "9000" quoted, so the saved spelling came from the file, not from the model.
        QVERIFY(autoexecCfg(f.model()).contains("\r\nrate 9000\r\ncl_updaterate 35\r\n"));
        QVERIFY(autoexecCfg(f.model()).contains("\r\nhostname \"Friday night, LAN\"\r\n"));

        // A second window on the same folder reads the same settings back.
        WindowFixture other;
        // The second window shares only fx.prefs with the first; its message box, chooser, ending
        // and backups are fresh. Equal snapshots therefore mean the settings came back from the
        // files and preferences on disk.
        MainWindow g(Services{other.box, other.chooser, fx.prefs, other.ending, other.backups});
        g.load();
        QVERIFY(other.box.shown().empty());
        QCOMPARE(snapshot(g), snapshot(f));
    }

    // Forty generated folders go through the same steps. The first save may rewrite what people
    // wrote, but a read of that output followed by a second save must give the same model and the
    // very same bytes.
    void saveIsAFixedPoint() {
        for (unsigned seed = 1; seed <= 40; ++seed) {
            QTemporaryDir root;
            const QString game = root.filePath("cstrike");
            FolderMaker make(seed);
            QVERIFY(QDir().mkpath(sys::join(game, "cl_dlls")));
            for (const QString& name : saveFileNames()) {
                // Each of the five files is left out one time in five, so Save also meets files
                // that do not exist.
                if (make.pick(5) == 0) continue; // missing
                const QByteArray bytes = name == "mapcycle.txt" ? make.mapcycleFile()
                                         : name == "motd.txt"   ? make.motdFile()
                                                                : make.configFile();
                QVERIFY(testutil::writeFile(sys::join(game, name), bytes));
            }
            // Preferences and Backups live under this seed's temporary folder, so nothing carries
            // over from one seed to the next.
            Preferences prefs(root.filePath("config"));
            QVERIFY(testutil::writeFile(prefs.filePath("vantrim"), make.prefsFile()));
            Backups backups(root.filePath("backups"));

            // Read, save; read what was saved, save again.
            PlainSettings first;
            AppState state{game};
            loadGameFolder(first, state, prefs);
            const SaveOutcome saved = saveFiles(first, game, prefs, backups);
            QVERIFY2(saved.ok, qPrintable(saveMessage(saved, game).text));
            const QList<QByteArray> once = folderBytes(game, prefs.filePath("vantrim"));

            PlainSettings second;
            AppState again{game};
            // A new Preferences on the same folder, so the second read takes its values from the
            // file the first save wrote.
            Preferences reread(root.filePath("config"));
            loadGameFolder(second, again, reread);
            QCOMPARE(snapshot(second), snapshot(first));
            QVERIFY(saveFiles(second, game, reread, backups).ok);
            const QList<QByteArray> twice = folderBytes(game, prefs.filePath("vantrim"));
            // A missing file reads as empty, so each pass has one entry per file plus the
            // preferences, and the two lists compare index by index.
            for (int i = 0; i < once.size(); ++i)
                QVERIFY2(once[i] == twice[i], qPrintable(QString("seed %1, file %2").arg(seed).arg(i)));
        }
    }
};

QTEST_MAIN(RoundTripTest)
#include "test_roundtrip.moc"
