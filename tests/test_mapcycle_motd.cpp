// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/game_folder.h"
#include "core/files/mapcycle_motd.h"
#include "core/io/system.h"
#include "core/io/textfile.h"
#include "core/settings/setting.h"
#include "core/save/save_transaction.h"
#include "game_fixture.h"
#include "testutil.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using testutil::readFile;
using testutil::writeFile;

namespace {
// The state the loading sequence leaves before the map cycle is read: every map on (the defaults),
// and whatever the box held from an earlier folder.
void allMapsOn(Settings& s) {
    // Switches on the first 19 entries of schema::officialMaps(), the indices 0 to 18 that every
    // row below uses; allMapsBytes shows their order, from as_forest at 0 through cs_italy at 8,
    // de_dust at 13 and de_nuke at 14 to es_trinity at 18.
    for (int i = 0; i < 19; ++i)
        s.setOn(schema::officialMaps()[i], true);
}

// Gathers the indices of the maps switched on in ascending order, so each expected list must be
// ascending too: de_dust and cs_italy on give {8, 13}, never {13, 8}.
QList<int> mapsOn(const Settings& s) {
    QList<int> on;
    for (int i = 0; i < 19; ++i)
        if (s.isOn(schema::officialMaps()[i])) on << i;
    return on;
}
} // namespace

