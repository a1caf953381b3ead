// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/game_folders.h"
#include "core/files/steam_library.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

using testutil::writeFile;

namespace {
// Relative path of the game folder inside a Steam library; every library root in these tests is
// joined with it, so a library counts only if this exact subtree exists.
const QString kGame = QStringLiteral("steamapps/common/Half-Life/cstrike");

// A game folder as the finder recognises it.
bool makeGame(const QString& folder) {
    // mkpath also creates each missing parent, so one call builds the whole library tree down to
    // cl_dlls and returns false only if some level cannot be made.
    return QDir().mkpath(folder + QStringLiteral("/cl_dlls"));
}

// Builds a libraryfolders.vdf in the current layout, with one block per path keyed by its index
// and carrying an empty label and an apps block. For example, {"/a"} yields "libraryfolders" { "0"
// { "path" "/a" ... } }.
QByteArray currentVdf(const QStringList& paths) {
    QByteArray vdf = "\"libraryfolders\"\n{\n";
    for (qsizetype i = 0; i < paths.size(); ++i)
        vdf += "\t\"" + QByteArray::number(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + paths[i].toUtf8() +
               "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"10\"\t\t\"0\"\n\t\t}\n\t}\n";
    return vdf + "}\n";
}
} // namespace

class TestSteamLibrary : public QObject {
    Q_OBJECT

  private slots:
    // Each row pairs the raw bytes of a list file with the paths expected from it, in file order.
    void libraryPaths_data() {
        QTest::addColumn<QByteArray>("vdf");
        QTest::addColumn<QStringList>("paths");

        // The non-numbered contentstatsid key is passed over, and each numbered block gives its
        // path even when its apps block is empty.
        QTest::newRow("current layout")
            << QByteArray("\"libraryfolders\"\n{\n"
                          "\t\"contentstatsid\"\t\t\"-7\"\n"
                          "\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/p/.local/share/Steam\"\n"
                          "\t\t\"label\"\t\t\"\"\n"
                          "\t\t\"apps\"\n\t\t{\n\t\t\t\"10\"\t\t\"1234\"\n\t\t}\n\t}\n"
                          "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"/mnt/games/SteamLibrary\"\n"
                          "\t\t\"apps\"\n\t\t{\n\t\t}\n\t}\n}\n")
            << QStringList{"/home/p/.local/share/Steam", "/mnt/games/SteamLibrary"};
        // In the older layout a numbered key maps straight to a path string. CR LF line ends must
        // parse, and a path with a blank in it stays whole because it is quoted.
        QTest::newRow("older layout: numbered values only, CR LF")
            << QByteArray("\"LibraryFolders\"\r\n{\r\n\t\"TimeNextStatsReport\"\t\t\"1650000000\"\r\n"
                          "\t\"ContentStatsID\"\t\t\"-123\"\r\n\t\"1\"\t\t\"/mnt/games/SteamLibrary\"\r\n"
                          "\t\"2\"\t\t\"/media/p/Big Disk/Steam\"\r\n}\r\n")
            << QStringList{"/mnt/games/SteamLibrary", "/media/p/Big Disk/Steam"};
        QTest::newRow("keys in any letter case")
            << QByteArray("\"LIBRARYFOLDERS\" { \"0\" { \"Path\" \"/a\" } }") << QStringList{"/a"};
        // "//" opens a comment only outside quotes, so the entry commented out is dropped while
        // "/a//b" keeps its double slash.
        QTest::newRow("comments") << QByteArray("// made by hand\n\"libraryfolders\" // the list\n{\n"
                                                "  // \"0\" { \"path\" \"/commented/out\" }\n"
                                                "  \"1\" { \"path\" \"/a//b\" } // after\n}\n// end")
                                  << QStringList{"/a//b"};
        // The escapes \\, \" and \t and \n become a backslash, a quote, a tab and a newline. A
        // backslash before any other character, as in C:\Single, is kept as it stands.
        QTest::newRow("escapes") << QByteArray(
                                        "\"libraryfolders\" { \"0\" { \"path\" \"D:\\\\Games\\\\Steam\" }"
                                        " \"1\" { \"path\" \"/the \\\"best\\\"\\tone\\n\" }"
                                        " \"2\" { \"path\" \"C:\\Single\" } }")
                                 << QStringList{"D:\\Games\\Steam", "/the \"best\"\tone\n", "C:\\Single"};
        // An unquoted token ends at a blank or a brace, and a bracketed condition such as [$LINUX]
        // is skipped rather than taken as a key or value. This holds both after a path inside a
        // block and after an old-layout value.
        QTest::newRow("unquoted tokens and conditions")
            << QByteArray("libraryfolders{0{path /plain/path [$LINUX] label x}1 \"/old\" [$WIN32]}")
            << QStringList{"/plain/path", "/old"};
        // The UTF-8 byte order mark is skipped, and the path bytes are decoded as UTF-8 into the
        // QString expected.
        QTest::newRow("byte order mark, UTF-8 path")
            << QByteArray("\xEF\xBB\xBF\"libraryfolders\" { \"0\" { \"path\" \"/home/J\xC3\xBCrgen\" } }")
            << QStringList{QString::fromUtf8("/home/J\u00fcrgen")};
        // Only numbered direct children of a top-level libraryfolders block count. A top-level
        // "path", another block's entries, a "path" nested in apps, a non-numbered key, the empty
        // value of "3" and the key "x1" are all ignored, which leaves "/a".
        QTest::newRow("only the list's own entries count")
            << QByteArray("\"path\" \"/top\" \"other\" { \"0\" { \"path\" \"/other\" } \"1\" \"/other1\" }"
                          "\"libraryfolders\" { \"0\" { \"path\" \"/a\" \"apps\" { \"path\" \"/deep\" } }"
                          " \"path\" \"/not/numbered\" \"3\" \"\" \"x1\" \"/named\" }")
            << QStringList{"/a"};
        // A file cut off inside a quoted path keeps the entries finished before the cut and drops
        // the unterminated one.
        QTest::newRow("cut off inside a path: what came before")
            << QByteArray("\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/whole\"\n\t}\n\t\"1\"\n"
                          "\t{\n\t\t\"path\"\t\t\"/cut/of")
            << QStringList{"/whole"};
        QTest::newRow("cut off after a key")
            << QByteArray("\"libraryfolders\" { \"0\" { \"path\" \"/a\" } \"1\" {") << QStringList{"/a"};
        // Closing braces before the list are ignored. Once the list's own brace closes it, later
        // braces and the "1" "/outside" pair lie outside it.
        QTest::newRow("stray closing braces")
            << QByteArray("} } \"libraryfolders\" { \"0\" { \"path\" \"/a\" } } } \"1\" \"/outside\"")
            << QStringList{"/a"};
        // A second top-level list is read too, and its paths are appended after the first list's.
        QTest::newRow("a second list")
            << QByteArray("\"libraryfolders\" { \"1\" \"/a\" } \"libraryfolders\" { \"1\" \"/b\" }")
            << QStringList{"/a", "/b"};
        // Empty input, bytes that are not text, and text with no list at all each yield an empty
        // list rather than a failure.
        QTest::newRow("empty") << QByteArray() << QStringList{};
        QTest::newRow("binary garbage") << QByteArray("\x00\xff{\"\x01}}{{\\\"\x7f", 12) << QStringList{};
        QTest::newRow("a line of text") << QByteArray("this is not a library list\n") << QStringList{};
    }
    void libraryPaths() {
        QFETCH(QByteArray, vdf);
        QFETCH(QStringList, paths);
        QCOMPARE(steam::libraryPaths(vdf), paths);
    }

