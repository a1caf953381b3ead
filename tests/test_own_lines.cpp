// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own lines of the console scripts: which lines are kept, where they go, and that a file
// saved again keeps them without change.
#include "core/files/config_writer.h"
#include "core/files/own_lines.h"
#include "core/settings/defaults.h"
#include "core/settings/setting.h"

#include <QtTest>

namespace {
// The autoexec.cfg the program writes for the defaults, with the connection settings on or off.
QByteArray autoexecFor(bool connection) {
    PlainSettings s;
    applyDefaults(s);
    // Only this setting differs between the two autoexec files, so the rows about connection keys
    // can set one file against the other.
    s.setOn(Setting::ConnectionSettings, connection);
    return autoexecCfg(s);
}

QByteArray serverFor() {
    PlainSettings s;
    applyDefaults(s);
    return serverCfg(s);
}
} // namespace

class TestOwnLines : public QObject {
    Q_OBJECT
  private slots:
    // Each row gives the file the program wrote (written), the file as found (current), and the
    // bytes usersLines must keep from current.
    void kept_data() {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("current");
        QTest::addColumn<QByteArray>("kept");

        const QByteArray autoexec = autoexecFor(true);
        const QByteArray noConnection = autoexecFor(false);
        const QByteArray server = serverFor();

        QTest::newRow("binds, aliases and comments")
            << autoexec
            << QByteArray(
                   "// mine\r\nbind \"F1\" \"buy ak47\"\r\nfps_max 99\r\nalias +jt \"+jump;+duck\"\r\n")
            << QByteArray("// mine\r\nbind \"F1\" \"buy ak47\"\r\nalias +jt \"+jump;+duck\"\r\n");
        // Server secrets stay the user's even when empty, and exec and log lines are kept, while
        // hostname is dropped as the program's.
        QTest::newRow("server secrets and exec lines")
            << server
            << QByteArray("rcon_password \"s3cret\"\r\nsv_password \"\"\r\nhostname x\r\nexec "
                          "banned.cfg\r\nlog on\r\n")
            << QByteArray("rcon_password \"s3cret\"\r\nsv_password \"\"\r\nexec banned.cfg\r\nlog on\r\n");
        // Keys are matched without regard to case, quotes or leading spaces and tabs, so the first
        // three lines are all dropped as the program's.
        QTest::newRow("a managed key in other case, quoted, after blanks")
            << autoexec
            << QByteArray("FPS_MAX 80\r\n  \"cl_showfps\" \"1\"\r\n\tHideRadar\r\nunknown_key 1\r\n")
            << QByteArray("unknown_key 1\r\n");
        // Each of these forms is dropped as the program's except setinfo _pw, which is not one of
        // them.
        QTest::newRow("the other forms of the program's settings")
            << autoexec
            << QByteArray("drawradar\r\ngl_texturemode gl_nearest\r\ngl_polyoffset 4\r\ncon_color 1,2,3\r\n"
                          "setinfo ghosts 0\r\nsetinfo _pw secret\r\n")
            << QByteArray("setinfo _pw secret\r\n");
        // net_graph is still dropped here, so only the connection keys change hands with the
        // setting.
        QTest::newRow("connection keys are the user's while their settings are off")
            << noConnection
            << QByteArray("rate 25000\r\ncl_updaterate 101\r\ncl_lw 1\r\nsetinfo ghosts 1\r\nnet_graph 1\r\n")
            << QByteArray("rate 25000\r\ncl_updaterate 101\r\ncl_lw 1\r\nsetinfo ghosts 1\r\n");
        QTest::newRow("connection keys are the program's while their settings are on")
            << autoexec << QByteArray("rate 25000\r\ncl_updaterate 101\r\ncl_lw 1\r\nsetinfo ghosts 1\r\n")
            << QByteArray();
        QTest::newRow("client keys in server.cfg are the user's")
            << server << QByteArray("fps_max 100\r\ndrawradar\r\nmp_timelimit 30\r\n")
            << QByteArray("fps_max 100\r\ndrawradar\r\n");
        QTest::newRow("the program's own file keeps nothing") << autoexec << autoexec << QByteArray();
        // Blank lines at either end, and those beside a dropped line such as fps_max 72, go;
        // blanks between two kept lines stay, even a line of spaces.
        QTest::newRow("empty lines: between the user's lines only")
            << autoexec
            << QByteArray("\r\n\r\nbind a b\r\n\r\n  \r\nbind c d\r\n\r\nfps_max 72\r\n\r\nbind e f\r\n\r\n")
            << QByteArray("bind a b\r\n\r\n  \r\nbind c d\r\nbind e f\r\n");
        // A kept line keeps its own LF or CR, and a last line with no end gets CRLF, as bind e f
        // shows.
        QTest::newRow("each line keeps its own line end")
            << autoexec << QByteArray("bind a b\nfps_max 72\rbind c d\rbind e f")
            << QByteArray("bind a b\nbind c d\rbind e f\r\n");
        // The console would take a CR into a value whose quote is left open.
        QTest::newRow("a last line with an open quote ends in LF alone")
            << server << QByteArray("say \"see you\r\nsv_password \"half")
            << QByteArray("say \"see you\r\nsv_password \"half\n");
        // The command is dropped but its trailing comment is kept whole; the semicolon inside the
        // comment does not split it.
        QTest::newRow("a comment between commands stays")
            << server << QByteArray("mp_timelimit 30 // short; bind x y // mine\r\n")
            << QByteArray("// short; bind x y // mine\r\n");
        // The whole written file is found unchanged, with one line added after it: only that line
        // is the user's.
        QTest::newRow("lines after the closing echo line") << server << server + "bind x y\r\n"
                                                           << QByteArray("bind x y\r\n");
        QTest::newRow("the user's own echo lines")
            << server << QByteArray("echo Loaded my server\r\n") << QByteArray("echo Loaded my server\r\n");
        // Bytes above 0x7F must pass through unchanged, with no text decoding on the way.
        QTest::newRow("bytes outside ASCII")
            << server << QByteArray("say \xe9t\xe9 \x80\r\n") << QByteArray("say \xe9t\xe9 \x80\r\n");
    }
    void kept() {
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, current);
        QFETCH(QByteArray, kept);
        // The file as found comes first and the written file second.
        QCOMPARE(ownlines::usersLines(current, written), kept);

