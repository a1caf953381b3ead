// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the tests: temporary folders and small file utilities.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>

namespace testutil {
inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    return f.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}
// Every backup set under a backups folder, as a path from it ("<folder key>/<set>"): in each game
// folder's own folder, and any left straight inside it, a link to a folder named like a set too.
// Sorted by the sets' names, oldest first.
inline QStringList backupSetPaths(const QString& root) {
    QStringList sets;
    const QDir dir(root);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (name.size() == 16 && !name.contains(QLatin1Char('-'))) {
            for (const QString& set : QDir(dir.filePath(name)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                sets << name + QLatin1Char('/') + set;
        } else {
            sets << name;
        }
    }
    std::sort(sets.begin(), sets.end(),
              [](const QString& a, const QString& b) { return a.section(u'/', -1) < b.section(u'/', -1); });
    return sets;
}
// The same by the sets' names alone.
inline QStringList backupSets(const QString& root) {
    QStringList names;
    for (const QString& path : backupSetPaths(root))
        names << path.section(QLatin1Char('/'), -1);
    return names;
}
} // namespace testutil
