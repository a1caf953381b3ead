// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The doubles the tests and benchmarks hand the window in place of its outside services: no modal box,
// no folder chooser and no end of the program ever waits for a user.
#include "gui/folderchooser.h"
#include "gui/messagebox.h"
#include "gui/window_system.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

// Answers from a queue (Yes/No boxes answer No when the queue is empty, three-answer boxes Cancel,
// OK boxes OK) and records every box it was asked to show.
class ScriptedMessageBox final : public MessageBox {
  public:
    struct Shown {
        QString prompt;
        int style;
        QString title;
    };
    int show(const QString& prompt, int style, const QString& title) override;
    void answer(int result) { answers_.push_back(result); }
    const std::vector<Shown>& shown() const { return shown_; }
    void clear() {
        shown_.clear();
        answers_.clear();
    }

  private:
    std::deque<int> answers_;
    std::vector<Shown> shown_;
};

// Answers from a queue (cancelled when it is empty) and records where each choice started and which
// places it offered.
class ScriptedFolderChooser final : public FolderChooser {
  public:
    QString choose(const QString& start, const QStringList& offered = {}) override;
    std::deque<QString> replies;
    std::deque<QString> starts;
    std::deque<QStringList> places;
};

// Counts the times the program would have ended.
class RecordingEnding final : public Ending {
  public:
    void endProgram() override { ++count; }
    int count = 0;
};
