// SPDX-License-Identifier: GPL-3.0-or-later
// Putting a backup set back: the folder's bytes as they were, files that did not exist gone again,
// the current files backed up first; sets of other folders and damaged sets shown but refused.
#include "core/io/system.h"
#include "core/save/restore.h"
#include "core/settings/setting.h"
#include "game_fixture.h"
#include "messages/messages.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

using testutil::readFile;
using testutil::writeFile;

using Folder = GameFixture;

class TestRestore : public QObject {
    Q_OBJECT
  private slots:
    void roundTrip() {
        Folder f;
        QVERIFY(writeFile(f.file("autoexec.cfg"), "bind x y\r\nfps_max 99\r\n"));
        const QStringList first = f.state();

        QVERIFY(saveFiles(f.settings, f.game, f.prefs, f.backups).ok);
        f.settings.setOn(Setting::FriendlyFire, false);
        QVERIFY(saveFiles(f.settings, f.game, f.prefs, f.backups).ok);
        const QStringList second = f.state();
        QVERIFY(second != first);

        // Newest first; the oldest set is the one made before the first Save.
        std::vector<BackupSet> sets = listBackupSets(f.backups, f.game);
        QCOMPARE(sets.size(), std::size_t(2));
        const BackupSet oldest = sets.back();
        QCOMPARE(oldest.files, QStringList{"autoexec.cfg"});
        QCOMPARE(oldest.absent, (QStringList{"mapcycle.txt", "motd.txt", "server.cfg", "listenserver.cfg"}));
        QVERIFY(!oldest.problem);
        QVERIFY(sets.front().time >= oldest.time);

        const RestoreOutcome restored = restoreBackupSet(oldest, f.game, f.backups);
        QVERIFY2(restored.ok, qPrintable(restoreMessage(restored, f.game).text));
        QCOMPARE(f.state(), first);
        // What was there before the restore is a set of its own, and can be put back in turn.
        sets = listBackupSets(f.backups, f.game);
        QCOMPARE(sets.size(), std::size_t(3));
        QVERIFY(restoreBackupSet(sets.front(), f.game, f.backups).ok);
        QCOMPARE(f.state(), second);
    }

    void notThroughAnotherAccountsLinkAtTheFoldersPath() {
        // The game folder was moved away; another account's link now stands at its old path. The set
        // made of the folder (rcon_password and all) goes nowhere.
        Folder f;
        QVERIFY(writeFile(f.file("server.cfg"), "rcon_password secret\r\n"));
        QVERIFY(saveFiles(f.settings, f.game, f.prefs, f.backups).ok);
        const BackupSet set = listBackupSets(f.backups, f.game).front();
        const QString moved = f.root.filePath("moved");
        QVERIFY(QDir().rename(f.game, moved));
        const QString theirs = f.root.filePath("theirs");
        QVERIFY(QDir().mkpath(sys::join(theirs, "cl_dlls")));
        QVERIFY(QFile::link(theirs, f.game));
        QCOMPARE(::lchown(QFile::encodeName(f.game).constData(), 65534, 65534), 0);
        const RestoreOutcome outcome = restoreBackupSet(set, f.game, f.backups);
        QVERIFY(!outcome.ok);
        QCOMPARE(int(outcome.result), int(RestoreOutcome::Result::Blocked));
        QCOMPARE(QDir(theirs).entryList(QDir::Files), QStringList());
    }

