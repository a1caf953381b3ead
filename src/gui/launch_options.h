// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/settings/settings.h"

#include <QString>

// The extra arguments for the game's shortcut: "-game cstrike", the pieces of the launch options that
// are on, then those of the launch texts that are not empty, each followed by the text as it stands
// (each row's launchArgument, in the order of schema::launchOptions() and launchTexts()).
QString shortcutLine(const Settings& settings);
