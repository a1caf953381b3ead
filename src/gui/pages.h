// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "gui/page.h"

class QLabel;

// Video: the check pictures of its two groups; nothing beyond what every page does.
class VideoPage final : public Page {
    Q_OBJECT
  public:
    VideoPage(PageContext context, QWidget* parent);
};

// Client: owns the net graph position box (enabled with "Show netgraph"), the connection group
// (enabled with "Enable connection settings", which is stored at once), the colour sample and the
// "Delete Custom.hpk" button.
class ClientPage final : public Page {
    Q_OBJECT
  public:
    ClientPage(PageContext context, QWidget* parent);
    void showNetGraphBox();

  protected:
    void checkClicked(const CheckPlace& place) override;
    void checkShown(Setting s, bool on) override;
    void sliderShown(const SliderPlace& place) override;

  private:
    void showColour();
    void deleteCustom();
};

// Server: owns "More...", which opens the More server page over it.
class ServerPage final : public Page {
    Q_OBJECT
  public:
    ServerPage(PageContext context, QWidget* parent);
};

// More server: owns "Back" to the Server page and the message of the day box.
class MoreServerPage final : public Page {
    Q_OBJECT
  public:
    MoreServerPage(PageContext context, QWidget* parent);
};

// Maps: owns the map selection's clicks, "Select all", and the description and screenshot of the map
// last clicked.
class MapsPage final : public Page {
    Q_OBJECT
  public:
    MapsPage(PageContext context, QWidget* parent);
    // Shows the screenshot file; false, and the previous one stays, when it cannot be read.
    bool showScreenshot(const QString& path);

  protected:
    void checkClicked(const CheckPlace& place) override;
    void captionClicked(const CheckPlace& place) override;
    void showEvent(QShowEvent* e) override;

  private:
    void showMapInfo(Setting map);
    void selectAll();
    QLabel* shot_ = nullptr;
};

// Commandline: owns the default-map list, refilled from the chosen maps each time the page opens, and
// the "Update shortcut" button; the command line itself follows the settings (MainWindow).
class LaunchPage final : public Page {
    Q_OBJECT
  public:
    LaunchPage(PageContext context, QWidget* parent);
    void refillMaps();

  protected:
    void boxClicked(Setting s) override;
};

// The game folder page: the path box, OK, Abort and "...". Return presses OK, Escape Abort.
class FolderPage final : public Page {
    Q_OBJECT
  public:
    FolderPage(PageContext context, QWidget* parent);
    void accept();
    void abort();
    void browse();
};
