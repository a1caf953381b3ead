#pragma once
#include <QWidget>

// The help strip along the bottom of the window: shows the text the last typing tick drew.
class HelpStrip final : public QWidget {
    Q_OBJECT
  public:
    explicit HelpStrip(QWidget* parent = nullptr);
    void draw(const QString& text);
    const QString& shown() const { return text_; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QString text_;
};
