// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>
#include <array>

// Texts the window shows that are no setting: the game folder box, the description of the map last
// clicked and the launch line. Kept here, so that they are right whether their page is built yet or not.
class WindowTexts final : public QObject {
    Q_OBJECT
  public:
    enum Box { FolderPath, MapInfo, LaunchLine };

    QString text(Box box) const { return texts_[box]; }
    void setText(Box box, const QString& text) {
        if (texts_[box] == text) return;
        texts_[box] = text;
        emit changed(box, text);
    }

  signals:
    void changed(WindowTexts::Box box, const QString& text);

  private:
    std::array<QString, 3> texts_;
};
