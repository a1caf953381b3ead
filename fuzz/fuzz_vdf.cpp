// SPDX-License-Identifier: GPL-3.0-or-later
// Steam's libraryfolders.vdf on arbitrary bytes: the reader returns what it could read, what it
// returns reads back the same once written in either layout, and a whole file in front of the input
// changes nothing of what the input lists.
#include "core/files/steam_library.h"
#include "fuzz_check.h"

#include <QByteArray>
#include <QStringList>

namespace {
QByteArray quoted(const QString& text) {
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out + '"';
}

QByteArray currentLayout(const QStringList& paths) {
    QByteArray vdf = "\"libraryfolders\"\n{\n";
    for (qsizetype i = 0; i < paths.size(); ++i)
        vdf += "\t\"" + QByteArray::number(i) + "\"\n\t{\n\t\t\"path\"\t\t" + quoted(paths[i]) +
               "\n\t\t\"apps\"\n\t\t{\n\t\t\t\"10\"\t\t\"1\"\n\t\t}\n\t}\n";
    return vdf + "}\n";
}

QByteArray olderLayout(const QStringList& paths) {
    QByteArray vdf = "\"LibraryFolders\"\n{\n\t\"ContentStatsID\"\t\t\"-1\"\n";
    for (qsizetype i = 0; i < paths.size(); ++i)
        vdf += "\t\"" + QByteArray::number(i + 1) + "\"\t\t" + quoted(paths[i]) + "\n";
    return vdf + "}\n";
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList paths = steam::libraryPaths(bytes);
    FUZZ_CHECK(paths.size() <= bytes.size() / 2);
    for (const QString& p : paths)
        FUZZ_CHECK(!p.isEmpty());

    // Text that is not UTF-8 comes back with replacement characters, and those write back as UTF-8.
    const QStringList again = steam::libraryPaths(currentLayout(paths));
    FUZZ_CHECK(again == paths);
    FUZZ_CHECK(steam::libraryPaths(olderLayout(paths)) == paths);

    // A byte order mark counts only at the very start of a file.
    if (!bytes.startsWith("\xEF\xBB\xBF")) {
        const QStringList first = {QStringLiteral("/first")};
        FUZZ_CHECK(steam::libraryPaths(currentLayout(first) + bytes) == first + paths);
    }
    return 0;
}
