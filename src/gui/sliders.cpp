// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/sliders.h"

#include <QCoreApplication>

QString sliderCaption(Caption rule, const char* unit, int value, const QLocale& locale) {
    const QString u = pagelayout::shown(unit ? unit : "");
    // Every number in the window's locale, without group separators (as "1000" always showed).
    QLocale l = locale;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    switch (rule) {
    case Caption::Plain:
    case Caption::Colour:
        return l.toString(value);
    case Caption::Unit:
        return l.toString(value) + u;
    case Caption::OffAtZero:
        return value == 0 ? QCoreApplication::translate("Window", "Off") : l.toString(value) + u;
    case Caption::Tens:
        return l.toString(value / 10 * 10);
    case Caption::Count: {
        // The number in the locale's digits, its unit in the plural form the number takes.
        QString shown = QCoreApplication::translate("Window", unit, nullptr, value);
        const QString untranslated =
            QString::fromLatin1(unit).replace(QLatin1String("%n"), QString::number(value));
        // English is the texts' own language, without a translation: "1 packet", "2 packets".
        if (shown == untranslated)
            shown = QString(untranslated)
                        .replace(QLatin1String("(s)"), value == 1 ? QString() : QStringLiteral("s"));
        return shown.replace(QString::number(value), l.toString(value));
    }
    case Caption::Tenths: {
        // Single precision, general format with at most 7 significant digits.
        const float tenths = static_cast<float>(value) / 10.0f;
        return l.toString(static_cast<double>(tenths), 'g', 7) + u;
    }
    }
    return {};
}
