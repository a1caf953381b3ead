// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/schema.h"

#include "core/settings/setting.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QtGlobal>

namespace {
using enum Setting;
using K = Kind;
using St = Store;
using Se = Section;
using F = Form;
// Short names for the two defaults the rows below pass; a row that names no `.def` keeps whatever
// SchemaRow itself gives it, and applyDefaults then leaves that setting alone when it is
// Untouched.
constexpr Default On = Default::On, Off = Default::Off;

// An on/off setting of the console scripts.
constexpr SchemaRow onOff(Setting s, const char* key, Section section, Default def, const char* help,
                          Form form = F::Plain) {
    // An on/off row sets no min, max or initial: the designated initializer leaves every field it
    // does not name at SchemaRow's default member value, or value-initialized, as the language
    // rules give it.
    return {.setting = s,
            .key = key,
            .kind = K::OnOff,
            .store = St::Scripts,
            .section = section,
            .form = form,
            .def = def,
            .help = help};
}

// A number of the console scripts: range, value before reading, default.
constexpr SchemaRow number(Setting s, const char* key, Section section, int min, int max, int initial,
                           int def, const char* help, Form form = F::Plain) {
    // A number row always carries `Default::On`, so applyDefaults writes `defaultNumber` for it.
    // For example, Rate is made with range 1500..20000, starts at 1500 before anything is read,
    // and is set to 2500 by applyDefaults.
    return {.setting = s,
            .key = key,
            .kind = K::Number,
            .store = St::Scripts,
            .section = section,
            .form = form,
            .min = min,
            .max = max,
            .initial = initial,
            .defaultNumber = def,
            .def = Default::On,
            .help = help};
}

// The three text-colour rows share one store and one section, both TextColour, which
// sectionsMatchStores accepts because TextColour counts as a script store there.
constexpr SchemaRow colour(Setting s, const char* key, const char* help) {
    // Only the top of the range and the default are named (255 each); min and initial come from
    // SchemaRow's own defaults, and numbersInRange checks them against the 255 at build time.
    return {.setting = s,
            .key = key,
            .kind = K::Number,
            .store = St::TextColour,
            .section = Se::TextColour,
            .max = 255,
            .defaultNumber = 255,
            .def = Default::On,
            .help = help};
}

// One help text shared by every map row and by FurtherMaps. QT_TRANSLATE_NOOP only marks the
// English text for extraction under the "Setting" context; helpText translates it at run time.
constexpr const char* kMapHelp =
    QT_TRANSLATE_NOOP("Setting", " Set maps to be included in the mapcycle.txt. If there are some maps you "
                                 "don't like, simply remove them");

// A map row has no section, as sectionsMatchStores demands for any store other than Scripts and
// TextColour.
constexpr SchemaRow map(Setting s, const char* name) {
    // Every listed map defaults to on, so applyDefaults puts each of them into the cycle.
    return {.setting = s, .key = name, .kind = K::OnOff, .store = St::MapCycle, .def = On, .help = kMapHelp};
}

// A launch option: its preference key and the piece it adds to the shortcut's line while it is on.
constexpr SchemaRow launch(Setting s, const char* key, const char* argument, const char* help) {
    // Launch options default to off. Each argument given below begins with a space, so the pieces
    // follow one another on the line, and launchRowsHaveArgument requires this row to carry one.
    return {.setting = s,
            .key = key,
            .kind = K::OnOff,
            .store = St::LaunchOption,
            .def = Off,
            .help = help,
            .launchArgument = argument};
}

// A launch text has no section and no Form; scriptTextsHaveForm passes it because its store is
// LaunchText, not Scripts. `max` is passed through as given (StartMap passes 0).
constexpr SchemaRow launchText(Setting s, const char* key, const char* argument, int max, const char* initial,
                               const char* def, const char* help) {
    // `defaultText` is a non-null pointer for every launch text made here, so applyDefaults always
    // writes it; MaxPlayers, for one, is set to "8".
    return {.setting = s,
            .key = key,
            .kind = K::Text,
            .store = St::LaunchText,
            .max = max,
            .initialText = initial,
            .defaultText = def,
            .help = help,
            .launchArgument = argument};
}

// The row order is the order applyDefaults walks, the window's order. Rows that fit no helper are
// written out in full: ConnectionSettings names no `.def`, so applyDefaults leaves it; ServerName
// names no `defaultText`, so applyDefaults leaves it too, yet it still needs its Form for
// scriptTextsHaveForm.
constexpr SchemaRow kRows[] = {
    // Video
    onOff(ShowWeapon, "r_drawviewmodel", Se::Video, On,
          QT_TRANSLATE_NOOP("Setting", " Show weapon in front of you.")),
    onOff(ShowFps, "cl_showfps", Se::Video, Off,
          QT_TRANSLATE_NOOP("Setting", " Show you Frames Per Second in the upper left corner.")),
    onOff(ShowRadar, "drawradar", Se::Video, On, QT_TRANSLATE_NOOP("Setting", " Show radar."), F::Radar),
    onOff(HighQualityModels, "cl_himodels", Se::Video, Off,
          QT_TRANSLATE_NOOP("Setting", " Enable high quality actors. Might be buggy on some systems.")),
    onOff(ZTrick, "gl_ztrick", Se::Video, Off,
          QT_TRANSLATE_NOOP(
              "Setting",
              " Saves fillrate, but might not be noticeable on TNT or better cards. Textures may flicker if "
              "enabled.")),
    onOff(TrilinearFiltering, "gl_texturemode", Se::Video, Off,
          QT_TRANSLATE_NOOP("Setting",
                            " Enable trilinear filtering for better image quality. Slight performance loss."),
          F::TextureMode),
    onOff(DecalFlickerFix, "gl_polyoffset", Se::Video, Off,
          QT_TRANSLATE_NOOP(
              "Setting",
              " Try to enable this if you have problems with decal-flickering. Otherwise, leave off."),
          F::PolyOffset),
    // Client
    onOff(ShowNetGraph, "net_graph", Se::ClientView, Off,
          QT_TRANSLATE_NOOP(
              "Setting",
              " Show netgraph. Shows a lot of useful info about your connection. Is however a _massive_ "
              "performance hit!")),
    {.setting = NetGraphPosition,
     .key = "net_graphpos",
     .kind = K::Text,
     .store = St::Scripts,
     .section = Se::ClientView,
     .form = F::NetGraphPlace,
     .initialText = kNetGraphPlaces[0],
     .defaultText = kNetGraphPlaces[0],
     .help = QT_TRANSLATE_NOOP("Setting", " Set where you want the netgraph to be displayed")},
    {.setting = ConnectionSettings,
     .key = "showconnection",
     .kind = K::OnOff,
     .store = St::WindowState,
     .help = QT_TRANSLATE_NOOP(
         "Setting",
         " If not enabled, no connection settings will be saved, and older preferences set with this "
         "program will go away =).")},
    colour(TextRed, "scrollred", QT_TRANSLATE_NOOP("Setting", " Sets the amount of red in the text-color")),
    colour(TextGreen, "scrollgreen",
           QT_TRANSLATE_NOOP("Setting", " Sets the amount of green in the text-color")),
    colour(TextBlue, "scrollblue",
           QT_TRANSLATE_NOOP("Setting", " Sets the amount of blue in the text-color")),
    number(Rate, "rate", Se::Connection, 1500, 20000, 1500, 2500,
           QT_TRANSLATE_NOOP("Setting", " Set the datarate at any given time.")),
    number(UpdateRate, "cl_updaterate", Se::Connection, 10, 50, 10, 20,
           QT_TRANSLATE_NOOP("Setting", " Set the update rate from server.")),
    number(CommandRate, "cl_cmdrate", Se::Connection, 10, 50, 10, 30,
           QT_TRANSLATE_NOOP("Setting", " Set the update rate to server.")),
    onOff(LagCompensation, "cl_lc", Se::Connection, On,
          QT_TRANSLATE_NOOP("Setting", " Use lag compensation.")),
    onOff(ClientAnimation, "cl_lw", Se::Connection, On,
          QT_TRANSLATE_NOOP("Setting",
                            " Determines whether the action must be validiated by server before it happens."),
          F::Ghosts),
    onOff(BloodPrediction, "cl_lb", Se::Connection, Off,
          QT_TRANSLATE_NOOP("Setting", " Use blod and gib prediction.")),
    onOff(AllowUpload, "cl_allowupload", Se::Transfer, On,
          QT_TRANSLATE_NOOP("Setting", " Allow upload to server.")),
    onOff(AllowDownload, "cl_allowdownload", Se::Transfer, On,
          QT_TRANSLATE_NOOP("Setting", " Allow download from server.")),
    onOff(DownloadInGame, "cl_download_ingame", Se::Transfer, On,
          QT_TRANSLATE_NOOP("Setting",
                            " Allow download in-game from server. Modem users should disable this.")),
    onOff(FastSwitch, "hud_fastswitch", Se::ClientHud, Off,
          QT_TRANSLATE_NOOP("Setting", " Change weapon instantly, instead of waiting until you press fire. "
                                       "Menu with more than 1 item will "
                                       "see no change.")),
    number(
        MessageTime, "hud_saytext_time", Se::ClientHud, 1, 30, 1, 6,
        QT_TRANSLATE_NOOP("Setting", " Set how long messages will remain on screen before they dissapear.")),
    number(DeathMessageTime, "hud_deathnotice_time", Se::ClientHud, 1, 30, 1, 6,
           QT_TRANSLATE_NOOP("Setting",
                             " Set how long death massages will remain on screen before they dissapear.")),
    number(MaxFps, "fps_max", Se::ClientHud, 20, 100, 20, 72,
           QT_TRANSLATE_NOOP("Setting", " Set max fps allowed to be rendered. Set to maximum.")),
    // Server
    {.setting = ServerName,
     .key = "hostname",
     .kind = K::Text,
     .store = St::Scripts,
     .section = Se::ServerRules,
     .form = F::ServerName,
     .max = 30,
     .initialText = "CS_server",
     .help = QT_TRANSLATE_NOOP("Setting", " Set the name of your server")},
    number(MaxShells, "max_shells", Se::ServerRules, 0, 999, 1, 150,
           QT_TRANSLATE_NOOP("Setting", " Set how many shells that can be visible.")),
    number(MaxSmokePuffs, "max_smokepuffs", Se::ServerRules, 0, 999, 1, 150,
           QT_TRANSLATE_NOOP("Setting", " Set how many smokepuffs that can be visible.")),
    number(GhostFrequency, "mp_ghostfrequency", Se::ServerRules, 1, 50, 1, 1,
           QT_TRANSLATE_NOOP("Setting",
                             " Set how often ghostposition shall be updated. Higher rate reduce lag."),
           F::Tenths),
    number(MaxDecals, "mp_decals", Se::ServerRules, 1, 1000, 1, 300,
           QT_TRANSLATE_NOOP("Setting",
                             " Set how many decals (bulletholes, explosions etc.) that can be visible.")),
    onOff(SendVelocity, "sv_sendvelocity", Se::ServerRules, Off,
          QT_TRANSLATE_NOOP("Setting", " Enable advanced decals/physics. Use this only if you've got a fast "
                                       "server with a good connection.")),
    onOff(
        LowLag, "mp_lowlag", Se::ServerRules, Off,
        QT_TRANSLATE_NOOP(
            "Setting", " Restrict bulletsparks. Servers connected @ cabel-speed and below should use this.")),
    onOff(
        FriendlyFire, "mp_friendlyfire", Se::ServerRules, On,
        QT_TRANSLATE_NOOP("Setting", " Toggle friendly fire. If enabled, you can kill or injure team-mates")),
    onOff(
        FriendlyGrenadeDamage, "mp_friendly_grenade_damage", Se::ServerRules, On,
        QT_TRANSLATE_NOOP(
            "Setting",
            " Toggle friendly grenade-damage. If enabled, you can kill or injure team-mates with grenades.")),
    onOff(Flashlight, "mp_flashlight", Se::ServerRules, On,
          QT_TRANSLATE_NOOP("Setting", " Let clients use flashlight.")),
    onOff(FallDamage, "mp_falldamage", Se::ServerRules, On,
          QT_TRANSLATE_NOOP("Setting", " Toggle realistic falling damage.")),
    onOff(Footsteps, "mp_footsteps", Se::ServerRules, On,
          QT_TRANSLATE_NOOP("Setting", " If enabled clients will hear other players footsteps.")),
    onOff(ForceChaseCam, "mp_forcechasecam", Se::ServerRules, On,
          QT_TRANSLATE_NOOP("Setting", " Force chasecam makes it possible to follow only your own team's "
                                       "players, preventing cheating in "
                                       "LAN games.")),
    onOff(ChaseCam, "mp_chasecam", Se::ServerRules, On,
          QT_TRANSLATE_NOOP("Setting", "Limit observers to chasemode, not allowing them to 'ghost' around.")),
    onOff(LogFile, "mp_logfile", Se::ServerRules, On,
          QT_TRANSLATE_NOOP("Setting", " Log events on your server.")),
    onOff(LogMessages, "mp_logmessages", Se::ServerRules, Off,
          QT_TRANSLATE_NOOP("Setting", " Include chatmessages in log.")),
    number(BombTimer, "mp_c4timer", Se::ServerRules, 15, 90, 15, 45,
           QT_TRANSLATE_NOOP("Setting", " Set the time from C4 bomb placement until detonation.")),
    number(
        FreezeTime, "mp_freezetime", Se::ServerRules, 0, 60, 0, 6,
        QT_TRANSLATE_NOOP(
            "Setting",
            " Set the time players are frozen at start of round. Allowing you to buy weapons and equipment "
            "before action.")),
    number(MapVoteRatio, "mp_mapvoteratio", Se::ServerRules, 1, 100, 1, 60,
           QT_TRANSLATE_NOOP(
               "Setting",
               " Set how many percent of players must vote for a map before the server changes to that map."),
           F::Fraction),
    number(DecalFrequency, "decalfrequency", Se::ServerRules, 1, 180, 1, 60,
           QT_TRANSLATE_NOOP("Setting", " Set how often clients can spray their logo.")),
    onOff(AutoKick, "mp_autokick", Se::ServerRules, On,
          QT_TRANSLATE_NOOP("Setting", " Autokick disruptive players.")),
    onOff(AutoTeamBalance, "mp_autoteambalance", Se::ServerRules, On,
          QT_TRANSLATE_NOOP("Setting", " Force clients to join team with less players.")),
    onOff(TeamKillPunish, "mp_tkpunish", Se::ServerRules, Off,
          QT_TRANSLATE_NOOP("Setting",
                            " Force players that kill one or more team-mates to skip the next round.")),
    onOff(Cheats, "sv_cheats", Se::ServerRules, Off,
          QT_TRANSLATE_NOOP("Setting", " Allow clients to use cheats. Not recommended.")),
    onOff(Pausable, "pausable", Se::ServerRules, Off,
          QT_TRANSLATE_NOOP("Setting", " Allow users to pause game. Not recommended.")),
    onOff(AutoAim, "sv_aim", Se::ServerRules, Off,
          QT_TRANSLATE_NOOP("Setting", " Enable client auto-aim. Not recommended.")),
    onOff(ServerLagCompensation, "sv_unlag", Se::LagCompensation, On,
          QT_TRANSLATE_NOOP("Setting", " Use lag compensation to make gameplay less choppy. Leave on.")),
    number(MaxHostageKills, "mp_hostagepenalty", Se::ServerRules, 0, 4, 0, 2,
           QT_TRANSLATE_NOOP("Setting",
                             " Set how many hostagekills a client can do before kicked from server.")),
    number(
        TeamDifference, "mp_limitteams", Se::ServerRules, 0, 8, 0, 2,
        QT_TRANSLATE_NOOP("Setting", " Set how many players team1 can have more than team2, or vice versa.")),
    number(RestartRound, "sv_restartround", Se::ServerRules, 0, 600, 0, 0,
           QT_TRANSLATE_NOOP(
               "Setting", " Set how long between total re-setting of the game, including frags, money etc.")),
    number(TimeLimit, "mp_timelimit", Se::ServerRules, 10, 300, 10, 20,
           QT_TRANSLATE_NOOP("Setting", " Set the time between forcing level change.")),
    number(RoundTime, "mp_roundtime", Se::ServerRules, 3, 15, 3, 5,
           QT_TRANSLATE_NOOP("Setting", " Set roundtime.")),
    number(
        MaxUnlag, "sv_maxunlag", Se::LagCompensation, 1, 1000, 1, 500,
        QT_TRANSLATE_NOOP("Setting", " Set the maximum time CS' 'anti-lag' code will attempt to avoid lag.")),
    number(UnlagSamples, "sv_unlagsamples", Se::LagCompensation, 1, 5, 1, 1,
           QT_TRANSLATE_NOOP(
               "Setting",
               " Set how many packets CS is calculating the clients ping. Optimal is usually 1 or 2.")),
    {.setting = MessageOfTheDay,
     .key = "motd",
     .kind = K::Lines,
     .store = St::Motd,
     .help = QT_TRANSLATE_NOOP(
         "Setting",
         " Set 'Message of the day'. That means the message clients get when they join your server.")},
    // Maps
    map(MapAsForest, "as_forest"),
    map(MapAsOilrig, "as_oilrig"),
    map(MapAsTundra, "as_tundra"),
    map(MapCs747, "cs_747"),
    map(MapCsAssault, "cs_assault"),
    map(MapCsBackalley, "cs_backalley"),
    map(MapCsDocks, "cs_docks"),
    map(MapCsEstate, "cs_estate"),
    map(MapCsItaly, "cs_italy"),
    map(MapCsMilitia, "cs_militia"),
    map(MapCsSiege, "cs_siege"),
    map(MapDeAztec, "de_aztec"),
    map(MapDeCbble, "de_cbble"),
    map(MapDeDust, "de_dust"),
    map(MapDeNuke, "de_nuke"),
    map(MapDeProdigy, "de_prodigy"),
    map(MapDeRailroad, "de_railroad"),
    map(MapDeTrain, "de_train"),
    map(MapEsTrinity, "es_trinity"),
    {.setting = FurtherMaps, .key = "maps", .kind = K::Lines, .store = St::MapCycle, .help = kMapHelp},
    // Launch options
    launch(Lan, "Lan", " +sv_lan 1",
           QT_TRANSLATE_NOOP("Setting", " Toggle playing LAN game or internet game.")),
    launch(Master, "Master", " -nomaster",
           QT_TRANSLATE_NOOP("Setting", " Register server at WON. Uncheck if you play LAN game.")),
    launch(Colours32, "32bit", " -32bpp",
           QT_TRANSLATE_NOOP("Setting", " Use 32-bit rendering. Performance hit for older video cards.")),
    launch(NumericPing, "NumericPing", " -numericping",
           QT_TRANSLATE_NOOP("Setting", " Show numeric ping instead if the dots that are default.")),
    launch(NoIpx, "NoIPX", " -noipx", QT_TRANSLATE_NOOP("Setting", " Disable IPX support.")),
    launch(NoJoystick, "NoJoy", " -nojoy", QT_TRANSLATE_NOOP("Setting", " Disable joystick support.")),
    launch(Console, "Console", " -console",
           QT_TRANSLATE_NOOP("Setting", " Enable console/disable intro movies.")),
    launchText(IpAddress, "Ip", " -ip ", 16, "", "",
               QT_TRANSLATE_NOOP("Setting", " Set the IP address. Optional.")),
    launchText(Port, "Port", " -port ", 6, "", "",
               QT_TRANSLATE_NOOP("Setting", " Set the port number. Optional.")),
    launchText(StartMap, "Map", " -map ", 0, "", "",
               QT_TRANSLATE_NOOP("Setting", " Set the default startup map. Optional.")),
    launchText(MaxPlayers, "Players", " -players ", 2, "8", "8",
               QT_TRANSLATE_NOOP("Setting", " Set the maximum number of players.")),
};

// Every setting has exactly one row: a setting added to the enum without a row, or given two, stops
// the build here.
consteval bool oneRowEach() {
    // One counter per setting, all starting at zero, indexed the same way kBySetting is.
    std::array<int, kSettingCount> seen{};
    // Each row adds one to its setting's counter, so a setting given two rows ends at 2.
    for (const SchemaRow& r : kRows)
        ++seen[indexOf(r.setting)];
    // A counter left at 0 (a setting with no row) or above 1 (a duplicate) makes the whole check
    // false and fails the static_assert.
    for (int n : seen)
        if (n != 1) return false;
    // Passing also means kRows holds exactly kSettingCount rows, which count() relies on.
    return true;
}
// Being consteval, the check runs only inside the compiler; nothing of it is left at run time.
static_assert(oneRowEach(), "every Setting needs exactly one schema row");

// Numbers start inside their range and default inside it.
consteval bool numbersInRange() {
    // Only number rows are checked; besides the first value and the default, an empty range (min
    // above max) is caught. MaxShells, for one, is range 0..999 with initial 1 and default 150,
    // and passes.
    for (const SchemaRow& r : kRows)
        if (r.kind == Kind::Number && (r.initial < r.min || r.initial > r.max || r.defaultNumber < r.min ||
                                       r.defaultNumber > r.max || r.min > r.max))
            return false;
    // Rows of other kinds keep whatever min and max they have without being checked here.
    return true;
}
// Together with the helpers this lets the window and the reader of the files trust a number row's
// range without clamping its first value.
static_assert(numbersInRange(), "a number's first value and default lie in its range");

// Only the console scripts' settings have a place in them.
consteval bool sectionsMatchStores() {
    // The two sides compare as booleans: a section must be set exactly when the store is Scripts
    // or TextColour. A map or launch row given a section fails, and so does a script row left
    // without one.
    for (const SchemaRow& r : kRows)
        if ((r.section != Section::None) != (r.store == Store::Scripts || r.store == Store::TextColour))
            return false;
    // Every row passed both ways.
    return true;
}
// Breaking the rule stops the build with this message.
static_assert(sectionsMatchStores(), "a script setting needs a section, and only it");

// The command line and the files find a setting by its key, without regard to case.
constexpr bool sameKey(const char* a, const char* b) {
    // Folds only the ASCII letters A to Z; every other byte is compared as it is. It is constexpr
    // so that keysUnique can call it at build time.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    // Walks both keys while neither has reached its end, stopping at the first byte that differs
    // after folding.
    for (; *a && *b; ++a, ++b)
        if (lower(*a) != lower(*b)) return false;
    // Equal only when both keys ended together: "Lan" against "lan" gives true, "map" against
    // "maps" ends with '\0' against 's' and gives false.
    return *a == *b;
}
// Keys must differ across all stores, not just within one: a map named like a console variable, or
// a launch key equal to a map, would fail here too.
consteval bool keysUnique() {
    // Compares every pair once, j always past i; this costs about n²/2 comparisons, all at build
    // time.
    for (std::size_t i = 0; i < std::size(kRows); ++i)
        for (std::size_t j = i + 1; j < std::size(kRows); ++j)
            if (sameKey(kRows[i].key, kRows[j].key)) return false;
    // No two keys match, so find can return the first match it meets without missing another.
    return true;
}
// The build stops with this message when two keys match.
static_assert(keysUnique(), "two schema rows have the same key (letter case aside)");

// A text of the console scripts is written in a form of its own (quoted, or a number for its text):
// with none, the writer would take it for a number.
consteval bool scriptTextsHaveForm() {
    // Only script texts need a Form: NetGraphPosition has NetGraphPlace and ServerName has
    // ServerName, so both pass; launch texts are in another store and are not checked.
    for (const SchemaRow& r : kRows)
        if (r.store == Store::Scripts && r.kind == Kind::Text && r.form == Form::Plain) return false;
    // Every script text row names a Form other than Plain.
    return true;
}
// The build stops here when one is missing.
static_assert(scriptTextsHaveForm(), "a text setting of the console scripts needs a Form");

// A launch option or text adds its piece to the shortcut's line; no other setting has one.
consteval bool launchRowsHaveArgument() {
    // Compared as booleans, both ways: a launch row without an argument fails, and any other row
    // whose `launchArgument` does not come out null fails as well.
    for (const SchemaRow& r : kRows)
        if ((r.store == Store::LaunchOption || r.store == Store::LaunchText) != (r.launchArgument != nullptr))
            return false;
    // The rule holds for every row.
    return true;
}
// Names both directions of the rule in the build error.
static_assert(launchRowsHaveArgument(),
              "every launch option and text, and only they, need a launch argument");

// Maps each setting to its row, so row() is a single index instead of a search. oneRowEach
// guarantees every slot gets filled, and the pointers point into kRows, which lasts as long as the
// program.
const std::array<const SchemaRow*, kSettingCount> kBySetting = [] {
    // Slots start as null pointers and are each filled below.
    std::array<const SchemaRow*, kSettingCount> by{};
    // Rows are placed by their setting's index, not by their place in kRows.
    for (const SchemaRow& r : kRows)
        by[indexOf(r.setting)] = &r;
    // The lambda is called on the spot, so kBySetting is simply the finished array.
    return by;
}();

// Lists every setting from First to Last, both included, by their places in the enum; the result
// follows the enum's order, not the order of kRows.
template <Setting First, Setting Last> constexpr auto settingsFrom() {
    // The size is fixed at compile time from the two indexes; for example, First at index 4 and
    // Last at index 6 gives three settings.
    std::array<Setting, indexOf(Last) - indexOf(First) + 1> out{};
    // Each slot takes the setting whose index lies that far past First.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<Setting>(indexOf(First) + i);
    // Returned by value as a constexpr array, so the constants below own their storage.
    return out;
}
// The official maps run from MapAsForest to MapEsTrinity in the enum.
constexpr auto kMaps = settingsFrom<MapAsForest, MapEsTrinity>();
// The on/off launch options run from Lan to Console in the enum.
constexpr auto kLaunchOptions = settingsFrom<Lan, Console>();
// Starts at MaxPlayers and ends at StartMap, so the launch texts come in the enum's order, which
// differs from the order their rows have in kRows.
constexpr auto kLaunchTexts = settingsFrom<MaxPlayers, StartMap>();
// Listed red, green, blue.
constexpr Setting kTextColour[] = {TextRed, TextGreen, TextBlue};
} // namespace

