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
            QByteArray text;
            for (const console::Command& c : l.commands) {
                if (ours.contains(console::keyOf(c))) continue;
                if (!text.isEmpty()) text += "; ";
                text += c.text;
            }
            if (!l.comment.isEmpty()) text += ' ' + l.comment.toByteArray();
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
        kept += lines[i].end.isEmpty() ? QByteArrayView("\r\n") : lines[i].end;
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
    // The closing echo line is the last line of the file.
    const qsizetype closing = written.lastIndexOf('\n', written.size() - 2) + 1;
    QByteArray out;
    out.reserve(written.size() + kept.size() + 40);
    out += QByteArrayView(written).first(closing);
    out += "\r\n";
    out += kHeading;
    out += "\r\n";
    out += kept;
    out += QByteArrayView(written).sliced(closing);
    return out;
}
} // namespace ownlines