// Drives the map cycle and message-of-the-day readers and writers through files in a temporary
// folder and through raw bytes, checking selection, further-names box and byte output together.
class TestMapcycleMotd : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Every test and data row writes under the same dir_, so a name such as mapcycle.txt is
    // written over by each row before it is read.
    QString path(const QString& name) const { return sys::join(dir_.path(), name); }

  private slots:
    // Each row gives the file's bytes, the official indices expected on afterwards, and the box
    // text expected. For example "de_dust, fy_pool_day, cs_italy" turns on 13 and 8 and leaves
    // fy_pool_day in the box.
    void loadMapcycle_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<int>>("on");
        QTest::addColumn<QString>("extras");

        QTest::newRow("official, unofficial, official")
            << QByteArray("de_dust\r\nfy_pool_day\r\ncs_italy\r\n") << QList<int>{8, 13} << "fy_pool_day";
        // Official names match only in their exact letter case, so both spellings go to the box,
        // each on its own line.
        QTest::newRow("other letter case is unofficial")
            << QByteArray("De_Dust\r\nDE_DUST\r\n") << QList<int>{} << "De_Dust\r\nDE_DUST";
        // A comma separates names like a line end, so both official maps are found and the box is
        // empty.
        QTest::newRow("two names on one line")
            << QByteArray("de_dust,cs_italy\r\n") << QList<int>{8, 13} << "";
        // Empty lines name no map for the game.
        QTest::newRow("empty line") << QByteArray("de_nuke\r\n\r\nfy_iceworld\r\n") << QList<int>{14}
                                    << "fy_iceworld";
        // The trailing empty line adds nothing: the box ends without a line end.
        QTest::newRow("file ending in an empty line") << QByteArray("fy_a\r\n\r\n") << QList<int>{} << "fy_a";
        // Box lines are joined by CRLF with none after the last, and a last name without a line
        // end is still read.
        QTest::newRow("no line end at the end") << QByteArray("as_forest\r\nfy_a") << QList<int>{0} << "fy_a";
        // A lone LF and a lone CR each end a line as CRLF does.
        QTest::newRow("LF and CR line ends")
            << QByteArray("de_nuke\nfy_pool\rcs_747") << QList<int>{3, 14} << "fy_pool";
        // Blanks before a name are skipped, also after a comma, so es_trinity (18) is found and
        // fy_b is stored without its blanks.
        QTest::newRow("blanks in front skipped")
            << QByteArray("   es_trinity,  fy_b\r\n") << QList<int>{18} << "fy_b";
        // The box shows such a name in quotes, so that its line reads back as one name.
        QTest::newRow("quoted name holds a comma")
            << QByteArray("\"fy_a,b\"\r\n") << QList<int>{} << "\"fy_a,b\"";
        // The line end closes the open quote, and the box shows the name with a closing quote
        // added, then de_nuke is read as usual.
        QTest::newRow("unclosed quote ends at the line end")
            << QByteArray("\"fy_a b\r\nde_nuke") << QList<int>{14} << "\"fy_a b\"";
        // Blanks separate names as commas do, and "//" drops the rest of its line, so fy_d and
        // fy_e never reach the box.
        QTest::newRow("names between blanks, commas and comments")
            << QByteArray("fy_a fy_b,fy_c // fy_d\r\n//fy_e\r\n") << QList<int>{} << "fy_a\r\nfy_b\r\nfy_c";
        // The file's bytes are read one character per byte in an 8-bit code page, not as UTF-8, as
        // the expected QString shows.
        QTest::newRow("8-bit name") << QByteArray("fy_\x80\xe9\r\n") << QList<int>{}
                                    << QString::fromUtf8("fy_\u20ac\u00e9");
        // A repeated official name only switches its map on again; it does not spill into the box.
        QTest::newRow("official name twice") << QByteArray("de_dust\r\nde_dust\r\n") << QList<int>{13} << "";
        // An empty file names no map, so every map goes off and the earlier box text is cleared.
        QTest::newRow("empty file turns every map off") << QByteArray() << QList<int>{} << "";
    }
    // Each row starts with all maps on and a stale box text, so the expected values show that
    // reading replaces both instead of merging with them.
    void loadMapcycle() {
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, on);
        QFETCH(QString, extras);
        QVERIFY(writeFile(path("mapcycle.txt"), file));

        PlainSettings s;
        allMapsOn(s);
        s.setText(Setting::FurtherMaps, "from_another_folder\r\n");
        QCOMPARE(readMapcycle(s, path("mapcycle.txt")), textfile::ReadStatus::Ok);

        QCOMPARE(mapsOn(s), on);
        QCOMPARE(s.text(Setting::FurtherMaps), extras);
    }

    // Reading the same file twice replaces the box text rather than appending to it, so each
    // further name appears once.
    void loadingTwiceListsExtrasOnce() {
        QVERIFY(writeFile(path("twice.txt"), "fy_a\r\nde_dust\r\nfy_b\r\n"));
        PlainSettings s;
        readMapcycle(s, path("twice.txt"));
        readMapcycle(s, path("twice.txt"));
        QCOMPARE(s.text(Setting::FurtherMaps), QString("fy_a\r\nfy_b"));
        QCOMPARE(mapsOn(s), QList<int>{13});
    }

    void unreadableMapcycle_data() {
        QTest::addColumn<bool>("directory");
        QTest::newRow("missing") << false;
        QTest::newRow("a folder of that name") << true;
    }
    // Neither a missing file nor a folder standing in its place changes any setting. The status
    // tells the two apart, and the last check shows that nothing is created or removed.
    void unreadableMapcycle() {
        QFETCH(bool, directory);
        QTemporaryDir game;
        const QString file = sys::join(game.path(), "mapcycle.txt");
        if (directory) QVERIFY(QDir().mkdir(file));

        PlainSettings s;
        allMapsOn(s);
        s.setText(Setting::FurtherMaps, "kept\r\n");
        // The selection and the box stand as they were.
        QCOMPARE(readMapcycle(s, file),
                 directory ? textfile::ReadStatus::Unreadable : textfile::ReadStatus::Missing);
        QCOMPARE(mapsOn(s).size(), 19);
        QCOMPARE(s.text(Setting::FurtherMaps), QString("kept\r\n"));
        QCOMPARE(QFileInfo(file).isDir(), directory);
    }

    // A million names "fy_N\r\n", at most 11 bytes each, so reserving 12 per name avoids regrowing
    // the array.
    void millionNames() {
        // One pass over the file and one text for the box, whatever the number of names.
        QByteArray file;
        const int n = 1000000;
        file.reserve(n * 12);
        for (int i = 0; i < n; ++i) {
            file += "fy_";
            file += QByteArray::number(i);
            file += "\r\n";
        }
        // Written back over the file with an official map taken out: every further name once, in
        // its place, however the box's text is taken a piece at a time.
        {
            // de_dust comes first and takes exactly 9 bytes ("de_dust\r\n"), and a quoted name
            // holding a blank is put near the end.
            const QByteArray rotation = "de_dust\r\n" + file + "\"my map\"\r\nfy_last\r\n";
            PlainSettings s;
            loadMapcycleBytes(s, rotation);
            s.setOn(Setting::MapDeDust, false);
            // With de_dust switched off, writing over the original must give the original minus
            // those first 9 bytes, every other name unchanged and in its place.
            QCOMPARE(::mapcycleBytes(s, rotation), rotation.sliced(9));
        }
        QVERIFY(writeFile(path("big.txt"), file));
        PlainSettings s;
        readMapcycle(s, path("big.txt"));
        const QString extras = s.text(Setting::FurtherMaps);
        // n names joined by CRLF give n - 1 separators, with none after the last.
        QCOMPARE(extras.count(QLatin1String("\r\n")), n - 1);
        QVERIFY(extras.endsWith(QLatin1String("\r\nfy_999999")));
        // Encoding the box back to bytes and adding the final CRLF must rebuild the file byte for
        // byte.
        QCOMPARE(ansi::encode(extras) + "\r\n", file);
    }

    // Rows give whether the file exists, its bytes, and the text expected. Only one final line end
    // (CRLF, LF or CR) is dropped, so "server\n\r\n" keeps its "\n".
    void loadMotd_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("motd");
        QTest::newRow("present, line ends kept")
            << true << QByteArray("Welcome\r\nto \x93our\x94 server\n\r\n")
            << QString::fromUtf8("Welcome\r\nto \u201cour\u201d server\n");
        QTest::newRow("present, one LF at the end") << true << QByteArray("Hi\n") << "Hi";
        QTest::newRow("present, a CR at the end") << true << QByteArray("Hi\r") << "Hi";
        QTest::newRow("present, empty") << true << QByteArray() << "";
        // When the file is missing, the text typed earlier stays.
        QTest::newRow("missing") << false << QByteArray() << "typed before";
    }
    void loadMotd() {
        QFETCH(bool, present);
        QFETCH(QByteArray, file);
        QFETCH(QString, motd);
        QTemporaryDir game;
        const QString p = sys::join(game.path(), "motd.txt");
        if (present) QVERIFY(writeFile(p, file));

        PlainSettings s;
        s.setText(Setting::MessageOfTheDay, "typed before");
        QCOMPARE(readMotd(s, p), present ? textfile::ReadStatus::Ok : textfile::ReadStatus::Missing);
        QCOMPARE(s.text(Setting::MessageOfTheDay), motd);
        // Reading a missing motd.txt creates no file.
        QCOMPARE(QFileInfo::exists(p), present);
    }

    // A Save that changes another setting leaves motd.txt as it is, byte for byte, whatever its line
    // ends: the folder read once, as the command line reads it, and saved from what was read.
    void untouchedMotdKeptByteForByte_data() {
        QTest::addColumn<QByteArray>("motd");
        QTest::newRow("no line end at the end") << QByteArray("Welcome");
        QTest::newRow("LF line ends") << QByteArray("Welcome\nto the server\n");
        QTest::newRow("two line ends at the end") << QByteArray("Welcome\r\n\r\n");
        QTest::newRow("a CR alone") << QByteArray("Welcome\r");
        QTest::newRow("8-bit and UTF-8 bytes") << QByteArray("\x93our\x94 caf\xc3\xa9\r\n");
        QTest::newRow("empty") << QByteArray();
    }
    // Loads the folder from a single snapshot, changes an unrelated number, then plans and saves
    // from that same snapshot, so motd.txt must be neither planned, changed nor rewritten.
    void untouchedMotdKeptByteForByte() {
        QFETCH(QByteArray, motd);
        GameFixture f;
        QVERIFY(writeFile(f.file("motd.txt"), motd));
        FolderLock lock(f.backups.root(), f.game);
        QVERIFY(lock.acquire(0));
        const FolderSnapshot files = readSaveFiles(f.game);
        PlainSettings settings;
        AppState state{f.game};
        loadGameFolder(settings, state, f.prefs, files);
        QVERIFY(settings.setNumber(Setting::MaxFps, 99));
        const auto plan = planSave(settings, files, f.prefs);
        QVERIFY(plan);
        QVERIFY(!plan->gameFiles[1].changes());
        // The plan from planSave is handed to saveFiles by pointer to the optional's value.
        const SaveOutcome outcome = saveFiles(settings, files, f.prefs, f.backups, lock, &*plan);
        QVERIFY(outcome.ok);
        QVERIFY(outcome.changedFiles.contains("autoexec.cfg"));
        QVERIFY(!outcome.changedFiles.contains("motd.txt"));
        QCOMPARE(readFile(f.file("motd.txt")), motd);
    }

    // A description of over 100000 bytes must come back whole, not cut at some buffer size.
    void mapDescriptionIsReadWhole() {
        QByteArray longText(100000, 'x');
        longText += "\r\nend";
        QVERIFY(writeFile(path("maps/de_dust.txt"), longText));
        QCOMPARE(mapDescription(dir_.path(), QStringLiteral("de_dust")), QString::fromLatin1(longText));

        // A missing description is empty and creates nothing.
        QCOMPARE(mapDescription(dir_.path(), QStringLiteral("cs_747")), QString());
        // Asking for a map without a description returns an empty string and leaves no file
        // behind.
        QVERIFY(!QFileInfo::exists(path("maps/cs_747.txt")));
    }

    // Official maps are written in index order, whatever order they were switched on in, then the
    // box lines, then one final CRLF. With nothing selected the output is only "\r\n", and a box
    // ending in CRLF yields an empty line before the final one.
    void mapcycleBytes_data() {
        QTest::addColumn<QList<int>>("on");
        QTest::addColumn<QString>("extras");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("nothing") << QList<int>{} << "" << QByteArray("\r\n");
        QTest::newRow("index order, then the box")
            << QList<int>{13, 8} << "fy_pool\r\nfy_iceworld"
            << QByteArray("cs_italy\r\nde_dust\r\nfy_pool\r\nfy_iceworld\r\n");
        QTest::newRow("box ending in a line end") << QList<int>{0} << "fy_a\r\n"
                                                  << QByteArray("as_forest\r\nfy_a\r\n\r\n");
        // The euro sign in the box is written back as the single byte 0x80, matching the reader's
        // code page.
        QTest::newRow("8-bit text") << QList<int>{18} << QString::fromUtf8("fy_\u20ac")
                                    << QByteArray("es_trinity\r\nfy_\x80\r\n");
    }
    // Written as ::mapcycleBytes so that the free function is called, not this slot of the same
    // name.
    void mapcycleBytes() {
        QFETCH(QList<int>, on);
        QFETCH(QString, extras);
        QFETCH(QByteArray, bytes);
        PlainSettings s;
        for (int i : on)
            s.setOn(schema::officialMaps()[i], true);
        s.setText(Setting::FurtherMaps, extras);
        QCOMPARE(::mapcycleBytes(s), bytes);
    }

    // A changed rotation written over the file it was read from keeps the file's order: a map taken
    // out goes, one taken in comes after the others, further names keep their places (de_dust2 is no
    // official map here: it is one of them).
    void rotationKeepsItsOrder_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<int>>("on");  // official maps taken in after loading
        QTest::addColumn<QList<int>>("off"); // official maps taken out
        QTest::addColumn<QString>("box");    // the further names after the change; "-": as loaded
        QTest::addColumn<QByteArray>("written");
        // de_dust2 is a further name between official ones, and "my,map" is quoted because it
        // holds a comma.
        const QByteArray file = "de_dust, fy_a, de_dust2, cs_italy\r\nfy_b \"my,map\"\r\n";
        // de_nuke (14) is not in the file, so it is written after every name that is.
        QTest::newRow("a map taken in comes last")
            << file << QList<int>{14} << QList<int>{} << "-"
            << QByteArray("de_dust\r\nfy_a\r\nde_dust2\r\ncs_italy\r\nfy_b\r\n\"my,map\"\r\nde_nuke\r\n");
        QTest::newRow("a map taken out goes")
            << file << QList<int>{} << QList<int>{13} << "-"
            << QByteArray("fy_a\r\nde_dust2\r\ncs_italy\r\nfy_b\r\n\"my,map\"\r\n");
        QTest::newRow("a further name added")
            << file << QList<int>{} << QList<int>{} << "fy_a\r\nde_dust2\r\nfy_b\r\n\"my,map\"\r\nfy_c"
            << QByteArray("de_dust\r\nfy_a\r\nde_dust2\r\ncs_italy\r\nfy_b\r\n\"my,map\"\r\nfy_c\r\n");
        // The further names fill the file's further-name places in order: fy_a, de_dust2, then
        // "my,map" in fy_b's old place after cs_italy; the fourth place goes.
        QTest::newRow("a further name taken out")
            << file << QList<int>{} << QList<int>{} << "fy_a\r\nde_dust2\r\n\"my,map\""
            << QByteArray("de_dust\r\nfy_a\r\nde_dust2\r\ncs_italy\r\n\"my,map\"\r\n");
        // The box order fills the further-name places while official maps keep theirs: fy_b and
        // fy_a take the two places before cs_italy, de_dust2 and "my,map" the two after it.
        QTest::newRow("further names reordered in the box")
            << file << QList<int>{} << QList<int>{} << "fy_b\r\nfy_a\r\nde_dust2\r\n\"my,map\""
            << QByteArray("de_dust\r\nfy_b\r\nfy_a\r\ncs_italy\r\nde_dust2\r\n\"my,map\"\r\n");
    }
    // Applies the changes after loading, writes over the loaded bytes, then reads the result back
    // to check the selection survives.
    void rotationKeepsItsOrder() {
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, on);
        QFETCH(QList<int>, off);
        QFETCH(QString, box);
        QFETCH(QByteArray, written);
        PlainSettings s;
        loadMapcycleBytes(s, file);
        for (int i : on)
            s.setOn(schema::officialMaps()[i], true);
        for (int i : off)
            s.setOn(schema::officialMaps()[i], false);
        if (box != "-") s.setText(Setting::FurtherMaps, box);
        QCOMPARE(::mapcycleBytes(s, file), written);
        // Read back, the same selection and names.
        PlainSettings back;
        loadMapcycleBytes(back, written);
        for (int i = 0; i < 19; ++i)
            QCOMPARE(back.isOn(schema::officialMaps()[i]), s.isOn(schema::officialMaps()[i]));
    }

    // All 19 maps in index order, followed by an empty line from the empty box and the final CRLF.
    void allMapsBytes() {
        PlainSettings s;
        allMapsOn(s);
        QCOMPARE(::mapcycleBytes(s),
                 QByteArray("as_forest\r\nas_oilrig\r\nas_tundra\r\ncs_747\r\ncs_assault\r\ncs_backalley\r\n"
                            "cs_docks\r\ncs_estate\r\ncs_italy\r\ncs_militia\r\ncs_siege\r\nde_aztec\r\n"
                            "de_cbble\r\nde_dust\r\nde_nuke\r\nde_prodigy\r\nde_railroad\r\nde_train\r\n"
                            "es_trinity\r\n\r\n"));
    }

    // An empty message becomes "\r\n". Otherwise the text is encoded one byte per character (é as
    // 0xE9) and a CRLF is added.
    void motdBytes() {
        PlainSettings s;
        QCOMPARE(::motdBytes(s), QByteArray("\r\n"));
        s.setText(Setting::MessageOfTheDay, QString::fromUtf8("Hi\r\n\u00e9t\u00e9"));
        QCOMPARE(::motdBytes(s), QByteArray("Hi\r\n\xe9t\xe9\r\n"));
    }

    // The reading side starts with all maps on, so only maps missing from the written file can be
    // the ones turned off.
    void saveThenLoad() {
        // What Save writes reads back to the same selection and the same text.
        PlainSettings before;
        before.setOn(Setting::MapAsForest, true);
        before.setOn(Setting::MapEsTrinity, true);
        before.setText(Setting::FurtherMaps, "fy_a\r\nfy_b");
        QVERIFY(writeFile(path("round.txt"), ::mapcycleBytes(before)));

        PlainSettings after;
        allMapsOn(after);
        readMapcycle(after, path("round.txt"));
        QCOMPARE(mapsOn(after), (QList<int>{0, 18}));
        QCOMPARE(after.text(Setting::FurtherMaps), QString("fy_a\r\nfy_b"));
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestMapcycleMotd)
#include "test_mapcycle_motd.moc"