    void refused_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("problem");
        // Each in the game folder's own folder, and straight in the backups folder, where an earlier
        // version kept every set: the same checks either way.
        QTest::addColumn<bool>("earlier");
        const auto row = [](const char* name, const char* damage, const char* problem) {
            QTest::newRow(name) << QString(damage) << QString(problem) << false;
            QTest::addRow("%s (earlier layout)", name) << QString(damage) << QString(problem) << true;
        };
        row("another game folder", "folder", "Made for another game folder: ");
        row("a copy cut short", "cut", "Damaged: its copy of autoexec.cfg is missing or cut short.");
        row("no manifest", "manifest", "Damaged: it has no manifest that can be read.");
        row("a manifest naming another file", "name",
            "Damaged: its manifest names a file Vantrim does not write.");
        // What another account that may write the backups folder could plant.
        row("a set of another account", "foreign set", "Damaged: its folder belongs to another account");
        row("a copy of another account", "foreign copy",
            "Damaged: its copy of autoexec.cfg belongs to another account");
        row("a link inside the set", "link", "Damaged: it holds a symbolic link (autoexec.cfg)");
        row("a set that is a link", "set link", "Damaged: its folder is a symbolic link");
    }
    void refused() {
        QFETCH(QString, damage);
        QFETCH(QString, problem);
        QFETCH(bool, earlier);
        Folder f;
        QVERIFY(writeFile(f.file("autoexec.cfg"), "bind x y\r\n"));
        QVERIFY(f.backups.backUp(f.game, saveFileNames()));
        QString set = f.backups.lastSet();
        const QString manifest = sys::join(set, "manifest.json");
        const QString copy = sys::join(set, "autoexec.cfg");
        if (damage == "folder")
            QVERIFY(writeFile(manifest, readFile(manifest).replace(f.game.toUtf8(), "/elsewhere")));
        if (damage == "cut") QVERIFY(writeFile(copy, "bind"));
        if (damage == "manifest") QVERIFY(QFile::remove(manifest));
        if (damage == "name")
            QVERIFY(writeFile(manifest, readFile(manifest).replace("\"autoexec.cfg\"", "\"../x\"")));
        if (damage == "foreign set") QVERIFY(::chown(QFile::encodeName(set), 65534, 65534) == 0);
        if (damage == "foreign copy") QVERIFY(::chown(QFile::encodeName(copy), 65534, 65534) == 0);
        if (damage == "link") {
            // The same bytes, but through a link: what it names could change under the restore.
            QVERIFY(writeFile(f.root.filePath("planted"), readFile(copy)));
            QVERIFY(QFile::remove(copy));
            QVERIFY(QFile::link(f.root.filePath("planted"), copy));
        }
        if (damage == "set link") {
            QVERIFY(QDir().rename(set, f.root.filePath("real set")));
            QVERIFY(QFile::link(f.root.filePath("real set"), set));
        }
        if (earlier) {
            const QString flat = sys::join(f.backups.root(), QFileInfo(set).fileName());
            QVERIFY(::rename(QFile::encodeName(set), QFile::encodeName(flat)) == 0);
            set = flat;
        }
        QVERIFY(writeFile(f.file("autoexec.cfg"), "changed\r\n"));

        const std::vector<BackupSet> sets = listBackupSets(f.backups, f.game);
        // Another game folder's sets are not this one's list; every damaged one is, with its reason.
        QCOMPARE(sets.size(), std::size_t(damage == "folder" ? 0 : 1));
        if (!sets.empty())
            QVERIFY2(setProblem(sets[0].problem).startsWith(problem),
                     qPrintable(setProblem(sets[0].problem)));
        bool found = false;
        if (earlier && damage == "folder") {
            // Moved into the other folder's own folder: by name it is not this folder's at all, by
            // its old path no more.
            QVERIFY(
                QFileInfo::exists(sys::join(f.backups.setsFolder("/elsewhere"), QFileInfo(set).fileName())));
            findBackupSet(f.backups, f.game, QFileInfo(set).fileName(), found);
            QVERIFY(!found);
            return;
        }
        const BackupSet named = findBackupSet(f.backups, f.game, QFileInfo(set).fileName(), found);
        QVERIFY(found);
        QVERIFY2(setProblem(named.problem).startsWith(problem), qPrintable(setProblem(named.problem)));
        const RestoreOutcome outcome = restoreBackupSet(named, f.game, f.backups);
        QVERIFY(!outcome.ok);
        QVERIFY(!outcome.changed);
        QCOMPARE(readFile(f.file("autoexec.cfg")), QByteArray("changed\r\n"));
        QCOMPARE(testutil::backupSets(f.backups.root()).size(), 1); // no new set
    }

    // All or none: a file the restore could not write stops it before anything is written or backed
    // up, and the message names the file.
    void allOrNone_data() {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<QString>("named");
        QTest::newRow("no write bit for its owner") << "protected"
                                                    << "server.cfg is write-protected";
        QTest::newRow("a folder in the place of a file") << "folder"
                                                         << "motd.txt is not a file";
        QTest::newRow("another account's link")
            << "link"
            << "autoexec.cfg is a symbolic link that belongs to another account";
    }
    void allOrNone() {
        QFETCH(QString, trouble);
        QFETCH(QString, named);
        Folder f;
        for (const QString& name : saveFileNames())
            QVERIFY(writeFile(f.file(name), "old " + name.toUtf8() + "\r\n"));
        QVERIFY(f.backups.backUp(f.game, saveFileNames()));
        const QString set = f.backups.lastSet();
        for (const QString& name : saveFileNames())
            QVERIFY(writeFile(f.file(name), "new " + name.toUtf8() + "\r\n"));
        // Root may write anything; the owner's write bit is what protects a file for everyone.
        if (trouble == "protected") QVERIFY(::chmod(QFile::encodeName(f.file("server.cfg")), 0444) == 0);
        if (trouble == "folder") {
            QVERIFY(QFile::remove(f.file("motd.txt")));
            QVERIFY(QDir().mkpath(f.file("motd.txt")));
        }
        if (trouble == "link") {
            QVERIFY(writeFile(f.root.filePath("theirs.cfg"), "theirs\r\n"));
            QVERIFY(QFile::remove(f.file("autoexec.cfg")));
            QVERIFY(QFile::link(f.root.filePath("theirs.cfg"), f.file("autoexec.cfg")));
            QVERIFY(::lchown(QFile::encodeName(f.file("autoexec.cfg")), 65534, 65534) == 0);
        }
        const QStringList before = f.state();

        bool found = false;
        const RestoreOutcome outcome =
            restoreBackupSet(findBackupSet(f.backups, f.game, set, found), f.game, f.backups);
        QVERIFY(found);
        QVERIFY(!outcome.ok);
        QVERIFY(!outcome.changed);
        QVERIFY2(restoreMessage(outcome, f.game).text.contains(named),
                 qPrintable(restoreMessage(outcome, f.game).text));
        QVERIFY2(
            restoreMessage(outcome, f.game).text.contains("The game folder " + f.game + " is as it was."),
            qPrintable(restoreMessage(outcome, f.game).text));
        QCOMPARE(f.state(), before);
        QCOMPARE(readFile(f.root.filePath("theirs.cfg")),
                 trouble == "link" ? QByteArray("theirs\r\n") : QByteArray());
        QCOMPARE(testutil::backupSets(f.backups.root()).size(), 1);
    }

    // Sets an earlier version kept straight in the backups folder: moved into their folders' own
    // folders the first time they are looked at, then listed, restored and pruned as any other.
    void earlierLayout() {
        Folder f;
        const QString other = f.root.filePath("other");
        QVERIFY(QDir().mkpath(other));
        const QString root = f.backups.root();
        // Three sets of this folder and one of another, made as sets are, then put where an earlier
        // version kept them.
        const QDateTime start(QDate(2024, 5, 1), QTime(12, 0), QTimeZone::utc());
        QStringList ours;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(writeFile(f.file("autoexec.cfg"), "fps_max " + QByteArray::number(60 + i) + "\r\n"));
            QVERIFY(f.backups.backUp(f.game, saveFileNames(), start.addSecs(i)));
            ours << QFileInfo(f.backups.lastSet()).fileName();
        }
        QVERIFY(f.backups.backUp(other, saveFileNames(), start.addSecs(10)));
        const QString theirs = QFileInfo(f.backups.lastSet()).fileName();
        const auto flatten = [&](const QString& folder, const QString& name) {
            return ::rename(QFile::encodeName(sys::join(f.backups.setsFolder(folder), name)),
                            QFile::encodeName(sys::join(root, name))) == 0;
        };
        for (const QString& name : ours)
            QVERIFY(flatten(f.game, name));
        QVERIFY(flatten(other, theirs));
        QVERIFY(QDir(f.backups.setsFolder(f.game)).removeRecursively());

        // All or none: a set of the same name already in the folder's own folder stops the move, and
        // the sets already moved go back.
        QVERIFY(QDir().mkpath(sys::join(f.backups.setsFolder(f.game), ours[1])));
        QVERIFY(
            writeFile(sys::join(sys::join(f.backups.setsFolder(f.game), ours[1]), "manifest.json"), "{}"));
        std::vector<BackupSet> sets = listBackupSets(f.backups, f.game);
        for (const QString& name : ours)
            QVERIFY2(QFileInfo::exists(sys::join(root, name)), qPrintable(name));
        // Still listed where they are, besides the one in the way.
        QCOMPARE(sets.size(), std::size_t(4));
        QVERIFY(QDir(sys::join(f.backups.setsFolder(f.game), ours[1])).removeRecursively());

        sets = listBackupSets(f.backups, f.game);
        QCOMPARE(sets.size(), std::size_t(3));
        for (std::size_t i = 0; i < sets.size(); ++i) {
            QCOMPARE(sets[i].name(), ours[2 - int(i)]);
            QCOMPARE(sets[i].path, sys::join(f.backups.setsFolder(f.game), sets[i].name()));
            QVERIFY2(!sets[i].problem, qPrintable(setProblem(sets[i].problem)));
        }
        // Every folder's, at once: the backups folder holds no set straight inside any more.
        QVERIFY(QFileInfo(sys::join(f.backups.setsFolder(other), theirs)).isDir());
        QCOMPARE(f.backups.flatSetNames(), QStringList());
        QCOMPARE(QFileInfo(f.backups.setsFolder(other)).permissions() & 0x0077, QFileDevice::Permissions());

        // Counted when pruning: 18 more make 21, and the oldest goes.
        for (int i = 0; i < Backups::kKeep - 2; ++i)
            QVERIFY(f.backups.backUp(f.game, saveFileNames(), start.addSecs(100 + i)));
        QCOMPARE(testutil::backupSets(f.backups.setsFolder(f.game)).size(), Backups::kKeep);
        QVERIFY(!QFileInfo::exists(sys::join(f.backups.setsFolder(f.game), ours[0])));
        // Restored by the name --backups prints.
        bool found = false;
        const BackupSet named = findBackupSet(f.backups, f.game, ours[1], found);
        QVERIFY(found);
        const RestoreOutcome restored = restoreBackupSet(named, f.game, f.backups);
        QVERIFY2(restored.ok, qPrintable(restoreMessage(restored, f.game).text));
        QCOMPARE(readFile(f.file("autoexec.cfg")), QByteArray("fps_max 61\r\n"));
    }

    // A link or another account's folder in the place of a game folder's own folder: nothing is
    // written into it or read through it.
    void setsFolderNotTheUsers_data() {
        QTest::addColumn<bool>("link");
        QTest::newRow("a link") << true;
        QTest::newRow("another account's folder") << false;
    }
    void setsFolderNotTheUsers() {
        QFETCH(bool, link);
        Folder f;
        QVERIFY(writeFile(f.file("autoexec.cfg"), "fps_max 60\r\n"));
        QVERIFY(f.backups.backUp(f.game, saveFileNames()));
        const QString made = f.backups.lastSet();
        const QString own = f.backups.setsFolder(f.game);
        if (link) {
            const QString elsewhere = f.root.filePath("elsewhere");
            QVERIFY(::rename(QFile::encodeName(own), QFile::encodeName(elsewhere)) == 0);
            QVERIFY(QFile::link(elsewhere, own));
        } else {
            QVERIFY(::chown(QFile::encodeName(own), 65534, 65534) == 0);
        }
        QVERIFY(!f.backups.backUp(f.game, saveFileNames()));
        QVERIFY(listBackupSets(f.backups, f.game).empty());
        bool found = false;
        findBackupSet(f.backups, f.game, QFileInfo(made).fileName(), found);
        QVERIFY(!found);
        QCOMPARE(testutil::backupSets(link ? f.root.filePath("elsewhere") : own).size(), 1);
    }

    // A restored file keeps the mode of the file it replaces; one that did not exist takes that of the
    // folder's other game files, not the private mode of the backup.
    void restoredFilesTakeTheFoldersMode() {
        Folder f;
        QVERIFY(writeFile(f.file("autoexec.cfg"), "a\r\n"));
        QVERIFY(writeFile(f.file("server.cfg"), "s\r\n"));
        QVERIFY(f.backups.backUp(f.game, saveFileNames()));
        const QString set = f.backups.lastSet();
        QVERIFY(QFile::remove(f.file("server.cfg")));
        QVERIFY(writeFile(f.file("autoexec.cfg"), "changed\r\n"));
        QVERIFY(::chmod(QFile::encodeName(f.file("autoexec.cfg")), 0604) == 0);
        QVERIFY(::chmod(QFile::encodeName(sys::join(set, "server.cfg")), 0600) == 0);

        bool found = false;
        const RestoreOutcome outcome =
            restoreBackupSet(findBackupSet(f.backups, f.game, set, found), f.game, f.backups);
        QVERIFY2(outcome.ok, qPrintable(restoreMessage(outcome, f.game).text));
        QVERIFY(outcome.changed);
        QVERIFY2(restoreMessage(outcome, f.game).text.contains(f.game),
                 qPrintable(restoreMessage(outcome, f.game).text));
        QCOMPARE(readFile(f.file("server.cfg")), QByteArray("s\r\n"));
        const auto mode = [](const QString& path) {
            struct stat st {};
            ::stat(QFile::encodeName(path), &st);
            return st.st_mode & 07777;
        };
        QCOMPARE(mode(f.file("autoexec.cfg")), mode_t(0604));
        QCOMPARE(mode(f.file("server.cfg")), mode_t(0604));
    }
};

QTEST_GUILESS_MAIN(TestRestore)
#include "test_restore.moc"
