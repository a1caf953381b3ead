// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <span>
#include <string_view>

// Every setting of the window as one row: its control, caption, file key, range, default, help text
// and place. Places are in twips, relative to the control that holds the widget.

enum class Group { Video, Client, MoreClient, Server, MoreServer, Map, Launch };
constexpr int kGroupCount = 7;

enum class Default { Off, On, Untouched };

struct Place {
    int x = 0, y = 0, w = 0, h = 0;
};

// Pages and group boxes.
struct FrameRow {
    const char* name;
    const char* caption; // nullptr: no border and no caption
    const char* parent;  // nullptr: the window itself
    Place place;
};

struct CheckRow {
    Group group;
    int index;
    const char* caption;
    const char* label; // the caption label's control name
    const char* frame; // holder of image and label
    int x, y;          // the image; its label stands 360 to the right
    const char* key;   // cfg key, or the preference key of a launch option; nullptr: none
    Default def;
    const char* help;      // shown by a click on the image
    const char* labelHelp; // shown by a click on the caption; nullptr: the caption takes no clicks
};

enum class Caption { Plain, Unit, OffAtZero, Tens, Tenths, Colour };
enum class Notify { Caption, CaptionHelp };

struct SliderRow {
    const char* control;
    const char* title;
    const char* titleLabel; // control name of the title label
    const char* valueLabel;
    const char* key; // cfg key; nullptr for the colour sliders (con_color)
    int min, max, small, large, initial, def;
    Caption rule;
    const char* unit;
    Notify change, scroll;
    bool focusHelp;
    const char* help; // shown where the row asks for help
    const char* frame;
    int y; // the title's top; the slider stands 240 below it
};

enum class TextKind { Line, Multi, Combo, Label, Button };

// Text boxes, combo boxes, plain labels and buttons.
struct WidgetRow {
    const char* control;
    TextKind kind;
    const char* frame;
    Place place;
    const char* text;  // caption or initial text
    int maxLength = 0; // 0: no limit
    const char* tooltip = nullptr;
};

struct HelpRow {
    const char* control;
    const char* event; // "Click" or "GotFocus"
    const char* text;
};

namespace catalogue {
std::span<const FrameRow> frames();
std::span<const CheckRow> checks();
std::span<const SliderRow> sliders();
std::span<const WidgetRow> widgets();
// Help texts of the controls that are neither check images nor sliders.
std::span<const HelpRow> helps();

// Size of each check state array.
int groupSize(Group g);
// Name prefix of the image control array of a group, as "img_server".
const char* imagePrefix(Group g);
const CheckRow* check(Group g, int index);
const SliderRow* slider(std::string_view control);
const WidgetRow* widget(std::string_view control);
const char* help(std::string_view control, std::string_view event);

// The official maps, in index order.
std::span<const char* const> maps();
} // namespace catalogue
