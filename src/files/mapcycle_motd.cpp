// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/mapcycle_motd.h"

#include "platform/textfile.h"

#include <QHash>
#include <array>
#include <vector>

namespace {
constexpr int kMapCount = 19;
} // namespace

void LoadMapcycle(Settings& settings, AppState& state, const QString& path) {
    QByteArray bytes;
    if (!textfile::read(path, bytes)) {
        // Reported once per run: loading the folder again should not repeat the line.
        if (!state.mapcycleReported) {
            state.loaderrors += QLatin1String("- Cannot open mapcycle.txt.\r\n");
            state.mapcycleReported = true;
        }
        return;
    }
    loadMapcycleBytes(settings, std::move(bytes));
}

namespace {
template <class Visit> void forEachMapName(QByteArrayView data, Visit visit) {
    // Names are separated by blanks, commas and line ends; "//" starts a comment to the end of its
    // line; a name in double quotes may hold blanks and commas, and ends at its closing quote or at
    // the end of the line.
    const qsizetype n = data.size();
    const auto separates = [](char c) { return c == ',' || static_cast<unsigned char>(c) <= ' '; };
    qsizetype i = 0;
    while (i < n) {
        const char c = data[i];
        if (separates(c)) {
            ++i;
        } else if (c == '/' && i + 1 < n && data[i + 1] == '/') {
            while (i < n && data[i] != '\r' && data[i] != '\n')
                ++i;
        } else if (c == '"') {
            const qsizetype start = ++i;
            while (i < n && data[i] != '"' && data[i] != '\r' && data[i] != '\n')
                ++i;
            if (i > start) visit(data.sliced(start, i - start));
            if (i < n && data[i] == '"') ++i;
        } else {
            const qsizetype start = i;
            while (i < n && !separates(data[i]) && data[i] != '"' &&
                   !(data[i] == '/' && i + 1 < n && data[i + 1] == '/'))
                ++i;
            visit(data.sliced(start, i - start));
        }
    }
}

// The index of an official map, or -1.
int officialIndex(QByteArrayView name) {
    const auto maps = catalogue::maps();
    for (int i = 0; i < static_cast<int>(maps.size()); ++i)
        if (name == QByteArrayView(maps[i])) return i;
    return -1;
}
} // namespace

std::vector<QByteArray> mapNames(QByteArrayView data) {
    std::vector<QByteArray> names;
    forEachMapName(data, [&](QByteArrayView name) { names.push_back(name.toByteArray()); });
    return names;
}

namespace {
QByteArray quotedMapName(const QByteArray& name) {
    for (const char c : name)
        if (c == ',' || static_cast<unsigned char>(c) <= ' ') return '"' + name + '"';
    if (name.contains("//")) return '"' + name + '"';
    return name;
}
} // namespace

void loadMapcycleBytes(Settings& settings, QByteArray bytes) {
    // The page shows the file's selection: maps the file does not list are off, and the further names
    // replace what the box held, so loading a folder twice does not list them twice. The selection
    // and the box text are collected first and handed to the widgets once, which keeps a huge file
    // linear.
    std::array<bool, kMapCount> on{};
    QByteArray extras;
    // Every name gains at most two quotes and a CR LF.
    extras.reserve(bytes.size() + bytes.size() / 2 + 16);
    forEachMapName(bytes, [&](QByteArrayView name) {
        if (const int i = officialIndex(name); i >= 0) {
            on[i] = true;
            return;
        }
        // One name a line, quoted where the box's line would otherwise read as more than one.
        if (!extras.isEmpty()) extras += "\r\n";
        extras += quotedMapName(name.toByteArray());
    });
    bytes.clear();
    QString text = ansi::decode(extras);
    extras.clear();
    extras.squeeze();
    for (int i = 0; i < kMapCount; ++i)
        settings.setCheck(Group::Map, i, on[i]);
    settings.setText("txtextramaps", text);
}

void LoadMotd(Settings& settings, AppState& state, const QString& path) {
    QByteArray bytes;
    if (!textfile::read(path, bytes)) {
        state.loaderrors += QLatin1String("Cannot find motd.txt\r\n");
        return;
    }
    // Save ends the text with a line end; taking that one off here keeps a file read and saved again
    // as it was, instead of one line longer each time.
    if (bytes.endsWith("\r\n"))
        bytes.chop(2);
    else if (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    const QString text = ansi::decode(bytes);
    // The bytes are not needed once decoded; a large file should not be held twice while the box
    // takes its copy.
    bytes.clear();
    settings.setText("txtmotd", text);
}

void ReadTextFile(Settings& settings, const QString& path) {
    QByteArray bytes;
    settings.setText("txtmapinfo", textfile::read(path, bytes) ? ansi::decode(bytes) : QString());
}

QByteArray mapcycleBytes(const Settings& settings) {
    QByteArray out;
    const auto maps = catalogue::maps();
    for (int i = 0; i < static_cast<int>(maps.size()); ++i) {
        if (!settings.check(Group::Map, i)) continue;
        out += maps[i];
        out += "\r\n";
    }
    // The box's text as it stands, and one line end after it even when it is empty.
    out += ansi::encode(settings.text("txtextramaps"));
    out += "\r\n";
    return out;
}

bool mapcycleChanged(const Settings& settings) {
    if (settings.changed("txtextramaps")) return true;
    for (int i = 0; i < kMapCount; ++i)
        if (settings.changed(settingId(Group::Map, i))) return true;
    return false;
}

QByteArray mapcycleBytes(const Settings& settings, const std::optional<QByteArray>& current) {
    if (!current) return mapcycleBytes(settings);
    const auto maps = catalogue::maps();
    // The further names in the box, each either one the file held (in the box's order, they take the
    // places such names had in the file) or a new one.
    QHash<QByteArrayView, int> inFile;
    std::vector<bool> listed(kMapCount, false);
    forEachMapName(*current, [&](QByteArrayView name) {
        if (const int i = officialIndex(name); i >= 0)
            listed[i] = true;
        else
            ++inFile[name];
    });
    const QByteArray box = ansi::encode(settings.text("txtextramaps"));
    std::vector<QByteArrayView> old;
    std::vector<QByteArrayView> added;
    forEachMapName(box, [&](QByteArrayView name) {
        const auto it = inFile.find(name);
        if (officialIndex(name) < 0 && it != inFile.end() && *it > 0) {
            --*it;
            old.push_back(name);
        } else {
            added.push_back(name);
        }
    });

    QByteArray out;
    out.reserve(current->size() + box.size() + 64);
    const auto put = [&](QByteArrayView name) {
        out += quotedMapName(name.toByteArray());
        out += "\r\n";
    };
    std::size_t next = 0;
    forEachMapName(*current, [&](QByteArrayView name) {
        if (const int i = officialIndex(name); i >= 0) {
            if (settings.check(Group::Map, i)) put(name);
        } else if (next < old.size()) {
            put(old[next++]);
        }
    });
    // Maps taken in come after the others.
    for (int i = 0; i < static_cast<int>(maps.size()); ++i)
        if (settings.check(Group::Map, i) && !listed[i]) put(maps[i]);
    for (const QByteArrayView name : added)
        put(name);
    return out;
}

QByteArray motdBytes(const Settings& settings) {
    QByteArray out = ansi::encode(settings.text("txtmotd"));
    out += "\r\n";
    return out;
}
