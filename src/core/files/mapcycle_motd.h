// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/io/textfile.h"
#include "core/settings/settings.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// Reads mapcycle.txt: the Maps page then shows the file's selection (official maps listed in the file
// on, the others off) and the further maps hold the other names, one a line. When the file cannot be
// read the selection stays as it is; the status says why.
textfile::ReadStatus readMapcycle(Settings& settings, const QString& path);
// The same for the file's bytes once read.
void loadMapcycleBytes(Settings& settings, QByteArray bytes);
// Reads motd.txt whole into the message of the day; when it cannot be read, the message keeps its
// text. One line end at the end of the file is not part of the text.
textfile::ReadStatus readMotd(Settings& settings, const QString& path);
// The same for the file's bytes once read.
void loadMotdBytes(Settings& settings, QByteArray bytes);

// The map rotation for a folder without one: the official maps taken in, then the box's text.
QByteArray mapcycleBytes(const Settings& settings);
// The same written over the file as it is now: its maps keep their order, a map taken out is removed
// and one taken in comes after the others; one name a line.
QByteArray mapcycleBytes(const Settings& settings, const std::optional<QByteArray>& current);
// Whether the user changed the rotation since the folder was loaded.
bool mapcycleChanged(const Settings& settings);
// Whether the user changed the message of the day.
bool motdChanged(const Settings& settings);
// The names of a map rotation, as the game reads them.
std::vector<QByteArray> mapNames(QByteArrayView data);
QByteArray motdBytes(const Settings& settings);
// Takes one line end (CR LF, LF or CR) off the end of a message of the day's bytes: Save adds it.
void chopLastLineEnd(QByteArray& bytes);
// The description of a map, maps/<map>.txt in the game folder; empty when it cannot be read.
QString mapDescription(const QString& gamePath, const QString& map);
