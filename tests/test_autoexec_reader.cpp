// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/autoexec_reader.h"
#include "core/files/game_folder.h"
#include "core/io/preferences.h"
#include "core/io/system.h"
#include "core/io/textfile.h"
#include "core/settings/defaults.h"
#include "core/settings/setting.h"
#include "messages/messages.h"
#include "testutil.h"

#include <QDir>
#include <QLocale>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <limits>
#include <random>

namespace {
// Every value the reader could touch, as "key=value", by schema key; on/off settings as "on" or "off".
QMap<QString, QString> snapshot(const Settings& s) {
    // Walks every schema row, so any setting the reader changes shows up whatever its key. Numbers
    // go through QString::number and on/off settings through the two words, so two snapshots
    // compare as plain text.
    QMap<QString, QString> m;
    for (const SchemaRow& r : schema::rows()) {
        const QString key = QLatin1String(r.key);
        switch (r.kind) {
        case Kind::OnOff:
            m[key] = s.isOn(r.setting) ? QStringLiteral("on") : QStringLiteral("off");
            break;
        case Kind::Number:
            m[key] = QString::number(s.number(r.setting));
            break;
        case Kind::Text:
        case Kind::Lines:
            m[key] = s.text(r.setting);
            break;
        }
    }
    return m;
}

// Reports each key of after whose text differs from before, as "key=value" with the new value. A
// key missing from before counts as an empty string, and a key found only in before is not
// reported. For example, rate 1500 before and 2500 after gives "rate=2500".
QStringList changes(const QMap<QString, QString>& before, const QMap<QString, QString>& after) {
    QStringList out;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (before.value(it.key()) != it.value()) out << it.key() + u'=' + it.value();
    return out;
}

// Applies "key=value" entries written the way snapshot() names them.
void apply(Settings& s, const QStringList& entries) {
    for (const QString& e : entries) {
        // An entry without "=" gives -1 here, so left(-1) hands the whole entry to the schema
        // lookup.
        const qsizetype eq = e.indexOf(u'=');
        const SchemaRow* row = schema::find(e.left(eq).toStdString());
        QVERIFY2(row, qPrintable(e));
        const QString value = e.mid(eq + 1);
        // On/off entries switch on only for the exact word "on"; any other value switches them
        // off. Numbers go through toInt, and a setNumber that refuses the value fails the row with
        // the entry as its message.
        if (row->kind == Kind::OnOff)
            s.setOn(row->setting, value == u"on");
        else if (row->kind == Kind::Number)
            QVERIFY2(s.setNumber(row->setting, value.toInt()), qPrintable(e));
        else
            s.setText(row->setting, value);
    }
}

// The state the reader normally meets: every setting at its default.
void setDefaultsLike(Settings& s) {
    // items(), cannotOpen() and garbage() each start from this state before any start entries are
    // applied.
    applyDefaults(s);
}

// The box text for a missing autoexec.cfg, with "\r" line ends. It is compared character for
// character, spacing included, and two rows of loadingProblemsAreWorded begin their expected box
// with it.
const QString kMissingLines = QStringLiteral(
    "- Cannot open Autoexec.cfg.\r"
    "NOTE: If this is the first time you run this program, the autoexec.cfg  may not have been created yet. "
    "Default settings loaded\r");
} // namespace

// Each slot ending in _data fills a table of rows, and QtTest runs the slot of the same name once
// per row, reading its columns with QFETCH.
class TestAutoexecReader : public QObject {
    Q_OBJECT

  private slots:
    void numberOfWord_data();
    void numberOfWord();
    void numberOfWordIgnoresLocale();
    void roundToInt16_data();
    void roundToInt16();
    void items_data();
    void items();
    void cannotOpen_data();
    void cannotOpen();
    void loadingProblemsAreWorded_data();
    void loadingProblemsAreWorded();
    void garbage_data();
    void garbage();
};

