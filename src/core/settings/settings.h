// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/settings/schema.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The settings as readers, writers and the defaults see them, one value per Setting. SettingsModel
// holds them for the window and announces every change; PlainSettings holds them for the command line
// and for tests.
class Settings {
  public:
    virtual ~Settings() = default;
    virtual bool isOn(Setting s) const = 0;
    virtual void setOn(Setting s, bool on) = 0;
    virtual int number(Setting s) const = 0;
    // False, and nothing changes, when the value lies outside the setting's range.
    virtual bool setNumber(Setting s, int value) = 0;
    virtual QString text(Setting s) const = 0;
    virtual void setText(Setting s, const QString& text) = 0;

    // Which settings took another value since the folder was loaded (by a control, the command line or
    // "Default settings"): Save gives those their new value in every file and keeps, everywhere else,
    // the value each file holds.
    virtual bool changed(Setting s) const = 0;
    // Called once a folder is loaded: what loading set is no change of the user's.
    virtual void forgetChanges() = 0;
    // Every setting counts as changed ("Default settings").
    virtual void markAllChanged() = 0;
};

class PlainSettings final : public Settings {
  public:
    PlainSettings();
    bool isOn(Setting s) const override;
    void setOn(Setting s, bool on) override;
    int number(Setting s) const override;
    bool setNumber(Setting s, int value) override;
    QString text(Setting s) const override;
    void setText(Setting s, const QString& text) override;
    bool changed(Setting s) const override;
    void forgetChanges() override;
    void markAllChanged() override;
    // The setting counts as changed even where its value stays (a key the command line named), so
    // that Save writes it into every file instead of keeping what each file holds.
    void markChanged(Setting s) { noteChange(s); }

  private:
    void noteChange(Setting s);
    // A setting's value lives in the list of its kind; the others' entries stay unused. The lists
    // are sized when made, so that this header does not change with the list of settings.
    std::vector<char> on_;
    std::vector<int> numbers_;
    std::vector<QString> texts_;
    std::vector<char> changed_;
    bool allChanged_ = false;
};

// The text a one-line setting may hold (the server name, the launch texts, the net graph position):
// a line break in it would split the line it is written into, so each CR or LF becomes a blank. The
// server name also turns double quotes into blanks, because it may be written quoted. Texts of many
// lines are returned as they are.
QString oneLineText(Setting s, QString text);

// A value in a game file that the window's control cannot show (out of a slider's range, an on/off
// word that is no 0 or 1): Save keeps it until the user changes the setting.
struct OutsideValue {
    QString file;  // the file the game takes it from
    QString value; // as the file writes it, without quotes
};

// An "exec" line of the game folder's scripts that loading did not follow.
struct SkippedExec {
    enum class Why {
        Missing,       // no such file
        Unreadable,    // there but cannot be read (or too large)
        NotAFile,      // a folder, FIFO or device
        OutsideFolder, // an absolute name, "..", or a link that leads out of the game folder
        ForeignLink,   // a link to another account's file
        Loop,          // a script already running
        TooDeep,       // more scripts inside each other than the game's console takes
    };
    QString file; // the script that runs it, by its name inside the game folder
    int line = 0;
    QString name; // the script it names, as written
    Why why = Why::Missing;
    bool operator==(const SkippedExec&) const = default;
};

// A setting's value at the end of one of the game's runs, and the script line that set it.
struct RunEnd {
    QString value;
    QString setBy; // "cfgs/match.cfg:2"
};
// The values of the client's, the listen server's and the dedicated server's runs, in that order;
// nothing for a run that does not set it.
using RunEnds = std::array<std::optional<RunEnd>, 3>;

// Something that kept loading from reading part of the game folder. The window and the command line
// word it.
struct LoadProblem {
    enum class Kind {
        Missing,     // the file is not there: autoexec.cfg, mapcycle.txt or motd.txt, which loading expects
        Unreadable,  // the file is there but cannot be read (a folder or special file, too large, no access,
                     // another account's link)
        SkippedExec, // an "exec" line of `file` that loading did not follow: `exec` says which and why
    };
    QString file; // by its name inside the game folder
    Kind kind = Kind::Missing;
    SkippedExec exec; // SkippedExec only
    bool operator==(const LoadProblem&) const = default;
};

// What loading a game folder found besides the settings, for the window and the command line.
struct AppState {
    QString gamePath; // the game folder
    // What kept loading from reading part of the folder, in this order: the "exec" lines not followed,
    // then autoexec.cfg, mapcycle.txt and motd.txt (missing or unreadable), then config.cfg,
    // listenserver.cfg and server.cfg (there but unreadable; these are often not there at all).
    std::vector<LoadProblem> problems;
    // The values the controls cannot show, by console key, as the folder was loaded.
    QHash<QString, OutsideValue> outside;
    // The settings whose value the game's runs end with differently, by console key: a server
    // setting whose listen and dedicated server's values differ, a client setting whose client and
    // listen server's values differ (each where both runs set it).
    QHash<QString, RunEnds> runsDiffer;
    // What each file Save writes held when the window last read or wrote it (see fileFingerprints),
    // so that Save notices a change another program made since; empty: nothing is compared.
    QHash<QString, QByteArray> fingerprints;
};
