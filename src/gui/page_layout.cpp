// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/page_layout.h"
#include "core/settings/setting.h"

#include <QCoreApplication>
#include <array>
#include <string_view>

#include <QtGlobal>

namespace {
using F = Frame;

// Rows are read by frame(Frame) at the index of the enum value, so row order must follow the Frame
// enum; the static_assert further down stops the build otherwise. Each place is in twips relative
// to the parent frame, or to the window when the parent is empty. In a two-column page, the left
// group box is at x 240 and is 2895 wide, so it ends at 3135, and the right column at 3360 leaves
// a gap of 225. The Frame19 row has an empty caption, not nullptr, so it does not take the
// no-border case of FrameRow.caption.
constexpr FrameRow kFrames[] = {
    // The page-button column and the pages, all stacked at one place right of the buttons.
    {F::PageButtons, "framebuttons", nullptr, std::nullopt, {120, 360, 1215, 3015}},
    {F::Video, "framevideo", QT_TRANSLATE_NOOP("Window", "Video"), std::nullopt, {1500, 200, 6495, 6495}},
    {F::Client, "frameclient", QT_TRANSLATE_NOOP("Window", "Client"), std::nullopt, {1500, 200, 6495, 6495}},
    {F::Server, "frameserver", QT_TRANSLATE_NOOP("Window", "Server"), std::nullopt, {1500, 200, 6495, 6495}},
    {F::MoreServer,
     "framemore",
     QT_TRANSLATE_NOOP("Window", "More server"),
     std::nullopt,
     {1500, 200, 6495, 6495}},
    {F::Maps, "framemaps", nullptr, std::nullopt, {1500, 200, 6615, 6495}},
    {F::Launch,
     "framelaunch",
     QT_TRANSLATE_NOOP("Window", "Commandline / Launch options"),
     std::nullopt,
     {1500, 200, 6495, 6495}},
    {F::Folder, "framechangepath", nullptr, std::nullopt, {50, 0, 3615, 1335}},
    // Video
    {F::VideoPreferences,
     "Frame7",
     QT_TRANSLATE_NOOP("Window", "Preferences"),
     F::Video,
     {240, 240, 2895, 6015}},
    {F::VideoAdvanced, "Frame8", QT_TRANSLATE_NOOP("Window", "Advanced "), F::Video, {3360, 240, 2895, 6015}},
    // Client
    {F::ClientPreferences,
     "Frame3",
     QT_TRANSLATE_NOOP("Window", "Preferences"),
     F::Client,
     {240, 240, 2895, 1215}},
    {F::ClientMisc, "Frame16", QT_TRANSLATE_NOOP("Window", "Misc"), F::Client, {240, 1560, 2895, 3135}},
    {F::ClientTransfer,
     "Frame15",
     QT_TRANSLATE_NOOP("Window", "Transfer"),
     F::Client,
     {240, 4800, 2895, 1455}},
    {F::ClientConnection,
     "Frame1",
     QT_TRANSLATE_NOOP("Window", "Connection / Advanced"),
     F::Client,
     {3360, 720, 2895, 3375}},
    {F::ClientTextColour,
     "Frame18",
     QT_TRANSLATE_NOOP("Window", "Hud / ingame text color"),
     F::Client,
     {3360, 4200, 2895, 2055}},
    // Server
    {F::ServerMain, "Frame17", QT_TRANSLATE_NOOP("Window", "Main"), F::Server, {240, 240, 2895, 975}},
    {F::ServerPerformance,
     "frmdedicated",
     QT_TRANSLATE_NOOP("Window", "Performance"),
     F::Server,
     {240, 1320, 2895, 4935}},
    {F::ServerPreferences,
     "Frame5",
     QT_TRANSLATE_NOOP("Window", "Preferences"),
     F::Server,
     {3360, 240, 2895, 5655}},
    // More server
    {F::MoreRestrictions,
     "Frame14",
     QT_TRANSLATE_NOOP("Window", "Restrictions"),
     F::MoreServer,
     {240, 240, 2895, 3975}},
    {F::MoreMotd,
     "frame23",
     QT_TRANSLATE_NOOP("Window", "Message Of The Day"),
     F::MoreServer,
     {240, 4320, 2895, 2055}},
    {F::MoreTimer, "Frame13", QT_TRANSLATE_NOOP("Window", "Timer"), F::MoreServer, {3360, 240, 2895, 2055}},
    {F::MoreAdvanced,
     "Frame9",
     QT_TRANSLATE_NOOP("Window", "Advanced"),
     F::MoreServer,
     {3360, 2400, 2895, 3495}},
    // Maps
    {F::MapsCycle, "Frame4", QT_TRANSLATE_NOOP("Window", "Maps to cycle"), F::Maps, {0, 0, 3135, 6495}},
    {F::MapsInfo, "Frame2", QT_TRANSLATE_NOOP("Window", "Info / Objectives"), F::Maps, {3360, 0, 3135, 6495}},
    // Commandline
    {F::LaunchOptions,
     "frame63",
     QT_TRANSLATE_NOOP("Window", "Launch options"),
     F::Launch,
     {240, 240, 3015, 5175}},
    {F::LaunchSwitches, "Frame19", "", F::Launch, {3480, 240, 2775, 5175}},
};

// The check pictures, each with its caption to the right.
constexpr CheckPlace kChecks[] = {
    {Setting::ShowWeapon, QT_TRANSLATE_NOOP("Window", "Show weapon"), "img_video_0", "lbl_video_10",
     F::VideoPreferences, 240, 360},
    {Setting::ShowFps, QT_TRANSLATE_NOOP("Window", "Show FPS"), "img_video_1", "lbl_video_17",
     F::VideoPreferences, 240, 720},
    {Setting::ShowRadar, QT_TRANSLATE_NOOP("Window", "Show radar"), "img_video_2", "lbl_video_1",
     F::VideoPreferences, 240, 1080},
    {Setting::HighQualityModels, QT_TRANSLATE_NOOP("Window", "High quality actors"), "img_video_3",
     "lbl_video_6", F::VideoAdvanced, 240, 360},
    {Setting::ZTrick, QT_TRANSLATE_NOOP("Window", "Z-buffer halflength"), "img_video_4", "lbl_video_5",
     F::VideoAdvanced, 240, 720},
    {Setting::TrilinearFiltering, QT_TRANSLATE_NOOP("Window", "Trilinear (instead of bilinear)"),
     "img_video_5", "lbl_video_4", F::VideoAdvanced, 240, 1080},
    {Setting::DecalFlickerFix, QT_TRANSLATE_NOOP("Window", "Decal flicker fix"), "img_video_6", "lbl_video_7",
     F::VideoAdvanced, 240, 1440},
    {Setting::ShowNetGraph, QT_TRANSLATE_NOOP("Window", "Show netgraph"), "img_client_1", "Label19",
     F::ClientPreferences, 240, 360},
    {Setting::ConnectionSettings, QT_TRANSLATE_NOOP("Window", "Enable connection settings"), "img_client_2",
     "Label35", F::Client, 3600, 360},
    {Setting::LagCompensation, QT_TRANSLATE_NOOP("Window", "Lag compensation"), "img_client_3", "Label38",
     F::ClientConnection, 240, 2280},
    {Setting::ClientAnimation, QT_TRANSLATE_NOOP("Window", "Client side animation"), "img_client_4",
     "Label41", F::ClientConnection, 240, 2640},
    {Setting::BloodPrediction, QT_TRANSLATE_NOOP("Window", "Blood prediction"), "img_client_5", "Label42",
     F::ClientConnection, 240, 3000},
    {Setting::AllowUpload, QT_TRANSLATE_NOOP("Window", "Allow upload"), "img_client_6", "Label6",
     F::ClientTransfer, 240, 360},
    {Setting::AllowDownload, QT_TRANSLATE_NOOP("Window", "Allow download"), "img_client_7", "Label10",
     F::ClientTransfer, 240, 720},
    {Setting::DownloadInGame, QT_TRANSLATE_NOOP("Window", "Allow download in-game"), "img_client_8", "Label9",
     F::ClientTransfer, 240, 1080},
    {Setting::FastSwitch, QT_TRANSLATE_NOOP("Window", "Fastswitch weapons"), "img_moreclient_0", "Label50",
     F::ClientMisc, 240, 360, CaptionClick::Silent},
    {Setting::SendVelocity, QT_TRANSLATE_NOOP("Window", "Advanced decals/physics"), "img_server_0",
     "lbl_server_0", F::ServerPerformance, 240, 2880},
    {Setting::LowLag, QT_TRANSLATE_NOOP("Window", "Restrict bulletsparks"), "img_server_1", "lbl_server_1",
     F::ServerPerformance, 240, 3240},
    {Setting::FriendlyFire, QT_TRANSLATE_NOOP("Window", "Friendly fire"), "img_server_2", "lbl_server_5",
     F::ServerPreferences, 240, 360},
    {Setting::FriendlyGrenadeDamage, QT_TRANSLATE_NOOP("Window", "Friendly grenade damage"), "img_server_3",
     "lbl_server_6", F::ServerPreferences, 240, 720},
    {Setting::Flashlight, QT_TRANSLATE_NOOP("Window", "Allow flashlight"), "img_server_4", "lbl_server_7",
     F::ServerPreferences, 240, 1080},
    {Setting::FallDamage, QT_TRANSLATE_NOOP("Window", "Falling damage"), "img_server_5", "lbl_server_11",
     F::ServerPreferences, 240, 1440},
    {Setting::Footsteps, QT_TRANSLATE_NOOP("Window", "Hear client footsteps"), "img_server_6", "lbl_server_8",
     F::ServerPreferences, 240, 1800},
    {Setting::ForceChaseCam, QT_TRANSLATE_NOOP("Window", "Force chasecam"), "img_server_7", "lbl_server_4",
     F::ServerPreferences, 240, 2160},
    {Setting::ChaseCam, QT_TRANSLATE_NOOP("Window", "Limit observers to chasemode"), "img_server_8",
     "lbl_server_10", F::ServerPreferences, 240, 2520},
    {Setting::LogFile, QT_TRANSLATE_NOOP("Window", "Log "), "img_server_9", "lbl_server_9",
     F::ServerPreferences, 240, 2880},
    {Setting::LogMessages, QT_TRANSLATE_NOOP("Window", "Log messages"), "img_server_10", "lbl_server_13",
     F::ServerPreferences, 1080, 2880},
    {Setting::AutoKick, QT_TRANSLATE_NOOP("Window", "Autokick"), "img_moreserver_0", "lbl_moreserver_0",
     F::MoreRestrictions, 240, 360},
    {Setting::AutoTeamBalance, QT_TRANSLATE_NOOP("Window", "Auto team balance"), "img_moreserver_1",
     "lbl_moreserver_1", F::MoreRestrictions, 240, 720},
    {Setting::TeamKillPunish, QT_TRANSLATE_NOOP("Window", "Team mate kill penalty"), "img_moreserver_2",
     "lbl_moreserver_2", F::MoreRestrictions, 240, 1080},
    {Setting::Cheats, QT_TRANSLATE_NOOP("Window", "Enable cheats"), "img_moreserver_3", "lbl_moreserver_3",
     F::MoreRestrictions, 240, 1440},
    {Setting::Pausable, QT_TRANSLATE_NOOP("Window", "Allow pause game"), "img_moreserver_4",
     "lbl_moreserver_4", F::MoreRestrictions, 240, 1800},
    {Setting::AutoAim, QT_TRANSLATE_NOOP("Window", "Autoaim"), "img_moreserver_5", "lbl_moreserver_5",
     F::MoreRestrictions, 240, 2160},
    {Setting::ServerLagCompensation, QT_TRANSLATE_NOOP("Window", "Lag compensation"), "img_moreserver_6",
     "lbl_moreserver_6", F::MoreAdvanced, 240, 360},
// Maps: two columns, 0 to 9 on the left and 10 to 18 on the right.
#define MAP(i, setting, x, y)                                                                                \
    { Setting::setting, nullptr, "img_map_" #i, "lbl_map_" #i, F::MapsCycle, x, y, CaptionClick::Explains }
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
    {Setting::Lan, QT_TRANSLATE_NOOP("Window", "LAN game"), "img_launch_0", "lbllaunch_1", F::LaunchOptions,
     240, 360},
    {Setting::Master, QT_TRANSLATE_NOOP("Window", "Register at masterserver (WON)"), "img_launch_1",
     "lbllaunch_2", F::LaunchOptions, 240, 720, CaptionClick::Explains,
     QT_TRANSLATE_NOOP("Setting", " register server at WON. Uncheck if you play LAN game.")},
    {Setting::Colours32, QT_TRANSLATE_NOOP("Window", "Use 32-bit colors"), "img_launch_2", "Label7",
     F::LaunchSwitches, 240, 360},
    {Setting::NumericPing, QT_TRANSLATE_NOOP("Window", "Show numeric ping"), "img_launch_3", "Label15",
     F::LaunchSwitches, 240, 720},
    {Setting::NoIpx, QT_TRANSLATE_NOOP("Window", "Disable IPX support"), "img_launch_4", "Label33",
     F::LaunchSwitches, 240, 1080},
    {Setting::NoJoystick, QT_TRANSLATE_NOOP("Window", "Disable joystick support"), "img_launch_5", "Label17",
     F::LaunchSwitches, 240, 1440},
    {Setting::Console, QT_TRANSLATE_NOOP("Window", "Enable console"), "img_launch_6", "Label18",
     F::LaunchSwitches, 240, 1800},
};
#undef MAP

using C = Caption;
// Short names for the two Notify values, used for the change and scroll columns of kSliders. Most
// rows pair CapHelp with Cap, so an arrow or page step both captions and explains, while a drag
// only captions. The server-preferences rows use CapHelp for both and set focusHelp to false, so
// they explain while moving rather than on focus.
constexpr Notify Cap = Notify::Caption, CapHelp = Notify::CaptionHelp;

// The sliders: a title above, the value's caption to the right.
constexpr SliderPlace kSliders[] = {
    {Setting::Rate, "scrollrate", QT_TRANSLATE_NOOP("Window", "Rate"), "scrollrate_title", "lblratescroller",
     10, 100, C::Tens, "", CapHelp, Cap, true, F::ClientConnection, 360},
    {Setting::UpdateRate, "scrollfromserverrate", QT_TRANSLATE_NOOP("Window", "Updates from server rate"),
     "scrollfromserverrate_title", "lblfromserverrate", 1, 1, C::Plain, "", CapHelp, Cap, true,
     F::ClientConnection, 960},
    {Setting::CommandRate, "scrolltoserverrate", QT_TRANSLATE_NOOP("Window", "Updates to server rate"),
     "scrolltoserverrate_title", "lbltoserverupdate", 1, 1, C::Plain, "", CapHelp, Cap, true,
     F::ClientConnection, 1560},
    {Setting::TextRed, "scrollred", QT_TRANSLATE_NOOP("Window", "Red"), "scrollred_title", "lblred", 1, 1,
     C::Colour, "", CapHelp, Cap, true, F::ClientTextColour, 240},
    {Setting::TextGreen, "scrollgreen", QT_TRANSLATE_NOOP("Window", "Green"), "scrollgreen_title", "lblgreen",
     1, 1, C::Colour, "", CapHelp, Cap, true, F::ClientTextColour, 720},
    {Setting::TextBlue, "scrollblue", QT_TRANSLATE_NOOP("Window", "Blue"), "scrollblue_title", "lblblue", 1,
     1, C::Colour, "", CapHelp, Cap, true, F::ClientTextColour, 1200},
    {Setting::MessageTime, "scrollmsgtime", QT_TRANSLATE_NOOP("Window", "Message time"),
     "scrollmsgtime_title", "lblmsgtime", 1, 1, C::Unit, QT_TRANSLATE_NOOP("Window", " sec"), CapHelp, Cap,
     true, F::ClientMisc, 720},
    {Setting::DeathMessageTime, "scrolldeathmsgtime", QT_TRANSLATE_NOOP("Window", "Death message time"),
     "scrolldeathmsgtime_title", "lbldeathmsgtime", 1, 1, C::Unit, QT_TRANSLATE_NOOP("Window", " sec"),
     CapHelp, Cap, true, F::ClientMisc, 1320},
    {Setting::MaxFps, "scrollmaxfps", QT_TRANSLATE_NOOP("Window", "Max FPS"), "scrollmaxfps_title",
     "lblmaxfps", 1, 1, C::Plain, "", CapHelp, Cap, true, F::ClientMisc, 1920},
    {Setting::MaxShells, "scrollvisibleshells", QT_TRANSLATE_NOOP("Window", "Max visible shells"),
     "scrollvisibleshells_title", "lblshells", 1, 1, C::Plain, "", Cap, Cap, true, F::ServerPerformance, 360},
    {Setting::MaxSmokePuffs, "scrollvisiblesmokepuffs", QT_TRANSLATE_NOOP("Window", "Max visible smokepuffs"),
     "scrollvisiblesmokepuffs_title", "lblsmokepuffs", 1, 1, C::Plain, "", Cap, Cap, true,
     F::ServerPerformance, 960},
    {Setting::GhostFrequency, "scrollghostfreq", QT_TRANSLATE_NOOP("Window", "Ghostfrequency"),
     "scrollghostfreq_title", "lblghostfreq", 1, 10, C::Tenths, QT_TRANSLATE_NOOP("Window", " sec"), Cap, Cap,
     true, F::ServerPerformance, 1560},
    {Setting::MaxDecals, "scrolldecals", QT_TRANSLATE_NOOP("Window", "Max decals"), "scrolldecals_title",
     "lbldecals", 1, 10, C::Plain, "", Cap, Cap, true, F::ServerPerformance, 2160},
    {Setting::BombTimer, "scrollbombtimer", QT_TRANSLATE_NOOP("Window", "Bomb timer"),
     "scrollbombtimer_title", "lblbombtimer", 1, 1, C::Unit, QT_TRANSLATE_NOOP("Window", " sec"), CapHelp,
     CapHelp, false, F::ServerPreferences, 3300},
    {Setting::FreezeTime, "scrollfreezetime", QT_TRANSLATE_NOOP("Window", "Freezetime"),
     "scrollfreezetime_title", "lblfreezetime", 1, 1, C::OffAtZero, QT_TRANSLATE_NOOP("Window", " sec"),
     CapHelp, CapHelp, false, F::ServerPreferences, 3900},
    {Setting::MapVoteRatio, "scrollmapratio", QT_TRANSLATE_NOOP("Window", "Map vote ratio"),
     "scrollmapratio_title", "lblmapratio", 1, 1, C::Unit, "%", CapHelp, CapHelp, false, F::ServerPreferences,
     4500},
    {Setting::DecalFrequency, "scrolldecalfreq", QT_TRANSLATE_NOOP("Window", "Decal frequency"),
     "scrolldecalfreq_title", "lbldecalfreq", 1, 1, C::Unit, QT_TRANSLATE_NOOP("Window", " sec"), CapHelp,
     CapHelp, false, F::ServerPreferences, 5100},
    {Setting::MaxHostageKills, "scrollmaxhostagekills", QT_TRANSLATE_NOOP("Window", "Max hostagekills"),
     "scrollmaxhostagekills_title", "lblmaxhostagekills", 1, 1, C::Plain, "", CapHelp, Cap, true,
     F::MoreRestrictions, 2580},
    {Setting::TeamDifference, "scrollteamdiffer", QT_TRANSLATE_NOOP("Window", "Max team1 <> team2"),
     "scrollteamdiffer_title", "lblmaxteamdiffer", 1, 1, C::Plain, "", CapHelp, Cap, true,
     F::MoreRestrictions, 3180},
    {Setting::RestartRound, "scrollresetinterval", QT_TRANSLATE_NOOP("Window", "Reset interval"),
     "scrollresetinterval_title", "lblresetinterval", 1, 1, C::OffAtZero, "", CapHelp, Cap, true,
     F::MoreTimer, 240},
    {Setting::TimeLimit, "scrolltimelimit", QT_TRANSLATE_NOOP("Window", "Map rotation time"),
     "scrolltimelimit_title", "lbltimelimit", 1, 1, C::Plain, "", CapHelp, Cap, true, F::MoreTimer, 840},
    {Setting::RoundTime, "scrollroundtime", QT_TRANSLATE_NOOP("Window", "Roundtime"), "scrollroundtime_title",
     "lblroundtime", 1, 1, C::Plain, "", CapHelp, Cap, true, F::MoreTimer, 1440},
    {Setting::MaxUnlag, "scrollcompensate", QT_TRANSLATE_NOOP("Window", "Compensate up to"),
     "scrollcompensate_title", "lbllagcompensate", 1, 10, C::Plain, "", CapHelp, Cap, true, F::MoreAdvanced,
     840},
    {Setting::UnlagSamples, "scrollcalculatepackets", QT_TRANSLATE_NOOP("Window", "Calculate ping on last"),
     "scrollcalculatepackets_title", "lblcalculatepackets", 1, 1, C::Count,
     QT_TRANSLATE_N_NOOP("Window", "%n packet(s)"), CapHelp, Cap, true, F::MoreAdvanced, 1440},
};

using K = TextKind;
// The boxes that show a setting's text.
constexpr TextPlace kTexts[] = {
    // Client
    {Setting::NetGraphPosition,
     "cmbnetgraphpos",
     K::Combo,
     F::ClientPreferences,
     {240, 720, 2415, 315},
     HelpOn::Focus,
     "Label19"},
    // Server
    {Setting::ServerName,
     "txtservername",
     K::Line,
     F::ServerMain,
     {240, 540, 2415, 285},
     HelpOn::Click,
     "Label1"},
    // More server
    {Setting::MessageOfTheDay, "txtmotd", K::Multi, F::MoreMotd, {120, 240, 2655, 1695}, HelpOn::Click},
    // Maps
    {Setting::FurtherMaps,
     "txtextramaps",
     K::Multi,
     F::MapsCycle,
     {240, 4320, 2655, 1455},
     HelpOn::None,
     "Label8"},
    // Commandline
    {Setting::MaxPlayers,
     "txtmaxplayers",
     K::Line,
     F::LaunchOptions,
     {1080, 1170, 495, 285},
     HelpOn::Click,
     "Label14"},
    {Setting::IpAddress,
     "txtipaddress",
     K::Line,
     F::LaunchOptions,
     {240, 1860, 2535, 285},
     HelpOn::Click,
     "Label27"},
    {Setting::Port, "txtport", K::Line, F::LaunchOptions, {240, 2580, 1215, 285}, HelpOn::Click, "Label60"},
    {Setting::StartMap,
     "cmbdeafultmap",
     K::Combo,
     F::LaunchOptions,
     {240, 3300, 2535, 315},
     HelpOn::Focus,
     "Label58"},
};

// Labels, buttons and the boxes that show no setting.
using W = Control;
// widget(Control) reads this table at the index of the enum value, so rows must stay in the order
// of Control; inEnumOrder checks this at build time. The page buttons are 615 high but start 600
// apart, so each one overlaps the next by 15 twips. Rows of kind Label are the labels that kTexts
// may name as a buddy, and labelsExist looks for them by control name. Missing trailing fields
// default to a maxLength of 0 and no tooltip.
constexpr WidgetRow kWidgets[] = {
    // Page buttons
    {W::VideoButton,
     "cmdvideo",
     K::Button,
     F::PageButtons,
     {0, 0, 1215, 615},
     QT_TRANSLATE_NOOP("Window", "&Video")},
    {W::ClientButton,
     "cmdclient",
     K::Button,
     F::PageButtons,
     {0, 600, 1215, 615},
     QT_TRANSLATE_NOOP("Window", "&Client")},
    {W::ServerButton,
     "cmdserver",
     K::Button,
     F::PageButtons,
     {0, 1200, 1215, 615},
     QT_TRANSLATE_NOOP("Window", "Se&rver")},
    {W::MapsButton,
     "cmdmaps",
     K::Button,
     F::PageButtons,
     {0, 1800, 1215, 615},
     QT_TRANSLATE_NOOP("Window", "&Maps")},
    {W::LaunchButton,
     "cmdlaunch",
     K::Button,
     F::PageButtons,
     {0, 2400, 1215, 615},
     QT_TRANSLATE_NOOP("Window", "C&ommandline")},
    // Client
    {W::DeleteCustom,
     "cmddelCustom",
     K::Button,
     F::ClientMisc,
     {240, 2580, 2415, 375},
     QT_TRANSLATE_NOOP("Window", "Delete Custom.hpk"),
     0,
     QT_TRANSLATE_NOOP(
         "Window",
         "Delete your file containing old logos and stuff from old gaming sessions. A new fresh file will be "
         "created by Counter-Strike")},
    {W::ColourSample,
     "lblcolorexample",
     K::Label,
     F::ClientTextColour,
     {240, 1680, 1815, 255},
     QT_TRANSLATE_NOOP("Window", "** Fire in the hole! **")},
    // Server
    {W::ServerNameLabel,
     "Label1",
     K::Label,
     F::ServerMain,
     {240, 300, 2415, 225},
     QT_TRANSLATE_NOOP("Window", "Servername")},
    {W::More,
     "cmdmore",
     K::Button,
     F::Server,
     {4920, 6000, 1335, 375},
     QT_TRANSLATE_NOOP("Window", "More...")},
    // More server
    {W::Back,
     "cmdback",
     K::Button,
     F::MoreServer,
     {4920, 6000, 1335, 375},
     QT_TRANSLATE_NOOP("Window", "Back")},
    // Maps
    {W::FurtherMapsLabel,
     "Label8",
     K::Label,
     F::MapsCycle,
     {240, 4080, 2655, 225},
     QT_TRANSLATE_NOOP("Window", "Unoffical maps (one at each line)")},
    {W::SelectAllMaps,
     "cmdallmaps",
     K::Button,
     F::MapsCycle,
     {240, 5880, 1215, 375},
     QT_TRANSLATE_NOOP("Window", "Select all")},
    {W::MapInfo, "txtmapinfo", K::Multi, F::MapsInfo, {240, 360, 2655, 2775}, ""},
    // The screenshot of the map last clicked, fitted into its place without distortion.
    {W::MapShot, "imgmapshot", K::Picture, F::MapsInfo, {240, 3300, 2655, 2000}, ""},
    // Commandline
    {W::PlayersLabel,
     "Label14",
     K::Label,
     F::LaunchOptions,
     {240, 1200, 720, 225},
     QT_TRANSLATE_NOOP("Window", "Players")},
    {W::IpLabel,
     "Label27",
     K::Label,
     F::LaunchOptions,
     {240, 1620, 2535, 225},
     QT_TRANSLATE_NOOP("Window", "IP address (optional)")},
    {W::PortLabel,
     "Label60",
     K::Label,
     F::LaunchOptions,
     {240, 2340, 2535, 225},
     QT_TRANSLATE_NOOP("Window", "Port (optional)")},
    {W::StartMapLabel,
     "Label58",
     K::Label,
     F::LaunchOptions,
     {240, 3060, 2535, 225},
     QT_TRANSLATE_NOOP("Window", "Map")},
    {W::ShortcutLabel,
     "Label3",
     K::Label,
     F::Launch,
     {240, 5520, 4335, 225},
     QT_TRANSLATE_NOOP("Window", "Commands to add  to HL shortcut")},
    {W::UpdateShortcut,
     "cmdshortcut",
     K::Button,
     F::Launch,
     {4800, 5445, 1455, 300},
     QT_TRANSLATE_NOOP("Window", "Update shortcut")},
    {W::Shortcut, "txtshortcut", K::Multi, F::Launch, {240, 5760, 6015, 525}, ""},
    // Game folder page
    {W::FolderCaption,
     "lblchecker",
     K::Label,
     F::Folder,
     {720, 120, 1935, 255},
     QT_TRANSLATE_NOOP("Window", "New Counter - Strike path")},
    {W::FolderPath,
     "txtpath",
     K::Line,
     F::Folder,
     {120, 360, 3135, 285},
     "",
     0,
     QT_TRANSLATE_NOOP("Window", "Enter your CS path. Example 'c:\\games\\half-life\\cstrike'")},
    {W::Browse,
     "cmdbrowse",
     K::Button,
     F::Folder,
     {3360, 360, 255, 255},
     "...",
     0,
     QT_TRANSLATE_NOOP("Window", "Browse for folder")},
    {W::FolderOk, "cmdsearch", K::Button, F::Folder, {720, 720, 975, 375}, QT_TRANSLATE_NOOP("Window", "OK")},
    {W::FolderAbort,
     "cmdabort",
     K::Button,
     F::Folder,
     {1680, 720, 975, 375},
     QT_TRANSLATE_NOOP("Window", "Abort")},
};

// nameOf(Part) indexes this table by the enum value, so the rows keep the order of Part. These
// names take part in the uniqueness check along with every other control name of the layout.
constexpr PartRow kParts[] = {
    {Part::Window, "MainWindow"},
    {Part::ClientArea, "client"},
    {Part::Scroller, "scroller"},
    {Part::Canvas, "canvas"},
    {Part::Pages, "pages"},
    {Part::HelpLine, "Picture1"},
    {Part::DividerDark, "lineabovehelp2"},
    {Part::DividerLight, "lineabovehelp"},
    {Part::FocusFrame, "focusFrame"},
    {Part::MenuFile, "mnufile"},
    {Part::MenuSave, "mnusave"},
    {Part::MenuShowChanges, "mnuchanges"},
    {Part::MenuFileSeparator, "spacer2"},
    {Part::MenuExit, "mnuexit"},
    {Part::MenuSettings, "mnusettings"},
    {Part::MenuPanic, "mnupanic"},
    {Part::MenuDefaults, "mnudefault"},
    {Part::MenuRestore, "mnurestore"},
    {Part::MenuSettingsSeparator, "space"},
    {Part::MenuChangePath, "mnuchangePath"},
    {Part::MenuHelp, "mnuhelp"},
    {Part::MenuAbout, "mnuAbout"},
    {Part::ChangesDialog, "dlgchanges"},
    {Part::ChangesText, "txtchanges"},
    {Part::RestoreDialog, "dlgrestore"},
    {Part::BackupList, "lstbackups"},
    {Part::BackupDetail, "lblbackupdetail"},
    {Part::RestoreButton, "cmdrestore"},
};

// The page buttons, top to bottom, and what each says of its page when clicked.
constexpr PageButtonRow kPageButtons[] = {
    {PageId::Video, W::VideoButton, QT_TRANSLATE_NOOP("Setting", " Tune your video settings")},
    {PageId::Client, W::ClientButton, QT_TRANSLATE_NOOP("Setting", " Setup client side settings")},
    {PageId::Server, W::ServerButton, QT_TRANSLATE_NOOP("Setting", " Setup your server.")},
    {PageId::Maps, W::MapsButton, QT_TRANSLATE_NOOP("Setting", " Choose your maps.")},
    {PageId::Launch, W::LaunchButton, QT_TRANSLATE_NOOP("Setting", " Set command-line options.")},
};

// The frame of each page, in the order of PageId.
constexpr Frame kPageFrames[] = {F::Video, F::Client, F::Server, F::MoreServer,
                                 F::Maps,  F::Launch, F::Folder};
// The size check catches a missing or extra page frame, but not two entries that have swapped
// places. pageFrame depends on the position matching PageId.
static_assert(std::size(kPageFrames) == kPageCount, "every PageId needs its frame in kPageFrames");

// Every setting has one control: a setting without a place, or with two, stops the build here.
consteval bool oneControlEach() {
    // One counter per setting, starting at zero, indexed by the setting's position as given by
    // indexOf.
    std::array<int, kSettingCount> seen{};
    // Only checks, sliders and text boxes show a setting. The widgets table shows none, so it is
    // not counted here.
    for (const CheckPlace& p : kChecks)
        ++seen[indexOf(p.setting)];
    for (const SliderPlace& p : kSliders)
        ++seen[indexOf(p.setting)];
    for (const TextPlace& p : kTexts)
        ++seen[indexOf(p.setting)];
    // A count of 0 means a setting has no control, and 2 or more means it is placed twice, for
    // example once as a check and once as a text box. Either case returns false, and the
    // static_assert below turns that into a build error.
    for (int n : seen)
        if (n != 1) return false;
    return true;
}
// Because of this check, exactly one of check(), slider() and text() returns a row for any given
// setting.
static_assert(oneControlEach(), "every Setting needs exactly one place on a page");

// The frames and widgets tables are read by their enums' values: one row each, in the enums' order.
template <class Row, std::size_t N> consteval bool inEnumOrder(const Row (&rows)[N], std::size_t count) {
    // Row i must carry id i. This rejects a swapped row and a duplicated id, because a duplicate
    // shifts every later row off its index.
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(rows[i].id) != i) return false;
    // The row count must also equal the number of enum values. Suppose an enum gains a value but
    // the table gains no row: every row can still match its index, and only this comparison
    // catches the missing row.
    return N == count;
}
static_assert(inEnumOrder(kFrames, kFrameCount), "kFrames needs one row per Frame, in the order of the enum");
static_assert(inEnumOrder(kWidgets, kControlCount),
              "kWidgets needs one row per Control, in the order of the enum");
static_assert(inEnumOrder(kParts, kPartCount), "kParts needs one row per Part, in the order of the enum");

// Tests and automation find a control by its name: no two controls share one.
consteval bool namesUnique() {
    // The array size must equal the number of names the loops below write: one per frame, two per
    // check (picture and caption), three per slider (slider, title and value label), and one per
    // text box, widget and part. If a loop adds a name without the size growing, the write goes
    // past the end, and constant evaluation rejects it.
    std::array<std::string_view, std::size(kFrames) + 2 * std::size(kChecks) + 3 * std::size(kSliders) +
                                     std::size(kTexts) + std::size(kWidgets) + std::size(kParts)>
        names{};
    // After the loops, n is the count of names actually filled in, and the comparison runs only
    // over those.
    std::size_t n = 0;
    for (const FrameRow& f : kFrames)
        names[n++] = f.name;
    // A check contributes both its picture and its caption label, since each becomes its own
    // widget with its own objectName.
    for (const CheckPlace& c : kChecks) {
        names[n++] = c.image;
        names[n++] = c.label;
    }
    // All three names of a slider row are separate widgets, so a clash between a slider's title
    // label and any other control is caught too.
    for (const SliderPlace& s : kSliders) {
        names[n++] = s.control;
        names[n++] = s.titleLabel;
        names[n++] = s.valueLabel;
    }
    // A text box's buddy label is not collected here. That label is already listed through its own
    // widget or check row, so sharing it is not a duplicate. For example, Label19 is both the
    // netgraph check's caption and the buddy of cmbnetgraphpos.
    for (const TextPlace& t : kTexts)
        names[n++] = t.control;
    for (const WidgetRow& w : kWidgets)
        names[n++] = w.control;
    for (const PartRow& p : kParts)
        names[n++] = p.name;
    // Compares every pair once, which costs about n²/2 comparisons at compile time. string_view
    // compares the characters, not the pointers, so two equal literals stored apart still count as
    // the same name.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (names[i] == names[j]) return false;
    return true;
}
static_assert(namesUnique(), "two controls of the page layout have the same control name");

// A text box's label is a caption the layout makes: a label of the widgets table or a check picture's.
consteval bool labelsExist() {
    // A row whose label is nullptr has no buddy and is skipped. Every other row must find its
    // label among the widget labels or the check captions.
    for (const TextPlace& t : kTexts) {
        if (!t.label) continue;
        bool found = false;
        for (const WidgetRow& w : kWidgets)
            found = found || (w.kind == TextKind::Label && std::string_view(w.control) == t.label);
        // Check captions also count as labels. For example, the netgraph position box names
        // Label19, which exists only as the ShowNetGraph check's caption.
        for (const CheckPlace& c : kChecks)
            found = found || std::string_view(c.label) == t.label;
        // A single unresolved label fails the whole check. Lookup is by the text of the name, so a
        // typo in either table stops the build.
        if (!found) return false;
    }
    return true;
}
static_assert(labelsExist(), "a text box's label names no label of the page layout");

// The page buttons stand in their own column.
consteval bool pageButtonsInColumn() {
    // Each button's Control is used directly as an index into kWidgets. That is valid because
    // inEnumOrder has already fixed kWidgets to the order of Control.
    for (const PageButtonRow& b : kPageButtons)
        if (kWidgets[static_cast<std::size_t>(b.button)].frame != F::PageButtons ||
            kWidgets[static_cast<std::size_t>(b.button)].kind != TextKind::Button)
            return false;
    // Every page button must both stand in the PageButtons frame and be of kind Button. Moving a
    // button's row to another frame, or giving it another kind, fails the build.
    return true;
}
static_assert(pageButtonsInColumn(), "a page button must be a button of the page-button column");
} // namespace

