// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/files/console_script.h"
#include "core/files/game_run.h"
#include "core/settings/settings.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

class Preferences;

// Reads a game folder into the settings as the window does when a folder is accepted: the defaults,
// then the stored preferences (and whether the connection settings are on), then what the game's runs
// of its scripts end with (see GameRun): a client setting the client's value, a server setting the
// dedicated server's, or the listen server's where the folder has no server.cfg; then mapcycle.txt and
// motd.txt. The files are taken from `files` (read there once); `game`, when given, is the runs to use
// (made over the same files), so that the caller can ask them more afterwards. What kept part of the
// folder from being read is listed in state.problems; whatever failed to load keeps its default.
// Values the controls cannot show are listed in state.outside, values the runs disagree on in
// state.runsDiffer. What loading set counts as no change of the user's.
void loadGameFolder(Settings& settings, AppState& state, const Preferences& prefs,
                    const FolderSnapshot& files, GameRun* game = nullptr);
// The same, reading the folder state.gamePath names.
void loadGameFolder(Settings& settings, AppState& state, const Preferences& prefs);

// Whether the setting of a console key is a server's (written into all three scripts) rather than
// the client's.
bool isServerKey(const QByteArray& key);

// The values each of the game's runs ends with for the program's keys, in the runs' order, with the
// script line that set each.
RunEnds runEnds(GameRun& game, const QByteArray& key);
