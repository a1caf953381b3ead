// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

class QApplication;
class QFont;

// The look every window of the program shares: the toolkit style, white surfaces and the 8-point
// sans-serif font.
void applyAppearance(QApplication& app);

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
