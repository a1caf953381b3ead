// SPDX-License-Identifier: GPL-3.0-or-later
// Every setting of the schema, walked row by row: written into its file, read back from it, and given
// its default. A setting added halfway (a row no writer, reader or default reaches) fails here.
#include "core/files/autoexec_reader.h"
#include "core/files/config_writer.h"
#include "core/files/mapcycle_motd.h"
#include "core/files/preference_values.h"
#include "core/files/value_forms.h"
#include "core/io/preferences.h"
#include "core/settings/defaults.h"
#include "core/settings/setting.h"
#include "testutil.h"

#include <QtTest>

namespace {
// A value of the row other than the one `s` holds, that its control can show.
void changeValue(Settings& s, const SchemaRow& r) {
    switch (r.kind) {
    case Kind::OnOff:
        s.setOn(r.setting, !s.isOn(r.setting));
        break;
    case Kind::Number:
        s.setNumber(r.setting, s.number(r.setting) == r.max ? r.min : r.max);
        break;
    case Kind::Text:
    case Kind::Lines:
        s.setText(r.setting,
                  r.form == Form::NetGraphPlace
                      ? (s.text(r.setting) == u"Left" ? QStringLiteral("Center") : QStringLiteral("Left"))
                      : QStringLiteral("x") + s.text(r.setting).left(r.max > 0 ? r.max - 1 : 10));
        break;
    }
}

bool sameValue(const Settings& a, const Settings& b, const SchemaRow& r) {
    switch (r.kind) {
    case Kind::OnOff:
        return a.isOn(r.setting) == b.isOn(r.setting);
    case Kind::Number:
        return a.number(r.setting) == b.number(r.setting);
    case Kind::Text:
    case Kind::Lines:
        break;
    }
    return a.text(r.setting) == b.text(r.setting);
}

// Writes `written` the way the setting's store keeps it and reads it back into `read`.
void writeAndRead(const Settings& written, Settings& read, const SchemaRow& r, const QString& folder) {
    switch (r.store) {
    case Store::Scripts:
        loadScript(read, r.section == Section::ServerRules || r.section == Section::LagCompensation
                             ? serverCfg(written)
                             : autoexecCfg(written));
        break;
    case Store::TextColour:
    case Store::LaunchOption:
    case Store::LaunchText:
    case Store::WindowState: {
        Preferences prefs(folder);
        QVERIFY(storeSettings(written, prefs));
        loadStoredSettings(read, Preferences(folder));
        break;
    }
    case Store::MapCycle:
        loadMapcycleBytes(read, mapcycleBytes(written));
        break;
    case Store::Motd:
        QVERIFY(testutil::writeFile(folder + QStringLiteral("/motd.txt"), motdBytes(written)));
        readMotd(read, folder + QStringLiteral("/motd.txt"));
        break;
    }
}
} // namespace

class SchemaTest : public QObject {
    Q_OBJECT
  private slots:
    void everyRowIsWrittenAndReadBack_data() {
        QTest::addColumn<int>("setting");
        for (const SchemaRow& r : schema::rows())
            QTest::newRow(r.key) << static_cast<int>(r.setting);
    }
    void everyRowIsWrittenAndReadBack() {
        QFETCH(int, setting);
        const SchemaRow& r = schema::row(static_cast<Setting>(setting));
        QTemporaryDir folder;
        PlainSettings written;
        applyDefaults(written);
        // The connection settings are written only while they are on.
        written.setOn(Setting::ConnectionSettings, true);
        for (int pass = 0; pass < 2; ++pass) {
            changeValue(written, r);
            PlainSettings read;
            applyDefaults(read);
            read.setOn(Setting::ConnectionSettings, true);
            writeAndRead(written, read, r, folder.path());
            QVERIFY2(sameValue(written, read, r), r.key);
        }
    }

    void everyRowWithADefaultGetsIt() {
        PlainSettings first;
        applyDefaults(first);
        PlainSettings moved;
        for (const SchemaRow& r : schema::rows())
            changeValue(moved, r);
        PlainSettings before = moved;
        applyDefaults(moved);
        for (const SchemaRow& r : schema::rows()) {
            const bool hasDefault = r.kind == Kind::Text || r.kind == Kind::Lines
                                        ? r.defaultText != nullptr
                                        : r.def != Default::Untouched;
            // A row with a default takes it whatever it held; one without keeps its value.
            QVERIFY2(sameValue(moved, hasDefault ? first : before, r), r.key);
            if (r.kind == Kind::Number && hasDefault) QCOMPARE(moved.number(r.setting), r.defaultNumber);
            if (r.kind == Kind::OnOff && hasDefault) QCOMPARE(moved.isOn(r.setting), r.def == Default::On);
        }
    }

