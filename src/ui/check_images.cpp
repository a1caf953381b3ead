/*
 * Turns clicks on check pictures and their labels into changes of the window's check state and
 * help line, and resets every check picture to unchecked. imageClick flips a check through
 * setCheck, which also redraws its picture, then applies the side effects that certain checks
 * carry: enabling controls, storing a preference or rebuilding the command line.
 */
#include "app/catalogue.h"
#include "platform/preferences.h"
#include "platform/widgets.h"
#include "ui/main_window.h"
#include "ui/pictures.h"

#include <QComboBox>
#include <QLabel>

void Form1::imageClick(Group g, int index) {
    const CheckRow* row = catalogue::check(g, index);
    // An index with no catalogue row changes nothing, not even the help line.
    if (!row) return;
    setCheck(g, index, !check(g, index));
    // cmbnetgraphpos is usable only while Client check 1 is on.
    if (g == Group::Client && index == 1) control("cmbnetgraphpos")->setEnabled(check(g, 1));
    if (g == Group::Client && index == 2) {
        const bool on = check(g, 2);
        // Stored at once, so the choice survives a restart without a Save.
        services_.prefs.write(QStringLiteral("vantrim"), QStringLiteral("init"),
                              QStringLiteral("showconnection"),
                              on ? QStringLiteral("True") : QStringLiteral("False"));
        control("Frame1")->setEnabled(on);
    }
    ShowHelp(QString::fromLatin1(row->help));
    // Any Launch check changes the command line, so it is rebuilt after the toggle.
    if (g == Group::Launch) cmdshortcut_Click();
}

void Form1::labelClick(Group g, int index) {
    const CheckRow* row = catalogue::check(g, index);
    if (row && row->labelHelp) ShowHelp(QString::fromLatin1(row->labelHelp));
}

void Form1::ClearAllChecks() {
    for (Group g : {Group::Client, Group::Map, Group::Server, Group::Video, Group::MoreServer, Group::Launch,
                    Group::MoreClient})
        for (size_t i = 0; i < images_[static_cast<int>(g)].size(); ++i) {
            // A 0 in shown_ makes buildChecks draw an image that is not made yet as unchecked;
            // only the pictures are reset here, not chk_.
            shown_[static_cast<int>(g)][i] = 0;
            if (ClickImage* img = images_[static_cast<int>(g)][i]) img->setPixmap(uncheckedPicture());
        }
}
