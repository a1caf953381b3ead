#include "ui/appearance.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

void applyAppearance(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);
    QPalette p = app.style()->standardPalette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::Button, Qt::white);
    p.setColor(QPalette::Base, Qt::white);
    app.setPalette(p);
    // MS Sans Serif where it exists; elsewhere Liberation Sans, whose widths match Arial's.
    const QStringList families = QFontDatabase::families();
    QString family = QStringLiteral("Liberation Sans");
    if (families.contains(QStringLiteral("MS Sans Serif"))) family = QStringLiteral("MS Sans Serif");
    QFont font(family, 8);
    app.setFont(font);
    // Group boxes carry their caption on the border line, on a white surface.
    app.setStyleSheet(QStringLiteral(
        "QGroupBox { background: white; border: 1px solid #a0a0a0; margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px;"
        " padding: 0 2px; background: white; }"));
}
