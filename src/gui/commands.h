// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's commands that ask and tell through message boxes.
#include "core/io/preferences.h"
#include "core/save/backups.h"
#include "core/settings/settings.h"
#include "gui/messagebox.h"

// File > Save: asks, backs up, writes mapcycle.txt, motd.txt, autoexec.cfg, server.cfg,
// listenserver.cfg and the preferences, and reports success or the first failure. When a file was
// changed by another program since the window read it, asks first whether to save anyway, reload
// the folder or do nothing; returns true when the window should read the folder again. A folder not
// stored yet (`folderStored` false: given on the command line) becomes the stored one once saved into.
bool saveWithConfirmation(const Settings& settings, AppState& state, Preferences& prefs, MessageBox& box,
                          Backups& backups, bool folderStored = true);

// Settings > Panic button: asks, backs up, deletes the three console scripts, and takes the folder as
// it is then for what the window read.
void deleteScriptsWithConfirmation(AppState& state, MessageBox& box, Backups& backups);
// "Delete Custom.hpk".
void deleteCustomDecals(const AppState& state, MessageBox& box);
// Help > About.
void showAbout(MessageBox& box);
