// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/autoexec_reader.h"
#include "core/files/config_writer.h"
#include "core/io/system.h"
#include "core/io/textfile.h"
#include "core/settings/defaults.h"
#include "core/settings/setting.h"
#include "testutil.h"

#include <QLocale>
#include <QTest>
#include <clocale>
#include <string>

namespace {
// The cfg files end every line with CR LF, the banner's lines and the two after it with CR CR LF. The
// expected texts below are written with plain line ends; "\r\n" in them stands for CR CR LF.
QByteArray crlf(const char* text) {
    // Each LF becomes CR LF, so a "\r\n" already in the text comes out as CR CR LF. For example,
    // "a\r\nb\n" becomes "a\r\r\nb\r\n".
    QByteArray b(text);
    b.replace("\n", "\r\n");
    return b;
}

// Every banner line is 84 visible characters, and crlf makes each end in CR CR LF, which is 87
// bytes. That is why the tests skip the banner with 5 * 87.
const char* const kBanner =
    "//**********************************************************************************\r\n"
    "//*                            Vantrim generated config file                       *\r\n"
    "//*  Information and updates: see the README that comes with Vantrim               *\r\n"
    "//*  Problems and bug reports: please use the Vantrim project's issue tracker      *\r\n"
    "//**********************************************************************************\r\n";

// The server lines as the defaults write them, in file order. crlf gives them plain CR LF endings;
// autoexec.cfg and server.cfg must both end with exactly this block.
const char* const kServerBlock = "hostname CS_server\n"
                                 "max_shells 150\n"
                                 "max_smokepuffs 150\n"
                                 "mp_ghostfrequency 0.1\n"
                                 "mp_decals 300\n"
                                 "sv_sendvelocity 0\n"
                                 "mp_lowlag 0\n"
                                 "mp_friendlyfire 1\n"
                                 "mp_friendly_grenade_damage 1\n"
                                 "mp_flashlight 1\n"
                                 "mp_falldamage 1\n"
                                 "mp_footsteps 1\n"
                                 "mp_forcechasecam 1\n"
                                 "mp_chasecam 1\n"
                                 "mp_logfile 1\n"
                                 "mp_logmessages 0\n"
                                 "mp_c4timer 45\n"
                                 "mp_freezetime 6\n"
                                 "mp_mapvoteratio 0.6\n"
                                 "decalfrequency 60\n"
                                 "mp_autokick 1\n"
                                 "mp_autoteambalance 1\n"
                                 "mp_tkpunish 0\n"
                                 "sv_cheats 0\n"
                                 "pausable 0\n"
                                 "sv_aim 0\n"
                                 "mp_hostagepenalty 2\n"
                                 "mp_limitteams 2\n"
                                 "sv_restartround 0\n"
                                 "mp_timelimit 20\n"
                                 "mp_roundtime 5\n"
                                 "sv_unlag 1\n"
                                 "sv_maxunlag 500\n"
                                 "sv_unlagsamples 1\n"
                                 "echo **Vantrim generated config-file successfully executed**\n";

// The values the defaults give; the server name is the one the window starts with.
void setDefaultsLike(Settings& s) {
    // The golden texts below assume exactly these values. A change to applyDefaults changes the
    // expected files.
    applyDefaults(s);
}

// The lines of `file` between the line `from` and the next empty line.
QList<QByteArray> section(const QByteArray& file, const QByteArray& from) {
    // Splitting at LF leaves each line's CR at its end. The heading is therefore searched as
    // `from` plus CR, and the empty line that ends the section is a lone "\r".
    const QList<QByteArray> lines = file.split('\n');
    QList<QByteArray> out;
    qsizetype i = lines.indexOf(from + '\r');
    // A heading that is not in the file gives an empty list, so the QCOMPARE fails and shows every
    // expected line as missing.
    if (i < 0) return out;
    // chopped(1) drops the trailing CR. For example, "cl_showfps 0\r" becomes "cl_showfps 0".
    for (++i; i < lines.size() && lines[i] != "\r"; ++i)
        out << lines[i].chopped(1);
    return out;
}

// The server block of autoexec.cfg: from after "//Server settings" to the end.
QByteArray autoexecServerBlock(const QByteArray& file) {
    const QByteArray marker = "//Server settings\r\n";
    const qsizetype at = file.indexOf(marker);
    // An empty result when the marker is missing makes comparisons against a real block fail,
    // instead of matching part of the file.
    return at < 0 ? QByteArray() : file.mid(at + marker.size());
}

// server.cfg has the banner and then two plain CR LF lines, with no CR CR. The block is everything
// after that head. A file with a different head gives an empty array, and the callers check for
// that.
QByteArray serverCfgBlock(const QByteArray& file) {
    const QByteArray head = crlf(kBanner) + "\r\n\r\n";
    return file.startsWith(head) ? file.mid(head.size()) : QByteArray();
}

// Returns the first line starting with `key`, without its CR, or an empty array if none does. The
// match is on the prefix only, so a key must not be a prefix of an earlier line's key.
QByteArray lineWith(const QByteArray& file, const QByteArray& key) {
    for (const QByteArray& l : file.split('\n'))
        if (l.startsWith(key)) return l.chopped(1);
    return {};
}

// Restores the locales a test changed.
struct LocaleGuard {
    // A default-constructed QLocale is the current default, so this captures what
    // QLocale::setDefault will restore.
    QLocale saved;
    // The C runtime's locale name is copied into a std::string because the buffer setlocale
    // returns may be overwritten by the next setlocale call.
    std::string savedC = std::setlocale(LC_ALL, nullptr);
    // This runs however the test leaves its function, including the early return QCOMPARE makes on
    // failure, so a comma locale never leaks into later rows.
    ~LocaleGuard() {
        QLocale::setDefault(saved);
        std::setlocale(LC_ALL, savedC.c_str());
    }
};

// Sets both Qt's default locale and the C runtime's. The text must come out with "." under either
// one.
void useCommaLocale() {
    QLocale::setDefault(QLocale(QLocale::German));
    // Whichever German locale the system has; the Qt one alone already uses a comma.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German"})
        if (std::setlocale(LC_ALL, name)) break;
}
} // namespace

