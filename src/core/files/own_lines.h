// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/files/console_script.h"

#include <QByteArray>
#include <QSet>
#include <vector>

// The user's own lines of a console script: binds, aliases, exec lines, passwords, comments and every
// key the program does not write. Save keeps them, in their order and byte for byte, under one comment
// line of its own right after the banner, so that they run before the program's settings: a value a
// script of the user's sets by "exec" cannot undo what the program writes.
namespace ownlines {
// The comment line above the kept lines.
inline constexpr char kHeading[] = "// Your own lines, kept by Vantrim";

// The lines of `current` (the file as it is on disk) that are not the program's, each with its own
// line end (CR LF where the last line had none). `written` is the file as the program writes it now:
// a line is the program's when its first word (leading blanks and quotes aside, letter case ignored)
// is a key that `written` sets, or one of the keys of the same setting written in other forms
// ("drawradar"/"hideradar", gl_texturemode, gl_polyoffset, "setinfo ghosts" beside cl_lw); the
// program's banner, section comments, closing echo line, the heading above and empty lines next to
// any of the program's lines are the program's too. Empty lines between two of the user's lines stay.
QByteArray usersLines(const QByteArray& current, const QByteArray& written);
// The same with the keys that are the program's (see keyOf). A line that holds commands of both keeps
// the user's commands and its comment.
QByteArray usersLines(QByteArrayView current, const QSet<QByteArray>& ours);

// `written` with `kept` put in under the heading, after the banner and its empty lines and before the
// program's settings, with one empty line after them; `written` itself when nothing is kept.
QByteArray withUsersLines(const QByteArray& written, const QByteArray& kept);
} // namespace ownlines
