// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/preference_values.h"
#include "core/settings/setting.h"
#include "testutil.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
// The application and section names used by every stored value here.
const QString kApp = QStringLiteral("vantrim");
const QString kSettings = QStringLiteral("settings");

// Lists the indexes, among the first seven launch options, that are switched on. For example, {0,
// 3, 6} means Lan, NumericPing and Console, going by the key-to-index mapping in
// launchOptionWords.
QList<int> launchOn(const Settings& s) {
    QList<int> on;
    for (int i = 0; i < 7; ++i)
        if (s.isOn(schema::launchOptions()[i])) on << i;
    return on;
}
} // namespace

class TestPreferencesFiles : public QObject {
    Q_OBJECT

  private slots:
    // Saves through one Preferences object and reads through a second one made after the first is
    // destroyed, so the values must come from disk.
    void roundTrip() {
        QTemporaryDir dir;
        PlainSettings saved;
        saved.setNumber(Setting::TextRed, 12);
        saved.setNumber(Setting::TextGreen, 0);
        saved.setNumber(Setting::TextBlue, 255);
        for (int i : {0, 3, 6})
            saved.setOn(schema::launchOptions()[i], true);
        saved.setOn(Setting::ConnectionSettings, true);
        saved.setText(Setting::MaxPlayers, "16");
        saved.setText(Setting::IpAddress, "10.0.0.5");
        saved.setText(Setting::Port, "27016");
        saved.setText(Setting::StartMap, "de_dust, de_nuke");
        {
            Preferences prefs(dir.path());
            QVERIFY(storeSettings(saved, prefs));
        }

        Preferences prefs(dir.path());
        // Every key is stored with the words of its writer, whatever case the reader uses.
        const QStringList keys{"scrollred", "scrollgreen", "scrollblue", "NumericPing", "NoIPX",
                               "NoJoy",     "Console",     "32bit",      "Players",     "Ip",
                               "Port",      "Map",         "Lan",        "Master"};
        const QStringList values{"12",   "0",     "255", "True",     "False", "False",
                                 "True", "False", "16",  "10.0.0.5", "27016", "de_dust, de_nuke",
                                 "True", "False"};
        for (int i = 0; i < keys.size(); ++i)
            QCOMPARE(prefs.read(kApp, kSettings, keys[i]), values[i]);
        // The connection switch is stored in the init section, not the settings section.
        QCOMPARE(prefs.read(kApp, "init", "showconnection"), QString("True"));
        QCOMPARE(prefs.read(kApp, kSettings, "numericping"), QString("True"));

        PlainSettings loaded;
        loadStoredSettings(loaded, prefs);
        QCOMPARE(loaded.number(Setting::TextRed), 12);
        QCOMPARE(loaded.number(Setting::TextGreen), 0);
        QCOMPARE(loaded.number(Setting::TextBlue), 255);
        // Reloading must switch on exactly the three saved options.
        QCOMPARE(launchOn(loaded), (QList<int>{0, 3, 6}));
        QCOMPARE(loaded.text(Setting::MaxPlayers), QString("16"));
        QCOMPARE(loaded.text(Setting::IpAddress), QString("10.0.0.5"));
        QCOMPARE(loaded.text(Setting::Port), QString("27016"));
        QCOMPARE(loaded.text(Setting::StartMap), QString("de_dust, de_nuke"));
        // The connection switch is read with the rest.
        QVERIFY(loaded.isOn(Setting::ConnectionSettings));
    }

