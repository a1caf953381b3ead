// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/files/console_script.h"
#include "core/files/folder_snapshot.h"
#include "core/files/game_files.h"
#include "core/settings/settings.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <array>
#include <map>
#include <optional>
#include <vector>

// The game folder's console scripts as the game runs them. The game starts three ways:
// - the player's game (the client) runs config.cfg, then autoexec.cfg;
// - a listen server (started from the player's game) runs the client's scripts, then listenserver.cfg;
// - a dedicated server runs autoexec.cfg, then server.cfg.
// Each script runs command by command as the console does, and "exec NAME" runs that script at that
// point: NAME is taken inside the game folder, with ".cfg" added when it has no extension and "\" as
// "/". What each run ends with is the truth a Save is judged by: after a Save, every run ends with the
// values it ended with before, except the settings the user changed.
class GameRun {
  public:
    using Run = GameStart;
    static constexpr std::array<Run, 3> kRuns{Run::Client, Run::ListenServer, Run::Dedicated};
    // The scripts the game runs on its own: the console scripts of the game files' table.
    using Script = GameFile;
    static QString fileName(Script script) { return gamefiles::name(script); }
    // The deepest chain of scripts run inside each other that is followed.
    static constexpr int kDeepest = 16;

    // `files`, when given, is where the scripts' bytes are taken from (and it must outlive the run);
    // else they are read from the folder.
    explicit GameRun(QString gamePath, const FolderSnapshot* files = nullptr);

    // The bytes to take for one of the scripts the game runs on its own instead of reading it (what a
    // Save's plan read); nothing when it does not exist.
    void use(Script script, std::optional<QByteArray> bytes);
    // Whether the script is there (and could be read).
    bool has(Script script);
    // Whether the script is there but cannot be read (a folder, a special file, too large, no access).
    bool unreadable(Script script);
    // Whether there is no such file at all.
    bool missing(Script script);
    // The keys whose lines in `file` are the program's: a comment on a line of only those keys goes
    // with the values (console::Held::comment), as the writer carries it over.
    void setOurs(const QString& file, QSet<QByteArray> keys);

    // What the run ends with for each key: the last command that set it, with the script (its name
    // inside the game folder) and the line. "drawradar" and "hideradar" are keys of their own.
    const console::HeldValues& ends(Run run);

    // The "exec" lines of the runs so far that were not followed, each once, in the order met.
    const std::vector<SkippedExec>& skipped() const { return skipped_; }

  private:
    struct State;
    // What running a script does, kept once it has been read: the commands that set a key the program
    // reads or writes and its "exec"s, in order. The three runs each run autoexec.cfg, and a script may
    // be millions of lines of other commands.
    struct Step {
        QByteArray key; // empty for an "exec"
        console::Held held;
        QByteArray exec; // what an "exec" names
        int line = 0;
    };
    const std::vector<Step>& steps(const QString& name, const QByteArray& bytes);
    void runScript(const QString& name, const QByteArray& bytes, State& state);
    void follow(const QByteArray& exec, const QString& from, int line, State& state);
    // The bytes of the script `name` (inside the game folder); nothing, with the reason, when it is not
    // followed.
    std::optional<QByteArray> script(const QString& name, SkippedExec::Why& why);
    void note(SkippedExec skip);

    QString gamePath_;
    const FolderSnapshot* files_ = nullptr;
    QString canonicalRoot_;
    std::map<QString, std::optional<QByteArray>> given_; // the scripts given with use()
    std::map<QString, std::pair<std::optional<QByteArray>, SkippedExec::Why>> read_;
    QHash<QString, QSet<QByteArray>> ours_;
    std::array<std::optional<console::HeldValues>, 3> ends_;
    std::map<QString, std::vector<Step>> steps_;
    std::vector<SkippedExec> skipped_;
};

// The name a run has in --json: "client", "listen_server", "dedicated_server".
QString jsonName(GameRun::Run run);
