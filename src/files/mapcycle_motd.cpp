// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/mapcycle_motd.h"

#include "platform/textfile.h"

#include <array>

namespace {
constexpr int kMapCount = 19;

int officialIndex(const QString& name) {
    const auto maps = catalogue::maps();
    for (int i = 0; i < static_cast<int>(maps.size()); ++i)
        if (name == QLatin1String(maps[i])) return i;
    return -1;
}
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

void loadMapcycleBytes(Settings& settings, QByteArray bytes) {
    // The page shows the file's selection: maps the file does not list are off, and the extra names
    // replace what the box held, so loading a folder twice does not list them twice. The selection
    // and the box text are collected first and handed to the widgets once, which keeps a huge file
    // linear.
    std::array<bool, kMapCount> on{};
    QString extras;
    // Every item is shorter than the file by its separator at least, and gains a CR LF: reserving that
    // much up front keeps the text from growing by doubling (and holding old and new copies at once).
    extras.reserve(bytes.size() + bytes.count(',') + bytes.count('\n') + bytes.count('\r') + 2);
    {
        ItemReader reader(std::move(bytes));
        QByteArray item;
        bool first = true;
        while (reader.next(item)) {
            const QString field = ansi::decode(item);
            const int i = officialIndex(field);
            if (i >= 0) {
                on[i] = true;
                continue;
            }
            // One name a line, with no line end after the last: Save ends the box's text with one,
            // so a file read and saved again keeps its bytes.
            if (!first) extras += QLatin1String("\r\n");
            extras += field;
            first = false;
        }
    }
    // The file's bytes are gone with the reader, and the text gives back what it reserved: the box
    // keeps this text as long as it shows it.
    extras.squeeze();
    for (int i = 0; i < kMapCount; ++i)
        settings.setCheck(Group::Map, i, on[i]);
    settings.setText("txtextramaps", extras);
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

QByteArray motdBytes(const Settings& settings) {
    QByteArray out = ansi::encode(settings.text("txtmotd"));
    out += "\r\n";
    return out;
}
