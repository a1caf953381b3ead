#include "files/save.h"
#include "platform/folderchooser.h"
#include "platform/messagebox.h"
#include "platform/preferences.h"
#include "platform/system.h"
#include "ui/appearance.h"
#include "ui/main_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    applyAppearance(app);
    QtMessageBox box;
    QtFolderChooser chooser;
    Preferences prefs;
    QtEnding ending;
    Backups backups;
    Form1 form({box, chooser, prefs, ending, backups});
    box.setParent(&form);
    chooser.setParent(&form);
    form.Form_Load();
    form.show();
    return app.exec();
}
