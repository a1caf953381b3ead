// SPDX-License-Identifier: GPL-3.0-or-later
// Every setting of the schema, walked row by row: written into its file, read back from it, and given
// its default. A setting added halfway (a row no writer, reader or default reaches) fails here.
#include "core/files/autoexec_reader.h"
#include "core/files/config_writer.h"
#include "core/files/mapcycle_motd.h"
#include "core/files/preference_values.h"
#include "core/io/preferences.h"
#include "core/settings/defaults.h"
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
