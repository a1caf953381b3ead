// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/settings/settings_model.h"
#include "gui/page.h"
#include "gui/window_system.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class MessageBox;
class FolderChooser;
class Preferences;
class Ending;
class Backups;
struct BackupSet;
class HelpLine;
class QAction;
class QMenu;
class QPushButton;
class QStackedWidget;

// The outside services the window uses; tests hand in doubles.
struct Services {
    MessageBox& box;
    FolderChooser& chooser;
    Preferences& prefs;
    Ending& ending;
    Backups& backups;
};

// The program's one window: owns the menus, the page buttons, the stack of pages, the help line and
// the settings model, and runs start-up and the folder flow. What follows a change of a setting
// beyond its page (the help line, the command line) hangs on the model here; everything a page does
// is in its own class. A page is made when it is first shown or first reached by name.
class MainWindow final : public QMainWindow, private PageHost {
    Q_OBJECT
  public:
    explicit MainWindow(Services services, QWidget* parent = nullptr);
    ~MainWindow() override;

    SettingsModel& model() { return model_; }
    const SettingsModel& model() const { return model_; }
    WindowTexts& texts() { return texts_; }
    const WindowTexts& texts() const { return texts_; }
    HelpLine& helpLine() { return *help_; }
    const HelpLine& helpLine() const { return *help_; }
    AppState state;

    // Any control by its name; an element of a control array is named with its index, as "img_server_2".
    // Reaching a control of a page not made yet makes that page.
    QWidget* control(std::string_view name) const;
    template <class T> T* control(std::string_view name) const { return qobject_cast<T*>(control(name)); }
    QAction* action(std::string_view name) const;
    // The page, made now if it was not yet.
    Page* page(PageId id) const;
    // Whether the page was made.
    bool made(PageId id) const { return pages_[static_cast<int>(id)] != nullptr; }

    // Start-up: reads the stored game folder (or opens `folder`, stored only on OK or Save) and loads
    // everything from it, or shows the folder page.
    void load(const QString& folder = {});
    // Tests the folder (the path of its cl_dlls); loads it when accepted, shows the folder page again
    // when not.
    void openFolder(const QString& testPath) override;
    void setupWindow();
    // Puts the window in the middle of the free area of its screen (the panels left out).
    void centerWindow();
    // The free area of the window's screen; by default the screen's available geometry. Tests hand in
    // a laptop's.
    std::function<QRect()> availableArea;
    void layoutPages();
    void exitProgram() override;
    void showFolderPage();
    // Settings > Change path.
    void changeFolder();
    void returnToMain() override;

    void showPage(PageId page) override;
    void showSubPage(PageId page) override;
    void rebuildShortcut() override;

    // Menu commands.
    void save();
    void panic();
    void loadDefaults();
    void about();
    // File > Show changes: what Save would change, or Save's error when a file cannot be read.
    void showChanges();
    // Shows the changes; by default the changes dialog. Tests look in its place.
    std::function<void(const QString&)> presentChanges;
    // Settings > Restore backup: lets the user pick one of the game folder's backup sets, then
    // restores it.
    void restoreBackup();
    // Asks, puts the set back into the game folder, tells the outcome, and on success reloads the
    // window from the folder.
    void restoreBackup(const BackupSet& set);
    // Shows the backup sets and returns the index of the one chosen; by default the restore dialog.
    // Tests answer in its place.
    std::function<std::optional<int>(const std::vector<BackupSet>&)> pickBackupSet;

  protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    void buildWindow();
    void buildMenus();
    void buildPageButtons();
    void markPageButton(QPushButton* current);
    // The button of a page that has one (not More server, not the game folder page).
    QPushButton* pageButton(PageId id) const;
    void netGraphFollowsSetting();
    // The "exec" lines of the folder's scripts that loading did not follow, on the help line.
    void tellSkippedExecs();
    // Adds what loading the folder could not read to the lines the box shows.
    void noteLoadProblems();
    void setMainShape();
    void setFolderShape();
    // Reads the game folder again, as when it was accepted; problems are left in loadErrors_.
    void reloadFolder();
    void numberChanged(Setting s, SettingsModel::Motion motion);
    // Sets the places of the window's own parts (page buttons, page stack, help line) for the font.
    void placeWindowParts();
    // The help line, its dividers and the scrolled pages, for the client area's size.
    void placeBottom();
    // The help line's height at a width: the lines its longest text needs, at least the one line it
    // always had.
    int helpHeightFor(int width) const;
    // The main shape's size: the whole window where the free area of the screen holds it, else as
    // much as it holds, the pages scrolling.
    void fitMainShape();
    // The window's frame (title bar and borders) as the desktop draws it, or a guess before it shows.
    QMargins decoration() const;
    // Lays the window out again for a changed font.
    void relayout();
    // Shows the folder page, its caption and its box with the focus.
    void standFolderPage();
    // Goes `by` pages on (back when negative), round the page buttons.
    void stepPage(int by);
    // Looks for the map's screenshot: shown at once on the Maps page, kept for it while it is hidden.
    bool showScreenshot(const QString& map);
    QString takeScreenshot() override;

    Services services_;
    SettingsModel model_;
    WindowTexts texts_;
    HelpLine* help_;
    WindowFlags flags_;
    // The loading problems (and the window's own) not yet shown, one line each.
    QString loadErrors_;
    // The map rotation's problem is among them, or was: it is told once while the window runs.
    bool mapcycleReported_ = false;
    PageContext context_;
    mutable std::array<Page*, kPageCount> pages_{};
    std::map<std::string, QAction*, std::less<>> actions_;
    std::vector<QMenu*> menus_;
    // In the order of pagelayout::pageButtons().
    std::vector<QPushButton*> pageButtons_;
    QWidget* central_ = nullptr;
    // What the help line does not take of the client area: the page buttons and the pages, scrolled
    // where the screen is too small for them.
    class QScrollArea* scroller_ = nullptr;
    QWidget* canvas_ = nullptr;
    bool mainShape_ = false;
    // The help texts' lines by the help line's width, for the font and language in use.
    mutable std::map<int, int> helpLines_;
    class QFocusFrame* focusFrame_ = nullptr;
    std::vector<QWidget*> dividers_;
    bool relayoutPending_ = false;
    QMetaObject::Connection focusFollower_;
    QWidget* buttons_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QString pendingShot_;
};
