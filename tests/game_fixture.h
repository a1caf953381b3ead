// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game folder with the default settings, temporary preferences and backups, for the tests that
// work on the files without a window.
#include "core/io/preferences.h"
#include "core/io/system.h"
#include "core/save/save.h"
#include "core/settings/defaults.h"
#include "testutil.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

struct GameFixture {
    QTemporaryDir root;
    QString game = root.filePath("cstrike");
    Preferences prefs{root.filePath("config")};
    Backups backups{root.filePath("backups")};
    PlainSettings settings;

    GameFixture() {
        QDir().mkpath(sys::join(game, "cl_dlls"));
        applyDefaults(settings);
    }
    QString file(const QString& name) const { return sys::join(game, name); }
    SaveOutcome save() { return saveFiles(settings, game, prefs, backups); }
    // Every game file's bytes, "-" for one that does not exist.
    QStringList state() const {
        QStringList out;
        for (const QString& n : saveFileNames())
            out << (QFileInfo::exists(file(n)) ? QString::fromLatin1(testutil::readFile(file(n)).toHex())
                                               : "-");
        return out;
    }
};
