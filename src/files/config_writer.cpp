// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/config_writer.h"

#include "platform/textfile.h"

#include <initializer_list>

namespace {
// Every banner line comes out exactly 84 bytes before its line end: the star rows are "//" plus 82
// stars, and the framed rows are cut or padded to 83 bytes before the closing "*".
constexpr int kBannerWidth = 84;

// A banner line: "//*", the text padded with blanks, "*" in the last column.
QByteArray framed(const char* text) {
    QByteArray line = QByteArray("//*") + text;
    line = line.leftJustified(kBannerWidth - 1, ' ', true);
    return line + '*';
}

// The five banner lines go through raw(), not line(), so they carry the CR CR LF endings written
// here.
void banner(TextWriter& out) {
    const QByteArray stars = "//" + QByteArray(kBannerWidth - 2, '*');
    // The banner's lines end CR CR LF, as the game's older scripts did.
    for (const QByteArray& line :
         {stars, framed("                            Vantrim generated config file"),
          framed("  Information and updates: see the README that comes with Vantrim"),
          framed("  Problems and bug reports: please use the Vantrim project's issue tracker"), stars})
        out.raw(line + "\r\r\n");
}

// Writes the catalogue key followed by " 1" when the box is ticked and " 0" when it is not.
void onOff(TextWriter& out, const Settings& s, Group g, int index) {
    out.line(QString::fromLatin1(catalogue::check(g, index)->key) + (s.check(g, index) ? " 1" : " 0"));
}

// Writes the catalogue key, one blank and the slider's whole-number value.
void value(TextWriter& out, const Settings& s, const char* control) {
    out.line(QString::fromLatin1(catalogue::slider(control)->key) + u' ' +
             QString::number(s.slider(control)));
}

// Both ends are included: (Server, 0, 10) writes 11 lines.
void onOffRange(TextWriter& out, const Settings& s, Group g, int from, int to) {
    for (int i = from; i <= to; ++i)
        onOff(out, s, g, i);
}

void values(TextWriter& out, const Settings& s, std::initializer_list<const char*> controls) {
    for (const char* c : controls)
        value(out, s, c);
}

// The same 34 lines in all three files.
void serverBlock(TextWriter& out, const Settings& s) {
    out.line(QStringLiteral("hostname ") + serverNameValue(s.text("txtservername")));
    values(out, s, {"scrollvisibleshells", "scrollvisiblesmokepuffs"});
    // The ghost frequency slider holds tenths, so it goes through ghostFrequencyText instead of
    // value().
    out.line(QStringLiteral("mp_ghostfrequency ") + ghostFrequencyText(s.slider("scrollghostfreq")));
    value(out, s, "scrolldecals");
    onOffRange(out, s, Group::Server, 0, 10);
    values(out, s, {"scrollbombtimer", "scrollfreezetime", "scrollmapratio", "scrolldecalfreq"});
    onOffRange(out, s, Group::MoreServer, 0, 5);
    values(out, s,
           {"scrollmaxhostagekills", "scrollteamdiffer", "scrollresetinterval", "scrolltimelimit",
            "scrollroundtime"});
    // MoreServer 6 is written apart from the 0 to 5 range, after the five sliders, which keeps its
    // place in the files' line order.
    onOff(out, s, Group::MoreServer, 6);
    values(out, s, {"scrollcompensate", "scrollcalculatepackets"});
}

// The echo comes last, so the console prints it only once the script has run through to its end.
void closing(TextWriter& out) {
    out.line(QStringLiteral("echo **Vantrim generated config-file successfully executed**"));
}
} // namespace

QByteArray autoexecCfg(const Settings& s) {
    TextWriter out;
    banner(out);
    // Two blank lines with the banner's CR CR LF endings, then two more through line().
    out.raw("\r\r\n\r\r\n");
    out.line({});
    out.line({});

    out.line(QStringLiteral("//Video settings"));
    onOffRange(out, s, Group::Video, 0, 1);
    // The radar box picks one of two commands instead of writing 0 or 1, which is why index 2 sits
    // outside both ranges around it.
    out.line(s.check(Group::Video, 2) ? QStringLiteral("drawradar") : QStringLiteral("hideradar"));
    onOffRange(out, s, Group::Video, 3, 4);
    // Without these two the game keeps its own setting, so "off" writes nothing.
    if (s.check(Group::Video, 5)) out.line(QStringLiteral("gl_texturemode gl_linear_mipmap_linear"));
    if (s.check(Group::Video, 6)) out.line(QStringLiteral("gl_polyoffset 20"));
    out.line({});
    out.line({});

    out.line(QStringLiteral("//Client settings"));
    onOff(out, s, Group::Client, 1);
    out.line(QStringLiteral("net_graphpos ") + netGraphPosValue(s.text("cmbnetgraphpos")));
    // Client 2 is never written itself; when it is off, the three rate sliders and Client 3 to 5
    // are left out so the game keeps its own values.
    if (s.check(Group::Client, 2)) {
        values(out, s, {"scrollrate", "scrollfromserverrate", "scrolltoserverrate"});
        onOffRange(out, s, Group::Client, 3, 5);
    }
    onOffRange(out, s, Group::Client, 6, 8);
    // Three integers joined by commas, e.g. 255, 180 and 30 give "con_color 255,180,30".
    out.line(QStringLiteral("con_color %1,%2,%3")
                 .arg(s.slider("scrollred"))
                 .arg(s.slider("scrollgreen"))
                 .arg(s.slider("scrollblue")));
    onOff(out, s, Group::MoreClient, 0);
    values(out, s, {"scrollmsgtime", "scrolldeathmsgtime", "scrollmaxfps"});
    for (int i = 0; i < 4; ++i)
        out.line({});

    out.line(QStringLiteral("//Server settings"));
    serverBlock(out, s);
    closing(out);
    return out.bytes();
}

// Only the banner, two empty lines, the server block and the closing line; no video or client
// lines.
QByteArray serverCfg(const Settings& s) {
    TextWriter out;
    banner(out);
    out.line({});
    out.line({});
    serverBlock(out, s);
    closing(out);
    return out.bytes();
}

QString serverNameValue(const QString& name) {
    // Unquoted, the console would end the command at a semicolon and take a comma's parts apart.
    if (name.contains(u';') || name.contains(u',')) return u'"' + name + u'"';
    return name;
}

// Widening to long long keeps the negation from overflowing for the smallest int. 25 gives "2.5",
// 30 gives "3", and -7 gives sign "-", whole "-0", so "-0.7".
QString ghostFrequencyText(int sliderValue) {
    // Tenths by integer arithmetic, so the separator is "." whatever the locale.
    long long v = sliderValue;
    QString sign;
    if (v < 0) {
        sign = QStringLiteral("-");
        v = -v;
    }
    const QString whole = sign + QString::number(v / 10);
    return v % 10 == 0 ? whole : whole + u'.' + QString::number(v % 10);
}

// The comparison is exact and case sensitive, so "center" also gives "1".
QString netGraphPosValue(const QString& boxText) {
    if (boxText == u"Center") return QStringLiteral("2");
    if (boxText == u"Left") return QStringLiteral("3");
    // "Bottom right", and any text typed into the box, is the game's own default corner.
    return QStringLiteral("1");
}
