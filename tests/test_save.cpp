// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/config_writer.h"
#include "core/files/mapcycle_motd.h"
#include "core/io/system.h"
#include "core/save/save.h"
#include "core/settings/defaults.h"
#include "core/settings/setting.h"
#include "doubles.h"
#include "gui/commands.h"
#include "testutil.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

using testutil::readFile;
using testutil::writeFile;

namespace {
const QStringList kGameFiles{"mapcycle.txt", "motd.txt", "autoexec.cfg", "server.cfg", "listenserver.cfg"};
// The three files the panic button deletes; mapcycle.txt, motd.txt and custom.hpk are not among
// them, and the panic rows check that those stay.
const QStringList kScripts{"listenserver.cfg", "server.cfg", "autoexec.cfg"};

const QString kConfirmSave =
    "This will overwrite your old:\r\nautoexec.cfg\r\nserver.cfg\r\nlistenserver.cfg\r\n"
    "mapcycle.txt\r\nIf you want to keep them, please make a backup of these files "
    "now.\r\nContinue?";
const QString kConfirmPanic =
    "This will delete the files created or modified by Vantrim, so that Counter-Strike "
    "can generate new, fresh files. Continue?";

// Each old file holds its own name, so a mix-up between files shows as a content mismatch, e.g.
// "old motd.txt\r\n" is 15 bytes and can only match motd.txt.
QByteArray oldContent(const QString& name) {
    return "old " + name.toLatin1() + "\r\n";
}

// The sets as paths from the backups folder, oldest first.
QStringList setsIn(const QString& root) {
    return testutil::backupSetPaths(root);
}

// A game folder, a preferences folder and a backup root, all temporary.
struct Fixture {
    // Declared first so that it is built before prefsFolder and backupRoot, whose initialisers
    // call tmp.filePath.
    QTemporaryDir tmp;
    AppState state;
    PlainSettings settings;
    ScriptedMessageBox box;
    QString prefsFolder = tmp.filePath("config");
    QString backupRoot = tmp.filePath("backups");

    Fixture() {
        state.gamePath = tmp.filePath("cstrike");
        QDir().mkpath(state.gamePath);
        // Starts from the defaults and then changes a few settings, so the expected file contents
        // depend on both.
        applyDefaults(settings);
        settings.setOn(Setting::MapCs747, false);
        settings.setText(Setting::FurtherMaps, "fy_pool_day\r\nfy_iceworld");
        settings.setText(Setting::MessageOfTheDay, QString::fromUtf8("Welcome \u00e0 tous\r\nHave fun"));
        settings.setText(Setting::MaxPlayers, "16");
        settings.setText(Setting::ServerName, "My server");
        settings.setNumber(Setting::GhostFrequency, 25);
        settings.setOn(Setting::Colours32, true);
    }
    QString game(const QString& name) const { return sys::join(state.gamePath, name); }
    void writeOldFiles(const QStringList& names) {
        for (const QString& n : names)
            QVERIFY(writeFile(game(n), oldContent(n)));
    }
    void writeOldPrefs() {
        Preferences prefs(prefsFolder);
        // Written under "Players" and read back by storedPlayers under "players", so the failure
        // rows rely on the lookup ignoring case when they expect "old".
        QVERIFY(prefs.write("vantrim", "settings", "Players", "old"));
    }
    QString storedPlayers() const { return Preferences(prefsFolder).read("vantrim", "settings", "players"); }
    // Builds a new Preferences and Backups on every call, so whatever one save leaves for the next
    // has to be on disk or in state.
    void save(int answer) {
        Preferences prefs(prefsFolder);
        Backups backups(backupRoot);
        // The scripted answer is queued before the call, so the confirmation box gets it without
        // any user.
        box.answer(answer);
        saveWithConfirmation(settings, state, prefs, box, backups);
    }
    // Every name other than the three checked falls through to serverCfg, which covers both
    // server.cfg and listenserver.cfg.
    QByteArray expectedNew(const QString& name) const {
        if (name == "mapcycle.txt") return mapcycleBytes(settings);
        if (name == "motd.txt") return motdBytes(settings);
        if (name == "autoexec.cfg") return autoexecCfg(settings);
        return serverCfg(settings);
    }
};
} // namespace

