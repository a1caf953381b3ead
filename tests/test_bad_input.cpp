// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile game folders and preferences at start-up, through the real window: the program starts,
// reports what it should, and the next Save loses nothing (a second window reads the same settings).
#include "core/settings/setting.h"
#include "window_fixture.h"
#include <QPlainTextEdit>

#include <QCryptographicHash>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

using testutil::writeFile;

using Files = QMap<QString, QByteArray>;

namespace {
// Markers in a row's files: make a folder, or a link that points at itself.
const QByteArray kFolder = "<folder>";
const QByteArray kLoop = "<loop>";

const QString kNoAutoexec =
    "- Cannot open Autoexec.cfg.\rNOTE: If this is the first time you run this program, the "
    "autoexec.cfg  may not have been created yet. Default settings loaded\r";

template <std::size_t N> QByteArray bytes(const char (&s)[N]) {
    return QByteArray(s, N - 1);
}

QByteArray binary(int size) {
    QRandomGenerator gen(7);
    QByteArray b(size, Qt::Uninitialized);
    for (char& c : b)
        c = char(gen.bounded(256));
    return b;
}
} // namespace

class TestBadInput : public QObject {
    Q_OBJECT
  private slots:
    void hostileFolderAtStartup_data() {
        QTest::addColumn<Files>("files");       // over a folder of autoexec.cfg, mapcycle.txt and motd.txt
        QTest::addColumn<QByteArray>("prefs");  // the preferences file as it stands; empty: cspath only
        QTest::addColumn<QByteArray>("folder"); // the game folder's name, as bytes
        QTest::addColumn<QString>("errors");    // the box at start-up; empty: none
        QTest::addColumn<QStringList>("shown"); // settings the window shows afterwards
        QTest::addColumn<QString>("blocker");   // what Save cannot replace, taken away before saving again

        const QByteArray game = "cstrike";
        const QByteArray huge(20 * 1024 * 1024, 'x');
        QTest::newRow("binary autoexec.cfg") << Files{{"autoexec.cfg", binary(64 * 1024)}} << QByteArray()
                                             << game << QString() << QStringList() << QString();
        QTest::newRow("NUL bytes")
            << Files{{"autoexec.cfg",
                      bytes("fps_max\0 80\r\nfps_max 90\0junk\r\n\0\0\r\nmp_c4timer\0 44\r\n")},
                     {"mapcycle.txt", bytes("de_nuke\r\nfy_\0pool\r\n\0")},
                     {"motd.txt", bytes("Hi\0there\r\n")}}
            << QByteArray() << game << QString() << QStringList{"fps_max=90"} << QString();
        QTest::newRow("20 MB single line")
            << Files{{"autoexec.cfg", "hostname " + huge + "\r\nfps_max 80\r\n"}} << QByteArray() << game
            << QString() << QStringList{"fps_max=80"} << QString();
        QTest::newRow("20 MB map name and message")
            << Files{{"mapcycle.txt", "de_nuke\r\n" + huge}, {"motd.txt", huge}} << QByteArray() << game
            << QString() << QStringList{"de_nuke=1"} << QString();
        QTest::newRow("only CRs") << Files{{"autoexec.cfg", QByteArray(1000, '\r') + "fps_max 85\r\r\r"},
                                           {"mapcycle.txt", "\r\r\rde_nuke\r\r"},
                                           {"motd.txt", "\r\r\r"}}
                                  << QByteArray() << game << QString()
                                  << QStringList{"fps_max=85", "de_nuke=1", "maps="} << QString();
        QTest::newRow("unmatched quotes")
            << Files{{"autoexec.cfg",
                      "fps_max 86\r\nhostname \"half open\r\n\"fps_max 99\r\nmp_c4timer 40\r\n"},
                     {"mapcycle.txt", "de_dust\r\n\"fy_pool_day"},
                     {"motd.txt", "Say \"hi\r\n"}}
            << QByteArray() << game
            << QString()
            // The console takes an opening quote at the start of a line for one word to its end.
            << QStringList{"fps_max=86", "hostname=half open", "maps=fy_pool_day"} << QString();
        QTest::newRow("autoexec.cfg is a folder")
            << Files{{"autoexec.cfg", kFolder}} << QByteArray() << game << kNoAutoexec
            << QStringList{"de_dust=1"} << "autoexec.cfg";
        QTest::newRow("mapcycle.txt is a folder")
            << Files{{"mapcycle.txt", kFolder}} << QByteArray() << game << "- Cannot open mapcycle.txt.\r\n"
            << QStringList{"fps_max=72"} << "mapcycle.txt";
        QTest::newRow("autoexec.cfg a link to itself")
            << Files{{"autoexec.cfg", kLoop}} << QByteArray() << game << kNoAutoexec << QStringList()
            << "autoexec.cfg";
        QTest::newRow("maps folder a link to itself")
            << Files{{"maps", kLoop}} << QByteArray() << game << QString() << QStringList() << QString();
        // Such a path has no QString that names it: the program asks for a folder.
        QTest::newRow("folder path not UTF-8")
            << Files() << QByteArray() << QByteArray("cs\xff\xfe")
            << "Invalid path. Please enter a valid path. Example: 'c:\\games\\half-life\\cstrike'."
            << QStringList() << QString();
        QTest::newRow("absurd preferences")
            << Files()
            << "[settings]\nscrollred=99999\nscrollgreen=7\nlan=TRUE\nplayers=" + QByteArray(10000, '9')
            << game << QString() << QStringList{"scrollgreen=7", "Lan=0"} << QString();
        QTest::newRow("invalid preferences file")
            << Files()
            << bytes("\xff\xfe[[[\n=\n[settings\nscrollred=\"12\n\\\\\\\n[settings]\nport=\x01\x80\n") << game
            << QString() << QStringList() << QString();
    }

