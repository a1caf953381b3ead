// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPixmap>
#include <QString>

namespace sys {
// Loads a JPEG (or other image) file; false when it is missing or unreadable.
bool loadPicture(const QString& path, QPixmap& out);
} // namespace sys

// Ends the program.
class Ending {
  public:
    virtual ~Ending() = default;
    virtual void endProgram() = 0;
};

class QtEnding final : public Ending {
  public:
    void endProgram() override;
};

// Layout positions are in twips: 15 to a pixel at 96 dots per inch with the window's 8-point font.
// A larger font scales them as dialog units do, so every caption keeps its room; Qt's
// device-independent pixels take care of screens with more dots.
namespace layout {
// The scale of the font in use against the window's own font (1 for that font); never below 1.
void setScale(double scale);
double scale();
} // namespace layout

inline int tw(int twips) {
    const double s = layout::scale();
    if (s == 1.0) return (twips + 7) / 15;
    return static_cast<int>((twips * s + 7) / 15);
}

// The screenshot of a map, in the program's own img folder, wherever the program was started from.
QString mapScreenshotPath(const QString& map);
