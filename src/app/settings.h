// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/catalogue.h"

#include <QHash>
#include <QString>
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The settings as readers, writers and the defaults see them. The window is the real holder (every
// setting lives in its widget or check state); PlainSettings holds the same values without widgets.
class Settings {
  public:
    virtual ~Settings() = default;
    virtual bool check(Group g, int index) const = 0;
    // Gives the check image its picture and sets the state to match.
    virtual void setCheck(Group g, int index, bool on) = 0;
    virtual int slider(std::string_view control) const = 0;
    // False, and nothing changes, when the value lies outside the slider's range.
    virtual bool setSlider(std::string_view control, int value) = 0;
    // Text boxes and combo boxes, by control name.
    virtual QString text(std::string_view control) const = 0;
    virtual void setText(std::string_view control, const QString& text) = 0;

    // Which settings took another value since the folder was loaded (by a control, the command line or
    // "Default settings"): Save gives those their new value in every file and keeps, everywhere else,
    // the value each file holds. A setting is named by settingId().
    virtual bool changed(std::string_view id) const = 0;
    // Called once a folder is loaded: what loading set is no change of the user's.
    virtual void forgetChanges() = 0;
    // Every setting counts as changed ("Default settings").
    virtual void markAllChanged() = 0;
};

// The name of an on/off setting for Settings::changed; sliders and texts go by their control names.
std::string settingId(Group g, int index);

class PlainSettings final : public Settings {
  public:
    PlainSettings();
    bool check(Group g, int index) const override;
    void setCheck(Group g, int index, bool on) override;
    int slider(std::string_view control) const override;
    bool setSlider(std::string_view control, int value) override;
    QString text(std::string_view control) const override;
    void setText(std::string_view control, const QString& text) override;
    bool changed(std::string_view id) const override;
    void forgetChanges() override;
    void markAllChanged() override;

  private:
    void noteChange(std::string id);
    std::array<std::vector<bool>, kGroupCount> checks_;
    std::set<std::string, std::less<>> changed_;
    bool allChanged_ = false;
    std::map<std::string, int, std::less<>> sliders_;
    std::map<std::string, QString, std::less<>> texts_;
};

// The text a one-line box may hold (the server name, the players, IP address and port boxes, the two
// combo boxes): a line break in it would split the line it is written into, so each CR or LF becomes
// a blank. The server name also turns double quotes into blanks, because it may be written quoted.
// Other controls' texts are returned as they are.
QString oneLineText(std::string_view control, QString text);

// A value in a game file that the window's control cannot show (out of a slider's range, an on/off
// word that is no 0 or 1): Save keeps it until the user changes the setting.
struct OutsideValue {
    QString file;  // the file the game takes it from
    QString value; // as the file writes it, without quotes
};

// State the whole window shares besides the settings.
struct AppState {
    QString gamepath;              // the game folder
    QString loaderrors;            // loading problems, one line each, shown once at the end of start-up
    bool changingpath = false;     // the folder page was opened from the Settings menu
    bool folderStored = true;      // false while a folder given on the command line awaits OK or Save
    bool mapcycleReported = false; // the map cycle problem is in loaderrors already
    // The net graph position box takes input: set when loading ends and by a click on "Show netgraph"
    // only, so the defaults leave it as it was.
    bool netGraphBoxEnabled = false;
    // The values the controls cannot show, by console key, as the folder was loaded.
    QHash<QString, OutsideValue> outside;
    // What each file Save writes held when the window last read or wrote it (see fileFingerprints),
    // so that Save notices a change another program made since; empty: nothing is compared.
    QHash<QString, QByteArray> fingerprints;
};
