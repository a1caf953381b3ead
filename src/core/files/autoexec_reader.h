// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/files/console_script.h"
#include "core/io/textfile.h"
#include "core/files/value_forms.h"
#include "core/settings/settings.h"

#include <QByteArray>
#include <QString>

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
