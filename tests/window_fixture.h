// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window against a temporary game folder and temporary preferences, with the message box and
// folder chooser answered by doubles.
#include "core/io/preferences.h"
#include "core/io/system.h"
#include "core/save/save.h"
#include "doubles.h"
#include "gui/folderchooser.h"
#include "gui/help_line.h"
#include "gui/main_window.h"
#include "gui/messagebox.h"
#include "gui/page_layout.h"
#include "gui/pages.h"
#include "gui/window_system.h"
#include "testutil.h"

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

// Every setting of a window, one "key=value" a line; long texts by length and digest.
inline QStringList snapshot(const Settings& s) {
    QStringList out;
    for (const SchemaRow& r : schema::rows()) {
        QString v;
        switch (r.kind) {
        case Kind::OnOff:
            v = QString::number(int(s.isOn(r.setting)));
            break;
        case Kind::Number:
            v = QString::number(s.number(r.setting));
            break;
        case Kind::Text:
        case Kind::Lines:
            v = s.text(r.setting);
            break;
        }
        if (v.size() > 200)
            v = QString("%1 chars, %2")
                    .arg(v.size())
                    .arg(QString::fromLatin1(
                        QCryptographicHash::hash(v.toUtf8(), QCryptographicHash::Sha1).toHex()));
        out << QString("%1=%2").arg(QLatin1String(r.key), v);
    }
    return out;
}

// The place of a check picture or a slider on its page, by the control's name.
inline const CheckPlace& checkNamed(std::string_view image) {
    for (const CheckPlace& p : pagelayout::checks())
        if (image == p.image) return p;
    qFatal("no check picture named %s", std::string(image).c_str());
}
inline const SliderPlace& sliderNamed(std::string_view control) {
    for (const SliderPlace& p : pagelayout::sliders())
        if (control == p.control) return p;
    qFatal("no slider named %s", std::string(control).c_str());
}
inline const char* helpOf(Setting s) {
    return schema::row(s).help;
}

inline QStringList snapshot(const MainWindow& w) {
    return snapshot(w.model());
}
