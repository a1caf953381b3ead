#pragma once
// A main window against a temporary game folder and temporary preferences, with the message box and
// folder chooser answered by doubles.
#include "files/save.h"
#include "platform/folderchooser.h"
#include "platform/messagebox.h"
#include "platform/preferences.h"
#include "platform/system.h"
#include "testutil.h"
#include "ui/main_window.h"

#include <QTemporaryDir>
#include <memory>

struct WindowFixture {
    QTemporaryDir root;
    ScriptedMessageBox box;
    ScriptedFolderChooser chooser;
    RecordingEnding ending;
    Preferences prefs{root.filePath("config")};
    Backups backups{root.filePath("backups")};
    std::unique_ptr<Form1> form;

    QString game() const { return root.filePath("cstrike"); }
    QString file(const QString& name) const { return sys::join(game(), name); }

    // A game folder with cl_dlls and, unless told otherwise, the three files the program reads.
    void makeGame(bool autoexec = true, bool mapcycle = true, bool motd = true) {
        QDir().mkpath(file("cl_dlls"));
        if (autoexec) testutil::writeFile(file("autoexec.cfg"), "fps_max 72\r\n");
        if (mapcycle) testutil::writeFile(file("mapcycle.txt"), "de_dust\r\n");
        if (motd) testutil::writeFile(file("motd.txt"), "Welcome\r\n");
    }
    void storeGame(const QString& path) { prefs.write("vantrim", "init", "cspath", path); }

    Form1& create() {
        form = std::make_unique<Form1>(Services{box, chooser, prefs, ending, backups});
        return *form;
    }
    Form1& load() {
        create();
        form->Form_Load();
        return *form;
    }
    // Types the help text out without waiting for the timer.
    void finishTyping() {
        for (int i = 0; i < 10000 && form->timerEnabled(); ++i)
            form->Timer1_Timer();
    }
};
