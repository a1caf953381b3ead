// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/settings.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Fields `first` to `last` of `text`, split at `delimiter` (exact comparison). Returns the whole text
// when it holds no delimiter, and empty text when either input is empty or there are too few fields.
QString GetFields(const QString& text, const QString& delimiter, int first, int last);

// The number a word begins with, read as the runtime's number conversion reads text: leading blanks
// skipped, optional sign, digits, optional "." and digits, optional exponent; 0 when there is none.
double numberOfWord(const QString& word);

// Rounds to the nearest whole number, halves to the even neighbour; nothing when the result does not
// fit a 16-bit signed integer (or the number is not finite).
std::optional<int> roundToInt16(double value);

// True when the word begins with a number (after blanks, a sign and a point).
bool beginsWithNumber(const QString& word);

// The server name of a "hostname" line or item, in its own letter case and without double quotes;
// nothing when the text is no hostname line with a value.
std::optional<QString> serverNameOf(const QString& text);

// Handles one item of autoexec.cfg: switches on/off settings on or off and sets sliders and texts.
void applyAutoexecItem(Settings& settings, const QByteArray& item);

// Reads autoexec.cfg into the settings. When the file cannot be opened, nothing changes and two lines
// are appended to state.loaderrors.
void LoadAutoexec(Settings& settings, AppState& state, const QString& filepath);
// The same for the file's bytes once read: every item in file order.
void loadAutoexecBytes(Settings& settings, QByteArray bytes);
