// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/catalogue.h"

#include <array>
#include <cstring>

namespace {
using enum Group;
// Short names for the two defaults most rows use. The "Enable connection settings" row spells out
// Default::Untouched instead, since it is neither on nor off by default.
constexpr Default On = Default::On, Off = Default::Off;

// The frames of the main window. Each row gives a name, a caption, the name of the frame it sits
// in, and a rectangle as left, top, width and height. The rectangle is relative to the parent, and
// a null parent means the window itself. The page frames all share the left edge 1500, right of
// the button column, which ends at 120 + 1215 = 1335, so they lie on top of one another. Every
// parent named in a row appears in an earlier row, so a reader going down the table meets each
// frame before its children. A null caption and an empty caption ("" for Frame19) are kept as two
// distinct values.
const FrameRow kFrames[] = {
    // The page-button column and the pages, all stacked at one place right of the buttons.
    {"framebuttons", nullptr, nullptr, {120, 360, 1215, 3015}},
    {"framevideo", "Video", nullptr, {1500, 200, 6495, 6495}},
    {"frameclient", "Client", nullptr, {1500, 200, 6495, 6495}},
    {"frameserver", "Server", nullptr, {1500, 200, 6495, 6495}},
    {"framemore", "More server", nullptr, {1500, 200, 6495, 6495}},
    {"framemaps", nullptr, nullptr, {1500, 200, 6615, 6495}},
    {"framelaunch", "Commandline / Launch options", nullptr, {1500, 200, 6495, 6495}},
    {"Framesoundcontrols", nullptr, nullptr, {1500, 200, 7095, 6495}},
    {"framechangepath", nullptr, nullptr, {50, 0, 3615, 1335}},
    // Video
    {"Frame7", "Preferences", "framevideo", {240, 240, 2895, 6015}},
    {"Frame8", "Advanced ", "framevideo", {3360, 240, 2895, 6015}},
    // Client
    {"Frame3", "Preferences", "frameclient", {240, 240, 2895, 1215}},
    {"Frame16", "Misc", "frameclient", {240, 1560, 2895, 3135}},
    {"Frame15", "Transfer", "frameclient", {240, 4800, 2895, 1455}},
    {"Frame1", "Connection / Advanced", "frameclient", {3360, 720, 2895, 3375}},
    {"Frame18", "Hud / ingame text color", "frameclient", {3360, 4200, 2895, 2055}},
    // Server
    {"Frame17", "Main", "frameserver", {240, 240, 2895, 975}},
    {"frmdedicated", "Performance", "frameserver", {240, 1320, 2895, 4935}},
    {"Frame5", "Preferences", "frameserver", {3360, 240, 2895, 5655}},
    // More server
    {"Frame14", "Restrictions", "framemore", {240, 240, 2895, 3975}},
    {"frame23", "Message Of The Day", "framemore", {240, 4320, 2895, 2055}},
    {"Frame13", "Timer", "framemore", {3360, 240, 2895, 2055}},
    {"Frame9", "Advanced", "framemore", {3360, 2400, 2895, 3495}},
    // Maps
    {"Frame4", "Maps to cycle", "framemaps", {0, 0, 3135, 6495}},
    {"Frame2", "Info / Objectives", "framemaps", {3360, 0, 3135, 6495}},
    // Commandline
    {"frame63", "Launch options", "framelaunch", {240, 240, 3015, 5175}},
    {"Frame19", "", "framelaunch", {3480, 240, 2775, 5175}},
};

// The help text shared by all 19 map rows, used for both of their help fields.
constexpr const char* kMapHelp =
    " Set maps to be included in the mapcycle.txt. If there are some maps you don't like, simply remove them";

// Builds one map row. The index is stringized into the label name, so MAP(3, "cs_747", 240, 1440)
// gives the label "lbl_map_3". Every map row sits in Frame4, has no console key (nullptr) and is
// on by default.
#define MAP(i, name, x, y)                                                                                   \
    { Map, i, name, "lbl_map_" #i, "Frame4", x, y, nullptr, On, kMapHelp, kMapHelp }

// The check boxes. Each row gives: group, index within the group, caption, label control, parent
// frame, x and y inside that frame, the key written for it (a console variable, or a launch option
// name in the Launch group), the default, and two help texts. Rows in one column step down by 360,
// for example y = 360, 720, 1080 on Frame7. The two help texts are identical except in two rows.
// The "Fastswitch weapons" row has nullptr as its second text. The WON row's second text begins in
// lower case. Indices are unique only within a group: Client starts at 1, so check(Client, 0)
// finds nothing. The "Enable connection settings" row has no key and sits directly on frameclient
// rather than in one of its frames.
const CheckRow kChecks[] = {
    // Video
    {Video, 0, "Show weapon", "lbl_video_10", "Frame7", 240, 360, "r_drawviewmodel", On,
     " Show weapon in front of you.", " Show weapon in front of you."},
    {Video, 1, "Show FPS", "lbl_video_17", "Frame7", 240, 720, "cl_showfps", Off,
     " Show you Frames Per Second in the upper left corner.",
     " Show you Frames Per Second in the upper left corner."},
    {Video, 2, "Show radar", "lbl_video_1", "Frame7", 240, 1080, "drawradar", On, " Show radar.",
     " Show radar."},
    {Video, 3, "High quality actors", "lbl_video_6", "Frame8", 240, 360, "cl_himodels", Off,
     " Enable high quality actors. Might be buggy on some systems.",
     " Enable high quality actors. Might be buggy on some systems."},
    {Video, 4, "Z-buffer halflength", "lbl_video_5", "Frame8", 240, 720, "gl_ztrick", Off,
     " Saves fillrate, but might not be noticeable on TNT or better cards. Textures may flicker if enabled.",
     " Saves fillrate, but might not be noticeable on TNT or better cards. Textures may flicker if enabled."},
    {Video, 5, "Trilinear (instead of bilinear)", "lbl_video_4", "Frame8", 240, 1080, "gl_texturemode", Off,
     " Enable trilinear filtering for better image quality. Slight performance loss.",
     " Enable trilinear filtering for better image quality. Slight performance loss."},
    {Video, 6, "Decal flicker fix", "lbl_video_7", "Frame8", 240, 1440, "gl_polyoffset", Off,
     " Try to enable this if you have problems with decal-flickering. Otherwise, leave off.",
     " Try to enable this if you have problems with decal-flickering. Otherwise, leave off."},
    // Client
    {Client, 1, "Show netgraph", "Label19", "Frame3", 240, 360, "net_graph", Off,
     " Show netgraph. Shows a lot of useful info about your connection. Is however a _massive_ performance "
     "hit!",
     " Show netgraph. Shows a lot of useful info about your connection. Is however a _massive_ performance "
     "hit!"},
    {Client, 2, "Enable connection settings", "Label35", "frameclient", 3600, 360, nullptr,
     Default::Untouched,
     " If not enabled, no connection settings will be saved, and older preferences set with this program "
     "will go away =).",
     " If not enabled, no connection settings will be saved, and older preferences set with this program "
     "will go away =)."},
    {Client, 3, "Lag compensation", "Label38", "Frame1", 240, 2280, "cl_lc", On, " Use lag compensation.",
     " Use lag compensation."},
    {Client, 4, "Client side animation", "Label41", "Frame1", 240, 2640, "cl_lw", On,
     " Determines whether the action must be validiated by server before it happens.",
     " Determines whether the action must be validiated by server before it happens."},
    {Client, 5, "Blood prediction", "Label42", "Frame1", 240, 3000, "cl_lb", Off,
     " Use blod and gib prediction.", " Use blod and gib prediction."},
    {Client, 6, "Allow upload", "Label6", "Frame15", 240, 360, "cl_allowupload", On,
     " Allow upload to server.", " Allow upload to server."},
    {Client, 7, "Allow download", "Label10", "Frame15", 240, 720, "cl_allowdownload", On,
     " Allow download from server.", " Allow download from server."},
    {Client, 8, "Allow download in-game", "Label9", "Frame15", 240, 1080, "cl_download_ingame", On,
     " Allow download in-game from server. Modem users should disable this.",
     " Allow download in-game from server. Modem users should disable this."},
    {MoreClient, 0, "Fastswitch weapons", "Label50", "Frame16", 240, 360, "hud_fastswitch", Off,
     " Change weapon instantly, instead of waiting until you press fire. Menu with more than 1 item will see "
     "no change.",
     nullptr},
    // Server
    {Server, 0, "Advanced decals/physics", "lbl_server_0", "frmdedicated", 240, 2880, "sv_sendvelocity", Off,
     " Enable advanced decals/physics. Use this only if you've got a fast server with a good connection.",
     " Enable advanced decals/physics. Use this only if you've got a fast server with a good connection."},
    {Server, 1, "Restrict bulletsparks", "lbl_server_1", "frmdedicated", 240, 3240, "mp_lowlag", Off,
     " Restrict bulletsparks. Servers connected @ cabel-speed and below should use this.",
     " Restrict bulletsparks. Servers connected @ cabel-speed and below should use this."},
    {Server, 2, "Friendly fire", "lbl_server_5", "Frame5", 240, 360, "mp_friendlyfire", On,
     " Toggle friendly fire. If enabled, you can kill or injure team-mates",
     " Toggle friendly fire. If enabled, you can kill or injure team-mates"},
    {Server, 3, "Friendly grenade damage", "lbl_server_6", "Frame5", 240, 720, "mp_friendly_grenade_damage",
     On, " Toggle friendly grenade-damage. If enabled, you can kill or injure team-mates with grenades.",
     " Toggle friendly grenade-damage. If enabled, you can kill or injure team-mates with grenades."},
    {Server, 4, "Allow flashlight", "lbl_server_7", "Frame5", 240, 1080, "mp_flashlight", On,
     " Let clients use flashlight.", " Let clients use flashlight."},
    {Server, 5, "Falling damage", "lbl_server_11", "Frame5", 240, 1440, "mp_falldamage", On,
     " Toggle realistic falling damage.", " Toggle realistic falling damage."},
    {Server, 6, "Hear client footsteps", "lbl_server_8", "Frame5", 240, 1800, "mp_footsteps", On,
     " If enabled clients will hear other players footsteps.",
     " If enabled clients will hear other players footsteps."},
    {Server, 7, "Force chasecam", "lbl_server_4", "Frame5", 240, 2160, "mp_forcechasecam", On,
     " Force chasecam makes it possible to follow only your own team's players, preventing cheating in LAN "
     "games.",
     " Force chasecam makes it possible to follow only your own team's players, preventing cheating in LAN "
     "games."},
    {Server, 8, "Limit observers to chasemode", "lbl_server_10", "Frame5", 240, 2520, "mp_chasecam", On,
     "Limit observers to chasemode, not allowing them to 'ghost' around.",
     "Limit observers to chasemode, not allowing them to 'ghost' around."},
    {Server, 9, "Log ", "lbl_server_9", "Frame5", 240, 2880, "mp_logfile", On, " Log events on your server.",
     " Log events on your server."},
    {Server, 10, "Log messages", "lbl_server_13", "Frame5", 1080, 2880, "mp_logmessages", Off,
     " Include chatmessages in log.", " Include chatmessages in log."},
    // More server
    {MoreServer, 0, "Autokick", "lbl_moreserver_0", "Frame14", 240, 360, "mp_autokick", On,
     " Autokick disruptive players.", " Autokick disruptive players."},
    {MoreServer, 1, "Auto team balance", "lbl_moreserver_1", "Frame14", 240, 720, "mp_autoteambalance", On,
     " Force clients to join team with less players.", " Force clients to join team with less players."},
    {MoreServer, 2, "Team mate kill penalty", "lbl_moreserver_2", "Frame14", 240, 1080, "mp_tkpunish", Off,
     " Force players that kill one or more team-mates to skip the next round.",
     " Force players that kill one or more team-mates to skip the next round."},
    {MoreServer, 3, "Enable cheats", "lbl_moreserver_3", "Frame14", 240, 1440, "sv_cheats", Off,
     " Allow clients to use cheats. Not recommended.", " Allow clients to use cheats. Not recommended."},
    {MoreServer, 4, "Allow pause game", "lbl_moreserver_4", "Frame14", 240, 1800, "pausable", Off,
     " Allow users to pause game. Not recommended.", " Allow users to pause game. Not recommended."},
    {MoreServer, 5, "Autoaim", "lbl_moreserver_5", "Frame14", 240, 2160, "sv_aim", Off,
     " Enable client auto-aim. Not recommended.", " Enable client auto-aim. Not recommended."},
    {MoreServer, 6, "Lag compensation", "lbl_moreserver_6", "Frame9", 240, 360, "sv_unlag", On,
     " Use lag compensation to make gameplay less choppy. Leave on.",
     " Use lag compensation to make gameplay less choppy. Leave on."},
    // Maps: two columns, 0 to 9 on the left and 10 to 18 on the right.
    MAP(0, "as_forest", 240, 360),
    MAP(1, "as_oilrig", 240, 720),
    MAP(2, "as_tundra", 240, 1080),
    MAP(3, "cs_747", 240, 1440),
    MAP(4, "cs_assault", 240, 1800),
    MAP(5, "cs_backalley", 240, 2160),
    MAP(6, "cs_docks", 240, 2520),
    MAP(7, "cs_estate", 240, 2880),
    MAP(8, "cs_italy", 240, 3240),
    MAP(9, "cs_militia", 240, 3600),
    MAP(10, "cs_siege", 1680, 360),
    MAP(11, "de_aztec", 1680, 720),
    MAP(12, "de_cbble", 1680, 1080),
    MAP(13, "de_dust", 1680, 1440),
    MAP(14, "de_nuke", 1680, 1800),
    MAP(15, "de_prodigy", 1680, 2160),
    MAP(16, "de_railroad", 1680, 2520),
    MAP(17, "de_train", 1680, 2880),
    MAP(18, "es_trinity", 1680, 3240),
    // Commandline
    {Launch, 0, "LAN game", "lbllaunch_1", "frame63", 240, 360, "Lan", Off,
     " Toggle playing LAN game or internet game.", " Toggle playing LAN game or internet game."},
    {Launch, 1, "Register at masterserver (WON)", "lbllaunch_2", "frame63", 240, 720, "Master", Off,
     " Register server at WON. Uncheck if you play LAN game.",
     " register server at WON. Uncheck if you play LAN game."},
    {Launch, 2, "Use 32-bit colors", "Label7", "Frame19", 240, 360, "32bit", Off,
     " Use 32-bit rendering. Performance hit for older video cards.",
     " Use 32-bit rendering. Performance hit for older video cards."},
    {Launch, 3, "Show numeric ping", "Label15", "Frame19", 240, 720, "NumericPing", Off,
     " Show numeric ping instead if the dots that are default.",
     " Show numeric ping instead if the dots that are default."},
    {Launch, 4, "Disable IPX support", "Label33", "Frame19", 240, 1080, "NoIPX", Off, " Disable IPX support.",
     " Disable IPX support."},
    {Launch, 5, "Disable joystick support", "Label17", "Frame19", 240, 1440, "NoJoy", Off,
     " Disable joystick support.", " Disable joystick support."},
    {Launch, 6, "Enable console", "Label18", "Frame19", 240, 1800, "Console", Off,
     " Enable console/disable intro movies.", " Enable console/disable intro movies."},
};
#undef MAP

using C = Caption;
// Shorthands for the two Notify values used in the slider rows below.
constexpr Notify Cap = Notify::Caption, CapHelp = Notify::CaptionHelp;

// The sliders. Each row gives: the control, a title, the title control, the value label, the
// console key, minimum and maximum, then four further numbers, the caption kind with its suffix,
// two Notify values and a flag, the help text, the parent frame and the top position. The Notify
// values and the flag decide when help is shown. The Performance rows use Cap, Cap, true, the
// Server Preferences rows use CapHelp, CapHelp, false, and every other row uses CapHelp, Cap,
// true, matching the section comments. The three colour rows have a null key, so nothing is
// written under a console name for them. Within one frame the top positions step by 600 (360, 960,
// 1560 on Frame1) or by 480 (240, 720, 1200 on Frame18).
const SliderRow kSliders[] = {
    // Client: Connection / Advanced
    {"scrollrate", "Rate", "scrollrate_title", "lblratescroller", "rate", 1500, 20000, 10, 100, 1500, 2500,
     C::Tens, "", CapHelp, Cap, true, " Set the datarate at any given time.", "Frame1", 360},
    {"scrollfromserverrate", "Updates from server rate", "scrollfromserverrate_title", "lblfromserverrate",
     "cl_updaterate", 10, 50, 1, 1, 10, 20, C::Plain, "", CapHelp, Cap, true,
     " Set the update rate from server.", "Frame1", 960},
    {"scrolltoserverrate", "Updates to server rate", "scrolltoserverrate_title", "lbltoserverupdate",
     "cl_cmdrate", 10, 50, 1, 1, 10, 30, C::Plain, "", CapHelp, Cap, true, " Set the update rate to server.",
     "Frame1", 1560},
    // Client: Hud / ingame text color
    {"scrollred", "Red", "scrollred_title", "lblred", nullptr, 0, 255, 1, 1, 0, 255, C::Colour, "", CapHelp,
     Cap, true, " Sets the amount of red in the text-color", "Frame18", 240},
    {"scrollgreen", "Green", "scrollgreen_title", "lblgreen", nullptr, 0, 255, 1, 1, 0, 255, C::Colour, "",
     CapHelp, Cap, true, " Sets the amount of green in the text-color", "Frame18", 720},
    {"scrollblue", "Blue", "scrollblue_title", "lblblue", nullptr, 0, 255, 1, 1, 0, 255, C::Colour, "",
     CapHelp, Cap, true, " Sets the amount of blue in the text-color", "Frame18", 1200},
    // Client: Misc
    {"scrollmsgtime", "Message time", "scrollmsgtime_title", "lblmsgtime", "hud_saytext_time", 1, 30, 1, 1, 1,
     6, C::Unit, " sec", CapHelp, Cap, true,
     " Set how long messages will remain on screen before they dissapear.", "Frame16", 720},
    {"scrolldeathmsgtime", "Death message time", "scrolldeathmsgtime_title", "lbldeathmsgtime",
     "hud_deathnotice_time", 1, 30, 1, 1, 1, 6, C::Unit, " sec", CapHelp, Cap, true,
     " Set how long death massages will remain on screen before they dissapear.", "Frame16", 1320},
    {"scrollmaxfps", "Max FPS", "scrollmaxfps_title", "lblmaxfps", "fps_max", 20, 100, 1, 1, 20, 72, C::Plain,
     "", CapHelp, Cap, true, " Set max fps allowed to be rendered. Set to maximum.", "Frame16", 1920},
    // Server: Performance (help only on receiving the focus)
    {"scrollvisibleshells", "Max visible shells", "scrollvisibleshells_title", "lblshells", "max_shells", 0,
     999, 1, 1, 1, 150, C::Plain, "", Cap, Cap, true, " Set how many shells that can be visible.",
     "frmdedicated", 360},
    {"scrollvisiblesmokepuffs", "Max visible smokepuffs", "scrollvisiblesmokepuffs_title", "lblsmokepuffs",
     "max_smokepuffs", 0, 999, 1, 1, 1, 150, C::Plain, "", Cap, Cap, true,
     " Set how many smokepuffs that can be visible.", "frmdedicated", 960},
    {"scrollghostfreq", "Ghostfrequency", "scrollghostfreq_title", "lblghostfreq", "mp_ghostfrequency", 1, 50,
     1, 10, 1, 1, C::Tenths, " sec", Cap, Cap, true,
     " Set how often ghostposition shall be updated. Higher rate reduce lag.", "frmdedicated", 1560},
    {"scrolldecals", "Max decals", "scrolldecals_title", "lbldecals", "mp_decals", 1, 1000, 1, 10, 1, 300,
     C::Plain, "", Cap, Cap, true, " Set how many decals (bulletholes, explosions etc.) that can be visible.",
     "frmdedicated", 2160},
    // Server: Preferences (help on every change and every drag step, none on focus)
    {"scrollbombtimer", "Bomb timer", "scrollbombtimer_title", "lblbombtimer", "mp_c4timer", 15, 90, 1, 1, 15,
     45, C::Unit, " sec", CapHelp, CapHelp, false, " Set the time from C4 bomb placement until detonation.",
     "Frame5", 3300},
    {"scrollfreezetime", "Freezetime", "scrollfreezetime_title", "lblfreezetime", "mp_freezetime", 0, 60, 1,
     1, 0, 6, C::OffAtZero, " sec", CapHelp, CapHelp, false,
     " Set the time players are frozen at start of round. Allowing you to buy weapons and equipment before "
     "action.",
     "Frame5", 3900},
    {"scrollmapratio", "Map vote ratio", "scrollmapratio_title", "lblmapratio", "mp_mapvoteratio", 1, 100, 1,
     1, 1, 60, C::Unit, "%", CapHelp, CapHelp, false,
     " Set how many percent of players must vote for a map before the server changes to that map.", "Frame5",
     4500},
    {"scrolldecalfreq", "Decal frequency", "scrolldecalfreq_title", "lbldecalfreq", "decalfrequency", 1, 180,
     1, 1, 1, 60, C::Unit, " sec", CapHelp, CapHelp, false, " Set how often clients can spray their logo.",
     "Frame5", 5100},
    // More server: Restrictions
    {"scrollmaxhostagekills", "Max hostagekills", "scrollmaxhostagekills_title", "lblmaxhostagekills",
     "mp_hostagepenalty", 0, 4, 1, 1, 0, 2, C::Plain, "", CapHelp, Cap, true,
     " Set how many hostagekills a client can do before kicked from server.", "Frame14", 2580},
    {"scrollteamdiffer", "Max team1 <> team2", "scrollteamdiffer_title", "lblmaxteamdiffer", "mp_limitteams",
     0, 8, 1, 1, 0, 2, C::Plain, "", CapHelp, Cap, true,
     " Set how many players team1 can have more than team2, or vice versa.", "Frame14", 3180},
    // More server: Timer
    {"scrollresetinterval", "Reset interval", "scrollresetinterval_title", "lblresetinterval",
     "sv_restartround", 0, 600, 1, 1, 0, 0, C::OffAtZero, "", CapHelp, Cap, true,
     " Set how long between total re-setting of the game, including frags, money etc.", "Frame13", 240},
    {"scrolltimelimit", "Map rotation time", "scrolltimelimit_title", "lbltimelimit", "mp_timelimit", 10, 300,
     1, 1, 10, 20, C::Plain, "", CapHelp, Cap, true, " Set the time between forcing level change.", "Frame13",
     840},
    {"scrollroundtime", "Roundtime", "scrollroundtime_title", "lblroundtime", "mp_roundtime", 3, 15, 1, 1, 3,
     5, C::Plain, "", CapHelp, Cap, true, " Set roundtime.", "Frame13", 1440},
    // More server: Advanced
    {"scrollcompensate", "Compensate up to", "scrollcompensate_title", "lbllagcompensate", "sv_maxunlag", 1,
     1000, 1, 10, 1, 500, C::Plain, "", CapHelp, Cap, true,
     " Set the maximum time CS' 'anti-lag' code will attempt to avoid lag.", "Frame9", 840},
    {"scrollcalculatepackets", "Calculate ping on last", "scrollcalculatepackets_title",
     "lblcalculatepackets", "sv_unlagsamples", 1, 5, 1, 1, 1, 1, C::Unit, " packets", CapHelp, Cap, true,
     " Set how many packets CS is calculating the clients ping. Optimal is usually 1 or 2.", "Frame9", 1440},
};

using K = TextKind;
// The other controls, excluding check boxes and sliders. Each row gives: the control name, its
// kind, the parent frame, a rectangle as left, top, width and height, and its initial text. Some
// rows then add an integer and an optional second text. The integer is non-zero only on the Line
// rows that set it: 30 for the server name, 2 for players, 16 for the IP address, 6 for the port.
// A row that supplies the second text puts 0 in front of it. The page buttons are 615 high but
// step down by 600, so each overlaps the one above by 15. The last button ends at 2400 + 615 =
// 3015, the height of framebuttons. Control names such as "cmbdeafultmap" are the keys that
// widget() and help() look up, so they must be matched exactly as written.
const WidgetRow kWidgets[] = {
    // Page buttons
    {"cmdvideo", K::Button, "framebuttons", {0, 0, 1215, 615}, "Video"},
    {"cmdclient", K::Button, "framebuttons", {0, 600, 1215, 615}, "Client"},
    {"cmdserver", K::Button, "framebuttons", {0, 1200, 1215, 615}, "Server"},
    {"cmdmaps", K::Button, "framebuttons", {0, 1800, 1215, 615}, "Maps"},
    {"cmdlaunch", K::Button, "framebuttons", {0, 2400, 1215, 615}, "Commandline"},
    // Client
    {"cmbnetgraphpos", K::Combo, "Frame3", {240, 720, 2415, 315}, "Bottom right"},
    {"cmddelCustom",
     K::Button,
     "Frame16",
     {240, 2580, 2415, 375},
     "Delete Custom.hpk",
     0,
     "Delete your file containing old logos and stuff from old gaming sessions. A new fresh file will be "
     "created by Counter-Strike"},
    {"lblcolorexample", K::Label, "Frame18", {240, 1680, 1815, 255}, "** Fire in the hole! **"},
    // Server
    {"Label1", K::Label, "Frame17", {240, 300, 2415, 225}, "Servername"},
    {"txtservername", K::Line, "Frame17", {240, 540, 2415, 285}, "CS_server", 30},
    {"cmdmore", K::Button, "frameserver", {4920, 6000, 1335, 375}, "More..."},
    // More server
    {"txtmotd", K::Multi, "frame23", {120, 240, 2655, 1695}, ""},
    {"cmdback", K::Button, "framemore", {4920, 6000, 1335, 375}, "Back"},
    // Maps
    {"Label8", K::Label, "Frame4", {240, 4080, 2655, 225}, "Unoffical maps (one at each line)"},
    {"txtextramaps", K::Multi, "Frame4", {240, 4320, 2655, 1455}, ""},
    {"cmdallmaps", K::Button, "Frame4", {240, 5880, 1215, 375}, "Select all"},
    {"txtmapinfo", K::Multi, "Frame2", {240, 360, 2655, 2775}, ""},
    // Commandline
    {"Label14", K::Label, "frame63", {240, 1200, 720, 225}, "Players"},
    {"txtmaxplayers", K::Line, "frame63", {1080, 1170, 495, 285}, "8", 2},
    {"Label27", K::Label, "frame63", {240, 1620, 2535, 225}, "IP address (optional)"},
    {"txtipaddress", K::Line, "frame63", {240, 1860, 2535, 285}, "", 16},
    {"Label60", K::Label, "frame63", {240, 2340, 2535, 225}, "Port (optional)"},
    {"txtport", K::Line, "frame63", {240, 2580, 1215, 285}, "", 6},
    {"Label58", K::Label, "frame63", {240, 3060, 2535, 225}, "Map"},
    {"cmbdeafultmap", K::Combo, "frame63", {240, 3300, 2535, 315}, ""},
    {"Label3", K::Label, "framelaunch", {240, 5520, 4335, 225}, "Commands to add  to HL shortcut"},
    {"cmdshortcut", K::Button, "framelaunch", {4800, 5445, 1455, 300}, "Update shortcut"},
    {"txtshortcut", K::Multi, "framelaunch", {240, 5760, 6015, 525}, ""},
    // Game folder page
    {"lblchecker", K::Label, "framechangepath", {720, 120, 1935, 255}, "New Counter - Strike path"},
    {"txtpath",
     K::Line,
     "framechangepath",
     {120, 360, 3135, 285},
     "",
     0,
     "Enter your CS path. Example 'c:\\games\\half-life\\cstrike'"},
    {"cmdbrowse", K::Button, "framechangepath", {3360, 360, 255, 255}, "...", 0, "Browse for folder"},
    {"cmdsearch", K::Button, "framechangepath", {720, 720, 975, 375}, "OK"},
    {"cmdabort", K::Button, "framechangepath", {1680, 720, 975, 375}, "Abort"},
};

// Help texts bound to a control and an event name, looked up by help(). An event is matched as a
// plain string, so help("cmdvideo", "Click") returns " Tune your video settings", while
// help("cmdvideo", "GotFocus") returns nullptr. The sliders and check boxes carry their help in
// their own rows and do not appear here.
const HelpRow kHelps[] = {
    {"cmdvideo", "Click", " Tune your video settings"},
    {"cmdclient", "Click", " Setup client side settings"},
    {"cmdserver", "Click", " Setup your server."},
    {"cmdmaps", "Click", " Choose your maps."},
    {"cmdlaunch", "Click", " Set command-line options."},
    {"cmbnetgraphpos", "GotFocus", " Set where you want the netgraph to be displayed"},
    {"txtservername", "Click", " Set the name of your server"},
    {"txtmotd", "Click",
     " Set 'Message of the day'. That means the message clients get when they join your server."},
    {"txtmaxplayers", "Click", " Set the maximum number of players."},
    {"txtipaddress", "Click", " Set the IP address. Optional."},
    {"txtport", "Click", " Set the port number. Optional."},
    {"cmbdeafultmap", "GotFocus", " Set the default startup map. Optional."},
};

// The official map names, in the same order as the MAP rows 0 to 18, so kMaps[i] is the name given
// to MAP(i). The declared size of 19 makes the compiler reject a twentieth name. It also matches
// groupSize for the map group.
constexpr std::array<const char*, 19> kMaps = {
    "as_forest", "as_oilrig",  "as_tundra",   "cs_747",   "cs_assault", "cs_backalley", "cs_docks",
    "cs_estate", "cs_italy",   "cs_militia",  "cs_siege", "de_aztec",   "de_cbble",     "de_dust",
    "de_nuke",   "de_prodigy", "de_railroad", "de_train", "es_trinity"};
} // namespace

namespace catalogue {
// Each accessor returns a span over its static table without copying it. The span stays valid for
// the whole run, and its order is the order of the rows above.
std::span<const FrameRow> frames() {
    return kFrames;
}
std::span<const CheckRow> checks() {
    return kChecks;
}
std::span<const SliderRow> sliders() {
    return kSliders;
}
std::span<const WidgetRow> widgets() {
    return kWidgets;
}
std::span<const HelpRow> helps() {
    return kHelps;
}
// The span element type is const char* const, so callers can read the names but can neither
// replace the pointers nor change the characters.
std::span<const char* const> maps() {
    return kMaps;
}

// Returns how many slots a group has. The group is cast to an index into a fixed array of
// kGroupCount entries, so the value passed must be below kGroupCount. imagePrefix uses the same
// indexing, so the two arrays pair up entry by entry.
int groupSize(Group g) {
    // These counts are slot counts, not the number of rows in kChecks. Video, Server, More server,
    // Map and Launch have a row for every index from 0 to size - 1. Client has size 9 but rows
    // only for indices 1 to 8. MoreClient has size 2 but a row only for index 0. A caller walking
    // 0 to size - 1 must therefore handle check() returning nullptr.
    static constexpr int sizes[kGroupCount] = {7, 9, 2, 11, 7, 19, 7};
    return sizes[static_cast<int>(g)];
}

// The image control name prefix for each group, in the same index order as the sizes in groupSize.
const char* imagePrefix(Group g) {
    static constexpr const char* names[kGroupCount] = {
        "img_video", "img_client", "img_moreclient", "img_server", "img_moreserver", "img_map", "img_launch"};
    return names[static_cast<int>(g)];
}

// Linear search through kChecks that returns the first row whose group and index both match, or
// nullptr. For example, check(Group::Launch, 2) finds the "Use 32-bit colors" row.
const CheckRow* check(Group g, int index) {
    for (const CheckRow& r : kChecks)
        if (r.group == g && r.index == index) return &r;
    return nullptr;
}

// Finds a slider row by its control name, comparing the whole name and treating case as
// significant. For example, "scrollrate" matches but "ScrollRate" and "scroll" do not. Returns
// nullptr when no row matches.
const SliderRow* slider(std::string_view control) {
    for (const SliderRow& r : kSliders)
        if (control == r.control) return &r;
    return nullptr;
}

// Same lookup as slider(), but over the widget rows. Only the control name is compared, not the
// kind or the parent.
const WidgetRow* widget(std::string_view control) {
    for (const WidgetRow& r : kWidgets)
        if (control == r.control) return &r;
    return nullptr;
}

// Returns the text of the first help row whose control and event both match, or nullptr. A control
// listed under one event gives nothing for another event. For example, "txtport" has text only for
// "Click".
const char* help(std::string_view control, std::string_view event) {
    for (const HelpRow& r : kHelps)
        if (control == r.control && event == r.event) return r.text;
    return nullptr;
}
} // namespace catalogue
