// SPDX-License-Identifier: GPL-3.0-or-later
// The built program's command line: what it prints and how it ends, with no display at hand.
#include "cli/command_line.h"

#include <QDir>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// Each test starts the built program, VANTRIM_PROGRAM, as a child process with an environment of
// its own, and judges only its exit code and its two output streams.
class CommandLineTest : public QObject {
    Q_OBJECT
  private slots:
    void answersWithoutDisplay_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        // Texts each stream must hold; one text: the stream's whole content; none: the stream stays empty.
        QTest::addColumn<QStringList>("out");
        QTest::addColumn<QStringList>("err");
        // These are four fragments of the help, so a help row only checks that each appears
        // somewhere in standard output.
        const QStringList usage{"Usage: vantrim [options]", "--folder <DIR>", "-v, -V, --version",
                                "-h, --help"};
        QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QStringList{};
        QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << QStringList{};
        // This is a single text ending in a newline, so answersWithoutDisplay compares standard
        // output with it whole.
        const QStringList version{"vantrim " + programVersion() + "\n"};
        QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QStringList{};
        // A toolkit option is accepted and left to the toolkit.
        QTest::newRow("toolkit option")
            << QStringList{"-platform", "xcb", "-v"} << 0 << version << QStringList{};
        QTest::newRow("-V") << QStringList{"-V"} << 0 << version << QStringList{};
        // A usage error is one line and where to look, not the whole help.
        const auto usageError = [](const QString& message) {
            // The result is a single text ending in a newline, so standard error must equal it
            // exactly: the message line and the hint, nothing more.
            return QStringList{"vantrim: " + message + "\nTry 'vantrim --help'.\n"};
        };
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << 2 << QStringList{} << usageError("Unknown option 'bogus'.");
        QTest::newRow("--folder without its folder")
            << QStringList{"--folder"} << 2 << QStringList{} << usageError("Missing value after '--folder'.");
        QTest::newRow("empty folder")
            << QStringList{"--folder="} << 2 << QStringList{} << usageError("--folder needs a folder.");
        QTest::newRow("stray argument") << QStringList{"/games/cstrike"} << 2 << QStringList{}
                                        << usageError("Unexpected argument '/games/cstrike'.");
        QTest::newRow("--set-file of another key")
            << QStringList{"--set-file", "hostname=/tmp/x", "--save"} << 2 << QStringList{}
            << usageError("--set-file needs motd=PATH or maps=PATH, not 'hostname=/tmp/x'.");
        QTest::newRow("--set-file without a path")
            << QStringList{"--set-file", "motd=", "--save"} << 2 << QStringList{}
            << usageError("--set-file needs motd=PATH or maps=PATH, not 'motd='.");
        QTest::newRow("standard input twice")
            << QStringList{"--set-file", "motd=-", "--set-file", "maps=-", "--diff"} << 2 << QStringList{}
            << usageError("--set-file can read standard input (-) only once.");
        QTest::newRow("--defaults alone")
            << QStringList{"--defaults"} << 2 << QStringList{}
            << usageError("--defaults changes nothing without --save (or --diff to see the change).");
        QTest::newRow("--json alone")
            << QStringList{"--json"} << 2 << QStringList{}
            << usageError("--json goes with --list, --get, --diff, --save or --backups.");
        QTest::newRow("--backups with --unset")
            << QStringList{"--backups", "--unset", "fps_max"} << 2 << QStringList{}
            << usageError("--backups and --restore go alone (with --folder, --json and --quiet at most).");
        // The window asked for where there is no display: one line, not Qt's abort.
        QTest::newRow("window without a display")
            << QStringList{} << 1 << QStringList{}
            << QStringList{
                   "vantrim: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); "
                   "without a window use --list, --get, --set, --diff or --save (see --help)\n"};
        // This single text has no closing newline, so standard error only has to contain it; the
        // row above checks the full line.
        QTest::newRow("--folder without a display")
            << QStringList{"--folder", "/nowhere"} << 1 << QStringList{}
            << QStringList{"vantrim: no display to open the window on"};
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
        // In English, whatever the machine's own language.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        // LANG=C.UTF-8 gives English messages and UTF-8 bytes for the decoding below.
        env.insert("LANG", "C.UTF-8");
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VANTRIM_PROGRAM), args);
        // The wait is at most 30 seconds, so a run that hangs fails here instead of blocking the
        // suite.
        QVERIFY(p.waitForFinished(30000));
        const QString stdOut = QString::fromLocal8Bit(p.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(p.readAllStandardError());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), status);
        // An empty list demands an empty stream; otherwise every text must appear, in any order.
        const auto holds = [](const QString& stream, const QStringList& texts) {
            if (texts.isEmpty()) return stream.isEmpty();
            for (const QString& t : texts)
                if (!stream.contains(t)) return false;
            return true;
        };
        QVERIFY2(holds(stdOut, out), qPrintable("standard output: " + stdOut));
        QVERIFY2(holds(stdErr, err), qPrintable("standard error: " + stdErr));
        // Standard output is compared whole for any single text. Standard error is compared whole
        // only when that text ends in a newline, which lets a partial line like the --folder row's
        // be matched by containment.
        if (out.size() == 1) QCOMPARE(stdOut, out.first());
        if (err.size() == 1 && err.first().endsWith('\n')) QCOMPARE(stdErr, err.first());
    }

    // In another language the help and the messages are the user's (Qt's own words too); the values
    // stay as scripts read them. The language comes from the environment as the system sets it.
    void speaksTheUsersLanguage_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("language"); // the translation expected, empty for English
        QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << "de";
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=ru_RU.UTF-8"} << "ru";
        QTest::newRow("LC_ALL over all") << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=pl_PL.UTF-8"} << "pl";
        QTest::newRow("LANGUAGE list") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=fr:uk:de"} << "uk";
        QTest::newRow("English first in LANGUAGE") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en:de"} << "";
        QTest::newRow("another country's Portuguese") << QStringList{"LANG=pt_PT.UTF-8"} << "pt_BR";
        QTest::newRow("Brazil") << QStringList{"LANG=pt_BR.UTF-8"} << "pt_BR";
        QTest::newRow("C locale") << QStringList{"LANG=C.UTF-8"} << "";
        QTest::newRow("no translation") << QStringList{"LANG=fr_FR.UTF-8"} << "";
    }
    void speaksTheUsersLanguage() {
        QFETCH(QStringList, environment);
        QFETCH(QString, language);
        // The test loads the translation the program should pick, so the expected text follows the
        // .qm files rather than English written into the test.
        QTranslator translation;
        if (!language.isEmpty()) QVERIFY(translation.load("vantrim_" + language, VANTRIM_QM_FOLDER));
        QTranslator qt;
        // Only when Qt's own qtbase catalogue exists for the language does the test also require
        // that Qt's English Usage: header is gone from the help.
        const bool qtTranslated =
            !language.isEmpty() &&
            qt.load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        // QTranslator::translate returns an empty string for a text it lacks, and for every text
        // when nothing was loaded; said then falls back to the English source.
        const auto said = [&](const char* context, const char* english) {
            const QString t = translation.translate(context, english);
            return t.isEmpty() ? QString::fromUtf8(english) : t;
        };
        QTemporaryDir root;
        QDir().mkpath(root.filePath("cstrike/cl_dlls"));
        QFile cfg(root.filePath("cstrike/server.cfg"));
        QVERIFY(cfg.open(QIODevice::WriteOnly));
        cfg.write("mp_ghostfrequency 0.5\r\nhostname \"A server\"\r\n");
        cfg.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Every locale variable is cleared first, so only the row's own entries choose the
        // language.
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        // Configuration and home point into the temporary folder, so the user's own preferences
        // neither steer the run nor receive its writes.
        env.insert("XDG_CONFIG_HOME", root.filePath("config"));
        env.insert("HOME", root.filePath("home"));
        // section splits at the first equals sign only: LANGUAGE=fr:uk:de gives the key LANGUAGE
        // and the value fr:uk:de.
        for (const QString& e : environment)
            env.insert(e.section('=', 0, 0), e.section('=', 1));
        const auto run = [&](const QStringList& args) {
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(QStringLiteral(VANTRIM_PROGRAM), args);
            p.waitForFinished(30000);
            // Output is decoded as UTF-8 whatever the locale, so translated text in any row's
            // language compares as written.
            return std::pair{QString::fromUtf8(p.readAllStandardOutput()),
                             QString::fromUtf8(p.readAllStandardError())};
        };
        const auto [help, helpErr] = run({"--help"});
        QVERIFY2(help.contains(said("Cli", "Show this help and exit.")), qPrintable(help));
        if (qtTranslated) QVERIFY2(!help.contains("Usage:"), qPrintable(help));
        const auto [none, usage] = run({"--folder="});
        // Standard error is two lines: the translated message after the program name, then the
        // translated hint with %1 filled in as vantrim.
        QCOMPARE(usage, "vantrim: " + said("Cli", "--folder needs a folder.") + '\n' +
                            said("Cli", "Try '%1 --help'.").arg("vantrim") + '\n');
        // Values as the game and scripts write them: a decimal point, the net graph's place by number.
        const auto [values, valuesErr] =
            run({"--folder", root.filePath("cstrike"), "--get", "mp_ghostfrequency", "--get", "net_graphpos",
                 "--get", "hostname"});
        // Even under German, Russian or Polish, where a decimal comma is usual, the value keeps
        // its point. net_graphpos, absent from server.cfg, comes out as 1, and hostname loses its
        // quotes.
        QCOMPARE(values, QString("0.5\n1\nA server\n"));
    }

    // The command line's work loads Qt Core and none of the window's libraries: the dynamic loader
    // names every library it starts (LD_DEBUG=libs), whatever the display.
    void loadsNoWindowLibraries_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("--get") << QStringList{"--get", "fps_max"};
        QTest::newRow("--list --json") << QStringList{"--list", "--json"};
        QTest::newRow("--set --save") << QStringList{"--set", "fps_max=99", "--save"};
        QTest::newRow("--diff") << QStringList{"--unset", "fps_max", "--diff"};
        QTest::newRow("--backups") << QStringList{"--backups"};
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("--version") << QStringList{"--version"};
        QTest::newRow("usage error") << QStringList{"--get"};
    }
    // With LD_DEBUG=libs, the glibc dynamic loader writes a calling init: line with each library's
    // path to standard error as it initialises that library; the test gathers those paths.
    void loadsNoWindowLibraries() {
        QFETCH(QStringList, args);
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.filePath("cstrike/cl_dlls")));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A display at hand: even then the command line does not reach for it.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", root.filePath("config"));
        env.insert("XDG_DATA_HOME", root.filePath("data"));
        env.insert("HOME", root.filePath("home"));
        env.insert("LD_DEBUG", "libs");
        QProcess p;
        p.setProcessEnvironment(env);
        // Every row runs against a fresh game folder holding only cl_dlls.
        p.start(QStringLiteral(VANTRIM_PROGRAM), QStringList{"--folder", root.filePath("cstrike")} + args);
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QStringList loaded;
        // The pattern captures the path after calling init:, up to the first whitespace.
        static const QRegularExpression init(QStringLiteral("calling init: (\\S+)"));
        for (const QString& line : QString::fromLocal8Bit(p.readAllStandardError()).split('\n'))
            if (const QRegularExpressionMatch m = init.match(line); m.hasMatch()) loaded << m.captured(1);
        const auto any = [&](const QString& pattern) {
            return !loaded.filter(QRegularExpression(pattern)).isEmpty();
        };
        // Qt Core must be in the list; without this check, an empty list from a loader that
        // printed nothing would pass every check below.
        QVERIFY2(any("/libQt6Core\\.so"), qPrintable(loaded.join('\n')));
        // Each name must follow a slash and be followed by a dot or a hyphen: /libGL[.-] matches
        // libGL.so.1 but not libGLX.so.0, while /libxcb[.-] catches both libxcb.so.1 and
        // libxcb-xkb.so.1.
        for (const char* library :
             {"libQt6Gui", "libQt6Widgets", "libQt6DBus", "libGL", "libEGL", "libOpenGL", "libX11", "libxcb",
              "libxkbcommon", "libfontconfig", "libfreetype"})
            QVERIFY2(
                !any(QStringLiteral("/%1[.-]").arg(QLatin1String(library))),
                qPrintable(QStringLiteral("%1 loaded:\n%2").arg(QLatin1String(library), loaded.join('\n'))));
    }
};

// QTEST_GUILESS_MAIN runs the tests themselves under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
