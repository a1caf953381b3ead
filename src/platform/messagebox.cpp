/*
 * Two message boxes answer the same show(prompt, style, title) call. QtMessageBox shows a modal
 * QMessageBox and returns the button that was clicked. ScriptedMessageBox records each call and
 * returns its queued answers in order. Both treat style & 0x0f equal to box::YesNo as a Yes/No
 * question, and any other value as a single OK.
 */
#include "platform/messagebox.h"

#include <QMessageBox>
#include <QPushButton>

// CR LF is turned into one LF before any lone CR becomes LF, so "a\r\nb\rc" shows as "a\nb\nc".
QString promptForDisplay(const QString& prompt) {
    QString text = prompt;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

int QtMessageBox::show(const QString& prompt, int style, const QString& title) {
    QMessageBox mb(parent_);
    mb.setWindowTitle(title);
    mb.setText(promptForDisplay(prompt));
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
        return mb.clickedButton() == static_cast<QAbstractButton*>(yes) ? box::Yes : box::No;
    }
    mb.addButton(QMessageBox::Ok);
    mb.exec();
    return box::Ok;
}

int ScriptedMessageBox::show(const QString& prompt, int style, const QString& title) {
    shown_.push_back({prompt, style, title});
    if (!answers_.empty()) {
        const int a = answers_.front();
        answers_.pop_front();
        return a;
    }
    return (style & 0x0f) == box::YesNo ? box::No : box::Ok;
}
