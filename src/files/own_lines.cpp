// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/own_lines.h"

#include <QByteArrayView>
#include <QSet>
#include <vector>

namespace {
struct Line {
    QByteArrayView text; // without its line end
    QByteArrayView end;  // CR LF, LF, CR, or nothing for a last line without one
};

// Lines end at CR LF, LF or a lone CR, as the game's console reads them.
std::vector<Line> splitLines(QByteArrayView data) {
    std::vector<Line> lines;
    qsizetype start = 0;
    const qsizetype n = data.size();
    while (start < n) {
        qsizetype i = start;
        while (i < n && data[i] != '\r' && data[i] != '\n')
            ++i;
        qsizetype after = i;
        if (after < n) after += (data[i] == '\r' && i + 1 < n && data[i + 1] == '\n') ? 2 : 1;
        lines.push_back({data.sliced(start, i - start), data.sliced(i, after - i)});
        start = after;
    }
    return lines;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The next word of a line from `pos` on: blanks and double quotes before it are skipped, and it ends
// at a blank, a quote or a semicolon. Lower case.
QByteArray nextWord(QByteArrayView line, qsizetype& pos) {
    while (pos < line.size() && (isBlank(line[pos]) || line[pos] == '"'))
        ++pos;
    const qsizetype start = pos;
    while (pos < line.size() && !isBlank(line[pos]) && line[pos] != '"' && line[pos] != ';')
        ++pos;
    return line.sliced(start, pos - start).toByteArray().toLower();
}

bool isEmpty(QByteArrayView line) {
    for (const char c : line)
        if (!isBlank(c)) return false;
    return true;
}

// What makes a line the program's in a file that it writes as `written`.
struct Ours {
    QSet<QByteArray> keys;
    QSet<QByteArray> wholeLines; // banner, section comments, closing line, heading

    explicit Ours(QByteArrayView written) {
        for (const Line& l : splitLines(written)) {
            if (isEmpty(l.text)) continue;
            if (l.text.startsWith("//") || l.text.startsWith("echo ")) {
                wholeLines.insert(l.text.toByteArray());
                continue;
            }
            qsizetype pos = 0;
            keys.insert(nextWord(l.text, pos));
        }
        wholeLines.insert(QByteArray(ownlines::kHeading));
        // Settings that the file sets in another form, or only while they are on: a line of theirs
        // in any form is the program's wherever the video settings are written.
        if (keys.contains("drawradar") || keys.contains("hideradar"))
            for (const char* key : {"drawradar", "hideradar", "gl_texturemode", "gl_polyoffset"})
                keys.insert(key);
        // "setinfo ghosts" is the client side animation, which is written as cl_lw.
        if (keys.contains("cl_lw")) keys.insert("setinfo ghosts");
    }

    bool owns(QByteArrayView line) const {
        if (wholeLines.contains(line.toByteArray())) return true;
        qsizetype pos = 0;
        const QByteArray first = nextWord(line, pos);
        if (keys.contains(first)) return true;
        return first == "setinfo" && keys.contains("setinfo " + nextWord(line, pos));
    }
};
} // namespace

namespace ownlines {
QByteArray usersLines(const QByteArray& current, const QByteArray& written) {
    const Ours ours(written);
    const std::vector<Line> lines = splitLines(current);
    enum class Kind { Empty, Program, User };
    std::vector<Kind> kinds;
    kinds.reserve(lines.size());
    for (const Line& l : lines)
        kinds.push_back(isEmpty(l.text) ? Kind::Empty : ours.owns(l.text) ? Kind::Program : Kind::User);

    QByteArray kept;
    Kind before = Kind::Program; // the last line that was not empty
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (kinds[i] == Kind::Empty) {
            // An empty line stays only between two of the user's lines, so that the empty lines around
            // the program's own lines do not pile up in the kept block Save after Save.
            std::size_t next = i + 1;
            while (next < lines.size() && kinds[next] == Kind::Empty)
                ++next;
            if (before != Kind::User || next == lines.size() || kinds[next] != Kind::User) continue;
        } else {
            before = kinds[i];
            if (kinds[i] == Kind::Program) continue;
        }
        kept += lines[i].text.toByteArray();
        kept += lines[i].end.isEmpty() ? QByteArrayView("\r\n") : lines[i].end;
    }
    return kept;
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