    // Every row's value as the command line prints it is taken back as the same value, and so is its
    // default: printing and parsing are one codec's.
    void everyRowPrintsWhatItTakes() {
        PlainSettings moved;
        for (const SchemaRow& r : schema::rows())
            changeValue(moved, r);
        for (const SchemaRow& r : schema::rows()) {
            const ValueForm& form = valueForm(r);
            PlainSettings back;
            QCOMPARE(form.parse(r, form.print(r, moved), back), TypedProblem::None);
            QVERIFY2(sameValue(back, moved, r), r.key);
            if (const auto def = form.printDefault(r)) {
                PlainSettings defaults;
                applyDefaults(defaults);
                QCOMPARE(form.parse(r, *def, back), TypedProblem::None);
                QVERIFY2(sameValue(back, defaults, r), r.key);
            }
        }
    }

    // Values typed on the command line, where a form has rules of its own.
    void typedValues_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("problem"); // TypedProblem
        QTest::addColumn<QString>("printed");
        const auto row = [](const char* name, const char* key, const char* typed, TypedProblem problem,
                            const char* printed) {
            QTest::newRow(name) << key << typed << int(problem) << printed;
        };
        using P = TypedProblem;
        // The map vote ratio is the slider's whole percentage, as the command line always took it, or
        // with a decimal point the fraction the game reads.
        row("fraction", "mp_mapvoteratio", "0.7", P::None, "70");
        row("fraction in hundredths", "mp_mapvoteratio", "0.66", P::None, "66");
        row("fraction, trailing zero", "mp_mapvoteratio", ".50", P::None, "50");
        row("fraction 1.0", "mp_mapvoteratio", "1.0", P::None, "100");
        row("percentage", "mp_mapvoteratio", "75", P::None, "75");
        row("percentage of one", "mp_mapvoteratio", "1", P::None, "1");
        row("fraction below its range", "mp_mapvoteratio", "0.00", P::OutOfRange, "60");
        row("percentage above its range", "mp_mapvoteratio", "101", P::OutOfRange, "60");
        row("fraction finer than hundredths", "mp_mapvoteratio", "0.705", P::NotFraction, "60");
        row("fraction above one", "mp_mapvoteratio", "1.5", P::NotFraction, "60");
        row("fraction, a word", "mp_mapvoteratio", "most", P::NotFraction, "60");
        row("tenths", "mp_ghostfrequency", "2.50", P::None, "2.5");
        row("tenths, too fine", "mp_ghostfrequency", "0.25", P::NotTenths, "0.1");
        row("number", "fps_max", " 99 ", P::None, "99");
        row("number, a decimal", "fps_max", "99.5", P::NotWhole, "72");
        row("net graph place", "net_graphpos", "3", P::None, "3");
        row("net graph place out of range", "net_graphpos", "4", P::OutOfRange, "1");
        row("on/off word", "drawradar", "off", P::None, "0");
        row("on/off out of range", "drawradar", "2", P::OutOfRange, "1");
        row("server name", "hostname", "Clan//DM", P::None, "Clan//DM");
        row("server name with a quote", "hostname", "A \"B\"", P::HoldsQuote, "CS_server");
        row("server name too long", "hostname", "A name of thirty-one characters", P::TooLong, "CS_server");
    }
    void typedValues() {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(int, problem);
        QFETCH(QString, printed);
        const SchemaRow* r = schema::find(key.toStdString());
        QVERIFY(r);
        PlainSettings s;
        applyDefaults(s);
        QCOMPARE(int(valueForm(*r).parse(*r, typed, s)), problem);
        QCOMPARE(valueForm(*r).print(*r, s), printed);
    }

    void keysAreUniqueAndFound() {
        for (const SchemaRow& r : schema::rows()) {
            const SchemaRow* found = schema::find(r.key);
            QVERIFY2(found && found->setting == r.setting, r.key);
            QCOMPARE(&schema::row(r.setting), &r);
        }
    }
};

QTEST_GUILESS_MAIN(SchemaTest)
#include "test_schema.moc"