namespace pagelayout {
// Gathers, in order, the help of each schema row that has one, then each check caption's own help,
// then each page button's help. Each is passed through schema::helpText.
QStringList helpTexts() {
    QStringList out;
    for (const SchemaRow& r : schema::rows())
        if (r.help) out << schema::helpText(r.help);
    for (const CheckPlace& c : kChecks)
        if (c.captionHelp) out << schema::helpText(c.captionHelp);
    for (const PageButtonRow& b : kPageButtons)
        out << schema::helpText(b.help);
    // The same text can arrive from several rows, for example two settings that share one help.
    // removeDuplicates keeps the first occurrence and drops the later ones, so the list stays in
    // its gathering order.
    out.removeDuplicates();
    return out;
}

// Looks strings up only in the "Window" translation context, matching the
// QT_TRANSLATE_NOOP("Window", ...) marks on captions, titles, units and tooltips. Strings marked
// for the "Setting" context go through schema::helpText instead.
QString shown(const char* english) {
    // A null or empty string skips the translation lookup and becomes an empty QString. This
    // covers the nullptr captions of frames and maps and the "" unit of plain sliders.
    return english && *english ? QCoreApplication::translate("Window", english)
                               : QString::fromLatin1(english);
}

// The tables are static constexpr arrays, so the returned spans stay valid for the whole run.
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

// A linear search, stopping at the first match; oneControlEach guarantees there is at most one.
// nullptr means the setting's control is a slider or a text box instead.
const CheckPlace* check(Setting s) {
    for (const CheckPlace& p : kChecks)
        if (p.setting == s) return &p;
    return nullptr;
}

// Returns nullptr when the setting is shown by a check or a text box rather than a slider.
const SliderPlace* slider(Setting s) {
    for (const SliderPlace& p : kSliders)
        if (p.setting == s) return &p;
    return nullptr;
}

// Returns nullptr for settings shown by a check or a slider; the returned row's kind is Line,
// Multi or Combo.
const TextPlace* text(Setting s) {
    for (const TextPlace& p : kTexts)
        if (p.setting == s) return &p;
    return nullptr;
}

// Rows come in the order of kPageButtons, top to bottom, which matches the y positions of their
// widgets (0, 600, 1200 and so on).
std::span<const PageButtonRow> pageButtons() {
    return kPageButtons;
}

// Indexes without a bounds check. This relies on inEnumOrder having made row i carry Frame i, so
// every value of the enum finds its own row.
const FrameRow& frame(Frame f) {
    return kFrames[static_cast<std::size_t>(f)];
}

// Same direct indexing as frame(), valid for every Control value because kWidgets is checked to
// have one row per value in enum order.
const WidgetRow& widget(Control c) {
    return kWidgets[static_cast<std::size_t>(c)];
}

// The table holds the names as narrow literals, and each is turned into a QString with fromLatin1.
QString nameOf(Part part) {
    return QString::fromLatin1(kParts[static_cast<std::size_t>(part)].name);
}

// Direct index by PageId; for example, PageId::Maps is 4 and selects kPageFrames[4], which is
// F::Maps.
Frame pageFrame(PageId page) {
    return kPageFrames[static_cast<std::size_t>(page)];
}
} // namespace pagelayout
