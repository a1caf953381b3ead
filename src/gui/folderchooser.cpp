// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/folderchooser.h"

#include "gui/page_layout.h"

#include <QFileDialog>
#include <QUrl>

QString QtFolderChooser::choose(const QString& start, const QStringList& places) {
    const QString title = pagelayout::shown(QT_TRANSLATE_NOOP("Window", "Browse for folder"));
    if (places.isEmpty()) return QFileDialog::getExistingDirectory(parent_, title, start);
    // The static helper has no side bar to set; the same dialog, built by hand, does.
    QFileDialog dialog(parent_, title, start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    QList<QUrl> urls = dialog.sidebarUrls();
    for (const QString& place : places)
        if (!urls.contains(QUrl::fromLocalFile(place))) urls << QUrl::fromLocalFile(place);
    dialog.setSidebarUrls(urls);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}
