// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/settings/settings.h"

#include <QObject>

// The one holder of every setting for the window, with no widgets. Readers, writers, the defaults and
// Save work on it; pages show it and write the user's changes into it. Every change is announced, so
// what follows a change happens whether or not a page shows the setting.
class SettingsModel final : public QObject, public Settings {
    Q_OBJECT
  public:
    // How a number came to change: given (by code, a click, a key or the end of a drag) or moved step
    // by step while a slider's thumb is dragged.
    enum class Motion { Change, Scroll };

    explicit SettingsModel(QObject* parent = nullptr);

    bool isOn(Setting s) const override { return values_.isOn(s); }
    void setOn(Setting s, bool on) override;
    int number(Setting s) const override { return values_.number(s); }
    bool setNumber(Setting s, int value) override;
    QString text(Setting s) const override { return values_.text(s); }
    // One-line settings never hold a line break (see oneLineText).
    void setText(Setting s, const QString& text) override;
    bool changed(Setting s) const override { return values_.changed(s); }
    void forgetChanges() override { values_.forgetChanges(); }
    void markAllChanged() override { values_.markAllChanged(); }

    // A number with how it moved; a change to the same value announces nothing.
    bool moveNumber(Setting s, int value, Motion motion);
    // The end of a drag that left the value where the drag found it announces nothing; one that moved
    // it announces a change.
    void announceNumber(Setting s);

  signals:
    void onOffChanged(Setting setting, bool on);
    void numberChanged(Setting setting, int value, SettingsModel::Motion motion);
    void textChanged(Setting setting, const QString& text);

  private:
    PlainSettings values_;
};