// The rows pin the number reader down. It takes the longest leading decimal number, skips blanks
// but not tabs, and gives 0 when there is none. Traces: "25E-1" reads 2.5, "1.2.3" stops at the
// second point for 1.2, "4e" drops the bare exponent for 4, and "1e999" overflows to infinity.
void TestAutoexecReader::numberOfWord_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<double>("expected");

    QTest::newRow("integer") << "2500" << 2500.0;
    QTest::newRow("fraction zero") << "2500.0" << 2500.0;
    QTest::newRow("trailing letters") << "2500abc" << 2500.0;
    QTest::newRow("word") << "yes" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("leading blanks") << "   12" << 12.0;
    QTest::newRow("plus") << "+1" << 1.0;
    QTest::newRow("leading zero") << "01" << 1.0;
    QTest::newRow("minus fraction") << "-3.5" << -3.5;
    QTest::newRow("no integer part") << ".25" << 0.25;
    QTest::newRow("trailing point") << "7." << 7.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("upper exponent, sign") << "25E-1" << 2.5;
    QTest::newRow("exponent without digits") << "4e" << 4.0;
    QTest::newRow("second point ends it") << "1.2.3" << 1.2;
    QTest::newRow("comma ends it") << "2,5" << 2.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("quote first") << "\"1\"" << 0.0;
    QTest::newRow("tab first") << "\t5" << 0.0;
    QTest::newRow("underflow") << "1e-999" << 0.0;
    QTest::newRow("overflow") << "1e999" << std::numeric_limits<double>::infinity();
    QTest::newRow("negative overflow") << "-1e999" << -std::numeric_limits<double>::infinity();
    // A zero mantissa stays 0 even with an exponent far past the double range.
    QTest::newRow("zeros with exponent") << "0.000e999" << 0.0;
}

void TestAutoexecReader::numberOfWord() {
    QFETCH(QString, word);
    QFETCH(double, expected);
    QCOMPARE(::numberOfWord(word), expected);
}

// German writes the decimal point as a comma, so these calls show that the reader does not follow
// the default locale. The default is put back before the comparisons because a failing QCOMPARE
// returns at once and would leave German set for the slots after it.
void TestAutoexecReader::numberOfWordIgnoresLocale() {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German));
    const double value = ::numberOfWord(QStringLiteral("2.5"));
    const double comma = ::numberOfWord(QStringLiteral("2,5"));
    QLocale::setDefault(saved);
    QCOMPARE(value, 2.5);
    QCOMPARE(comma, 2.0);
}

// Rounding goes half to even, and the result must then fit a signed 16-bit value, -32768 to 32767.
// 32767.5 rounds to the even 32768 and no longer fits, while -32768.5 rounds to the even -32768
// and does. Infinity and NaN do not fit.
void TestAutoexecReader::roundToInt16_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("expected");

    QTest::newRow("2.5 to even") << 2.5 << true << 2;
    QTest::newRow("3.5 to even") << 3.5 << true << 4;
    QTest::newRow("2500.5") << 2500.5 << true << 2500;
    QTest::newRow("2501.5") << 2501.5 << true << 2502;
    QTest::newRow("below half") << 2.4999 << true << 2;
    QTest::newRow("above half") << 2.5001 << true << 3;
    QTest::newRow("negative half to even") << -2.5 << true << -2;
    QTest::newRow("negative above half") << -3.5 << true << -4;
    // This is the largest double below 0.5. Adding 0.5 and flooring would give 1 here, because the
    // sum rounds up to 1.0, so the row expects 0 from a rounding that does not work that way.
    QTest::newRow("just below a half") << 0.49999999999999994 << true << 0;
    QTest::newRow("top") << 32767.4 << true << 32767;
    QTest::newRow("rounds over the top") << 32767.5 << false << 0;
    QTest::newRow("bottom, half to even") << -32768.5 << true << -32768;
    QTest::newRow("under the bottom") << -32769.0 << false << 0;
    QTest::newRow("huge") << 1e300 << false << 0;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false << 0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false << 0;
}

void TestAutoexecReader::roundToInt16() {
    QFETCH(double, value);
    QFETCH(bool, fits);
    QFETCH(int, expected);
    const std::optional<int> r = ::roundToInt16(value);
    QCOMPARE(r.has_value(), fits);
    // The value is read only when one is expected, because *r on an empty optional is undefined.
    if (fits) QCOMPARE(*r, expected);
}

