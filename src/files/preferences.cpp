// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/preferences.h"

#include <optional>

namespace {
const QString kApp = QStringLiteral("vantrim");
const QString kSettings = QStringLiteral("settings");
const QString kInit = QStringLiteral("init");

std::optional<QString> stored(const Preferences& prefs, const QString& section, const QString& key) {
    return prefs.value(kApp, section, key);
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

void writeLaunch(const Settings& settings, Preferences& prefs, int index) {
    const CheckRow* row = catalogue::check(Group::Launch, index);
    prefs.set(kApp, kSettings, QLatin1String(row->key), boolText(settings.check(Group::Launch, index)));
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
    // All keys go to the store in one write, which either stores them all or none.
    for (const ColourKey& c : kColours)
        prefs.set(kApp, kSettings, QLatin1String(c.key), QString::number(settings.slider(c.slider)));
    for (int index : kLaunchWriteBefore)
        writeLaunch(settings, prefs, index);
    for (const TextKey& t : kTexts)
        prefs.set(kApp, kSettings, QLatin1String(t.write), settings.text(t.control));
    for (int index : kLaunchWriteAfter)
        writeLaunch(settings, prefs, index);
    prefs.set(kApp, kInit, QStringLiteral("showconnection"), boolText(settings.check(Group::Client, 2)));
    return prefs.commit();
}