    // Every kind of Steam, a second library, a linked ~/.steam/steam that leads to a library already
    // seen, and the dedicated server folders, in the order they are preferred.
    void findsEveryKindInOrder() {
        // The temporary folder stands in for a home folder, and findGameFolders searches only
        // below the home it is given.
        QTemporaryDir tmp;
        const QString home = tmp.path() + QStringLiteral("/home");
        const QString native = home + QStringLiteral("/.local/share/Steam");
        const QString disk = tmp.path() + QStringLiteral("/disk/SteamLibrary");
        const QString empty = tmp.path() + QStringLiteral("/disk/Empty");
        const QString flatpak = home + QStringLiteral("/.var/app/com.valvesoftware.Steam/.local/share/Steam");
        const QString snap = home + QStringLiteral("/snap/steam/common/.local/share/Steam");
        // Six game folders that should be found: the native Steam folder, a second disk library,
        // flatpak and snap installs, ~/Steam and a dedicated server folder.
        for (const QString& folder :
             {native + '/' + kGame, disk + '/' + kGame, flatpak + '/' + kGame, snap + '/' + kGame,
              home + "/Steam/" + kGame, home + "/serverfiles/cstrike"})
            QVERIFY(makeGame(folder));
        QVERIFY(QDir().mkpath(empty + '/' + kGame)); // a game folder without cl_dlls
        // This server folder has no cl_dlls, so it must not appear in the results.
        QVERIFY(QDir().mkpath(home + QStringLiteral("/hlds/cstrike")));
        QVERIFY(QDir().mkpath(home + QStringLiteral("/.steam")));
        // ~/.steam/steam links to the native folder. The expected list names that game once, under
        // the link's path, and never again under the native path.
        QVERIFY(QFile::link(native, home + QStringLiteral("/.steam/steam")));
        // Steam lists itself first; the flatpak lists the disk library too.
        QVERIFY(writeFile(native + "/steamapps/libraryfolders.vdf", currentVdf({native, disk, empty})));
        QVERIFY(writeFile(flatpak + "/steamapps/libraryfolders.vdf", currentVdf({flatpak, disk})));
        // The snap list is damaged; the snap's own game must still be found.
        QVERIFY(
            writeFile(snap + "/steamapps/libraryfolders.vdf", QByteArray("\"libraryfolders\" {{{ \"0\" \"")));

        // The expected order is: the linked native Steam, then the libraries it lists, then
        // flatpak, snap, ~/Steam and the server folder.
        const QStringList expected = {home + "/.steam/steam/" + kGame, disk + '/' + kGame,
                                      flatpak + '/' + kGame,           snap + '/' + kGame,
                                      home + "/Steam/" + kGame,        home + "/serverfiles/cstrike"};
        QCOMPARE(findGameFolders(home), expected);
    }