namespace schema {
// Turns a row's marked English help into the text for the language loaded now.
QString helpText(const char* english) {
    // A null pointer gives an empty text; otherwise the lookup uses the same "Setting" context the
    // rows were marked with, and Qt hands back the English text unchanged when no translation is
    // found.
    return english ? QCoreApplication::translate("Setting", english) : QString();
}

// Every row in the window's order, the order applyDefaults walks.
std::span<const SchemaRow> rows() {
    // The span views the static kRows array, so it stays valid for the whole run.
    return kRows;
}

// Every setting has a row (oneRowEach), so the pointer read here is never null.
const SchemaRow& row(Setting s) {
    // One index into kBySetting, no search.
    return *kBySetting[indexOf(s)];
}

// The number of settings, which equals the number of rows because each setting has exactly one.
std::size_t count() {
    return kSettingCount;
}

// The official maps in enum order, over a static array that lasts as long as the program.
std::span<const Setting> officialMaps() {
    return kMaps;
}

// The on/off launch options, from Lan to Console in enum order.
std::span<const Setting> launchOptions() {
    return kLaunchOptions;
}

// The launch texts, from MaxPlayers to StartMap in enum order.
std::span<const Setting> launchTexts() {
    return kLaunchTexts;
}

// The one setting kept in the window state whose help says that, while it is off, no connection
// settings are saved.
Setting connectionSwitch() {
    return ConnectionSettings;
}

// The three colour settings, red, green and blue, in that order.
std::span<const Setting> textColour() {
    return kTextColour;
}

// Finds a row by its key in any letter case, as the command line and the files give it; an unknown
// key gives null.
const SchemaRow* find(std::string_view key) {
    // A straight scan in row order; keysUnique leaves at most one row that can match an ASCII key.
    for (const SchemaRow& r : kRows)
        if (QByteArrayView(key).compare(QByteArrayView(r.key), Qt::CaseInsensitive) == 0) return &r;
    // No row has this key.
    return nullptr;
}
} // namespace schema
