// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/messagebox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

QString promptForDisplay(const QString& prompt) {
    QString text = prompt;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // An example path in quotes reads as one piece: word joiners between its characters keep the box
    // from breaking the line inside it (after "c:" or "half-").
    static const QRegularExpression quotedPath(QStringLiteral("'[^'\\s]*\\\\[^'\\s]*'"));
    qsizetype from = 0;
    QRegularExpressionMatch m;
    // Each pass searches from just past the previously rewritten path, so the word joiners
    // inserted there are never matched again.
    while ((m = quotedPath.match(text, from)).hasMatch()) {
        const QString found = m.captured();
        QString path;
        for (qsizetype i = 0; i < found.size(); ++i) {
            // Joiners go only between characters, never before the first one: 'c:\x' (6
            // characters) becomes 11, and `from` moves on by 11.
            if (i) path += QChar(0x2060);
            path += found.at(i);
        }
        text.replace(m.capturedStart(), m.capturedLength(), path);
        from = m.capturedStart() + path.size();
    }
    return text;
}

int QtMessageBox::show(const QString& prompt, int style, const QString& title) {
    QMessageBox mb(parent_);
    mb.setWindowTitle(title);
    mb.setText(promptForDisplay(prompt));
    // Bits 0x70 choose the icon and bits 0x0f the buttons: style 52 (YesNo plus Exclamation) gives
    // icon 48 and buttons 4.
    const int icon = style & 0x70;
    mb.setIcon(icon == box::Exclamation   ? QMessageBox::Warning
               : icon == box::Information ? QMessageBox::Information
                                          : QMessageBox::NoIcon);
    if ((style & 0x0f) == box::YesNo) {
        QPushButton* yes = mb.addButton(QMessageBox::Yes);
        QPushButton* no = mb.addButton(QMessageBox::No);
        mb.setDefaultButton(yes);
        mb.setEscapeButton(no);
        mb.exec();
        // Any answer other than the Yes button, Escape included, returns box::No.
        return mb.clickedButton() == static_cast<QAbstractButton*>(yes) ? box::Yes : box::No;
    }
    if ((style & 0x0f) == box::SaveReloadCancel) {
        QPushButton* save =
            mb.addButton(QCoreApplication::translate("MessageBox", "&Save anyway"), QMessageBox::AcceptRole);
        QPushButton* reload =
            mb.addButton(QCoreApplication::translate("MessageBox", "&Reload"), QMessageBox::ResetRole);
        QPushButton* cancel = mb.addButton(QMessageBox::Cancel);
        // Overwriting someone else's change is never what Return does.
        mb.setDefaultButton(cancel);
        mb.setEscapeButton(cancel);
        mb.exec();
        const QAbstractButton* clicked = mb.clickedButton();
        // Escape, the Cancel button, or a close that leaves no button clicked all return
        // box::Cancel, so only an explicit choice saves or reloads.
        return clicked == save ? box::Yes : clicked == reload ? box::No : box::Cancel;
    }
    // Any other button style shows a lone OK button and returns box::Ok however the box is closed.
    mb.addButton(QMessageBox::Ok);
    mb.exec();
    return box::Ok;
}
