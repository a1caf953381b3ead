// SPDX-License-Identifier: GPL-3.0-or-later
// The platform services: item reader, 8-bit text, atomic writes, preferences, message box double.
#include "core/io/preferences.h"
#include "core/io/textfile.h"
#include "doubles.h"
#include "gui/messagebox.h"
#include "testutil.h"

#include <QSettings>
#include <QTest>
#include <QTextBoundaryFinder>

class PlatformTest : public QObject {
    Q_OBJECT
  private slots:
    // The rows pin the splitting rules. CR, LF and CRLF each end an item, and so does a comma.
    // Leading spaces are dropped, but trailing spaces and tabs are kept. A quoted item may hold
    // commas and line ends. An unmatched quote runs to the end of the input. Text after a closing
    // quote is dropped up to the next separator. An empty line yields an empty item, but the last
    // line end adds none.
    void items_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("crlf lines") << QByteArray("rate 2500\r\nfps_max 72\r\n")
                                    << QStringList{"rate 2500", "fps_max 72"};
        QTest::newRow("cr only") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("lf only") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("no final line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("commas") << QByteArray("con_color 255,0,0\r\n")
                                << QStringList{"con_color 255", "0", "0"};
        QTest::newRow("leading blanks") << QByteArray("   rate 5000\r\n") << QStringList{"rate 5000"};
        QTest::newRow("trailing blanks kept") << QByteArray("hostname \r\n") << QStringList{"hostname "};
        QTest::newRow("empty lines") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        QTest::newRow("ends with empty line") << QByteArray("a\r\n\r\n") << QStringList{"a", ""};
        QTest::newRow("quoted item") << QByteArray("\"rate 2500\"\r\nx\r\n") << QStringList{"rate 2500", "x"};
        QTest::newRow("quoted with comma") << QByteArray("\"a,b\",c\n") << QStringList{"a,b", "c"};
        QTest::newRow("quote inside item stays")
            << QByteArray("rate \"2500\"\r\n") << QStringList{"rate \"2500\""};
        QTest::newRow("unmatched quote") << QByteArray("\"abc\r\ndef") << QStringList{"abc\r\ndef"};
        QTest::newRow("text after closing quote dropped")
            << QByteArray("\"a\"b,c\n") << QStringList{"a", "c"};
        QTest::newRow("empty input") << QByteArray() << QStringList{};
        QTest::newRow("tab is no blank") << QByteArray("\trate\n") << QStringList{"\trate"};
    }
    // Reads until next() returns false. fromLatin1 maps each byte to one character, so the
    // comparison sees the raw bytes.
    void items() {
        QFETCH(QByteArray, input);
        QFETCH(QStringList, items);
        ItemReader reader(input);
        QStringList got;
        QByteArray item;
        while (reader.next(item))
            got << QString::fromLatin1(item);
        QCOMPARE(got, items);
    }

    // All 256 byte values must survive decode then encode unchanged. Byte 0x80 must decode to the
    // euro sign U+20AC.
    void ansiRoundTripKeepsEveryByte() {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(static_cast<char>(b));
        QCOMPARE(ansi::encode(ansi::decode(all)), all);
        QCOMPARE(ansi::decode(QByteArray("\x80")), QString(QChar(0x20AC)));
        QCOMPARE(ansi::encode(QString::fromUtf8("a\u4e2db\U0001F600c")), QByteArray("a?b?c"));
    }

    void atomicWriteFailureKeepsOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("server.cfg");
        // The first write creates the file and the second replaces it, so both the create path and
        // the replace path are covered.
        QVERIFY(textfile::writeAtomic(path, "old\r\n"));
        QVERIFY(textfile::writeAtomic(path, "new\r\n"));
        QCOMPARE(testutil::readFile(path), QByteArray("new\r\n"));
        // A folder in the file's place, and a folder that has gone: nothing is written.
        QVERIFY(QDir().mkpath(dir.filePath("taken.cfg")));
        QVERIFY(!textfile::writeAtomic(dir.filePath("taken.cfg"), "x"));
        // The refused write must leave the folder in place, not replaced by a file.
        QVERIFY(QFileInfo(dir.filePath("taken.cfg")).isDir());
        QVERIFY(!textfile::writeAtomic(dir.filePath("gone/server.cfg"), "x"));
        // The missing parent folder is not created by a failed write.
        QVERIFY(!QFileInfo::exists(dir.filePath("gone")));
        QByteArray bytes;
        // read() and remove() report failure by returning false: reading a folder fails, and
        // removing a missing file fails.
        QVERIFY(!textfile::read(dir.filePath("taken.cfg"), bytes));
        QVERIFY(!textfile::remove(dir.filePath("missing")));
    }

    void atomicWriteKeepsWhatTheOldFileWas() {
        QTemporaryDir dir;
        // A replaced file keeps its permissions; a new one gets those of any new file.
        const QString server = dir.filePath("server.cfg");
        QVERIFY(testutil::writeFile(server, "old\r\n"));
        // Owner read/write plus group read is narrower than the usual defaults, so keeping it
        // proves the permissions were copied across.
        QVERIFY(QFile::setPermissions(server, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const auto narrow = QFileInfo(server).permissions();
        QVERIFY(textfile::writeAtomic(server, "new\r\n"));
        QCOMPARE(testutil::readFile(server), QByteArray("new\r\n"));
        QCOMPARE(QFileInfo(server).permissions(), narrow);
        QVERIFY(testutil::writeFile(dir.filePath("plain.txt"), "x"));
        // plain.txt, made by an ordinary write, gives the permissions any new file receives, which
        // motd.txt must match.
        QVERIFY(textfile::writeAtomic(dir.filePath("motd.txt"), "hello\r\n"));
        QCOMPARE(QFileInfo(dir.filePath("motd.txt")).permissions(),
                 QFileInfo(dir.filePath("plain.txt")).permissions());

        // A link stays a link, and the file it names gets the bytes, also when it does not exist yet.
        QVERIFY(testutil::writeFile(dir.filePath("real/autoexec.cfg"), "old\r\n"));
        // Link targets are relative, so they resolve from the links' folder. The mapcycle link
        // points at a file that does not exist yet.
        QVERIFY(QFile::link("real/autoexec.cfg", dir.filePath("autoexec.cfg")));
        QVERIFY(QFile::link("real/mapcycle.txt", dir.filePath("mapcycle.txt")));
        QVERIFY(textfile::writeAtomic(dir.filePath("autoexec.cfg"), "exec\r\n"));
        QVERIFY(textfile::writeAtomic(dir.filePath("mapcycle.txt"), "de_dust\r\n"));
        QVERIFY(QFileInfo(dir.filePath("autoexec.cfg")).isSymLink());
        QVERIFY(QFileInfo(dir.filePath("mapcycle.txt")).isSymLink());
        QCOMPARE(testutil::readFile(dir.filePath("real/autoexec.cfg")), QByteArray("exec\r\n"));
        QCOMPARE(testutil::readFile(dir.filePath("real/mapcycle.txt")), QByteArray("de_dust\r\n"));

        // Nothing else is left lying about, also after a write that was refused.
        QVERIFY(QDir().mkpath(dir.filePath("listenserver.cfg")));
        QVERIFY(!textfile::writeAtomic(dir.filePath("listenserver.cfg"), "x"));
        // Hidden shows dot-named temporary files, and System shows dangling links, so no leftover
        // entry can hide from the listing.
        const auto all = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
        QCOMPARE(QDir(dir.path()).entryList(all, QDir::Name),
                 (QStringList{"autoexec.cfg", "listenserver.cfg", "mapcycle.txt", "motd.txt", "plain.txt",
                              "real", "server.cfg"}));
        QCOMPARE(QDir(dir.filePath("real")).entryList(all, QDir::Name),
                 (QStringList{"autoexec.cfg", "mapcycle.txt"}));
    }

    // The store is byte for byte what QSettings writes for the same keys, and QSettings reads it back;
    // a value that would not read back as it was is not stored at all.
    void preferenceStoreIsQSettingsOwn_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("stored");
        // Each row gives the key, the value, and whether write() must accept the value and store
        // it.
        QTest::newRow("plain") << "players"
                               << "16" << true;
        QTest::newRow("empty") << "ip"
                               << "" << true;
        QTest::newRow("commas") << "map"
                                << "de_dust, de_nuke" << true;
        QTest::newRow("semicolon and equals") << "map"
                                              << "a;b=c" << true;
        QTest::newRow("blanks at the ends") << "map"
                                            << " de_dust " << true;
        QTest::newRow("quotes and backslashes") << "map"
                                                << "say \"hi\" C:\\cs\\" << true;
        QTest::newRow("at sign first") << "map"
                                       << "@Variant(x)" << true;
        QTest::newRow("control characters and digits after them")
            << "map" << QString("a") + QChar(0x01) + "b\t" + QChar(0x7f) + QChar(0x1f) + "9\r\n"
            << true;
        QTest::newRow("NUL") << "map" << QString("a") + QChar(0) + "1" << true;
        QTest::newRow("non-ASCII path")
            << "cspath" << QString::fromUtf8("/home/j\u00f6rg/Steam \u20ac/\U0001F600") << true;
        QTest::newRow("key with blanks and signs") << "Key with blank, 50%"
                                                   << "x" << true;
        QTest::newRow("non-Latin key") << QString::fromUtf8("\u4e2d\u6587") << "x" << true;
        // The last two rows are refused: write() returns false and the file stays byte for byte as
        // before.
        QTest::newRow("lone surrogate") << "map" << QString(QChar(0xD800)) + "x" << false;
        QTest::newRow("byte order mark first") << "map" << QString(QChar(0xFEFF)) + "x" << false;
    }
    // The init value is written first so the file exists. A snapshot is taken, the test key is
    // written, and the same two keys are then written through QSettings into a second file to
    // compare against.
    void preferenceStoreIsQSettingsOwn() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, stored);
        QTemporaryDir dir;
        Preferences prefs(dir.filePath("config"));
        QVERIFY(prefs.write("vantrim", "init", "cspath", "/games/cstrike"));
        const QByteArray before = testutil::readFile(prefs.filePath("vantrim"));
        QCOMPARE(prefs.write("vantrim", "settings", key, value), stored);
        // The expected file uses the key in lower case, so the store must lower-case the key names
        // it writes.
        const QString path = key.toLower();

        const QString made = dir.filePath("made.conf");
        {
            QSettings qt(made, QSettings::IniFormat);
            qt.setValue("init/cspath", "/games/cstrike");
            qt.setValue("settings/" + path, value);
        }
        if (stored)
            QCOMPARE(testutil::readFile(prefs.filePath("vantrim")), testutil::readFile(made));
        else
            QCOMPARE(testutil::readFile(prefs.filePath("vantrim")), before);
        // Under a name QSettings has not seen, so that it parses the file.
        const QString copy = dir.filePath("copy.conf");
        QVERIFY(QFile::copy(prefs.filePath("vantrim"), copy));
        const QSettings back(copy, QSettings::IniFormat);
        // A refused value must leave only init/cspath, so 1 key, while a stored one gives 2 keys.
        QCOMPARE(back.allKeys().size(), stored ? 2 : 1);
        if (stored) QCOMPARE(back.value("settings/" + path), QVariant(value));
        // A fresh Preferences rereads the file from disk. It must return the value, or nullopt
        // when the value was refused.
        QCOMPARE(Preferences(dir.filePath("config")).value("vantrim", "settings", key),
                 stored ? std::optional<QString>(value) : std::nullopt);
    }

    // Whatever a store holds, a change keeps every other value and leaves the file as QSettings
    // writes it, also where QSettings reads a list or another type.
    void preferenceStoreKeepsOtherValues_data() {
        QTest::addColumn<QByteArray>("store");
        // Each row is a store that QSettings reads as something other than plain strings, or that
        // is spelled differently from what the store writes.
        QTest::newRow("a list") << QByteArray("[settings]\nmap=de_dust,de_nuke\n");
        QTest::newRow("typed values") << QByteArray("[settings]\nsize=@Size(3 4)\nblob=@ByteArray(abc)\n");
        QTest::newRow("keys outside a section") << QByteArray("[General]\nk=v\n");
        QTest::newRow("a section named General") << QByteArray("[%General]\nk=v\n");
        QTest::newRow("written by hand")
            << QByteArray("; mine\n[Settings]\n  Players = 8 \nmap = \"a, b\"\n");
    }
    // The store is seeded with the row's bytes and then settings/players is set to 12. The
    // expected file is rebuilt by copying every key QSettings reads from the seed into a fresh
    // QSettings, then setting players.
    void preferenceStoreKeepsOtherValues() {
        QFETCH(QByteArray, store);
        QTemporaryDir dir;
        Preferences prefs(dir.filePath("config"));
        QVERIFY(testutil::writeFile(prefs.filePath("vantrim"), store));
        QVERIFY(testutil::writeFile(dir.filePath("original.conf"), store));
        const QSettings original(dir.filePath("original.conf"), QSettings::IniFormat);
        QVERIFY(prefs.write("vantrim", "settings", "players", "12"));

        const QString made = dir.filePath("made.conf");
        {
            QSettings qt(made, QSettings::IniFormat);
            // Another spelling of the name gives way to the one written, and so does another spelling
            // of its section: the file keeps one section of each name.
            for (const QString& k : original.allKeys()) {
                // Any spelling of settings/players is dropped, since the written value replaces
                // it.
                if (k.compare("settings/players", Qt::CaseInsensitive) == 0) continue;
                const qsizetype slash = k.indexOf('/');
                // A key whose section is "settings" in any case is moved under "settings". For
                // example, "Settings/map" becomes "settings/map", while "General/k" is copied as
                // it is.
                const bool same = slash > 0 && k.left(slash).compare("settings", Qt::CaseInsensitive) == 0;
                qt.setValue(same ? "settings" + k.sliced(slash) : k, original.value(k));
            }
            qt.setValue("settings/players", "12");
        }
        QCOMPARE(testutil::readFile(prefs.filePath("vantrim")), testutil::readFile(made));
        QVERIFY(QFile::copy(prefs.filePath("vantrim"), dir.filePath("copy.conf")));
        const QSettings back(dir.filePath("copy.conf"), QSettings::IniFormat);
        // Every surviving key must read back with the same value QSettings read from the seed,
        // including lists and typed values.
        for (const QString& k : original.allKeys()) {
            if (k.compare("settings/players", Qt::CaseInsensitive) == 0) continue;
            const qsizetype slash = k.indexOf('/');
            const bool same = slash > 0 && k.left(slash).compare("settings", Qt::CaseInsensitive) == 0;
            QCOMPARE(back.value(same ? "settings" + k.sliced(slash) : k), original.value(k));
        }
        QCOMPARE(back.value("settings/players"), QVariant(QString("12")));
    }

    // Application, section and key names all match regardless of case. A missing key returns the
    // given fallback, or an empty string when there is none.
    void preferenceNamesIgnoreCase() {
        QTemporaryDir dir;
        Preferences prefs(dir.path());
        QVERIFY(prefs.write("Vantrim", "init", "cspath", "/games/cstrike"));
        QVERIFY(prefs.write("vantrim", "settings", "NumericPing", "True"));
        QCOMPARE(prefs.read("vantrim", "INIT", "CSPath"), QString("/games/cstrike"));
        QCOMPARE(prefs.read("VANTRIM", "settings", "numericping"), QString("True"));
        QCOMPARE(prefs.read("vantrim", "settings", "absent", "fallback"), QString("fallback"));
        QCOMPARE(prefs.read("vantrim", "settings", "absent"), QString());
        QVERIFY(prefs.write("vantrim", "settings", "Map", "a,b"));
        // A fresh object reads "a,b" back as the same text, not split into a list.
        QCOMPARE(Preferences(dir.path()).read("vantrim", "settings", "map"), QString("a,b"));
        // The store lives at <folder>/vantrim/vantrim.conf under the folder given to Preferences.
        QVERIFY(QFileInfo::exists(dir.filePath("vantrim/vantrim.conf")));
    }

    void preferencesWrittenInOtherCase_data() {
        QTest::addColumn<QByteArray>("store");
        QTest::newRow("section in other case")
            << QByteArray("[Settings]\nLan=True\nPlayers=12\n[INIT]\nCSPATH=/g\n");
        QTest::newRow("keys in other case")
            << QByteArray("[settings]\nLAN=True\nplayers=12\n[init]\nCsPath=/g\n");
        QTest::newRow("as written") << QByteArray("[settings]\nlan=True\nplayers=12\n[init]\ncspath=/g\n");
    }
    // set() only stages a change, and commit() writes the staged changes to the file.
    void preferencesWrittenInOtherCase() {
        // Read whatever the spelling; written back as one entry per name.
        QFETCH(QByteArray, store);
        QTemporaryDir dir;
        QVERIFY(testutil::writeFile(dir.filePath("vantrim/vantrim.conf"), store));
        Preferences prefs(dir.path());
        QCOMPARE(prefs.read("vantrim", "settings", "Lan"), QString("True"));
        QCOMPARE(prefs.read("vantrim", "settings", "players"), QString("12"));
        QCOMPARE(prefs.read("Vantrim", "init", "cspath"), QString("/g"));
        prefs.set("vantrim", "settings", "Lan", "False");
        prefs.set("vantrim", "init", "cspath", "/h");
        QVERIFY(prefs.commit());
        const QByteArray written = testutil::readFile(dir.filePath("vantrim/vantrim.conf"));
        // Counting in lower case catches any second spelling of the same key left beside the new
        // one.
        QCOMPARE(written.toLower().count("lan="), 1);
        QCOMPARE(written.toLower().count("cspath="), 1);
        // A second object rereads the file: both changed values and the untouched players value
        // must come back.
        Preferences again(dir.path());
        QCOMPARE(again.read("vantrim", "settings", "lan"), QString("False"));
        QCOMPARE(again.read("vantrim", "init", "CSPATH"), QString("/h"));
        QCOMPARE(again.read("vantrim", "settings", "players"), QString("12"));
    }

    void preferenceWriteFailureIsReported() {
        QTemporaryDir dir;
        // A file where the application's folder should be.
        QVERIFY(testutil::writeFile(dir.filePath("vantrim"), "x"));
        Preferences prefs(dir.path());
        // The folder cannot be made where a file already stands, so write() must return false.
        QVERIFY(!prefs.write("vantrim", "init", "cspath", "/x"));
    }

    void invalidPreferencesFileReadsAsEmpty() {
        QTemporaryDir dir;
        // The explicit length keeps the leading zero byte, which would otherwise end the literal
        // early.
        QVERIFY(testutil::writeFile(dir.filePath("vantrim/vantrim.conf"),
                                    QByteArray("\x00\xff[[[garbage\n=\n", 16)));
        Preferences prefs(dir.path());
        // An unreadable store acts like an empty one: the key reads as an empty string.
        QCOMPARE(prefs.read("vantrim", "init", "cspath"), QString());
    }

    // The one scripted answer is used by the first box. After that, a Yes/No box gets No and an
    // Information box gets Ok. Every box shown is recorded in order with its prompt, style and
    // title.
    void messageBoxDouble() {
        ScriptedMessageBox mb;
        mb.answer(box::Yes);
        QCOMPARE(mb.show("a\r\nb", box::YesNo, "Confirm"), box::Yes);
        QCOMPARE(mb.show("again", box::YesNo, "Confirm"), box::No);
        QCOMPARE(mb.show("done", box::Information, "Success"), box::Ok);
        QCOMPARE(mb.shown().size(), size_t(3));
        QCOMPARE(mb.shown()[0].prompt, QString("a\r\nb"));
        QCOMPARE(mb.shown()[2].style, box::Information);
        QCOMPARE(mb.shown()[2].title, QString("Success"));
        // CRLF and a lone CR both become LF for display.
        QCOMPARE(promptForDisplay("a\r\nb\rc"), QString("a\nb\nc"));
        // No line may break inside a quoted example path; the words around it still may.
        for (const QString& prompt :
             {QString("You must enter a valid Counter -Strike installation path. Example: "
                      "'c:\\games\\half-life\\cstrike'"),
              QString(
                  "Invalid path. Please enter a valid path. Example: 'c:\\games\\half-life\\cstrike'.")}) {
            const QString shown = promptForDisplay(prompt);
            // Removing every U+2060 word joiner must give back the prompt unchanged, so the
            // display form only inserts joiners.
            QCOMPARE(QString(shown).remove(QChar(0x2060)), prompt);
            // The example path is taken to run from the first quote to the last.
            const qsizetype start = shown.indexOf('\''), end = shown.lastIndexOf('\'');
            QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, shown);
            int outside = 0;
            // A line-break opportunity is allowed at or before the opening quote, or after the
            // closing one. Any break strictly inside the quoted path fails and prints the text up
            // to it.
            for (qsizetype at = breaks.toNextBoundary(); at != -1; at = breaks.toNextBoundary()) {
                QVERIFY2(at <= start || at > end, qPrintable(shown.left(at)));
                ++outside;
            }
            // More than five breaks outside the path show that the surrounding words can still
            // wrap.
            QVERIFY(outside > 5);
        }
    }
};

// Runs without a GUI application, since nothing here draws pictures.
QTEST_GUILESS_MAIN(PlatformTest)
#include "test_platform.moc"
