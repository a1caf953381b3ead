// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/preference_values.h"

#include <optional>

namespace {
const QString kSettings = QStringLiteral("settings");
const QString kInit = QStringLiteral("init");

QString boolText(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

const QString& sectionOf(const SchemaRow& r) {
    return r.store == Store::WindowState ? kInit : kSettings;
}

bool storedInPreferences(const SchemaRow& r) {
    return r.store == Store::TextColour || r.store == Store::LaunchOption || r.store == Store::LaunchText ||
           r.store == Store::WindowState;
}
} // namespace

const QString& applicationName() {
    static const QString name = QStringLiteral("vantrim");
    return name;
}

void loadStoredSettings(Settings& settings, const Preferences& prefs) {
    for (const SchemaRow& r : schema::rows()) {
        if (!storedInPreferences(r)) continue;
        const std::optional<QString> value =
            prefs.value(applicationName(), sectionOf(r), QString::fromLatin1(r.key));
        switch (r.store) {
        case Store::TextColour:
            // A colour that is not a whole number the slider takes is skipped.
            if (value) {
                bool ok = false;
                const int n = value->toInt(&ok, 10);
                if (ok) settings.setNumber(r.setting, n);
            }
            break;
        case Store::LaunchOption:
            // Only the exact text turns a launch option on; nothing here turns one off.
            if (value && *value == QLatin1String("True")) settings.setOn(r.setting, true);
            break;
        case Store::LaunchText:
            if (value) settings.setText(r.setting, *value);
            break;
        case Store::WindowState:
            settings.setOn(r.setting, value == QLatin1String("True"));
            break;
        case Store::Scripts:
        case Store::MapCycle:
        case Store::Motd:
            break; // kept in the game's files
        }
    }
}

bool storeSettings(const Settings& settings, Preferences& prefs) {
    // All keys go to the store in one write, which either stores them all or none.
    for (const SchemaRow& r : schema::rows()) {
        if (!storedInPreferences(r)) continue;
        QString value;
        switch (r.kind) {
        case Kind::OnOff:
            value = boolText(settings.isOn(r.setting));
            break;
        case Kind::Number:
            value = QString::number(settings.number(r.setting));
            break;
        case Kind::Text:
        case Kind::Lines:
            value = settings.text(r.setting);
            break;
        }
        prefs.set(applicationName(), sectionOf(r), QString::fromLatin1(r.key), value);
    }
    return prefs.commit();
}
