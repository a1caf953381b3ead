// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/defaults.h"
#include "core/settings/setting.h"

#include <QtTest>

namespace {
// Records every change in the order it is made, to see the order the window would see.
class RecordingSettings final : public Settings {
  public:
    // Reads go straight to the wrapped PlainSettings and add nothing to the log, so the log holds
    // only writes, one entry for each setter call, in call order.
    bool isOn(Setting s) const override { return plain.isOn(s); }
    void setOn(Setting s, bool on) override {
        // On/off writes carry the prefix "on/off " so that runs() can tell them from number and
        // text writes, which are logged by their bare key.
        log << QStringLiteral("on/off ") + QLatin1String(schema::keyOf(s));
        plain.setOn(s, on);
    }
    int number(Setting s) const override { return plain.number(s); }
    // The key is logged before the value reaches plain, so a call whose value setNumber turns down
    // still shows in the order.
    bool setNumber(Setting s, int value) override {
        log << QLatin1String(schema::keyOf(s));
        return plain.setNumber(s, value);
    }
    QString text(Setting s) const override { return plain.text(s); }
    void setText(Setting s, const QString& text) override {
        log << QLatin1String(schema::keyOf(s));
        plain.setText(s, text);
    }
    // Change tracking is forwarded without a log entry, so calls made through it never show up in
    // the expected order.
    bool changed(Setting s) const override { return plain.changed(s); }
    void forgetChanges() override { plain.forgetChanges(); }
    void markAllChanged() override { plain.markAllChanged(); }

    // Holds the values the assertions read, while log holds only which keys were written.
    PlainSettings plain;
    QStringList log;
};

// Runs of on/off settings become "first..last", to keep the expected order short.
QStringList runs(const QStringList& log) {
    // For example, {"on/off a", "on/off b", "rate", "on/off c"} becomes {"a..b", "rate", "c"}. An
    // entry that is not on/off closes any open run before it is added.
    QStringList out;
    QString first, last;
    auto flush = [&] {
        // An empty first means no run is open. A run of one setting is kept as its bare key, not
        // "a..a".
        if (!first.isEmpty()) out << (first == last ? first : first + QStringLiteral("..") + last);
        first.clear();
    };
    for (const QString& entry : log) {
        if (entry.startsWith(QLatin1String("on/off "))) {
            // Seven is the length of the "on/off " prefix, so this leaves the key.
            last = entry.mid(7);
            if (first.isEmpty()) first = last;
            continue;
        }
        flush();
        out << entry;
    }
    // Closes a run that reaches the end of the log, which would otherwise be dropped.
    flush();
    return out;
}

// Every setting away from its default.
void scramble(Settings& s) {
    // Every value written here differs from the default the schema gives, so applyDefaults must
    // write each setting for the checks after it to pass.
    for (const SchemaRow& r : schema::rows()) {
        switch (r.kind) {
        case Kind::OnOff:
            // Any default other than Default::On is scrambled to on.
            s.setOn(r.setting, r.def != Default::On);
            break;
        case Kind::Number:
            // A default at the top of the range goes to min and any other default goes to max. A
            // default of 255 with a max of 255 becomes min, and a default of 72 with a max of 100
            // becomes 100.
            s.setNumber(r.setting, r.defaultNumber == r.max ? r.min : r.max);
            break;
        case Kind::Text:
        case Kind::Lines:
            // The text names its own key, so it cannot be mistaken for an empty default or for
            // another setting's text.
            s.setText(r.setting, QStringLiteral("typed in %1").arg(QLatin1String(r.key)));
            break;
        }
    }
}
} // namespace

class TestDefaults : public QObject {
    Q_OBJECT

