// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of start-up: a bare Qt program with one QWidget of the main window's size, ending right
// after its first paint as the program does under VANTRIM_EXIT_AFTER_FIRST_PAINT=1.
//   bench_floor_window <width> <height> [--stay] [--label]
// "--stay" keeps it running, for the idle measurement; "--label" puts one line of text on the window,
// which shows what drawing any text at all costs (loading the fonts).
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
struct ExitAfterFirstPaint final : QObject {
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        return false;
    }
};
} // namespace

int main(int argc, char** argv) {
    const int width = argc > 1 ? std::atoi(argv[1]) : 542;
    const int height = argc > 2 ? std::atoi(argv[2]) : 497;
    bool stay = false, label = false;
    for (int i = 3; i < argc; ++i) {
        stay = stay || std::strcmp(argv[i], "--stay") == 0;
        label = label || std::strcmp(argv[i], "--label") == 0;
    }
    QApplication app(argc, argv);
    QWidget window;
    window.resize(width, height);
    if (label) (new QLabel(QStringLiteral("Video"), &window))->move(10, 10);
    ExitAfterFirstPaint exitAfterFirstPaint;
    if (!stay) window.installEventFilter(&exitAfterFirstPaint);
    window.show();
    return app.exec();
}
