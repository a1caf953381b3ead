// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

class QApplication;
class QFont;

class QPalette;
#include <QColor>

// The look every window of the program shares: the toolkit style, white surfaces (or the desktop's
// colours where the desktop is dark) and the desktop's font (the window's own 8-point sans-serif
// font where the desktop names none).
void applyAppearance(QApplication& app);
// Whether a palette is a dark desktop's.
bool desktopIsDark(const QPalette& palette);
// A colour of the window's own light look; on a dark desktop the desktop's colour `role`, made
// `lighter` (percent) where a shade must stand apart from the surface around it.
QColor lookColour(const QColor& light, int role, int lighter = 100);
// How much larger than the window's own 8-point font at 96 dots per inch `font` shows: the factor its
// places grow by (1 for that font).
double fontScale(const QFont& font);

// The font every window of the program uses.
QFont windowFont();

// Reading the machine's font configuration and listing its fonts is the largest single cost of
// starting, and none of it needs the display. A second thread does it while the toolkit connects to
// the display and the window is built, so the window is ready to draw its captions sooner. Made
// before the application object: the font configuration starts at once, the toolkit's own font list
// once `applicationReady` is called. `join` waits for the thread; it must be called before the
// application object goes.
class FontWarmUp {
  public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    void applicationReady();
    void join();

  private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    bool ready_ = false;
    bool cancelled_ = false;
    std::thread thread_;
};
