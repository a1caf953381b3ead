// SPDX-License-Identifier: GPL-3.0-or-later
// mapcycle.txt on arbitrary bytes: the Maps page shows the file's selection whatever it showed
// before, and what Save writes from it reads back the same.
#include "core/files/mapcycle_motd.h"
#include "core/io/textfile.h"
#include "core/settings/setting.h"
#include "core/settings/settings.h"
#include "fuzz_check.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace {
std::vector<bool> maps(const Settings& s) {
    std::vector<bool> on;
    for (Setting map : schema::officialMaps())
        on.push_back(s.isOn(map));
    return on;
}

bool isOfficial(const QString& name) {
    for (Setting map : schema::officialMaps())
        if (name == QLatin1String(schema::keyOf(map))) return true;
    return false;
}

// A name comes back from a saved file as it went in unless the reader would split it or drop its
// leading blanks, which only a quoted field of the original file can hold.
bool survivesSave(const QByteArray& data) {
    ItemReader reader(data);
    QByteArray item;
    while (reader.next(item)) {
        const QString name = ansi::decode(item);
        if (isOfficial(name)) continue;
        if (name.startsWith(u' ') || name.contains(u',') || name.contains(u'\r') || name.contains(u'\n'))
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    PlainSettings full;
    for (Setting map : schema::officialMaps())
        full.setOn(map, true);
    full.setText(Setting::FurtherMaps, QStringLiteral("fy_earlier\r\n"));
    PlainSettings empty;
    loadMapcycleBytes(full, bytes);
    loadMapcycleBytes(empty, bytes);
    FUZZ_CHECK(maps(full) == maps(empty));
    const QString extras = empty.text(Setting::FurtherMaps);
    FUZZ_CHECK(full.text(Setting::FurtherMaps) == extras);
    FUZZ_CHECK(extras.size() <= bytes.size() * 2 + 1);

    const QByteArray saved = mapcycleBytes(empty);
    FUZZ_CHECK(saved.endsWith("\r\n"));
    PlainSettings reread;
    loadMapcycleBytes(reread, saved);
    const std::vector<bool> before = maps(empty);
    const std::vector<bool> after = maps(reread);
    for (std::size_t i = 0; i < before.size(); ++i)
        FUZZ_CHECK(!before[i] || after[i]);
    if (survivesSave(bytes)) {
        // Save ends the box's text with one line end, and the reader takes it off again.
        FUZZ_CHECK(after == before);
        FUZZ_CHECK(reread.text(Setting::FurtherMaps) == extras);
        FUZZ_CHECK(mapcycleBytes(reread) == saved);
    }
    return 0;
}