        // Saved, then saved again: the same bytes, and the kept lines under the heading right after
        // the banner and its empty lines, before the program's first setting, so that they run first.
        const QByteArray saved = ownlines::withUsersLines(written, ownlines::usersLines(current, written));
        // Reading the kept lines back from the saved file must give the same lines, so a second
        // save yields identical bytes.
        QCOMPARE(ownlines::withUsersLines(written, ownlines::usersLines(saved, written)), saved);
        if (kept.isEmpty()) {
            // With nothing kept, no heading is added and the file is exactly the one written.
            QCOMPARE(saved, written);
        } else {
            const QByteArray heading = "// Your own lines, kept by Vantrim\r\n";
            const qsizetype at = saved.indexOf(heading);
            // The heading can never open the file, since the banner comes first.
            QVERIFY(at > 0);
            const QByteArray head = saved.first(at);
            // The text before the heading must end with the banner's closing '*' and its empty
            // lines; two endings are accepted.
            QVERIFY(head.endsWith("*\r\r\n\r\r\n\r\r\n\r\n\r\n") || head.endsWith("*\r\r\n\r\n\r\n"));
            // After the heading come the kept bytes plus one CRLF: for kept "bind x y\r\n" (10
            // bytes), 12 bytes are read.
            QCOMPARE(saved.sliced(at + heading.size(), kept.size() + 2), kept + "\r\n");
            // Cutting out the heading, the kept lines and their CRLF gives back written exactly,
            // so the insertion changes nothing else.
            QCOMPARE(saved.first(at) + saved.sliced(at + heading.size() + kept.size() + 2), written);
        }
    }
};

// These tests need no GUI, so the test main runs without one.
QTEST_GUILESS_MAIN(TestOwnLines)
#include "test_own_lines.moc"
