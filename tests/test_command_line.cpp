// SPDX-License-Identifier: GPL-3.0-or-later
// The built program's command line: what it prints and how it ends, with no display at hand.
#include "cli/command_line.h"

#include <QProcess>
#include <QtTest>

class CommandLineTest : public QObject {
    Q_OBJECT
  private slots:
    void answersWithoutDisplay_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        // Texts each stream must hold; one text: the stream's whole content; none: the stream stays empty.
        QTest::addColumn<QStringList>("out");
        QTest::addColumn<QStringList>("err");
        const QStringList usage{"Usage: vantrim [options]", "--folder <DIR>", "-v, --version", "-h, --help"};
        QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QStringList{};
        QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << QStringList{};
        const QStringList version{"vantrim " + programVersion() + "\n"};
        QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QStringList{};
        // A toolkit option is accepted and left to the toolkit.
        QTest::newRow("toolkit option")
            << QStringList{"-platform", "xcb", "-v"} << 0 << version << QStringList{};
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << QStringList{}
                                        << (QStringList{"vantrim: Unknown option 'bogus'.\n"} + usage);
        QTest::newRow("--folder without its folder")
            << QStringList{"--folder"} << 2 << QStringList{}
            << (QStringList{"vantrim: Missing value after '--folder'.\n"} + usage);
        QTest::newRow("empty folder") << QStringList{"--folder="} << 2 << QStringList{}
                                      << (QStringList{"vantrim: --folder needs a folder.\n"} + usage);
        QTest::newRow("stray argument")
            << QStringList{"/games/cstrike"} << 2 << QStringList{}
            << (QStringList{"vantrim: Unexpected argument '/games/cstrike'.\n"} + usage);
        // Help wins over an option that would open the window.
        QTest::newRow("--help with --folder")
            << QStringList{"--folder", "/nowhere", "--help"} << 0 << usage << QStringList{};
    }
    void answersWithoutDisplay() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QStringList, out);
        QFETCH(QStringList, err);
        // No display of any kind: a run that tried to open the window would fail to start.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VANTRIM_PROGRAM), args);
        QVERIFY(p.waitForFinished(30000));
        const QString stdOut = QString::fromLocal8Bit(p.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(p.readAllStandardError());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), status);
        const auto holds = [](const QString& stream, const QStringList& texts) {
            if (texts.isEmpty()) return stream.isEmpty();
            for (const QString& t : texts)
                if (!stream.contains(t)) return false;
            return true;
        };
        QVERIFY2(holds(stdOut, out), qPrintable("standard output: " + stdOut));
        QVERIFY2(holds(stdErr, err), qPrintable("standard error: " + stdErr));
        if (out.size() == 1) QCOMPARE(stdOut, out.first());
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
