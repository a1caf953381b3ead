// SPDX-License-Identifier: GPL-3.0-or-later
// Backups of several game folders side by side, and --backups / --restore on the command line.
#include "cli/command_line.h"
#include "cli/headless.h"
#include "core/io/preferences.h"
#include "core/io/system.h"
#include "core/save/restore.h"
#include "core/save/save.h"
#include "gui/restore_dialog.h"
#include "testutil.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QSet>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>
#include <unistd.h>

using testutil::readFile;
using testutil::writeFile;

namespace {
// The sets in `root` whose manifest names `folder`.
QStringList setsOf(const QString& root, const QString& folder) {
    QStringList out;
    for (const QString& path : testutil::backupSetPaths(root))
        if (Backups::manifestFolder(sys::join(root, path)) == folder) out << QFileInfo(path).fileName();
    return out;
}
} // namespace

// QTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name, which reads them with QFETCH.
class BackupsTest : public QObject {
    Q_OBJECT
  private slots:
    // Each game folder keeps its own twenty newest sets: a server host's many folders do not push
    // one another's backups out, and a folder that is gone keeps its sets.
    void prunedPerFolder() {
        QTemporaryDir tmp;
        Backups backups(tmp.filePath("backups"));
        // The gone folder's only set is dated 2019, older than every other set, and the folder is
        // removed before the later backups run; the last check shows that this set survives all
        // the pruning.
        const QString gone = tmp.filePath("gone");
        QVERIFY(QDir().mkpath(gone));
        QVERIFY(backups.backUp(gone, {"autoexec.cfg"},
                               QDateTime(QDate(2019, 1, 1), QTime(0, 0), QTimeZone::utc())));
        QVERIFY(QDir(gone).removeRecursively());

        QStringList folders;
        for (int i = 0; i < 3; ++i) {
            folders << tmp.filePath(QString("server%1/cstrike").arg(i));
            QVERIFY(QDir().mkpath(folders.back()));
        }
        // Each backup is stamped start plus round*60 + i seconds, so all 75 sets have distinct
        // times that rise in the order they are made; round 3 of server1, for example, is
        // 12:03:01.
        const QDateTime start(QDate(2024, 5, 1), QTime(12, 0), QTimeZone::utc());
        QMap<QString, QStringList> made;
        for (int round = 0; round < 25; ++round)
            for (int i = 0; i < folders.size(); ++i) {
                QVERIFY(backups.backUp(folders[i], {"autoexec.cfg"}, start.addSecs(round * 60 + i)));
                // lastSet is read straight after each backUp, so made lists each folder's 25 set
                // names, oldest first.
                made[folders[i]] << QFileInfo(backups.lastSet()).fileName();
            }
        // mid(5) drops the five oldest of a folder's 25 names, leaving the twenty newest that
        // should remain on disk; setsOf keeps the order testutil::backupSetPaths gives.
        for (const QString& folder : folders)
            QCOMPARE(setsOf(backups.root(), folder), made[folder].mid(5));
        QCOMPARE(setsOf(backups.root(), gone).size(), 1);
    }

    void commandLine_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("args"); // "SET": the set's name, "PATH": its path
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said"); // on standard output when 0, else on standard error
        QTest::addColumn<bool>("restored");

