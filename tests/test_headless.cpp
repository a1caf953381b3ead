// SPDX-License-Identifier: GPL-3.0-or-later
// The command line without a window: listing, reading, changing, comparing and saving a game folder.
#include "cli/command_line.h"
#include "cli/headless.h"
#include "core/files/game_folder.h"
#include "core/files/unified_diff.h"
#include "core/io/preferences.h"
#include "core/io/system.h"
#include "core/save/save.h"
#include "core/save/save_transaction.h"
#include "core/settings/setting.h"
#include "doubles.h"
#include "gui/changes_dialog.h"
#include "gui/commands.h"
#include "gui/messagebox.h"
#include "headless_run.h"
#include "testutil.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testutil::readFile;
using testutil::writeFile;

namespace {
// The bytes of the fixture's autoexec.cfg, each line ended with CR LF. The values here are what
// the tests read back: --get prints 35 for mp_c4timer and "Test server" for hostname. The backup
// test and the lock tests compare files against these exact bytes.
const QByteArray kAutoexec = "// my notes\r\n"
                             "hostname \"Test server\"\r\n"
                             "mp_c4timer 35\r\n"
                             "mp_ghostfrequency 0.5\r\n"
                             "net_graphpos 3\r\n"
                             "sv_region 3\r\n"; // a line of the user's own, which Save keeps

// A game folder with its files, a preferences folder and a backup root, all temporary.
struct Fixture {
    // Declared first because the three paths below are built from it in their initialisers. Every
    // file a test makes lives under it and is removed with the fixture, so snapshot() sees the
    // game folder, the preferences and the backups together.
    QTemporaryDir tmp;
    // The constructor creates only this folder. prefsFolder and backupRoot start absent unless a
    // run or the test itself makes them.
    QString folder = tmp.filePath("cstrike");
    QString prefsFolder = tmp.filePath("config");
    QString backupRoot = tmp.filePath("backups");

    // cl_dlls is what marks the folder as a game folder, as folderErrors' "holds no cl_dlls"
    // message shows. Passing false leaves out autoexec.cfg to act as a fresh server. mapcycle.txt
    // lists de_dust and one further map, and motd.txt holds "Welcome".
    explicit Fixture(bool withAutoexec = true) {
        QDir().mkpath(sys::join(folder, "cl_dlls"));
        if (withAutoexec) writeFile(sys::join(folder, "autoexec.cfg"), kAutoexec);
        writeFile(sys::join(folder, "mapcycle.txt"), "de_dust\nfy_pool_day\n");
        writeFile(sys::join(folder, "motd.txt"), "Welcome\n");
    }

    // Runs the command line `args` (without the program's name) against this fixture.
    HeadlessRun run(QStringList args, bool withFolder = true) const {
        // Naming the folder on each command line keeps the run from depending on a stored folder.
        // folderErrors passes false to test the stored-folder path and its errors.
        if (withFolder) args = QStringList{"--folder", folder} + args;
        // A fresh Preferences and Backups are built for every run, both pointing into the fixture.
        // One run therefore sees another's work only through what it left on disk, never through
        // shared memory.
        Preferences prefs(prefsFolder);
        Backups backups(backupRoot);
        // The command runs inside the test process. The returned HeadlessRun carries the exit
        // status and the standard output and error as text.
        return runInProcess(args, prefs, backups);
    }

    // Every file of the fixture with its bytes: the game folder, the preferences and the backups.
    QMap<QString, QByteArray> snapshot() const {
        // Keyed by absolute path, so two snapshots compare equal only when the same files exist
        // with the same bytes. Hidden files are included, but directories are not: a folder
        // created empty leaves the snapshot unchanged.
        QMap<QString, QByteArray> files;
        QDirIterator it(tmp.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(path, readFile(path));
        }
        return files;
    }
};
} // namespace

