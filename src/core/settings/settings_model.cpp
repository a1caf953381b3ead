// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/settings_model.h"

SettingsModel::SettingsModel(QObject* parent) : QObject(parent) {}

void SettingsModel::setOn(Setting s, bool on) {
    values_.setOn(s, on);
    // Announced also when the state stays: whoever shows it draws it again, which is what a
    // check picture given its state does.
    emit onOffChanged(s, on);
}

bool SettingsModel::setNumber(Setting s, int value) {
    return moveNumber(s, value, Motion::Change);
}

bool SettingsModel::moveNumber(Setting s, int value, Motion motion) {
    const SchemaRow& row = schema::row(s);
    if (value < row.min || value > row.max) return false;
    if (values_.number(s) == value) return true;
    values_.setNumber(s, value);
    emit numberChanged(s, value, motion);
    return true;
}

void SettingsModel::announceNumber(Setting s) {
    emit numberChanged(s, values_.number(s), Motion::Change);
}

void SettingsModel::setText(Setting s, const QString& text) {
    const QString before = values_.text(s);
    values_.setText(s, text);
    const QString now = values_.text(s);
    if (now != before) emit textChanged(s, now);
}
