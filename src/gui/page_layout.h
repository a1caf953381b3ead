// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/settings/schema.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

// Where every control stands on the window's pages: its control name (the widget's objectName, which
// tests and automation find it by), its caption and its place. What a setting is (key, range,
// default, help) is the schema's; places are in twips, relative to the frame that holds the control.

struct Place {
    int x = 0, y = 0, w = 0, h = 0;
};

// The window's pages, in the order the page buttons and Ctrl+Tab go through them; More server and the
// game folder page have no button of their own.
enum class PageId { Video, Client, Server, MoreServer, Maps, Launch, Folder };
inline constexpr int kPageCount = static_cast<int>(PageId::Folder) + 1;

// The pages and group boxes, each one row of the frames table (its control name there). A row that
// names a frame this enum does not have stops the build at the row.
enum class Frame {
    PageButtons, // the column of page buttons
    // The pages, in the order of PageId.
    Video,
    Client,
    Server,
    MoreServer,
    Maps,
    Launch,
    Folder,
    // Their group boxes.
    VideoPreferences,
    VideoAdvanced,
    ClientPreferences,
    ClientMisc,
    ClientTransfer,
    ClientConnection,
    ClientTextColour,
    ServerMain,
    ServerPerformance,
    ServerPreferences,
    MoreRestrictions,
    MoreMotd,
    MoreTimer,
    MoreAdvanced,
    MapsCycle,
    MapsInfo,
    LaunchOptions,
    LaunchSwitches,
};
inline constexpr std::size_t kFrameCount = static_cast<std::size_t>(Frame::LaunchSwitches) + 1;

// The labels, buttons and boxes that show no setting, each one row of the widgets table. The code
// reaches them by these names, never by their control names.
enum class Control {
    // Page buttons
    VideoButton,
    ClientButton,
    ServerButton,
    MapsButton,
    LaunchButton,
    // Client
    DeleteCustom,
    ColourSample,
    // Server
    ServerNameLabel,
    More,
    // More server
    Back,
    // Maps
    FurtherMapsLabel,
    SelectAllMaps,
    MapInfo,
    MapShot,
    // Commandline
    PlayersLabel,
    IpLabel,
    PortLabel,
    StartMapLabel,
    ShortcutLabel,
    UpdateShortcut,
    Shortcut,
    // Game folder page
    FolderCaption,
    FolderPath,
    Browse,
    FolderOk,
    FolderAbort,
};
inline constexpr std::size_t kControlCount = static_cast<std::size_t>(Control::FolderAbort) + 1;

struct FrameRow {
    Frame id;
    const char* name;
    const char* caption;         // nullptr: no border and no caption
    std::optional<Frame> parent; // none: the window itself
    Place place;
};

// Whether a click on a check picture's caption explains the setting.
enum class CaptionClick { Explains, Silent };

struct CheckPlace {
    Setting setting;
    const char* caption; // nullptr: the setting's key (the maps)
    const char* image;   // the check picture's control name
    const char* label;   // the caption's control name
    Frame frame;         // holder of image and label
    int x, y;            // the image; its label stands 360 to the right
    CaptionClick captionClick = CaptionClick::Explains;
    const char* captionHelp = nullptr; // what the caption says when it is not the setting's help
};

// How a slider's value is captioned.
// Count: the unit is a text with %n that takes the number's plural form ("%n packet(s)").
enum class Caption { Plain, Unit, OffAtZero, Tens, Tenths, Colour, Count };
// What a slider's change and drag steps do besides moving: caption it, or caption it and explain.
enum class Notify { Caption, CaptionHelp };

struct SliderPlace {
    Setting setting;
    const char* control;
    const char* title;
    const char* titleLabel; // control name of the title label
    const char* valueLabel;
    int small, large; // steps of the arrow keys and of Page Up/Down
    Caption rule;
    const char* unit;
    Notify change, scroll;
    bool focusHelp; // explains itself when it takes the focus
    Frame frame;
    int y; // the title's top; the slider stands 240 below it
};

// Picture: a label that shows a picture rather than a text (the map's screenshot).
enum class TextKind { Line, Multi, Combo, Label, Button, Picture };
// When a text box explains its setting.
enum class HelpOn { None, Click, Focus };

// Boxes that show a setting's text.
struct TextPlace {
    Setting setting;
    const char* control;
    TextKind kind; // Line, Multi or Combo
    Frame frame;
    Place place;
    HelpOn helpOn;
    // The control name of the label that names the box for assistive technology (its buddy): a
    // label of the widgets table or a check picture's caption; the build checks that it is one.
    const char* label = nullptr;
};

// Labels, buttons and the boxes that show no setting.
struct WidgetRow {
    Control id;
    const char* control;
    TextKind kind;
    Frame frame;
    Place place;
    const char* text; // caption or initial text
    int maxLength = 0;
    const char* tooltip = nullptr;
};

// The parts of the window that its code makes rather than the tables place, its menus and their
// commands, and the controls of its dialogs: each with the control name that tests and automation
// know it by.
enum class Part {
    Window,
    ClientArea,
    Scroller, // scrolls the page buttons and the pages where the screen is too small for them
    Canvas,
    Pages,
    HelpLine,
    DividerDark,
    DividerLight,
    FocusFrame,
    MenuFile,
    MenuSave,
    MenuShowChanges,
    MenuFileSeparator,
    MenuExit,
    MenuSettings,
    MenuPanic,
    MenuDefaults,
    MenuRestore,
    MenuSettingsSeparator,
    MenuChangePath,
    MenuHelp,
    MenuAbout,
    ChangesDialog,
    ChangesText,
    RestoreDialog,
    BackupList,
    BackupDetail,
    RestoreButton,
};
inline constexpr std::size_t kPartCount = static_cast<std::size_t>(Part::RestoreButton) + 1;

struct PartRow {
    Part id;
    const char* name;
};

// A page button: the page it opens and what it says of that page when clicked.
struct PageButtonRow {
    PageId page;
    Control button;
    const char* help;
};

namespace pagelayout {
std::span<const FrameRow> frames();
std::span<const CheckPlace> checks();
std::span<const SliderPlace> sliders();
std::span<const TextPlace> texts();
std::span<const WidgetRow> widgets();
// The page buttons, in the order they stand.
std::span<const PageButtonRow> pageButtons();
const FrameRow& frame(Frame f);
const WidgetRow& widget(Control c);
// The control name of a part, for its objectName.
QString nameOf(Part part);
// The frame a page stands in.
Frame pageFrame(PageId page);
const CheckPlace* check(Setting s);
const SliderPlace* slider(Setting s);
const TextPlace* text(Setting s);
// Every text the help line explains the window with, in the user's language.
QStringList helpTexts();
// A caption, title, unit or tooltip of this layout as the window shows it: in the user's language.
QString shown(const char* english);
} // namespace pagelayout