class TestSave : public QObject {
    Q_OBJECT

  private slots:
    void saveWritesEveryFile() {
        Fixture f;
        f.save(box::Yes);

        // MapCs747 is off, so cs_747 is missing from the default maps, and the two further maps
        // follow them in the order they were typed, each line ending in CRLF.
        QCOMPARE(readFile(f.game("mapcycle.txt")),
                 QByteArray("as_forest\r\nas_oilrig\r\nas_tundra\r\ncs_assault\r\ncs_backalley\r\n"
                            "cs_docks\r\ncs_estate\r\ncs_italy\r\ncs_militia\r\ncs_siege\r\nde_aztec\r\n"
                            "de_cbble\r\nde_dust\r\nde_nuke\r\nde_prodigy\r\nde_railroad\r\nde_train\r\n"
                            "es_trinity\r\nfy_pool_day\r\nfy_iceworld\r\n"));
        // The setting holds U+00E0, which is written as the single byte 0xE0, and a CRLF is added
        // after the last line.
        QCOMPARE(readFile(f.game("motd.txt")), QByteArray("Welcome \xe0 tous\r\nHave fun\r\n"));
        QCOMPARE(readFile(f.game("autoexec.cfg")), autoexecCfg(f.settings));
        QCOMPARE(readFile(f.game("server.cfg")), serverCfg(f.settings));
        // listenserver.cfg gets the same bytes as server.cfg.
        QCOMPARE(readFile(f.game("listenserver.cfg")), serverCfg(f.settings));
        // GhostFrequency was set to 25 and shows up as 2.5, so the writer divides the stored
        // number by ten.
        QVERIFY(readFile(f.game("server.cfg")).contains("\r\nmp_ghostfrequency 2.5\r\n"));
        QCOMPARE(f.storedPlayers(), QString("16"));
        QCOMPARE(Preferences(f.prefsFolder).read("vantrim", "settings", "32bit"), QString("True"));

        // One confirmation and one success box, and nothing else in between.
        QCOMPARE(f.box.shown().size(), std::size_t(2));
        QCOMPARE(f.box.shown()[0].prompt, kConfirmSave);
        QCOMPARE(f.box.shown()[0].style, 4);
        QCOMPARE(f.box.shown()[0].title, QString("Confirm"));
        QCOMPARE(f.box.shown()[1].prompt, QString("Settings saved!"));
        QCOMPARE(f.box.shown()[1].style, 64);
        QCOMPARE(f.box.shown()[1].title, QString("Success"));
        // Nothing was there before: the set only records that.
        const QStringList sets = setsIn(f.backupRoot);
        QCOMPARE(sets.size(), 1);
        // With an empty game folder the set holds only its manifest, which still records that the
        // files were missing.
        QCOMPARE(QDir(sys::join(f.backupRoot, sets[0])).entryList(QDir::Files), QStringList{"manifest.json"});
    }

