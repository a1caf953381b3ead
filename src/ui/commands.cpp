// The menu commands and the buttons that act on files.
#include "files/defaults.h"
#include "files/save.h"
#include "platform/messagebox.h"
#include "ui/main_window.h"

#include <QEvent>
#include <QLineEdit>

void Form1::mnusave_Click() {
    SaveCommand(*this, state, services_.prefs, services_.box, services_.backups);
}

void Form1::mnupanic_Click() {
    PanicCommand(state, services_.box, services_.backups);
}

void Form1::mnudefault_Click() {
    // The defaults load only after the user answers Yes.
    if (services_.box.show(QStringLiteral("Are you sure you want to load the default settings"), box::YesNo,
                           QStringLiteral("Confirm")) == box::Yes)
        LoadDefaults(*this);
}

void Form1::mnuAbout_Click() {
    AboutCommand(services_.box);
}

void Form1::cmddelCustom_Click() {
    DeleteCustomCommand(state, services_.box);
}

// Two kinds of object are watched: top-level page frames, whose Show builds their page, and boxes
// marked with a "control" property, whose click release or focus shows their help.
bool Form1::eventFilter(QObject* watched, QEvent* e) {
    // A page is made when it first shows.
    if (watched->parent() == central_) {
        // Every Show calls buildPage, which returns at once for a page already built.
        if (e->type() == QEvent::Show) buildPage(pageOf(watched->objectName().toStdString()));
        return QMainWindow::eventFilter(watched, e);
    }
    const QString name = watched->property("control").toString();
    if (e->type() == QEvent::MouseButtonRelease) {
        const std::string n = name.toStdString();
        // A click in the address or port box rebuilds the command line before the box's help is
        // shown.
        if (n == "txtipaddress" || n == "txtport") cmdshortcut_Click();
        if (const char* help = catalogue::help(n, "Click")) ShowHelp(QString::fromLatin1(help));
    } else if (e->type() == QEvent::FocusIn) {
        if (const char* help = catalogue::help(name.toStdString(), "GotFocus"))
            ShowHelp(QString::fromLatin1(help));
    }
    // The event is never consumed, so the widget still handles it.
    return QMainWindow::eventFilter(watched, e);
}
