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
            QStringList numbers;
            std::vector<Setting> colours;
            for (const Setting c : schema::textColour()) {
                numbers << QString::number(s_.number(c));
                colours.push_back(c);
            }
            setting("con_color", numbers.join(u','), std::move(colours));
            return;
        }
        // The connection settings are written only while the user lets the program write them.
        if (which == Section::Connection && !s_.isOn(schema::connectionSwitch())) return;
        std::vector<SettingLine> lines;
        for (const SchemaRow& r : schema::rows())
            if (r.section == which) valueForm(r).write(r, s_, lines);
        for (SettingLine& l : lines)
            pieces.push_back({{}, std::move(l)});
    }
    void closing() { text("echo **Vantrim generated config-file successfully executed**"); }

  private:
    const Settings& s_;
};

// A console script Save writes, laid out as the game files' table says: the banner, its parts, the
// closing line.
std::vector<Piece> piecesOf(const Settings& s, GameFile file) {
    Layout out(s);
    out.banner();
    for (const ScriptPart& part : gamefiles::row(file).parts) {
        if (part.raw)
            out.raw(part.raw);
        else
            out.section(part.section);
    }
    out.closing();
    return std::move(out.pieces);
}

// server.cfg and listenserver.cfg have one layout; the name only decides whose comments go along.
GameFile scriptNamed(const QString& file, GameFile otherwise) {
    const auto f = gamefiles::byName(file);
    return f && !gamefiles::row(*f).parts.empty() ? *f : otherwise;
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
        // The radar's line holds the command that the window's value writes.
        QByteArray radarCommand = radar ? l.value.toLatin1() : QByteArray();
        const console::Held* held = radar ? radarOf(ends, radarCommand) : find(ends, l.key);
        QByteArray line;
        if (!changedByUser(s, l) && held) {
            // The user did not change it: the game keeps the value it ends with, as its script spells it.
            line = radar ? radarCommand : commandOf(l.key) + ' ' + held->args;
        } else if (radar) {
            line = l.value.toLatin1();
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

QByteArray scriptCfg(const Settings& s, GameFile file, const console::HeldValues* ends) {
    return render(piecesOf(s, file), s, ends, gamefiles::name(file));
}

QSet<QByteArray> ourKeys(const Settings& s, GameFile file) {
    return keysOf(piecesOf(s, file));
}

QByteArray autoexecCfg(const Settings& s) {
    return render(piecesOf(s, GameFile::Autoexec), s, nullptr, {});
}

QByteArray serverCfg(const Settings& s) {
    return render(piecesOf(s, GameFile::Server), s, nullptr, {});
}

QByteArray autoexecCfg(const Settings& s, const console::HeldValues& ends, const QString& file) {
    return render(piecesOf(s, GameFile::Autoexec), s, &ends, file);
}

QByteArray serverCfg(const Settings& s, const console::HeldValues& ends, const QString& file) {
    return render(piecesOf(s, scriptNamed(file, GameFile::Server)), s, &ends, file);
}

QSet<QByteArray> autoexecKeys(const Settings& s) {
    return ourKeys(s, GameFile::Autoexec);
}

QSet<QByteArray> serverKeys() {
    static const QSet<QByteArray> keys = [] {
        PlainSettings s;
        return ourKeys(s, GameFile::Server);
    }();
    return keys;
}

QSet<QByteArray> clientKeys() {
    static const QSet<QByteArray> keys = [] {
        PlainSettings s;
        s.setOn(schema::connectionSwitch(), true);
        QSet<QByteArray> all = ourKeys(s, GameFile::Autoexec);
        all.subtract(serverKeys());
        return all;
    }();
    return keys;
}
