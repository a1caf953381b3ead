// SPDX-License-Identifier: GPL-3.0-or-later
// Folders arranged as hosts and players arrange them: scripts that run further scripts with "exec",
// the game's config.cfg with the player's userconfig.cfg, server scripts that disagree. A Save is
// judged by what each of the game's three runs ends with, read by a model of the game's own.
#include "core/files/game_folder.h"
#include "core/settings/setting.h"
#include "game_fixture.h"
#include "game_runs_model.h"
#include "headless_run.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>
#include <unistd.h>

using testutil::readFile;
using testutil::writeFile;

namespace {
using Files = QMap<QString, QByteArray>;

const QMap<QString, Files>& folders() {
    static const QMap<QString, Files> all{
        // A clan server: shared settings first, its own after them, match rules last.
        {"server runs scripts around its own lines",
         {{"server.cfg", "// dEatH dEalErs\r\n"
                         "exec cfgs/base.cfg\r\n"
                         "hostname \"dEatH dEalErs - d2\"\r\n"
                         "mp_timelimit 180\r\n"
                         "mp_freezetime 6 // six seconds to buy\r\n"
                         "rcon_password \"s3cret\"\r\n"
                         "exec cfgs\\match\r\n"},
          {"cfgs/base.cfg", "hostname \"Base Server\"\n"
                            "mp_timelimit 15\n"
                            "mp_freezetime 1\n"
                            "mp_roundtime 4\n"
                            "sv_aim 0\n"},
          {"cfgs/match.cfg", "mp_c4timer 45\r\n"
                             "mp_timelimit 25 // match rules\r\n"}}},
        // The game rewrites config.cfg; the player keeps settings in userconfig.cfg, which it runs.
        {"player with userconfig.cfg",
         {{"config.cfg", "// This file is overwritten whenever you change your user settings in the game.\n"
                         "bind \"w\" \"+forward\"\n"
                         "fps_max \"99\"\n"
                         "hud_fastswitch \"0\"\n"
                         "exec userconfig.cfg\n"},
          {"userconfig.cfg", "fps_max \"101\"\n"
                             "hud_fastswitch \"1\"\n"
                             "max_smokepuffs \"1\"\n"
                             "sv_aim \"1\"\n"
                             "cl_showfps 1 // counter; net_graph 3\n"},
          {"autoexec.cfg", "sensitivity 2.5\n"}}},
        // A player who hosts both ways: the listen server runs autoexec.cfg's values.
        {"autoexec.cfg and server.cfg disagree",
         {{"autoexec.cfg", "mp_timelimit 25\nsv_cheats 1\n"},
          {"server.cfg", "mp_timelimit 30\nsv_cheats 0\n"}}},
        // Scripts the game would not run, or that Vantrim must not read.
        {"execs not followed",
         {{"autoexec.cfg", "exec loop/a.cfg\n"
                           "exec missing\n"
                           "exec ../outside.cfg\n"
                           "exec C:\\cs\\x.cfg\n"
                           "exec linked.cfg\n"
                           "fps_max 90\n"},
          {"loop/a.cfg", "exec loop/b\nmp_timelimit 33\n"},
          {"loop/b.cfg", "exec loop\\a.cfg\nmp_roundtime 5\n"}}},
    };
    return all;
}

struct Folder : GameFixture {
    explicit Folder(const QString& name) {
        const Files files = folders().value(name);
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            QDir().mkpath(QFileInfo(file(it.key())).path());
            writeFile(file(it.key()), it.value());
        }
        if (name == "execs not followed") {
            // A link out of the game folder, to a script that would change the frame rate.
            writeFile(root.filePath("outside.cfg"), "fps_max 20\n");
            QVERIFY(QFile::link(root.filePath("outside.cfg"), file("linked.cfg")));
        }
    }
    model::Values ends(int run) const { return model::ends(game, model::Run(run)); }
    HeadlessRun run(const QStringList& args) {
        return runInProcess(QStringList{"--folder", game} + args, prefs, backups);
    }
    // The values of a setting for each run, as --get --json gives them.
    QJsonObject runsOf(const QString& key) {
        const auto r = run({"--get", key, "--json"});
        const QJsonArray list = QJsonDocument::fromJson(r.out.toUtf8()).object().value("settings").toArray();
        return list.isEmpty() ? QJsonObject() : list.first().toObject().value("runs").toObject();
    }
};

