// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

// Where the game is usually installed, looked up without asking the user.
//
// Every game folder (one holding cl_dlls) found for the account whose home folder is `home`, best
// first, each folder once however many links lead to it: Half-Life/cstrike in every Steam library of
// the native, Flatpak and Snap Steam (each Steam folder is a library itself, then those its
// steamapps/libraryfolders.vdf lists), then the usual dedicated server folders (SteamCMD's ~/Steam,
// ~/hlds, ~/serverfiles of the server managers).
//
// Reads a few small files only: no folder is listed, and a libraryfolders.vdf that is not a regular
// file or is larger than 1 MiB is passed over unread.
QStringList findGameFolders(const QString& home);

// The subfolder every game folder holds, and by which one is told from any other folder.
QString gameFolderMark(const QString& folder);
// Whether `folder` holds it (a dangling link of that name counts).
bool isGameFolder(const QString& folder);
