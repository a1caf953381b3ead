// SPDX-License-Identifier: GPL-3.0-or-later
// The program as the user starts it. The command line (--get, --set, --save, --help...) runs here
// with Qt Core alone; the window is a program of its own in the package's private folder, which this
// one becomes (exec) when no command-line work is asked for. A host's loop over a thousand servers
// then pays neither for loading Qt Gui, Qt Widgets, GL, X and the fonts nor for their relocations.
#include "cli/command_line.h"
#include "cli/headless.h"
#include "messages/translations.h"

#include <QCoreApplication>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#ifndef VANTRIM_WINDOW_PROGRAM
#define VANTRIM_WINDOW_PROGRAM "../lib/vantrim/vantrim-window"
#endif

namespace {
// This program's own folder, from the kernel rather than argv[0] (which a shell or a link may name
// differently).
std::string ownFolder() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return {};
    std::string folder(path, size_t(n));
    return folder.substr(0, folder.rfind('/'));
}

// Becomes the window program: installed under the prefix's private folder, or beside this program
// in the build folder. Returns only when neither can be started.
int startWindow(char** argv) {
    const std::string folder = ownFolder();
    std::string tried;
    for (const char* relative : {VANTRIM_WINDOW_PROGRAM, "vantrim-window"}) {
        const std::string path = folder + '/' + relative;
        execv(path.c_str(), argv);
        if (errno != ENOENT) {
            tried = path;
            break;
        }
        if (tried.empty()) tried = path;
    }
    // A broken installation, not something the user did: said in the system's words.
    std::fprintf(stderr, "vantrim: cannot start the window (%s): %s\n", tried.c_str(), std::strerror(errno));
    return exitcode::Failed;
}
} // namespace

int main(int argc, char** argv) {
    // The start from the menu: the window at once, without an application object of its own first.
    if (argc <= 1 && noDisplayMessage(CommandLine{}).isEmpty()) return startWindow(argv);
    CommandLine commandLine;
    QString noDisplay;
    {
        // An application object of Qt Core alone carries the translations of what is said here.
        const QCoreApplication early(argc, argv);
        translations::install();
        commandLine = parseCommandLine(argumentList(argc, argv));
        if (!commandLine.exitStatus && !commandLine.headless()) noDisplay = noDisplayMessage(commandLine);
    }
    if (commandLine.exitStatus) {
        std::fputs(commandLine.out.toLocal8Bit().constData(), stdout);
        std::fputs(commandLine.err.toLocal8Bit().constData(), stderr);
        return *commandLine.exitStatus;
    }
    if (commandLine.headless()) return runHeadless(argc, argv, commandLine);
    if (!noDisplay.isEmpty()) {
        std::fputs(noDisplay.toLocal8Bit().constData(), stderr);
        return exitcode::Failed;
    }
    std::fflush(nullptr);
    return startWindow(argv);
}
