// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/settings.h"

#include <QByteArray>
#include <QString>

// The three console scripts, byte for byte.
QByteArray autoexecCfg(const Settings& settings);
// server.cfg and listenserver.cfg are the same bytes.
QByteArray serverCfg(const Settings& settings);

// The server name as the hostname line carries it: in double quotes when it holds ";" or ",".
QString serverNameValue(const QString& name);
// Ghost frequency slider value (tenths) as the file writes it: shortest decimal form, "." always.
QString ghostFrequencyText(int sliderValue);
// "1", "2" or "3" for the net graph position box's text; any other text gives "1".
QString netGraphPosValue(const QString& boxText);
