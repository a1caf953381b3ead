// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/settings/schema.h"

#include <QString>
#include <QStringList>
#include <span>
#include <string_view>

// Where every control stands on the window's pages: its control name (the widget's objectName), its
// caption and its place. What a setting is (key, range, default, help) is the schema's; places are in
// twips, relative to the frame that holds the control.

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

// Whether a click on a check picture's caption explains the setting.
enum class CaptionClick { Explains, Silent };

struct CheckPlace {
    Setting setting;
    const char* caption; // nullptr: the setting's key (the maps)
    const char* image;   // the check picture's control name
    const char* label;   // the caption's control name
    const char* frame;   // holder of image and label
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
    const char* frame;
    int y; // the title's top; the slider stands 240 below it
};

enum class TextKind { Line, Multi, Combo, Label, Button };
// When a text box explains its setting.
enum class HelpOn { None, Click, Focus };

// Boxes that show a setting's text.
struct TextPlace {
    Setting setting;
    const char* control;
    TextKind kind; // Line, Multi or Combo
    const char* frame;
    Place place;
    HelpOn helpOn;
    // The control name of the label that names the box for assistive technology (its buddy).
    const char* label = nullptr;
};

// Labels, buttons and the boxes that show no setting.
struct WidgetRow {
    const char* control;
    TextKind kind;
    const char* frame;
    Place place;
    const char* text; // caption or initial text
    int maxLength = 0;
    const char* tooltip = nullptr;
};

struct PageButtonHelp {
    const char* button;
    const char* text;
};

namespace pagelayout {
std::span<const FrameRow> frames();
std::span<const CheckPlace> checks();
std::span<const SliderPlace> sliders();
std::span<const TextPlace> texts();
std::span<const WidgetRow> widgets();
const CheckPlace* check(Setting s);
const SliderPlace* slider(Setting s);
const TextPlace* text(Setting s);
// What a page button says of its page.
const char* pageButtonHelp(std::string_view button);
// Every text the help line explains the window with, in the user's language.
QStringList helpTexts();
// A caption, title, unit or tooltip of this layout as the window shows it: in the user's language.
QString shown(const char* english);
} // namespace pagelayout
