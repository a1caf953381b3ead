// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/launch_options.h"

QString shortcutLine(const std::array<bool, 7>& options, const QString& players, const QString& ip,
                     const QString& port, const QString& map) {
    static const char* const pieces[7] = {" +sv_lan 1", " -nomaster", " -32bpp",  " -numericping",
                                          " -noipx",    " -nojoy",    " -console"};
    QString line = QStringLiteral("-game cstrike");
    for (int i = 0; i < 7; ++i)
        if (options[i]) line += QLatin1String(pieces[i]);
    if (!players.isEmpty()) line += QLatin1String(" -players ") + players;
    if (!ip.isEmpty()) line += QLatin1String(" -ip ") + ip;
    if (!port.isEmpty()) line += QLatin1String(" -port ") + port;
    if (!map.isEmpty()) line += QLatin1String(" -map ") + map;
    return line;
}