// QTEST_APPLESS_MAIN runs these slots without creating an application object. The tests only build
// byte arrays, files and settings, never widgets.
class TestConfigWriter : public QObject {
    Q_OBJECT

  private slots:
    void autoexecGolden();
    void serverGolden();
    void videoLines_data();
    void videoLines();
    void connectionLines_data();
    void connectionLines();
    void netGraphPos_data();
    void netGraphPos();
    void conColor();
    void serverName_data();
    void serverName();
    void ghostFrequency_data();
    void ghostFrequency();
    void serverBlocksAgree();
    void roundTrip_data();
    void roundTrip();
    void ghostFrequencyRoundTrip();
};

// ConnectionSettings is off here, so the client section has no rate lines.
void TestConfigWriter::autoexecGolden() {
    PlainSettings s;
    setDefaultsLike(s);
    s.setOn(Setting::ConnectionSettings, false);
    const QByteArray expected = crlf(kBanner) +
                                crlf("\r\n"
                                     "\r\n"
                                     "\n"
                                     "\n"
                                     "//Video settings\n"
                                     "r_drawviewmodel 1\n"
                                     "cl_showfps 0\n"
                                     "drawradar\n"
                                     "cl_himodels 0\n"
                                     "gl_ztrick 0\n"
                                     "\n"
                                     "\n"
                                     "//Client settings\n"
                                     "net_graph 0\n"
                                     "net_graphpos 1\n"
                                     "cl_allowupload 1\n"
                                     "cl_allowdownload 1\n"
                                     "cl_download_ingame 1\n"
                                     "con_color 255,255,255\n"
                                     "hud_fastswitch 0\n"
                                     "hud_saytext_time 6\n"
                                     "hud_deathnotice_time 6\n"
                                     "fps_max 72\n"
                                     "\n"
                                     "\n"
                                     "\n"
                                     "\n"
                                     "//Server settings\n") +
                                crlf(kServerBlock);
    // The whole file is compared first. The byte checks below then pin down the line ends, which
    // QCOMPARE's printout makes hard to read.
    const QByteArray got = autoexecCfg(s);
    QCOMPARE(got, expected);
    // The frame of the banner and the lone-CR lines, byte for byte.
    for (const QByteArray& line : got.left(5 * 87).split('\n').mid(0, 5))
        QCOMPARE(line.size(), 84 + 2);
    // After the banner come two CR CR LF lines, then two plain CR LF lines, then the video
    // heading. This is the one place autoexec.cfg and server.cfg differ in layout.
    QVERIFY(got.mid(5 * 87).startsWith("\x0D\x0D\x0A\x0D\x0D\x0A\x0D\x0A\x0D\x0A//Video settings\x0D\x0A"));
}

