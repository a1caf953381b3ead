// SPDX-License-Identifier: GPL-3.0-or-later
// One loading measurement, run by bench_run in a process of its own so that its peak memory is its
// own: a real window is built and loaded from the sample game folder (the start-up state), then one
// loader reads a large file into the window's widgets, as start-up does.
//
//   bench_load size <config>            prints "size <width> <height>" of the loaded window
//   bench_load <kind> <file> <config>   kind: mapcycle, motd or autoexec
//   bench_load bare <file>              the floor of a text box: the file read and decoded into a
//                                       bare QPlainTextEdit, nothing of the program's
//   bench_load changes <config>         the window started on the game folder <config> names, its Maps
//                                       page opened, de_dust taken out and File > Show changes...
//                                       shown: two lines, "open" for the start and the page, "changes"
//                                       for the changes, each "<wall ns> <processor ns> <peak KiB>"
//
// The last two print "load <wall ns> <processor ns> <peak KiB before> <peak KiB after>". <config> is
// the preferences folder whose vantrim/vantrim.conf names the sample game folder.
#include "core/files/autoexec_reader.h"
#include "core/files/mapcycle_motd.h"
#include "core/io/preferences.h"
#include "core/io/system.h"
#include "core/save/save.h"
#include "core/settings/setting.h"
#include "doubles.h"
#include "gui/appearance.h"
#include "gui/changes_dialog.h"
#include "gui/folderchooser.h"
#include "gui/main_window.h"
#include "gui/messagebox.h"
#include "gui/window_system.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/resource.h>

namespace {
// The peak resident size since the last reset (VmHWM), or since the start where it cannot be reset.
long peakKiB() {
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        long kib = -1;
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) break;
        std::fclose(f);
        if (kib >= 0) return kib;
    }
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Starts the peak afresh from the present resident size: the start-up state's own high-water mark
// (the window's first paint, say) must not hide part of what the load takes.
long resetPeakKiB() {
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
    return peakKiB();
}

long long cpuNs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

struct Measure {
    long peakBefore = resetPeakKiB();
    long long cpuBefore = cpuNs();
    std::chrono::steady_clock::time_point before = std::chrono::steady_clock::now();

    [[noreturn]] void report() const {
        const auto wall = std::chrono::steady_clock::now() - before;
        const long long cpu = cpuNs() - cpuBefore;
        std::printf(
            "load %lld %lld %ld %ld\n",
            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(wall).count()), cpu,
            peakBefore, peakKiB());
        std::fflush(stdout);
        // The measurement is taken; tearing the window down is not part of it.
        std::_Exit(0);
    }
};

// The program's window on the game folder the preferences in `config` name, with doubles for its
// message boxes, folder chooser and end.
struct Window {
    explicit Window(const QString& config)
        : prefs(config), backups(config + QStringLiteral("/backups")),
          form({box, chooser, prefs, ending, backups}) {}
    ScriptedMessageBox box;
    ScriptedFolderChooser chooser;
    Preferences prefs;
    RecordingEnding ending;
    Backups backups;
    MainWindow form;
};

// What a user waits for with a huge game folder: the window and its Maps page, then Show changes.
[[noreturn]] void changes(const QString& config) {
    const auto now = [] { return std::chrono::steady_clock::now(); };
    const auto ns = [](std::chrono::steady_clock::duration d) {
        return static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
    };
    auto start = now();
    long long cpu = cpuNs();
    Window w(config);
    MainWindow& form = w.form;
    ScriptedMessageBox& box = w.box;
    form.show();
    form.load();
    form.showPage(PageId::Maps);
    QCoreApplication::processEvents();
    std::printf("open %lld %lld %ld\n", ns(now() - start), cpuNs() - cpu, peakKiB());
    start = now();
    cpu = cpuNs();
    form.model().setOn(Setting::MapDeDust, !form.model().isOn(Setting::MapDeDust));
    QString shown;
    form.presentChanges = [&](const QString& text) {
        ChangesDialog dialog(text, &form);
        dialog.show();
        QCoreApplication::processEvents();
        shown = text;
    };
    form.showChanges();
    std::printf("changes %lld %lld %ld\n", ns(now() - start), cpuNs() - cpu, peakKiB());
    std::fflush(stdout);
    for (const auto& b : box.shown())
        std::fprintf(stderr, "the window said: %s\n", qPrintable(b.prompt));
    std::_Exit(shown.isEmpty() || !box.shown().empty() ? 1 : 0);
}

// The floor: what any program pays to show the file in a QPlainTextEdit.
[[noreturn]] void bare(const QString& file) {
    QPlainTextEdit box;
    box.setLineWrapMode(QPlainTextEdit::NoWrap);
    QCoreApplication::processEvents();
    const Measure m;
    QString text;
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) std::exit(1);
        text = QString::fromLatin1(f.readAll());
    }
    box.setPlainText(text);
    QCoreApplication::processEvents();
    m.report();
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_load size <config> | bench_load <kind> <file> <config>\n");
        return 2;
    }
    const bool sizeOnly = std::strcmp(argv[1], "size") == 0;
    if (std::strcmp(argv[1], "bare") == 0) {
        QApplication app(argc, argv);
        applyAppearance(app);
        bare(QString::fromLocal8Bit(argv[2]));
    }
    if (std::strcmp(argv[1], "changes") == 0) {
        QApplication app(argc, argv);
        applyAppearance(app);
        changes(QString::fromLocal8Bit(argv[2]));
    }
    const QString kind = QString::fromLocal8Bit(argv[1]);
    const QString file = sizeOnly ? QString() : QString::fromLocal8Bit(argv[2]);
    const QString config = QString::fromLocal8Bit(argv[sizeOnly ? 2 : 3]);

    QApplication app(argc, argv);
    applyAppearance(app);
    Window w(config);
    MainWindow& form = w.form;
    ScriptedMessageBox& box = w.box;
    form.load();
    QCoreApplication::processEvents();
    if (!box.shown().empty()) {
        std::fprintf(stderr, "start-up reported: %s\n", qPrintable(box.shown().front().prompt));
        return 1;
    }
    if (sizeOnly) {
        std::printf("size %d %d\n", form.width(), form.height());
        return 0;
    }

    // Every page made, as once the user has visited them: the load then fills the widgets themselves
    // (a page not made yet would only keep the text for later).
    for (const WidgetRow& r : pagelayout::widgets())
        form.control(r.control);
    QCoreApplication::processEvents();

    const Measure m;
    textfile::ReadStatus read = textfile::ReadStatus::Ok;
    if (kind == QLatin1String("mapcycle"))
        read = readMapcycle(form.model(), file);
    else if (kind == QLatin1String("motd"))
        read = readMotd(form.model(), file);
    else if (kind == QLatin1String("autoexec"))
        read = readAutoexec(form.model(), file);
    else
        return 2;
    // Whatever the widgets put off until the event loop belongs to the load too.
    QCoreApplication::processEvents();
    if (read != textfile::ReadStatus::Ok) {
        std::fprintf(stderr, "load could not read %s\n", qPrintable(file));
        return 1;
    }
    m.report();
}
