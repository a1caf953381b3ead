// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list of settings. Only the schema, the page layout, the code that names one setting and the
// tests include it: a setting added here recompiles them, not every file that passes a Setting on
// (those see the declaration in schema.h).
#include "core/settings/schema.h"

#include <cstddef>

// Every setting the program edits, one value each. The schema (schema.cpp) gives each one row; the
// window's page layout places each one control.
enum class Setting : int {
    // Video
    ShowWeapon,
    ShowFps,
    ShowRadar,
    HighQualityModels,
    ZTrick,
    TrilinearFiltering,
    DecalFlickerFix,
    // Client
    ShowNetGraph,
    NetGraphPosition,
    ConnectionSettings,
    TextRed,
    TextGreen,
    TextBlue,
    Rate,
    UpdateRate,
    CommandRate,
    LagCompensation,
    ClientAnimation,
    BloodPrediction,
    AllowUpload,
    AllowDownload,
    DownloadInGame,
    FastSwitch,
    MessageTime,
    DeathMessageTime,
    MaxFps,
    // Server
    ServerName,
    MaxShells,
    MaxSmokePuffs,
    GhostFrequency,
    MaxDecals,
    SendVelocity,
    LowLag,
    FriendlyFire,
    FriendlyGrenadeDamage,
    Flashlight,
    FallDamage,
    Footsteps,
    ForceChaseCam,
    ChaseCam,
    LogFile,
    LogMessages,
    BombTimer,
    FreezeTime,
    MapVoteRatio,
    DecalFrequency,
    AutoKick,
    AutoTeamBalance,
    TeamKillPunish,
    Cheats,
    Pausable,
    AutoAim,
    ServerLagCompensation,
    MaxHostageKills,
    TeamDifference,
    RestartRound,
    TimeLimit,
    RoundTime,
    MaxUnlag,
    UnlagSamples,
    MessageOfTheDay,
    // The map rotation: the official maps, then the further ones
    MapAsForest,
    MapAsOilrig,
    MapAsTundra,
    MapCs747,
    MapCsAssault,
    MapCsBackalley,
    MapCsDocks,
    MapCsEstate,
    MapCsItaly,
    MapCsMilitia,
    MapCsSiege,
    MapDeAztec,
    MapDeCbble,
    MapDeDust,
    MapDeNuke,
    MapDeProdigy,
    MapDeRailroad,
    MapDeTrain,
    MapEsTrinity,
    FurtherMaps,
    // Launch options
    Lan,
    Master,
    Colours32,
    NumericPing,
    NoIpx,
    NoJoystick,
    Console,
    MaxPlayers,
    IpAddress,
    Port,
    StartMap,
};
constexpr std::size_t kSettingCount = static_cast<std::size_t>(Setting::StartMap) + 1;

// The official maps stand together.
constexpr std::size_t kOfficialMapCount = indexOf(Setting::MapEsTrinity) - indexOf(Setting::MapAsForest) + 1;