// server.cfg is only the banner, two plain CR LF lines and the same server block as autoexec.cfg,
// with no video or client sections.
void TestConfigWriter::serverGolden() {
    PlainSettings s;
    setDefaultsLike(s);
    const QByteArray got = serverCfg(s);
    QCOMPARE(got, crlf(kBanner) + "\r\n\r\n" + crlf(kServerBlock));
    // Unlike autoexec.cfg, the two lines after the banner end in plain CR LF.
    QVERIFY(got.mid(5 * 87).startsWith("\x0D\x0A\x0D\x0Ahostname "));
}

void TestConfigWriter::videoLines_data() {
    QTest::addColumn<bool>("radar");
    QTest::addColumn<bool>("trilinear");
    QTest::addColumn<bool>("decalFix");
    QTest::addColumn<QList<QByteArray>>("expected");
    const QByteArray head[] = {"r_drawviewmodel 1", "cl_showfps 0"};
    const QByteArray tail[] = {"cl_himodels 0", "gl_ztrick 0"};
    // The first entry of `middle` is the radar line and goes between the head and the tail. The
    // remaining entries follow the tail. For "trilinear" that gives r_drawviewmodel, cl_showfps,
    // drawradar, cl_himodels, gl_ztrick, and then gl_texturemode. `middle` is taken by value, so
    // takeFirst only changes the copy.
    const auto lines = [&](QList<QByteArray> middle) {
        return QList<QByteArray>{head[0], head[1], middle.takeFirst(), tail[0], tail[1]} + middle;
    };

    // The radar check picks between two commands, drawradar and hideradar. The other two checks
    // only add lines when they are on.
    QTest::newRow("radar off, nothing else") << false << false << false << lines({"hideradar"});
    QTest::newRow("radar on") << true << false << false << lines({"drawradar"});
    QTest::newRow("trilinear") << true << true << false
                               << lines({"drawradar", "gl_texturemode gl_linear_mipmap_linear"});
    QTest::newRow("decal fix") << true << false << true << lines({"drawradar", "gl_polyoffset 20"});
    QTest::newRow("both") << false << true << true
                          << lines(
                                 {"hideradar", "gl_texturemode gl_linear_mipmap_linear", "gl_polyoffset 20"});
}

void TestConfigWriter::videoLines() {
    QFETCH(bool, radar);
    QFETCH(bool, trilinear);
    QFETCH(bool, decalFix);
    QFETCH(QList<QByteArray>, expected);
    PlainSettings s;
    setDefaultsLike(s);
    s.setOn(Setting::ShowRadar, radar);
    s.setOn(Setting::TrilinearFiltering, trilinear);
    s.setOn(Setting::DecalFlickerFix, decalFix);
    QCOMPARE(section(autoexecCfg(s), "//Video settings"), expected);
}

