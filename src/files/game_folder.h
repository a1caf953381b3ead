// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/settings.h"

class Preferences;

// Reads a game folder into the settings as the window does when a folder is accepted: the defaults,
// then the stored preferences (and whether the connection settings are on), then autoexec.cfg,
// mapcycle.txt and motd.txt. Problems are collected in state.loaderrors; whatever failed to load
// keeps its default.
void loadGameFolder(Settings& settings, AppState& state, const Preferences& prefs);
