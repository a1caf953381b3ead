// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/game_files.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {
using Se = Section;

// autoexec.cfg: the video and client settings under headings of their own, then the server's.
constexpr ScriptPart kClientParts[] = {
    {.raw = "\r\r\n\r\r\n\r\n\r\n//Video settings\r\n"},
    {.section = Se::Video},
    {.raw = "\r\n\r\n//Client settings\r\n"},
    {.section = Se::ClientView},
    {.section = Se::Connection}, // only while "Enable connection settings" is on
    {.section = Se::Transfer},
    {.section = Se::TextColour},
    {.section = Se::ClientHud},
    {.raw = "\r\n\r\n\r\n\r\n//Server settings\r\n"},
    {.section = Se::ServerRules},
    {.section = Se::LagCompensation},
};

// server.cfg and listenserver.cfg: the server settings alone, the same block as autoexec.cfg's.
constexpr ScriptPart kServerParts[] = {
    {.raw = "\r\n\r\n"},
    {.section = Se::ServerRules},
    {.section = Se::LagCompensation},
};

// row() indexes this table by enum value, so the rows must follow GameFile's order, with the saved
// rows first. readBy is indexed by GameStart (client, listen server, dedicated), and step orders a
// run's scripts. For example, config.cfg at step 0 runs before autoexec.cfg at step 1 for the
// client.
constexpr GameFileRow kFiles[] = {
    {.file = GameFile::Mapcycle, .name = "mapcycle.txt", .store = Store::MapCycle, .saved = true},
    {.file = GameFile::Motd, .name = "motd.txt", .store = Store::Motd, .saved = true},
    {.file = GameFile::Autoexec,
     .name = "autoexec.cfg",
     .store = Store::Scripts,
     .saved = true,
     .readBy = {true, true, true},
     .step = 1,
     .judgedBy = GameStart::Client,
     .parts = kClientParts},
    {.file = GameFile::Server,
     .name = "server.cfg",
     .store = Store::Scripts,
     .saved = true,
     .readBy = {false, false, true},
     .step = 2,
     .judgedBy = GameStart::Dedicated,
     .parts = kServerParts},
    {.file = GameFile::ListenServer,
     .name = "listenserver.cfg",
     .store = Store::Scripts,
     .saved = true,
     .readBy = {false, true, false},
     .step = 2,
     .judgedBy = GameStart::ListenServer,
     .parts = kServerParts},
    {.file = GameFile::Config,
     .name = "config.cfg",
     .store = Store::Scripts,
     .saved = false,
     .readBy = {true, true, false},
     .step = 0},
};
constexpr std::size_t kFileCount = std::size(kFiles);

// One row each, at the place of its enum value; the files Save writes first.
consteval bool rowsInOrder() {
    // Each row must hold the GameFile equal to its index, and a saved row may never follow an
    // unsaved one.
    for (std::size_t i = 0; i < kFileCount; ++i)
        if (static_cast<std::size_t>(kFiles[i].file) != i ||
            (i > 0 && kFiles[i].saved && !kFiles[i - 1].saved))
            return false;
    // Config is the last enum value, so this count check makes sure no enum value lacks a row.
    return static_cast<std::size_t>(GameFile::Config) + 1 == kFileCount;
}
static_assert(rowsInOrder(), "every GameFile needs one row, in enum order, the saved files first");

// A script Save writes has its layout; a run reads its scripts one after another.
consteval bool scriptsComplete() {
    for (const GameFileRow& f : kFiles) {
        const bool script = f.store == Store::Scripts;
        // A row is a console script exactly when some run reads it. mapcycle.txt and motd.txt have
        // no readBy set.
        if (script != (f.readBy[0] || f.readBy[1] || f.readBy[2])) return false;
        // Only saved scripts carry parts. config.cfg is a script but is not saved, so its parts
        // stay empty.
        if ((script && f.saved) != !f.parts.empty()) return false;
    }
    return true;
}
static_assert(scriptsComplete(), "a console script needs the runs that read it, and a saved one its parts");

// Keeps the table's order, which saved() and runScripts() rely on.
template <class Pick> std::vector<GameFile> filesWhere(Pick pick) {
    std::vector<GameFile> out;
    for (const GameFileRow& f : kFiles)
        if (pick(f)) out.push_back(f.file);
    return out;
}
} // namespace

namespace gamefiles {
std::span<const GameFileRow> rows() {
    return kFiles;
}

const GameFileRow& row(GameFile f) {
    // The cast is a valid index because rowsInOrder() proves row i holds GameFile i.
    return kFiles[static_cast<std::size_t>(f)];
}

QString name(GameFile f) {
    return QLatin1String(row(f).name);
}

std::span<const GameFile> saved() {
    // Built once on the first call; the span points into that static vector, so it stays valid.
    static const std::vector<GameFile> files = filesWhere([](const GameFileRow& f) { return f.saved; });
    return files;
}

QStringList savedNames() {
    static const QStringList names = [] {
        QStringList out;
        for (GameFile f : saved())
            out << name(f);
        return out;
    }();
    return names;
}

std::span<const GameFile> savedScripts() {
    static const std::vector<GameFile> files =
        filesWhere([](const GameFileRow& f) { return f.saved && f.store == Store::Scripts; });
    return files;
}

std::span<const GameFile> runScripts(GameStart run) {
    // Stable sort by step keeps table order among equal steps. Client gives config.cfg then
    // autoexec.cfg; ListenServer gives config.cfg, autoexec.cfg, listenserver.cfg; Dedicated gives
    // autoexec.cfg, server.cfg.
    static const std::array<std::vector<GameFile>, 3> byRun = [] {
        std::array<std::vector<GameFile>, 3> out;
        for (std::size_t r = 0; r < out.size(); ++r) {
            out[r] = filesWhere([r](const GameFileRow& f) { return f.readBy[r]; });
            std::stable_sort(out[r].begin(), out[r].end(),
                             [](GameFile a, GameFile b) { return row(a).step < row(b).step; });
        }
        return out;
    }();
    return byRun[static_cast<std::size_t>(run)];
}

std::optional<GameFile> holding(Store store) {
    // Four rows share Store::Scripts, so no single file carries it.
    if (store == Store::Scripts) return std::nullopt;
    // The first row with that store: Store::MapCycle gives mapcycle.txt. A store no row has gives
    // nothing.
    for (const GameFileRow& f : kFiles)
        if (f.store == store) return f.file;
    return std::nullopt;
}

std::optional<GameFile> byName(const QString& name) {
    for (const GameFileRow& f : kFiles)
        if (name == QLatin1String(f.name)) return f.file;
    return std::nullopt;
}
} // namespace gamefiles
