// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <array>

// The extra arguments for the game's shortcut: "-game cstrike", the pieces of the options that are
// on, then the fields that are not empty, copied as they stand.
QString shortcutLine(const std::array<bool, 7>& options, const QString& players, const QString& ip,
                     const QString& port, const QString& map);
