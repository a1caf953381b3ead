// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QStringList>

// Steam's list of its libraries, steamapps/libraryfolders.vdf: Valve's key-value text. A value or a
// key is a quoted string ("..." with \\ \" \n \t escapes) or an unquoted token; a key followed by
// braces holds a section; "//" starts a comment; a token in brackets after a value ([$WIN32]) is a
// platform condition.
namespace steam {
// The library folders the text lists, in its order: the "path" values of the sections under
// "libraryfolders" and, as older files have them, numbered values ("1" "/path") directly under it.
// Never fails: on bad or cut-off input it returns what it could read before the fault.
QStringList libraryPaths(const QByteArray& vdf);
} // namespace steam
