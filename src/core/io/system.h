// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Small services of the operating system.
namespace sys {
// True when a folder or file of that name exists.
bool pathExists(const QString& path);
// The folder that holds the program's data (its `img` folder): beside the executable in the build
// tree, ../share/vantrim when installed.
QString programFolder();
// Overrides programFolder(), for tests.
void setProgramFolder(const QString& folder);
// Joins a folder and a name with the platform's separator.
QString join(const QString& folder, const QString& name);
} // namespace sys