// Each row writes file as autoexec.cfg, sets the defaults, applies start, reads the file, and
// expects exactly the keys whose text then differs, with their new values. An empty expected list
// means the read left every value where start put it. Start moves a key off the value the file
// gives, so that reading it shows as a change.
void TestAutoexecReader::items_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("start"); // changes to the defaults before reading
    QTest::addColumn<QStringList>("expected");
    using L = QStringList;

    // On/off rule
    QTest::newRow("value 1 switches on") << QByteArray("cl_showfps 1\r\n") << L{} << L{"cl_showfps=on"};
    QTest::newRow("value 0 switches a default off")
        << QByteArray("r_drawviewmodel 0\r\n") << L{} << L{"r_drawviewmodel=off"};
    QTest::newRow("value 0 leaves off") << QByteArray("cl_showfps 0\r\n") << L{} << L{};
    // 0.4 rounds to 0 and switches mp_friendlyfire off from an empty start, so its default is on.
    QTest::newRow("0.4 rounds to 0") << QByteArray("mp_friendlyfire 0.4\r\n") << L{}
                                     << L{"mp_friendlyfire=off"};
    QTest::newRow("1.4 rounds to 1") << QByteArray("cl_showfps 1.4\r\n") << L{} << L{"cl_showfps=on"};
    // 1.5 rounds half to even to 2, which is not 0, so mp_friendlyfire stays at its default of on
    // and nothing changes.
    QTest::newRow("1.5 rounds to 2") << QByteArray("mp_friendlyfire 1.5\r\n") << L{} << L{};
    QTest::newRow("1.0 is 1") << QByteArray("cl_showfps 1.0\r\n") << L{} << L{"cl_showfps=on"};
    QTest::newRow("01 is 1") << QByteArray("net_graph 01\r\n") << L{} << L{"net_graph=on"};
    QTest::newRow("+1 is 1") << QByteArray("hud_fastswitch +1\r\n") << L{} << L{"hud_fastswitch=on"};
    // A value the picture cannot show gives the nearest state; the file keeps its own value.
    QTest::newRow("2 shows as on") << QByteArray("cl_showfps 2\r\n") << L{} << L{"cl_showfps=on"};
    // A word reads as 0, so "on" leaves cl_showfps off; the next row shows the same 0 switching a
    // key off.
    QTest::newRow("on is not 1") << QByteArray("cl_showfps on\r\n") << L{} << L{};
    QTest::newRow("a word reads as 0")
        << QByteArray("mp_friendlyfire off\r\n") << L{"mp_friendlyfire=on"} << L{"mp_friendlyfire=off"};
    // A key with no value leaves its setting alone rather than reading as 0.
    QTest::newRow("no value") << QByteArray("mp_friendlyfire\r\n") << L{} << L{};
    QTest::newRow("server key") << QByteArray("mp_logmessages 1\r\n") << L{} << L{"mp_logmessages=on"};
    QTest::newRow("more server key") << QByteArray("sv_cheats 1\r\n") << L{} << L{"sv_cheats=on"};
    // The connection key is read even with showconnection off, so that setting does not gate the
    // reader.
    QTest::newRow("connection key is read while connection settings are off")
        << QByteArray("cl_lb 1\r\n") << L{"showconnection=off"} << L{"cl_lb=on"};
    // Each key's last line brings it back to the value it started at, so nothing shows as changed
    // even though earlier lines changed it.
    QTest::newRow("the last line wins")
        << QByteArray("cl_showfps 1\r\ncl_showfps 0\r\nmp_footsteps 0\r\nmp_footsteps 1\r\n") << L{} << L{};

    // Slider rule
    QTest::newRow("upper-case line") << QByteArray("RATE 5000\r\n") << L{} << L{"rate=5000"};
    // Outside the range the slider stands at the nearest end.
    QTest::newRow("above the range") << QByteArray("rate 50000\r\n") << L{} << L{"rate=20000"};
    QTest::newRow("below the range") << QByteArray("rate 1499\r\n") << L{} << L{"rate=1500"};
    QTest::newRow("lowest") << QByteArray("rate 1500\r\n") << L{} << L{"rate=1500"};
    QTest::newRow("highest") << QByteArray("rate 20000\r\n") << L{} << L{"rate=20000"};
    // 2500.5 rounds to the even 2500 and 2501.5 to the even 2502. Start puts rate at 1500, which
    // differs from the result, so the first read shows as a change.
    QTest::newRow("half down to even") << QByteArray("rate 2500.5\r\n") << L{"rate=1500"} << L{"rate=2500"};
    QTest::newRow("half up to even") << QByteArray("rate 2501.5\r\n") << L{} << L{"rate=2502"};
    QTest::newRow("exponent") << QByteArray("rate 1e4\r\n") << L{} << L{"rate=10000"};
    // 70000 does not fit 16 bits, yet the slider still stands at its upper end, 600, like any
    // value above its range.
    QTest::newRow("beyond 16 bits") << QByteArray("sv_restartround 70000\r\n") << L{}
                                    << L{"sv_restartround=600"};
    QTest::newRow("no number reads as 0")
        << QByteArray("mp_freezetime abc\r\n") << L{} << L{"mp_freezetime=0"};
    // "abc" reads as 0, which is below rate's range, so rate stands at its lower end, 1500.
    QTest::newRow("no number, 0 out of range") << QByteArray("rate abc\r\n") << L{} << L{"rate=1500"};
    // Words are separated as the console separates them.
    QTest::newRow("two blanks") << QByteArray("rate  5000\r\n") << L{} << L{"rate=5000"};
    // Starting fps_max at 20 makes the read of 72 show as a change.
    QTest::newRow("trailing comment")
        << QByteArray("fps_max 72 // comment\r\n") << L{"fps_max=20"} << L{"fps_max=72"};
    QTest::newRow("leading blanks") << QByteArray("   rate 5000\r\n") << L{} << L{"rate=5000"};
    QTest::newRow("comment line") << QByteArray("//rate 5000\r\n") << L{} << L{};
    QTest::newRow("tab after key") << QByteArray("rate\t5000\r\n") << L{} << L{"rate=5000"};
    QTest::newRow("quoted key and value") << QByteArray("\"fps_max\" \"60\"\r\n") << L{} << L{"fps_max=60"};
    QTest::newRow("the last value wins")
        << QByteArray("rate 3000\r\nrate 4000\r\nrate 99999\r\n") << L{} << L{"rate=20000"};
    // A line that starts with "//" is cut whole, keys inside included.
    QTest::newRow("a key inside a comment")
        << QByteArray("// defaults: fps_max 72, hud_fastswitch 1\r\n") << L{} << L{};
    QTest::newRow("commands after a semicolon")
        << QByteArray("fps_max 60; cl_showfps 1 // mine\r\n") << L{} << L{"fps_max=60", "cl_showfps=on"};
    // The words are "fps_max", "100,", "cl_updaterate" and "40". The number reader stops at the
    // comma for 100, and cl_updaterate is only a later word, not a command.
    QTest::newRow("a comma is no separator")
        << QByteArray("fps_max 100, cl_updaterate 40\r\n") << L{} << L{"fps_max=100"};

    // Keys with rules of their own
    QTest::newRow("drawradar with a value")
        << QByteArray("drawradar 0\r\n") << L{"drawradar=off"} << L{"drawradar=on"};
    QTest::newRow("drawradar alone") << QByteArray("drawradar\r\n") << L{"drawradar=off"}
                                     << L{"drawradar=on"};
    QTest::newRow("hideradar switches off") << QByteArray("hideradar\r\n") << L{} << L{"drawradar=off"};
    QTest::newRow("hideradar leaves off") << QByteArray("hideradar\r\n") << L{"drawradar=off"} << L{};
    // The value is matched without regard to case. Any other value switches the setting off, and
    // no value leaves it as it was.
    QTest::newRow("texture mode, any case")
        << QByteArray("gl_texturemode GL_LINEAR_MIPMAP_LINEAR\r\n") << L{} << L{"gl_texturemode=on"};
    QTest::newRow("texture mode, other value")
        << QByteArray("gl_texturemode gl_linear\r\n") << L{"gl_texturemode=on"} << L{"gl_texturemode=off"};
    QTest::newRow("texture mode, no value")
        << QByteArray("gl_texturemode\r\n") << L{"gl_texturemode=on"} << L{};
    QTest::newRow("polyoffset 20.0") << QByteArray("gl_polyoffset 20.0\r\n") << L{} << L{"gl_polyoffset=on"};
    QTest::newRow("polyoffset 4") << QByteArray("gl_polyoffset 4\r\n") << L{"gl_polyoffset=on"}
                                  << L{"gl_polyoffset=off"};
    // Only 1, 2 and 3 name a position. 0 leaves it alone, and 1.5 is not rounded to 2, because 2
    // would show as a change to Center.
    QTest::newRow("net_graphpos 2") << QByteArray("net_graphpos 2\r\n") << L{} << L{"net_graphpos=Center"};
    QTest::newRow("net_graphpos 3") << QByteArray("net_graphpos 3\r\n") << L{} << L{"net_graphpos=Left"};
    QTest::newRow("net_graphpos 1") << QByteArray("net_graphpos 1\r\n") << L{"net_graphpos=Left"}
                                    << L{"net_graphpos=Bottom right"};
    QTest::newRow("net_graphpos 0") << QByteArray("net_graphpos 0\r\n") << L{} << L{};
    QTest::newRow("net_graphpos 1.5") << QByteArray("net_graphpos 1.5\r\n") << L{} << L{};
    // The slider holds ten times the value: 0.3 gives 3, 0.25 gives 2.5 and rounds to the even 2,
    // 5 gives 50, and 6 gives 60, which is past the top, so 50.
    QTest::newRow("ghost 0.3") << QByteArray("mp_ghostfrequency 0.3\r\n") << L{} << L{"mp_ghostfrequency=3"};
    QTest::newRow("ghost 0.25 to even")
        << QByteArray("mp_ghostfrequency 0.25\r\n") << L{} << L{"mp_ghostfrequency=2"};
    QTest::newRow("ghost 5") << QByteArray("mp_ghostfrequency 5\r\n") << L{} << L{"mp_ghostfrequency=50"};
    QTest::newRow("ghost 6 out of range")
        << QByteArray("mp_ghostfrequency 6\r\n") << L{} << L{"mp_ghostfrequency=50"};
    // A fraction is scaled to a percentage, 0.66 to 66, while a whole percentage such as 75 is
    // taken as it is.
    QTest::newRow("vote ratio as a fraction")
        << QByteArray("mp_mapvoteratio 0.66\r\n") << L{} << L{"mp_mapvoteratio=66"};
    QTest::newRow("vote ratio as an older percentage")
        << QByteArray("mp_mapvoteratio 75\r\n") << L{} << L{"mp_mapvoteratio=75"};
    // The key matches in any case, but the value keeps its case and is the second word only:
    // "HostName My Server" splits into three words and gives "My".
    QTest::newRow("hostname keeps its case, its first word only")
        << QByteArray("HostName My Server\r\n") << L{} << L{"hostname=My"};
    QTest::newRow("hostname keeps its commas, its first word only")
        << QByteArray("hostname my,server, fps_max 30\r\n") << L{} << L{"hostname=my,server,"};
    // Inside quotes the commas and the semicolon belong to the name, so the whole quoted text is
    // taken.
    QTest::newRow("hostname quoted") << QByteArray("hostname \"Tom, Jerry; and Co\"\r\n") << L{}
                                     << L{"hostname=Tom, Jerry; and Co"};
    QTest::newRow("hostname after a comma is no command")
        << QByteArray("fps_max 30,hostname A b\r\n") << L{} << L{"fps_max=30"};
    // Unquoted, the semicolon ends the command, and only the first word after the key is kept.
    QTest::newRow("hostname ends at a semicolon")
        << QByteArray("hostname Clan Server; rcon_password Tr0ub4dor\r\n") << L{} << L{"hostname=Clan"};
    QTest::newRow("hostname loses blanks and quotes")
        << QByteArray("hostname  \"x\" \r\n") << L{} << L{"hostname=x"};
    // An unclosed quote runs to the end of its line only; the next line is still read as its own
    // command.
    QTest::newRow("hostname quoted, unclosed") << QByteArray("hostname \"half open\r\nfps_max 30\r\n") << L{}
                                               << L{"hostname=half open", "fps_max=30"};
    // Empty quotes set an empty name, while a blank or nothing after the key leaves the name as it
    // was.
    QTest::newRow("hostname empty") << QByteArray("hostname \"\"\r\n") << L{} << L{"hostname="};
    QTest::newRow("hostname with a blank only") << QByteArray("hostname \r\n") << L{} << L{};
    QTest::newRow("hostname alone") << QByteArray("hostname\r\n") << L{} << L{};
    // The console splits a line at ";" before it knows comments: "//" ends its own command only.
    QTest::newRow("a semicolon after a comment starts a command")
        << QByteArray("hud_fastswitch 1 // fast; fps_max 60 // \"capped; still\"; cl_showfps 1\r\n") << L{}
        << L{"cl_showfps=on", "fps_max=60", "hud_fastswitch=on"};
    QTest::newRow("hostname in UTF-8") << QByteArray("hostname \"\xC3\x84rger \xE2\x82\xAC\"\r\n") << L{}
                                       << L{QStringLiteral("hostname=\u00C4rger \u20AC")};
    // Bytes that are not valid UTF-8 are read as Windows-1252. The trailing byte is a second word,
    // so only the first word is kept.
    QTest::newRow("hostname in Windows-1252")
        << QByteArray("hostname \xC4rger \x80\r\n") << L{} << L{QStringLiteral("hostname=\u00C4rger")};
    // "setinfo ghosts" sets cl_lw: 1 switches it on, and 0 switches it off or leaves it off.
    QTest::newRow("setinfo ghosts 1")
        << QByteArray("setinfo ghosts 1\r\n") << L{"cl_lw=off"} << L{"cl_lw=on"};
    QTest::newRow("setinfo ghosts 0") << QByteArray("setinfo ghosts 0\r\n") << L{"cl_lw=off"} << L{};
    QTest::newRow("setinfo ghosts 0 switches off")
        << QByteArray("setinfo ghosts 0\r\n") << L{} << L{"cl_lw=off"};
    // The command name matches in any case, and the quotes around ghosts fall away in word
    // splitting.
    QTest::newRow("setinfo, quoted ghosts")
        << QByteArray("SETINFO \"ghosts\" 1\r\n") << L{"cl_lw=off"} << L{"cl_lw=on"};
    // The third word keeps its quotes, so the value is not 1 and cl_lw stays off.
    QTest::newRow("setinfo, third word keeps its quotes")
        << QByteArray("setinfo ghosts \"1\"\r\n") << L{"cl_lw=off"} << L{};
    // Starting the colour sliders at 0 shows that a con_color line leaves all three alone.
    QTest::newRow("con_color is not read")
        << QByteArray("con_color 255,0,0\r\n") << L{"scrollred=0", "scrollgreen=0", "scrollblue=0"} << L{};

    // Quotes
    QTest::newRow("quoted value") << QByteArray("rate \"2500\"\r\n") << L{"rate=1500"} << L{"rate=2500"};
    // An opening quote with no close runs to the line end, giving "3000"; a stray closing quote
    // ends the number, giving 3000 again.
    QTest::newRow("opening quote only") << QByteArray("rate \"3000\r\n") << L{} << L{"rate=3000"};
    QTest::newRow("closing quote only") << QByteArray("rate 3000\"\r\n") << L{} << L{"rate=3000"};
    // The console takes a whole quoted line for one word: a command of that name.
    QTest::newRow("whole line quoted") << QByteArray("\"rate 5000\"\r\n") << L{} << L{};

    // Items and line ends
    const L three{"rate=5000", "fps_max=30", "cl_showfps=on"};
    // The last line needs no line end to be read.
    QTest::newRow("CR LF") << QByteArray("rate 5000\r\nfps_max 30\r\ncl_showfps 1") << L{} << three;
    QTest::newRow("CR only") << QByteArray("rate 5000\rfps_max 30\rcl_showfps 1\r") << L{} << three;
    QTest::newRow("LF only") << QByteArray("rate 5000\nfps_max 30\ncl_showfps 1\n") << L{} << three;
    QTest::newRow("commands between semicolons")
        << QByteArray("rate 5000; fps_max 30;cl_showfps 1\r\n") << L{} << three;
    QTest::newRow("empty file") << QByteArray() << L{} << L{};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\n\n\r") << L{} << L{};
    // An echo line is no setting and changes nothing.
    QTest::newRow("closing echo line")
        << QByteArray("echo **Vantrim generated config-file successfully executed**\r\n") << L{} << L{};
    QTest::newRow("unknown key") << QByteArray("sv_gravity 1\r\n") << L{} << L{};
    QTest::newRow("launch options are no cfg keys")
        << QByteArray("lan 1\r\nconsole 1\r\n32bit 1\r\n") << L{} << L{};
    // The schema has a de_dust key, as start shows, yet a de_dust line in autoexec.cfg does not
    // touch it. The same holds for scrollred on the next row.
    QTest::newRow("maps are no cfg keys") << QByteArray("de_dust 1\r\n") << L{"de_dust=off"} << L{};
    QTest::newRow("colour sliders have no key") << QByteArray("scrollred 10\r\n") << L{"scrollred=0"} << L{};
}

