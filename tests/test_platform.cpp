// The platform services: item reader, 8-bit text, atomic writes, preferences, message box double.
#include "platform/messagebox.h"
#include "platform/preferences.h"
#include "platform/textfile.h"
#include "testutil.h"

#include <QTest>

class PlatformTest : public QObject {
    Q_OBJECT
  private slots:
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
        QVERIFY(textfile::writeAtomic(path, "old\r\n"));
        QVERIFY(textfile::writeAtomic(path, "new\r\n"));
        QCOMPARE(testutil::readFile(path), QByteArray("new\r\n"));
        // A folder in the file's place, and a folder that has gone: nothing is written.
        QVERIFY(QDir().mkpath(dir.filePath("taken.cfg")));
        QVERIFY(!textfile::writeAtomic(dir.filePath("taken.cfg"), "x"));
        QVERIFY(QFileInfo(dir.filePath("taken.cfg")).isDir());
        QVERIFY(!textfile::writeAtomic(dir.filePath("gone/server.cfg"), "x"));
        QVERIFY(!QFileInfo::exists(dir.filePath("gone")));
        QByteArray bytes;
        QVERIFY(!textfile::read(dir.filePath("taken.cfg"), bytes));
        QVERIFY(!textfile::remove(dir.filePath("missing")));
    }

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
        QCOMPARE(Preferences(dir.path()).read("vantrim", "settings", "map"), QString("a,b"));
        QVERIFY(QFileInfo::exists(dir.filePath("vantrim/vantrim.conf")));
    }

    void preferenceWriteFailureIsReported() {
        QTemporaryDir dir;
        // A file where the application's folder should be.
        QVERIFY(testutil::writeFile(dir.filePath("vantrim"), "x"));
        Preferences prefs(dir.path());
        QVERIFY(!prefs.write("vantrim", "init", "cspath", "/x"));
    }

    void invalidPreferencesFileReadsAsEmpty() {
        QTemporaryDir dir;
        QVERIFY(testutil::writeFile(dir.filePath("vantrim/vantrim.conf"),
                                    QByteArray("\x00\xff[[[garbage\n=\n", 16)));
        Preferences prefs(dir.path());
        QCOMPARE(prefs.read("vantrim", "init", "cspath"), QString());
    }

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
        QCOMPARE(promptForDisplay("a\r\nb\rc"), QString("a\nb\nc"));
    }
};

QTEST_GUILESS_MAIN(PlatformTest)
#include "test_platform.moc"
