#pragma once
#include "app/settings.h"

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

class MessageBox;
class FolderChooser;
class Preferences;
class Ending;
class Backups;
class ScrollBar;
class ClickImage;
class HelpStrip;
class QAction;
class QMenu;
class QPushButton;
class QLabel;

// The outside services the window uses; tests hand in doubles.
struct Services {
    MessageBox& box;
    FolderChooser& chooser;
    Preferences& prefs;
    Ending& ending;
    Backups& backups;
};

// The program's one window. Every setting lives in its widgets and check states; the window is the
// Settings that readers, writers and the defaults work on.
//
// A page's controls are made when the page first shows or when one of them is first reached by name;
// until then the page's settings wait in the window, in the order they were given, so start-up makes
// only the page it shows.
class Form1 final : public QMainWindow, public Settings {
    Q_OBJECT
  public:
    explicit Form1(Services services, QWidget* parent = nullptr);
    ~Form1() override;

    // Settings
    bool check(Group g, int index) const override;
    void setCheck(Group g, int index, bool on) override;
    int slider(std::string_view control) const override;
    bool setSlider(std::string_view control, int value) override;
    QString text(std::string_view control) const override;
    void setText(std::string_view control, const QString& text) override;

    // Any control by its name; an element of a control array is named with its index, as "img_server_2".
    // Reaching a control of a page not made yet makes that page.
    QWidget* control(std::string_view name) const;
    template <class T> T* control(std::string_view name) const { return qobject_cast<T*>(control(name)); }

    AppState state;

    // Start-up and shutdown
    // `folder`, when given, is opened instead of the stored one and stored only on OK or Save.
    void Form_Load(const QString& folder = {});
    void InitPath(const QString& testpath);
    void SetupWindow();
    void CenterWindow();
    void LayoutPages();
    void UnloadAll();
    void mnuexit_Click();

    // Game folder page
    void ShowPathPage();
    void mnuchangePath_Click();
    void cmdsearch_Click();
    void cmdabort_Click();
    void cmdbrowse_Click();

    // Pages
    void cmdvideo_Click();
    void cmdclient_Click();
    void cmdserver_Click();
    void cmdmaps_Click();
    void cmdlaunch_Click();
    void cmdmore_Click();
    void cmdback_Click();

    // Help line
    void ShowHelp(const QString& text);
    void Timer1_Timer();
    QString helptext;
    int helppos = 0;
    bool timerEnabled() const { return timerEnabled_; }
    int timerInterval() const { return timerInterval_; }
    QString helpLineShown() const;

    // Check images
    void imageClick(Group g, int index);
    void labelClick(Group g, int index);
    void ClearAllChecks();

    // Sliders
    void sliderChange(const SliderRow& row);
    void sliderScroll(const SliderRow& row);
    void updateColourSample();

    // Menus and buttons
    void mnusave_Click();
    void mnupanic_Click();
    void mnudefault_Click();
    void mnuAbout_Click();
    void cmddelCustom_Click();

    // Maps page
    void img_map_Click(int index);
    void lbl_map_Click(int index);
    void cmdallmaps_Click();
    void showMapInfo(int index);
    // Shows a map's screenshot from the program's img folder; false when it cannot be loaded.
    bool showScreenshot(const QString& map);
    bool putScreenshot(const QString& path);

    // Commandline page
    void cmdshortcut_Click();

    QAction* action(std::string_view name) const;

  protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void buildWindow();
    void buildMenus();
    // Makes one page's frames and controls (page: index of its top-level frame in the catalogue).
    void buildPage(int page);
    void buildFrames(int page, std::vector<QWidget*>& made);
    void buildChecks(int page, std::vector<QWidget*>& made);
    void buildSliders(int page, std::vector<QWidget*>& made);
    void buildWidgets(int page, std::vector<QWidget*>& made);
    void connectHandlers(int page);
    // The page a control stands on; -1 for the window's own parts and unknown names.
    static int pageOf(std::string_view name);
    bool waiting(int page) const { return page >= 0 && !pages_[page].built; }
    // Runs `apply` on the named control now, or once its page is made.
    void whenBuilt(std::string_view name, std::function<void(QWidget*)> apply);
    void showText(std::string_view name, const QString& value);
    void showPage(QWidget* page, QPushButton* button, const char* helpControl);
    void setTimerEnabled(bool on);
    void setTimerInterval(int ms);
    void applyTimer();
    void setMainShape();
    void setFolderShape();

    Services services_;
    // What waits for a page: the last text and slider value given to each control, and other changes,
    // in the order given.
    struct Deferred {
        enum Kind { Text, Slider, Other } kind;
        std::string control;
        std::function<void()> apply;
    };
    struct Page {
        bool built = false;
        std::vector<Deferred> deferred;
    };
    void defer(int page, Deferred d);
    std::vector<Page> pages_;
    std::map<std::string, QString, std::less<>> waitingText_;
    std::map<std::string, int, std::less<>> waitingSlider_;
    // Replaying what waited: the changes' own effects beyond the page happened when they were given.
    bool replaying_ = false;
    // The picture each check image shows (-1 none yet, 0 unchecked, 1 checked), also before it is made.
    std::array<std::vector<signed char>, kGroupCount> shown_;
    std::map<std::string, QWidget*, std::less<>> controls_;
    std::map<std::string, QAction*, std::less<>> actions_;
    std::array<std::vector<bool>, kGroupCount> chk_;
    std::array<std::vector<ClickImage*>, kGroupCount> images_;
    // A screenshot found while the Maps page was hidden, read when the page is shown.
    QString pendingShot_;
    std::vector<QMenu*> menus_;
    QTimer Timer1;
    bool timerEnabled_ = true;
    int timerInterval_ = 0;
    HelpStrip* Picture1 = nullptr;
    QWidget* central_ = nullptr;
};
