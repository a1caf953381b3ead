// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/settings.h"

// Gives every setting that has a default its default value, in the program's fixed order.
void LoadDefaults(Settings& settings);
