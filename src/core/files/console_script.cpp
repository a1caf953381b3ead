// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/console_script.h"

namespace console {
namespace {
QByteArrayView trimmed(QByteArrayView v) {
    qsizetype a = 0;
    qsizetype b = v.size();
    while (a < b && isBlank(v[a]))
        ++a;
    while (b > a && isBlank(v[b - 1]))
        --b;
    return v.sliced(a, b - a);
}

// The first word of `v` (which starts at a word) and where it ends; quotes are not part of it.
QByteArrayView firstWord(QByteArrayView v, qsizetype& after) {
    if (v.isEmpty()) {
        after = 0;
        return {};
    }
    if (v[0] == '"') {
        qsizetype close = v.indexOf('"', 1);
        if (close < 0) close = v.size();
        after = close < v.size() ? close + 1 : close;
        return v.sliced(1, close - 1);
    }
    qsizetype i = 0;
    while (i < v.size() && !isBlank(v[i]) && v[i] != '"')
        ++i;
    after = i;
    return v.first(i);
}

Command command(QByteArrayView text) {
    Command c;
    c.text = text;
    qsizetype after = 0;
    c.key = firstWord(text, after).toByteArray().toLower();
    c.args = trimmed(text.sliced(after));
    qsizetype unused = 0;
    c.value = firstWord(c.args, unused).toByteArray();
    return c;
}
} // namespace

Line parseLine(QByteArrayView text) {
    Line line;
    line.text = text;
    bool quoted = false;
    qsizetype start = 0;
    qsizetype comment = -1; // where the current command's "//" stands
    const auto endCommand = [&](qsizetype end) {
        const qsizetype body = comment >= 0 ? comment : end;
        if (const QByteArrayView part = trimmed(text.sliced(start, body - start)); !part.isEmpty()) {
            line.commands.push_back(command(part));
            if (comment >= 0) line.commands.back().comment = trimmed(text.sliced(comment, end - comment));
        }
        if (comment >= 0 && end == text.size()) line.comment = text.sliced(comment);
        comment = -1;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The console splits a line at ";" before it tokenises a command, and only the tokeniser knows
        // comments: quotes still count inside a comment, and a ";" after it starts the next command.
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && comment < 0 && c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            comment = i;
        } else if (!quoted && c == ';') {
            endCommand(i);
            start = i + 1;
        }
    }
    endCommand(text.size());
    return line;
}

std::vector<Line> parse(QByteArrayView data) {
    std::vector<Line> lines;
    forEachLine(data, [&](Line&& line) { lines.push_back(std::move(line)); });
    return lines;
}

QByteArray keyOf(const Command& command) {
    if (command.key == "setinfo" && !command.value.isEmpty()) return "setinfo " + command.value.toLower();
    return command.key;
}

namespace {
// Takes in the commands of one line, in file order.
void hold(HeldValues& held, qsizetype& order, const Line& line, const QSet<QByteArray>& ours) {
    bool allOurs = !line.commands.empty();
    for (const Command& c : line.commands)
        allOurs = allOurs && ours.contains(keyOf(c));
    for (const Command& c : line.commands) {
        const bool bare = c.key == "drawradar" || c.key == "hideradar";
        // A key alone only prints its value in the console; it sets nothing.
        if (c.args.isEmpty() && !bare) continue;
        Held h{c.args.toByteArray(), c.value, {}, ++order, {}, 0};
        if (allOurs) h.comment = c.comment.toByteArray();
        held.insert(keyOf(c), std::move(h));
    }
}
} // namespace

HeldValues heldValues(const std::vector<Line>& lines, const QSet<QByteArray>& ours) {
    HeldValues held;
    qsizetype order = 0;
    for (const Line& line : lines)
        hold(held, order, line, ours);
    return held;
}

HeldValues heldValues(QByteArrayView data, const QSet<QByteArray>& ours) {
    HeldValues held;
    qsizetype order = 0;
    forEachLine(data, [&](const Line& line) { hold(held, order, line, ours); });
    return held;
}
} // namespace console
