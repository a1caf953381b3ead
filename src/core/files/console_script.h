// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

// A console script (autoexec.cfg, server.cfg, the game's config.cfg) split the way the game's console
// runs it: lines end at CR LF, LF or a lone CR; ";" outside double quotes ends a command, even after a
// "//": "//" outside double quotes comments out the rest of its own command only; words are separated
// by blanks or tabs, and a word in double quotes is one word without them. A comma is no separator.
namespace console {
struct Command {
    QByteArrayView text;    // the command as written, without the blanks around it
    QByteArray key;         // its first word, lower case, without quotes
    QByteArrayView args;    // what follows the key, without the blanks around it
    QByteArray value;       // the first word of args, without quotes
    QByteArrayView comment; // from "//" to the command's end; empty when there is none
};

struct Line {
    QByteArrayView text;    // without its line end
    QByteArrayView end;     // CR LF, LF, CR, or nothing for a last line without one
    QByteArrayView comment; // the last command's comment when it runs to the line's end
    std::vector<Command> commands;
};

// Hands each line of `data` to `visit` in turn, holding one line at a time: a script of a million
// lines is read without keeping them all.
template <class Visit> void forEachLine(QByteArrayView data, Visit visit);

// The lines of `data`, which must outlive them.
std::vector<Line> parse(QByteArrayView data);

// One line's commands and comment.
Line parseLine(QByteArrayView text);

// The key a command sets: its first word, and for "setinfo" the name of the value it sets as well
// ("setinfo ghosts").
QByteArray keyOf(const Command& command);

// What a script holds for one key: the last command that gives it a value (for "drawradar" and
// "hideradar", the command itself), as the game's console would have it after running the script.
struct Held {
    QByteArray args;    // the arguments as written, quotes and all
    QByteArray value;   // the first argument without quotes
    QByteArray comment; // the comment of its line, when every command of that line is one of `ours`
    qsizetype order = 0;
    QString file; // where it was read, when values of several scripts are put together
    int line = 0; // its line in `file`, counted from 1
};
using HeldValues = QHash<QByteArray, Held>;

// Every key's last value in `lines`. A command's comment goes with it only when all the line's commands
// have keys in `ours` (otherwise it stays with the user's line).
HeldValues heldValues(const std::vector<Line>& lines, const QSet<QByteArray>& ours = {});
// The same for a script's bytes.
HeldValues heldValues(QByteArrayView data, const QSet<QByteArray>& ours = {});

// Whether a character separates words.
inline bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}
template <class Visit> void forEachLine(QByteArrayView data, Visit visit) {
    qsizetype start = 0;
    const qsizetype n = data.size();
    while (start < n) {
        qsizetype i = start;
        while (i < n && data[i] != '\r' && data[i] != '\n')
            ++i;
        qsizetype after = i;
        if (after < n) after += (data[i] == '\r' && i + 1 < n && data[i + 1] == '\n') ? 2 : 1;
        Line line = parseLine(data.sliced(start, i - start));
        line.end = data.sliced(i, after - i);
        visit(std::move(line));
        start = after;
    }
}
} // namespace console
