// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/defaults.h"

void applyDefaults(Settings& settings) {
    // The order is the window's: each slider that changes shows its help text, so the last one to
    // change decides what the help line ends up saying.
    for (const SchemaRow& r : schema::rows()) {
        switch (r.kind) {
        case Kind::OnOff:
            if (r.def != Default::Untouched) settings.setOn(r.setting, r.def == Default::On);
            break;
        case Kind::Number:
            if (r.def != Default::Untouched) settings.setNumber(r.setting, r.defaultNumber);
            break;
        case Kind::Text:
        case Kind::Lines:
            if (r.defaultText) settings.setText(r.setting, QString::fromLatin1(r.defaultText));
            break;
        }
    }
}
