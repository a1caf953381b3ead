// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "gui/page_layout.h"

#include <QLocale>
#include <QString>

// The value label's text for a slider value, in the user's words.
QString sliderCaption(Caption rule, const char* unit, int value, const QLocale& locale = QLocale());