const int kRuns[] = {model::Client, model::ListenServer, model::Dedicated};

void addFolders() {
    QTest::addColumn<QString>("folder");
    for (const QString& name : folders().keys())
        QTest::newRow(qPrintable(name)) << name;
}
} // namespace

class GameRunsTest : public QObject {
    Q_OBJECT
  private slots:
    // A Save with nothing changed leaves every run ending as it did; a second one writes nothing.
    void untouchedSaveKeepsEveryRun_data() { addFolders(); }
    void untouchedSaveKeepsEveryRun() {
        QFETCH(QString, folder);
        Folder f(folder);
        model::Values before[3];
        for (int r : kRuns)
            before[r] = f.ends(r);
        const QByteArray config =
            QFileInfo::exists(f.file("config.cfg")) ? readFile(f.file("config.cfg")) : "";

        QCOMPARE(f.run({"--save"}).status, 0);
        for (int r : kRuns) {
            const QStringList changed = model::differences(before[r], f.ends(r));
            QVERIFY2(changed.isEmpty(), qPrintable(QString(model::runName(r)) + ": " + changed.join(", ")));
        }
        // Scripts reached by exec, and the game's own config.cfg, are never written.
        for (auto it = folders().value(folder).cbegin(); it != folders().value(folder).cend(); ++it)
            if (it.key().contains('/') || it.key() == "config.cfg" || it.key() == "userconfig.cfg")
                QCOMPARE(readFile(f.file(it.key())), it.value());
        if (!config.isEmpty()) QCOMPARE(readFile(f.file("config.cfg")), config);

        const auto again = f.run({"--save"});
        QCOMPARE(again.status, 0);
        QVERIFY2(again.out.startsWith("No changes"), qPrintable(again.out));
    }

