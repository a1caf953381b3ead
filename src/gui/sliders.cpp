// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/sliders.h"

QString sliderCaption(Caption rule, const char* unit, int value, const QLocale& locale) {
    const QString u = QString::fromLatin1(unit ? unit : "");
    switch (rule) {
    case Caption::Plain:
    case Caption::Colour:
        return QString::number(value);
    case Caption::Unit:
        return QString::number(value) + u;
    case Caption::OffAtZero:
        return value == 0 ? QStringLiteral("Off") : QString::number(value) + u;
    case Caption::Tens:
        return QString::number(value / 10 * 10);
    case Caption::Tenths: {
        // Single precision, general format with at most 7 significant digits, the user's separator.
        QLocale l = locale;
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        const float tenths = static_cast<float>(value) / 10.0f;
        return l.toString(static_cast<double>(tenths), 'g', 7) + u;
    }
    }
    return {};
}
