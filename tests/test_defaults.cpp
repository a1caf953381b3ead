// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/defaults.h"

#include <QtTest>

namespace {
// Records every change in the order it is made, to see the order the window would see.
class RecordingSettings final : public Settings {
  public:
    bool check(Group g, int index) const override { return plain.check(g, index); }
    void setCheck(Group g, int index, bool on) override {
        log << QStringLiteral("%1 %2").arg(catalogue::imagePrefix(g)).arg(index);
        plain.setCheck(g, index, on);
    }
    int slider(std::string_view control) const override { return plain.slider(control); }
    bool setSlider(std::string_view control, int value) override {
        log << QString::fromLatin1(control.data(), control.size());
        return plain.setSlider(control, value);
    }
    QString text(std::string_view control) const override { return plain.text(control); }
    void setText(std::string_view control, const QString& text) override {
        log << QString::fromLatin1(control.data(), control.size());
        plain.setText(control, text);
    }
    bool changed(std::string_view id) const override { return plain.changed(id); }
    void forgetChanges() override { plain.forgetChanges(); }
    void markAllChanged() override { plain.markAllChanged(); }

    PlainSettings plain;
    QStringList log;
};

// Runs of one image group with rising indexes become "img_x a-b", to keep the expected order short.
QStringList runs(const QStringList& log) {
    QStringList out;
    QString group;
    int first = -1, last = -1;
    auto flush = [&] {
        if (!group.isEmpty()) out << QStringLiteral("%1 %2-%3").arg(group).arg(first).arg(last);
        group.clear();
    };
    for (const QString& entry : log) {
        const QStringList parts = entry.split(' ');
        if (parts.size() == 2) {
            const int i = parts[1].toInt();
            if (parts[0] == group && i == last + 1) {
                last = i;
                continue;
            }
            flush();
            group = parts[0];
            first = last = i;
        } else {
            flush();
            out << entry;
        }
    }
    flush();
    return out;
}

// Every setting away from its default.
void scramble(Settings& s) {
    for (int g = 0; g < kGroupCount; ++g)
        for (int i = 0; i < catalogue::groupSize(static_cast<Group>(g)); ++i) {
            const CheckRow* row = catalogue::check(static_cast<Group>(g), i);
            s.setCheck(static_cast<Group>(g), i, !(row && row->def == Default::On));
        }
    for (const SliderRow& r : catalogue::sliders())
        s.setSlider(r.control, r.def == r.max ? r.min : r.max);
    for (const char* t : {"cmbnetgraphpos", "txtipaddress", "txtport", "cmbdeafultmap", "txtmaxplayers"})
        s.setText(t, "changed");
}
} // namespace

class TestDefaults : public QObject {
    Q_OBJECT