    void launchOptionWords_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("startOn");
        QTest::addColumn<bool>("on");
        // Only the exact word "True" switches an option on. Any other value, including "true" or
        // "True ", leaves the option as it was, so it can never switch an option off.
        QTest::newRow("True") << "Lan"
                              << "True" << false << true;
        QTest::newRow("true") << "Lan"
                              << "true" << false << false;
        QTest::newRow("TRUE") << "Lan"
                              << "TRUE" << false << false;
        QTest::newRow("True with a blank") << "Lan"
                                           << "True " << false << false;
        QTest::newRow("False never turns off") << "Lan"
                                               << "False" << true << true;
        QTest::newRow("garbage never turns off") << "Master"
                                                 << "yes" << true << true;
        QTest::newRow("NumericPing read as numericping") << "NumericPing"
                                                         << "True" << false << true;
        QTest::newRow("key in any case") << "CONSOLE"
                                         << "True" << false << true;
    }
    void launchOptionWords() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, startOn);
        QFETCH(bool, on);
        QTemporaryDir dir;
        Preferences prefs(dir.path());
        // The application name is given capitalised, which must not stop the store being found
        // under kApp.
        QVERIFY(prefs.write("Vantrim", kSettings, key, value));

        PlainSettings s;
        // All options start in the same state, so any change is visible.
        for (int i = 0; i < 7; ++i)
            s.setOn(schema::launchOptions()[i], startOn);
        loadStoredSettings(s, prefs);
        // Maps the row's key to its launch option index: Lan is 0, Master is 1, NumericPing is 3,
        // and the remaining key, Console, is 6.
        const int index = key.compare("Lan", Qt::CaseInsensitive) == 0           ? 0
                          : key.compare("Master", Qt::CaseInsensitive) == 0      ? 1
                          : key.compare("NumericPing", Qt::CaseInsensitive) == 0 ? 3
                                                                                 : 6;
        QCOMPARE(s.isOn(schema::launchOptions()[index]), on);
        // The other options are left alone.
        for (int i = 0; i < 7; ++i)
            if (i != index) QCOMPARE(s.isOn(schema::launchOptions()[i]), startOn);
    }

    void badColourSkipped_data() {
        QTest::addColumn<QString>("red");
        QTest::addColumn<int>("expected");
        // A colour must be a whole number from 0 to 255. Anything else is skipped, leaving the
        // preset 100; 0 and 255 are the accepted edges.
        QTest::newRow("300") << "300" << 100;
        QTest::newRow("256") << "256" << 100;
        QTest::newRow("-1") << "-1" << 100;
        QTest::newRow("abc") << "abc" << 100;
        QTest::newRow("empty") << "" << 100;
        QTest::newRow("fraction") << "12.5" << 100;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("255") << "255" << 255;
    }
    void badColourSkipped() {
        QFETCH(QString, red);
        QFETCH(int, expected);
        QTemporaryDir dir;
        Preferences prefs(dir.path());
        QVERIFY(prefs.write(kApp, kSettings, "scrollred", red));
        QVERIFY(prefs.write(kApp, kSettings, "scrollgreen", "7"));
        QVERIFY(prefs.write(kApp, kSettings, "scrollblue", "8"));
        QVERIFY(prefs.write(kApp, kSettings, "Lan", "True"));
        QVERIFY(prefs.write(kApp, kSettings, "Players", "12"));

        PlainSettings s;
        // The preset 100 is what a skipped red value leaves behind.
        s.setNumber(Setting::TextRed, 100);
        loadStoredSettings(s, prefs);
        QCOMPARE(s.number(Setting::TextRed), expected);
        // One bad value costs nothing else.
        QCOMPARE(s.number(Setting::TextGreen), 7);
        QCOMPARE(s.number(Setting::TextBlue), 8);
        QVERIFY(s.isOn(Setting::Lan));
        QCOMPARE(s.text(Setting::MaxPlayers), QString("12"));
    }

    void absentKeysLeaveWidgets() {
        QTemporaryDir dir;
        Preferences prefs(dir.path());
        PlainSettings s;
        s.setNumber(Setting::TextRed, 1);
        s.setNumber(Setting::TextGreen, 2);
        s.setNumber(Setting::TextBlue, 3);
        s.setOn(Setting::NoIpx, true);
        s.setText(Setting::MaxPlayers, "8");
        s.setText(Setting::IpAddress, "1.2.3.4");
        s.setText(Setting::Port, "27015");
        s.setText(Setting::StartMap, "de_aztec");

        // An empty store (the first run) changes nothing.
        loadStoredSettings(s, prefs);
        QCOMPARE(s.number(Setting::TextRed), 1);
        QCOMPARE(s.number(Setting::TextGreen), 2);
        QCOMPARE(s.number(Setting::TextBlue), 3);
        // Only NoIpx, launch option index 4, was switched on, and loading an empty store leaves it
        // that way.
        QCOMPARE(launchOn(s), QList<int>{4});
        QCOMPARE(s.text(Setting::MaxPlayers), QString("8"));
        QCOMPARE(s.text(Setting::IpAddress), QString("1.2.3.4"));
        QCOMPARE(s.text(Setting::Port), QString("27015"));
        QCOMPARE(s.text(Setting::StartMap), QString("de_aztec"));

        // A key stored empty is present: its box is emptied, the others stay.
        QVERIFY(prefs.write(kApp, kSettings, "Ip", ""));
        loadStoredSettings(s, prefs);
        // The empty stored Ip clears the address, while Port, which has no stored key, keeps
        // 27015.
        QCOMPARE(s.text(Setting::IpAddress), QString());
        QCOMPARE(s.text(Setting::Port), QString("27015"));
    }

    void saveFailsWhenStoreCannotBeWritten() {
        // A regular file where the application's folder belongs.
        QTemporaryDir dir;
        QVERIFY(testutil::writeFile(dir.filePath("vantrim"), "not a folder"));
        Preferences prefs(dir.path());
        PlainSettings s;
        // storeSettings must return false when the store's folder cannot be made.
        QVERIFY(!storeSettings(s, prefs));
    }
};

// Runs without a GUI application, since no widgets or pictures are made.
QTEST_GUILESS_MAIN(TestPreferencesFiles)
#include "test_preferences_files.moc"
