// SPDX-License-Identifier: GPL-3.0-or-later
// Save against its floor, side by side in one process: File > Save (mnusave_Click with the boxes
// answered) and plain C++ that does the same safety work on the same bytes: backup copies with fsync,
// write, fsync and rename of each new file, the folders synced.
// Each write changes one stored preference, so that both write all six files every time.
//
//   bench_save <sample game folder> <work folder> <rounds>
//
// Each round times four things, in an order that alternates from round to round so that drift
// cancels:
//   save     Save over the previous files (the backup copies them first)
//   floor    the floor over the previous files
//   fresh    Save into a folder without the five files (so there is nothing to back up)
//   ffresh   the floor into the same folder without the five files
// and prints "round <save ns> <floor ns> <fresh ns> <ffresh ns>".
#include "core/io/preferences.h"
#include "core/io/system.h"
#include "core/save/save.h"
#include "core/settings/setting.h"
#include "doubles.h"
#include "gui/appearance.h"
#include "gui/folderchooser.h"
#include "gui/main_window.h"
#include "gui/messagebox.h"
#include "gui/window_system.h"

#include "floor_save.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace bench;

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_save <sample game folder> <work folder> <rounds>\n");
        return 2;
    }
    const QString sample = QString::fromLocal8Bit(argv[1]);
    const QString work = QString::fromLocal8Bit(argv[2]);
    const int rounds = std::atoi(argv[3]);

    QApplication app(argc, argv);
    applyAppearance(app);
    const QString game = work + QStringLiteral("/cstrike");
    if (!copyTree(sample, game)) {
        std::fprintf(stderr, "cannot copy %s\n", argv[1]);
        return 1;
    }
    ScriptedMessageBox box;
    ScriptedFolderChooser chooser;
    Preferences prefs(work + QStringLiteral("/config"));
    prefs.write(QStringLiteral("vantrim"), QStringLiteral("init"), QStringLiteral("cspath"), game);
    RecordingEnding ending;
    Backups backups(work + QStringLiteral("/backups"));
    MainWindow form({box, chooser, prefs, ending, backups});
    form.load();
    if (!box.shown().empty()) {
        std::fprintf(stderr, "start-up reported: %s\n", qPrintable(box.shown().front().prompt));
        return 1;
    }

    const QStringList names{QStringLiteral("mapcycle.txt"), QStringLiteral("motd.txt"),
                            QStringLiteral("autoexec.cfg"), QStringLiteral("server.cfg"),
                            QStringLiteral("listenserver.cfg")};
    const auto save = [&] {
        box.clear();
        // Yes to "Continue?", and "Save anyway" when Save finds the files changed since the window read
        // them: the rounds without old files remove them under the window, and the floor rewrites them.
        box.answer(box::Yes);
        box.answer(box::Yes);
        const auto t0 = Clock::now();
        form.save();
        const auto t1 = Clock::now();
        const bool askedAgain =
            box.shown().size() == 3 && box.shown()[1].title == QLatin1String("Changed on disk");
        if ((box.shown().size() != 2 && !askedAgain) ||
            box.shown().back().title != QLatin1String("Success")) {
            std::fprintf(stderr, "Save failed: %s\n", qPrintable(box.shown().back().prompt));
            std::exit(1);
        }
        return nanos(t1 - t0);
    };
    const auto removeFiles = [&] {
        for (const QString& n : names)
            QFile::remove(sys::join(game, n));
    };

    // Every write, Save's or the floor's, turns one launch option over, so that the preferences file
    // changes each time (Save leaves an unchanged store alone) while the game files stay the same.
    // The floor writes exactly the bytes Save wrote for the same state, captured here.
    const QString prefsFile = prefs.filePath(QStringLiteral("vantrim"));
    std::vector<Target> targets;
    for (const QString& n : names)
        targets.push_back({sys::join(game, n).toStdString(), {}, {}, true});
    targets.push_back({prefsFile.toStdString(), {}, {}, false});
    std::array<QByteArray, 2> prefsBytes;
    bool state = false;
    const auto saveState = [&](bool on) {
        form.model().setOn(Setting::Lan, on);
        state = on;
        return save();
    };
    QDir().mkpath(work + QStringLiteral("/floor-backups"));
    // The sample's own lines would be kept after the program's settings, and missing again once the
    // files are removed for the rounds without old files: start from the program's own files.
    removeFiles();
    for (bool on : {true, false}) {
        saveState(on);
        prefsBytes[on] = slurp(prefsFile);
    }
    for (Target& t : targets) {
        t.bytes = slurp(QString::fromStdString(t.path));
        t.temp = t.path + ".floor-new";
    }
    if (prefsBytes[0] == prefsBytes[1]) {
        std::fprintf(stderr, "the launch option did not reach the preferences\n");
        return 1;
    }
    const auto floor = [&] {
        state = !state;
        targets.back().bytes = prefsBytes[state];
        const auto t0 = Clock::now();
        static int sets = 0;
        const bool ok = writeFloor(targets, (work + QStringLiteral("/floor-backups/")).toStdString() +
                                                std::to_string(++sets));
        const auto t1 = Clock::now();
        if (!ok) {
            std::perror("floor");
            std::exit(1);
        }
        return nanos(t1 - t0);
    };

    for (int r = 0; r < rounds; ++r) {
        std::array<long long, 4> ns{};
        const auto step = [&](int which) {
            if (which >= 2) removeFiles();
            ns[which] = which % 2 == 0 ? saveState(!state) : floor();
            // Save writes what the floor writes: a check that the two stay comparable.
            targets.back().bytes = prefsBytes[state];
            for (const Target& t : targets)
                if (slurp(QString::fromStdString(t.path)) != t.bytes) {
                    std::fprintf(stderr, "%s is not what it should be\n", t.path.c_str());
                    std::exit(1);
                }
        };
        if (r % 2 == 0)
            for (int w : {0, 1, 2, 3})
                step(w);
        else
            for (int w : {3, 2, 1, 0})
                step(w);
        std::printf("round %lld %lld %lld %lld\n", ns[0], ns[1], ns[2], ns[3]);
    }
    std::fflush(stdout);
    std::_Exit(0);
}
