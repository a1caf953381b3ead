// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include <QString>
#include <QtGlobal>

// A setting the program edits: its list is in setting.h. The schema (schema.cpp) gives each one
// row; the window's page layout places each one control.
enum class Setting : int;

constexpr std::size_t indexOf(Setting s) {
    return static_cast<std::size_t>(s);
}

// What a setting holds.
enum class Kind {
    OnOff,  // on or off
    Number, // a whole number in [min, max]
    Text,   // one line of text, at most `max` characters when max > 0
    Lines,  // text of any number of lines
};

// Where a setting is kept between runs.
enum class Store {
    Scripts,      // the console scripts (autoexec.cfg, and server.cfg and listenserver.cfg for the server's)
    TextColour,   // the preferences, written into autoexec.cfg as one con_color line
    LaunchOption, // the preferences (launch options are the shortcut's, no file of the game's)
    LaunchText,   // the preferences
    WindowState,  // the preferences' "init" section
    MapCycle,     // mapcycle.txt
    Motd,         // motd.txt
};

// Where the console scripts write a setting: sections in the order the files hold them. A setting's
// line stands among its section's lines in schema order.
enum class Section {
    None,
    Video,
    ClientView,
    Connection, // written only while "Enable connection settings" is on
    Transfer,
    TextColour,
    ClientHud,
    ServerRules, // these and the next are written into all three scripts
    LagCompensation,
};

// How a value is spelled in the console scripts when it is no plain number.
enum class Form {
    Plain,
    Radar,         // "drawradar" or "hideradar"
    TextureMode,   // gl_texturemode gl_linear_mipmap_linear, only while on
    PolyOffset,    // gl_polyoffset 20, only while on
    Ghosts,        // cl_lw, which the game also takes from "setinfo ghosts"
    Tenths,        // a number of tenths written as a decimal ("0.1")
    Fraction,      // a percentage written as a fraction of one ("0.6")
    NetGraphPlace, // the box's text written as the game's number for it
    ServerName,    // quoted where the console would cut it
};

// The net graph position box's texts, by the number the game's net_graphpos takes (1 to 3).
inline constexpr const char* kNetGraphPlaces[] = {QT_TRANSLATE_NOOP("Setting", "Bottom right"),
                                                  QT_TRANSLATE_NOOP("Setting", "Center"),
                                                  QT_TRANSLATE_NOOP("Setting", "Left")};

// For an on/off setting, and a number or a text: what the defaults set.
enum class Default { Off, On, Untouched };

struct SchemaRow {
    Setting setting;
    // The name the command line and the files know it by: the console key for the scripts, the
    // preference key, the map's name.
    const char* key;
    Kind kind;
    Store store;
    Section section = Section::None;
    Form form = Form::Plain;
    int min = 0, max = 0;  // numbers; for a text its longest length when typed (0: any)
    int initial = 0;       // a number before anything is read
    int defaultNumber = 0; // a number's default
    Default def = Default::Untouched;
    const char* initialText = "";      // a text before anything is read
    const char* defaultText = nullptr; // a text's default; nullptr: the defaults leave it
    const char* help = nullptr;        // what the help line says of it
    // A launch option's piece of the shortcut's line while it is on (" -console"); a launch text's,
    // followed by the text, while it is not empty (" -port ").
    const char* launchArgument = nullptr;
};

namespace schema {
// Every setting's row, in the order the defaults are given (the window's order: the last slider the
// defaults move decides what the help line ends up saying).
std::span<const SchemaRow> rows();
const SchemaRow& row(Setting s);
// How many settings there are (one row each).
std::size_t count();
// The official maps, in the order the Maps page lists them, and the launch options in the order the
// launch line names them.
std::span<const Setting> officialMaps();
std::span<const Setting> launchOptions();
// The launch texts in the order the launch line names them.
std::span<const Setting> launchTexts();
// "Enable connection settings": the console scripts carry the connection settings only while it is on.
Setting connectionSwitch();
// The text colour's three numbers, red, green and blue, which the scripts carry as one con_color line.
std::span<const Setting> textColour();
// The setting a command-line or file key names (compared without regard to case); nullptr when none.
const SchemaRow* find(std::string_view key);
// A help text (or a place of the net graph) as the user reads it: in their language. The English
// texts are marked in the schema with the context "Setting".
QString helpText(const char* english);
// The name of a setting for messages and tests, as its key.
inline const char* keyOf(Setting s) {
    return row(s).key;
}
} // namespace schema
