// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/settings/schema.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

// The files of the game folder that Vantrim reads or writes. Save, its plan, the backups, restore, the
// panic button, the game's runs, the readers and the writer all walk the table in game_files.cpp.
enum class GameFile {
    Mapcycle,     // mapcycle.txt: the map rotation
    Motd,         // motd.txt: the message of the day
    Autoexec,     // autoexec.cfg
    Server,       // server.cfg
    ListenServer, // listenserver.cfg
    Config,       // config.cfg, which the game writes from its options menu; only read
};

// The game's three ways to start (see GameRun).
enum class GameStart { Client, ListenServer, Dedicated };

// A piece of a console script as the writer lays it out: fixed bytes, or the lines of one section.
struct ScriptPart {
    const char* raw = nullptr; // fixed bytes, line ends included; nullptr for a section
    Section section = Section::None;
};

struct GameFileRow {
    GameFile file;
    const char* name;
    // What it holds: Store::Scripts for a console script (its sections are in `parts`), else the
    // store of the settings it alone carries (the rotation, the message of the day).
    Store store;
    bool saved; // Save writes it (backed up first, put back by restore)
    // For a console script: the runs that read it, and where in each (0 first).
    bool readBy[3] = {false, false, false}; // by GameStart
    int step = 0;
    // For a script Save writes: the run whose end its values are judged by (the run it is the last
    // script of), and its layout between the banner and the closing line.
    GameStart judgedBy = GameStart::Client;
    std::span<const ScriptPart> parts = {};
};

namespace gamefiles {
// Every file, the ones Save writes first, in the order it writes them.
std::span<const GameFileRow> rows();
const GameFileRow& row(GameFile f);
// The file's name in the game folder.
QString name(GameFile f);
// The files Save writes, in order; the same as names.
std::span<const GameFile> saved();
QStringList savedNames();
// The console scripts Save writes, in order.
std::span<const GameFile> savedScripts();
// The scripts a run of the game reads on its own, in the order it runs them.
std::span<const GameFile> runScripts(GameStart run);
// The file that alone carries the settings of `store` (mapcycle.txt, motd.txt); nothing for the
// stores of the scripts and the preferences.
std::optional<GameFile> holding(Store store);
// The game file called `name` (exactly), if it is one of the table's.
std::optional<GameFile> byName(const QString& name);
} // namespace gamefiles
