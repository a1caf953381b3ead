// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

class QWidget;

class FolderChooser {
  public:
    virtual ~FolderChooser() = default;
    // Asks the user for a folder, starting at `start`, with `places` offered beside the folders;
    // empty when cancelled.
    virtual QString choose(const QString& start, const QStringList& places = {}) = 0;
};

class QtFolderChooser final : public FolderChooser {
  public:
    explicit QtFolderChooser(QWidget* parent = nullptr) : parent_(parent) {}
    QString choose(const QString& start, const QStringList& places = {}) override;
    void setParent(QWidget* parent) { parent_ = parent; }

  private:
    QWidget* parent_;
};