    void hostileFolderAtStartup() {
        QFETCH(Files, files);
        QFETCH(QByteArray, prefs);
        QFETCH(QByteArray, folder);
        QFETCH(QString, errors);
        QFETCH(QStringList, shown);
        QFETCH(QString, blocker);

        WindowFixture fx;
        const QByteArray rawGame = QFile::encodeName(fx.root.path()) + '/' + folder;
        QCOMPARE(::mkdir(rawGame.constData(), 0755), 0);
        // QTemporaryDir cannot name a folder that no QString names; an empty one goes here.
        const std::unique_ptr<const char, int (*)(const char*)> gone(rawGame.constData(), ::rmdir);
        const QString game = QFile::decodeName(rawGame);
        const bool reachable = QFileInfo(game).isDir();
        if (reachable) {
            QVERIFY(QDir().mkpath(sys::join(game, "cl_dlls")));
            Files all{{"autoexec.cfg", "fps_max 72\r\n"},
                      {"mapcycle.txt", "de_dust\r\n"},
                      {"motd.txt", "Welcome\r\n"}};
            all.insert(files);
            for (auto it = all.cbegin(); it != all.cend(); ++it) {
                const QString path = sys::join(game, it.key());
                if (it.value() == kFolder) {
                    QVERIFY(QDir().mkpath(path));
                } else if (it.value() == kLoop) {
                    QVERIFY(QFile::link(it.key(), path));
                } else {
                    QVERIFY(writeFile(path, it.value()));
                }
            }
        }
        if (prefs.isEmpty())
            fx.storeGame(game);
        else
            QVERIFY(writeFile(fx.prefs.filePath("vantrim"),
                              "[init]\ncspath=" + QFile::encodeName(game) + "\n" + prefs));

        MainWindow& f = fx.load();
        if (!reachable) {
            QCOMPARE(fx.box.shown().size(), std::size_t(1));
            QCOMPARE(fx.box.shown()[0].title, QString("Error"));
            QCOMPARE(fx.box.shown()[0].prompt, errors);
            QCOMPARE(f.windowTitle(), QString("Enter CS installation path"));
            QCOMPARE(f.texts().text(WindowTexts::FolderPath), game);
            QCOMPARE(::rmdir(rawGame.constData()), 0); // nothing was made in it
            return;
        }
        QCOMPARE(f.windowTitle(), QString("Vantrim beta 2.0"));
        QCOMPARE(f.state.gamePath, game);
        if (errors.isEmpty()) {
            QVERIFY(fx.box.shown().empty());
        } else {
            QCOMPARE(fx.box.shown().size(), std::size_t(1));
            QCOMPARE(fx.box.shown()[0].title, QString("Error loading settings"));
            QCOMPARE(fx.box.shown()[0].prompt, errors);
        }
        const QStringList first = snapshot(f);
        for (const QString& s : shown)
            QVERIFY2(first.contains(s), qPrintable(s));
        // No box lays out a line of megabytes; one that shows its text cut takes no typing meanwhile.
        for (const Setting setting : {Setting::ServerName, Setting::MessageOfTheDay, Setting::FurtherMaps}) {
            const char* name = pagelayout::text(setting)->control;
            const bool huge = f.model().text(setting).size() > 1000000;
            if (auto* e = f.control<QLineEdit>(name)) {
                QVERIFY(e->text().size() < 1000000);
                QCOMPARE(e->isReadOnly(), huge);
            } else {
                auto* p = f.control<QPlainTextEdit>(name);
                QCOMPARE(p->isReadOnly(), huge);
            }
        }
        // The help line types itself out and stops.
        fx.finishTyping();
        QVERIFY(!f.helpLine().typing());

        fx.box.clear();
        fx.box.answer(box::Yes);
        f.save();
        if (!blocker.isEmpty()) {
            // Save replaces no folder and no link it cannot follow: it says so, and leaves them as they were.
            QCOMPARE(fx.box.shown().back().title, QString("Error saving file"));
            const QFileInfo blocked(sys::join(game, blocker));
            QVERIFY(blocked.isDir() || blocked.isSymLink());
            QVERIFY(blocked.isSymLink() ? QFile::remove(blocked.filePath())
                                        : QDir().rmdir(blocked.filePath()));
            fx.box.clear();
            fx.box.answer(box::Yes);
            f.save();
        }
        QCOMPARE(fx.box.shown().back().prompt, QString("Settings saved!"));
        QCOMPARE(snapshot(f), first);

        // A second window on the folder reads back what the first one showed.
        WindowFixture other;
        Preferences stored(fx.root.filePath("config"));
        MainWindow g(Services{other.box, other.chooser, stored, other.ending, other.backups});
        g.load();
        QVERIFY(other.box.shown().empty());
        QCOMPARE(snapshot(g), snapshot(f));
    }
};

QTEST_MAIN(TestBadInput)
#include "test_bad_input.moc"