void TestAutoexecReader::items() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, start);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = sys::join(dir.path(), QStringLiteral("autoexec.cfg"));
    QVERIFY(testutil::writeFile(path, file));

    PlainSettings settings;
    setDefaultsLike(settings);
    apply(settings, start);
    const auto before = snapshot(settings);
    // Unknown words and odd values still give Ok; other statuses appear in cannotOpen().
    QCOMPARE(readAutoexec(settings, path), textfile::ReadStatus::Ok);

    // Both lists are sorted because changes() follows the map's key order, not the order of the
    // file.
    QStringList got = changes(before, snapshot(settings));
    got.sort();
    expected.sort();
    QCOMPARE(got, expected);
}

void TestAutoexecReader::cannotOpen_data() {
    QTest::addColumn<bool>("folder");
    QTest::newRow("missing file") << false;
    QTest::newRow("a folder of that name") << true;
}

// A missing path gives Missing and a folder at that path gives Unreadable; in both cases every
// setting keeps its value.
void TestAutoexecReader::cannotOpen() {
    QFETCH(bool, folder);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = sys::join(dir.path(), QStringLiteral("autoexec.cfg"));
    if (folder) QVERIFY(QDir().mkdir(path));

    PlainSettings settings;
    setDefaultsLike(settings);
    const auto before = snapshot(settings);
    QCOMPARE(readAutoexec(settings, path),
             folder ? textfile::ReadStatus::Unreadable : textfile::ReadStatus::Missing);
    QCOMPARE(snapshot(settings), before);
}

