// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/save/restore.h"

#include <QDialog>
#include <vector>

class QListWidget;
class QPushButton;

// One backup set as the list shows it: when it was made (local time), the files it holds, and why it
// cannot be restored when it cannot.
QString backupSetLabel(const BackupSet& set);

// Settings > "Restore backup...": the game folder's backup sets, newest first. A set that cannot be
// restored stays in the list with its reason, but cannot be chosen; one dated in the future is never
// the one chosen at first.
class RestoreDialog final : public QDialog {
    Q_OBJECT
  public:
    RestoreDialog(const std::vector<BackupSet>& sets, QWidget* parent = nullptr);
    QListWidget* list() const { return list_; }
    // The index of the chosen set, or -1 when none that can be restored is current.
    int chosen() const;

  private:
    void follow();
    QListWidget* list_;
    class QLabel* detail_ = nullptr;
    QPushButton* restore_;
};
