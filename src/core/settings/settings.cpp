// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/settings.h"

#include <algorithm>

// Each list gets one entry per schema row, indexed by indexOf; numbers and texts start from each
// row's initial values, and on/off settings start off.
PlainSettings::PlainSettings()
    : on_(schema::count()), numbers_(schema::count()), texts_(schema::count()), changed_(schema::count()) {
    for (const SchemaRow& r : schema::rows()) {
        numbers_[indexOf(r.setting)] = r.initial;
        texts_[indexOf(r.setting)] = QString::fromLatin1(r.initialText);
    }
}

bool PlainSettings::isOn(Setting s) const {
    return on_[indexOf(s)] != 0;
}

void PlainSettings::setOn(Setting s, bool on) {
    Q_ASSERT(schema::row(s).kind == Kind::OnOff);
    // An unchanged state returns before noteChange, so setting the same state again never marks
    // the setting changed.
    if ((on_[indexOf(s)] != 0) == on) return;
    on_[indexOf(s)] = on;
    noteChange(s);
}

int PlainSettings::number(Setting s) const {
    return numbers_[indexOf(s)];
}

bool PlainSettings::setNumber(Setting s, int value) {
    const SchemaRow& row = schema::row(s);
    Q_ASSERT(row.kind == Kind::Number);
    // An out-of-range value leaves both the value and the change mark untouched; an in-range value
    // equal to the current one still returns true.
    if (value < row.min || value > row.max) return false;
    if (numbers_[indexOf(s)] != value) {
        numbers_[indexOf(s)] = value;
        noteChange(s);
    }
    return true;
}

QString PlainSettings::text(Setting s) const {
    return texts_[indexOf(s)];
}

void PlainSettings::setText(Setting s, const QString& text) {
    Q_ASSERT(schema::row(s).kind == Kind::Text || schema::row(s).kind == Kind::Lines);
    // Comparing after cleaning means setting "a\nb" over a stored "a b" counts as no change.
    QString now = oneLineText(s, text);
    if (now == texts_[indexOf(s)]) return;
    texts_[indexOf(s)] = std::move(now);
    noteChange(s);
}

bool PlainSettings::changed(Setting s) const {
    // markAllChanged overrides the per-setting marks without clearing them; only forgetChanges
    // clears both.
    return allChanged_ || changed_[indexOf(s)] != 0;
}

void PlainSettings::forgetChanges() {
    std::fill(changed_.begin(), changed_.end(), 0);
    allChanged_ = false;
}

void PlainSettings::markAllChanged() {
    allChanged_ = true;
}

void PlainSettings::noteChange(Setting s) {
    changed_[indexOf(s)] = 1;
}

QString oneLineText(Setting s, QString text) {
    // For the server name, "My\"x\"" becomes "My x ".
    if (schema::row(s).kind != Kind::Text) return text;
    const bool serverName = schema::row(s).form == Form::ServerName;
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n' || (serverName && c == u'"')) c = u' ';
    return text;
}
