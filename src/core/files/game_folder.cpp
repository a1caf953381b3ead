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

#include <algorithm>

bool isServerKey(const QByteArray& key) {
    return serverKeys().contains(key);
}

RunEnds runEnds(GameRun& game, const QByteArray& key) {
    RunEnds out;
    for (GameRun::Run run : GameRun::kRuns) {
        const console::HeldValues& ends = game.ends(run);
        const console::Held* held = nullptr;
        QString value;
        if (key == "drawradar" || key == "hideradar") {
            // One setting, two commands: whichever ran last.
            for (const char* command : {"drawradar", "hideradar"})
                if (const auto it = ends.constFind(command);
                    it != ends.cend() && (!held || it->order > held->order)) {
                    held = &*it;
                    value = QString::fromLatin1(command);
                }
        } else if (const auto it = ends.constFind(key); it != ends.cend()) {
            held = &*it;
            value = ansi::decodeText(held->value);
        }
        if (!held) continue;
        out[static_cast<int>(run)] = RunEnd{value, held->file + u':' + QString::number(held->line)};
    }
    return out;
}

namespace {
// A file loading expects: a problem when it is not there or cannot be read.
void noteUnread(AppState& state, const QString& file, textfile::ReadStatus status) {
    if (status == textfile::ReadStatus::Ok) return;
    state.problems.push_back(
        {file,
         status == textfile::ReadStatus::Missing ? LoadProblem::Kind::Missing : LoadProblem::Kind::Unreadable,
         {}});
}
} // namespace

void loadGameFolder(Settings& settings, AppState& state, const Preferences& prefs) {
    const FolderSnapshot files(state.gamePath);
    loadGameFolder(settings, state, prefs, files);
}

void loadGameFolder(Settings& settings, AppState& state, const Preferences& prefs,
                    const FolderSnapshot& files, GameRun* given) {
    applyDefaults(settings);
    loadStoredSettings(settings, prefs);
    std::optional<GameRun> own;
    if (!given) own.emplace(state.gamePath, &files);
    GameRun& game = given ? *given : *own;
    state.problems.clear();

    // A client setting takes the client's value; a server setting the dedicated server's, which is
    // what a host edits, or the listen server's where there is no server.cfg.
    const GameRun::Run serverRun =
        game.has(GameRun::Script::Server) ? GameRun::Run::Dedicated : GameRun::Run::ListenServer;
    std::vector<std::pair<QByteArray, const console::Held*>> values;
    for (const bool server : {false, true}) {
        const console::HeldValues& ends = game.ends(server ? serverRun : GameRun::Run::Client);
        const qsizetype first = qsizetype(values.size());
        for (auto it = ends.cbegin(); it != ends.cend(); ++it)
            if (isServerKey(it.key()) == server) values.emplace_back(it.key(), &*it);
        // Two commands of one setting (drawradar and hideradar, cl_lw and "setinfo ghosts"): the one
        // that ran last wins, as in the game.
        std::sort(values.begin() + first, values.end(),
                  [](const auto& a, const auto& b) { return a.second->order < b.second->order; });
    }
    state.outside.clear();
    state.runsDiffer.clear();
    for (const auto& [key, held] : values) {
        console::Command c;
        c.key = key.startsWith("setinfo ") ? QByteArray("setinfo") : key;
        c.args = held->args;
        c.value = held->value;
        applyCommand(settings, c);
        if (!showsExactly(key, held->value))
            state.outside.insert(QString::fromLatin1(key), {held->file, ansi::decodeText(held->value)});
    }
    // Where the runs that share a setting end with different values, the control's help says so.
    for (const SchemaRow& r : schema::rows()) {
        if (r.store != Store::Scripts) continue;
        const QByteArray key = QByteArray(r.key).toLower();
        const RunEnds ends = runEnds(game, key);
        const int a = isServerKey(key) ? 1 : 0;
        if (ends[a] && ends[a + 1] && ends[a]->value != ends[a + 1]->value)
            state.runsDiffer.insert(QString::fromLatin1(key), ends);
    }
    for (const SkippedExec& skip : game.skipped())
        state.problems.push_back({skip.file, LoadProblem::Kind::SkippedExec, skip});

    // autoexec.cfg is reported when it cannot be read; the other scripts are often not there at all.
    if (!game.has(GameRun::Script::Autoexec))
        state.problems.push_back({GameRun::fileName(GameRun::Script::Autoexec),
                                  game.missing(GameRun::Script::Autoexec) ? LoadProblem::Kind::Missing
                                                                          : LoadProblem::Kind::Unreadable,
                                  {}});
    QByteArray bytes;
    const QString mapcycle = gamefiles::name(GameFile::Mapcycle);
    textfile::ReadStatus status = files.load(mapcycle, bytes);
    if (status == textfile::ReadStatus::Ok) loadMapcycleBytes(settings, std::exchange(bytes, {}));
    noteUnread(state, mapcycle, status);
    const QString motd = gamefiles::name(GameFile::Motd);
    status = files.load(motd, bytes);
    if (status == textfile::ReadStatus::Ok) loadMotdBytes(settings, std::exchange(bytes, {}));
    noteUnread(state, motd, status);
    for (const GameRun::Script s :
         {GameRun::Script::Config, GameRun::Script::ListenServer, GameRun::Script::Server})
        if (game.unreadable(s))
            state.problems.push_back({GameRun::fileName(s), LoadProblem::Kind::Unreadable, {}});
    settings.forgetChanges();
}
