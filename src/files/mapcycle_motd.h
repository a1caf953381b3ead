// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/settings.h"

#include <QByteArray>
#include <QString>

// Reads mapcycle.txt: the Maps page then shows the file's selection (official maps listed in the file
// on, the others off) and txtextramaps holds the other names, one a line. When the file cannot be
// opened the selection stays as it is and the problem is reported once per run.
void LoadMapcycle(Settings& settings, AppState& state, const QString& path);
// The same for the file's bytes once read.
void loadMapcycleBytes(Settings& settings, QByteArray bytes);
// Reads motd.txt whole into txtmotd; when it cannot be read, txtmotd keeps its text and a line is
// appended to state.loaderrors. One line end at the end of the file is not part of the text.
void LoadMotd(Settings& settings, AppState& state, const QString& path);
// Shows a map description in txtmapinfo; empty when the file cannot be read.
void ReadTextFile(Settings& settings, const QString& path);

QByteArray mapcycleBytes(const Settings& settings);
QByteArray motdBytes(const Settings& settings);
