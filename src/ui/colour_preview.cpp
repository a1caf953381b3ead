#include "ui/main_window.h"

#include <QLabel>

void Form1::updateColourSample() {
    // Read all three sliders afresh, whichever of them changed.
    const int colour = slider("scrollred") + 256 * slider("scrollgreen") + 65536 * slider("scrollblue");
    auto* sample = control<QLabel>("lblcolorexample");
    QPalette p = sample->palette();
    p.setColor(QPalette::WindowText, QColor(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff));
    sample->setPalette(p);
}
