// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/files/console_script.h"
#include "core/settings/settings.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <vector>

// The line the program writes for one setting.
struct SettingLine {
    QByteArray key;                // the console key ("drawradar" stands for the radar's two commands)
    QString value;                 // the window's value
    bool written = true;           // false: the window's value writes no line
    std::vector<Setting> settings; // the settings it shows (see Settings::changed)
};

// The three console scripts as the program writes them for a folder without them, byte for byte.
QByteArray autoexecCfg(const Settings& settings);
// server.cfg and listenserver.cfg.
QByteArray serverCfg(const Settings& settings);

// The same for a folder that has scripts: `ends` is what the game's run of this script ends with, key
// by key (the whole run, the scripts it runs by "exec" included), and `file` the script's name. A
// setting the user did not change keeps that value, as the script that set it spells it (with the
// comment of its line when it stood in `file`); a changed one gets the window's value.
QByteArray autoexecCfg(const Settings& settings, const console::HeldValues& ends,
                       const QString& file = QStringLiteral("autoexec.cfg"));
QByteArray serverCfg(const Settings& settings, const console::HeldValues& ends, const QString& file);

// The keys whose lines are the program's in autoexec.cfg (as the settings are now) and server.cfg.
QSet<QByteArray> autoexecKeys(const Settings& settings);
QSet<QByteArray> serverKeys();
// `keys` with the other commands of the same settings: "hideradar" beside "drawradar", the two video
// lines written only while on, "setinfo ghosts" beside cl_lw.
QSet<QByteArray> withOtherForms(QSet<QByteArray> keys);
// The keys autoexec.cfg writes that the server scripts do not, the connection settings included.
QSet<QByteArray> clientKeys();

// The server name as the hostname line carries it: in double quotes unless it is one word of letters,
// digits and signs the console takes as they are.
QString serverNameValue(const QString& name);
// The same as bytes: UTF-8 where `before` (the line's arguments the file held) was UTF-8 or the name
// needs it, else Windows-1252.
QByteArray serverNameBytes(const QString& name, const QByteArray& before);
// Ghost frequency slider value (tenths) as the file writes it: shortest decimal form, "." always.
QString ghostFrequencyText(int sliderValue);
// The map vote ratio slider's percentage as the fraction the game reads: "0.6" for 60.
QString mapVoteRatioText(int percent);
// "1", "2" or "3" for the net graph position box's text; any other text gives "1".
QString netGraphPosValue(const QString& boxText);
