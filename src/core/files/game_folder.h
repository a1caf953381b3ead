// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/files/console_script.h"
#include "core/settings/settings.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

class Preferences;

// The console scripts of a game folder the program reads: the game's own config.cfg (written by its
// options menu and run before autoexec.cfg), autoexec.cfg, listenserver.cfg and server.cfg.
struct FolderScripts {
    enum Which { Config, Autoexec, ListenServer, Server };
    static constexpr int kCount = 4;
    static const QString& fileName(int which);
    std::array<std::optional<QByteArray>, kCount> bytes; // nothing: missing or unreadable

    static FolderScripts read(const QString& gamePath);
    // The keys the game takes from script `which`: config.cfg only the client's, the server scripts
    // only the server's; nothing (every key) for autoexec.cfg.
    static const QSet<QByteArray>* sourceKeys(int which);
    // What the game takes for each key from them together, each value with the file it comes from:
    // a server setting from server.cfg where it holds the key, else listenserver.cfg, else
    // autoexec.cfg; a client setting from autoexec.cfg, else config.cfg.
    console::HeldValues startValues() const;
};

// Reads a game folder into the settings as the window does when a folder is accepted: the defaults,
// then the stored preferences (and whether the connection settings are on), then the console scripts
// as the game runs them (see FolderScripts), mapcycle.txt and motd.txt. Problems are collected in
// state.loadErrors; whatever failed to load keeps its default. Values the controls cannot show are
// listed in state.outside. What loading set counts as no change of the user's.
void loadGameFolder(Settings& settings, AppState& state, const Preferences& prefs);
