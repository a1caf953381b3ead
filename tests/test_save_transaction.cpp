// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the game files all or none: refusals before anything is touched, failures part way that
// are put back, Saves killed at every step (in a child process, as a power cut would end them) that
// the next start puts back, and the record that keeps two Saves apart.
#include "core/io/system.h"
#include "core/io/textfile.h"
#include "core/save/save.h"
#include "core/save/save_transaction.h"
#include "core/settings/setting.h"
#include "game_fixture.h"
#include "messages/messages.h"

#include <QDir>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testutil::readFile;
using testutil::writeFile;

namespace {
constexpr uid_t kOther = 65534;

const QStringList kNames{"mapcycle.txt", "motd.txt", "autoexec.cfg", "server.cfg", "listenserver.cfg"};
// listenserver.cfg does not exist before the Save: putting back deletes it.
const QByteArray kOld[] = {"de_dust\r\n", "Welcome\r\n", "fps_max 72\r\n", "hostname old\r\n", {}};
const QByteArray kNew[] = {"de_dust\r\nde_nuke\r\n", "Hello\r\n", "fps_max 100\r\n", "hostname new\r\n",
                           "hostname new\r\n"};

// What the test does at each step of a Save.
std::function<void(const char*)> g_onStep;
void onStep(const char* step) {
    if (g_onStep) g_onStep(step);
}

struct StepHook {
    explicit StepHook(std::function<void(const char*)> f) {
        g_onStep = std::move(f);
        savetxn::setStepHook(onStep);
    }
    ~StepHook() {
        savetxn::setStepHook(nullptr);
        g_onStep = nullptr;
    }
};

struct Folder : GameFixture {
    Folder() {
        for (int i = 0; i < 4; ++i)
            writeFile(file(kNames[i]), kOld[i]);
    }
    bool backUp() { return backups.backUp(game, kNames); }
    std::vector<FileChange> changes() const {
        std::vector<FileChange> out;
        for (int i = 0; i < kNames.size(); ++i)
            out.push_back({kNames[i], kNew[i]});
        return out;
    }
    ReplaceOutcome replace() { return replaceFiles(game, changes(), backups.lastSet()); }
    QString record() const { return saveRecordPath(backups.root(), game); }
    // -1: every file as before; 1: every file new; 0: anything else.
    int whole() const {
        bool allOld = true;
        bool allNew = true;
        for (int i = 0; i < kNames.size(); ++i) {
            const bool exists = QFileInfo(file(kNames[i])).isFile();
            const QByteArray bytes = readFile(file(kNames[i]));
            allOld = allOld && (i == 4 ? !exists : exists && bytes == kOld[i]);
            allNew = allNew && exists && bytes == kNew[i];
        }
        return allOld ? -1 : allNew ? 1 : 0;
    }
    // Every file whole, old or new, one by one.
    bool eachWhole() const {
        for (int i = 0; i < kNames.size(); ++i) {
            const bool exists = QFileInfo::exists(file(kNames[i]));
            const QByteArray bytes = readFile(file(kNames[i]));
            if (!(exists && bytes == kNew[i]) && !(i == 4 ? !exists : exists && bytes == kOld[i]))
                return false;
        }
        return true;
    }
    QStringList passing() const {
        return QDir(game).entryList(QDir::AllEntries | QDir::Hidden | QDir::System).filter(".vantrim-new");
    }
};

QByteArray raw(const QString& path) {
    return QFile::encodeName(path);
}

// Runs `work` in a child process and returns how it ended: the signal that ended it, or 0.
int inChild(const std::function<void()>& work) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        work();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}
// A Save of every file in a child that is killed once `files` of them are replaced.
void killAfter(Folder& f, int files) {
    inChild([&] {
        int seen = 0;
        StepHook hook([&](const char*) {
            if (seen++ == files) ::raise(SIGKILL);
        });
        f.replace();
    });
}
} // namespace

class TestSaveTransaction : public QObject {
    Q_OBJECT
  private slots:
    // A backup that cannot be written says the system's reason, and Save's message carries it: a full
    // disk is told as one, not as "could not be backed up" alone.
    void backupFailureSaysWhy() {
        GameFixture f;
        QVERIFY(testutil::writeFile(f.file("autoexec.cfg"), QByteArray(4096, 'x')));
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 1024;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool backedUp = f.backups.backUp(f.game, saveFileNames());
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldSignal);
        QVERIFY(!backedUp);
        QCOMPARE(f.backups.lastFault().error, EFBIG);

