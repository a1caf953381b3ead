// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/config_writer.h"

#include "core/files/autoexec_reader.h"
#include "core/io/textfile.h"

namespace {
constexpr int kBannerWidth = 84;

// A banner line: "//*", the text padded with blanks, "*" in the last column.
QByteArray framed(const char* text) {
    QByteArray line = QByteArray("//*") + text;
    line = line.leftJustified(kBannerWidth - 1, ' ', true);
    return line + '*';
}

// One piece of a console script as the program lays it out: a fixed text, or the line of a setting.
struct Piece {
    QByteArray raw; // fixed bytes, line ends included; empty for a setting's line
    SettingLine line;
};

class Layout {
  public:
    explicit Layout(const Settings& s) : s_(s) {}
    std::vector<Piece> pieces;

    void raw(const QByteArray& bytes) { pieces.push_back({bytes, {}}); }
    void text(const char* line) { raw(QByteArray(line) + "\r\n"); }
    void empty(int count) {
        for (int i = 0; i < count; ++i)
            raw("\r\n");
    }
    void banner() {
        const QByteArray stars = "//" + QByteArray(kBannerWidth - 2, '*');
        // The banner's lines end CR CR LF, as the game's older scripts did.
        for (const QByteArray& line :
             {stars, framed("                            Vantrim generated config file"),
              framed("  Information and updates: see the README that comes with Vantrim"),
              framed("  Problems and bug reports: please use the Vantrim project's issue tracker"), stars})
            raw(line + "\r\r\n");
    }
    void setting(QByteArray key, QString value, std::vector<Setting> settings, bool written = true) {
        pieces.push_back({{}, {std::move(key), std::move(value), written, std::move(settings)}});
    }
    // The lines of every setting of a section, in schema order.
    void section(Section which) {
        if (which == Section::TextColour) {
            // The three colours are one command.
            setting("con_color",
                    QStringLiteral("%1,%2,%3")
                        .arg(s_.number(Setting::TextRed))
                        .arg(s_.number(Setting::TextGreen))
                        .arg(s_.number(Setting::TextBlue)),
                    {Setting::TextRed, Setting::TextGreen, Setting::TextBlue});
            return;
        }
        for (const SchemaRow& r : schema::rows())
            if (r.section == which) line(r);
    }
    void closing() { text("echo **Vantrim generated config-file successfully executed**"); }

  private:
    void line(const SchemaRow& r) {
        const Setting id = r.setting;
        switch (r.form) {
        case Form::Radar:
            // One setting written as one of two commands.
            setting(r.key, {}, {id});
            return;
        case Form::TextureMode:
            // Without these two the game keeps its own setting, so "off" writes nothing.
            setting(r.key, QStringLiteral("gl_linear_mipmap_linear"), {id}, s_.isOn(id));
            return;
        case Form::PolyOffset:
            setting(r.key, QStringLiteral("20"), {id}, s_.isOn(id));
            return;
        case Form::Ghosts:
            onOff(r);
            // The game's own way of switching client side animation; the program writes cl_lw for it.
            setting("setinfo ghosts", {}, {id}, false);
            return;
        case Form::Tenths:
            setting(r.key, ghostFrequencyText(s_.number(id)), {id});
            return;
        case Form::Fraction:
            setting(r.key, mapVoteRatioText(s_.number(id)), {id});
            return;
        case Form::NetGraphPlace:
            setting(r.key, netGraphPosValue(s_.text(id)), {id});
            return;
        case Form::ServerName:
            // Quoted as it is written (see serverNameBytes).
            setting(r.key, s_.text(id), {id});
            return;
        case Form::Plain:
            break;
        }
        if (r.kind == Kind::OnOff)
            onOff(r);
        else
            setting(r.key, QString::number(s_.number(id)), {id});
    }
    void onOff(const SchemaRow& r) {
        setting(r.key, s_.isOn(r.setting) ? QStringLiteral("1") : QStringLiteral("0"), {r.setting});
    }

