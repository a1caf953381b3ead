// Start-up and shutdown of the main window.
#include "files/autoexec_reader.h"
#include "files/defaults.h"
#include "files/mapcycle_motd.h"
#include "files/preferences.h"
#include "files/save.h"
#include "platform/messagebox.h"
#include "platform/preferences.h"
#include "platform/system.h"
#include "platform/textfile.h"
#include "ui/help_line.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {
const QString kApp = QStringLiteral("vantrim");
const QString kInit = QStringLiteral("init");
} // namespace

void Form1::Form_Load(const QString& folder) {
    for (int g = 0; g < kGroupCount; ++g)
        std::fill(chk_[g].begin(), chk_[g].end(), false);
    // What a Save that was killed half way left beside the preferences.
    textfile::removeLeftovers(QFileInfo(services_.prefs.filePath(kApp)).path(),
                              {QFileInfo(services_.prefs.filePath(kApp)).fileName()});
    state.folderStored = folder.isEmpty();
    state.gamepath = folder.isEmpty() ? services_.prefs.read(kApp, kInit, QStringLiteral("cspath")) : folder;
    setText("txtpath", state.gamepath);
    InitPath(sys::join(state.gamepath, QStringLiteral("cl_dlls")));
    whenBuilt("cmbnetgraphpos", [](QWidget* w) {
        // Adding the first items would select one; the box keeps its text.
        auto* pos = qobject_cast<QComboBox*>(w);
        const QString keep = pos->currentText();
        pos->addItems({QStringLiteral("Bottom right"), QStringLiteral("Center"), QStringLiteral("Left")});
        pos->setEditText(keep);
    });
    {
        auto* b = control<QPushButton>("cmdvideo");
        QPalette p = b->palette();
        p.setColor(QPalette::Button, QColor(245, 245, 245));
        b->setPalette(p);
    }
    setTimerEnabled(true);
    setTimerInterval(1);
    // Whatever failed to load already stands at its default; the rest keeps what was read, so a
    // later Save does not overwrite the user's files with defaults.
    if (!state.loaderrors.isEmpty())
        services_.box.show(state.loaderrors, box::Information, QStringLiteral("Error loading settings"));
    cmdshortcut_Click();
    const bool connection =
        services_.prefs.read(kApp, kInit, QStringLiteral("showconnection")) == QLatin1String("True");
    setCheck(Group::Client, 2, connection);
    whenBuilt("Frame1", [connection](QWidget* w) { w->setEnabled(connection); });
    whenBuilt("cmbnetgraphpos", [on = check(Group::Client, 1)](QWidget* w) { w->setEnabled(on); });
    setCheck(Group::Client, 1, check(Group::Client, 1));
}

void Form1::InitPath(const QString& testpath) {
    if (!sys::pathExists(testpath)) {
        if (!text("txtpath").isEmpty())
            services_.box.show(
                QStringLiteral(
                    "Invalid path. Please enter a valid path. Example: 'c:\\games\\half-life\\cstrike'."),
                box::Exclamation, QStringLiteral("Error"));
        ShowPathPage();
        state.gamepath = text("txtpath");
        return;
    }
    state.gamepath = text("txtpath");
    if (state.folderStored)
        services_.prefs.write(QStringLiteral("Vantrim"), kInit, QStringLiteral("cspath"), state.gamepath);
    // What a Save that was killed half way left in the game folder.
    textfile::removeLeftovers(state.gamepath, saveFileNames());
    SetupWindow();
    CenterWindow();
    LayoutPages();
    ClearAllChecks();
    LoadDefaults(*this);
    LoadPreferences(*this, services_.prefs);
    LoadAutoexec(*this, state, sys::join(state.gamepath, QStringLiteral("autoexec.cfg")));
    LoadMapcycle(*this, state, sys::join(state.gamepath, QStringLiteral("mapcycle.txt")));
    ReadTextFile(
        *this, sys::join(sys::join(state.gamepath, QStringLiteral("maps")), QStringLiteral("as_forest.txt")));
    LoadMotd(*this, state, sys::join(state.gamepath, QStringLiteral("motd.txt")));
    // The clearing above left the connection switch's picture unchecked; show its state again. The
    // net graph position box follows what was loaded also when the folder is accepted later.
    setCheck(Group::Client, 2, check(Group::Client, 2));
    whenBuilt("cmbnetgraphpos", [on = check(Group::Client, 1)](QWidget* w) { w->setEnabled(on); });
    if (!showScreenshot(QStringLiteral("as_forest"))) {
        state.loaderrors +=
            QStringLiteral("Can't find the 'img' folder provided with this program. Please re-install\r");
    }
}

void Form1::SetupWindow() {
    setMainShape();
    setWindowTitle(QStringLiteral("Vantrim beta 2.0"));
    Picture1->move(0, tw(6800));
    control("lineabovehelp")->move(0, tw(6780));
    control("lineabovehelp2")->move(0, tw(6760));
    control("framelaunch")->setVisible(false);
    control("framechangepath")->setVisible(false);
    control("framebuttons")->setVisible(true);
    control("framemaps")->setVisible(true);
    control("Framesoundcontrols")->setVisible(true);
}

void Form1::CenterWindow() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect r = s->geometry();
    move(r.x() + (r.width() - frameGeometry().width()) / 2,
         r.y() + (r.height() - frameGeometry().height()) / 2);
}

void Form1::LayoutPages() {
    control("framemaps")->setVisible(false);
    control("frameclient")->setVisible(false);
    control("frameserver")->setVisible(false);
    control("framevideo")->setVisible(true);
    control("Framesoundcontrols")->setVisible(false);
    control("framemore")->setVisible(false);
    for (const char* f : {"framemaps", "frameclient", "frameserver", "framevideo", "Framesoundcontrols",
                          "framemore", "framelaunch"})
        control(f)->move(tw(1500), tw(200));
}

void Form1::UnloadAll() {
    close();
    // File > Exit always ends the program, also when the close was refused.
    services_.ending.endProgram();
}

void Form1::mnuexit_Click() {
    UnloadAll();
}