  private slots:
    // Each row is named by its schema key, so a failing row names the setting.
    void numbers_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("value");
        const std::pair<const char*, int> rows[] = {
            {"rate", 2500},          {"cl_updaterate", 20},       {"cl_cmdrate", 30},
            {"scrollred", 255},      {"scrollgreen", 255},        {"scrollblue", 255},
            {"hud_saytext_time", 6}, {"hud_deathnotice_time", 6}, {"fps_max", 72},
            {"max_shells", 150},     {"max_smokepuffs", 150},     {"mp_ghostfrequency", 1},
            {"mp_decals", 300},      {"mp_c4timer", 45},          {"mp_freezetime", 6},
            {"mp_mapvoteratio", 60}, {"decalfrequency", 60},      {"mp_hostagepenalty", 2},
            {"mp_limitteams", 2},    {"sv_restartround", 0},      {"mp_timelimit", 20},
            {"mp_roundtime", 5},     {"sv_maxunlag", 500},        {"sv_unlagsamples", 1}};
        for (const auto& [key, value] : rows)
            QTest::newRow(key) << QString(key) << value;
    }
    // Each key in the table must be one that schema::find knows, since the pointer it returns is
    // used without a check.
    void numbers() {
        QFETCH(QString, key);
        QFETCH(int, value);
        PlainSettings s;
        scramble(s);
        applyDefaults(s);
        QCOMPARE(s.number(schema::find(key.toStdString())->setting), value);
    }

    // Each row lists settings that must end up on and settings that must end up off. The fixed
    // texts checked in onOffAndTexts are the same for every row.
    void onOffAndTexts_data() {
        QTest::addColumn<QStringList>("on");
        QTest::addColumn<QStringList>("off");
        QTest::newRow("video") << QStringList{"r_drawviewmodel", "drawradar"}
                               << QStringList{"cl_showfps", "cl_himodels", "gl_ztrick", "gl_texturemode",
                                              "gl_polyoffset"};
        QTest::newRow("client") << QStringList{"cl_lc", "cl_lw", "cl_allowupload", "cl_allowdownload",
                                               "cl_download_ingame"}
                                << QStringList{"net_graph", "cl_lb", "hud_fastswitch"};
        QTest::newRow("server") << QStringList{"mp_friendlyfire", "mp_friendly_grenade_damage",
                                               "mp_flashlight",   "mp_falldamage",
                                               "mp_footsteps",    "mp_forcechasecam",
                                               "mp_chasecam",     "mp_logfile"}
                                << QStringList{"sv_sendvelocity", "mp_lowlag", "mp_logmessages"};
        QTest::newRow("more server") << QStringList{"mp_autokick", "mp_autoteambalance", "sv_unlag"}
                                     << QStringList{"mp_tkpunish", "sv_cheats", "pausable", "sv_aim"};
        // The map row is built from the schema, so every official map is expected on without a
        // list of its own here.
        QStringList maps;
        for (Setting m : schema::officialMaps())
            maps << QLatin1String(schema::keyOf(m));
        QTest::newRow("maps") << maps << QStringList{};
        QTest::newRow("launch") << QStringList{} << QStringList{"Lan",   "Master", "32bit",  "NumericPing",
                                                                "NoIPX", "NoJoy",  "Console"};
    }
    void onOffAndTexts() {
        QFETCH(QStringList, on);
        QFETCH(QStringList, off);
        PlainSettings s;
        scramble(s);
        applyDefaults(s);
        for (const QString& key : on)
            QVERIFY2(s.isOn(schema::find(key.toStdString())->setting), qPrintable(key));
        for (const QString& key : off)
            QVERIFY2(!s.isOn(schema::find(key.toStdString())->setting), qPrintable(key));
        QCOMPARE(s.text(Setting::NetGraphPosition), QString("Bottom right"));
        // Address, port and start map are expected to be reset to empty, which the scramble had
        // filled.
        QCOMPARE(s.text(Setting::IpAddress), QString());
        QCOMPARE(s.text(Setting::Port), QString());
        QCOMPARE(s.text(Setting::StartMap), QString());
        QCOMPARE(s.text(Setting::MaxPlayers), QString("8"));
    }

    void leavesTheRestAlone_data() {
        QTest::addColumn<bool>("state");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    // ConnectionSettings and these three texts must survive applyDefaults. Both states are run, so
    // the test fails whether applyDefaults forces the setting on or forces it off.
    void leavesTheRestAlone() {
        QFETCH(bool, state);
        PlainSettings s;
        s.setOn(Setting::ConnectionSettings, state);
        const Setting texts[] = {Setting::ServerName, Setting::MessageOfTheDay, Setting::FurtherMaps};
        for (Setting t : texts)
            s.setText(t, QStringLiteral("typed in %1").arg(QLatin1String(schema::keyOf(t))));
        applyDefaults(s);
        QCOMPARE(s.isOn(Setting::ConnectionSettings), state);
        for (Setting t : texts)
            QCOMPARE(s.text(t), QStringLiteral("typed in %1").arg(QLatin1String(schema::keyOf(t))));
    }

    // The log starts empty, and each setter call is logged even when the value it writes is
    // already held. The expected list therefore pins every write and its position, with runs of
    // on/off writes folded by runs().
    void order() {
        // The help line shows the last slider that changed, so the order is part of the behaviour.
        RecordingSettings s;
        applyDefaults(s);
        const QStringList expected{"r_drawviewmodel..net_graph",
                                   "net_graphpos",
                                   "scrollred",
                                   "scrollgreen",
                                   "scrollblue",
                                   "rate",
                                   "cl_updaterate",
                                   "cl_cmdrate",
                                   "cl_lc..hud_fastswitch",
                                   "hud_saytext_time",
                                   "hud_deathnotice_time",
                                   "fps_max",
                                   "max_shells",
                                   "max_smokepuffs",
                                   "mp_ghostfrequency",
                                   "mp_decals",
                                   "sv_sendvelocity..mp_logmessages",
                                   "mp_c4timer",
                                   "mp_freezetime",
                                   "mp_mapvoteratio",
                                   "decalfrequency",
                                   "mp_autokick..sv_unlag",
                                   "mp_hostagepenalty",
                                   "mp_limitteams",
                                   "sv_restartround",
                                   "mp_timelimit",
                                   "mp_roundtime",
                                   "sv_maxunlag",
                                   "sv_unlagsamples",
                                   "as_forest..Console",
                                   "Ip",
                                   "Port",
                                   "Map",
                                   "Players"};
        // A reordered slider, an extra write or a missing write all change the folded list and
        // fail here.
        QCOMPARE(runs(s.log), expected);
    }
};

// Runs the slots with no GUI application object, which the settings code here does not need.
QTEST_GUILESS_MAIN(TestDefaults)
#include "test_defaults.moc"