        // A listing line starts with the set's name and a tab, so SET followed by a tab finds that
        // set's own line.
        QTest::newRow("--backups") << "" << QStringList{"--backups"} << 0 << "SET\t" << false;
        QTest::newRow("--restore by name")
            << "" << QStringList{"--restore", "SET"} << 0 << "is restored in GAME" << true;
        QTest::newRow("--restore by path")
            << "" << QStringList{"--restore", "PATH"} << 0 << "is restored in GAME" << true;
        // The panic button's set covers the three scripts: mapcycle.txt and motd.txt stay as they are.
        QTest::newRow("a panic button set")
            << "panic" << QStringList{"--restore", "SET"} << 0 << "is restored in GAME" << true;
        QTest::newRow("a damaged set listed")
            << "cut" << QStringList{"--backups"} << 0
            << "\tDamaged: its copy of autoexec.cfg is missing or cut short." << false;
        // Status 1 marks a set refused at restore time; status 2, in the last two rows, marks a
        // bad request.
        QTest::newRow("a damaged set") << "cut" << QStringList{"--restore", "SET"} << 1
                                       << "cannot be restored: Damaged: its copy of autoexec.cfg" << false;
        QTest::newRow("planted by another account")
            << "foreign" << QStringList{"--restore", "SET"} << 1
            << "cannot be restored: Damaged: its folder belongs to another account" << false;
        QTest::newRow("a link inside the set")
            << "link" << QStringList{"--restore", "SET"} << 1
            << "cannot be restored: Damaged: it holds a symbolic link" << false;
        QTest::newRow("another folder's set") << "other" << QStringList{"--restore", "PATH"} << 1
                                              << "cannot be restored: Made for another game folder" << false;
        QTest::newRow("a future set listed first")
            << "future" << QStringList{"--backups"} << 0 << "20990101-120000000\t" << false;
        QTest::newRow("no such set") << "" << QStringList{"--restore", "20000101-000000000"} << 2
                                     << "20000101-000000000: no such backup set" << false;
        QTest::newRow("--restore with --save") << "" << QStringList{"--restore", "SET", "--save"} << 2
                                               << "--backups and --restore go alone" << false;
    }
    void commandLine() {
        QFETCH(QString, setup);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, said);
        QFETCH(bool, restored);
        QTemporaryDir tmp;
        const QString game = tmp.filePath("cstrike");
        QVERIFY(QDir().mkpath(sys::join(game, "cl_dlls")));
        Backups backups(tmp.filePath("backups"));
        // Every save file starts as old <name> with CRLF and is later rewritten as new <name>, so
        // the closing check can tell which files a restore put back.
        for (const QString& name : saveFileNames())
            QVERIFY(writeFile(sys::join(game, name), "old " + name.toUtf8() + "\r\n"));
        // A panic set covers only the three scripts, so this row also shows that a restore leaves
        // files outside the set untouched.
        const QStringList covered = setup == "panic"
                                        ? QStringList{"listenserver.cfg", "server.cfg", "autoexec.cfg"}
                                        : saveFileNames();
        // For other, the manifest names tmp/other rather than game, so restoring that set into
        // game is refused.
        QVERIFY(backups.backUp(setup == "other" ? tmp.filePath("other") : game, covered));
        // This is read before the future row adds its own set, so set always names the run's first
        // backup.
        const QString set = backups.lastSet();
        // The single byte o is shorter than the old autoexec.cfg line the set held, so the copy
        // counts as cut short.
        if (setup == "cut") QVERIFY(writeFile(sys::join(set, "autoexec.cfg"), "o"));
        // The set's folder is handed to another account; the row needs this call to return 0.
        if (setup == "foreign") QVERIFY(::chown(QFile::encodeName(set), 65534, 65534) == 0);
        if (setup == "link") {
            // The set's copy of server.cfg is replaced by a symbolic link to the live file in
            // game.
            QVERIFY(QFile::remove(sys::join(set, "server.cfg")));
            QVERIFY(QFile::link(sys::join(game, "server.cfg"), sys::join(set, "server.cfg")));
        }
        if (setup == "future")
            QVERIFY(backups.backUp(game, saveFileNames(),
                                   QDateTime(QDate(2099, 1, 1), QTime(12, 0), QTimeZone::utc())));
        // The panic button then deletes the scripts; the map cycle and the greeting change later.
        for (const QString& name : saveFileNames())
            QVERIFY(writeFile(sys::join(game, name), "new " + name.toUtf8() + "\r\n"));
        // server.cfg is deleted after the backup, so only a restore of the panic set brings it
        // back, with its old text.
        if (setup == "panic") QVERIFY(QFile::remove(sys::join(game, "server.cfg")));

        // SET becomes the set's folder name and PATH its full path, the two ways --restore is
        // given a set.
        for (QString& arg : args)
            arg = arg == "SET" ? QFileInfo(set).fileName() : arg == "PATH" ? set : arg;
        // parseCommandLine answers some requests itself and sets exitStatus. Only when exitStatus
        // is empty does runHeadless do the work, and -1 stands in until then.
        const CommandLine cl = parseCommandLine(QStringList{"vantrim", "--folder", game} + args);
        QString out = cl.out, err = cl.err;
        int got = cl.exitStatus.value_or(-1);
        if (!cl.exitStatus) {
            QVERIFY(cl.headless());
            Preferences prefs(tmp.filePath("config"));
            QTextStream o(&out), e(&err);
            got = runHeadless(cl, prefs, backups, o, e);
        }
        QCOMPARE(got, status);
        said.replace("SET", QFileInfo(set).fileName()).replace("GAME", game);
        const QString& stream = status == 0 ? out : err;
        QVERIFY2(stream.contains(said), qPrintable("out: " + out + "\nerr: " + err));

        for (const QString& name : saveFileNames()) {
            const QByteArray now = readFile(sys::join(game, name));
            // A file reads old only if the row restores and the set covers it; in the panic row,
            // mapcycle.txt and motd.txt stay new.
            const bool back = restored && covered.contains(name);
            QCOMPARE(now, (back ? "old " : "new ") + name.toUtf8() + "\r\n");
        }
        // The listing's first line is the future set in that row, and the run's only set
        // otherwise.
        if (args.first() == "--backups")
            QVERIFY(out.startsWith(setup == "future" ? "20990101" : QFileInfo(set).fileName()));
    }

    // The dialog offers the newest real backup first, never one dated in the future.
    void futureSetIsNotPreselected() {
        QTemporaryDir tmp;
        const QString game = tmp.filePath("cstrike");
        QVERIFY(writeFile(sys::join(game, "autoexec.cfg"), "a"));
        Backups backups(tmp.filePath("backups"));
        // The 2099 set is made first and a set for now second, yet listBackupSets puts the future
        // one at index 0, so the dialog must choose index 1.
        QVERIFY(backups.backUp(game, saveFileNames(),
                               QDateTime(QDate(2099, 1, 1), QTime(12, 0), QTimeZone::utc())));
        QVERIFY(backups.backUp(game, saveFileNames()));
        const std::vector<BackupSet> sets = listBackupSets(backups, game);
        QCOMPARE(sets.size(), std::size_t(2));
        QVERIFY(sets[0].future());
        RestoreDialog dialog(sets);
        QCOMPARE(dialog.chosen(), 1);
    }
};

QTEST_MAIN(BackupsTest)
#include "test_backups.moc"
