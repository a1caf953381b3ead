// SPDX-License-Identifier: GPL-3.0-or-later
// Save through the real window with each of its steps made to fail in turn: the one error box, whole
// files, the new content before the failure and the old after it, untouched preferences and window,
// and a second Save that succeeds once the fault is gone.
#include "core/files/config_writer.h"
#include "core/files/mapcycle_motd.h"
#include "core/save/save_transaction.h"
#include "core/settings/setting.h"
#include "window_fixture.h"

#include <QCryptographicHash>
#include <QtTest>
#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using testutil::readFile;
using testutil::writeFile;

namespace {
const QStringList kGameFiles{"mapcycle.txt", "motd.txt", "autoexec.cfg", "server.cfg", "listenserver.cfg"};

// The console scripts hold only lines the program writes, so that a Save replaces them whole, and the
// game's runs agree on every value, so that all three hold the window's values after it.
const QByteArray kOld[] = {"de_dust\r\nfy_snow\r\n", "Welcome\r\n", "fps_max 72\r\nhostname old one\r\n",
                           "hostname old server\r\nmp_timelimit 30\r\n", "mp_timelimit 30\r\n"};

QByteArray newContent(const MainWindow& f, int i) {
    switch (i) {
    case 0:
        // The rotation keeps the order of the file Save found.
        return mapcycleBytes(f.model(), kOld[0]);
    case 1:
        return motdBytes(f.model());
    case 2:
        return autoexecCfg(f.model());
    default:
        return serverCfg(f.model());
    }
}

// A file-size limit for this process while it lives, as a full disk stops a writer; the signal that
// would end the process at the limit is ignored, so the write fails with an error instead.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit l = saved_;
        l.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &l) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, signal_);
    }
    bool ok() const { return ok_; }

  private:
    void (*signal_)(int);
    rlimit saved_{};
    bool ok_ = false;
};
} // namespace

class TestFaults : public QObject {
    Q_OBJECT
  private slots:
    void saveStepFails_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("target"); // the file, for the faults that aim at one
        QTest::addColumn<int>("written");    // how many game files hold the new content afterwards

