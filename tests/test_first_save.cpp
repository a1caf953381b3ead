// SPDX-License-Identifier: GPL-3.0-or-later
// The first Save of a folder the user wrote by hand, and the one change after it: the game must see
// the same values as before except where the user changed a setting. Every check reads the files back
// the way the game's console reads them, never against what the writer is expected to print.
#include "cli/command_line.h"
#include "cli/headless.h"
#include "core/files/console_script.h"
#include "core/files/game_folder.h"
#include "core/files/mapcycle_motd.h"
#include "game_fixture.h"
#include "game_runs_model.h"
#include "headless_run.h"
#include "messages/messages.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QtTest>

using testutil::readFile;
using testutil::writeFile;

namespace {
using Files = QMap<QString, QByteArray>;

// The scripts Save writes; config.cfg is the game's and is only read.
const QStringList kWritten{"autoexec.cfg", "server.cfg", "listenserver.cfg"};
const QStringList kScripts = QStringList{"config.cfg"} + kWritten;
// Commands of the user's that Save must carry over unchanged, in their order.
// Standard error of a run that has nothing to say but the "exec" lines it does not follow.
const QString kExecWarnings =
    R"(^(vantrim: warning: \S+:\d+: "exec [^"]+" is not followed: there is no such file[^\n]*\n)*$)";
const QSet<QByteArray> kUsersKeys{"bind",   "unbindall", "exec",        "rcon_password",    "log",
                                  "sv_lan", "sv_region", "sensitivity", "_cl_autowepswitch"};

// Folders as people leave them, each a few files of their own.
const QMap<QString, Files>& folders() {
    static const QMap<QString, Files> all{
        {"dedicated server",
         {{"server.cfg", "// Night Owls public server\r\n"
                         "// defaults: mp_timelimit 20\r\n"
                         "hostname \"Night Owls | 24/7 Dust\"\r\n"
                         "rcon_password \"s3cret;pass\"\r\n"
                         "mp_timelimit 30 // half an hour a map\r\n"
                         "mp_roundtime 3\r\n"
                         "mp_freezetime 3\r\n"
                         "mp_c4timer 35\r\n"
                         "mp_logmessages 1\r\n"
                         "sv_maxunlag 0.5\r\n" // between the slider's steps
                         "log on\r\n"
                         "exec banned.cfg\r\n"},
          {"mapcycle.txt", "de_dust, de_dust2, cs_italy, fy_iceworld\n"},
          {"motd.txt", "Welcome to Night Owls\r\nNo camping.\r\n"}}},
        // The two scripts disagree; the game takes listenserver.cfg's server values.
        {"listen server",
         {{"autoexec.cfg", "// LAN party box\n"
                           "sv_lan 1\n"
                           "mp_timelimit 25\n"
                           "mp_friendlyfire 0\n"
                           "mp_mapvoteratio 60\n" // a percentage, as older files hold it
                           "hud_saytext_time 8\n"
                           "mp_c4timer 45\n"},
          {"listenserver.cfg", "// for the LAN party\n"
                               "hostname \"LAN Party\"\n"
                               "mp_timelimit 40\n"
                               "mp_friendlyfire 1\n"
                               "mp_mapvoteratio 0.6\n"
                               "mp_freezetime 6\n"
                               "sv_aim 0\n"
                               "exec banned.cfg\n"},
          {"mapcycle.txt", "de_dust\nde_dust2\ncs_italy\nfy_iceworld\n"}}},
        {"player",
         {{"config.cfg", "// This file is overwritten whenever you change your user settings in the game.\n"
                         "unbindall\n"
                         "bind \"w\" \"+forward\"\n"
                         "bind \"MOUSE1\" \"+attack\"\n"
                         "_cl_autowepswitch \"1\"\n"
                         "cl_cmdrate \"101\"\n"
                         "cl_lc \"1\"\n"
                         "cl_lw \"1\"\n"
                         "cl_updaterate \"101\"\n"
                         "con_color \"255 180 30\"\n"
                         "fps_max \"101\"\n"
                         "hud_fastswitch \"1\"\n"
                         "hud_saytext_time \"5\"\n"
                         "rate \"25000\"\n"},
          {"autoexec.cfg", "// netcode and frame rate\r\n"
                           "fps_max 100; bind \"F1\" \"buy ak47\"\r\n"
                           "cl_showfps 1 // on for tests\r\n"
                           "net_graph\t1\r\n"
                           "cl_updaterate 30\r\n"
                           "fps_max 101\r\n"
                           "sensitivity 2.5\r\n"},
          {"mapcycle.txt", "de_dust\r\nde_dust2\r\ncs_italy\r\nfy_iceworld\r\n"}}},
        {"odd words",
         {{"autoexec.cfg", "// Tom's autoexec\n"
                           "exec userconfig.cfg\n"
                           "\"hud_fastswitch\" \"1\"\n"
                           "cl_showfps 2\n"
                           "net_graph\t1\n"
                           "mp_friendlyfire on\n"
                           "rate 25000\n" // connection settings off: the user's own line
                           "hostname Clan Server; rcon_password Tr0ub4dor\n"
                           "bind \"F2\" \"say_team need backup, now\"\n"}}},
    };
    return all;
}

