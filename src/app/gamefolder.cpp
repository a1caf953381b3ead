// The game folder page: where the user names the game's cstrike folder.
#include "platform/folderchooser.h"
#include "platform/messagebox.h"
#include "platform/system.h"
#include "ui/main_window.h"

#include <QDir>
#include <QLabel>

// Turns the window into the game folder page and handles its buttons. ShowPathPage reshapes the
// window, hides every settings page and fills the path box from state.gamepath. The menu entry
// sets changingpath first, so that Abort goes back to the settings window instead of unloading
// everything. OK passes the cl_dlls subfolder of the typed path to InitPath. Browse opens the
// chooser at the typed folder or at a Steam location it finds.
void Form1::ShowPathPage() {
    setFolderShape();
    setWindowTitle(QStringLiteral("Enter CS installation path"));
    auto* checker = control<QLabel>("lblchecker");
    checker->setText(QStringLiteral("Counter - Strike path"));
    checker->move(tw(900), checker->y());
    control("framechangepath")->move(tw(50), 0);
    control("framechangepath")->setVisible(true);
    setText("txtpath", state.gamepath);
    for (const char* f :
         {"frameclient", "framemaps", "frameserver", "framevideo", "framemore", "framelaunch"})
        control(f)->setVisible(false);
    CenterWindow();
}

void Form1::mnuchangePath_Click() {
    state.changingpath = true;
    ShowPathPage();
    setText("txtpath", state.gamepath);
}

void Form1::cmdsearch_Click() {
    if (text("txtpath").isEmpty())
        services_.box.show(
            QStringLiteral("You must enter a valid Counter -Strike installation path. Example: "
                           "'c:\\games\\half-life\\cstrike'"),
            box::Exclamation, QStringLiteral("Enter CS path"));
    // OK is the user's word for the folder, also for one given on the command line.
    state.folderStored = true;
    InitPath(sys::join(text("txtpath"), QStringLiteral("cl_dlls")));
}

void Form1::cmdabort_Click() {
    // Set only by the menu entry, so an Abort on the first run unloads the program.
    if (state.changingpath) {
        SetupWindow();
        CenterWindow();
        LayoutPages();
    } else {
        UnloadAll();
    }
}

void Form1::cmdbrowse_Click() {
    QString start = text("txtpath");
    if (start.isEmpty()) {
        // The usual places of the game folder of a Steam installation on Linux.
        const QString home = QDir::homePath();
        // The first place that exists wins; if neither exists, the chooser gets an empty start.
        for (const char* rel : {"/.steam/steam/steamapps/common/Half-Life/cstrike",
                                "/.local/share/Steam/steamapps/common/Half-Life/cstrike"})
            if (QFileInfo(home + QLatin1String(rel)).isDir()) {
                start = home + QLatin1String(rel);
                break;
            }
    }
    const QString chosen = services_.chooser.choose(start);
    // An empty result means the chooser was cancelled, and the typed path stays.
    if (!chosen.isEmpty()) setText("txtpath", QDir::toNativeSeparators(chosen));
}
