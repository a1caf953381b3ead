// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

class QWidget;

// Styles and results of the program's message boxes.
namespace box {
constexpr int YesNo = 4;
// Three answers, Cancel the default: Yes is "Save anyway", No is "Reload" (a file changed on disk).
constexpr int SaveReloadCancel = 3;
constexpr int Exclamation = 48;
constexpr int Information = 64;
constexpr int Ok = 1;
constexpr int Yes = 6;
constexpr int No = 7;
constexpr int Cancel = 2;
} // namespace box

class MessageBox {
  public:
    virtual ~MessageBox() = default;
    // Shows a modal box and returns the button pressed (box::Yes, box::No or box::Ok).
    virtual int show(const QString& prompt, int style, const QString& title) = 0;
};

// The real box: a modal QMessageBox.
class QtMessageBox final : public MessageBox {
  public:
    explicit QtMessageBox(QWidget* parent = nullptr) : parent_(parent) {}
    int show(const QString& prompt, int style, const QString& title) override;
    void setParent(QWidget* parent) { parent_ = parent; }

  private:
    QWidget* parent_;
};

// Line breaks in prompts may be CR LF or a lone CR; the toolkit wants LF. A quoted example path is
// kept on one line.
QString promptForDisplay(const QString& prompt);