// Loading names what it could not read, by file and kind; the window's box and the command line word
// it, each in its own way.
void TestAutoexecReader::loadingProblemsAreWorded_data() {
    QTest::addColumn<QStringList>("folders"); // made in the game folder in place of a file
    QTest::addColumn<QByteArray>("autoexec"); // written when not empty
    QTest::addColumn<QStringList>("kinds");   // file:kind of each problem, in order
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("warnings"); // "DIR" for the game folder
    using L = QStringList;
    // In a fresh folder, autoexec.cfg, mapcycle.txt and motd.txt are each reported missing, in
    // that order; server.cfg is not reported.
    QTest::newRow("a fresh folder")
        << L{} << QByteArray() << L{"autoexec.cfg:missing", "mapcycle.txt:missing", "motd.txt:missing"}
        << kMissingLines + "- Cannot open mapcycle.txt.\r\nCannot find motd.txt\r\n"
        << L{"warning: DIR has no autoexec.cfg yet; its settings start from their defaults",
             "warning: DIR has no mapcycle.txt yet; the map rotation starts from its defaults",
             "warning: DIR has no motd.txt yet; the message of the day starts empty"};
    QTest::newRow("unreadable files and an exec not followed")
        << L{"mapcycle.txt", "motd.txt", "server.cfg"} << QByteArray("rate 5000\r\nexec nosuch\r\n")
        << L{"autoexec.cfg:exec", "mapcycle.txt:unreadable", "motd.txt:unreadable", "server.cfg:unreadable"}
        << QStringLiteral("- Cannot open mapcycle.txt.\r\nCannot find motd.txt\r\n")
        << L{"warning: autoexec.cfg:2: \"exec nosuch\" is not followed: there is no such file in the game "
             "folder.",
             "warning: DIR/mapcycle.txt cannot be read; the map rotation starts from its defaults",
             "warning: DIR/motd.txt cannot be read; the message of the day starts empty",
             "warning: DIR/server.cfg cannot be read; its settings start from their defaults"};
    QTest::newRow("autoexec.cfg a folder")
        << L{"autoexec.cfg"} << QByteArray()
        << L{"autoexec.cfg:unreadable", "mapcycle.txt:missing", "motd.txt:missing"}
        << kMissingLines + "- Cannot open mapcycle.txt.\r\nCannot find motd.txt\r\n"
        << L{"warning: DIR/autoexec.cfg cannot be read; its settings start from "
             "their defaults",
             "warning: DIR has no mapcycle.txt yet; the map rotation starts from "
             "its defaults",
             "warning: DIR has no motd.txt yet; the message of the day starts empty"};
}

