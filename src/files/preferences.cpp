#include "files/preferences.h"

#include <optional>

namespace {
const QString kApp = QStringLiteral("vantrim");
const QString kSettings = QStringLiteral("settings");
const QString kInit = QStringLiteral("init");

// The stored value, or nothing when the key is absent. The store only answers with a default, so
// a key counts as absent when two different defaults both come back.
std::optional<QString> stored(const Preferences& prefs, const QString& section, const QString& key) {
    const QString a = prefs.read(kApp, section, key, QStringLiteral("\x01"));
    if (a != QStringLiteral("\x01")) return a;
    if (prefs.read(kApp, section, key, QStringLiteral("\x02")) != QStringLiteral("\x02")) return a;
    return std::nullopt;
}

struct ColourKey {
    const char* key;
    const char* slider;
};
constexpr ColourKey kColours[] = {
    {"scrollred", "scrollred"}, {"scrollgreen", "scrollgreen"}, {"scrollblue", "scrollblue"}};

// Keys as the reader asks for them; Save writes the catalogue's spelling, and the store ignores case.
struct LaunchKey {
    const char* key;
    int index; // chk_launch
};
// In the reader's order.
constexpr LaunchKey kLaunchRead[] = {{"32bit", 2},   {"noipx", 4}, {"nojoy", 5}, {"numericping", 3},
                                     {"Console", 6}, {"Lan", 0},   {"Master", 1}};
// In Save's order, around the texts.
constexpr int kLaunchWriteBefore[] = {3, 4, 5, 6, 2};
constexpr int kLaunchWriteAfter[] = {0, 1};

struct TextKey {
    const char* read;
    const char* write;
    const char* control;
};
constexpr TextKey kTexts[] = {{"players", "Players", "txtmaxplayers"},
                              {"ip", "Ip", "txtipaddress"},
                              {"port", "Port", "txtport"},
                              {"map", "Map", "cmbdeafultmap"}};

QString boolText(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

bool writeLaunch(const Settings& settings, Preferences& prefs, int index) {
    const CheckRow* row = catalogue::check(Group::Launch, index);
    return prefs.write(kApp, kSettings, QLatin1String(row->key),
                       boolText(settings.check(Group::Launch, index)));
}
} // namespace

void LoadPreferences(Settings& settings, const Preferences& prefs) {
    // Each key stands on its own: an absent key leaves its widget as it is, and a colour that is not
    // a whole number the slider takes is skipped without losing the keys after it.
    for (const ColourKey& c : kColours) {
        const auto value = stored(prefs, kSettings, QLatin1String(c.key));
        if (!value) continue;
        bool ok = false;
        const int n = value->toInt(&ok, 10);
        if (ok) settings.setSlider(c.slider, n);
    }
    for (const LaunchKey& l : kLaunchRead) {
        // Only the exact text turns a launch option on; nothing here turns one off.
        const auto value = stored(prefs, kSettings, QLatin1String(l.key));
        if (value && *value == QLatin1String("True")) settings.setCheck(Group::Launch, l.index, true);
    }
    for (const TextKey& t : kTexts) {
        const auto value = stored(prefs, kSettings, QLatin1String(t.read));
        if (value) settings.setText(t.control, *value);
    }
}

bool SavePreferences(const Settings& settings, Preferences& prefs) {
    for (const ColourKey& c : kColours)
        if (!prefs.write(kApp, kSettings, QLatin1String(c.key), QString::number(settings.slider(c.slider))))
            return false;
    for (int index : kLaunchWriteBefore)
        if (!writeLaunch(settings, prefs, index)) return false;
    for (const TextKey& t : kTexts)
        if (!prefs.write(kApp, kSettings, QLatin1String(t.write), settings.text(t.control))) return false;
    for (int index : kLaunchWriteAfter)
        if (!writeLaunch(settings, prefs, index)) return false;
    return prefs.write(kApp, kInit, QStringLiteral("showconnection"),
                       boolText(settings.check(Group::Client, 2)));
}
