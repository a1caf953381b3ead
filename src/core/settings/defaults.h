// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/settings/settings.h"

// Gives every setting that has a default its default value, in the schema's order.
void applyDefaults(Settings& settings);
