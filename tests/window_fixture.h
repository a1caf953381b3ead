// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window against a temporary game folder and temporary preferences, with the message box and
// folder chooser answered by doubles.
#include "files/save.h"
#include "platform/folderchooser.h"
#include "platform/messagebox.h"
#include "platform/preferences.h"
#include "platform/system.h"
#include "testutil.h"
#include "ui/help_line.h"
#include "ui/main_window.h"
#include "ui/pages.h"

#include <QPushButton>

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <memory>

// Points HOME at a folder of its own for its lifetime, so that nothing the window looks for in the
// home folder comes from the real one.
struct HomeGuard {
    explicit HomeGuard(const QString& home) : old_(qgetenv("HOME")) {
        QDir().mkpath(home);
        qputenv("HOME", home.toUtf8());
    }
    ~HomeGuard() { qputenv("HOME", old_); }
    HomeGuard(const HomeGuard&) = delete;
    HomeGuard& operator=(const HomeGuard&) = delete;

  private:
    QByteArray old_;
};

struct WindowFixture {
    QTemporaryDir root;
    HomeGuard homeGuard{root.filePath("home")};
    ScriptedMessageBox box;
    ScriptedFolderChooser chooser;
    RecordingEnding ending;
    Preferences prefs{root.filePath("config")};
    Backups backups{root.filePath("backups")};
    std::unique_ptr<MainWindow> form;

    QString home() const { return root.filePath("home"); }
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

    MainWindow& create() {
        form = std::make_unique<MainWindow>(Services{box, chooser, prefs, ending, backups});
        return *form;
    }
    MainWindow& load() {
        create();
        form->load();
        return *form;
    }
    // Types the help text out without waiting for the timer.
    void finishTyping() {
        for (int i = 0; i < 10000 && form->helpLine().typing(); ++i)
            form->helpLine().tick();
    }
};

// Every setting of a window, one "name=value" a line; long texts by length and digest.
inline QStringList snapshot(const Settings& s) {
    QStringList out;
    for (const CheckRow& r : catalogue::checks())
        out << QString("%1_%2=%3")
                   .arg(catalogue::imagePrefix(r.group))
                   .arg(r.index)
                   .arg(int(s.check(r.group, r.index)));
    for (const SliderRow& r : catalogue::sliders())
        out << QString("%1=%2").arg(r.control).arg(s.slider(r.control));
    for (const char* t : {"txtservername", "cmbnetgraphpos", "txtmotd", "txtextramaps", "txtmaxplayers",
                          "txtipaddress", "txtport", "cmbdeafultmap"}) {
        QString v = s.text(t);
        if (v.size() > 200)
            v = QString("%1 chars, %2")
                    .arg(v.size())
                    .arg(QString::fromLatin1(
                        QCryptographicHash::hash(v.toUtf8(), QCryptographicHash::Sha1).toHex()));
        out << QString("%1=%2").arg(t, v);
    }
    return out;
}

inline QStringList snapshot(const MainWindow& w) {
    return snapshot(w.model());
}