    void failures_data() {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<int>("answer");
        // Empty in every row: no failure may leave any file with new content.
        QTest::addColumn<QStringList>("written"); // the files holding new content afterwards
        QTest::addColumn<QString>("title");       // of the last box
        QTest::addColumn<QString>("promptPart");  // in the last box; the failure box names the game folder

        QTest::newRow("No") << "none" << int(box::No) << QStringList{} << "Confirm"
                            << "Continue?";
        // The folder went after it was read: the message names the first file that could not be
        // written and says nothing was changed.
        QTest::newRow("game folder vanished")
            << "vanished" << int(box::Yes) << QStringList{} << "Error saving file"
            << "NAMED";
        QTest::newRow("folder in place of server.cfg")
            << "server.cfg is a folder" << int(box::Yes) << QStringList{} << "Error saving file"
            << "GAMEPATH";
        QTest::newRow("backup cannot be made")
            << "backup root is a file" << int(box::Yes) << QStringList{} << "Error saving file"
            << "BACKUPROOT";
    }
    void failures() {
        QFETCH(QString, trouble);
        QFETCH(int, answer);
        QFETCH(QStringList, written);
        QFETCH(QString, title);
        QFETCH(QString, promptPart);

        Fixture f;
        f.writeOldFiles(kGameFiles);
        f.writeOldPrefs();
        if (trouble == "vanished") QVERIFY(QDir(f.state.gamePath).removeRecursively());
        if (trouble == "server.cfg is a folder") {
            QVERIFY(QFile::remove(f.game("server.cfg")));
            QVERIFY(QDir().mkdir(f.game("server.cfg")));
        }
        // backupRoot is a path that does not exist yet, so writing to it makes a file that blocks
        // the folder.
        if (trouble == "backup root is a file") QVERIFY(writeFile(f.backupRoot, "in the way"));

        f.save(answer);

        if (trouble == "vanished") {
            QVERIFY(!QFileInfo::exists(f.state.gamePath));
        } else {
            // Every row has an empty written list, so each file must still hold its old content;
            // the server.cfg folder is only checked to be still a folder.
            for (const QString& n : kGameFiles) {
                if (trouble == "server.cfg is a folder" && n == "server.cfg") {
                    QVERIFY(QFileInfo(f.game(n)).isDir());
                    continue;
                }
                QCOMPARE(readFile(f.game(n)), written.contains(n) ? f.expectedNew(n) : oldContent(n));
            }
        }
        // Preferences keep their old value in every row, so settings are stored only when a save
        // succeeds.
        QCOMPARE(f.storedPlayers(), QString("old"));

        const auto& last = f.box.shown().back();
        QCOMPARE(last.title, title);
        QVERIFY(!last.prompt.contains("Settings saved!"));
        if (promptPart == "GAMEPATH") {
            QCOMPARE(last.style, 48);
            // The file and the cause.
            QCOMPARE(last.prompt, "server.cfg in " + f.state.gamePath +
                                      " cannot be read: a folder or other special file stands in its "
                                      "place.\r\nNothing was saved.");
        } else if (promptPart == "NAMED") {
            QCOMPARE(last.style, 48);
            QCOMPARE(last.prompt,
                     "mapcycle.txt could not be written: no such file or directory.\r\nThe files in " +
                         f.state.gamePath + " are as they were.");
        } else if (promptPart == "BACKUPROOT") {
            QCOMPARE(last.style, 48);
            QVERIFY2(last.prompt.contains(f.backupRoot + "/"), qPrintable(last.prompt));
            QVERIFY(last.prompt.contains("Nothing was saved."));
            QVERIFY(QFileInfo(f.backupRoot).isFile());
        } else {
            // On No, the only box shown is the confirmation itself.
            QCOMPARE(f.box.shown().size(), std::size_t(1));
            QVERIFY(last.prompt.endsWith(promptPart));
        }
        // A file that cannot be read stops Save before anything is written, the backup included.
        if (trouble == "server.cfg is a folder") QVERIFY(setsIn(f.backupRoot).isEmpty());
    }