    // What stands in place of libraryfolders.vdf: the game in the Steam folder itself is still found,
    // and a library only such a file names is not. A FIFO must not be opened for reading (it would
    // wait for a writer for ever).
    void unusableLibraryList_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("damaged") << "damaged";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to a FIFO") << "fifo link";
        QTest::newRow("folder") << "folder";
        QTest::newRow("larger than 1 MiB") << "large";
        QTest::newRow("relative path listed") << "relative";
        QTest::newRow("unreadable") << "unreadable";
    }
    void unusableLibraryList() {
        QFETCH(QString, kind);
        QTemporaryDir tmp;
        // QScopeGuard restores the current folder however the test ends, because the "relative"
        // case moves into the temporary folder, which is deleted afterwards.
        const QString startFolder = QDir::currentPath();
        const auto restore = qScopeGuard([&] { QDir::setCurrent(startFolder); });
        const QString home = tmp.path() + QStringLiteral("/home");
        const QString steam = home + QStringLiteral("/.local/share/Steam");
        const QString other = tmp.path() + QStringLiteral("/other");
        QVERIFY(makeGame(steam + '/' + kGame));
        QVERIFY(makeGame(other + '/' + kGame));
        const QString vdf = steam + QStringLiteral("/steamapps/libraryfolders.vdf");
        // The listing names only the other library, so that library is found exactly when the list
        // file is used.
        const QByteArray listing = currentVdf({other});
        if (kind == "damaged") {
            // The file is cut three characters into "/other", so it ends inside the quoted path
            // "/ot".
            QVERIFY(writeFile(vdf, listing.left(listing.indexOf("/other") + 3)));
        } else if (kind == "fifo") {
            // mkfifo returns 0 on success; 0600 gives the owner read and write access.
            QCOMPARE(::mkfifo(QFile::encodeName(vdf).constData(), 0600), 0);
        } else if (kind == "fifo link") {
            QCOMPARE(::mkfifo(QFile::encodeName(tmp.path() + "/pipe").constData(), 0600), 0);
            QVERIFY(QFile::link(tmp.path() + "/pipe", vdf));
        } else if (kind == "folder") {
            // mkpath makes a folder where the list file is expected.
            QVERIFY(QDir().mkpath(vdf));
        } else if (kind == "large") {
            // A valid listing followed by a comment line of 1 << 20 (1048576) characters, so the
            // file exceeds 1 MiB while its start still parses.
            QVERIFY(writeFile(vdf, listing + "//" + QByteArray(1 << 20, 'x') + '\n'));
        } else if (kind == "relative") {
            // Found if taken: the program's current folder holds a library of that name.
            QVERIFY(QDir::setCurrent(tmp.path()));
            // The path "other" is relative; with the current folder set to tmp, it would resolve
            // to the real library at tmp/other.
            QVERIFY(writeFile(vdf, currentVdf({"other"})));
        } else if (kind == "unreadable") {
            // Permission bits do not stop root, so this case cannot produce an unreadable file
            // when running as root.
            if (::geteuid() == 0) QSKIP("root reads every file");
            QVERIFY(writeFile(vdf, listing));
            // Only the owner's write bit remains, so no read permission is left.
            QVERIFY(QFile::setPermissions(vdf, QFile::WriteOwner));
        }
        // Whatever stands at the list's path, only the game inside the Steam folder itself is
        // found.
        QCOMPARE(findGameFolders(home), QStringList{steam + '/' + kGame});
        // The same list as a readable file does name the other library.
        QFile::remove(vdf);
        QDir(vdf).removeRecursively();
        QVERIFY(writeFile(vdf, listing));
        // The Steam folder's own game still comes before the libraries its list names.
        QCOMPARE(findGameFolders(home), (QStringList{steam + '/' + kGame, other + '/' + kGame}));
    }

    void nothingFound() {
        QTemporaryDir tmp;
        QCOMPARE(findGameFolders(tmp.path()), QStringList{});
        // A home folder that is empty and one that does not exist both give no folders.
        QCOMPARE(findGameFolders(tmp.path() + QStringLiteral("/missing")), QStringList{});
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application, since only files are involved.
QTEST_GUILESS_MAIN(TestSteamLibrary)
#include "test_steam_library.moc"