void TestConfigWriter::connectionLines_data() {
    QTest::addColumn<bool>("connection");
    QTest::addColumn<QList<QByteArray>>("expected");

    // With connection settings off, the six rate and lag lines are left out, even though the
    // values below are set away from their defaults.
    QTest::newRow("connection settings off")
        << false << QList<QByteArray>{"net_graph 1",        "net_graphpos 2",       "cl_allowupload 0",
                                      "cl_allowdownload 1", "cl_download_ingame 0", "con_color 255,255,255",
                                      "hud_fastswitch 1",   "hud_saytext_time 6",   "hud_deathnotice_time 6",
                                      "fps_max 72"};
    // With connection settings on, the six lines come right after net_graphpos, in the order rate,
    // cl_updaterate, cl_cmdrate, cl_lc, cl_lw, cl_lb.
    QTest::newRow("connection settings on") << true
                                            << QList<QByteArray>{"net_graph 1",
                                                                 "net_graphpos 2",
                                                                 "rate 4200",
                                                                 "cl_updaterate 11",
                                                                 "cl_cmdrate 49",
                                                                 "cl_lc 0",
                                                                 "cl_lw 1",
                                                                 "cl_lb 1",
                                                                 "cl_allowupload 0",
                                                                 "cl_allowdownload 1",
                                                                 "cl_download_ingame 0",
                                                                 "con_color 255,255,255",
                                                                 "hud_fastswitch 1",
                                                                 "hud_saytext_time 6",
                                                                 "hud_deathnotice_time 6",
                                                                 "fps_max 72"};
}

void TestConfigWriter::connectionLines() {
    QFETCH(bool, connection);
    QFETCH(QList<QByteArray>, expected);
    PlainSettings s;
    setDefaultsLike(s);
    // Every client setting below is set away from its default value. This way each line in the
    // expected list shows which setting it was written from.
    s.setOn(Setting::ShowNetGraph, true);
    s.setText(Setting::NetGraphPosition, QStringLiteral("Center"));
    s.setOn(Setting::ConnectionSettings, connection);
    // setNumber returns false for a value outside the slider's range, so QVERIFY catches a test
    // value that would be silently dropped.
    QVERIFY(s.setNumber(Setting::Rate, 4200));
    QVERIFY(s.setNumber(Setting::UpdateRate, 11));
    QVERIFY(s.setNumber(Setting::CommandRate, 49));
    s.setOn(Setting::LagCompensation, false);
    s.setOn(Setting::ClientAnimation, true);
    s.setOn(Setting::BloodPrediction, true);
    s.setOn(Setting::AllowUpload, false);
    s.setOn(Setting::DownloadInGame, false);
    s.setOn(Setting::FastSwitch, true);
    QCOMPARE(section(autoexecCfg(s), "//Client settings"), expected);
}

void TestConfigWriter::netGraphPos_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Only the three exact texts map to 1, 2 and 3. Anything else gives 1: another case, trailing
    // blanks, free text or empty.
    QTest::newRow("bottom right") << "Bottom right"
                                  << "1";
    QTest::newRow("center") << "Center"
                            << "2";
    QTest::newRow("left") << "Left"
                          << "3";
    QTest::newRow("case counts") << "left"
                                 << "1";
    QTest::newRow("blanks count") << "Center "
                                  << "1";
    QTest::newRow("typed text") << "top"
                                << "1";
    QTest::newRow("empty") << ""
                           << "1";
}

void TestConfigWriter::netGraphPos() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The mapping is checked on its own first, then again in the written file. This catches a
    // writer that does not go through netGraphPosValue.
    QCOMPARE(netGraphPosValue(text), expected);
    PlainSettings s;
    setDefaultsLike(s);
    s.setText(Setting::NetGraphPosition, text);
    QCOMPARE(lineWith(autoexecCfg(s), "net_graphpos"), "net_graphpos " + expected.toLatin1());
}

// con_color joins the three colour numbers with commas and no blanks. The line belongs to the
// client section, so server.cfg has none.
void TestConfigWriter::conColor() {
    PlainSettings s;
    setDefaultsLike(s);
    QVERIFY(s.setNumber(Setting::TextRed, 255));
    QVERIFY(s.setNumber(Setting::TextGreen, 0));
    QVERIFY(s.setNumber(Setting::TextBlue, 0));
    QCOMPARE(lineWith(autoexecCfg(s), "con_color"), QByteArray("con_color 255,0,0"));
    QVERIFY(s.setNumber(Setting::TextRed, 1));
    QVERIFY(s.setNumber(Setting::TextGreen, 22));
    QVERIFY(s.setNumber(Setting::TextBlue, 203));
    QCOMPARE(lineWith(autoexecCfg(s), "con_color"), QByteArray("con_color 1,22,203"));
    QVERIFY(lineWith(serverCfg(s), "con_color").isEmpty());
}