    void backupHoldsThePreviousFiles() {
        Fixture f;
        f.writeOldFiles({"mapcycle.txt", "autoexec.cfg"});
        f.save(box::Yes);
        QCOMPARE(f.box.shown().back().title, QString("Success"));
        const QStringList sets = setsIn(f.backupRoot);
        QCOMPARE(sets.size(), 1);
        const QString set = sys::join(f.backupRoot, sets[0]);
        // Only the files that existed are copied; motd.txt, server.cfg and listenserver.cfg were
        // absent and appear only in the manifest.
        QCOMPARE(QDir(set).entryList(QDir::Files, QDir::Name),
                 (QStringList{"autoexec.cfg", "manifest.json", "mapcycle.txt"}));
        QCOMPARE(readFile(sys::join(set, "autoexec.cfg")), oldContent("autoexec.cfg"));
        QCOMPARE(readFile(sys::join(set, "mapcycle.txt")), oldContent("mapcycle.txt"));
        // The manifest says where the set comes from, when, what was there and what was not.
        const QJsonObject manifest =
            QJsonDocument::fromJson(readFile(sys::join(set, "manifest.json"))).object();
        QCOMPARE(manifest["folder"].toString(), f.state.gamePath);
        QVERIFY(QDateTime::fromString(manifest["time"].toString(), Qt::ISODateWithMs).isValid());
        // Both files and missing follow the order of kGameFiles, not the order of the names on
        // disk, and each size is the byte count of the old content.
        QCOMPARE(
            manifest["files"].toArray(),
            (QJsonArray{QJsonObject{{"name", "mapcycle.txt"}, {"size", oldContent("mapcycle.txt").size()}},
                        QJsonObject{{"name", "autoexec.cfg"}, {"size", oldContent("autoexec.cfg").size()}}}));
        QCOMPARE(manifest["missing"].toArray(), (QJsonArray{"motd.txt", "server.cfg", "listenserver.cfg"}));

        // A second Save that changes nothing makes no set.
        f.save(box::Yes);
        // The files on disk already match what would be written, so this save makes no new set.
        QCOMPARE(setsIn(f.backupRoot), sets);
        // One that changes a setting backs up what the first one wrote, in a set of its own.
        QVERIFY(f.settings.setNumber(Setting::MaxFps, 99));
        f.save(box::Yes);
        const QStringList after = setsIn(f.backupRoot);
        QCOMPARE(after.size(), 2);
        QCOMPARE(after[0], sets[0]);
        // The test expects server.cfg to be the same before and after this save, so the copy in
        // the new set must equal the file now in the game folder.
        QCOMPARE(readFile(sys::join(sys::join(f.backupRoot, after[1]), "server.cfg")),
                 readFile(sys::join(f.state.gamePath, "server.cfg")));
    }

    void setsAreUniqueAndPruned() {
        QTemporaryDir tmp;
        const QString game = tmp.filePath("game");
        const QString root = tmp.filePath("backups");
        QVERIFY(writeFile(sys::join(game, "autoexec.cfg"), "a"));
        // A folder that is not a set must survive pruning, and it is removed from the list before
        // counting.
        QVERIFY(QDir().mkpath(root + "/not a set"));
        Backups backups(root);
        const QDateTime start(QDate(2020, 1, 1), QTime(0, 0), QTimeZone::utc());
        // Each set is one millisecond apart, so all 25 get distinct, sortable names.
        for (int i = 0; i < 25; ++i)
            QVERIFY(backups.backUp(game, {"autoexec.cfg"}, start.addMSecs(i)));

        // Two sets within the same millisecond each get a folder of their own.
        QVERIFY(backups.backUp(game, {"autoexec.cfg"}, start.addSecs(60)));
        const QString first = backups.lastSet();
        QVERIFY(backups.backUp(game, {"autoexec.cfg"}, start.addSecs(60)));
        const QString second = backups.lastSet();
        // Two sets with the same time still get different folders, so the second one does not
        // overwrite the first.
        QVERIFY(first != second);
        QVERIFY(QFileInfo(sys::join(first, "autoexec.cfg")).isFile());
        QVERIFY(QFileInfo(sys::join(second, "autoexec.cfg")).isFile());

        QStringList sets = setsIn(root);
        QVERIFY(sets.removeOne("not a set"));
        // 27 sets were made; with indices 18 and 19 last, the test expects 20 to remain, so the
        // seven oldest (0 to 6 ms) are gone.
        QCOMPARE(sets.size(), Backups::kKeep);
        // The oldest went; the two new sets sort last.
        QCOMPARE(QFileInfo(sets.first()).fileName(), QString("20200101-000000007"));
        // lastSet returns the full path, hence the root prefix here.
        QCOMPARE(root + "/" + sets[18], first);
        QCOMPARE(root + "/" + sets[19], second);
    }