// Builds a game folder with cl_dlls, puts the given folders where files would be, and loads it
// with preferences in their own folder. It then checks the kinds, the box text and each warning.
void TestAutoexecReader::loadingProblemsAreWorded() {
    QFETCH(QStringList, folders);
    QFETCH(QByteArray, autoexec);
    QFETCH(QStringList, kinds);
    QFETCH(QString, box);
    QFETCH(QStringList, warnings);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString game = sys::join(dir.path(), QStringLiteral("cstrike"));
    QVERIFY(QDir().mkpath(sys::join(game, QStringLiteral("cl_dlls"))));
    for (const QString& name : folders)
        QVERIFY(QDir().mkdir(sys::join(game, name)));
    if (!autoexec.isEmpty())
        QVERIFY(testutil::writeFile(sys::join(game, QStringLiteral("autoexec.cfg")), autoexec));

    PlainSettings settings;
    AppState state;
    state.gamePath = game;
    loadGameFolder(settings, state, Preferences(sys::join(dir.path(), QStringLiteral("prefs"))));
    QStringList got;
    QStringList said;
    for (const LoadProblem& p : state.problems) {
        got << p.file + u':' +
                   (p.kind == LoadProblem::Kind::Missing      ? QStringLiteral("missing")
                    : p.kind == LoadProblem::Kind::Unreadable ? QStringLiteral("unreadable")
                                                              : QStringLiteral("exec"));
        // The game path is replaced by DIR so that the expected warnings do not depend on where
        // the temporary folder lies.
        said << loadProblemWarning(p, game).replace(game, QStringLiteral("DIR"));
    }
    QCOMPARE(got, kinds);
    QCOMPARE(loadProblemsText(state.problems), box);
    QCOMPARE(said, warnings);
}

