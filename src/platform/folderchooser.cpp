// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folderchooser.h"

#include <QFileDialog>

QString QtFolderChooser::choose(const QString& start) {
    // Returns an empty string when the user cancels the dialog.
    return QFileDialog::getExistingDirectory(parent_, QStringLiteral("Browse for folder"), start);
}