    const Settings& s_;
};

// The settings written into all three files.
void serverBlock(Layout& out) {
    out.section(Section::ServerRules);
    out.section(Section::LagCompensation);
}

std::vector<Piece> autoexecPieces(const Settings& s) {
    Layout out(s);
    out.banner();
    out.raw("\r\r\n\r\r\n");
    out.empty(2);

    out.text("//Video settings");
    out.section(Section::Video);
    out.empty(2);

    out.text("//Client settings");
    out.section(Section::ClientView);
    if (s.isOn(Setting::ConnectionSettings)) out.section(Section::Connection);
    out.section(Section::Transfer);
    out.section(Section::TextColour);
    out.section(Section::ClientHud);
    out.empty(4);

    out.text("//Server settings");
    serverBlock(out);
    out.closing();
    return std::move(out.pieces);
}

std::vector<Piece> serverPieces(const Settings& s) {
    Layout out(s);
    out.banner();
    out.empty(2);
    serverBlock(out);
    out.closing();
    return std::move(out.pieces);
}

bool changedByUser(const Settings& s, const SettingLine& line) {
    // Switching the connection settings on makes their lines the program's; the values the game
    // already had stay until the user moves their controls.
    for (Setting id : line.settings)
        if (s.changed(id)) return true;
    return false;
}

const console::Held* find(const console::HeldValues* held, const QByteArray& key) {
    if (!held) return nullptr;
    const auto it = held->constFind(key);
    return it == held->cend() ? nullptr : &*it;
}

// The radar's command that a script runs last.
const console::Held* radarOf(const console::HeldValues* held, QByteArray& command) {
    const console::Held* on = find(held, "drawradar");
    const console::Held* off = find(held, "hideradar");
    if (!on && !off) return nullptr;
    const bool hidden = off && (!on || off->order > on->order);
    command = hidden ? "hideradar" : "drawradar";
    return hidden ? off : on;
}

// The key as a command starts with it: "setinfo ghosts" keeps its second word in its arguments.
QByteArray commandOf(const QByteArray& key) {
    return key.startsWith("setinfo ") ? QByteArray("setinfo") : key;
}

// `ends`: what the run of the game that reads this script ends with, key by key; `file`: the script's
// name, whose own comments go with its values.
QByteArray render(const std::vector<Piece>& pieces, const Settings& s, const console::HeldValues* ends,
                  const QString& file) {
    QByteArray out;
    for (const Piece& p : pieces) {
        if (!p.raw.isEmpty()) {
            out += p.raw;
            continue;
        }
        const SettingLine& l = p.line;
        const bool radar = l.key == "drawradar";
        QByteArray radarCommand = s.isOn(Setting::ShowRadar) ? "drawradar" : "hideradar";
        const console::Held* held = radar ? radarOf(ends, radarCommand) : find(ends, l.key);
        QByteArray line;
        if (!changedByUser(s, l) && held) {
            // The user did not change it: the game keeps the value it ends with, as its script spells it.
            line = radar ? radarCommand : commandOf(l.key) + ' ' + held->args;
        } else if (radar) {
            line = s.isOn(Setting::ShowRadar) ? "drawradar" : "hideradar";
        } else if (l.key == "hostname") {
            line = "hostname " + serverNameBytes(l.value, held ? held->args : QByteArray());
        } else if (l.written) {
            line = l.key + ' ' + ansi::encode(l.value);
        } else {
            continue;
        }
        // The comment of the script's own line stays with it, changed or not.
        if (held && !held->comment.isEmpty() && held->file == file) line += ' ' + held->comment;
        out += line;
        out += "\r\n";
    }
    return out;
}

QSet<QByteArray> keysOf(const std::vector<Piece>& pieces) {
    QSet<QByteArray> keys;
    for (const Piece& p : pieces)
        if (p.raw.isEmpty()) keys.insert(p.line.key);
    return withOtherForms(std::move(keys));
}
} // namespace

QSet<QByteArray> withOtherForms(QSet<QByteArray> keys) {
    // Settings written in another form, or only while they are on: a line of theirs in any form is the
    // program's wherever the video settings are written.
    if (keys.contains("drawradar") || keys.contains("hideradar"))
        for (const char* key : {"drawradar", "hideradar", "gl_texturemode", "gl_polyoffset"})
            keys.insert(key);
    // The game's own switch of client side animation goes with cl_lw.
    if (keys.contains("cl_lw")) keys.insert("setinfo ghosts");
    return keys;
}

QByteArray autoexecCfg(const Settings& s) {
    return render(autoexecPieces(s), s, nullptr, {});
}

QByteArray serverCfg(const Settings& s) {
    return render(serverPieces(s), s, nullptr, {});
}

QByteArray autoexecCfg(const Settings& s, const console::HeldValues& ends, const QString& file) {
    return render(autoexecPieces(s), s, &ends, file);
}

QByteArray serverCfg(const Settings& s, const console::HeldValues& ends, const QString& file) {
    return render(serverPieces(s), s, &ends, file);
}

QSet<QByteArray> autoexecKeys(const Settings& s) {
    return keysOf(autoexecPieces(s));
}

QSet<QByteArray> serverKeys() {
    static const QSet<QByteArray> keys = [] {
        PlainSettings s;
        return keysOf(serverPieces(s));
    }();
    return keys;
}

QSet<QByteArray> clientKeys() {
    static const QSet<QByteArray> keys = [] {
        PlainSettings s;
        s.setOn(Setting::ConnectionSettings, true);
        QSet<QByteArray> all = keysOf(autoexecPieces(s));
        all.subtract(serverKeys());
        return all;
    }();
    return keys;
}

QString serverNameValue(const QString& name) {
    // The console gives a setting its first word only, ends the command at a semicolon, takes the rest
    // for a comment after "//" and makes a word of each of {}()': alone; an empty name alone would only
    // make it print the name it has. Quotes keep the whole name; a name of letters and digits needs
    // none.
    static const QString apart = QStringLiteral("{}()':;,");
    bool quote = name.isEmpty() || name.contains(QLatin1String("//"));
    for (const QChar c : name)
        quote = quote || c.isSpace() || apart.contains(c);
    return quote ? u'"' + name + u'"' : name;
}

QByteArray serverNameBytes(const QString& name, const QByteArray& before) {
    const QString value = serverNameValue(name);
    // A name the file wrote in UTF-8 stays UTF-8, and so does one that Windows-1252 cannot hold; any
    // other is written as the game's files are.
    const bool utf8Before = ansi::decodeText(before) != ansi::decode(before);
    if (utf8Before || ansi::decode(ansi::encode(value)) != value) return value.toUtf8();
    return ansi::encode(value);
}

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

QString mapVoteRatioText(int percent) {
    // The game takes the ratio as a fraction of the players: 60 % is 0.6.
    if (percent >= 100) return QStringLiteral("1");
    if (percent <= 0) return QStringLiteral("0");
    QString digits = QString::number(percent).rightJustified(2, u'0');
    while (digits.endsWith(u'0'))
        digits.chop(1);
    return QStringLiteral("0.") + digits;
}

QString netGraphPosValue(const QString& boxText) {
    for (int i = 1; i < int(std::size(kNetGraphPlaces)); ++i)
        if (boxText == QLatin1String(kNetGraphPlaces[i])) return QString::number(i + 1);
    // "Bottom right", and any text typed into the box, is the game's own default corner.
    return QStringLiteral("1");
}
