// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/own_lines.h"

#include "core/files/config_writer.h"

#include <QByteArrayView>
#include <vector>

namespace {
bool isEmpty(QByteArrayView line) {
    for (const char c : line)
        if (!console::isBlank(c)) return false;
    return true;
}

// The program's banner, section comments and closing line, and the heading of the kept lines.
const QSet<QByteArray>& programLines() {
    static const QSet<QByteArray> lines = [] {
        QSet<QByteArray> out{QByteArray(ownlines::kHeading)};
        PlainSettings s;
        // The lines are views into the file's bytes, which must live as long as they do.
        const QByteArray written = autoexecCfg(s);
        for (const console::Line& l : console::parse(written))
            if (l.text.startsWith("//") || l.text.startsWith("echo ")) out.insert(l.text.toByteArray());
        return out;
    }();
    return lines;
}
} // namespace

namespace ownlines {
QByteArray usersLines(const std::vector<console::Line>& lines, const QSet<QByteArray>& ours) {
    enum class Kind { Empty, Program, User };
    const QSet<QByteArray>& whole = programLines();
    std::vector<Kind> kinds;
    std::vector<QByteArray> rewritten; // a line that loses the program's commands and keeps the user's
    kinds.reserve(lines.size());
    for (const console::Line& l : lines) {
        if (isEmpty(l.text)) {
            kinds.push_back(Kind::Empty);
            continue;
        }
        if (whole.contains(l.text.toByteArray())) {
            kinds.push_back(Kind::Program);
            continue;
        }
        std::size_t mine = 0;
        for (const console::Command& c : l.commands)
            mine += ours.contains(console::keyOf(c)) ? 1 : 0;
        if (mine == 0) {
            kinds.push_back(Kind::User);
        } else if (mine == l.commands.size()) {
            // Every command is the program's; its comment goes with the program's line.
            kinds.push_back(Kind::Program);
        } else {
            // The program's commands leave; the user's stay where they were, with the comment.
            // A comment stays too: the program's command leaves it behind as an empty command.
            QByteArray text;
            for (const console::Command& c : l.commands) {
                const bool mineToo = ours.contains(console::keyOf(c));
                if (mineToo && c.comment.isEmpty()) continue;
                if (!text.isEmpty()) text += "; ";
                if (!mineToo) text += c.text;
                if (!c.comment.isEmpty()) text += (mineToo ? "" : " ") + c.comment.toByteArray();
            }
            if (rewritten.empty()) rewritten.resize(lines.size());
            rewritten[kinds.size()] = std::move(text);
            kinds.push_back(Kind::User);
        }
    }

    // For each line, the kind of the next line that is not empty (Program at the end), found in one
    // pass from the end so that a long run of empty lines costs no more than its length.
    std::vector<Kind> nextKind(lines.size());
    Kind next = Kind::Program;
    for (std::size_t i = lines.size(); i-- > 0;) {
        nextKind[i] = next;
        if (kinds[i] != Kind::Empty) next = kinds[i];
    }

    QByteArray kept;
    Kind before = Kind::Program; // the last line that was not empty
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (kinds[i] == Kind::Empty) {
            // An empty line stays only between two of the user's lines, so that the empty lines around
            // the program's own lines do not pile up in the kept block Save after Save.
            if (before != Kind::User || nextKind[i] != Kind::User) continue;
        } else {
            before = kinds[i];
            if (kinds[i] == Kind::Program) continue;
        }
        if (!rewritten.empty() && !rewritten[i].isEmpty())
            kept += rewritten[i];
        else
            kept += lines[i].text;
        // A last line without its end gets one, for the program's lines follow it now; where a quote
        // is left open, the console would take a CR into the quoted value, so it gets LF alone.
        if (lines[i].end.isEmpty())
            kept += lines[i].text.count('"') % 2 != 0 ? QByteArrayView("\n") : QByteArrayView("\r\n");
        else
            kept += lines[i].end;
    }
    return kept;
}

QByteArray usersLines(const QByteArray& current, const QByteArray& written) {
    // The program's keys are those `written` sets.
    QSet<QByteArray> ours;
    for (const console::Line& l : console::parse(written))
        if (!l.text.startsWith("//") && !l.text.startsWith("echo "))
            for (const console::Command& c : l.commands)
                ours.insert(console::keyOf(c));
    return usersLines(console::parse(current), withOtherForms(std::move(ours)));
}

QByteArray withUsersLines(const QByteArray& written, const QByteArray& kept) {
    if (kept.isEmpty()) return written;
    // The user's lines run first and the program's after them, so that a script the user runs with
    // "exec" cannot undo a value the program writes: they stand right under the banner and the empty
    // lines that follow it (lines ending CR CR LF or CR LF).
    qsizetype at = 0;
    for (int banner = 0; banner < 5 && at >= 0; ++banner)
        if ((at = written.indexOf("\r\r\n", at)) >= 0) at += 3;
    if (at < 0) at = 0;
    for (;;) {
        if (written.sliced(at).startsWith("\r\r\n"))
            at += 3;
        else if (written.sliced(at).startsWith("\r\n"))
            at += 2;
        else
            break;
    }
    QByteArray out;
    out.reserve(written.size() + kept.size() + 40);
    out += QByteArrayView(written).first(at);
    out += kHeading;
    out += "\r\n";
    out += kept;
    out += "\r\n";
    out += QByteArrayView(written).sliced(at);
    return out;
}
} // namespace ownlines
