// SPDX-License-Identifier: GPL-3.0-or-later
// The window program. Users start it through `vantrim` (src/main.cpp), which has read the command
// line already and asked for no work without a window; it lives in the package's private folder.
#include "cli/command_line.h"
#include "core/io/preferences.h"
#include "core/io/system.h"
#include "core/save/save.h"
#include "gui/appearance.h"
#include "gui/folderchooser.h"
#include "gui/main_window.h"
#include "gui/messagebox.h"
#include "gui/window_system.h"
#include "messages/messages.h"
#include "messages/translations.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {
// For the start-up benchmark (`make bench`), which sets VANTRIM_EXIT_AFTER_FIRST_PAINT=1: the program
// ends as soon as the window's first paint is done, without tearing the window down.
struct ExitAfterFirstPaint final : QObject {
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        return false;
    }
};
} // namespace

int main(int argc, char** argv) {
    // The same reading as `vantrim`'s, for --folder; the command line's work is vantrim's alone.
    const CommandLine commandLine = parseCommandLine(argumentList(argc, argv));
    if (commandLine.exitStatus || commandLine.headless()) {
        std::fputs("vantrim-window opens the window only; run vantrim for the command line\n", stderr);
        return exitcode::Usage;
    }
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vantrim.Vantrim"));
    FontWarmUp fonts;
    QApplication app(argc, argv);
    fonts.applicationReady();
    // Numbers and times in the window follow its language; English keeps the look it always had.
    QLocale::setDefault(translations::shownLocale(translations::install()));
    // Before the application object goes.
    struct JoinFonts {
        FontWarmUp& f;
        ~JoinFonts() { f.join(); }
    } joinFonts{fonts};
    // A platform theme (qt6ct) hands over its font and colours a moment after the application starts:
    // they are in before the window takes its measure.
    QCoreApplication::processEvents();
    applyAppearance(app);
    QtMessageBox box;
    QtFolderChooser chooser;
    // Preferences another account may have put there are not used: the window starts without them,
    // in a folder of its own that goes when it ends. Backups in such a folder are refused by Save.
    Backups backups;
    const UntrustedPlace untrusted = untrustedPlace(Preferences(), backups);
    std::optional<QTemporaryDir> standIn;
    if (untrusted.preferences) standIn.emplace(QDir::tempPath() + QStringLiteral("/vantrim-session-XXXXXX"));
    Preferences prefs(standIn ? standIn->path() : QString());
    QtEnding ending;
    MainWindow form({box, chooser, prefs, ending, backups});
    box.setParent(&form);
    chooser.setParent(&form);
    if (!untrusted.path.isEmpty())
        box.show(untrustedPlaceMessage(untrusted), box::Exclamation,
                 QCoreApplication::translate("Messages", "Error"));
    ExitAfterFirstPaint exitAfterFirstPaint;
    if (qEnvironmentVariableIntValue("VANTRIM_EXIT_AFTER_FIRST_PAINT") == 1)
        form.installEventFilter(&exitAfterFirstPaint);
    form.load(commandLine.folder);
    form.show();
    return app.exec();
}