// The word the game takes: the server name is all of its arguments, anything else its first word.
QByteArray word(const QByteArray& key, const console::Held& h) {
    return key == "hostname" ? QByteArray(h.args).replace('"', "").trimmed() : h.value;
}

struct Folder : GameFixture {
    explicit Folder(const QString& name, bool connection = false) {
        const Files files = folders().value(name);
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            writeFile(file(it.key()), it.value());
        if (connection) prefs.write("vantrim", "init", "showconnection", "True");
        age();
    }
    std::optional<QByteArray> bytes(const QString& name) const {
        if (!QFileInfo::exists(file(name))) return std::nullopt;
        return readFile(file(name));
    }
    console::HeldValues held(const QString& name) const {
        const auto b = bytes(name);
        return b ? console::heldValues(console::parse(*b)) : console::HeldValues{};
    }
    QStringList maps() const {
        QStringList names;
        for (const QByteArray& n : mapNames(readFile(file("mapcycle.txt"))))
            names << QString::fromLatin1(n);
        return names;
    }

    // Every file in the game folder: its name, modification time and a digest of its bytes.
    QStringList stamps() const {
        QStringList out;
        for (const QFileInfo& i : QDir(game).entryInfoList(QDir::Files, QDir::Name))
            out << i.fileName() + ' ' + i.lastModified().toString(Qt::ISODateWithMs) + ' ' +
                       QString::fromLatin1(
                           QCryptographicHash::hash(readFile(i.filePath()), QCryptographicHash::Sha1)
                               .toHex());
        return out;
    }
    // Sets every file's time into the past, so that a file written again shows it.
    void age() const {
        for (const QFileInfo& i : QDir(game).entryInfoList(QDir::Files)) {
            QFile f(i.filePath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(12, 0), Qt::UTC),
                                  QFileDevice::FileModificationTime));
        }
    }
    int backupSets() const {
        int n = 0;
        for (const QString& name : testutil::backupSets(backups.root()))
            n += Backups::isSetName(name) ? 1 : 0;
        return n;
    }

    // File > Save right after opening the folder.
    SaveOutcome saveInWindow() {
        PlainSettings window;
        AppState state;
        state.gamePath = game;
        loadGameFolder(window, state, prefs);
        return saveFiles(window, game, prefs, backups);
    }

    HeadlessRun run(const QStringList& args) {
        return runInProcess(QStringList{"--folder", game} + args, prefs, backups);
    }
};

struct Snapshot {
    QMap<QString, console::HeldValues> held; // by script
    QMap<QString, std::optional<QByteArray>> bytes;
    model::Values runs[3]; // what each of the game's runs ends with
    explicit Snapshot(const Folder& f) {
        for (int r : {model::Client, model::ListenServer, model::Dedicated})
            runs[r] = model::ends(f.game, model::Run(r));
        for (const QString& s : kScripts) {
            held.insert(s, f.held(s));
            bytes.insert(s, f.bytes(s));
        }
    }
};

// The user's commands of a script, in order.
QList<QByteArray> usersCommands(const std::optional<QByteArray>& bytes) {
    QList<QByteArray> out;
    if (bytes)
        for (const console::Line& l : console::parse(*bytes))
            for (const console::Command& c : l.commands)
                if (kUsersKeys.contains(c.key)) out << c.text.toByteArray();
    return out;
}

QSet<QByteArray> comments(const std::optional<QByteArray>& bytes) {
    QSet<QByteArray> out;
    if (bytes)
        for (const console::Line& l : console::parse(*bytes))
            if (!l.comment.isEmpty()) out.insert(l.comment.toByteArray());
    return out;
}

QString said(const QString& script, const QByteArray& key, const QString& value) {
    return script + ": " + QString::fromLatin1(key) + ' ' + value;
}