    // One change: every run that reads the setting ends with the user's value, whatever the user's
    // scripts set after the program's lines; nothing else changes.
    void oneSetIsWhatTheRunEndsWith_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value"); // the word the game takes
        QTest::addColumn<QList<int>>("runs");
        const QList<int> servers{model::ListenServer, model::Dedicated};
        const QList<int> client{model::Client, model::ListenServer};
        QTest::newRow("time limit a later exec set")
            << "server runs scripts around its own lines"
            << "mp_timelimit=30" << QByteArray("mp_timelimit") << QByteArray("30") << servers;
        QTest::newRow("server name with blanks")
            << "server runs scripts around its own lines"
            << "hostname=My Clan Server" << QByteArray("hostname") << QByteArray("My Clan Server") << servers;
        QTest::newRow("frame rate userconfig.cfg set")
            << "player with userconfig.cfg"
            << "fps_max=60" << QByteArray("fps_max") << QByteArray("60") << client;
        QTest::newRow("cheats, the server scripts disagreed")
            << "autoexec.cfg and server.cfg disagree"
            << "sv_cheats=0" << QByteArray("sv_cheats") << QByteArray("0") << servers;
        QTest::newRow("round time a looping script set")
            << "execs not followed"
            << "mp_roundtime=8" << QByteArray("mp_roundtime") << QByteArray("8") << servers;
    }
    void oneSetIsWhatTheRunEndsWith() {
        QFETCH(QString, folder);
        QFETCH(QString, set);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(QList<int>, runs);
        Folder f(folder);
        model::Values before[3];
        for (int r : kRuns)
            before[r] = f.ends(r);
        const auto saved = f.run({"--set", set, "--save"});
        QVERIFY2(saved.status == 0, qPrintable(saved.err));
        for (int r : kRuns) {
            const model::Values after = f.ends(r);
            const QStringList changed = model::differences(before[r], after, {key});
            QVERIFY2(changed.isEmpty(), qPrintable(QString(model::runName(r)) + ": " + changed.join(", ")));
            if (runs.contains(r))
                QCOMPARE(model::runName(r) + QByteArray(": ") + after.value(key),
                         model::runName(r) + QByteArray(": ") + value);
        }
        const auto get = f.run({"--get", QString::fromLatin1(key)});
        QCOMPARE(get.out, QString::fromLatin1(value) + '\n');
    }

    // --get --json says, for each run, the value it ends with and the script line that set it.
    void getNamesTheLineThatWins_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("value"); // empty: the run does not set it
        QTest::addColumn<QString>("setBy");
        QTest::addColumn<QString>("shown"); // what --get prints
        const QString server = "server runs scripts around its own lines";
        QTest::newRow("a later exec wins") << server << "mp_timelimit"
                                           << "dedicated_server"
                                           << "25"
                                           << "cfgs/match.cfg:2"
                                           << "25";
        QTest::newRow("the server's own line after an exec") << server << "hostname"
                                                             << "dedicated_server"
                                                             << "dEatH dEalErs - d2"
                                                             << "server.cfg:3"
                                                             << "dEatH dEalErs - d2";
        QTest::newRow("an exec before, nothing after") << server << "mp_roundtime"
                                                       << "dedicated_server"
                                                       << "4"
                                                       << "cfgs/base.cfg:4"
                                                       << "4";
        QTest::newRow("no server script in the client's run") << server << "mp_timelimit"
                                                              << "client"
                                                              << ""
                                                              << ""
                                                              << "25";
        QTest::newRow("userconfig.cfg after config.cfg") << "player with userconfig.cfg"
                                                         << "fps_max"
                                                         << "client"
                                                         << "101"
                                                         << "userconfig.cfg:1"
                                                         << "101";
        QTest::newRow("a server key in a player's script") << "player with userconfig.cfg"
                                                           << "max_smokepuffs"
                                                           << "client"
                                                           << "1"
                                                           << "userconfig.cfg:3"
                                                           << "1";
        QTest::newRow("a command after a comment") << "player with userconfig.cfg"
                                                   << "net_graph"
                                                   << "client"
                                                   << "3"
                                                   << "userconfig.cfg:5"
                                                   << "3";
        QTest::newRow("listen server: autoexec.cfg") << "autoexec.cfg and server.cfg disagree"
                                                     << "mp_timelimit"
                                                     << "listen_server"
                                                     << "25"
                                                     << "autoexec.cfg:1"
                                                     << "30";
        QTest::newRow("dedicated server: server.cfg") << "autoexec.cfg and server.cfg disagree"
                                                      << "mp_timelimit"
                                                      << "dedicated_server"
                                                      << "30"
                                                      << "server.cfg:1"
                                                      << "30";
        QTest::newRow("a script in a loop runs once") << "execs not followed"
                                                      << "mp_timelimit"
                                                      << "dedicated_server"
                                                      << "33"
                                                      << "loop/a.cfg:2"
                                                      << "33";
    }
    void getNamesTheLineThatWins() {
        QFETCH(QString, folder);
        QFETCH(QString, key);
        QFETCH(QString, run);
        QFETCH(QString, value);
        QFETCH(QString, setBy);
        QFETCH(QString, shown);
        Folder f(folder);
        const QJsonValue got = f.runsOf(key).value(run);
        if (value.isEmpty()) {
            QVERIFY(got.isNull());
        } else {
            QCOMPARE(got.toObject().value("value").toString(), value);
            QCOMPARE(got.toObject().value("set_by").toString(), setBy);
        }
        QCOMPARE(f.run({"--get", key}).out, shown + '\n');
    }

    // An exec the game would not run, or Vantrim must not read, is said once on standard error and is
    // no error: the scripts around it count as before.
    void execsNotFollowedAreSaidOnce() {
        Folder f("execs not followed");
        const bool root = ::getuid() == 0;
        if (root) {
            // Another account's script behind a link of the user's.
            writeFile(f.file("theirs.cfg"), "fps_max 25\n");
            QCOMPARE(::chown(QFile::encodeName(f.file("theirs.cfg")).constData(), 65534, 65534), 0);
            QVERIFY(QFile::link(f.file("theirs.cfg"), f.file("foreign.cfg")));
            writeFile(f.file("autoexec.cfg"), readFile(f.file("autoexec.cfg")) + "exec foreign\n");
        }
        const auto r = f.run({"--get", "fps_max", "--get", "mp_roundtime"});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QString("90\n5\n"));
        const QStringList expected{
            R"(loop/b\.cfg:1: "exec loop\\a\.cfg" .*running already)",
            R"(autoexec\.cfg:2: "exec missing" .*no such file)",
            R"(autoexec\.cfg:3: "exec \.\./outside\.cfg" .*outside the game folder)",
            R"(autoexec\.cfg:4: "exec C:\\cs\\x\.cfg" .*outside the game folder)",
            R"(autoexec\.cfg:5: "exec linked\.cfg" .*outside the game folder)",
        };
        const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts).filter("\"exec ");
        QCOMPARE(lines.size(), expected.size() + (root ? 1 : 0));
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(QRegularExpression(expected[i]).match(lines[i]).hasMatch(), qPrintable(lines[i]));
        if (root) QVERIFY2(lines.last().contains("another account's file"), qPrintable(lines.last()));
    }

    // What the window is told: the settings whose runs end differently (its help line names them) and
    // the exec lines not followed.
    void windowIsToldWhereRunsDiffer() {
        Folder f("autoexec.cfg and server.cfg disagree");
        writeFile(f.file("autoexec.cfg"), readFile(f.file("autoexec.cfg")) + "exec banned.cfg\n");
        PlainSettings window;
        AppState state;
        state.gamePath = f.game;
        loadGameFolder(window, state, f.prefs);
        QCOMPARE(window.number(Setting::TimeLimit), 30);
        QCOMPARE(window.isOn(Setting::Cheats), false);
        QCOMPARE(QSet<QString>(state.runsDiffer.keyBegin(), state.runsDiffer.keyEnd()),
                 (QSet<QString>{"mp_timelimit", "sv_cheats"}));
        const RunEnds& ends = state.runsDiffer.value("sv_cheats");
        QCOMPARE(ends[1]->value + ' ' + ends[1]->setBy, QString("1 autoexec.cfg:2"));
        QCOMPARE(ends[2]->value + ' ' + ends[2]->setBy, QString("0 server.cfg:2"));
        // The exec line not followed comes first; mapcycle.txt and motd.txt are not there.
        QCOMPARE(state.problems.size(), std::size_t(3));
        QCOMPARE(state.problems[0].kind, LoadProblem::Kind::SkippedExec);
        QCOMPARE(state.problems[0].exec.line, 3);
        QVERIFY((state.problems[1] == LoadProblem{"mapcycle.txt", LoadProblem::Kind::Missing, {}}));
    }

    // --diff answers as diff(1) does: 0 when Save would change nothing, 1 when it would, 2 when the
    // files cannot be compared; it writes nothing. With --save the answer is Save's.
    void diffAnswersAsDiffDoes() {
        Folder f("autoexec.cfg and server.cfg disagree");
        // A first Save adds the program's lines.
        QStringList before = f.state();
        QCOMPARE(f.run({"--diff"}).status, 1);
        QCOMPARE(f.state(), before);
        QCOMPARE(f.run({"--diff", "--save"}).status, 0);
        const HeadlessRun same = f.run({"--diff"});
        QCOMPARE(same.status, 0);
        QCOMPARE(same.out, QString("No changes\n"));
        before = f.state();
        const HeadlessRun change = f.run({"--diff", "--set", "fps_max=99"});
        QCOMPARE(change.status, 1);
        QVERIFY(change.out.contains("\n+fps_max 99\r\n"));
        QCOMPARE(f.state(), before);
        QCOMPARE(f.run({"--diff", "--set", "fps_max=99", "--save"}).status, 0);
        QCOMPARE(f.run({"--diff"}).status, 0);
        // A folder where motd.txt should be: nothing can be compared.
        QVERIFY(QFile::remove(f.file("motd.txt")));
        QVERIFY(QDir().mkdir(f.file("motd.txt")));
        const HeadlessRun trouble = f.run({"--diff"});
        QCOMPARE(trouble.status, 2);
        QVERIFY(trouble.err.contains("cannot all be read"));
    }

    // A script that is there but cannot be read is said, not passed over as if it were missing.
    void unreadableScriptIsSaid() {
        Folder f("autoexec.cfg and server.cfg disagree");
        QVERIFY(QFile::remove(f.file("server.cfg")));
        QVERIFY(QDir().mkdir(f.file("server.cfg")));
        const auto r = f.run({"--get", "mp_timelimit"});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.contains("warning: " + f.file("server.cfg") + " cannot be read"), qPrintable(r.err));
    }

    // A double quote cannot stand in a quoted name: refused before anything is read or written.
    void quoteInServerNameIsRefused() {
        Folder f("autoexec.cfg and server.cfg disagree");
        const QStringList files = f.state();
        const auto r = f.run({"--set", "hostname=Say \"hi\"", "--save"});
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains("double quote"), qPrintable(r.err));
        QCOMPARE(f.state(), files);
    }
};

QTEST_GUILESS_MAIN(GameRunsTest)
#include "test_game_runs.moc"