void TestAutoexecReader::garbage_data() {
    QTest::addColumn<QByteArray>("file");

    // A fixed seed gives the same rows on every run, so a failure can be repeated.
    std::mt19937 gen(20240229);
    std::uniform_int_distribution<int> byte(0, 255);
    // 1 << 20 is 1,048,576 bytes, each drawn from 0 to 255.
    QByteArray random(1 << 20, Qt::Uninitialized);
    for (char& c : random)
        c = static_cast<char>(byte(gen));
    QTest::newRow("random bytes") << random;

    QByteArray keys; // known keys with odd values, NULs and quotes mixed in
    const char* parts[] = {"rate ",
                           "hostname ",
                           "\"",
                           ",",
                           "\r",
                           "\n",
                           " ",
                           "\0",
                           "1",
                           "e9",
                           "-",
                           ".",
                           "mp_ghostfrequency ",
                           "setinfo ghosts ",
                           "net_graphpos ",
                           "drawradar"};
    std::uniform_int_distribution<int> pick(0, std::size(parts) - 1);
    for (int i = 0; i < 200000; ++i) {
        const char* p = parts[pick(gen)];
        // "\0" as a C string has length zero, so QByteArray(p) would add nothing; the check adds a
        // single NUL byte instead.
        keys += *p ? QByteArray(p) : QByteArray(1, '\0');
    }
    QTest::newRow("known keys shuffled") << keys;
    QTest::newRow("NUL bytes only") << QByteArray(1 << 16, '\0');
    // A million nines overflow to infinity, and rate must still end within its range.
    QTest::newRow("huge digit value") << "rate " + QByteArray(1 << 20, '9') + "\r\n";
    QTest::newRow("huge blank run") << "rate" + QByteArray(1 << 20, ' ') + "5000\r\n";
    // The quote never closes and there is no line end, so the quoted word runs to the end of the
    // file.
    QTest::newRow("unclosed quote") << "\"rate 5000" + QByteArray(1 << 20, 'x');
    QTest::newRow("huge server name") << "hostname " + QByteArray(1 << 20, 'A');
}

// Reading any of these must give Ok and leave every number setting within its schema range; apart
// from that, only the full server name is checked.
void TestAutoexecReader::garbage() {
    QFETCH(QByteArray, file);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = sys::join(dir.path(), QStringLiteral("autoexec.cfg"));
    QVERIFY(testutil::writeFile(path, file));

    PlainSettings settings;
    setDefaultsLike(settings);
    QCOMPARE(readAutoexec(settings, path), textfile::ReadStatus::Ok);
    // Whatever was read, every slider is still within its range.
    for (const SchemaRow& r : schema::rows()) {
        if (r.kind != Kind::Number) continue;
        QVERIFY(settings.number(r.setting) >= r.min);
        QVERIFY(settings.number(r.setting) <= r.max);
    }
    // The whole million-byte name is kept, so the reader sets no length limit on the server name.
    if (QByteArray(QTest::currentDataTag()) == "huge server name")
        QCOMPARE(settings.text(Setting::ServerName), QString(1 << 20, u'A'));
}

// QTEST_APPLESS_MAIN runs the slots without making a QApplication.
QTEST_APPLESS_MAIN(TestAutoexecReader)
#include "test_autoexec_reader.moc"