    void nothingToBackUp() {
        // A set records the files that were missing too, so that a restore can take them away again;
        // a folder in the place of a file cannot be kept, and no set is left.
        QTemporaryDir tmp;
        const QString root = tmp.filePath("backups");
        QVERIFY(QDir().mkpath(tmp.filePath("game")));
        Backups backups(root);
        // backUp succeeds with no files present and writes a set that holds only the manifest.
        QVERIFY(backups.backUp(tmp.filePath("game"), kGameFiles));
        QCOMPARE(QDir(backups.lastSet()).entryList(QDir::Files), QStringList{"manifest.json"});
        const QJsonObject manifest =
            QJsonDocument::fromJson(readFile(sys::join(backups.lastSet(), "manifest.json"))).object();
        QCOMPARE(manifest["missing"].toArray().size(), kGameFiles.size());
        QVERIFY(QDir().mkpath(tmp.filePath("game/server.cfg")));
        // A folder in place of server.cfg makes backUp fail, and no partial set is left behind:
        // the count stays at one.
        QVERIFY(!backups.backUp(tmp.filePath("game"), kGameFiles));
        QCOMPARE(setsIn(root).size(), 1);
    }

    void defaultRootIsUnderTheDataFolder() {
        QVERIFY(Backups::defaultRoot().endsWith("/vantrim/backups"));
        // A Backups built without a root uses defaultRoot.
        QCOMPARE(Backups().root(), Backups::defaultRoot());
    }

    void panic_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("remaining");
        QTest::addColumn<bool>("backupBroken");

