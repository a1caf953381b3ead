// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/io/preferences.h"
#include "core/settings/settings.h"

#include <QDialog>
#include <optional>

class QPlainTextEdit;

// What Save would change now: each of its files' unified diff against what is on disk (the game
// folder's, then the preferences), one after the other, or "No changes". Nothing when one of the
// files cannot be read. Lines ending in CR LF show without the CR.
std::optional<QString> plannedChanges(const Settings& settings, const QString& gamePath,
                                      const Preferences& prefs, QString* unreadable = nullptr);

// File > "Show changes...": the planned changes in a read-only view, coloured as diffs usually are.
class ChangesDialog final : public QDialog {
    Q_OBJECT
  public:
    ChangesDialog(const QString& changes, QWidget* parent = nullptr);
    QPlainTextEdit* view() const { return view_; }

  private:
    QPlainTextEdit* view_;
};