void TestConfigWriter::serverName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("expected");
    // An empty name is still written as "" so that hostname gets an argument.
    QTest::newRow("empty: quoted") << "" << QByteArray("hostname \"\"");
    QTest::newRow("blanks around it: quoted")
        << " My  CS server " << QByteArray("hostname \" My  CS server \"");
    QTest::newRow("a comma: quoted") << "Tom, Jerry" << QByteArray("hostname \"Tom, Jerry\"");
    QTest::newRow("a semicolon: quoted") << " a;quit" << QByteArray("hostname \" a;quit\"");
    // Each typed double quote becomes a blank, since it would end the quoted name early. The
    // result " a  b" contains blanks, so it is quoted.
    QTest::newRow("a typed quote is a blank") << "\"a\" b" << QByteArray("hostname \" a  b\"");
    // CR and LF each become a blank, so the name stays on one line: "a\r\nb" becomes "a  b".
    QTest::newRow("a line break is a blank") << "a\r\nb" << QByteArray("hostname \"a  b\"");
    // The console would name the server by its first word, or split at a sign of its own.
    QTest::newRow("a blank: quoted") << "My Clan Server" << QByteArray("hostname \"My Clan Server\"");
    QTest::newRow("signs the console splits at: quoted")
        << "Bob's{}()" << QByteArray("hostname \"Bob's{}()\"");
    QTest::newRow("a comment sign: quoted") << "http://x" << QByteArray("hostname \"http://x\"");
    // "//" alone, with no blank or sign beside it that asks for quotes: the console would cut it.
    QTest::newRow("a comment sign alone: quoted") << "Clan//DM" << QByteArray("hostname \"Clan//DM\"");
    QTest::newRow("one plain word: as it is") << "Clan-1|DM" << QByteArray("hostname Clan-1|DM");
    // A name that fits Windows-1252 is written in that encoding: ö becomes 0xF6 and € becomes
    // 0x80. The blank makes it quoted.
    QTest::newRow("Windows-1252") << QStringLiteral("K\u00F6ln \u20AC")
                                  << QByteArray("hostname \"K\xF6ln \x80\"");
    // A character outside Windows-1252 switches the whole name to UTF-8. A name with no blank or
    // sign stays unquoted.
    QTest::newRow("outside Windows-1252: UTF-8")
        << QStringLiteral("x\u4E2Dy") << QByteArray("hostname x\xE4\xB8\xADy");
}

void TestConfigWriter::serverName() {
    QFETCH(QString, name);
    QFETCH(QByteArray, expected);
    PlainSettings s;
    setDefaultsLike(s);
    s.setText(Setting::ServerName, name);
    // Both files must write the same hostname line. autoexec.cfg is searched only from its server
    // block on.
    QCOMPARE(lineWith(autoexecServerBlock(autoexecCfg(s)), "hostname"), expected);
    QCOMPARE(lineWith(serverCfg(s), "hostname"), expected);
    // The game reads back the whole name, as the box showed it.
    PlainSettings read;
    loadScript(read, serverCfg(s));
    // The comparison is against what the settings hold after setText, not against the typed
    // `name`. Whatever setText stored is what the read-back must reproduce.
    QCOMPARE(read.text(Setting::ServerName), s.text(Setting::ServerName));
}

void TestConfigWriter::ghostFrequency_data() {
    QTest::addColumn<bool>("commaLocale");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");
    // Each value row runs once under the C locale and once under a comma locale. The expected text
    // is the same in both: the cfg format always uses ".".
    for (const bool comma : {false, true}) {
        const char* where = comma ? "comma locale" : "C locale";
        // Values are in tenths. 10 and 50 come out as "1" and "5", with no ".0". 49 comes out as
        // "4.9".
        const std::pair<int, const char*> rows[] = {{1, "0.1"},  {9, "0.9"},  {10, "1"},
                                                    {25, "2.5"}, {49, "4.9"}, {50, "5"}};
        for (const auto& [value, text] : rows)
            QTest::addRow("%s, %d", where, value) << comma << value << QString::fromLatin1(text);
    }
    // Values no slider can hold, for completeness of the arithmetic.
    QTest::newRow("zero") << false << 0 << "0";
    QTest::newRow("negative") << false << -25 << "-2.5";
    QTest::newRow("negative below 1") << false << -3 << "-0.3";
}

