// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// What writing `after` over `before` would change in the file `fileName`, as a unified diff with
// three lines of context ("--- a/name", "+++ b/name", "@@ -l,n +l,n @@" hunks, "-", "+" and " "
// lines), in the files' own bytes: Windows-1252 stays Windows-1252, so the diff applies with `patch`. A file that does not exist is std::nullopt and
// shows as /dev/null. Empty when nothing would change.
//
// Lines are compared with their line ends and keep them in the diff, so a line whose CR LF became
// LF shows as changed, and the diff applies with `patch` to the file as it is. A last line without
// a line end is followed by "\ No newline at end of file".
//
// Only the lines from the first that differs to the last are compared. When they are too many or too
// long to compare and show (past twenty thousand lines or half a megabyte on either side, context included),
// the headers are followed by one line instead of hunks: "NAME is too large to compare line by line: N bytes
// differ from line L on, which Save would replace with M bytes", N counting the file's bytes from the first
// differing line to the end of the last, M what Save would write in their place.
QByteArray unifiedDiff(const QString& fileName, const std::optional<QByteArray>& before,
                       const std::optional<QByteArray>& after);