        QTest::newRow("backup root is a file") << "backup root is a file" << QString() << 0;
        // A file that cannot be read stops Save before it writes anything.
        for (int i = 0; i < kGameFiles.size(); ++i)
            QTest::newRow(qPrintable("folder in place of " + kGameFiles[i]))
                << "folder in place" << kGameFiles[i] << 0;
        QTest::newRow("game folder removed") << "game folder removed" << QString() << 0;
        // All files or none: a failure part way puts back the files already replaced.
        QTest::newRow("config folder is a file") << "config folder is a file" << QString() << 0;
        QTest::newRow("disk full at autoexec.cfg") << "file size limit"
                                                   << "autoexec.cfg" << 0;
        QTest::newRow("disk full at the preferences") << "file size limit"
                                                      << "preferences" << 0;
    }

    void saveStepFails() {
        QFETCH(QString, fault);
        QFETCH(QString, target);
        QFETCH(int, written);

        WindowFixture fx;
        fx.makeGame(false, false, false);
        for (int i = 0; i < kGameFiles.size(); ++i)
            QVERIFY(writeFile(fx.file(kGameFiles[i]), kOld[i]));
        fx.storeGame(fx.game());
        QVERIFY(fx.prefs.write("vantrim", "settings", "Players", "12"));
        QVERIFY(fx.prefs.write("vantrim", "settings", "scrollred", "10"));
        QVERIFY(fx.prefs.write("vantrim", "settings", "Lan", "True"));
        MainWindow& f = fx.load();
        QVERIFY(fx.box.shown().empty());

        // Changes that every file and the preferences carry.
        f.model().setText(Setting::MaxPlayers, "16");
        QVERIFY(f.model().setNumber(Setting::TextRed, 200));
        f.model().setOn(Setting::MapCsBackalley, true);
        f.model().setText(Setting::MessageOfTheDay, "New message");
        f.model().setText(Setting::ServerName, "New server");
        if (target == "preferences") f.model().setText(Setting::StartMap, QString(8000, 'm'));
        for (int i = 0; i < kGameFiles.size(); ++i)
            QVERIFY(newContent(f, i) != kOld[i]);

        const QString prefsFile = fx.prefs.filePath("vantrim");
        const QByteArray prefsBefore = readFile(prefsFile);
        QVERIFY(prefsBefore.contains("players=12"));
        const QStringList before = snapshot(f);

        // The fault, and how it is taken away again: whatever stood in the way is parked beside it.
        QString blocked;
        if (fault == "backup root is a file") blocked = fx.backups.root();
        if (fault == "folder in place") blocked = fx.file(target);
        if (fault == "game folder removed") blocked = fx.game();
        if (fault == "config folder is a file") blocked = QFileInfo(prefsFile).absolutePath();
        const QString parked = blocked + ".parked";
        if (!blocked.isEmpty()) {
            if (QFileInfo::exists(blocked)) QVERIFY(QDir().rename(blocked, parked));
            if (fault == "folder in place") QVERIFY(QDir().mkdir(blocked));
            if (fault == "backup root is a file" || fault == "config folder is a file")
                QVERIFY(writeFile(blocked, "in the way"));
        }

        fx.box.clear();
        fx.box.answer(box::Yes);
        std::optional<FileSizeLimit> limit;
        if (fault == "file size limit") {
            // Below the failing file, above everything written before it.
            const qsizetype failing =
                target == "preferences" ? qsizetype(4096) : autoexecCfg(f.model()).size() - 1;
            for (int i = 0; i < written; ++i)
                QVERIFY(newContent(f, i).size() < failing);
            QVERIFY(prefsBefore.size() < failing);
            limit.emplace(failing);
            QVERIFY(limit->ok());
        }
        f.save();
        limit.reset();

        if (!blocked.isEmpty()) {
            if (fault == "folder in place") QVERIFY(QDir().rmdir(blocked));
            if (fault == "backup root is a file" || fault == "config folder is a file")
                QVERIFY(QFile::remove(blocked));
            // Save made nothing where the game folder was.
            QVERIFY(!QFileInfo::exists(blocked));
            if (QFileInfo::exists(parked)) QVERIFY(QDir().rename(parked, blocked));
        }

        // Exactly one box after the confirmation.
        QCOMPARE(fx.box.shown().size(), std::size_t(2));
        const auto& shown = fx.box.shown()[1];
        QCOMPARE(shown.style, 48);
        QCOMPARE(shown.title, QString("Error saving file"));
        if (fault == "backup root is a file") {
            // The folder's lock lives there too: it is what stops Save first.
            QVERIFY2(shown.prompt.startsWith("Vantrim cannot lock " + fx.backups.root() + "/lock-"),
                     qPrintable(shown.prompt));
            QVERIFY2(shown.prompt.contains(": not a directory."), qPrintable(shown.prompt));
            QVERIFY(shown.prompt.endsWith(".\r\nNothing was saved."));
        } else if (fault == "folder in place") {
            // Found unreadable before anything was backed up or written.
            QCOMPARE(shown.prompt, target + " in " + fx.game() +
                                       " cannot be read: a folder or other special file stands in its "
                                       "place.\r\nNothing was saved.");
        } else {
            // The message names what failed and says that the folder is as it was.
            const QString named =
                fault == "file size limit" && target == "autoexec.cfg" ? "autoexec.cfg could not be written: "
                : fault == "game folder removed"                       ? "mapcycle.txt could not be written: "
                                                 : "The preferences could not be written to ";
            QVERIFY2(shown.prompt.startsWith(named), qPrintable(shown.prompt));
            QVERIFY2(shown.prompt.endsWith("\r\nThe files in " + fx.game() + " are as they were."),
                     qPrintable(shown.prompt));
        }

        // Whole files only: new before the failure, old from it on, nothing left lying about.
        for (int i = 0; i < kGameFiles.size(); ++i)
            QCOMPARE(readFile(fx.file(kGameFiles[i])), i < written ? newContent(f, i) : kOld[i]);
        QCOMPARE(
            QDir(fx.game()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
            (QStringList{"autoexec.cfg", "cl_dlls", "listenserver.cfg", "mapcycle.txt", "motd.txt",
                         "server.cfg"}));
        QCOMPARE(readFile(prefsFile), prefsBefore);
        QCOMPARE(QDir(QFileInfo(prefsFile).absolutePath())
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList{"vantrim.conf"});
        QCOMPARE(fx.prefs.read("vantrim", "settings", "players"), QString("12"));
        QCOMPARE(Preferences(fx.root.filePath("config")).read("vantrim", "settings", "players"),
                 QString("12"));
        QCOMPARE(snapshot(f), before);

        // With the fault gone, Save goes through and writes everything anew.
        fx.box.clear();
        fx.box.answer(box::Yes);
        f.save();
        QCOMPARE(fx.box.shown().size(), std::size_t(2));
        QCOMPARE(fx.box.shown()[1].prompt, QString("Settings saved!"));
        for (int i = 0; i < kGameFiles.size(); ++i)
            QCOMPARE(readFile(fx.file(kGameFiles[i])), newContent(f, i));
        Preferences stored(fx.root.filePath("config"));
        QCOMPARE(stored.read("vantrim", "settings", "players"), QString("16"));
        QCOMPARE(stored.read("vantrim", "settings", "scrollred"), QString("200"));
        QCOMPARE(stored.read("vantrim", "settings", "map"), f.model().text(Setting::StartMap));
        QCOMPARE(snapshot(f), before);
    }

    void unfinishedSaveAtStart_data() {
        QTest::addColumn<QString>("left");
        QTest::newRow("killed after two files") << "record";
        QTest::newRow("killed before its record, a passing file left") << "passing file";
        QTest::newRow("nothing left") << "nothing";
    }
    void unfinishedSaveAtStart() {
        // A Save killed half way in another process: the window's start puts the folder back from the
        // backup and says so in one box, before it reads the files.
        QFETCH(QString, left);
        WindowFixture fx;
        fx.makeGame(false, false, false);
        for (int i = 0; i < kGameFiles.size(); ++i)
            QVERIFY(writeFile(fx.file(kGameFiles[i]), kOld[i]));
        fx.storeGame(fx.game());
        QVERIFY(fx.backups.backUp(fx.game(), kGameFiles));
        const QString passing = fx.file("server.cfg.vantrim-new");
        if (left == "record") {
            const pid_t child = ::fork();
            if (child == 0) {
                savetxn::setStepHook([](const char*) {
                    static int steps = 0;
                    if (++steps == 3) ::raise(SIGKILL); // the record, mapcycle.txt, motd.txt
                });
                std::vector<FileChange> changes;
                for (const QString& name : kGameFiles)
                    changes.push_back({name, QByteArray("new\r\n")});
                replaceFiles(fx.game(), changes, fx.backups.lastSet());
                ::_exit(0);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            QVERIFY(WIFSIGNALED(status));
            QCOMPARE(readFile(fx.file("motd.txt")), QByteArray("new\r\n"));
        }
        if (left == "passing file") QVERIFY(writeFile(passing, "half"));

        MainWindow& f = fx.load();
        for (int i = 0; i < kGameFiles.size(); ++i)
            QCOMPARE(readFile(fx.file(kGameFiles[i])), kOld[i]);
        QVERIFY(!QFileInfo::exists(passing));
        // What the window shows is what the files hold.
        QCOMPARE(f.model().text(Setting::MessageOfTheDay), QString("Welcome"));
        if (left == "nothing") {
            QVERIFY(fx.box.shown().empty());
            return;
        }
        QCOMPARE(fx.box.shown().size(), std::size_t(1));
        const auto& shown = fx.box.shown()[0];
        QCOMPARE(shown.title, QString("Save did not finish"));
        QCOMPARE(shown.style, 48);
        QVERIFY2(shown.prompt.contains(left == "record"
                                           ? "put back the files as they were before it (mapcycle.txt, "
                                             "motd.txt)"
                                           : "(server.cfg.vantrim-new)"),
                 qPrintable(shown.prompt));
        // Said once: a second start has nothing to tell.
        fx.box.clear();
        fx.load();
        QVERIFY(fx.box.shown().empty());
    }
};

QTEST_MAIN(TestFaults)
#include "test_faults.moc"
