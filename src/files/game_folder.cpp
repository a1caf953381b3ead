// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/game_folder.h"

#include "files/autoexec_reader.h"
#include "files/defaults.h"
#include "files/mapcycle_motd.h"
#include "files/preferences.h"
#include "platform/preferences.h"
#include "platform/system.h"

// Each step overwrites what the one before it set, so file contents win over preferences and
// preferences win over defaults.
void loadGameFolder(Settings& settings, AppState& state, const Preferences& prefs) {
    LoadDefaults(settings);
    LoadPreferences(settings, prefs);
    // The connection settings are on only when the stored value is exactly "True"; any other or
    // absent value turns them off.
    settings.setCheck(Group::Client, 2,
                      prefs.read(QStringLiteral("vantrim"), QStringLiteral("init"),
                                 QStringLiteral("showconnection")) == QLatin1String("True"));
    // state.gamepath must already name the folder, since all three files are read from it.
    LoadAutoexec(settings, state, sys::join(state.gamepath, QStringLiteral("autoexec.cfg")));
    LoadMapcycle(settings, state, sys::join(state.gamepath, QStringLiteral("mapcycle.txt")));
    LoadMotd(settings, state, sys::join(state.gamepath, QStringLiteral("motd.txt")));
}