// Each slot builds its own Fixture, so no test sees files left by another. The data slots feed
// their rows to the slot of the same name without the suffix.
class HeadlessTest : public QObject {
    Q_OBJECT
  private slots:
    // Each output line is key, tab, current value, tab, allowed range. Each expected line starts
    // with "\n" so that it matches the start of a line, not the tail of a longer key. de_dust
    // shows 1 and cs_italy 0 because mapcycle.txt lists only the first.
    void listsEverySettingInSchemaOrder() {
        Fixture f;
        const auto r = f.run({"--list"});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QString());
        QVERIFY(r.out.startsWith("r_drawviewmodel\t1\t0 or 1\n"));
        for (const char* line :
             {"\nmp_c4timer\t35\t15 to 90\n", "\nmp_ghostfrequency\t0.5\t0.1 to 5\n",
              "\nnet_graphpos\t3\t1 to 3\n", "\nhostname\tTest server\ttext of at most 30 characters\n",
              "\nde_dust\t1\t0 or 1\n", "\ncs_italy\t0\t0 or 1\n", "\nLan\t0\t0 or 1\n",
              "\nscrollred\t255\t0 to 255\n", "\nshowconnection\t0\t0 or 1\n",
              "\nPlayers\t8\ttext of at most 2 characters\n"})
            QVERIFY2(r.out.contains(QLatin1String(line)), line);
        // Nothing but the keys: the message of the day and the further map names have none.
        QVERIFY(!r.out.contains("txt"));
        // Map, with an empty value and the range "text", then Players are the last two lines. This
        // pins down the end of the schema order.
        QVERIFY(r.out.endsWith("\nMap\t\ttext\nPlayers\t8\ttext of at most 2 characters\n"));
    }

    // Reading and changing values; none of these writes anything.
    void getAndSet_data() {
        // Rows give the arguments, the exit status and the exact standard output and error.
        // getAndSet also checks that no file changed.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // Keys match in any letter case. One line is printed per --get, in the order the options
        // were given.
        QTest::newRow("get, any letter case")
            << QStringList{"--get", "MP_C4TIMER", "--get", "lan",
                           "--get", "Hostname",   "--get", "mp_ghostfrequency"}
            << 0 << "35\n0\nTest server\n0.5\n"
            << "";
        // A --get after --set in the same run sees the new value, but nothing is written without
        // --save. "2.50" comes back as "2.5", and the newline inside the hostname comes back as a
        // blank: "Clan\nserver" gives "Clan server".
        QTest::newRow("set in range, then get") << QStringList{"--set", "mp_c4timer=90",
                                                               "--set", "mp_ghostfrequency=2.50",
                                                               "--set", "net_graphpos=2",
                                                               "--set", "de_dust=0",
                                                               "--set", "LAN=1",
                                                               "--set", "hostname=Clan\nserver",
                                                               "--set", "mp_timelimit=10",
                                                               "--get", "mp_c4timer",
                                                               "--get", "mp_ghostfrequency",
                                                               "--get", "net_graphpos",
                                                               "--get", "de_dust",
                                                               "--get", "Lan",
                                                               "--get", "hostname",
                                                               "--get", "mp_timelimit"}
                                                << 0 << "90\n2.5\n2\n0\n1\nClan server\n10\n"
                                                << "";
        // The map vote ratio as the slider's percentage, set as one or as the fraction the game reads.
        QTest::newRow("map vote ratio") << QStringList{"--get", "mp_mapvoteratio"} << 0 << "60\n"
                                        << "";
        // 0.7 is read as a fraction and shown as the percentage 70. 35 in the next row is already
        // a whole percentage and stays 35. With nothing set, the ratio reads 60.
        QTest::newRow("map vote ratio set as a fraction")
            << QStringList{"--set", "mp_mapvoteratio=0.7", "--get", "mp_mapvoteratio"} << 0 << "70\n"
            << "";
        QTest::newRow("map vote ratio set as a percentage")
            << QStringList{"--set", "mp_mapvoteratio=35", "--get", "mp_mapvoteratio"} << 0 << "35\n"
            << "";
        // Two --set options for one key do not conflict; the later value, 21, is the one --get
        // prints.
        QTest::newRow("the last of two sets wins")
            << QStringList{"--set", "fps_max=20", "--set", "fps_max=21", "--get", "fps_max"} << 0 << "21\n"
            << "";
        // Each bad value is given with --save. It must end the run with status 2, no standard
        // output and exactly this message. The row is named by its KEY=VALUE argument, and the
        // unchanged snapshot shows the save did not write.
        const auto bad = [](const char* set, const char* err) {
            QTest::newRow(set) << QStringList{"--set", set, "--save"} << 2 << "" << QString::fromUtf8(err);
        };
        bad("mp_c4timer=200", "vantrim: mp_c4timer: 200 is out of range (15 to 90)\n");
        bad("mp_c4timer=14", "vantrim: mp_c4timer: 14 is out of range (15 to 90)\n");
        // A number wider than any integer is still reported as out of range, not as "not a whole
        // number".
        bad("mp_c4timer=99999999999999999999",
            "vantrim: mp_c4timer: 99999999999999999999 is out of range (15 to 90)\n");
        bad("fps_max=fast", "vantrim: fps_max: fast is not a whole number (20 to 100)\n");
        bad("mp_ghostfrequency=0", "vantrim: mp_ghostfrequency: 0 is out of range (0.1 to 5)\n");
        bad("mp_ghostfrequency=5.1", "vantrim: mp_ghostfrequency: 5.1 is out of range (0.1 to 5)\n");
        // 0.25 lies inside 0.1 to 5 but is not a whole number of tenths, so it gets its own
        // message rather than the range one.
        bad("mp_ghostfrequency=0.25",
            "vantrim: mp_ghostfrequency: 0.25 is not a number in tenths (0.1 to 5)\n");
        // 0.705 fails both readings this key accepts: it is not a fraction in hundredths, and not
        // a whole percentage from 1 to 100.
        bad("mp_mapvoteratio=0.705", "vantrim: mp_mapvoteratio: 0.705 is not a fraction in hundredths, or a "
                                     "whole percentage (1 to 100)\n");
        bad("mp_mapvoteratio=0", "vantrim: mp_mapvoteratio: 0 is out of range (1 to 100)\n");
        bad("mp_friendlyfire=2", "vantrim: mp_friendlyfire: 2 is out of range (0 or 1)\n");
        bad("Lan=yes", "vantrim: Lan: yes is out of range (0 or 1)\n");
        bad("net_graphpos=0", "vantrim: net_graphpos: 0 is out of range (1 to 3)\n");
        // The name has 31 characters, one past the limit of 30. The message quotes the value,
        // which no numeric key's message does.
        bad("hostname=A name of thirty-one characters",
            "vantrim: hostname: \"A name of thirty-one characters\" is too long (text of at most 30 "
            "characters)\n");
        // An unknown key is rejected with a pointer to --list, and the rest of the command does
        // not run.
        bad("nosuch=1", "vantrim: nosuch: no such setting (--list shows them all)\n");
        // A good change before a bad one is not saved either.
        QTest::newRow("good then bad")
            << QStringList{"--set", "mp_c4timer=45", "--set", "fps_max=5", "--save"} << 2 << ""
            << "vantrim: fps_max: 5 is out of range (20 to 100)\n";
        // The valid --get before the bad one prints nothing, so the keys are checked before any
        // output is written.
        QTest::newRow("unknown key to get")
            << QStringList{"--get", "mp_c4timer", "--get", "txtmotd"} << 2 << ""
            << "vantrim: txtmotd: no such setting (--list shows them all)\n";
    }
    // The error output is compared first, so a failing row reports the message it got. The last
    // check holds for every row, including the ones with --save.
    void getAndSet() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        Fixture f;
        const auto before = f.snapshot();
        const auto r = f.run(args);
        QCOMPARE(r.err, err);
        QCOMPARE(r.out, out);
        QCOMPARE(r.status, status);
        QCOMPARE(f.snapshot(), before);
    }

    // cspath "game" stores the fixture's folder in the preferences before the run, and "-" stores
    // none. The err column is compared as a prefix.
    void folderErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("cspath"); // stored folder; "-": none
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err"); // %1: the fixture's game folder
        QTest::newRow("stored folder") << QStringList{"--get", "mp_c4timer"} << "game" << 0 << "35\n"
                                       << "";
        QTest::newRow("no folder stored")
            << QStringList{"--get", "mp_c4timer"} << "-" << 2 << ""
            << "vantrim: no game folder is stored yet; name one with --folder DIR\n";
        // %1/maps does not exist, and the message blames the missing cl_dlls.
        QTest::newRow("not a game folder") << QStringList{"--folder", "%1/maps", "--list"} << "-" << 2 << ""
                                           << "vantrim: %1/maps is not a game folder (it holds no cl_dlls)\n";
        // These usage messages are written without a final newline because only their start is
        // compared; the program may print more after them.
        QTest::newRow("--set alone") << QStringList{"--set", "fps_max=30"} << "-" << 2 << ""
                                     << "vantrim: --set changes nothing without --save";
        QTest::newRow("--unset alone") << QStringList{"--unset", "fps_max"} << "-" << 2 << ""
                                       << "vantrim: --unset changes nothing without --save";
        QTest::newRow("--set without a value") << QStringList{"--set", "fps_max", "--save"} << "-" << 2 << ""
                                               << "vantrim: --set needs KEY=VALUE, not 'fps_max'.";
    }
    void folderErrors() {
        QFETCH(QStringList, args);
        QFETCH(QString, cspath);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        Fixture f;
        // The folder is stored before the snapshot is taken, so this write is not counted as a
        // change made by the run.
        if (cspath == "game")
            QVERIFY(Preferences(f.prefsFolder).write("vantrim", "init", "cspath", f.folder));
        args.replaceInStrings("%1", f.folder);
        const auto before = f.snapshot();
        // false leaves out --folder, so the run must rely on the stored folder or fail.
        const auto r = f.run(args, false);
        QCOMPARE(r.status, status);
        QCOMPARE(r.out, out);
        if (err.contains("%1")) err = err.arg(f.folder);
        // An empty expectation requires an empty standard error. Otherwise the output must begin
        // with the expected text, and the actual error is shown when it does not.
        QVERIFY2(err.isEmpty() ? r.err.isEmpty() : r.err.startsWith(err), qPrintable(r.err));
        QCOMPARE(f.snapshot(), before);
    }

    // --save writes what File > Save writes for the same settings, to the byte: the five files, the
    // user's own lines, the preferences and a backup set of the old files.
    void saveWritesWhatTheWindowWrites_data() {
        // Each row runs the whole comparison, once with autoexec.cfg present and once without it.
        QTest::addColumn<bool>("withAutoexec");
        QTest::newRow("existing files") << true;
        // A fresh server: the missing file is a warning, and Save writes it.
        QTest::newRow("no autoexec.cfg yet") << false;
    }
    void saveWritesWhatTheWindowWrites() {
        QFETCH(bool, withAutoexec);
        // Two identical fixtures: cli is saved through the command line, and window through the
        // window's save path. Their files are compared byte for byte afterwards.
        Fixture cli(withAutoexec), window(withAutoexec);
        // The semicolon in the hostname checks that the value is written quoted, as the
        // autoexec.cfg check below expects.
        const auto r = cli.run({"--set", "mp_c4timer=45", "--set", "hostname=Clan; server", "--set", "Lan=1",
                                "--set", "mp_ghostfrequency=.3", "--set", "cs_italy=1", "--save"});
        QCOMPARE(r.status, 0);
        // Save names the files whose bytes changed (motd.txt keeps its own) and the preferences.
        QCOMPARE(r.out,
                 "Saved in " + cli.folder +
                     ": mapcycle.txt, autoexec.cfg, server.cfg, listenserver.cfg. Preferences saved in " +
                     Preferences(cli.prefsFolder).filePath("vantrim") + ".\n");
        // The only standard error output is the warning for the missing autoexec.cfg; it is not an
        // error, since the status is still 0.
        QCOMPARE(r.err, withAutoexec
                            ? QString()
                            : "vantrim: warning: " + cli.folder +
                                  " has no autoexec.cfg yet; its settings start from their defaults\n");

        // The window path loads the folder and sets the same five values through the settings
        // object. The ghost frequency given as ".3" on the command line is set here as the whole
        // number 3.
        PlainSettings settings;
        AppState state;
        state.gamePath = window.folder;
        Preferences prefs(window.prefsFolder);
        Backups backups(window.backupRoot);
        loadGameFolder(settings, state, prefs);
        settings.setNumber(Setting::BombTimer, 45);
        settings.setText(Setting::ServerName, "Clan; server");
        settings.setOn(Setting::Lan, true);
        settings.setNumber(Setting::GhostFrequency, 3);
        settings.setOn(Setting::MapCsItaly, true);
        ScriptedMessageBox box;
        // The scripted Yes answers the save's confirmation, and the last message shown must be the
        // success one.
        box.answer(box::Yes);
        saveWithConfirmation(settings, state, prefs, box, backups);
        QCOMPARE(box.shown().back().prompt, "Settings saved!");

        // Every file Save can write must match across the two fixtures, including the ones this
        // change did not touch.
        for (const QString& name : saveFileNames())
            QCOMPARE(readFile(sys::join(cli.folder, name)), readFile(sys::join(window.folder, name)));
        QCOMPARE(readFile(Preferences(cli.prefsFolder).filePath("vantrim")),
                 readFile(Preferences(window.prefsFolder).filePath("vantrim")));
        const QByteArray autoexec = readFile(sys::join(cli.folder, "autoexec.cfg"));
        QVERIFY(autoexec.contains("\r\nmp_c4timer 45\r\n"));
        QVERIFY(autoexec.contains("\r\nhostname \"Clan; server\"\r\n"));
        // sv_region is one of the user's own lines in kAutoexec. It survives the save only when
        // the file existed before.
        QCOMPARE(autoexec.contains("sv_region 3"), withAutoexec);
        // The old files went into one backup set, as the window's Save puts them.
        const QStringList sets = testutil::backupSetPaths(cli.backupRoot);
        // Exactly one backup set is made. Its autoexec.cfg holds the old bytes, or nothing when
        // the folder had no such file.
        QCOMPARE(sets.size(), 1);
        QCOMPARE(readFile(sys::join(sys::join(cli.backupRoot, sets[0]), "autoexec.cfg")),
                 withAutoexec ? kAutoexec : QByteArray());
        // The folder stays the stored one's business: a server loop does not change it.
        QCOMPARE(Preferences(cli.prefsFolder).read("vantrim", "init", "cspath"), QString());
    }

    // A --save while another run holds the folder waits, then gives up without writing; once the
    // other run is done it goes through.
    void secondSaveWaitsForTheFirst() {
        // This test checks that a second save gives up while another run holds the folder, and
        // succeeds once it is released.
        Fixture f;
        const auto before = f.snapshot();
        {
            // The lock is keyed by the same backup root and game folder that the run uses, so the
            // run sees it as taken. Leaving the block destroys it, and only then does the second
            // run save.
            FolderLock other(f.backupRoot, f.folder);
            QVERIFY(other.acquire(0));
            const auto r = f.run({"--set", "mp_c4timer=45", "--save"});
            // Status 1 marks a save that could not go ahead, unlike status 2 for bad arguments.
            QCOMPARE(r.status, 1);
            QVERIFY2(r.err.contains("another Vantrim is saving into " + f.folder), qPrintable(r.err));
            // The file still holds the bytes captured before the lock was taken.
            QCOMPARE(readFile(sys::join(f.folder, "autoexec.cfg")),
                     before.value(sys::join(f.folder, "autoexec.cfg")));
        }
        QCOMPARE(f.run({"--set", "mp_c4timer=45", "--save"}).status, 0);
        QVERIFY(readFile(sys::join(f.folder, "autoexec.cfg")).contains("\r\nmp_c4timer 45\r\n"));
    }

    // A --save paused half way (after its backup, holding the folder) beside a window Save: the window
    // is told nothing was saved; the run then finishes, and the window's next Save asks first instead
    // of writing over what the run saved.
    void pausedSaveBesideAWindowSave() {
        // The window side loads the folder and records its fingerprints before the child writes
        // anything. This later lets the window notice that the files changed under it.
        Fixture f;
        Preferences prefs(f.prefsFolder);
        Backups backups(f.backupRoot);
        PlainSettings window;
        AppState state;
        state.gamePath = f.folder;
        // Fingerprints taken now describe the files as they were before the forked run's save.
        // They are what the window's second save compares against.
        state.fingerprints = fileFingerprints(f.folder);
        loadGameFolder(window, state, prefs);
        window.setText(Setting::ServerName, "From the window");
        window.markChanged(Setting::ServerName);

        // The child runs a command-line save with a step hook. The hook stops the child with
        // SIGSTOP right after "record written", so the child is paused mid-save while it holds the
        // folder.
        const pid_t run = ::fork();
        if (run == 0) {
            savetxn::setStepHook([](const char* step) {
                if (QByteArray(step) == "record written") ::raise(SIGSTOP);
            });
            ::_exit(f.run({"--set", "hostname=From cron", "--save"}).status);
        }
        int status = 0;
        ::waitpid(run, &status, WUNTRACED);
        // WUNTRACED lets waitpid return when the child stops, not only when it ends. The check
        // confirms that the child is paused at the hook.
        QVERIFY(WIFSTOPPED(status));
        ScriptedMessageBox box;
        box.answer(box::Yes);
        // The window's save fails while the paused run holds the folder. The Yes is used for the
        // confirmation that comes before it.
        QVERIFY(!saveWithConfirmation(window, state, prefs, box, backups));
        ::kill(run, SIGCONT);
        ::waitpid(run, &status, 0);
        // After SIGCONT the child finishes its save normally and exits with status 0.
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        // Two prompts are shown: the confirmation, then the notice that another save is under way.
        QCOMPARE(box.shown().size(), std::size_t(2));
        QCOMPARE(box.shown()[1].prompt,
                 "Another Save into " + f.folder + " is under way.\r\nNothing was saved.");
        // The child's hostname is on disk, so the window's failed attempt wrote nothing over it.
        QVERIFY(readFile(sys::join(f.folder, "autoexec.cfg")).contains("\nhostname \"From cron\"\r\n"));

        // The window's next Save sees the run's change and asks; Cancel writes nothing.
        box.clear();
        // Yes answers the first confirmation, and Cancel answers the "Changed on disk" question
        // that the new fingerprints cause.
        box.answer(box::Yes);
        box.answer(box::Cancel);
        QVERIFY(!saveWithConfirmation(window, state, prefs, box, backups));
        QCOMPARE(box.shown().size(), std::size_t(2));
        // The second message is the changed-on-disk question, and after Cancel the run's hostname
        // is still in the file.
        QCOMPARE(box.shown()[1].title, QString("Changed on disk"));
        QVERIFY(readFile(sys::join(f.folder, "autoexec.cfg")).contains("\nhostname \"From cron\"\r\n"));
    }

    // A Save killed half way leaves a record: commands that only read write nothing and say so; the
    // next --save puts the files back first, then saves.
    void readOnlyCommandsLeaveAnUnfinishedSave() {
        // This test kills a save half way and checks what later commands do with the record it
        // leaves.
        Fixture f;
        const pid_t run = ::fork();
        if (run == 0) {
            savetxn::setStepHook([](const char* step) {
                // The counter is static, so it persists across hook calls in the child. The kill
                // comes at the second "file replaced", leaving one file new and the others old,
                // along with the record of the save.
                static int replaced = 0;
                if (QByteArray(step) == "file replaced" && ++replaced == 2) ::raise(SIGKILL);
            });
            ::_exit(f.run({"--set", "hostname=Killed", "--set", "mp_c4timer=40", "--save"}).status);
        }
        ::waitpid(run, nullptr, 0);
        // The snapshot of this mixed state is what every read-only command must leave untouched.
        const auto mixed = f.snapshot();
        // --get and --list exit 1, and --diff exits 2. All three print nothing to standard output
        // and only report the unfinished save.
        for (const QStringList& args :
             {QStringList{"--get", "hostname"}, QStringList{"--list"}, QStringList{"--diff"}}) {
            const auto r = f.run(args);
            QCOMPARE(r.status, args[0] == "--diff" ? 2 : 1);
            QVERIFY2(r.err.startsWith("vantrim: The last Save into " + f.folder + " did not finish"),
                     qPrintable(r.err));
            QCOMPARE(r.out, QString());
            QCOMPARE(f.snapshot(), mixed);
        }
        // The next save first restores the old files and warns that it did. It then applies its
        // own change: the hostname is back to "Test server", and mp_c4timer becomes 50 rather than
        // the killed run's 40.
        const auto saved = f.run({"--set", "mp_c4timer=50", "--save"});
        QCOMPARE(saved.status, 0);
        QVERIFY2(saved.err.contains("warning: The last Save into " + f.folder +
                                    " did not finish, so Vantrim put back the files"),
                 qPrintable(saved.err));
        const QByteArray autoexec = readFile(sys::join(f.folder, "autoexec.cfg"));
        QVERIFY(autoexec.contains("\r\nhostname \"Test server\"\r\n"));
        QVERIFY(autoexec.contains("\r\nmp_c4timer 50\r\n"));
    }

    // Each row names how the lock file is spoiled and the cause the message must give.
    void lockProblemsSayTheirCause_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("cause");
        QTest::newRow("the lock is a link") << "link"
                                            << "it is a symbolic link, which Vantrim never makes";
        QTest::newRow("the lock is another account's")
            << "foreign"
            << "it, or the backups folder, belongs to another account";
    }
    void lockProblemsSayTheirCause() {
        QFETCH(QString, how);
        QFETCH(QString, cause);
        Fixture f;
        // path() gives the lock file's location without taking the lock, so the test can put
        // something in its place.
        const QString lockFile = FolderLock(f.backupRoot, f.folder).path();
        QVERIFY(QDir().mkpath(f.backupRoot));
        // The lock path becomes a symbolic link to a name that does not exist.
        if (how == "link") QVERIFY(QFile::link(sys::join(f.tmp.path(), "elsewhere"), lockFile));
        if (how == "foreign") {
            QVERIFY(writeFile(lockFile, ""));
            // The empty lock file is handed to another owner. The test requires the chown call to
            // succeed.
            QCOMPARE(::chown(QFile::encodeName(lockFile).constData(), 65534, 65534), 0);
        }
        // The save stops with status 1 and this exact message, and autoexec.cfg keeps the
        // fixture's bytes.
        const auto r = f.run({"--set", "mp_c4timer=45", "--save"});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err,
                 "vantrim: Vantrim cannot lock " + lockFile + ": " + cause + ".\nNothing was saved.\n");
        QCOMPARE(readFile(sys::join(f.folder, "autoexec.cfg")), kAutoexec);
    }

    // place is relative to the fixture's temporary folder. how is "foreign" for another owner, or
    // "open" for world-writable.
    void placesOfAnotherAccountAreNotUsed_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("how");
        QTest::newRow("preferences of another account") << "config/vantrim"
                                                        << "foreign";
        QTest::newRow("preferences anyone may write") << "config/vantrim"
                                                      << "open";
        QTest::newRow("backups of another account") << "backups"
                                                    << "foreign";
        QTest::newRow("backups anyone may write") << "backups"
                                                  << "open";
    }
    // Both a read and a save are refused with status 1 when the preferences or backups folder
    // fails the check. The snapshot shows nothing was written.
    void placesOfAnotherAccountAreNotUsed() {
        // As ssh with its configuration: said, and nothing read from there or written.
        QFETCH(QString, place);
        QFETCH(QString, how);
        Fixture f;
        // The folder is created before its owner or mode is changed, so the check meets an
        // existing folder.
        const QString path = f.tmp.filePath(place);
        QVERIFY(QDir().mkpath(path));
        if (how == "foreign") QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        if (how == "open") QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0777), 0);
        const auto before = f.snapshot();
        for (const QStringList& args :
             {QStringList{"--get", "hostname"}, QStringList{"--set", "mp_c4timer=45", "--save"}}) {
            const auto r = f.run(args);
            QCOMPARE(r.status, 1);
            QCOMPARE(r.err, "vantrim: " + path +
                                (how == "foreign"
                                     ? " belongs to another account, so Vantrim does not use it.\n"
                                     : " can be written by other accounts, so Vantrim does not use it.\n"));
            QCOMPARE(f.snapshot(), before);
        }
    }

    // This test makes autoexec.cfg unwritable and checks the error message and that the game
    // folder is left unchanged.
    void saveFailureSaysWhy() {
        Fixture f;
        // The change reaches autoexec.cfg, which may not be written: nothing is, and the message says
        // which file stopped it.
        const auto before = f.snapshot();
        // Owner-read only, so writing autoexec.cfg fails. Save then reports that file and says the
        // folder was left as it was.
        QVERIFY(QFile::setPermissions(sys::join(f.folder, "autoexec.cfg"), QFileDevice::ReadOwner));
        const auto r = f.run({"--set", "mp_c4timer=45", "--save"});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.out, QString());
        QVERIFY2(r.err.startsWith("vantrim: autoexec.cfg could not be written: "), qPrintable(r.err));
        QVERIFY2(r.err.endsWith("\nThe files in " + f.folder + " are as they were.\n"), qPrintable(r.err));
        // The backup set of the attempt stays; the game folder is as it was.
        const auto inGame = [&](auto files) {
            files.removeIf([&](const auto& file) { return !file.key().startsWith(f.folder + "/"); });
            return files;
        };
        QCOMPARE(inGame(f.snapshot()), inGame(before));
    }

    // Each row lists lines that the --diff output must contain.
    void diffShowsWhatSaveWouldChange_data() {
        QTest::addColumn<QStringList>("args");
        // When the expected list is just "No changes\n", the output must equal it exactly and the
        // exit status must be 0.
        QTest::addColumn<QStringList>("lines"); // lines the output holds; "No changes\n": the whole output
        QTest::newRow("no changes") << QStringList{"--diff"} << QStringList{"No changes\n"};
        // A console key changes autoexec.cfg and also shows headers for server.cfg and
        // listenserver.cfg. The old and new lines keep their CR LF.
        QTest::newRow("a console key")
            << QStringList{"--diff", "--set", "mp_c4timer=45"}
            << QStringList{"--- a/autoexec.cfg\n", "\n-mp_c4timer 35\r\n+mp_c4timer 45\r\n",
                           "--- a/server.cfg\n", "--- a/listenserver.cfg\n"};
        // Turning off de_dust removes its line from mapcycle.txt. The option order shows that
        // --diff may come before or after the --set options.
        QTest::newRow("a map and a launch option")
            << QStringList{"--set", "de_dust=0", "--set", "Lan=1", "--diff"}
            << QStringList{"--- a/mapcycle.txt\n", "\n-de_dust\n"};
    }
    void diffShowsWhatSaveWouldChange() {
        QFETCH(QStringList, args);
        QFETCH(QStringList, lines);
        Fixture f;
        // A first --save puts the folder in the form Save writes, so a run with no --set has
        // nothing to show.
        QCOMPARE(f.run({"--save"}).status, 0);
        const auto saved = f.snapshot();
        const auto r = f.run(args);
        // As diff(1): 1 when something would change.
        QCOMPARE(r.status, lines == QStringList{"No changes\n"} ? 0 : 1);
        if (lines == QStringList{"No changes\n"}) QCOMPARE(r.out, lines[0]);
        for (const QString& line : lines)
            QVERIFY2(r.out.contains(line), qPrintable(r.out));
        QCOMPARE(f.snapshot(), saved);
    }

    // The window's Show changes... and --diff come from one plan: for the same settings they show the
    // same changes, the preferences' included.
    void showChangesAgreesWithDiff_data() {
        QTest::addColumn<QStringList>("sets");
        QTest::newRow("nothing") << QStringList{};
        QTest::newRow("a console key") << QStringList{"mp_c4timer=45"};
        QTest::newRow("a launch option and a colour") << QStringList{"Lan=1", "scrollred=9"};
        QTest::newRow("a map") << QStringList{"de_dust=0"};
    }
    // Every value in these rows is a whole number, since the window side below reads them with
    // toInt.
    void showChangesAgreesWithDiff() {
        QFETCH(QStringList, sets);
        Fixture f;
        QCOMPARE(f.run({"--save"}).status, 0);
        QStringList args{"--diff"};
        for (const QString& set : sets)
            args << "--set" << set;
        const QString fromCommandLine = f.run(args).out;

        PlainSettings settings;
        AppState state;
        state.gamePath = f.folder;
        Preferences prefs(f.prefsFolder);
        loadGameFolder(settings, state, prefs);
        for (const QString& set : sets) {
            // The key is looked up in the schema. An OnOff row is set on for any value other than
            // 0, and any other row is set as a number.
            const SchemaRow* row = schema::find(set.section('=', 0, 0).toStdString());
            const int value = set.section('=', 1).toInt();
            if (row->kind == Kind::OnOff)
                settings.setOn(row->setting, value != 0);
            else
                settings.setNumber(row->setting, value);
        }
        // The text of the window's Show changes view. The check requires that a plan could be
        // made.
        const auto inWindow = plannedChanges(settings, f.folder, prefs);
        QVERIFY(inWindow);
        // The window's view shows lines without their CRs; --diff leaves the preferences, no file of
        // the game folder, to its JSON form.
        const auto plan = planSave(settings, f.folder, prefs);
        // --diff prints no preferences change. The expected text is therefore the command-line
        // output plus the preferences' diff, with "No changes\n" dropped when the preferences do
        // change. CRs are then removed, and a bare "No changes\n" loses its newline, giving the
        // window's "No changes".
        QString expected =
            fromCommandLine == "No changes\n" && plan->preferences.changes() ? QString() : fromCommandLine;
        if (plan->preferences.changes())
            expected += QString::fromUtf8(
                unifiedDiff(plan->preferences.name, plan->preferences.before, plan->preferences.after));
        expected.remove('\r');
        if (expected == "No changes\n") expected.chop(1);
        QCOMPARE(*inWindow, expected);
    }

    // --diff with --save shows the change first, then saves it; after that nothing is left to show.
    void diffThenSave() {
        // --diff and --save in one run print the diff first and then the save report. mapcycle.txt
        // and motd.txt are not named, since their bytes stay the same.
        Fixture f;
        const auto r = f.run({"--set", "mp_roundtime=7", "--save", "--diff"});
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.contains("+mp_roundtime 7\r\n"));
        QVERIFY2(r.out.contains("\nSaved in " + f.folder +
                                ": autoexec.cfg, server.cfg, "
                                "listenserver.cfg. Preferences saved in "),
                 qPrintable(r.out));
        // After the save, a plain --diff finds nothing, so the save wrote exactly what the diff
        // showed.
        QCOMPARE(f.run({"--diff"}).out, "No changes\n");
    }

    // The options that put values back, take them from files and say less; none writes without --save.
    void changesFromTheCommandLine_data() {
        // Rows give the arguments, optional input bytes and the exact output. The snapshot check
        // shows none of them writes.
        QTest::addColumn<QStringList>("args");
        // %f is replaced by the path of a file holding these bytes.
        QTest::addColumn<QByteArray>("input"); // a file given as %f
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // true, ON and off are read as booleans in any letter case. yes, in the next row, is
        // rejected.
        QTest::newRow("booleans as words")
            << QStringList{"--set", "Lan=true", "--set", "mp_friendlyfire=ON", "--set", "de_dust=off",
                           "--get", "lan",      "--get", "mp_friendlyfire",    "--get", "de_dust"}
            << QByteArray() << 0 << "1\n1\n0\n"
            << "";
        QTest::newRow("a boolean word that is none")
            << QStringList{"--set", "Lan=yes", "--diff"} << QByteArray() << 2 << ""
            << "vantrim: Lan: yes is out of range (0 or 1)\n";
        // --unset puts back each key's default: 45, 0.1 and 30 for fps_max. A --set that comes
        // later overrides the default.
        QTest::newRow("--unset gives the default, --set after it wins")
            << QStringList{"--unset", "mp_c4timer", "--unset", "mp_ghostfrequency",
                           "--unset", "fps_max",    "--set",   "fps_max=30",
                           "--get",   "mp_c4timer", "--get",   "mp_ghostfrequency",
                           "--get",   "fps_max"}
            << QByteArray() << 0 << "45\n0.1\n30\n"
            << "";
        // A key without a default cannot be unset, and the run stops with status 2.
        QTest::newRow("--unset of a key without a default")
            << QStringList{"--unset", "hostname", "--diff"} << QByteArray() << 2 << ""
            << "vantrim: hostname: has no default (Default settings leaves it as it is)\n";
        QTest::newRow("--unset of no key")
            << QStringList{"--unset", "nosuch", "--diff"} << QByteArray() << 2 << ""
            << "vantrim: nosuch: no such setting (--list shows them all)\n";
        // --defaults resets mp_c4timer to 45 and net_graphpos to 1, but the hostname stays, since
        // it has no default.
        QTest::newRow("--defaults") << QStringList{"--defaults",   "--get", "mp_c4timer", "--get",
                                                   "net_graphpos", "--get", "hostname"}
                                    << QByteArray() << 0 << "45\n1\nTest server\n"
                                    << "";
        // The text as the file holds it, every character kept; one line end at its end is not part of it.
        QTest::newRow("--set-file motd, UTF-8") << QStringList{"--set-file", "motd=%f", "--get", "motd"}
                                                << QByteArray("Caf\xC3\xA9\tbar\r\n\r\nRules: \"none\"\n")
                                                << 0 << "Caf\u00e9\tbar\r\n\r\nRules: \"none\"\n"
                                                << "";
        // The byte E9 is not valid UTF-8, so the file is read as Windows-1252 and --get prints é.
        // The key also matches in capitals here.
        QTest::newRow("--set-file motd, Windows-1252")
            << QStringList{"--set-file", "MOTD=%f", "--get", "motd"} << QByteArray("Caf\xE9\n") << 0
            << "Caf\u00e9\n"
            << "";
        // The rotation text holds the map names one per line, as given.
        QTest::newRow("--set-file maps")
            << QStringList{"--set-file", "maps=%f", "--get", "maps"} << QByteArray("fy_iceworld\nawp_map\n")
            << 0 << "fy_iceworld\nawp_map\n"
            << "";
        // One name a line: a name with a blank or a comma is one map, quoted as the rotation's reader
        // reads it back; a name already quoted and a comment stay as they are.
        QTest::newRow("--set-file maps, names with blanks")
            << QStringList{"--set-file", "maps=%f", "--get", "maps"}
            << QByteArray("aim map\r\n de_dust2, night \n\"awp map\"\n// mine\nfy_pool_day//x\n") << 0
            << "\"aim map\"\r\n\"de_dust2, night\"\n\"awp map\"\n// mine\n\"fy_pool_day//x\"\n"
            << "";
        // A file that cannot be read stops the run with status 2 and names the path.
        QTest::newRow("--set-file of a file not there")
            << QStringList{"--set-file", "motd=/nonexistent/motd", "--diff"} << QByteArray() << 2 << ""
            << "vantrim: /nonexistent/motd: cannot be read\n";
        // de_dust has its own on/off key, so the maps text holds only fy_pool_day, the further
        // name from mapcycle.txt.
        QTest::newRow("--get of the stored texts")
            << QStringList{"--get", "motd", "--get", "maps"} << QByteArray() << 0 << "Welcome\nfy_pool_day\n"
            << "";
        // --quiet drops the "No changes" line, leaving standard output empty.
        QTest::newRow("--quiet --diff without changes")
            << QStringList{"--quiet", "--diff"} << QByteArray() << 0 << ""
            << "";
    }
    // The quiet save first brings the folder to its saved form and must print nothing. After it,
    // the snapshot is taken and the row's command must leave it as it is.
    void changesFromTheCommandLine() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        Fixture f;
        QCOMPARE(f.run({"--quiet", "--save"}).out, QString());
        // The input file sits under tmp, so it appears in both snapshots and does not count as a
        // change.
        const QString file = f.tmp.filePath("input");
        writeFile(file, input);
        args.replaceInStrings("%f", file);
        const auto before = f.snapshot();
        const auto r = f.run(args);
        QCOMPARE(r.err, err);
        QCOMPARE(r.out, out);
        QCOMPARE(r.status, status);
        QCOMPARE(f.snapshot(), before);
    }

    // What the options above give is what --save writes: the texts from files, the defaults.
    void setFileAndUnsetAreSaved() {
        // This test checks that the text from --set-file and the default from --unset are what
        // --save writes, and that a repeated save writes nothing.
        Fixture f;
        QCOMPARE(f.run({"--save"}).status, 0);
        const QString motd = f.tmp.filePath("motd");
        writeFile(motd, "Caf\xC3\xA9\nLine two\n");
        // The diff shows the motd text replacing "Welcome", and mp_c4timer moving from 35 to its
        // default 45.
        auto r = f.run({"--set-file", "motd=" + motd, "--unset", "mp_c4timer", "--diff"});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.out.contains("\n-Welcome\n+Caf\u00e9\n+Line two\r\n"), qPrintable(r.out));
        QVERIFY2(r.out.contains("\n-mp_c4timer 35\r\n+mp_c4timer 45\r\n"), qPrintable(r.out));
        QCOMPARE(f.run({"--set-file", "motd=" + motd, "--unset", "mp_c4timer", "--quiet", "--save"}).out,
                 QString());
        // The saved motd.txt holds é as the single byte that the Windows-1252 row reads back. Its
        // last line ends with CR LF.
        QCOMPARE(readFile(sys::join(f.folder, "motd.txt")), QByteArray("Caf\xE9\nLine two\r\n"));
        r = f.run({"--diff"});
        QCOMPARE(std::make_tuple(r.status, r.out), std::make_tuple(0, QString("No changes\n")));
        r = f.run({"--set-file", "motd=" + motd, "--save"});
        // Saving the same text again finds no bytes to change, and says that no file was written.
        QCOMPARE(r.out, "No changes in " + f.folder + "; no file was written.\n");
    }

    // --json: one document that a JSON reader takes, the texts with every character.
    void jsonKeepsEveryCharacter() {
        // A value in server.cfg that is out of range is reported, not refused. The settings array
        // marks it and names the file it came from.
        Fixture f;
        writeFile(sys::join(f.folder, "server.cfg"), "mp_c4timer 200\r\n");
        const auto r = f.run({"--json", "--set", "hostname=Tab\there", "--get", "hostname", "--get",
                              "mp_c4timer", "--get", "motd", "--list", "--diff"});
        QCOMPARE(r.status, 1);
        QJsonParseError error;
        const QJsonObject doc = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(doc["folder"].toString(), f.folder);
        const QJsonArray settings = doc["settings"].toArray();
        // Every key of --list, the texts of many lines included, then the three asked for.
        QCOMPARE(settings.size(), qsizetype(schema::rows().size()) + 3);
        const QJsonObject hostname = settings[settings.size() - 3].toObject();
        QCOMPARE(hostname["value"].toString(), "Tab\there");
        QCOMPARE(hostname["kind"].toString(), "text");
        QCOMPARE(hostname["file"].toString(), "autoexec.cfg");
        const QJsonObject c4 = settings[settings.size() - 2].toObject();
        QCOMPARE(c4["value"].toString(), "200");
        QCOMPARE(c4["outside_range"].toBool(), true);
        QCOMPARE(c4["file"].toString(), "server.cfg");
        QCOMPARE(c4["default"].toString(), "45");
        QCOMPARE(c4["min"].toInt(), 15);
        QCOMPARE(settings[settings.size() - 1].toObject()["value"].toString(), "Welcome");
        const QJsonObject diff = doc["diff"].toObject();
        QCOMPARE(diff["changes"].toBool(), true);
        QStringList files;
        for (const QJsonValue& file : diff["files"].toArray()) {
            files << file["file"].toString();
            if (file["file"] == "autoexec.cfg") {
                QVERIFY(file["diff"].toString().contains("\n+hostname \"Tab\there\"\r\n"));
                QVERIFY(file["after"].toString().contains("\r\nsv_region 3\r\n"));
                QCOMPARE(file["path"].toString(), sys::join(f.folder, "autoexec.cfg"));
            }
        }
        // The map rotation and the greeting nobody touched stay; the preferences are there to be made.
        QCOMPARE(files, (QStringList{"autoexec.cfg", "server.cfg", "listenserver.cfg", "vantrim.conf"}));
    }

    // The built program: --diff writes the files' own bytes, so that patch applied to a copy of the old
    // folder gives what --save writes, Windows-1252 and CR LF included; --set-file reads standard input.
    void diffAppliesWithPatch() {
        // This test runs the built program, applies its --diff output with patch to a copy of the
        // old folder, and compares the result with what --save writes.
        Fixture f;
        // The hostname holds the Windows-1252 byte E9, so the diff must carry the file's own bytes
        // rather than UTF-8 text.
        writeFile(sys::join(f.folder, "autoexec.cfg"), "hostname Caf\xE9\r\nmp_c4timer 35\r\n");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", f.prefsFolder);
        env.insert("XDG_DATA_HOME", f.tmp.filePath("data"));
        // The input is written to the program's standard input, and the channel is then closed.
        // This lets "--set-file motd=-" read to its end.
        const auto run = [&](const QStringList& args, const QByteArray& input = {}) {
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(QStringLiteral(VANTRIM_PROGRAM), QStringList{"--folder", f.folder} + args);
            p.write(input);
            p.closeWriteChannel();
            p.waitForFinished(30000);
            return std::make_pair(p.exitCode(), p.readAllStandardOutput());
        };
        // The copy is taken before any change, so patch works on the old files.
        QVERIFY(QProcess::execute("cp", {"-r", f.folder, f.tmp.filePath("old")}) == 0);
        const QStringList change{
            "--set", "hostname=Caf\u00e9 \u00e0 Paris", "--set", "mp_c4timer=50", "--set-file", "motd=-"};
        const QByteArray motd = "Bienvenue \xC3\xA0 tous\n";
        // The diff holds the hostname and the new motd in the files' single-byte form, as the
        // three checks after it show.
        const auto [status, diff] = run(change + QStringList{"--diff"}, motd);
        QCOMPARE(status, 1);
        QVERIFY(diff.contains("\n-hostname Caf\xE9\r\n"));
        QVERIFY(diff.contains("\xE9 \xE0 Paris"));
        QVERIFY(diff.contains("\n+Bienvenue \xE0 tous\r\n"));
        // The same change is saved quietly, with status 0 and no output.
        QCOMPARE(run(change + QStringList{"--quiet", "--save"}, motd), std::make_pair(0, QByteArray()));
        QProcess patch;
        patch.setWorkingDirectory(f.tmp.filePath("old"));
        // -p1 strips the a/ and b/ prefix from the diff's file names. --batch keeps patch from
        // asking questions.
        patch.start("patch", {"-p1", "--batch", "--quiet"});
        patch.write(diff);
        patch.closeWriteChannel();
        QVERIFY(patch.waitForFinished(30000));
        QCOMPARE(patch.exitCode(), 0);
        // Each file the save can write is identical in the patched copy and in the saved folder.
        for (const QString& name : saveFileNames())
            QCOMPARE(readFile(sys::join(f.tmp.filePath("old"), name)), readFile(sys::join(f.folder, name)));
        QCOMPARE(run({"--diff"}), std::make_pair(0, QByteArray("No changes\n")));
    }

    // The built program, with no display of any kind and the preferences and backups in the fixture.
    void programRunsWithoutDisplay() {
        // This test runs the built program with no display and checks a save, a read and a refused
        // save.
        Fixture f;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Removing these variables leaves Qt no display to connect to. The run must still save,
        // read and refuse bad values.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        env.insert("XDG_CONFIG_HOME", f.prefsFolder);
        env.insert("XDG_DATA_HOME", f.tmp.filePath("data"));
        const auto run = [&](const QStringList& args) {
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(QStringLiteral(VANTRIM_PROGRAM), QStringList{"--folder", f.folder} + args);
            const bool finished = p.waitForFinished(30000);
            return std::make_tuple(finished, p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                                   QString::fromUtf8(p.readAllStandardError()));
        };
        // The save reports the three files that changed and the preferences file under the
        // fixture's XDG_CONFIG_HOME.
        QCOMPARE(run({"--set", "hostname=Clan server", "--set", "mp_c4timer=45", "--save"}),
                 std::make_tuple(true, 0,
                                 "Saved in " + f.folder + ": autoexec.cfg, server.cfg, listenserver.cfg. " +
                                     "Preferences saved in " +
                                     Preferences(f.prefsFolder).filePath("vantrim") + ".\n",
                                 QString()));
        QCOMPARE(run({"--get", "hostname", "--get", "mp_c4timer"}),
                 std::make_tuple(true, 0, QString("Clan server\n45\n"), QString()));
        // The refused value gives status 2 and the range message, and the check after it shows
        // autoexec.cfg still holds 45.
        QCOMPARE(run({"--set", "mp_c4timer=200", "--save"}),
                 std::make_tuple(true, 2, QString(),
                                 QString("vantrim: mp_c4timer: 200 is out of range (15 to 90)\n")));
        QVERIFY(readFile(sys::join(f.folder, "autoexec.cfg")).contains("\r\nmp_c4timer 45\r\n"));
        // Backups go under XDG_DATA_HOME. Only the first save wrote, so there is exactly one set.
        QCOMPARE(testutil::backupSets(f.tmp.filePath("data/vantrim/backups")).size(), 1);
    }
};

// The test runs without a GUI application object, which the headless paths do not need.
QTEST_GUILESS_MAIN(HeadlessTest)
#include "test_headless.moc"
