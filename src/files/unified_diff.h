// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// What writing `after` over `before` would change in the file `fileName`, as a unified diff with
// three lines of context ("--- a/name", "+++ b/name", "@@ -l,n +l,n @@" hunks, "-", "+" and " "
// lines), the text decoded as the game's files are. A file that does not exist is std::nullopt and
// shows as /dev/null. Empty when nothing would change.
//
// Lines are compared with their line ends and keep them in the diff, so a line whose CR LF became
// LF shows as changed, and the diff applies with `patch` to the file as it is. A last line without
// a line end is followed by "\ No newline at end of file".
QString unifiedDiff(const QString& fileName, const std::optional<QByteArray>& before,
                    const std::optional<QByteArray>& after);