  private slots:
    void sliders_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("value");
        const std::pair<const char*, int> rows[] = {{"scrollrate", 2500},
                                                    {"scrollfromserverrate", 20},
                                                    {"scrolltoserverrate", 30},
                                                    {"scrollred", 255},
                                                    {"scrollgreen", 255},
                                                    {"scrollblue", 255},
                                                    {"scrollmsgtime", 6},
                                                    {"scrolldeathmsgtime", 6},
                                                    {"scrollmaxfps", 72},
                                                    {"scrollvisibleshells", 150},
                                                    {"scrollvisiblesmokepuffs", 150},
                                                    {"scrollghostfreq", 1},
                                                    {"scrolldecals", 300},
                                                    {"scrollbombtimer", 45},
                                                    {"scrollfreezetime", 6},
                                                    {"scrollmapratio", 60},
                                                    {"scrolldecalfreq", 60},
                                                    {"scrollmaxhostagekills", 2},
                                                    {"scrollteamdiffer", 2},
                                                    {"scrollresetinterval", 0},
                                                    {"scrolltimelimit", 20},
                                                    {"scrollroundtime", 5},
                                                    {"scrollcompensate", 500},
                                                    {"scrollcalculatepackets", 1}};
        for (const auto& [control, value] : rows)
            QTest::newRow(control) << QString(control) << value;
    }
    void sliders() {
        QFETCH(QString, control);
        QFETCH(int, value);
        PlainSettings s;
        scramble(s);
        LoadDefaults(s);
        QCOMPARE(s.slider(control.toStdString()), value);
    }

    void checksAndTexts_data() {
        QTest::addColumn<int>("group");
        QTest::addColumn<QList<int>>("on");
        QTest::addColumn<QList<int>>("off");
        QTest::newRow("video") << int(Group::Video) << QList<int>{0, 2} << QList<int>{1, 3, 4, 5, 6};
        QTest::newRow("client") << int(Group::Client) << QList<int>{3, 4, 6, 7, 8} << QList<int>{1, 5};
        QTest::newRow("more client") << int(Group::MoreClient) << QList<int>{} << QList<int>{0};
        QTest::newRow("server") << int(Group::Server) << QList<int>{2, 3, 4, 5, 6, 7, 8, 9}
                                << QList<int>{0, 1, 10};
        QTest::newRow("more server") << int(Group::MoreServer) << QList<int>{0, 1, 6}
                                     << QList<int>{2, 3, 4, 5};
        QList<int> all;
        for (int i = 0; i < 19; ++i)
            all << i;
        QTest::newRow("maps") << int(Group::Map) << all << QList<int>{};
        QTest::newRow("launch") << int(Group::Launch) << QList<int>{} << QList<int>{0, 1, 2, 3, 4, 5, 6};
    }
    void checksAndTexts() {
        QFETCH(int, group);
        QFETCH(QList<int>, on);
        QFETCH(QList<int>, off);
        PlainSettings s;
        scramble(s);
        LoadDefaults(s);
        for (int i : on)
            QVERIFY2(s.check(Group(group), i), qPrintable(QString::number(i)));
        for (int i : off)
            QVERIFY2(!s.check(Group(group), i), qPrintable(QString::number(i)));
        QCOMPARE(s.text("cmbnetgraphpos"), QString("Bottom right"));
        QCOMPARE(s.text("txtipaddress"), QString());
        QCOMPARE(s.text("txtport"), QString());
        QCOMPARE(s.text("cmbdeafultmap"), QString());
        QCOMPARE(s.text("txtmaxplayers"), QString("8"));
    }

    void leavesTheRestAlone_data() {
        QTest::addColumn<bool>("state");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void leavesTheRestAlone() {
        QFETCH(bool, state);
        PlainSettings s;
        s.setCheck(Group::Client, 2, state);
        s.setCheck(Group::Client, 0, state);
        s.setCheck(Group::MoreClient, 1, state);
        const char* texts[] = {"txtservername", "txtmotd",     "txtextramaps",
                               "txtmapinfo",    "txtshortcut", "txtpath"};
        for (const char* t : texts)
            s.setText(t, QStringLiteral("typed in %1").arg(t));
        LoadDefaults(s);
        QCOMPARE(s.check(Group::Client, 2), state);
        QCOMPARE(s.check(Group::Client, 0), state);
        QCOMPARE(s.check(Group::MoreClient, 1), state);
        for (const char* t : texts)
            QCOMPARE(s.text(t), QStringLiteral("typed in %1").arg(t));
    }

    void order() {
        // The help line shows the last slider that changed, so the order is part of the behaviour.
        RecordingSettings s;
        LoadDefaults(s);
        const QStringList expected{"img_video 0-6",
                                   "img_client 1-1",
                                   "cmbnetgraphpos",
                                   "scrollred",
                                   "scrollgreen",
                                   "scrollblue",
                                   "scrollrate",
                                   "scrollfromserverrate",
                                   "scrolltoserverrate",
                                   "img_client 3-8",
                                   "img_moreclient 0-0",
                                   "scrollmsgtime",
                                   "scrolldeathmsgtime",
                                   "scrollmaxfps",
                                   "scrollvisibleshells",
                                   "scrollvisiblesmokepuffs",
                                   "scrollghostfreq",
                                   "scrolldecals",
                                   "img_server 0-10",
                                   "scrollbombtimer",
                                   "scrollfreezetime",
                                   "scrollmapratio",
                                   "scrolldecalfreq",
                                   "img_moreserver 0-6",
                                   "scrollmaxhostagekills",
                                   "scrollteamdiffer",
                                   "scrollresetinterval",
                                   "scrolltimelimit",
                                   "scrollroundtime",
                                   "scrollcompensate",
                                   "scrollcalculatepackets",
                                   "img_map 0-18",
                                   "img_launch 0-6",
                                   "txtipaddress",
                                   "txtport",
                                   "cmbdeafultmap",
                                   "txtmaxplayers"};
        QCOMPARE(runs(s.log), expected);
    }
};

QTEST_GUILESS_MAIN(TestDefaults)
#include "test_defaults.moc"
