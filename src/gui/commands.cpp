// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands.h"

#include "core/files/preference_values.h"
#include "core/io/system.h"
#include "core/io/textfile.h"
#include "core/save/save.h"
#include "messages/messages.h"

namespace {
QString backupFailed(const QString& folder, const char* outcome) {
    return QStringLiteral("The old files could not be backed up to ") + folder + QStringLiteral(".\r\n") +
           QLatin1String(outcome);
}
} // namespace

bool saveWithConfirmation(const Settings& settings, AppState& state, Preferences& prefs, MessageBox& box,
                          Backups& backups) {
    const QString prompt =
        QStringList{QStringLiteral("This will overwrite your old:"),
                    QStringLiteral("autoexec.cfg"),
                    QStringLiteral("server.cfg"),
                    QStringLiteral("listenserver.cfg"),
                    QStringLiteral("mapcycle.txt"),
                    QStringLiteral("If you want to keep them, please make a backup of these "
                                   "files now."),
                    QStringLiteral("Continue?")}
            .join(QStringLiteral("\r\n"));
    if (box.show(prompt, box::YesNo, QStringLiteral("Confirm")) != box::Yes) return false;
    // Another program (an editor, a server panel, another Vantrim) wrote a file since the window read
    // it: its change is not overwritten without asking.
    if (const QStringList changed = changedOnDisk(state.fingerprints, state.gamePath); !changed.isEmpty()) {
        const int answer = box.show(
            QStringLiteral("%1 changed on disk after Vantrim read it, by another program.\r\n\r\n"
                           "Save anyway: your settings are written over it; what it holds now is kept "
                           "in a backup set.\r\n"
                           "Reload: the window shows the folder as it is now; your changes in the window "
                           "are dropped.\r\n"
                           "Cancel: nothing happens.")
                .arg(changed.join(QStringLiteral(", "))),
            box::SaveReloadCancel | box::Exclamation, QStringLiteral("Changed on disk"));
        if (answer == box::No) return true;
        if (answer != box::Yes) return false;
    }
    const SaveOutcome outcome = saveFiles(settings, state.gamePath, prefs, backups);
    if (outcome.ok) state.fingerprints = fileFingerprints(state.gamePath);
    // A folder given on the command line becomes the stored one once it is saved into.
    if (outcome.ok && !state.folderStored)
        prefs.write(applicationName(), QStringLiteral("init"), QStringLiteral("cspath"), state.gamePath);
    const Message told = saveMessage(outcome, state.gamePath);
    box.show(told.text, outcome.ok ? box::Information : box::Exclamation, told.title);
    return false;
}

void deleteScriptsWithConfirmation(const AppState& state, MessageBox& box, Backups& backups) {
    if (box.show(QStringLiteral("This will delete the files created or modified by Vantrim, so that "
                                "Counter-Strike can generate new, fresh files. Continue?"),
                 box::YesNo, QStringLiteral("Confirm")) != box::Yes)
        return;
    const QStringList names{QStringLiteral("listenserver.cfg"), QStringLiteral("server.cfg"),
                            QStringLiteral("autoexec.cfg")};
    if (!backups.backUp(state.gamePath, names)) {
        box.show(backupFailed(backups.lastSet(), "Nothing was deleted."), box::Exclamation,
                 QStringLiteral("Error"));
        return;
    }
    // A file that is missing or cannot be deleted is passed over; the user is not told.
    for (const QString& name : names)
        textfile::remove(sys::join(state.gamePath, name));
}

void deleteCustomDecals(const AppState& state, MessageBox& box) {
    if (textfile::remove(sys::join(state.gamePath, QStringLiteral("custom.hpk"))))
        box.show(QStringLiteral("Custom.hpk file deleted"), box::Information, QStringLiteral("Success"));
    else
        box.show(QStringLiteral("There is no file to delete, or file already deleted."), box::Information,
                 QStringLiteral("Error"));
}

void showAbout(MessageBox& box) {
    const QString prompt =
        QStringLiteral("Vantrim sets up Counter-Strike for you: video, client and server settings, the map "
                       "rotation and the message of the day, all in one window. Written by the Vantrim "
                       "developers, December 2026. See the README for information and updates, and for the "
                       "other work of the project.") +
        QStringLiteral("\r\n\r\n") +
        QStringLiteral("Greetings and thanks to all players, server hosts, mappers and modders!");
    box.show(prompt, box::Information, QStringLiteral("Info"));
}
