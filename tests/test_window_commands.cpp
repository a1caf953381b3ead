// SPDX-License-Identifier: GPL-3.0-or-later
// The window's File > "Show changes..." and Settings > "Restore backup...", driven through the
// window with the dialogs answered in their place.
#include "core/save/restore.h"
#include "core/settings/setting.h"
#include "gui/changes_dialog.h"
#include "gui/restore_dialog.h"
#include "gui/window_system.h"
#include "messages/messages.h"
#include "window_fixture.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

namespace {
// The bytes of the five files Save writes, "-" for one that does not exist.
QStringList folderState(const WindowFixture& fx) {
    QStringList out;
    for (const QString& n : saveFileNames())
        out << (QFileInfo::exists(fx.file(n)) ? QString::fromLatin1(testutil::readFile(fx.file(n)).toHex())
                                              : QStringLiteral("-"));
    return out;
}

void saveNow(WindowFixture& fx) {
    fx.box.answer(box::Yes);
    fx.form->action("mnusave")->trigger();
    QCOMPARE(fx.box.shown().back().title, QString("Success"));
}
} // namespace

class WindowCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    void showChanges_data() {
        QTest::addColumn<bool>("saveFirst");
        QTest::addColumn<int>("maxFps");
        QTest::addColumn<QStringList>("lines"); // lines the view must hold
        QTest::newRow("nothing saved yet: new files")
            << false << 72 << QStringList{"--- /dev/null", "+++ b/server.cfg", "+++ b/listenserver.cfg"};
        QTest::newRow("saved, nothing changed") << true << 72 << QStringList{"No changes"};
        QTest::newRow("saved, then one change")
            << true << 90
            << QStringList{"--- a/autoexec.cfg", "+++ b/autoexec.cfg", "-fps_max 72", "+fps_max 90"};
    }
    void showChanges() {
        QFETCH(bool, saveFirst);
        QFETCH(int, maxFps);
        QFETCH(QStringList, lines);
        WindowFixture fx;
        fx.makeGame();
        fx.storeGame(fx.game());
        MainWindow& f = fx.load();
        if (saveFirst) saveNow(fx);
        f.model().setNumber(Setting::MaxFps, maxFps);
        const QStringList before = folderState(fx);
        const auto shownBefore = fx.box.shown().size();
        QStringList texts;
        f.presentChanges = [&](const QString& text) { texts << text; };

        f.action("mnuchanges")->trigger();
        QCOMPARE(texts.size(), 1);
        const QStringList view = texts[0].split('\n');
        for (const QString& line : lines)
            QVERIFY2(view.contains(line), qPrintable(line + " not in:\n" + texts[0]));
        if (lines != QStringList{"No changes"}) QVERIFY(!view.contains("No changes"));
        QVERIFY2(!texts[0].contains(QChar(13)), qPrintable(QString(texts[0]).replace(QChar(13), "<CR>")));
        // Nothing written, nothing asked.
        QCOMPARE(folderState(fx), before);
        QCOMPARE(fx.box.shown().size(), shownBefore);

        // The dialog shows the text as it was given, read-only.
        ChangesDialog dialog(texts[0]);
        QCOMPARE(dialog.view()->toPlainText(), texts[0]);
        QVERIFY(dialog.view()->isReadOnly());
        QVERIFY(!dialog.view()->accessibleName().isEmpty());
    }

    // A file that cannot be read: says which, and shows no view.
    void showChangesOfUnreadableFolder() {
        WindowFixture fx;
        fx.makeGame();
        fx.storeGame(fx.game());
        MainWindow& f = fx.load();
        QDir().mkpath(fx.file("server.cfg"));
        bool presented = false;
        f.presentChanges = [&](const QString&) { presented = true; };
        f.action("mnuchanges")->trigger();
        QVERIFY(!presented);
        QCOMPARE(fx.box.shown().size(), size_t(1));
        QCOMPARE(fx.box.shown()[0].title, QString("Show changes"));
        QCOMPARE(fx.box.shown()[0].prompt,
                 "server.cfg in " + fx.game() +
                     " cannot be read, so Vantrim cannot show what Save would change.");
        QVERIFY(QFileInfo(fx.file("server.cfg")).isDir());
    }

    // Save, change, save; then put back either set through the window: the folder's bytes are those
    // the set holds (files that did not exist gone again) and the window shows what they say.
    void restoreThroughTheWindow_data() {
        QTest::addColumn<int>("pick"); // 0: the newest set
        QTest::addColumn<bool>("confirm");
        QTest::newRow("newest set: as after the first Save") << 0 << true;
        QTest::newRow("oldest set: as before any Save") << 1 << true;
        QTest::newRow("not confirmed: nothing changes") << 0 << false;
    }
    void restoreThroughTheWindow() {
        QFETCH(int, pick);
        QFETCH(bool, confirm);
        WindowFixture fx;
        fx.makeGame();
        fx.storeGame(fx.game());
        MainWindow& f = fx.load();
        const QStringList original = folderState(fx);
        QCOMPARE(f.model().number(Setting::MaxFps), 72);
        f.model().setNumber(Setting::MaxFps, 80);
        saveNow(fx);
        const QStringList firstSaved = folderState(fx);
        const QStringList firstSettings = snapshot(f);
        f.model().setNumber(Setting::MaxFps, 95);
        f.model().setText(Setting::ServerName, "Changed name");
        saveNow(fx);
        const QStringList secondSaved = folderState(fx);
        const QStringList secondSettings = snapshot(f);
        fx.box.clear();

        std::vector<BackupSet> offered;
        f.pickBackupSet = [&](const std::vector<BackupSet>& sets) -> std::optional<int> {
            offered = sets;
            return pick;
        };
        fx.box.answer(confirm ? box::Yes : box::No);
        f.action("mnurestore")->trigger();

        QCOMPARE(offered.size(), size_t(2));
        QVERIFY(offered[0].time >= offered[1].time);
        QCOMPARE(fx.box.shown().front().title, QString("Confirm"));
        QCOMPARE(fx.box.shown().front().style, box::YesNo);
        if (!confirm) {
            QCOMPARE(fx.box.shown().size(), size_t(1));
            QCOMPARE(folderState(fx), secondSaved);
            QCOMPARE(snapshot(f), secondSettings);
            return;
        }
        QCOMPARE(fx.box.shown().size(), size_t(2));
        QCOMPARE(fx.box.shown()[1].style, box::Information);
        QCOMPARE(folderState(fx), pick == 0 ? firstSaved : original);
        if (pick == 1) QVERIFY(!QFileInfo::exists(fx.file("server.cfg")));
        QCOMPARE(f.model().number(Setting::MaxFps), pick == 0 ? 80 : 72);
        if (pick == 0) QCOMPARE(snapshot(f), firstSettings);
        QVERIFY(f.width() >= tw(5000));
        // What was there before is a set of its own now.
        QCOMPARE(listBackupSets(fx.backups, fx.game()).size(), size_t(3));
    }

    // The list: newest first, each with its files; a damaged set is listed with its reason but
    // cannot be chosen.
    // A file another program changed after the window read it is not overwritten without asking:
    // Cancel (also the answer to an empty queue) leaves everything, Reload shows the new content,
    // Save anyway writes and keeps the other program's version in the backup set.
    void changedOnDiskAsks_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("cancel") << int(box::Cancel);
        QTest::newRow("reload") << int(box::No);
        QTest::newRow("save anyway") << int(box::Yes);
    }
    void changedOnDiskAsks() {
        QFETCH(int, answer);
        WindowFixture fx;
        fx.makeGame();
        fx.storeGame(fx.game());
        MainWindow& f = fx.load();
        f.model().setNumber(Setting::BombTimer, 40);
        const QByteArray edited = "fps_max 61\r\nbind x y\r\n";
        QVERIFY(testutil::writeFile(fx.file("autoexec.cfg"), edited));

        fx.box.clear();
        fx.box.answer(box::Yes);
        fx.box.answer(answer);
        f.action("mnusave")->trigger();
        QCOMPARE(fx.box.shown().size(), size_t(answer == box::Yes ? 3 : 2));
        QCOMPARE(fx.box.shown()[1].title, QString("Changed on disk"));
        QVERIFY(fx.box.shown()[1].prompt.startsWith("autoexec.cfg changed on disk"));
        QCOMPARE(fx.box.shown()[1].style & 0x0f, box::SaveReloadCancel);
        const QByteArray now = testutil::readFile(fx.file("autoexec.cfg"));
        if (answer == box::Yes) {
            QCOMPARE(fx.box.shown()[2].prompt, QString("Settings saved!"));
            QVERIFY(now.contains("\r\nmp_c4timer 40\r\n") && now.contains("\r\nfps_max 61\r\n"));
            const auto sets = listBackupSets(fx.backups, fx.game());
            QCOMPARE(testutil::readFile(sys::join(sets.front().path, "autoexec.cfg")), edited);
            // Saved: the next Save does not ask again.
            fx.box.clear();
            saveNow(fx);
            QCOMPARE(fx.box.shown().size(), size_t(2));
        } else {
            QCOMPARE(now, edited);
            QCOMPARE(f.model().number(Setting::MaxFps), answer == box::No ? 61 : 72);
            QCOMPARE(f.model().number(Setting::BombTimer), answer == box::No ? 45 : 40);
        }
    }

    void restoreDialogRows() {
        WindowFixture fx;
        fx.makeGame();
        fx.storeGame(fx.game());
        MainWindow& f = fx.load();
        saveNow(fx);
        f.model().setNumber(Setting::MaxFps, 99); // a Save without a change makes no set
        saveNow(fx);
        std::vector<BackupSet> sets = listBackupSets(fx.backups, fx.game());
        QCOMPARE(sets.size(), size_t(2));
        QVERIFY(QFile::remove(sys::join(sets[1].path, Backups::kManifest)));
        sets = listBackupSets(fx.backups, fx.game());
        QCOMPARE(sets.size(), size_t(2));
        const int damaged = sets[0].problem ? 0 : 1;
        QVERIFY(sets[damaged].problem);
        QVERIFY(!sets[1 - damaged].problem);

        RestoreDialog dialog(sets);
        QListWidget* list = dialog.list();
        QCOMPARE(list->count(), 2);
        QVERIFY(!list->accessibleName().isEmpty());
        const QString good = list->item(1 - damaged)->text();
        QVERIFY2(good.contains(sets[1 - damaged].time.toLocalTime().toString("yyyy-MM-dd HH:mm:ss")),
                 qPrintable(good));
        QVERIFY(!sets[1 - damaged].files.isEmpty());
        QVERIFY2(good.contains(": " + sets[1 - damaged].files.join(", ")), qPrintable(good));
        QVERIFY(!good.contains("cannot be restored"));
        QVERIFY(
            list->item(damaged)->text().contains("cannot be restored: " + setProblem(sets[damaged].problem)));
        QCOMPARE(dialog.chosen(), 1 - damaged);
        list->setCurrentRow(damaged);
        QCOMPARE(dialog.chosen(), -1);
        // The refused set's whole reason is shown, wrapped, below the list.
        auto* detail = dialog.findChild<QLabel*>("lblbackupdetail");
        QVERIFY(detail && detail->wordWrap());
        QVERIFY2(detail->text().contains(setProblem(sets[damaged].problem)), qPrintable(detail->text()));
        QVERIFY(!dialog.findChild<QPushButton*>("cmdrestore")->isEnabled());
        list->setCurrentRow(1 - damaged);
        QVERIFY(dialog.findChild<QPushButton*>("cmdrestore")->isEnabled());

        // An empty list offers nothing to restore.
        RestoreDialog none({});
        QCOMPARE(none.chosen(), -1);
        QVERIFY(!none.findChild<QPushButton*>("cmdrestore")->isEnabled());
    }
};

QTEST_MAIN(WindowCommandsTest)
#include "test_window_commands.moc"
