// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small model of the game's three runs of a folder's scripts, written apart from the program's own
// reader so that the tests judge a Save by what the game would see, not by what the writer means to do.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QStringList>

namespace model {
enum Run { Client, ListenServer, Dedicated };
inline const char* runName(int run) {
    return run == Client ? "client" : run == ListenServer ? "listen server" : "dedicated server";
}

// Key → the word the game takes ("radar" for drawradar/hideradar, "setinfo ghosts" for that value).
using Values = QMap<QByteArray, QByteArray>;

namespace detail {
inline QList<QByteArray> lines(const QByteArray& bytes) {
    QList<QByteArray> out;
    QByteArray line;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            out << line;
            line.clear();
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.isEmpty()) out << line;
    return out;
}

// The commands of a line: split at ";" outside quotes, each cut at its own "//" outside quotes.
inline QList<QByteArray> commands(const QByteArray& line) {
    QList<QByteArray> out;
    QByteArray current;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') quoted = !quoted;
        if (c == ';' && !quoted) {
            out << current;
            current.clear();
        } else {
            current += c;
        }
    }
    out << current;
    for (QByteArray& c : out) {
        bool q = false;
        for (qsizetype i = 0; i + 1 < c.size(); ++i) {
            if (c[i] == '"') q = !q;
            if (!q && c[i] == '/' && c[i + 1] == '/') {
                c.truncate(i);
                break;
            }
        }
    }
    return out;
}

inline QList<QByteArray> words(const QByteArray& command) {
    QList<QByteArray> out;
    qsizetype i = 0;
    const qsizetype n = command.size();
    while (true) {
        while (i < n && (command[i] == ' ' || command[i] == '\t'))
            ++i;
        if (i >= n) break;
        QByteArray w;
        if (command[i] == '"') {
            ++i;
            while (i < n && command[i] != '"')
                w += command[i++];
            ++i;
        } else {
            while (i < n && command[i] != ' ' && command[i] != '\t' && command[i] != '"')
                w += command[i++];
        }
        out << w;
    }
    return out;
}

inline void run(const QString& folder, const QString& name, Values& values, QStringList& running) {
    if (running.contains(name) || running.size() > 16) return;
    const QString path = folder + '/' + name;
    const QFileInfo info(path);
    // Only regular files inside the folder, and no link to a file that is not the tester's.
    if (!info.isFile() || !info.canonicalFilePath().startsWith(QFileInfo(folder).canonicalFilePath() + '/'))
        return;
    if (info.isSymLink() && QFileInfo(info.canonicalFilePath()).ownerId() != QFileInfo(folder).ownerId())
        return;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = f.readAll();
    running << name;
    for (const QByteArray& line : lines(bytes))
        for (const QByteArray& command : commands(line)) {
            const QList<QByteArray> w = words(command);
            if (w.isEmpty()) continue;
            const QByteArray key = w[0].toLower();
            if (key == "exec" && w.size() > 1) {
                QString next = QString::fromLatin1(w[1]).replace('\\', '/');
                if (next.startsWith('/') || next.split('/').contains("..")) continue;
                if (!next.section('/', -1).contains('.')) next += ".cfg";
                run(folder, QDir::cleanPath(next), values, running);
            } else if (key == "drawradar" || key == "hideradar") {
                values["radar"] = key;
            } else if (key == "setinfo" && w.size() > 2) {
                values["setinfo " + w[1].toLower()] = w[2];
            } else if (w.size() > 1) {
                values[key] = w[1];
            }
        }
    running.removeLast();
}
} // namespace detail

// What one run of the folder ends with.
inline Values ends(const QString& folder, Run run) {
    static const QStringList scripts[] = {{"config.cfg", "autoexec.cfg"},
                                          {"config.cfg", "autoexec.cfg", "listenserver.cfg"},
                                          {"autoexec.cfg", "server.cfg"}};
    Values values;
    for (const QString& s : scripts[run]) {
        QStringList running;
        detail::run(folder, s, values, running);
    }
    return values;
}

// The differences between two results of one run, `except` aside, as lines for a failure message: a
// value that was set before must end the same; one that was not set may be set now.
inline QStringList differences(const Values& before, const Values& after,
                               const QSet<QByteArray>& except = {}) {
    QStringList out;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (except.contains(it.key())) continue;
        const QByteArray now = after.value(it.key(), "(not set)");
        bool a = false, b = false;
        const double x = it->toDouble(&a), y = now.toDouble(&b);
        if (now != *it && !(a && b && x == y))
            out << QString::fromLatin1(it.key() + ": " + *it + " -> " + now);
    }
    return out;
}
} // namespace model