void TestConfigWriter::ghostFrequency() {
    QFETCH(bool, commaLocale);
    QFETCH(int, value);
    QFETCH(QString, expected);
    // The guard must be built before useCommaLocale, so that it saves the locale as it was before
    // the change.
    LocaleGuard guard;
    if (commaLocale) useCommaLocale();
    QCOMPARE(ghostFrequencyText(value), expected);

    PlainSettings s;
    setDefaultsLike(s);
    // When setNumber refuses the value, the function returns before building any file. Only
    // ghostFrequencyText is checked for that row.
    if (!s.setNumber(Setting::GhostFrequency, value)) return; // outside the slider: the text alone
    const QByteArray line = "mp_ghostfrequency " + expected.toLatin1();
    QCOMPARE(lineWith(autoexecCfg(s), "mp_ghostfrequency"), line);
    QCOMPARE(lineWith(serverCfg(s), "mp_ghostfrequency"), line);
}

void TestConfigWriter::serverBlocksAgree() {
    // Every server-block value away from its default, so a line that reads the wrong source shows.
    PlainSettings s;
    setDefaultsLike(s);
    // The server page's on/off settings alternate, the More server page's are on every third.
    const auto onOffFrom = [](Setting first, Setting last) {
        std::vector<Setting> out;
        for (const SchemaRow& r : schema::rows())
            if (r.kind == Kind::OnOff && indexOf(r.setting) >= indexOf(first) &&
                indexOf(r.setting) <= indexOf(last))
                out.push_back(r.setting);
        return out;
    };
    const std::vector<Setting> serverPage = onOffFrom(Setting::SendVelocity, Setting::LogMessages);
    // Even indexes are on and odd ones off. Swapping two settings' sources would flip at least one
    // line.
    for (std::size_t i = 0; i < serverPage.size(); ++i)
        s.setOn(serverPage[i], i % 2 == 0);
    const std::vector<Setting> more = onOffFrom(Setting::AutoKick, Setting::ServerLagCompensation);
    for (std::size_t i = 0; i < more.size(); ++i)
        s.setOn(more[i], i % 3 == 0);
    for (const SchemaRow& r : schema::rows())
        if (r.kind == Kind::Number) QVERIFY(s.setNumber(r.setting, r.max - 1));
    s.setText(Setting::ServerName, QStringLiteral("Block test"));

    const QByteArray server = serverCfg(s);
    // The block is cut from server.cfg by its exact head, so an empty block means the banner or
    // the two lines after it changed.
    const QByteArray block = serverCfgBlock(server);
    QVERIFY(!block.isEmpty());
    QCOMPARE(autoexecServerBlock(autoexecCfg(s)), block);
    // This counts the LF bytes in the block.
    QCOMPARE(block.count('\n'), 35); // 34 lines and the closing one
    // sv_sendvelocity 1 and mp_lowlag 0 show the server page's alternation starting with on.
    // mp_ghostfrequency 4.9 is 49 tenths.
    QVERIFY(
        block.startsWith("hostname \"Block test\"\r\nmax_shells 998\r\nmax_smokepuffs 998\r\n"
                         "mp_ghostfrequency 4.9\r\nmp_decals 999\r\nsv_sendvelocity 1\r\nmp_lowlag 0\r\n"));
    // This checks the tail of the block, from sv_aim up to the echo line. These are the More
    // server page's values and the number settings, each one below its maximum.
    QVERIFY(block.contains("\r\nsv_aim 0\r\nmp_hostagepenalty 3\r\nmp_limitteams 7\r\nsv_restartround 599\r\n"
                           "mp_timelimit 299\r\nmp_roundtime 14\r\nsv_unlag 1\r\nsv_maxunlag 999\r\n"
                           "sv_unlagsamples 4\r\necho "));
    // No lone CR in server.cfg outside the banner.
    QVERIFY(!server.mid(5 * 87).contains("\r\r"));
}