        // custom.hpk is present in most rows to show that the panic button leaves it alone.
        const QStringList all = kGameFiles + QStringList{"custom.hpk"};
        QTest::newRow("No keeps everything") << int(box::No) << all << all << false;
        QTest::newRow("only autoexec.cfg")
            << int(box::Yes) << QStringList{"autoexec.cfg"} << QStringList{} << false;
        QTest::newRow("map cycle and motd survive")
            << int(box::Yes) << all << QStringList{"mapcycle.txt", "motd.txt", "custom.hpk"} << false;
        // With the backup blocked, nothing is deleted and an error box follows the confirmation.
        QTest::newRow("backup cannot be made") << int(box::Yes) << all << all << true;
    }
    void panic() {
        QFETCH(int, answer);
        QFETCH(QStringList, present);
        QFETCH(QStringList, remaining);
        QFETCH(bool, backupBroken);

        Fixture f;
        f.writeOldFiles(present);
        // A file at backupRoot stops the set folder from being created.
        if (backupBroken) QVERIFY(writeFile(f.backupRoot, "in the way"));
        Backups backups(f.backupRoot);
        f.box.answer(answer);
        deleteScriptsWithConfirmation(f.state, f.box, backups);

        // Only files are listed, and both lists are sorted because entryList order need not match
        // the row's order.
        QStringList left = QDir(f.state.gamePath).entryList(QDir::Files);
        left.sort();
        remaining.sort();
        QCOMPARE(left, remaining);
        for (const QString& n : remaining)
            QCOMPARE(readFile(f.game(n)), oldContent(n));

        QCOMPARE(f.box.shown()[0].prompt, kConfirmPanic);
        QCOMPARE(f.box.shown()[0].style, 4);
        QCOMPARE(f.box.shown()[0].title, QString("Confirm"));
        if (backupBroken) {
            QCOMPARE(f.box.shown().size(), std::size_t(2));
            QCOMPARE(f.box.shown()[1].style, 48);
            QCOMPARE(f.box.shown()[1].title, QString("Error"));
            QVERIFY(f.box.shown()[1].prompt.contains(f.backupRoot + "/"));
        } else {
            QCOMPARE(f.box.shown().size(), std::size_t(1));
        }

        // Deleted scripts can be had back from the backup.
        if (answer == box::Yes && !backupBroken) {
            const QStringList sets = setsIn(f.backupRoot);
            QCOMPARE(sets.size(), 1);
            for (const QString& n : kScripts)
                if (present.contains(n))
                    QCOMPARE(readFile(sys::join(sys::join(f.backupRoot, sets[0]), n)), oldContent(n));
        } else {
            // Answering No, or a failed backup, leaves no set at all.
            QVERIFY(setsIn(f.backupRoot).isEmpty());
        }
    }

    void saveAfterThePanicButton() {
        // The window's own deletion is no other program's change: Save after it asks nothing more.
        Fixture f;
        f.writeOldFiles(kGameFiles);
        // Records what the game folder looks like, so that Save can tell whether another program
        // changed the files since.
        f.state.fingerprints = fileFingerprints(f.state.gamePath);
        Backups backups(f.backupRoot);
        f.box.answer(box::Yes);
        // The panic deletion changes the folder, and Save must not count that as a foreign change.
        deleteScriptsWithConfirmation(f.state, f.box, backups);
        QVERIFY(!QFileInfo::exists(f.game("autoexec.cfg")));
        // Cleared so that the count below covers only the boxes from Save.
        f.box.clear();
        f.save(box::Yes);
        // Only the confirmation and the success box appear, with no extra warning about changed
        // files.
        QCOMPARE(f.box.shown().size(), std::size_t(2));
        QCOMPARE(f.box.shown()[1].title, QString("Success"));
        QCOMPARE(readFile(f.game("autoexec.cfg")), f.expectedNew("autoexec.cfg"));
    }

    void deleteCustomTwice() {
        Fixture f;
        f.writeOldFiles({"custom.hpk", "autoexec.cfg"});
        // No confirmation is asked: each call shows exactly one box.
        deleteCustomDecals(f.state, f.box);
        // The second call finds nothing to delete and reports that in an Error box.
        deleteCustomDecals(f.state, f.box);
        QVERIFY(!QFileInfo::exists(f.game("custom.hpk")));
        // Only custom.hpk is removed; other files in the game folder stay.
        QVERIFY(QFileInfo::exists(f.game("autoexec.cfg")));
        QCOMPARE(f.box.shown().size(), std::size_t(2));
        QCOMPARE(f.box.shown()[0].prompt, QString("Custom.hpk file deleted"));
        QCOMPARE(f.box.shown()[0].title, QString("Success"));
        QCOMPARE(f.box.shown()[0].style, 64);
        QCOMPARE(f.box.shown()[1].prompt, QString("There is no file to delete, or file already deleted."));
        QCOMPARE(f.box.shown()[1].title, QString("Error"));
        QCOMPARE(f.box.shown()[1].style, 64);
    }

    void about() {
        ScriptedMessageBox box;
        showAbout(box);
        QCOMPARE(box.shown().size(), std::size_t(1));
        const auto& shown = box.shown()[0];
        QCOMPARE(shown.style, 64);
        QCOMPARE(shown.title, QString("Info"));
        // The text is two paragraphs separated by one blank CRLF line.
        const QStringList parts = shown.prompt.split("\r\n\r\n");
        QCOMPARE(parts.size(), 2);
        QVERIFY(parts[0].contains("the Vantrim developers"));
        QVERIFY(parts[0].contains("December 2026"));
        QVERIFY(parts[0].contains("README"));
        // The second paragraph must be a single line.
        QVERIFY(!parts[1].contains('\r') && !parts[1].contains('\n'));
    }
};

// Runs without a GUI, because ScriptedMessageBox stands in for every dialog.
QTEST_GUILESS_MAIN(TestSave)
#include "test_save.moc"
