// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/settings.h"
#include "platform/preferences.h"

// Puts the stored colours, launch options and launch texts back into the settings.
void LoadPreferences(Settings& settings, const Preferences& prefs);
// Writes the keys of section "settings" and then "showconnection"; false at the first value that
// could not be stored.
bool SavePreferences(const Settings& settings, Preferences& prefs);
