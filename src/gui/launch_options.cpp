// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/launch_options.h"

QString shortcutLine(const Settings& s) {
    QString line = QStringLiteral("-game cstrike");
    // Pieces are joined with nothing between them, so any spacing comes from each row's
    // launchArgument itself.
    for (const Setting option : schema::launchOptions())
        if (s.isOn(option)) line += QLatin1String(schema::row(option).launchArgument);
    for (const Setting text : schema::launchTexts())
        if (const QString value = s.text(text); !value.isEmpty())
            line += QLatin1String(schema::row(text).launchArgument) + value;
    return line;
}