// What the game sees from `after` is what it saw from `before`, `except` aside: each of its runs ends
// with the same values, each script keeps the text it held for every key (none of these folders runs
// another script that sets one), and the user's commands and comments are all still there.
void expectSameGame(const Snapshot& before, const Snapshot& after, const QByteArray& except) {
    for (const QString& script : kWritten) {
        const console::HeldValues was = before.held.value(script);
        const console::HeldValues now = after.held.value(script);
        for (auto it = was.cbegin(); it != was.cend(); ++it) {
            if (it.key() == except) continue;
            QCOMPARE(said(script, it.key(), QString::fromLatin1(now.value(it.key(), {"(none)"}).args)),
                     said(script, it.key(), QString::fromLatin1(it->args)));
        }
        QVERIFY2(!word("hostname", now.value("hostname")).contains("rcon_password"), qPrintable(script));
        QCOMPARE(usersCommands(after.bytes.value(script)), usersCommands(before.bytes.value(script)));
        const QSet<QByteArray> lost =
            comments(before.bytes.value(script)) - comments(after.bytes.value(script));
        QVERIFY2(lost.isEmpty(),
                 qPrintable(script + ": lost " + QStringList(lost.begin(), lost.end()).join(", ")));
    }
    for (int r : {model::Client, model::ListenServer, model::Dedicated}) {
        const QStringList changed = model::differences(before.runs[r], after.runs[r], {except});
        QVERIFY2(changed.isEmpty(), qPrintable(QString(model::runName(r)) + ": " + changed.join(", ")));
    }
    QCOMPARE(after.bytes.value("config.cfg"), before.bytes.value("config.cfg"));
}

void addFolderRows() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("connection");
    for (const QString& name : folders().keys())
        QTest::newRow(qPrintable(name)) << name << false;
    QTest::newRow("player, connection settings on") << "player" << true;
}
} // namespace

class FirstSaveTest : public QObject {
    Q_OBJECT
  private slots:
    // The first Save rewrites the scripts in the program's layout and nothing the game sees; a second
    // Save has nothing left to do and touches nothing.
    void firstSaveKeepsWhatTheGameSees_data() { addFolderRows(); }
    void firstSaveKeepsWhatTheGameSees() {
        QFETCH(QString, folder);
        QFETCH(bool, connection);
        Folder f(folder, connection);
        const auto original = f.stamps();
        const Snapshot before(f);
        const auto maps = f.maps();

        const SaveOutcome first = f.saveInWindow();
        QVERIFY2(first.ok, qPrintable(saveMessage(first, f.game).text));
        expectSameGame(before, Snapshot(f), {});
        if (QTest::currentTestFailed()) return;
        // The rotation and the greeting the user did not touch keep their bytes and their time.
        const QStringList saved = f.stamps();
        for (const QString& stamp : original)
            if (stamp.startsWith("mapcycle.txt ") || stamp.startsWith("motd.txt "))
                QVERIFY2(saved.contains(stamp), qPrintable(stamp));
        if (folders().value(folder).contains("mapcycle.txt")) QCOMPARE(f.maps(), maps);
        const int sets = f.backupSets();
        QCOMPARE(sets, 1);

        f.age();
        const auto aged = f.stamps();
        const SaveOutcome second = f.saveInWindow();
        QVERIFY(second.ok);
        QVERIFY(second.changedNothing);
        QCOMPARE(f.stamps(), aged);
        QCOMPARE(f.backupSets(), sets);
    }

