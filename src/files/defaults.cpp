// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/defaults.h"

#include <initializer_list>

namespace {
// Both ends are included. An index with no catalogue row, or whose default is Untouched, is left
// as it stands; On ticks the box and every other default clears it.
void checks(Settings& settings, Group g, int first, int last) {
    for (int i = first; i <= last; ++i) {
        const CheckRow* row = catalogue::check(g, i);
        if (row && row->def != Default::Untouched) settings.setCheck(g, i, row->def == Default::On);
    }
}

// A control the catalogue does not know is skipped without a word.
void sliders(Settings& settings, std::initializer_list<const char*> controls) {
    for (const char* control : controls)
        if (const SliderRow* row = catalogue::slider(control)) settings.setSlider(control, row->def);
}
} // namespace

void LoadDefaults(Settings& settings) {
    // The order is the window's: each slider that changes shows its help text, so the last one to
    // change decides what the help line ends up saying.
    checks(settings, Group::Video, 0, 6);
    // Only Client 1 is reset; Client 2 is not set here, and loadGameFolder sets it from the stored
    // preferences.
    checks(settings, Group::Client, 1, 1);
    // netGraphPosValue turns "Bottom right" into "1".
    settings.setText("cmbnetgraphpos", QStringLiteral("Bottom right"));
    sliders(settings, {"scrollred", "scrollgreen", "scrollblue"});
    sliders(settings, {"scrollrate", "scrollfromserverrate", "scrolltoserverrate"});
    checks(settings, Group::Client, 3, 8);
    checks(settings, Group::MoreClient, 0, 0);
    sliders(settings, {"scrollmsgtime", "scrolldeathmsgtime", "scrollmaxfps"});
    sliders(settings, {"scrollvisibleshells", "scrollvisiblesmokepuffs", "scrollghostfreq", "scrolldecals"});
    checks(settings, Group::Server, 0, 10);
    sliders(settings, {"scrollbombtimer", "scrollfreezetime", "scrollmapratio", "scrolldecalfreq"});
    checks(settings, Group::MoreServer, 0, 6);
    sliders(settings, {"scrollmaxhostagekills", "scrollteamdiffer", "scrollresetinterval", "scrolltimelimit",
                       "scrollroundtime", "scrollcompensate", "scrollcalculatepackets"});
    checks(settings, Group::Map, 0, 18);
    checks(settings, Group::Launch, 0, 6);
    // Address, port and default map start empty; the player count starts as the text "8".
    settings.setText("txtipaddress", QString());
    settings.setText("txtport", QString());
    settings.setText("cmbdeafultmap", QString());
    settings.setText("txtmaxplayers", QStringLiteral("8"));
}
