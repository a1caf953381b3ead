// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/files/console_script.h"
#include "core/io/textfile.h"
#include "core/settings/settings.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The number a word begins with, read as the runtime's number conversion reads text: leading blanks
// skipped, optional sign, digits, optional "." and digits, optional exponent; 0 when there is none.
double numberOfWord(const QString& word);

// Rounds to the nearest whole number, halves to the even neighbour; nothing when the result does not
// fit a 16-bit signed integer (or the number is not finite).
std::optional<int> roundToInt16(double value);

// True when the word begins with a number (after blanks, a sign and a point).
bool beginsWithNumber(const QString& word);

// Runs one command of a console script on the settings: switches on/off settings on or off and sets
// numbers and texts. A value a control cannot show gives it the nearest one it can.
void applyCommand(Settings& settings, const console::Command& command);
// The same for every command of one line.
void applyAutoexecItem(Settings& settings, const QByteArray& line);
// Runs every command of a script whose key is in `only` (all of them when it is null).
void loadScript(Settings& settings, QByteArrayView script, const QSet<QByteArray>* only = nullptr);
// Whether the control of `key` shows `value` (a command's first argument) as the game takes it; false
// for a number outside the slider's range or between its steps, or an on/off word that is no 0 or 1.
bool showsExactly(const QByteArray& key, const QByteArray& value);

// Reads autoexec.cfg into the settings. When the file cannot be read nothing changes; the status says
// why.
textfile::ReadStatus readAutoexec(Settings& settings, const QString& filepath);
