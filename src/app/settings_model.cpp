// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings_model.h"

SettingsModel::SettingsModel(QObject* parent) : QObject(parent) {}

bool SettingsModel::check(Group g, int index) const {
    return values_.check(g, index);
}

void SettingsModel::setCheck(Group g, int index, bool on) {
    // The index is checked here as well, because otherwise the signal below would announce an
    // index that PlainSettings ignores.
    if (index < 0 || index >= catalogue::groupSize(g)) return;
    values_.setCheck(g, index, on);
    // Announced also when the state stays: whoever shows it draws it again, which is what a
    // check picture given its state does.
    emit checkChanged(g, index, on);
}

int SettingsModel::slider(std::string_view control) const {
    return values_.slider(control);
}

bool SettingsModel::setSlider(std::string_view control, int value) {
    return moveSlider(control, value, Motion::Change);
}

bool SettingsModel::moveSlider(std::string_view control, int value, Motion motion) {
    const SliderRow* row = catalogue::slider(control);
    // Repeats PlainSettings' range test so that a refused value returns false before any signal is
    // sent.
    if (!row || value < row->min || value > row->max) return false;
    // The same value is accepted but announces nothing.
    if (values_.slider(control) == value) return true;
    // The range was checked above, so this call succeeds and records the change.
    values_.setSlider(control, value);
    emit sliderChanged(*row, value, motion);
    return true;
}

void SettingsModel::announceSlider(std::string_view control) {
    // Sends the value held now as a Change for any control the catalogue knows; an unknown control
    // sends nothing.
    if (const SliderRow* row = catalogue::slider(control))
        emit sliderChanged(*row, values_.slider(control), Motion::Change);
}

QString SettingsModel::text(std::string_view control) const {
    return values_.text(control);
}

void SettingsModel::setText(std::string_view control, const QString& text) {
    // The text is read again after the write because the stored text can differ from the given
    // one: an unknown control stays empty, and a normalised text equal to the old one announces
    // nothing. The signal carries the stored text.
    const QString before = values_.text(control);
    values_.setText(control, text);
    const QString now = values_.text(control);
    if (now != before) emit textChanged(QString::fromLatin1(control.data(), control.size()), now);
}
