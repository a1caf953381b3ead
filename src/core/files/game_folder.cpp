// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/game_folder.h"

#include "core/files/autoexec_reader.h"
#include "core/files/config_writer.h"
#include "core/files/mapcycle_motd.h"
#include "core/files/preference_values.h"
#include "core/io/preferences.h"
#include "core/io/system.h"
#include "core/io/textfile.h"
#include "core/settings/defaults.h"

const QString& FolderScripts::fileName(int which) {
    static const QString names[kCount] = {QStringLiteral("config.cfg"), QStringLiteral("autoexec.cfg"),
                                          QStringLiteral("listenserver.cfg"), QStringLiteral("server.cfg")};
    return names[which];
}

FolderScripts FolderScripts::read(const QString& gamePath) {
    FolderScripts out;
    for (int i = 0; i < kCount; ++i) {
        QByteArray bytes;
        if (textfile::load(sys::join(gamePath, fileName(i)), bytes) == textfile::ReadStatus::Ok)
            out.bytes[i] = std::move(bytes);
    }
    return out;
}

const QSet<QByteArray>* FolderScripts::sourceKeys(int which) {
    static const QSet<QByteArray> client = clientKeys();
    static const QSet<QByteArray> server = serverKeys();
    return which == Config ? &client : which == Autoexec ? nullptr : &server;
}

console::HeldValues FolderScripts::startValues() const {
    // Later files win: each takes only the keys it is the game's source for.
    console::HeldValues start;
    for (int i = 0; i < kCount; ++i) {
        if (!bytes[i]) continue;
        const console::HeldValues held = console::heldValues(*bytes[i]);
        for (auto it = held.cbegin(); it != held.cend(); ++it) {
            if (const auto* only = sourceKeys(i); only && !only->contains(it.key())) continue;
            console::Held value = it.value();
            value.file = fileName(i);
            start.insert(it.key(), std::move(value));
        }
    }
    return start;
}

void loadGameFolder(Settings& settings, AppState& state, const Preferences& prefs) {
    applyDefaults(settings);
    loadStoredSettings(settings, prefs);
    const FolderScripts scripts = FolderScripts::read(state.gamePath);
    // The order the game's values win in: config.cfg, then autoexec.cfg, listenserver.cfg, server.cfg.
    for (int i = 0; i < FolderScripts::kCount; ++i) {
        if (scripts.bytes[i]) loadScript(settings, *scripts.bytes[i], FolderScripts::sourceKeys(i));
        // autoexec.cfg is reported when it cannot be read; the others are often not there at all.
        else if (i == FolderScripts::Autoexec)
            reportAutoexecUnreadable(state);
    }

    state.outside.clear();
    const console::HeldValues start = scripts.startValues();
    for (auto it = start.cbegin(); it != start.cend(); ++it)
        if (!showsExactly(it.key(), it.value().value))
            state.outside.insert(QString::fromLatin1(it.key()),
                                 {it.value().file, ansi::decode(it.value().value)});

    readMapcycle(settings, state, sys::join(state.gamePath, QStringLiteral("mapcycle.txt")));
    readMotd(settings, state, sys::join(state.gamePath, QStringLiteral("motd.txt")));
    settings.forgetChanges();
}
