// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/io/preferences.h"
#include "core/settings/settings.h"

// The name the program's preferences are stored under.
const QString& applicationName();

// Puts the stored colours, launch options, launch texts and whether the connection settings are on
// back into the settings. Each key stands on its own: an absent key leaves its setting as it is.
void loadStoredSettings(Settings& settings, const Preferences& prefs);
// Stores the same keys in one commit; false when they could not be stored.
bool storeSettings(const Settings& settings, Preferences& prefs);
