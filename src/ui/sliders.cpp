/*
 * Turns slider values into caption text and keeps each slider's value label current. Both handlers
 * read the value back through Form1::slider, write the caption via sliderCaption, refresh the
 * colour sample for colour rows, and may show the row's help.
 */
#include "ui/sliders.h"

#include "platform/widgets.h"
#include "ui/main_window.h"

#include <QLabel>

QString sliderCaption(Caption rule, const char* unit, int value, const QLocale& locale) {
    // A null unit gives an empty suffix.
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
        // Integer division truncates toward zero: 47 shows "40", -47 shows "-40".
        return QString::number(value / 10 * 10);
    case Caption::Tenths: {
        // Single precision, general format with at most 7 significant digits, the user's separator.
        QLocale l = locale;
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        // Value 25 shows "2.5" plus the unit, with the locale's decimal separator.
        const float tenths = static_cast<float>(value) / 10.0f;
        return l.toString(static_cast<double>(tenths), 'g', 7) + u;
    }
    }
    return {};
}

static void writeCaption(Form1& form, const SliderRow& row) {
    form.control<QLabel>(row.valueLabel)
        ->setText(sliderCaption(row.rule, row.unit, form.slider(row.control)));
    if (row.rule == Caption::Colour) form.updateColourSample();
}

void Form1::sliderChange(const SliderRow& row) {
    writeCaption(*this, row);
    // A value that waited for its page showed its help when it was given.
    if (row.change == Notify::CaptionHelp && !replaying_) ShowHelp(QString::fromLatin1(row.help));
}

void Form1::sliderScroll(const SliderRow& row) {
    writeCaption(*this, row);
    // Unlike sliderChange, help shows here even while waiting values are replayed.
    if (row.scroll == Notify::CaptionHelp) ShowHelp(QString::fromLatin1(row.help));
}
