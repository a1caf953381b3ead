// SPDX-License-Identifier: GPL-3.0-or-later
// Save on a game folder whose autoexec.cfg is huge, against its floor, side by side in one process:
// the folder loaded as the command line's --save loads it (loadGameFolder), then Save (saveFiles),
// which keeps the user's own lines of the old file; the floor does the same safety work for
// autoexec.cfg alone on the same bytes: a copy of the old file flushed into a synced folder, the new
// bytes written, flushed and renamed over it, the folder synced.
//
//   bench_own_lines <sample game folder> <work folder> <lines> <rounds>
//
// The autoexec.cfg is mostly empty lines (in short runs, and one run of two fifths of the file between
// two of the user's lines), with the user's binds and aliases, a few of the program's keys, lines of
// several commands and comments. It is written anew before every step, so that every Save has the
// same old file to keep the user's lines of.
//
// Prints "load <ns>" (loadGameFolder), then per round "round <save ns> <floor ns> <plan ns>", where
// plan is what Save would write worked out without writing (planSave), in an order that alternates
// from round to round.
#include "core/files/game_folder.h"
#include "core/files/own_lines.h"
#include "core/io/preferences.h"
#include "core/io/system.h"
#include "core/save/save.h"
#include "core/settings/settings.h"

#include "floor_save.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
using namespace bench;
[[noreturn]] void fail(const char* what, const QString& detail = {}) {
    std::fprintf(stderr, "bench_own_lines: %s %s\n", what, qPrintable(detail));
    std::exit(1);
}

// A user's autoexec.cfg of `lines` lines: blocks of 25 lines, 7 that say something and 18 empty, and
// in the middle one run of empty lines two fifths of the file long between two of the user's binds.
QByteArray autoexecOf(long lines) {
    static const char* said[] = {"bind x y",
                                 "fps_max 60",
                                 "alias +jt \"+jump;+duck\"; bind space +jt",
                                 "// the user's own note %ld",
                                 "sensitivity 2.5 // the mouse",
                                 "echo ready; bind f1 \"say hello\" // two commands",
                                 "fps_max 60; bind mouse3 +jt"};
    const long run = lines * 2 / 5;
    const long runStart = (lines - run) / 2;
    QByteArray out;
    out.reserve(lines * 12);
    char buf[128];
    for (long i = 0; i < lines;) {
        if (i == runStart) {
            for (long j = 0; j < run && i < lines; ++j, ++i)
                out += "\r\n";
            continue;
        }
        const long at = i % 25;
        if (at < 7) {
            std::snprintf(buf, sizeof buf, said[at], i);
            out += buf;
        }
        out += "\r\n";
        ++i;
    }
    return out;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        fail("cannot write", path);
}

int count(const QByteArray& text, const QByteArray& line) {
    int n = 0;
    for (qsizetype at = text.indexOf(line); at >= 0; at = text.indexOf(line, at + line.size()))
        ++n;
    return n;
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: bench_own_lines <sample game folder> <work folder> <lines> <rounds>\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    const QString sample = QString::fromLocal8Bit(argv[1]);
    const QString work = QString::fromLocal8Bit(argv[2]);
    const long lines = std::atol(argv[3]);
    const int rounds = std::atoi(argv[4]);

    const QString game = work + QStringLiteral("/cstrike");
    if (!copyTree(sample, game)) fail("cannot copy", sample);
    const QString autoexec = sys::join(game, QStringLiteral("autoexec.cfg"));
    const QByteArray input = autoexecOf(lines);
    writeFile(autoexec, input);

    Preferences prefs(work + QStringLiteral("/config"));
    Backups backups(work + QStringLiteral("/backups"));
    PlainSettings settings;
    AppState state;
    state.gamePath = game;
    const auto l0 = Clock::now();
    loadGameFolder(settings, state, prefs);
    const auto l1 = Clock::now();
    std::printf("load %lld\n", nanos(l1 - l0));

    const auto save = [&] {
        writeFile(autoexec, input);
        const auto t0 = Clock::now();
        const SaveOutcome outcome = saveFiles(settings, game, prefs, backups);
        const auto t1 = Clock::now();
        if (!outcome.ok) fail("Save failed, result", QString::number(int(outcome.result)));
        return nanos(t1 - t0);
    };

    // What Save writes, for the floor to write too; and a check that the user's lines were kept: every
    // bind of theirs, and none of the lines that hold only the program's keys.
    save();
    const QByteArray written = slurp(autoexec);
    const qsizetype heading = written.indexOf(ownlines::kHeading);
    const QByteArray kept = heading < 0 ? QByteArray() : written.sliced(heading);
    if (count(kept, "bind x y\r\n") != count(input, "bind x y\r\n") ||
        count(kept, "\nbind mouse3 +jt\r\n") != count(input, "fps_max 60; bind mouse3 +jt\r\n") ||
        count(kept, "fps_max 60") != 0)
        fail("Save did not keep the user's lines as it should");

    QDir().mkpath(work + QStringLiteral("/floor-backups"));
    int sets = 0;
    const auto floor = [&] {
        writeFile(autoexec, input);
        const std::string folder =
            (work + QStringLiteral("/floor-backups/")).toStdString() + std::to_string(++sets);
        const auto t0 = Clock::now();
        // The floor: the old file copied into a backup folder of its own, then the new bytes written to
        // a temporary name and renamed over it, everything flushed and synced (see floor_save.h).
        const std::string path = autoexec.toStdString();
        const bool ok = writeFloor({{path, path + ".floor-new", written, true}}, folder);
        const auto t1 = Clock::now();
        if (!ok) {
            std::perror("floor");
            std::exit(1);
        }
        if (slurp(autoexec) != written) fail("the floor did not write what Save wrote");
        return nanos(t1 - t0);
    };
    const auto plan = [&] {
        writeFile(autoexec, input);
        const auto t0 = Clock::now();
        const auto planned = planSave(settings, game, prefs);
        const auto t1 = Clock::now();
        if (!planned || planned->gameFiles[2].after != written) fail("the plan is not what Save wrote");
        return nanos(t1 - t0);
    };

    for (int r = 0; r < rounds; ++r) {
        std::array<long long, 3> ns{};
        if (r % 2 == 0) {
            ns[0] = save();
            ns[1] = floor();
            ns[2] = plan();
        } else {
            ns[2] = plan();
            ns[1] = floor();
            ns[0] = save();
        }
        std::printf("round %lld %lld %lld\n", ns[0], ns[1], ns[2]);
        std::fflush(stdout);
    }
    std::fflush(stdout);
    std::_Exit(0);
}