// `nameBack` is what readAutoexec must set as the server name. In every row it equals the written
// name.
void TestConfigWriter::roundTrip_data() {
    QTest::addColumn<bool>("on");    // every check that a cfg line carries
    QTest::addColumn<bool>("atMax"); // every slider at its top, else in its middle
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nameBack");

    QTest::newRow("all on, top values") << true << true << "Left"
                                        << "My Server"
                                        << "My Server";
    QTest::newRow("all off, middle values") << false << false << "Center"
                                            << ""
                                            << "";
    QTest::newRow("name with a comma") << true << false << "Bottom right"
                                       << "Fast, friendly"
                                       << "Fast, friendly";
    QTest::newRow("name with a semicolon") << false << true << "Left"
                                           << " Tom; Jerry "
                                           << " Tom; Jerry ";
}

void TestConfigWriter::roundTrip() {
    QFETCH(bool, on);
    QFETCH(bool, atMax);
    QFETCH(QString, position);
    QFETCH(QString, name);
    QFETCH(QString, nameBack);

    PlainSettings written;
    for (const SchemaRow& r : schema::rows()) {
        // WindowState checks are set too, ConnectionSettings among them. This is how `on` decides
        // whether the connection lines get written.
        if (r.kind == Kind::OnOff && (r.store == Store::Scripts || r.store == Store::WindowState))
            written.setOn(r.setting, on);
        if (r.kind == Kind::Number)
            QVERIFY(written.setNumber(r.setting, atMax ? r.max : (r.min + r.max + 1) / 2));
    }
    written.setText(Setting::NetGraphPosition, position);
    written.setText(Setting::ServerName, name);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file goes through the same atomic writer and reader the program uses, not just through
    // byte arrays.
    const QString path = sys::join(dir.path(), QStringLiteral("autoexec.cfg"));
    QVERIFY(textfile::writeAtomic(path, autoexecCfg(written)));

    PlainSettings read; // checks off, sliders at their initial positions
    // The server name is preset so that a hostname line the reader ignored would show up as
    // "unchanged". This matters most in the empty-name row.
    read.setText(Setting::ServerName, QStringLiteral("unchanged"));
    QCOMPARE(readAutoexec(read, path), textfile::ReadStatus::Ok);

    const bool connection = written.isOn(Setting::ConnectionSettings);
    for (const SchemaRow& r : schema::rows()) {
        // A setting counts as carried only if it is stored in the scripts. Connection-section
        // settings count only when the connection lines were written.
        const bool carried = r.store == Store::Scripts && (r.section != Section::Connection || connection);
        if (r.kind == Kind::OnOff && r.store == Store::Scripts)
            QCOMPARE(read.isOn(r.setting), carried && written.isOn(r.setting));
        if (r.kind == Kind::Number)
            QCOMPARE(read.number(r.setting), carried ? written.number(r.setting) : r.initial);
    }
    // ConnectionSettings is never turned on by reading autoexec.cfg, even when its lines are
    // present.
    QVERIFY(!read.isOn(Setting::ConnectionSettings));
    QCOMPARE(read.text(Setting::NetGraphPosition), position);
    QCOMPARE(read.text(Setting::ServerName), nameBack);
}

void TestConfigWriter::ghostFrequencyRoundTrip() {
    // Every position the slider can take survives the trip through tenths, also where "," is the
    // decimal separator.
    LocaleGuard guard;
    useCommaLocale();
    // 1 to 50 is the slider's whole range. Each value is written to server.cfg and parsed back
    // line by line with applyAutoexecItem.
    for (int v = 1; v <= 50; ++v) {
        PlainSettings written;
        QVERIFY(written.setNumber(Setting::GhostFrequency, v));
        PlainSettings read;
        const QByteArray line = lineWith(serverCfg(written), "mp_ghostfrequency");
        applyAutoexecItem(read, line);
        // Both the writer and the reader run under the comma locale. A mismatch would show either
        // a wrong tenth or a value the reader rejected.
        QCOMPARE(read.number(Setting::GhostFrequency), v);
    }
}

// Needs no QApplication; only settings, text and files are involved.
QTEST_APPLESS_MAIN(TestConfigWriter)
#include "test_config_writer.moc"
