// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/page_layout.h"
#include "core/settings/setting.h"

#include <QCoreApplication>
#include <array>

#include <QtGlobal>

namespace {
const FrameRow kFrames[] = {
    // The page-button column and the pages, all stacked at one place right of the buttons.
    {"framebuttons", nullptr, nullptr, {120, 360, 1215, 3015}},
    {"framevideo", QT_TRANSLATE_NOOP("Window", "Video"), nullptr, {1500, 200, 6495, 6495}},
    {"frameclient", QT_TRANSLATE_NOOP("Window", "Client"), nullptr, {1500, 200, 6495, 6495}},
    {"frameserver", QT_TRANSLATE_NOOP("Window", "Server"), nullptr, {1500, 200, 6495, 6495}},
    {"framemore", QT_TRANSLATE_NOOP("Window", "More server"), nullptr, {1500, 200, 6495, 6495}},
    {"framemaps", nullptr, nullptr, {1500, 200, 6615, 6495}},
    {"framelaunch",
     QT_TRANSLATE_NOOP("Window", "Commandline / Launch options"),
     nullptr,
     {1500, 200, 6495, 6495}},
    {"framechangepath", nullptr, nullptr, {50, 0, 3615, 1335}},
    // Video
    {"Frame7", QT_TRANSLATE_NOOP("Window", "Preferences"), "framevideo", {240, 240, 2895, 6015}},
    {"Frame8", QT_TRANSLATE_NOOP("Window", "Advanced "), "framevideo", {3360, 240, 2895, 6015}},
    // Client
    {"Frame3", QT_TRANSLATE_NOOP("Window", "Preferences"), "frameclient", {240, 240, 2895, 1215}},
    {"Frame16", QT_TRANSLATE_NOOP("Window", "Misc"), "frameclient", {240, 1560, 2895, 3135}},
    {"Frame15", QT_TRANSLATE_NOOP("Window", "Transfer"), "frameclient", {240, 4800, 2895, 1455}},
    {"Frame1", QT_TRANSLATE_NOOP("Window", "Connection / Advanced"), "frameclient", {3360, 720, 2895, 3375}},
    {"Frame18",
     QT_TRANSLATE_NOOP("Window", "Hud / ingame text color"),
     "frameclient",
     {3360, 4200, 2895, 2055}},
    // Server
    {"Frame17", QT_TRANSLATE_NOOP("Window", "Main"), "frameserver", {240, 240, 2895, 975}},
    {"frmdedicated", QT_TRANSLATE_NOOP("Window", "Performance"), "frameserver", {240, 1320, 2895, 4935}},
    {"Frame5", QT_TRANSLATE_NOOP("Window", "Preferences"), "frameserver", {3360, 240, 2895, 5655}},
    // More server
    {"Frame14", QT_TRANSLATE_NOOP("Window", "Restrictions"), "framemore", {240, 240, 2895, 3975}},
    {"frame23", QT_TRANSLATE_NOOP("Window", "Message Of The Day"), "framemore", {240, 4320, 2895, 2055}},
    {"Frame13", QT_TRANSLATE_NOOP("Window", "Timer"), "framemore", {3360, 240, 2895, 2055}},
    {"Frame9", QT_TRANSLATE_NOOP("Window", "Advanced"), "framemore", {3360, 2400, 2895, 3495}},
    // Maps
    {"Frame4", QT_TRANSLATE_NOOP("Window", "Maps to cycle"), "framemaps", {0, 0, 3135, 6495}},
    {"Frame2", QT_TRANSLATE_NOOP("Window", "Info / Objectives"), "framemaps", {3360, 0, 3135, 6495}},
    // Commandline
    {"frame63", QT_TRANSLATE_NOOP("Window", "Launch options"), "framelaunch", {240, 240, 3015, 5175}},
    {"Frame19", "", "framelaunch", {3480, 240, 2775, 5175}},
};

// The check pictures, each with its caption to the right.
constexpr CheckPlace kChecks[] = {
    {Setting::ShowWeapon, QT_TRANSLATE_NOOP("Window", "Show weapon"), "img_video_0", "lbl_video_10", "Frame7",
     240, 360},
    {Setting::ShowFps, QT_TRANSLATE_NOOP("Window", "Show FPS"), "img_video_1", "lbl_video_17", "Frame7", 240,
     720},
    {Setting::ShowRadar, QT_TRANSLATE_NOOP("Window", "Show radar"), "img_video_2", "lbl_video_1", "Frame7",
     240, 1080},
    {Setting::HighQualityModels, QT_TRANSLATE_NOOP("Window", "High quality actors"), "img_video_3",
     "lbl_video_6", "Frame8", 240, 360},
    {Setting::ZTrick, QT_TRANSLATE_NOOP("Window", "Z-buffer halflength"), "img_video_4", "lbl_video_5",
     "Frame8", 240, 720},
    {Setting::TrilinearFiltering, QT_TRANSLATE_NOOP("Window", "Trilinear (instead of bilinear)"),
     "img_video_5", "lbl_video_4", "Frame8", 240, 1080},
    {Setting::DecalFlickerFix, QT_TRANSLATE_NOOP("Window", "Decal flicker fix"), "img_video_6", "lbl_video_7",
     "Frame8", 240, 1440},
    {Setting::ShowNetGraph, QT_TRANSLATE_NOOP("Window", "Show netgraph"), "img_client_1", "Label19", "Frame3",
     240, 360},
    {Setting::ConnectionSettings, QT_TRANSLATE_NOOP("Window", "Enable connection settings"), "img_client_2",
     "Label35", "frameclient", 3600, 360},
    {Setting::LagCompensation, QT_TRANSLATE_NOOP("Window", "Lag compensation"), "img_client_3", "Label38",
     "Frame1", 240, 2280},
    {Setting::ClientAnimation, QT_TRANSLATE_NOOP("Window", "Client side animation"), "img_client_4",
     "Label41", "Frame1", 240, 2640},
    {Setting::BloodPrediction, QT_TRANSLATE_NOOP("Window", "Blood prediction"), "img_client_5", "Label42",
     "Frame1", 240, 3000},
    {Setting::AllowUpload, QT_TRANSLATE_NOOP("Window", "Allow upload"), "img_client_6", "Label6", "Frame15",
     240, 360},
    {Setting::AllowDownload, QT_TRANSLATE_NOOP("Window", "Allow download"), "img_client_7", "Label10",
     "Frame15", 240, 720},
    {Setting::DownloadInGame, QT_TRANSLATE_NOOP("Window", "Allow download in-game"), "img_client_8", "Label9",
     "Frame15", 240, 1080},
    {Setting::FastSwitch, QT_TRANSLATE_NOOP("Window", "Fastswitch weapons"), "img_moreclient_0", "Label50",
     "Frame16", 240, 360, CaptionClick::Silent},
    {Setting::SendVelocity, QT_TRANSLATE_NOOP("Window", "Advanced decals/physics"), "img_server_0",
     "lbl_server_0", "frmdedicated", 240, 2880},
    {Setting::LowLag, QT_TRANSLATE_NOOP("Window", "Restrict bulletsparks"), "img_server_1", "lbl_server_1",
     "frmdedicated", 240, 3240},
    {Setting::FriendlyFire, QT_TRANSLATE_NOOP("Window", "Friendly fire"), "img_server_2", "lbl_server_5",
     "Frame5", 240, 360},
    {Setting::FriendlyGrenadeDamage, QT_TRANSLATE_NOOP("Window", "Friendly grenade damage"), "img_server_3",
     "lbl_server_6", "Frame5", 240, 720},
    {Setting::Flashlight, QT_TRANSLATE_NOOP("Window", "Allow flashlight"), "img_server_4", "lbl_server_7",
     "Frame5", 240, 1080},
    {Setting::FallDamage, QT_TRANSLATE_NOOP("Window", "Falling damage"), "img_server_5", "lbl_server_11",
     "Frame5", 240, 1440},
    {Setting::Footsteps, QT_TRANSLATE_NOOP("Window", "Hear client footsteps"), "img_server_6", "lbl_server_8",
     "Frame5", 240, 1800},
    {Setting::ForceChaseCam, QT_TRANSLATE_NOOP("Window", "Force chasecam"), "img_server_7", "lbl_server_4",
     "Frame5", 240, 2160},
    {Setting::ChaseCam, QT_TRANSLATE_NOOP("Window", "Limit observers to chasemode"), "img_server_8",
     "lbl_server_10", "Frame5", 240, 2520},
    {Setting::LogFile, QT_TRANSLATE_NOOP("Window", "Log "), "img_server_9", "lbl_server_9", "Frame5", 240,
     2880},
    {Setting::LogMessages, QT_TRANSLATE_NOOP("Window", "Log messages"), "img_server_10", "lbl_server_13",
     "Frame5", 1080, 2880},
    {Setting::AutoKick, QT_TRANSLATE_NOOP("Window", "Autokick"), "img_moreserver_0", "lbl_moreserver_0",
     "Frame14", 240, 360},
    {Setting::AutoTeamBalance, QT_TRANSLATE_NOOP("Window", "Auto team balance"), "img_moreserver_1",
     "lbl_moreserver_1", "Frame14", 240, 720},
    {Setting::TeamKillPunish, QT_TRANSLATE_NOOP("Window", "Team mate kill penalty"), "img_moreserver_2",
     "lbl_moreserver_2", "Frame14", 240, 1080},
    {Setting::Cheats, QT_TRANSLATE_NOOP("Window", "Enable cheats"), "img_moreserver_3", "lbl_moreserver_3",
     "Frame14", 240, 1440},
    {Setting::Pausable, QT_TRANSLATE_NOOP("Window", "Allow pause game"), "img_moreserver_4",
     "lbl_moreserver_4", "Frame14", 240, 1800},
    {Setting::AutoAim, QT_TRANSLATE_NOOP("Window", "Autoaim"), "img_moreserver_5", "lbl_moreserver_5",
     "Frame14", 240, 2160},
    {Setting::ServerLagCompensation, QT_TRANSLATE_NOOP("Window", "Lag compensation"), "img_moreserver_6",
     "lbl_moreserver_6", "Frame9", 240, 360},
// Maps: two columns, 0 to 9 on the left and 10 to 18 on the right.
#define MAP(i, setting, x, y)                                                                                \
    { Setting::setting, nullptr, "img_map_" #i, "lbl_map_" #i, "Frame4", x, y, CaptionClick::Explains }
    MAP(0, MapAsForest, 240, 360),
    MAP(1, MapAsOilrig, 240, 720),
    MAP(2, MapAsTundra, 240, 1080),
    MAP(3, MapCs747, 240, 1440),
    MAP(4, MapCsAssault, 240, 1800),
    MAP(5, MapCsBackalley, 240, 2160),
    MAP(6, MapCsDocks, 240, 2520),
    MAP(7, MapCsEstate, 240, 2880),
    MAP(8, MapCsItaly, 240, 3240),
    MAP(9, MapCsMilitia, 240, 3600),
    MAP(10, MapCsSiege, 1680, 360),
    MAP(11, MapDeAztec, 1680, 720),
    MAP(12, MapDeCbble, 1680, 1080),
    MAP(13, MapDeDust, 1680, 1440),
    MAP(14, MapDeNuke, 1680, 1800),
    MAP(15, MapDeProdigy, 1680, 2160),
    MAP(16, MapDeRailroad, 1680, 2520),
    MAP(17, MapDeTrain, 1680, 2880),
    MAP(18, MapEsTrinity, 1680, 3240),
    // Commandline
    {Setting::Lan, QT_TRANSLATE_NOOP("Window", "LAN game"), "img_launch_0", "lbllaunch_1", "frame63", 240,
     360},
    {Setting::Master, QT_TRANSLATE_NOOP("Window", "Register at masterserver (WON)"), "img_launch_1",
     "lbllaunch_2", "frame63", 240, 720, CaptionClick::Explains,
     QT_TRANSLATE_NOOP("Setting", " register server at WON. Uncheck if you play LAN game.")},
    {Setting::Colours32, QT_TRANSLATE_NOOP("Window", "Use 32-bit colors"), "img_launch_2", "Label7",
     "Frame19", 240, 360},
    {Setting::NumericPing, QT_TRANSLATE_NOOP("Window", "Show numeric ping"), "img_launch_3", "Label15",
     "Frame19", 240, 720},
    {Setting::NoIpx, QT_TRANSLATE_NOOP("Window", "Disable IPX support"), "img_launch_4", "Label33", "Frame19",
     240, 1080},
    {Setting::NoJoystick, QT_TRANSLATE_NOOP("Window", "Disable joystick support"), "img_launch_5", "Label17",
     "Frame19", 240, 1440},
    {Setting::Console, QT_TRANSLATE_NOOP("Window", "Enable console"), "img_launch_6", "Label18", "Frame19",
     240, 1800},
};
#undef MAP

using C = Caption;
constexpr Notify Cap = Notify::Caption, CapHelp = Notify::CaptionHelp;

// The sliders: a title above, the value's caption to the right.
constexpr SliderPlace kSliders[] = {
    {Setting::Rate, "scrollrate", QT_TRANSLATE_NOOP("Window", "Rate"), "scrollrate_title", "lblratescroller",
     10, 100, C::Tens, "", CapHelp, Cap, true, "Frame1", 360},
    {Setting::UpdateRate, "scrollfromserverrate", QT_TRANSLATE_NOOP("Window", "Updates from server rate"),
     "scrollfromserverrate_title", "lblfromserverrate", 1, 1, C::Plain, "", CapHelp, Cap, true, "Frame1",
     960},
    {Setting::CommandRate, "scrolltoserverrate", QT_TRANSLATE_NOOP("Window", "Updates to server rate"),
     "scrolltoserverrate_title", "lbltoserverupdate", 1, 1, C::Plain, "", CapHelp, Cap, true, "Frame1", 1560},
    {Setting::TextRed, "scrollred", QT_TRANSLATE_NOOP("Window", "Red"), "scrollred_title", "lblred", 1, 1,
     C::Colour, "", CapHelp, Cap, true, "Frame18", 240},
    {Setting::TextGreen, "scrollgreen", QT_TRANSLATE_NOOP("Window", "Green"), "scrollgreen_title", "lblgreen",
     1, 1, C::Colour, "", CapHelp, Cap, true, "Frame18", 720},
    {Setting::TextBlue, "scrollblue", QT_TRANSLATE_NOOP("Window", "Blue"), "scrollblue_title", "lblblue", 1,
     1, C::Colour, "", CapHelp, Cap, true, "Frame18", 1200},
    {Setting::MessageTime, "scrollmsgtime", QT_TRANSLATE_NOOP("Window", "Message time"),
     "scrollmsgtime_title", "lblmsgtime", 1, 1, C::Unit, QT_TRANSLATE_NOOP("Window", " sec"), CapHelp, Cap,
     true, "Frame16", 720},
    {Setting::DeathMessageTime, "scrolldeathmsgtime", QT_TRANSLATE_NOOP("Window", "Death message time"),
     "scrolldeathmsgtime_title", "lbldeathmsgtime", 1, 1, C::Unit, QT_TRANSLATE_NOOP("Window", " sec"),
     CapHelp, Cap, true, "Frame16", 1320},
    {Setting::MaxFps, "scrollmaxfps", QT_TRANSLATE_NOOP("Window", "Max FPS"), "scrollmaxfps_title",
     "lblmaxfps", 1, 1, C::Plain, "", CapHelp, Cap, true, "Frame16", 1920},
    {Setting::MaxShells, "scrollvisibleshells", QT_TRANSLATE_NOOP("Window", "Max visible shells"),
     "scrollvisibleshells_title", "lblshells", 1, 1, C::Plain, "", Cap, Cap, true, "frmdedicated", 360},
    {Setting::MaxSmokePuffs, "scrollvisiblesmokepuffs", QT_TRANSLATE_NOOP("Window", "Max visible smokepuffs"),
     "scrollvisiblesmokepuffs_title", "lblsmokepuffs", 1, 1, C::Plain, "", Cap, Cap, true, "frmdedicated",
     960},
    {Setting::GhostFrequency, "scrollghostfreq", QT_TRANSLATE_NOOP("Window", "Ghostfrequency"),
     "scrollghostfreq_title", "lblghostfreq", 1, 10, C::Tenths, QT_TRANSLATE_NOOP("Window", " sec"), Cap, Cap,
     true, "frmdedicated", 1560},
    {Setting::MaxDecals, "scrolldecals", QT_TRANSLATE_NOOP("Window", "Max decals"), "scrolldecals_title",
     "lbldecals", 1, 10, C::Plain, "", Cap, Cap, true, "frmdedicated", 2160},
    {Setting::BombTimer, "scrollbombtimer", QT_TRANSLATE_NOOP("Window", "Bomb timer"),
     "scrollbombtimer_title", "lblbombtimer", 1, 1, C::Unit, QT_TRANSLATE_NOOP("Window", " sec"), CapHelp,
     CapHelp, false, "Frame5", 3300},
    {Setting::FreezeTime, "scrollfreezetime", QT_TRANSLATE_NOOP("Window", "Freezetime"),
     "scrollfreezetime_title", "lblfreezetime", 1, 1, C::OffAtZero, QT_TRANSLATE_NOOP("Window", " sec"),
     CapHelp, CapHelp, false, "Frame5", 3900},
    {Setting::MapVoteRatio, "scrollmapratio", QT_TRANSLATE_NOOP("Window", "Map vote ratio"),
     "scrollmapratio_title", "lblmapratio", 1, 1, C::Unit, "%", CapHelp, CapHelp, false, "Frame5", 4500},
    {Setting::DecalFrequency, "scrolldecalfreq", QT_TRANSLATE_NOOP("Window", "Decal frequency"),
     "scrolldecalfreq_title", "lbldecalfreq", 1, 1, C::Unit, QT_TRANSLATE_NOOP("Window", " sec"), CapHelp,
     CapHelp, false, "Frame5", 5100},
    {Setting::MaxHostageKills, "scrollmaxhostagekills", QT_TRANSLATE_NOOP("Window", "Max hostagekills"),
     "scrollmaxhostagekills_title", "lblmaxhostagekills", 1, 1, C::Plain, "", CapHelp, Cap, true, "Frame14",
     2580},
    {Setting::TeamDifference, "scrollteamdiffer", QT_TRANSLATE_NOOP("Window", "Max team1 <> team2"),
     "scrollteamdiffer_title", "lblmaxteamdiffer", 1, 1, C::Plain, "", CapHelp, Cap, true, "Frame14", 3180},
    {Setting::RestartRound, "scrollresetinterval", QT_TRANSLATE_NOOP("Window", "Reset interval"),
     "scrollresetinterval_title", "lblresetinterval", 1, 1, C::OffAtZero, "", CapHelp, Cap, true, "Frame13",
     240},
    {Setting::TimeLimit, "scrolltimelimit", QT_TRANSLATE_NOOP("Window", "Map rotation time"),
     "scrolltimelimit_title", "lbltimelimit", 1, 1, C::Plain, "", CapHelp, Cap, true, "Frame13", 840},
    {Setting::RoundTime, "scrollroundtime", QT_TRANSLATE_NOOP("Window", "Roundtime"), "scrollroundtime_title",
     "lblroundtime", 1, 1, C::Plain, "", CapHelp, Cap, true, "Frame13", 1440},
    {Setting::MaxUnlag, "scrollcompensate", QT_TRANSLATE_NOOP("Window", "Compensate up to"),
     "scrollcompensate_title", "lbllagcompensate", 1, 10, C::Plain, "", CapHelp, Cap, true, "Frame9", 840},
    {Setting::UnlagSamples, "scrollcalculatepackets", QT_TRANSLATE_NOOP("Window", "Calculate ping on last"),
     "scrollcalculatepackets_title", "lblcalculatepackets", 1, 1, C::Count,
     QT_TRANSLATE_N_NOOP("Window", "%n packet(s)"), CapHelp, Cap, true, "Frame9", 1440},
};

using K = TextKind;
// The boxes that show a setting's text.
constexpr TextPlace kTexts[] = {
    // Client
    {Setting::NetGraphPosition,
     "cmbnetgraphpos",
     K::Combo,
     "Frame3",
     {240, 720, 2415, 315},
     HelpOn::Focus,
     "Label19"},
    // Server
    {Setting::ServerName,
     "txtservername",
     K::Line,
     "Frame17",
     {240, 540, 2415, 285},
     HelpOn::Click,
     "Label1"},
    // More server
    {Setting::MessageOfTheDay, "txtmotd", K::Multi, "frame23", {120, 240, 2655, 1695}, HelpOn::Click},
    // Maps
    {Setting::FurtherMaps,
     "txtextramaps",
     K::Multi,
     "Frame4",
     {240, 4320, 2655, 1455},
     HelpOn::None,
     "Label8"},
    // Commandline
    {Setting::MaxPlayers,
     "txtmaxplayers",
     K::Line,
     "frame63",
     {1080, 1170, 495, 285},
     HelpOn::Click,
     "Label14"},
    {Setting::IpAddress,
     "txtipaddress",
     K::Line,
     "frame63",
     {240, 1860, 2535, 285},
     HelpOn::Click,
     "Label27"},
    {Setting::Port, "txtport", K::Line, "frame63", {240, 2580, 1215, 285}, HelpOn::Click, "Label60"},
    {Setting::StartMap,
     "cmbdeafultmap",
     K::Combo,
     "frame63",
     {240, 3300, 2535, 315},
     HelpOn::Focus,
     "Label58"},
};

// Labels, buttons and the boxes that show no setting.
const WidgetRow kWidgets[] = {
    // Page buttons
    {"cmdvideo", K::Button, "framebuttons", {0, 0, 1215, 615}, QT_TRANSLATE_NOOP("Window", "&Video")},
    {"cmdclient", K::Button, "framebuttons", {0, 600, 1215, 615}, QT_TRANSLATE_NOOP("Window", "&Client")},
    {"cmdserver", K::Button, "framebuttons", {0, 1200, 1215, 615}, QT_TRANSLATE_NOOP("Window", "Se&rver")},
    {"cmdmaps", K::Button, "framebuttons", {0, 1800, 1215, 615}, QT_TRANSLATE_NOOP("Window", "&Maps")},
    {"cmdlaunch",
     K::Button,
     "framebuttons",
     {0, 2400, 1215, 615},
     QT_TRANSLATE_NOOP("Window", "C&ommandline")},
    // Client
    {"cmddelCustom",
     K::Button,
     "Frame16",
     {240, 2580, 2415, 375},
     QT_TRANSLATE_NOOP("Window", "Delete Custom.hpk"),
     0,
     QT_TRANSLATE_NOOP(
         "Window",
         "Delete your file containing old logos and stuff from old gaming sessions. A new fresh file will be "
         "created by Counter-Strike")},
    {"lblcolorexample",
     K::Label,
     "Frame18",
     {240, 1680, 1815, 255},
     QT_TRANSLATE_NOOP("Window", "** Fire in the hole! **")},
    // Server
    {"Label1", K::Label, "Frame17", {240, 300, 2415, 225}, QT_TRANSLATE_NOOP("Window", "Servername")},
    {"cmdmore", K::Button, "frameserver", {4920, 6000, 1335, 375}, QT_TRANSLATE_NOOP("Window", "More...")},
    // More server
    {"cmdback", K::Button, "framemore", {4920, 6000, 1335, 375}, QT_TRANSLATE_NOOP("Window", "Back")},
    // Maps
    {"Label8",
     K::Label,
     "Frame4",
     {240, 4080, 2655, 225},
     QT_TRANSLATE_NOOP("Window", "Unoffical maps (one at each line)")},
    {"cmdallmaps", K::Button, "Frame4", {240, 5880, 1215, 375}, QT_TRANSLATE_NOOP("Window", "Select all")},
    {"txtmapinfo", K::Multi, "Frame2", {240, 360, 2655, 2775}, ""},
    // Commandline
    {"Label14", K::Label, "frame63", {240, 1200, 720, 225}, QT_TRANSLATE_NOOP("Window", "Players")},
    {"Label27",
     K::Label,
     "frame63",
     {240, 1620, 2535, 225},
     QT_TRANSLATE_NOOP("Window", "IP address (optional)")},
    {"Label60", K::Label, "frame63", {240, 2340, 2535, 225}, QT_TRANSLATE_NOOP("Window", "Port (optional)")},
    {"Label58", K::Label, "frame63", {240, 3060, 2535, 225}, QT_TRANSLATE_NOOP("Window", "Map")},
    {"Label3",
     K::Label,
     "framelaunch",
     {240, 5520, 4335, 225},
     QT_TRANSLATE_NOOP("Window", "Commands to add  to HL shortcut")},
    {"cmdshortcut",
     K::Button,
     "framelaunch",
     {4800, 5445, 1455, 300},
     QT_TRANSLATE_NOOP("Window", "Update shortcut")},
    {"txtshortcut", K::Multi, "framelaunch", {240, 5760, 6015, 525}, ""},
    // Game folder page
    {"lblchecker",
     K::Label,
     "framechangepath",
     {720, 120, 1935, 255},
     QT_TRANSLATE_NOOP("Window", "New Counter - Strike path")},
    {"txtpath",
     K::Line,
     "framechangepath",
     {120, 360, 3135, 285},
     "",
     0,
     QT_TRANSLATE_NOOP("Window", "Enter your CS path. Example 'c:\\games\\half-life\\cstrike'")},
    {"cmdbrowse",
     K::Button,
     "framechangepath",
     {3360, 360, 255, 255},
     "...",
     0,
     QT_TRANSLATE_NOOP("Window", "Browse for folder")},
    {"cmdsearch", K::Button, "framechangepath", {720, 720, 975, 375}, QT_TRANSLATE_NOOP("Window", "OK")},
    {"cmdabort", K::Button, "framechangepath", {1680, 720, 975, 375}, QT_TRANSLATE_NOOP("Window", "Abort")},
};

// What the page buttons say of their pages when clicked.
const PageButtonHelp kPageButtonHelps[] = {
    {"cmdvideo", QT_TRANSLATE_NOOP("Setting", " Tune your video settings")},
    {"cmdclient", QT_TRANSLATE_NOOP("Setting", " Setup client side settings")},
    {"cmdserver", QT_TRANSLATE_NOOP("Setting", " Setup your server.")},
    {"cmdmaps", QT_TRANSLATE_NOOP("Setting", " Choose your maps.")},
    {"cmdlaunch", QT_TRANSLATE_NOOP("Setting", " Set command-line options.")},
};

// Every setting has one control: a setting without a place, or with two, stops the build here.
consteval bool oneControlEach() {
    std::array<int, kSettingCount> seen{};
    for (const CheckPlace& p : kChecks)
        ++seen[indexOf(p.setting)];
    for (const SliderPlace& p : kSliders)
        ++seen[indexOf(p.setting)];
    for (const TextPlace& p : kTexts)
        ++seen[indexOf(p.setting)];
    for (int n : seen)
        if (n != 1) return false;
    return true;
}
static_assert(oneControlEach(), "every Setting needs exactly one place on a page");
} // namespace

namespace pagelayout {
QStringList helpTexts() {
    QStringList out;
    for (const SchemaRow& r : schema::rows())
        if (r.help) out << schema::helpText(r.help);
    for (const CheckPlace& c : kChecks)
        if (c.captionHelp) out << schema::helpText(c.captionHelp);
    for (const PageButtonHelp& b : kPageButtonHelps)
        out << schema::helpText(b.text);
    out.removeDuplicates();
    return out;
}

QString shown(const char* english) {
    return english && *english ? QCoreApplication::translate("Window", english)
                               : QString::fromLatin1(english);
}

std::span<const FrameRow> frames() {
    return kFrames;
}
std::span<const CheckPlace> checks() {
    return kChecks;
}
std::span<const SliderPlace> sliders() {
    return kSliders;
}
std::span<const TextPlace> texts() {
    return kTexts;
}
std::span<const WidgetRow> widgets() {
    return kWidgets;
}

const CheckPlace* check(Setting s) {
    for (const CheckPlace& p : kChecks)
        if (p.setting == s) return &p;
    return nullptr;
}

const SliderPlace* slider(Setting s) {
    for (const SliderPlace& p : kSliders)
        if (p.setting == s) return &p;
    return nullptr;
}

const TextPlace* text(Setting s) {
    for (const TextPlace& p : kTexts)
        if (p.setting == s) return &p;
    return nullptr;
}

const char* pageButtonHelp(std::string_view button) {
    for (const PageButtonHelp& h : kPageButtonHelps)
        if (button == h.button) return h.text;
    return nullptr;
}
} // namespace pagelayout
