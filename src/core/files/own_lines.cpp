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
QByteArray usersLines(QByteArrayView current, const QSet<QByteArray>& ours) {
    // One pass, one line at a time: a script of millions of lines is not held split into lines.
    enum class Kind { Program, User };
    const QSet<QByteArray>& whole = programLines();
    QByteArray kept;
    Kind before = Kind::Program; // the last line that was not empty
    // The empty lines since the last line that was not empty, as one stretch of the file's bytes: they
    // stay only between two of the user's lines, so that the empty lines around the program's own
    // lines do not pile up in the kept block Save after Save.
    qsizetype emptyFrom = -1;
    qsizetype emptyTo = -1;
    const auto offset = [&](QByteArrayView part) { return qsizetype(part.data() - current.data()); };
    // Kept bytes that follow each other in the file are copied as one stretch.
    qsizetype copyFrom = 0;
    qsizetype copyTo = 0;
    const auto flush = [&] {
        kept += current.sliced(copyFrom, copyTo - copyFrom);
        copyFrom = copyTo = 0;
    };
    // A part of the file's own bytes.
    const auto keep = [&](QByteArrayView part) {
        const qsizetype at = offset(part);
        if (at != copyTo || copyTo == copyFrom) {
            flush();
            copyFrom = at;
        }
        copyTo = at + part.size();
    };
    // Bytes made here.
    const auto add = [&](QByteArrayView made) {
        flush();
        kept += made;
    };
    console::forEachLine(current, [&](const console::Line& l) {
        if (isEmpty(l.text)) {
            if (emptyFrom < 0) emptyFrom = offset(l.text);
            emptyTo = offset(l.end) + l.end.size();
            return;
        }
        Kind kind = Kind::User;
        QByteArray rewritten; // a line that loses the program's commands and keeps the user's
        if (whole.contains(l.text.toByteArray())) {
            kind = Kind::Program;
        } else {
            std::size_t mine = 0;
            for (const console::Command& c : l.commands)
                mine += ours.contains(console::keyOf(c)) ? 1 : 0;
            if (mine == 0) {
                kind = Kind::User;
            } else if (mine == l.commands.size()) {
                // Every command is the program's; its comment goes with the program's line.
                kind = Kind::Program;
            } else {
                // The program's commands leave; the user's stay where they were, with the comment.
                // A comment stays too: the program's command leaves it behind as an empty command.
                for (const console::Command& c : l.commands) {
                    const bool mineToo = ours.contains(console::keyOf(c));
                    if (mineToo && c.comment.isEmpty()) continue;
                    if (!rewritten.isEmpty()) rewritten += "; ";
                    if (!mineToo) rewritten += c.text;
                    if (!c.comment.isEmpty()) rewritten += (mineToo ? "" : " ") + c.comment.toByteArray();
                }
            }
        }
        if (emptyFrom >= 0 && before == Kind::User && kind == Kind::User)
            keep(current.sliced(emptyFrom, emptyTo - emptyFrom));
        emptyFrom = -1;
        before = kind;
        if (kind == Kind::Program) return;
        if (rewritten.isEmpty())
            keep(l.text);
        else
            add(rewritten);
        // A last line without its end gets one, for the program's lines follow it now; where a quote
        // is left open, the console would take a CR into the quoted value, so it gets LF alone.
        if (l.end.isEmpty())
            add(l.text.count('"') % 2 != 0 ? QByteArrayView("\n") : QByteArrayView("\r\n"));
        else
            keep(l.end);
    });
    flush();
    return kept;
}

QByteArray usersLines(const QByteArray& current, const QByteArray& written) {
    // The program's keys are those `written` sets.
    QSet<QByteArray> ours;
    for (const console::Line& l : console::parse(written))
        if (!l.text.startsWith("//") && !l.text.startsWith("echo "))
            for (const console::Command& c : l.commands)
                ours.insert(console::keyOf(c));
    return usersLines(QByteArrayView(current), withOtherForms(std::move(ours)));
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
