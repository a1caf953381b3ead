// SPDX-License-Identifier: GPL-3.0-or-later
// Putting a backup set back: the folder's bytes as they were, files that did not exist gone again,
// the current files backed up first; sets of other folders and damaged sets shown but refused.
#include "files/restore.h"
#include "game_fixture.h"
#include "platform/system.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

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
        f.settings.setCheck(Group::Server, 2, false);
        QVERIFY(saveFiles(f.settings, f.game, f.prefs, f.backups).ok);
        const QStringList second = f.state();
        QVERIFY(second != first);

        // Newest first; the oldest set is the one made before the first Save.
        std::vector<BackupSet> sets = listBackupSets(f.backups, f.game);
        QCOMPARE(sets.size(), std::size_t(2));
        const BackupSet oldest = sets.back();
        QCOMPARE(oldest.files, QStringList{"autoexec.cfg"});
        QCOMPARE(oldest.absent, (QStringList{"mapcycle.txt", "motd.txt", "server.cfg", "listenserver.cfg"}));
        QVERIFY(oldest.problem.isEmpty());
        QVERIFY(sets.front().time >= oldest.time);

        const SaveOutcome restored = restoreBackupSet(oldest, f.game, f.backups);
        QVERIFY2(restored.ok, qPrintable(restored.message));
        QCOMPARE(f.state(), first);
        // What was there before the restore is a set of its own, and can be put back in turn.
        sets = listBackupSets(f.backups, f.game);
        QCOMPARE(sets.size(), std::size_t(3));
        QVERIFY(restoreBackupSet(sets.front(), f.game, f.backups).ok);
        QCOMPARE(f.state(), second);
    }

    void refused_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("problem");
        QTest::newRow("another game folder") << "folder"
                                             << "Made for another game folder: ";
        QTest::newRow("a copy cut short") << "cut"
                                          << "Damaged: its copy of autoexec.cfg is missing or cut short.";
        QTest::newRow("no manifest") << "manifest"
                                     << "Damaged: it has no manifest that can be read.";
        QTest::newRow("a manifest naming another file")
            << "name"
            << "Damaged: its manifest names a file Vantrim does not write.";
    }
    void refused() {
        QFETCH(QString, damage);
        QFETCH(QString, problem);
        Folder f;
        QVERIFY(writeFile(f.file("autoexec.cfg"), "bind x y\r\n"));
        QVERIFY(f.backups.backUp(f.game, saveFileNames()));
        const QString set = f.backups.lastSet();
        const QString manifest = sys::join(set, "manifest.json");
        if (damage == "folder")
            QVERIFY(writeFile(manifest, readFile(manifest).replace(f.game.toUtf8(), "/elsewhere")));
        if (damage == "cut") QVERIFY(writeFile(sys::join(set, "autoexec.cfg"), "bind"));
        if (damage == "manifest") QVERIFY(QFile::remove(manifest));
        if (damage == "name")
            QVERIFY(writeFile(manifest, readFile(manifest).replace("\"autoexec.cfg\"", "\"../x\"")));
        QVERIFY(writeFile(f.file("autoexec.cfg"), "changed\r\n"));

        const std::vector<BackupSet> sets = listBackupSets(f.backups, f.game);
        QCOMPARE(sets.size(), std::size_t(1));
        QVERIFY2(sets[0].problem.startsWith(problem), qPrintable(sets[0].problem));
        const SaveOutcome outcome = restoreBackupSet(sets[0], f.game, f.backups);
        QVERIFY(!outcome.ok);
        QCOMPARE(readFile(f.file("autoexec.cfg")), QByteArray("changed\r\n"));
        QCOMPARE(listBackupSets(f.backups, f.game).size(), std::size_t(1)); // no new set either
    }
};

QTEST_GUILESS_MAIN(TestRestore)
#include "test_restore.moc"