        SaveOutcome full{
            .ok = false, .result = SaveOutcome::Result::BackupFailed, .backupSet = "/b/20260101-000000000"};
        full.files.cause = textfile::faultOf(ENOSPC);
        QCOMPARE(
            saveMessage(full, f.game).text,
            QString("The old files could not be backed up to /b/20260101-000000000: the disk is full.\r\n"
                    "Nothing was saved."));
    }

    void refusedBeforeAnythingIsTouched_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("cause");
        QTest::newRow("write-protected") << "write-protected"
                                         << "server.cfg" << int(textfile::Fault::WriteProtected);
        QTest::newRow("another account's link") << "foreign link"
                                                << "autoexec.cfg" << int(textfile::Fault::ForeignLink);
        QTest::newRow("a folder in its place") << "folder"
                                               << "motd.txt" << int(textfile::Fault::NotAFile);
        QTest::newRow("a device in the place of a missing file")
            << "device"
            << "listenserver.cfg" << int(textfile::Fault::NotAFile);
        QTest::newRow("changed after the backup") << "changed"
                                                  << "" << int(textfile::Fault::None);
        QTest::newRow("not in the backup") << "not backed up"
                                           << "" << int(textfile::Fault::None);
    }
    void refusedBeforeAnythingIsTouched() {
        QFETCH(QString, fault);
        QFETCH(QString, file);
        QFETCH(int, cause);
        if (fault == "foreign link" && ::geteuid() != 0) QSKIP("making a link of another account needs root");
        Folder f;
        QVERIFY(f.backUp());
        const QString path = f.file(file);
        const QString outside = f.root.filePath("elsewhere.cfg");
        if (fault == "write-protected") QCOMPARE(::chmod(raw(path), 0444), 0);
        if (fault == "foreign link") {
            QVERIFY(writeFile(outside, kOld[2]));
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::link(outside, path));
            QCOMPARE(::lchown(raw(path), kOther, kOther), 0);
        }
        if (fault == "folder") QVERIFY(QFile::remove(path) && QDir().mkdir(path));
        if (fault == "device") QVERIFY(QFile::link("/dev/null", path));
        if (fault == "changed") QVERIFY(writeFile(f.file("autoexec.cfg"), "edited by hand\r\n"));
        std::vector<FileChange> changes = f.changes();
        if (fault == "not backed up") changes.push_back({"custom.cfg", QByteArray("x")});
        const QStringList before = f.state();

        const ReplaceOutcome outcome = replaceFiles(f.game, changes, f.backups.lastSet());
        QVERIFY(!outcome.ok);
        QVERIFY(outcome.putBack);
        QCOMPARE(outcome.file, file);
        QCOMPARE(int(outcome.cause.fault), cause);
        const QString message = replaceFailure(outcome, f.game);
        QVERIFY2(message.endsWith("The files in " + f.game + " are as they were."), qPrintable(message));
        if (!file.isEmpty())
            QVERIFY2(message.startsWith(file + " could not be written: "), qPrintable(message));
        // Not one file touched, no record, nothing left beside them.
        QCOMPARE(f.state(), before);
        QVERIFY(!QFileInfo::exists(f.record()));
        QCOMPARE(f.passing(), QStringList());
        if (fault == "foreign link") QCOMPARE(readFile(outside), kOld[2]);
    }

    void failurePartWayIsPutBack_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("cause");
        QTest::addColumn<bool>("putBack");
        // Each fault arrives once two files are replaced, as another program or a full disk would
        // bring it: after the checks passed.
        QTest::newRow("write-protected") << "write-protected"
                                         << "autoexec.cfg" << int(textfile::Fault::WriteProtected) << true;
        // Another program took the file away and left a folder: the old file cannot go back there
        // until the folder goes; the next start does it.
        QTest::newRow("a folder in its place") << "folder"
                                               << "autoexec.cfg" << int(textfile::Fault::NotAFile) << false;
        QTest::newRow("file too large") << "size limit"
                                        << "autoexec.cfg" << int(textfile::Fault::Other) << true;
        QTest::newRow("written in place, file too large")
            << "in place"
            << "autoexec.cfg" << int(textfile::Fault::Other) << true;
        QTest::newRow("the last, a new file, is refused")
            << "last folder"
            << "listenserver.cfg" << int(textfile::Fault::NotAFile) << true;
    }
    void failurePartWayIsPutBack() {
        QFETCH(QString, fault);
        QFETCH(QString, file);
        QFETCH(int, cause);
        QFETCH(bool, putBack);
        Folder f;
        QVERIFY(f.backUp());
        const QString path = f.file(file);
        const struct stat before = [&] {
            struct stat st {};
            ::stat(raw(f.file("motd.txt")), &st);
            return st;
        }();
        if (fault == "in place") QVERIFY(QDir().mkdir(textfile::passingName(path)));
        int replaced = 0;
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        {
            StepHook hook([&](const char* step) {
                if (QByteArray(step) != "file replaced") return;
                const int wanted = fault == "last folder" ? 4 : 2;
                if (++replaced != wanted) return;
                if (fault == "write-protected") ::chmod(raw(path), 0444);
                if (fault == "folder" || fault == "last folder") {
                    QFile::remove(path);
                    QDir().mkdir(path);
                }
                if (fault == "size limit" || fault == "in place") {
                    rlimit l = saved;
                    l.rlim_cur = rlim_t(kNew[2].size() - 1);
                    ::setrlimit(RLIMIT_FSIZE, &l);
                }
            });
            const ReplaceOutcome outcome = f.replace();
            ::setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, oldSignal);
            QVERIFY(!outcome.ok);
            QCOMPARE(outcome.file, file);
            QCOMPARE(int(outcome.cause.fault), cause);
            QCOMPARE(outcome.putBack, putBack);
            const QString message = replaceFailure(outcome, f.game);
            QVERIFY2(message.startsWith(file + " could not be written: "), qPrintable(message));
            if (putBack)
                QVERIFY2(message.endsWith("are as they were."), qPrintable(message));
            else
                QVERIFY2(
                    message.contains(f.backups.lastSet() + "; Settings > Restore backup... puts them back."),
                    qPrintable(message));
        }
        // What could not be put back is the next start's to do.
        QCOMPARE(QFileInfo::exists(f.record()), !putBack);
        if (!putBack) {
            QCOMPARE(readFile(f.file("mapcycle.txt")), kOld[0]);
            QVERIFY(QDir().rmdir(path));
            QVERIFY(recoveryMessage(recoverUnfinishedSave(f.backups.root(), f.game, kNames), f.game)
                        .text.contains("(autoexec.cfg)"));
        }
        if (fault == "last folder") QVERIFY(QDir().rmdir(path));
        if (fault == "write-protected") QCOMPARE(::chmod(raw(path), 0644), 0);
        if (fault == "in place") QVERIFY(QDir().rmdir(textfile::passingName(path)));
        // Every file as before, the one that did not exist gone again, the same file system entries
        // kept where a file was put back in place.
        QCOMPARE(f.whole(), -1);
        QCOMPARE(f.passing(), QStringList());
        QVERIFY(!QFileInfo::exists(f.record()));
        struct stat after {};
        ::stat(raw(f.file("motd.txt")), &after);
        QCOMPARE(after.st_mode, before.st_mode);
    }

    void killedAtEveryStep_data() {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("replaced") << false;
        QTest::newRow("server.cfg written in place") << true;
    }
    void killedAtEveryStep() {
        // A Save killed at each of its steps in turn: every file whole, old or new; the next start
        // puts the folder back and says so once, except after the record is gone, when the Save is
        // complete.
        QFETCH(bool, inPlace);
        int steps = 0;
        {
            Folder f;
            QVERIFY(f.backUp());
            StepHook hook([&](const char*) { ++steps; });
            QVERIFY(f.replace().ok);
            QCOMPARE(f.whole(), 1);
        }
        QCOMPARE(steps, 8); // the record, five files, the folders synced, the record removed
        for (int k = 0; k < steps; ++k) {
            Folder f;
            QVERIFY(f.backUp());
            const int signal = inChild([&] {
                if (inPlace) QDir().mkdir(textfile::passingName(f.file("server.cfg")));
                int seen = 0;
                StepHook hook([&](const char*) {
                    if (seen++ == k) ::raise(SIGKILL);
                });
                f.replace();
            });
            QCOMPARE(signal, SIGKILL);
            QVERIFY2(f.eachWhole(), qPrintable(QString("killed at step %1").arg(k)));
            const RecoveryReport report = recoverUnfinishedSave(f.backups.root(), f.game, kNames);
            if (k == steps - 1) {
                QCOMPARE(recoveryMessage(report, f.game).text, QString());
                QCOMPARE(f.whole(), 1);
            } else {
                QVERIFY2(recoveryMessage(report, f.game)
                             .text.startsWith("The last Save into " + f.game + " did not finish"),
                         qPrintable(recoveryMessage(report, f.game).text));
                QVERIFY(!report.failed);
                QCOMPARE(recoveryMessage(report, f.game).title, QString("Save did not finish"));
                QCOMPARE(f.whole(), -1);
                // Once only.
                QCOMPARE(
                    recoveryMessage(recoverUnfinishedSave(f.backups.root(), f.game, kNames), f.game).text,
                    QString());
            }
            QVERIFY(!QFileInfo::exists(f.record()));
            const QStringList left = f.passing();
            QVERIFY2(left.isEmpty() || (inPlace && left.size() == 1), qPrintable(left.join(' ')));
        }
    }

    void killedWhileWritingAFile() {
        // The power goes while a passing file is half written: the limit on the size of a file ends the
        // child in the middle of autoexec.cfg's. The next start removes the half file and puts back the
        // two files already replaced.
        Folder f;
        QVERIFY(f.backUp());
        const int signal = inChild([&] {
            std::signal(SIGXFSZ, SIG_DFL);
            StepHook hook([&](const char*) {
                static int replaced = 0;
                if (++replaced != 3) return; // the record, mapcycle.txt, motd.txt
                const rlimit l{rlim_t(kNew[2].size() - 2), RLIM_INFINITY};
                ::setrlimit(RLIMIT_FSIZE, &l);
            });
            f.replace();
        });
        QCOMPARE(signal, SIGXFSZ);
        QVERIFY(f.eachWhole());
        QCOMPARE(f.passing().size(), 1);
        QCOMPARE(readFile(f.file(kNames[0])), kNew[0]);
        const RecoveryReport report = recoverUnfinishedSave(f.backups.root(), f.game, kNames);
        QVERIFY2(recoveryMessage(report, f.game).text.contains("(mapcycle.txt, motd.txt)"),
                 qPrintable(recoveryMessage(report, f.game).text));
        QCOMPARE(f.whole(), -1);
        QCOMPARE(f.passing(), QStringList());
    }

    void leftoversWithoutARecord() {
        // Passing files of programs no longer running are what an unfinished Save left: removed and
        // reported. One of a program still running (process 1) is its Save under way.
        Folder f;
        const pid_t gone = ::fork(); // a process id that is free once it has ended
        if (gone == 0) ::_exit(0);
        ::waitpid(gone, nullptr, 0);
        const QString legacy = f.file("autoexec.cfg.vantrim-new");
        const QString dead = f.file("server.cfg.vantrim-new-" + QString::number(gone));
        const QString running = f.file("motd.txt.vantrim-new-1");
        const QString mine = f.file("autoexec.cfg.vantrim-new-12x");
        for (const QString& p : {legacy, dead, running, mine})
            QVERIFY(writeFile(p, "half"));
        const RecoveryReport report = recoverUnfinishedSave(f.backups.root(), f.game, kNames);
        QVERIFY2(recoveryMessage(report, f.game).text.startsWith("A Save into " + f.game + " did not finish"),
                 qPrintable(recoveryMessage(report, f.game).text));
        QVERIFY(recoveryMessage(report, f.game).text.contains("autoexec.cfg.vantrim-new"));
        QVERIFY(recoveryMessage(report, f.game).text.contains(QFileInfo(dead).fileName()));
        QVERIFY(!QFileInfo::exists(legacy));
        QVERIFY(!QFileInfo::exists(dead));
        QVERIFY(QFileInfo::exists(running));
        QVERIFY(QFileInfo::exists(mine)); // not a passing name: the user's own file
        // Nothing more to say the second time.
        QCOMPARE(recoveryMessage(recoverUnfinishedSave(f.backups.root(), f.game, kNames), f.game).text,
                 QString());
    }

    void twoSavesAtOnce() {
        // While a Save holds its record, a second Save into the folder is refused and a start-up leaves
        // the folder alone; after it, both go ahead.
        Folder f;
        QVERIFY(f.backUp());
        ReplaceOutcome second;
        RecoveryReport meanwhile;
        {
            StepHook hook([&](const char* step) {
                if (QByteArray(step) != "record written") return;
                second = replaceFiles(f.game, f.changes(), f.backups.lastSet());
                meanwhile = recoverUnfinishedSave(f.backups.root(), f.game, kNames);
            });
            QVERIFY(f.replace().ok);
        }
        QVERIFY(!second.ok);
        QCOMPARE(replaceFailure(second, f.game), "Another Save into " + f.game +
                                                     " is under way.\r\nThe files in " + f.game +
                                                     " are as they were.");
        QCOMPARE(recoveryMessage(meanwhile, f.game).text, QString());
        QCOMPARE(f.whole(), 1);
        QVERIFY(!QFileInfo::exists(f.record()));

        // A record nobody holds is an unfinished Save: a new Save waits for the start that puts it back.
        QVERIFY(writeFile(f.record(), "{}"));
        QVERIFY(f.backUp());
        const ReplaceOutcome refused = f.replace();
        QVERIFY(!refused.ok);
        QVERIFY(replaceFailure(refused, f.game).startsWith("An earlier Save into"));
    }

    void rollBackAfterTheFiles() {
        // The preferences fail after the game files are in place: the Save puts them back, and a
        // transaction dropped without commit does the same.
        for (const bool explicitly : {true, false}) {
            Folder f;
            QVERIFY(f.backUp());
            {
                SaveTransaction save(f.game, f.backups.lastSet());
                QVERIFY(save.replace(f.changes()).ok);
                QCOMPARE(f.whole(), 1);
                QVERIFY(QFileInfo::exists(f.record()));
                if (explicitly) QVERIFY(save.rollBack().ok);
            }
            QCOMPARE(f.whole(), -1);
            QVERIFY(!QFileInfo::exists(f.record()));
        }
    }

    void recoveryPutsBackOnlyWhatTheSaveWrote_data() {
        QTest::addColumn<QString>("since");
        QTest::addColumn<bool>("putBack");
        QTest::newRow("as the Save left it") << "untouched" << true;
        QTest::newRow("edited by hand") << "edited" << false;
        QTest::newRow("another Save finished") << "other save" << false;
        // Making it again overwrites nothing.
        QTest::newRow("deleted") << "deleted" << true;
    }
    void recoveryPutsBackOnlyWhatTheSaveWrote() {
        // A Save killed after three files; then motd.txt changes (or not) before the next start. Only
        // a file that holds the killed Save's bytes is put back: anything else is kept and said.
        QFETCH(QString, since);
        QFETCH(bool, putBack);
        Folder f;
        QVERIFY(f.backUp());
        killAfter(f, 3); // mapcycle.txt, motd.txt, autoexec.cfg replaced
        const QByteArray edited = "Hello, edited after the crash\r\n";
        if (since == "edited" || since == "other save") QVERIFY(writeFile(f.file("motd.txt"), edited));
        if (since == "deleted") QVERIFY(QFile::remove(f.file("motd.txt")));
        const RecoveryReport report = recoverUnfinishedSave(f.backups.root(), f.game, kNames);
        const QString told = recoveryMessage(report, f.game).text;
        QCOMPARE(readFile(f.file("mapcycle.txt")), kOld[0]);
        QCOMPARE(readFile(f.file("autoexec.cfg")), kOld[2]);
        if (putBack) {
            QCOMPARE(readFile(f.file("motd.txt")), kOld[1]);
            QCOMPARE(report.kept, QStringList());
        } else {
            QCOMPARE(report.kept, QStringList{"motd.txt"});
            QCOMPARE(QFileInfo::exists(f.file("motd.txt")), since != "deleted");
            if (since != "deleted") QCOMPARE(readFile(f.file("motd.txt")), edited);
            QVERIFY2(told.contains("motd.txt changed since that Save, so Vantrim left it as it is now."),
                     qPrintable(told));
        }
        QVERIFY2(told.contains(putBack ? "(mapcycle.txt, motd.txt, autoexec.cfg)"
                                       : "(mapcycle.txt, autoexec.cfg)"),
                 qPrintable(told));
        QVERIFY(!QFileInfo::exists(f.record()));
    }

    void recoveryOfAFileWrittenInPlace_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("putBack");
        QTest::newRow("first page new") << "first page" << true;
        QTest::newRow("first two pages new, not yet cut to size") << "two pages" << true;
        QTest::newRow("a page not yet on the disk") << "zero page" << true;
        QTest::newRow("old, one byte edited") << "edited old" << false;
        QTest::newRow("new, one byte edited") << "edited new" << false;
    }
    void recoveryOfAFileWrittenInPlace() {
        // server.cfg of three pages, written in place by a Save that was cut off: what it may hold then
        // (pages of the new and of the old file, zeros) is put back; anything else was edited since.
        QFETCH(QString, state);
        QFETCH(bool, putBack);
        Folder f;
        const QByteArray old = QByteArray(10000, 'o') + "\r\n";
        const QByteArray fresh = QByteArray(9000, 'n') + "\r\n";
        QVERIFY(writeFile(f.file("server.cfg"), old));
        QVERIFY(f.backUp());
        inChild([&] {
            StepHook hook([](const char*) { ::raise(SIGKILL); });
            replaceFiles(f.game, {{"server.cfg", fresh}}, f.backups.lastSet());
        });
        QByteArray now = old;
        if (state == "first page") now.replace(0, 4096, fresh.left(4096));
        if (state == "two pages") now.replace(0, 8192, fresh.left(8192));
        if (state == "zero page") now = fresh.left(4096) + QByteArray(4096, '\0') + old.mid(8192);
        if (state == "edited old") now[5000] = 'x';
        if (state == "edited new") (now = fresh)[10] = 'x';
        QVERIFY(writeFile(f.file("server.cfg"), now));
        const RecoveryReport report = recoverUnfinishedSave(f.backups.root(), f.game, kNames);
        QCOMPARE(readFile(f.file("server.cfg")), putBack ? old : now);
        QCOMPARE(report.kept, putBack ? QStringList() : QStringList{"server.cfg"});
        QVERIFY(!QFileInfo::exists(f.record()));
    }

    void recoveryRaceRecoversOnce() {
        // One start puts back a killed Save, and is paused while it holds the folder; a Save meanwhile
        // is refused, not undone later. After it, the Save goes through and stays.
        GameFixture f;
        f.settings.setText(Setting::ServerName, "Before");
        QVERIFY(f.save().ok);
        f.settings.setText(Setting::ServerName, "Killed");
        f.settings.markChanged(Setting::ServerName);
        inChild([&] {
            StepHook hook([](const char* step) {
                if (QByteArray(step) == "file replaced") ::raise(SIGKILL);
            });
            f.save();
        });
        QVERIFY(QFileInfo::exists(saveRecordPath(f.backups.root(), f.game)));
        const pid_t recovering = ::fork();
        if (recovering == 0) {
            StepHook hook([](const char* step) {
                if (QByteArray(step) == "recovery under way") ::raise(SIGSTOP);
            });
            recoverUnfinishedSave(f.backups.root(), f.game, saveFileNames());
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(recovering, &status, WUNTRACED);
        QVERIFY(WIFSTOPPED(status));
        f.settings.setText(Setting::ServerName, "Later");
        const SaveOutcome meanwhile = f.save();
        ::kill(recovering, SIGCONT);
        ::waitpid(recovering, &status, 0);
        QVERIFY(WIFEXITED(status));
        QVERIFY(!meanwhile.ok);
        QCOMPARE(int(meanwhile.result), int(SaveOutcome::Result::Locked));
        QCOMPARE(saveMessage(meanwhile, f.game).text,
                 "Another Save into " + f.game + " is under way.\r\nNothing was saved.");
        QVERIFY(readFile(f.file("server.cfg")).contains("\nhostname Before\r\n"));
        const SaveOutcome later = f.save();
        QVERIFY(later.ok);
        QCOMPARE(int(later.recovered.found), int(RecoveryReport::Found::Nothing));
        QVERIFY(readFile(f.file("server.cfg")).contains("\nhostname Later\r\n"));
        QCOMPARE(int(recoverUnfinishedSave(f.backups.root(), f.game, saveFileNames()).found),
                 int(RecoveryReport::Found::Nothing));
        QVERIFY(readFile(f.file("server.cfg")).contains("\nhostname Later\r\n"));
    }

    void saveChecksTheFilesUnderTheLock() {
        // The settings were read from files that another program changed since: nothing is written,
        // and the changed file is named.
        GameFixture f;
        QVERIFY(f.save().ok);
        const QHash<QString, QByteArray> seen = fileFingerprints(f.game);
        const QByteArray edited = readFile(f.file("server.cfg")) + "sv_region 3\r\n";
        QVERIFY(writeFile(f.file("server.cfg"), edited));
        const QStringList before = f.state();
        f.settings.setText(Setting::ServerName, "Mine");
        f.settings.markChanged(Setting::ServerName);
        const SaveOutcome outcome = saveFiles(f.settings, f.game, f.prefs, f.backups, &seen);
        QVERIFY(!outcome.ok);
        QCOMPARE(int(outcome.result), int(SaveOutcome::Result::ChangedOnDisk));
        QCOMPARE(outcome.changedFiles, QStringList{"server.cfg"});
        QCOMPARE(f.state(), before);
        QCOMPARE(
            saveMessage(outcome, f.game).text,
            "server.cfg changed on disk after Vantrim read it, by another program.\r\nNothing was saved.");
    }

    // The command line reads the files once, under the lock, and Save works from those bytes: what
    // another program did to a file since is found by what the file holds now, whether it was written
    // in place, replaced or removed.
    void saveOfWhatWasReadSeesChanges_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("changed");
        QTest::newRow("untouched") << "untouched" << QStringList{};
        QTest::newRow("written in place") << "in place" << QStringList{"server.cfg"};
        QTest::newRow("replaced by other bytes") << "replaced" << QStringList{"server.cfg"};
        QTest::newRow("replaced by the same bytes") << "same bytes" << QStringList{};
        QTest::newRow("removed") << "removed" << QStringList{"server.cfg"};
        QTest::newRow("made where there was none") << "made" << QStringList{"listenserver.cfg"};
    }
    void saveOfWhatWasReadSeesChanges() {
        QFETCH(QString, how);
        QFETCH(QStringList, changed);
        GameFixture f;
        QVERIFY(f.save().ok);
        if (how == "made") QVERIFY(QFile::remove(f.file("listenserver.cfg")));
        const QStringList setsBefore = testutil::backupSetPaths(f.backups.root());
        FolderLock lock(f.backups.root(), f.game);
        QVERIFY(lock.acquire(0));
        const FolderSnapshot files = readSaveFiles(f.game);
        const QByteArray server = readFile(f.file("server.cfg"));
        const auto replaceWith = [&](const QByteArray& bytes) {
            QVERIFY(writeFile(f.file("server.cfg.other"), bytes));
            QVERIFY(::rename(QFile::encodeName(f.file("server.cfg.other")).constData(),
                             QFile::encodeName(f.file("server.cfg")).constData()) == 0);
        };
        if (how == "in place") QVERIFY(writeFile(f.file("server.cfg"), server + "sv_region 3\r\n"));
        if (how == "replaced") replaceWith(server + "sv_region 3\r\n");
        if (how == "same bytes") replaceWith(server);
        if (how == "removed") QVERIFY(QFile::remove(f.file("server.cfg")));
        if (how == "made") QVERIFY(writeFile(f.file("listenserver.cfg"), "sv_region 3\r\n"));
        const QStringList before = f.state();
        f.settings.setText(Setting::ServerName, "Mine");
        f.settings.markChanged(Setting::ServerName);

        const SaveOutcome outcome = saveFiles(f.settings, files, f.prefs, f.backups, lock);
        if (!changed.isEmpty()) {
            QVERIFY(!outcome.ok);
            QCOMPARE(int(outcome.result), int(SaveOutcome::Result::ChangedOnDisk));
            QCOMPARE(outcome.changedFiles, changed);
            // Nothing written, and no set made of bytes the folder no longer holds.
            QCOMPARE(f.state(), before);
            QCOMPARE(testutil::backupSetPaths(f.backups.root()), setsBefore);
            return;
        }
        QVERIFY(outcome.ok);
        QVERIFY(readFile(f.file("server.cfg")).contains("\nhostname Mine\r\n"));
        // The set holds what was read, which is what the folder held.
        const QStringList sets = testutil::backupSetPaths(f.backups.root());
        QCOMPARE(sets.size(), setsBefore.size() + 1);
        QCOMPARE(readFile(sys::join(sys::join(f.backups.root(), sets.last()), "server.cfg")), server);
        // What Save reports the folder holds now is what the next read finds.
        QCOMPARE(outcome.fingerprints, fileFingerprints(f.game));
    }

    void recordsNotTheUsersOwn_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("why");
        QTest::newRow("another account's") << "foreign"
                                           << "it belongs to another account";
        QTest::newRow("a link") << "link"
                                << "it is a symbolic link, which Vantrim never makes";
        QTest::newRow("in a folder others may write")
            << "open folder"
            << "the backups folder can be written by other accounts";
        QTest::newRow("naming a set outside the backups folder")
            << "outside set"
            << "Damaged: its manifest belongs to another account, so Vantrim did not make it.";
        QTest::newRow("cut short") << "cut short"
                                   << "cannot be read: it is cut short or damaged";
    }
    void recordsNotTheUsersOwn() {
        // A record is used only when it is the user's own, in a folder only the user writes, and names
        // a set there: otherwise the game folder stays as it is and the user is told why.
        QFETCH(QString, how);
        QFETCH(QString, why);
        Folder f;
        QVERIFY(f.backUp());
        killAfter(f, 2); // mapcycle.txt, motd.txt replaced
        const QString record = f.record();
        if (how == "foreign") QCOMPARE(::chown(raw(record), kOther, kOther), 0);
        if (how == "link") {
            QVERIFY(QFile::rename(record, record + ".real"));
            QVERIFY(QFile::link(record + ".real", record));
        }
        if (how == "open folder") QCOMPARE(::chmod(raw(f.backups.root()), 0777), 0);
        if (how == "outside set" || how == "cut short") {
            QByteArray text = readFile(record);
            if (how == "cut short")
                text.chop(text.size() / 2);
            else
                text.replace(f.backups.lastSet().toUtf8(),
                             (f.root.path() + "/elsewhere/20260101-000000000").toUtf8());
            QVERIFY(writeFile(record, text));
        }
        for (int start = 0; start < 2; ++start) {
            const RecoveryReport report = recoverUnfinishedSave(f.backups.root(), f.game, kNames);
            const QString told = recoveryMessage(report, f.game).text;
            // Said with the reason; said again at the next start only while the record stays in use.
            if (start == 0 || how == "open folder" || how == "cut short" || how == "outside set")
                QVERIFY2(told.contains(why), qPrintable(told));
            else
                QCOMPARE(told, QString());
            QVERIFY(told.isEmpty() || told.contains(f.game));
            QCOMPARE(readFile(f.file("mapcycle.txt")), kNew[0]);
            QCOMPARE(readFile(f.file("motd.txt")), kNew[1]);
        }
        // The user's next Save goes over a record it cannot use.
        if (how == "cut short" || how == "outside set") {
            QVERIFY(f.save().ok);
            QVERIFY(!QFileInfo::exists(record));
        }
    }

    void ownLeftoversGoAtTheNextStart() {
        // A record half made and a scratch folder of the preferences, left by a killed Vantrim: removed
        // once older than a minute. Anything else, or younger, stays.
        Folder f;
        QTemporaryDir temp;
        const QByteArray oldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", temp.path().toUtf8());
        QVERIFY(QDir().mkpath(f.backups.root()));
        const QString half = f.record() + ".4242";
        const QString young = f.record() + ".4343";
        const QString other = sys::join(f.backups.root(), "notes.json.4242");
        const QString scratch = temp.filePath("vantrim-Ab12Cd");
        const QString session = temp.filePath("vantrim-session-Ab12Cd");
        for (const QString& p : {half, young, other})
            QVERIFY(writeFile(p, "{"));
        for (const QString& p : {scratch, session}) {
            QVERIFY(QDir().mkpath(p));
            QVERIFY(writeFile(p + "/made.conf", "[init]\n"));
        }
        const timespec aged[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
        for (const QString& p : {half, other, scratch, session})
            QCOMPARE(::utimensat(AT_FDCWD, raw(p), aged, AT_SYMLINK_NOFOLLOW), 0);
        removeOwnLeftovers(f.backups.root());
        if (oldTemp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTemp);
        QVERIFY(!QFileInfo::exists(half));
        QVERIFY(!QFileInfo::exists(scratch));
        QVERIFY(QFileInfo::exists(young));
        QVERIFY(QFileInfo::exists(other));
        QVERIFY(QFileInfo::exists(session));
    }

    void recoveryThatCannotPutBack() {
        // A file of the killed Save that cannot be written back now: the user is told which and where
        // the old one is, and the record stays for the next start, which succeeds once it can.
        Folder f;
        QVERIFY(f.backUp());
        inChild([&] {
            int seen = 0;
            StepHook hook([&](const char*) {
                if (++seen == 4) ::raise(SIGKILL); // after mapcycle.txt, motd.txt, autoexec.cfg
            });
            f.replace();
        });
        QCOMPARE(::chmod(raw(f.file("motd.txt")), 0444), 0);
        const RecoveryReport report = recoverUnfinishedSave(f.backups.root(), f.game, kNames);
        QVERIFY(report.failed);
        QVERIFY2(recoveryMessage(report, f.game)
                     .text.contains("could not put back motd.txt: the file is write-protected."),
                 qPrintable(recoveryMessage(report, f.game).text));
        QVERIFY(recoveryMessage(report, f.game).text.contains(f.backups.lastSet()));
        QVERIFY(QFileInfo::exists(f.record()));
        QCOMPARE(readFile(f.file("mapcycle.txt")), kOld[0]);
        QCOMPARE(::chmod(raw(f.file("motd.txt")), 0644), 0);
        const RecoveryReport again = recoverUnfinishedSave(f.backups.root(), f.game, kNames);
        QVERIFY(!again.failed);
        QVERIFY2(recoveryMessage(again, f.game).text.contains("(motd.txt)"),
                 qPrintable(recoveryMessage(again, f.game).text));
        QCOMPARE(f.whole(), -1);
        QVERIFY(!QFileInfo::exists(f.record()));
    }
};

QTEST_GUILESS_MAIN(TestSaveTransaction)
#include "test_save_transaction.moc"
