// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/settings/settings_model.h"
#include "gui/page_layout.h"
#include "gui/window_texts.h"

#include <QWidget>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class HelpLine;
class CheckPicture;
class ScrollBar;
class QLabel;
struct Services;
struct AppState;

// What a page asks of the window that holds it.
class PageHost {
  public:
    virtual ~PageHost() = default;
    virtual void showPage(PageId page) = 0;
    // Between Server and its More server page: no page button changes its mark, nothing is explained.
    virtual void showSubPage(PageId page) = 0;
    // The folder flow: test a folder and load it, go back to the main shape, end the program.
    virtual void openFolder(const QString& testPath) = 0;
    virtual void returnToMain() = 0;
    virtual void exitProgram() = 0;
    // Fills the command line of the Commandline page from the settings.
    virtual void rebuildShortcut() = 0;
    // The screenshot waiting for the Maps page, taken by it.
    virtual QString takeScreenshot() = 0;
};

// What the window keeps of its own flow besides the folder's state.
struct WindowFlags {
    bool changingPath = false; // the folder page was opened from the Settings menu
    bool folderStored = true;  // false while a folder given on the command line awaits OK or Save
    // The net graph position box takes input: set when loading ends and by a click on "Show netgraph"
    // only, so the defaults leave it as it was.
    bool netGraphBoxEnabled = false;
};

// What every page is given.
struct PageContext {
    SettingsModel& model;
    HelpLine& help;
    Services& services;
    AppState& state;
    WindowFlags& flags;
    PageHost& host;
    WindowTexts& texts;
};

// A page of the window: owns the frame named in the page layout and every widget the layout places
// on it, shows the model's values and writes the user's changes into the model. Subclasses add what
// their page does beyond that.
class Page : public QWidget {
    Q_OBJECT
  public:
    Page(PageId id, PageContext context, QWidget* parent);
    PageId id() const { return id_; }
    // A widget of this page by its control name ("img_server_2", "scrollrate", "Frame1"), as tests and
    // automation know it; the program's own code reaches its widgets through the typed look-ups below.
    QWidget* control(std::string_view name) const;
    template <class T> T* control(std::string_view name) const { return qobject_cast<T*>(control(name)); }
    // A group box (or the page's own frame), a widget of the widgets table, the box that shows a text
    // setting: each of this page (anything else ends the program, naming it).
    QWidget* frame(Frame f) const;
    QWidget* control(Control c) const;
    template <class T> T* control(Control c) const { return qobject_cast<T*>(control(c)); }
    QWidget* box(Setting s) const;
    template <class T> T* box(Setting s) const { return qobject_cast<T*>(box(s)); }

    // The page (its frame) that a control of this name stands on.
    static std::optional<Frame> pageFrameOf(std::string_view control);

  protected:
    // Makes the page's widgets from the page layout and shows the model in them; called by the
    // subclass once it is ready to receive the model's changes.
    void build();

    // A click on a check picture: turns the setting over and explains it.
    virtual void checkClicked(const CheckPlace& place);
    // A click on a check picture's caption: explains it.
    virtual void captionClicked(const CheckPlace& place);
    // An on/off state the model announced, after the picture shows it.
    virtual void checkShown(Setting, bool) {}
    // A number the model announced, after the slider and its caption show it.
    virtual void sliderShown(const SliderPlace&) {}
    // A click into a box, before its help shows.
    virtual void boxClicked(Setting) {}

    bool eventFilter(QObject* watched, QEvent* e) override;

    SettingsModel& model() const { return context_.model; }
    void showHelp(const char* text) const;
    // What the help line says of a setting whose value in the files its control cannot show, or whose
    // value the game's runs end with differently; empty when there is none or the user changed it.
    QString outsideNote(Setting setting) const;
    PageContext context_;

  private:
    void add(const char* name, QWidget* w);
    void buildFrames();
    void buildChecks();
    void buildSliders();
    void buildWidgets();
    void widenButtons();
    void orderFocus();
    QWidget* makeBox(TextKind kind, const char* name, int maxLength, QWidget* holder,
                     std::optional<Setting> setting);
    void showCheck(Setting s, bool on);
    void showSlider(Setting s, int value);
    void showText(Setting s, const QString& text);
    void textEdited(Setting s, const QString& shownText);

    PageId id_;
    Frame frame_;
    std::map<std::string, QWidget*, std::less<>> controls_;
    std::map<Setting, CheckPicture*> pictures_;
    std::map<Setting, ScrollBar*> sliders_;
    std::map<Setting, QWidget*> boxes_;
};

// How much the window's places must grow beyond the font's own scale (see fontScale) for every
// caption of every page to fit its room at `font`: above 1 where a font's letters are wider than its
// height says (DejaVu Sans) or a translation is longer than its place. Measured in the user's language.
double captionScale(const QFont& font);

// The multi-line boxes keep their text as read until the user edits it; an edit writes the box's
// text with the line ends the text had.
QString withLineEndsOf(const QString& edited, const QString& before);
