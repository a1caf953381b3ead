// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAbstractButton>

// A check picture: a checkable button drawn as the checked or unchecked picture. It takes focus,
// is pressed with Space and tells assistive technology its caption, its check box role and its state.
// It never turns itself over: a click is reported, and the settings model decides the state.
//
// A double click delivers `clicked` for its first press and `doubleClicked` for its second, as a
// picture always did; the release that ends it is no click of its own.
class CheckPicture final : public QAbstractButton {
    Q_OBJECT
  public:
    CheckPicture(const QString& caption, QWidget* parent = nullptr);
    QSize sizeHint() const override;

  signals:
    void doubleClicked();

  protected:
    void paintEvent(QPaintEvent* e) override;
    void nextCheckState() override {}
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

  private:
    bool afterDouble_ = false;
    // The focus came by the keyboard (Tab, Backtab, a shortcut): only then is the focus mark drawn, so
    // that a click leaves the picture as it always looked.
    bool keyboardFocus_ = false;
};
