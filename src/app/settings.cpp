// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings.h"

// Sizes each group's check vector to the catalogue's group size with every check off, gives each
// catalogue slider its initial value, and keeps a text only for line, multi-line and combo
// widgets, so text() and setText() know no other control.
PlainSettings::PlainSettings() {
    for (int g = 0; g < kGroupCount; ++g)
        checks_[g].assign(catalogue::groupSize(static_cast<Group>(g)), false);
    for (const SliderRow& r : catalogue::sliders())
        sliders_[r.control] = r.initial;
    for (const WidgetRow& r : catalogue::widgets())
        if (r.kind == TextKind::Line || r.kind == TextKind::Multi || r.kind == TextKind::Combo)
            texts_[r.control] = QString::fromLatin1(r.text);
}

bool PlainSettings::check(Group g, int index) const {
    const auto& v = checks_[static_cast<int>(g)];
    // An index outside the group, whether negative or too large, reads as off.
    return index >= 0 && index < static_cast<int>(v.size()) && v[index];
}

void PlainSettings::setCheck(Group g, int index, bool on) {
    auto& v = checks_[static_cast<int>(g)];
    // An out-of-range index is ignored. Setting the state a check already has notes no change, so
    // changed() stays false for it.
    if (index < 0 || index >= static_cast<int>(v.size()) || v[index] == on) return;
    v[index] = on;
    noteChange(settingId(g, index));
}

int PlainSettings::slider(std::string_view control) const {
    const auto it = sliders_.find(control);
    return it == sliders_.end() ? 0 : it->second;
}

bool PlainSettings::setSlider(std::string_view control, int value) {
    const SliderRow* row = catalogue::slider(control);
    // A control the catalogue does not know, or a value outside min..max inclusive, is refused
    // before anything is touched; with a range of 0..100, 101 returns false.
    if (!row || value < row->min || value > row->max) return false;
    // Relies on the constructor having entered each catalogue slider into sliders_, so the lookup
    // finds an entry.
    int& held = sliders_.find(control)->second;
    if (held != value) {
        held = value;
        noteChange(std::string(control));
    }
    return true;
}

QString PlainSettings::text(std::string_view control) const {
    const auto it = texts_.find(control);
    return it == texts_.end() ? QString() : it->second;
}

void PlainSettings::setText(std::string_view control, const QString& text) {
    const auto it = texts_.find(control);
    if (it == texts_.end()) return;
    // The text is normalised before the comparison, so a text that only differs by line breaks
    // that a one-line box turns into blanks counts as no change.
    QString now = oneLineText(control, text);
    if (now == it->second) return;
    it->second = std::move(now);
    noteChange(std::string(control));
}

bool PlainSettings::changed(std::string_view id) const {
    return allChanged_ || changed_.find(id) != changed_.end();
}

void PlainSettings::forgetChanges() {
    changed_.clear();
    allChanged_ = false;
}

void PlainSettings::markAllChanged() {
    allChanged_ = true;
}

void PlainSettings::noteChange(std::string id) {
    // Once everything counts as changed, the set need not grow; forgetChanges clears the set and
    // the flag together.
    if (!allChanged_) changed_.insert(std::move(id));
}

std::string settingId(Group g, int index) {
    // Index 3 gives the group's image prefix followed by "_3".
    return std::string(catalogue::imagePrefix(g)) + '_' + std::to_string(index);
}

QString oneLineText(std::string_view control, QString text) {
    const WidgetRow* row = catalogue::widget(control);
    // The folder path box is one line too, but a folder's name may hold anything.
    if (!row || (row->kind != TextKind::Line && row->kind != TextKind::Combo) || control == "txtpath")
        return text;
    // Only the server name loses double quotes as well; in any line or combo box, "a\r\nb" becomes
    // "a  b", with one blank for each break character.
    const bool serverName = control == "txtservername";
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n' || (serverName && c == u'"')) c = u' ';
    return text;
}