    // One change on the command line after the first Save: exactly that value changes, in every
    // script that holds it, and nothing else the game sees.
    void oneChangeChangesOneValue_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("connection");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QByteArray>("key");   // empty: no console key changes
        QTest::addColumn<QByteArray>("value"); // as the game takes it
        QTest::addColumn<QStringList>("maps"); // the rotation after; empty: as it was
        const QStringList same;
        QTest::newRow("time limit") << "dedicated server" << false << "mp_timelimit=45"
                                    << QByteArray("mp_timelimit") << QByteArray("45") << same;
        QTest::newRow("server name with a semicolon")
            << "dedicated server" << false << "hostname=Clan; server" << QByteArray("hostname")
            << QByteArray("Clan; server") << same;
        QTest::newRow("map vote ratio, a percentage")
            << "listen server" << false << "mp_mapvoteratio=75" << QByteArray("mp_mapvoteratio")
            << QByteArray("0.75") << same;
        QTest::newRow("map vote ratio, typed as the fraction")
            << "dedicated server" << false << "mp_mapvoteratio=0.7" << QByteArray("mp_mapvoteratio")
            << QByteArray("0.7") << same;
        QTest::newRow("friendly fire, the files disagreed")
            << "listen server" << false << "mp_friendlyfire=0" << QByteArray("mp_friendlyfire")
            << QByteArray("0") << same;
        QTest::newRow("frame rate held out of range")
            << "player" << true << "fps_max=60" << QByteArray("fps_max") << QByteArray("60") << same;
        QTest::newRow("rate, connection settings on")
            << "player" << true << "rate=5000" << QByteArray("rate") << QByteArray("5000") << same;
        // Letting the window write the connection settings changes none of the values the game has.
        QTest::newRow("connection settings switched on")
            << "player" << false << "showconnection=1" << QByteArray() << QByteArray() << same;
        QTest::newRow("on/off word") << "odd words" << false << "mp_friendlyfire=1"
                                     << QByteArray("mp_friendlyfire") << QByteArray("1") << same;
        QTest::newRow("fps counter held at 2")
            << "odd words" << false << "cl_showfps=0" << QByteArray("cl_showfps") << QByteArray("0") << same;
        QTest::newRow("map taken out, one line with commas")
            << "dedicated server" << false << "de_dust=0" << QByteArray() << QByteArray()
            << QStringList{"de_dust2", "cs_italy", "fy_iceworld"};
        QTest::newRow("map taken in comes last")
            << "dedicated server" << false << "de_aztec=1" << QByteArray() << QByteArray()
            << QStringList{"de_dust", "de_dust2", "cs_italy", "fy_iceworld", "de_aztec"};
        QTest::newRow("map taken out, one a line")
            << "listen server" << false << "cs_italy=0" << QByteArray() << QByteArray()
            << QStringList{"de_dust", "de_dust2", "fy_iceworld"};
    }
    void oneChangeChangesOneValue() {
        QFETCH(QString, folder);
        QFETCH(bool, connection);
        QFETCH(QString, set);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(QStringList, maps);
        Folder f(folder, connection);
        QCOMPARE(f.run({"--save"}).status, 0);
        const Snapshot before(f);
        const QByteArray mapcycle = readFile(f.file("mapcycle.txt"));

        const auto r = f.run({"--set", set, "--save"});
        // The only words on standard error: the "exec" of a file these folders lack.
        QVERIFY2(QRegularExpression(kExecWarnings).match(r.err).hasMatch(), qPrintable(r.err));
        QCOMPARE(r.status, 0);
        const Snapshot after(f);
        expectSameGame(before, after, key);
        if (QTest::currentTestFailed()) return;
        if (!key.isEmpty()) {
            int holding = 0;
            for (const QString& script : kWritten) {
                const bool held = before.held.value(script).contains(key);
                QCOMPARE(after.held.value(script).contains(key), held);
                if (!held) continue;
                ++holding;
                QCOMPARE(
                    said(script, key, QString::fromLatin1(word(key, after.held.value(script).value(key)))),
                    said(script, key, QString::fromLatin1(value)));
            }
            QVERIFY(holding > 0);
            // Every run that reads the setting ends with the new value.
            const bool server = key.startsWith("mp_") || key == "hostname";
            for (int run : {model::Client, model::ListenServer, model::Dedicated})
                if (server ? run != model::Client : run != model::Dedicated)
                    QCOMPARE(said(model::runName(run), key, QString::fromLatin1(after.runs[run].value(key))),
                             said(model::runName(run), key, QString::fromLatin1(value)));
        }
        if (maps.isEmpty())
            QCOMPARE(readFile(f.file("mapcycle.txt")), mapcycle);
        else
            QCOMPARE(f.maps(), maps);
    }

    // What the command line answers around a Save, and that it then writes nothing at all.
    void commandLineAnswers_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("savedBefore");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out"); // patterns
        QTest::addColumn<QString>("err");
        QTest::newRow("rate while the connection settings are off")
            << "player" << false << QStringList{"--set", "rate=5000", "--save"} << 2 << "^$"
            << "--set showconnection=1";
        QTest::newRow("a Save with nothing to change") << "dedicated server" << true << QStringList{"--save"}
                                                       << 0 << "(?i)(nothing|no change)" << kExecWarnings;
    }
    void commandLineAnswers() {
        QFETCH(QString, folder);
        QFETCH(bool, savedBefore);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        Folder f(folder);
        if (savedBefore) QCOMPARE(f.run({"--save"}).status, 0);
        f.age();
        const auto files = f.stamps();
        const QByteArray prefs = readFile(f.prefs.filePath("vantrim"));
        const int sets = f.backupSets();

        const auto r = f.run(args);
        QVERIFY2(QRegularExpression(out).match(r.out).hasMatch(), qPrintable(r.out));
        QVERIFY2(QRegularExpression(err).match(r.err).hasMatch(), qPrintable(r.err));
        QCOMPARE(r.status, status);
        QCOMPARE(f.stamps(), files);
        QCOMPARE(readFile(f.prefs.filePath("vantrim")), prefs);
        QCOMPARE(f.backupSets(), sets);
    }
};

QTEST_GUILESS_MAIN(FirstSaveTest)
#include "test_first_save.moc"
