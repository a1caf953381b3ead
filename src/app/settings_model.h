// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/settings.h"

#include <QObject>

// The one holder of every setting: check states, slider values and texts, with no widgets. Readers,
// writers, the defaults and Save work on it; pages show it and write the user's changes into it. Every
// change is announced, so what follows a change happens whether or not a page shows the setting.
class SettingsModel final : public QObject, public Settings {
    Q_OBJECT
  public:
    // How a slider's value came to change: given (by code, a click, a key or the end of a drag) or
    // moved step by step while its thumb is dragged.
    enum class Motion { Change, Scroll };

    explicit SettingsModel(QObject* parent = nullptr);

    bool check(Group g, int index) const override;
    void setCheck(Group g, int index, bool on) override;
    int slider(std::string_view control) const override;
    bool setSlider(std::string_view control, int value) override;
    QString text(std::string_view control) const override;
    // One-line settings never hold a line break (see oneLineText).
    void setText(std::string_view control, const QString& text) override;
    bool changed(std::string_view id) const override { return values_.changed(id); }
    void forgetChanges() override { values_.forgetChanges(); }
    void markAllChanged() override { values_.markAllChanged(); }

    // A slider's value with how it moved; a change to the same value announces nothing.
    bool moveSlider(std::string_view control, int value, Motion motion);
    // The end of a drag that left the value where the drag found it announces nothing; one that moved
    // it announces a change.
    void announceSlider(std::string_view control);

  signals:
    void checkChanged(Group group, int index, bool on);
    void sliderChanged(const SliderRow& row, int value, SettingsModel::Motion motion);
    void textChanged(const QString& control, const QString& text);

  private:
    PlainSettings values_;
};
