// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands.h"

#include "core/files/game_files.h"
#include "core/files/preference_values.h"
#include "core/io/system.h"
#include "core/io/textfile.h"
#include "core/save/save.h"
#include "messages/messages.h"

#include <QCoreApplication>

namespace {
// The context of these commands' translations.
struct Commands {
    Q_DECLARE_TR_FUNCTIONS(Commands)
};
} // namespace

bool saveWithConfirmation(const Settings& settings, AppState& state, Preferences& prefs, MessageBox& box,
                          Backups& backups, bool folderStored) {
    const QString prompt =
        QStringList{Commands::tr("This will overwrite your old:"),
                    gamefiles::name(GameFile::Autoexec),
                    gamefiles::name(GameFile::Server),
                    gamefiles::name(GameFile::ListenServer),
                    gamefiles::name(GameFile::Mapcycle),
                    Commands::tr("If you want to keep them, please make a backup of these files now."),
                    Commands::tr("Continue?")}
            .join(QStringLiteral("\r\n"));
    if (box.show(prompt, box::YesNo, Commands::tr("Confirm")) != box::Yes) return false;
    // Another program (an editor, a server panel, another Vantrim) wrote a file since the window read
    // it: its change is not overwritten without asking. Save checks again under the folder's lock, and
    // a change made while the user was answering is asked about too.
    QHash<QString, QByteArray> seen = state.fingerprints;
    SaveOutcome outcome;
    for (;;) {
        if (const QStringList changed = changedOnDisk(seen, state.gamePath); !changed.isEmpty()) {
            const int answer = box.show(
                // The count chooses the verb's form: one file or a list of them.
                QStringList{Commands::tr("%1 changed on disk after Vantrim read it, by another program.",
                                         nullptr, int(changed.size()))
                                .arg(changed.join(QStringLiteral(", "))),
                            QString(),
                            Commands::tr("Save anyway: your settings are written over it; what it holds now "
                                         "is kept in a backup set."),
                            Commands::tr("Reload: the window shows the folder as it is now; your changes in "
                                         "the window are dropped."),
                            Commands::tr("Cancel: nothing happens.")}
                    .join(QStringLiteral("\r\n")),
                box::SaveReloadCancel | box::Exclamation, Commands::tr("Changed on disk"));
            if (answer == box::No) return true;
            if (answer != box::Yes) return false;
            seen = fileFingerprints(state.gamePath);
        }
        outcome = saveFiles(settings, state.gamePath, prefs, backups, &seen);
        if (outcome.result != SaveOutcome::Result::ChangedOnDisk) break;
    }
    // An unfinished Save of another program, put back before this one.
    if (const Message r = recoveryMessage(outcome.recovered, state.gamePath); !r.text.isEmpty())
        box.show(r.text, box::Exclamation, r.title);
    if (outcome.ok) state.fingerprints = outcome.fingerprints;
    // A folder given on the command line becomes the stored one once it is saved into.
    if (outcome.ok && !folderStored)
        prefs.write(applicationName(), QStringLiteral("init"), QStringLiteral("cspath"), state.gamePath);
    const Message told = saveMessage(outcome, state.gamePath);
    box.show(told.text, outcome.ok ? box::Information : box::Exclamation, told.title);
    return false;
}

void deleteScriptsWithConfirmation(AppState& state, MessageBox& box, Backups& backups) {
    if (box.show(Commands::tr("This will delete the files created or modified by Vantrim, so that "
                              "Counter-Strike can generate new, fresh files. Continue?"),
                 box::YesNo, Commands::tr("Confirm")) != box::Yes)
        return;
    // The console scripts Save writes, the last written first.
    QStringList names;
    for (const GameFile file : gamefiles::savedScripts())
        names.prepend(gamefiles::name(file));
    // Not while a Save writes them.
    FolderLock lock(backups.root(), state.gamePath);
    if (!lock.acquire(FolderLock::kWaitMs)) {
        box.show(lockFailure(lock.problem(), lock.error(), lock.path(), state.gamePath,
                             Commands::tr("Nothing was deleted.")),
                 box::Exclamation, Commands::tr("Error"));
        return;
    }
    if (!backups.backUp(state.gamePath, names)) {
        box.show(backupFailed(backups.lastSet(), Commands::tr("Nothing was deleted.")), box::Exclamation,
                 Commands::tr("Error"));
        return;
    }
    // A file that is missing or cannot be deleted is passed over; the user is not told.
    for (const QString& name : names)
        textfile::remove(sys::join(state.gamePath, name));
    // The window's own deletion is no other program's change: the next Save does not ask about it.
    state.fingerprints = fileFingerprints(state.gamePath);
}

void deleteCustomDecals(const AppState& state, MessageBox& box) {
    if (textfile::remove(sys::join(state.gamePath, QStringLiteral("custom.hpk"))))
        box.show(Commands::tr("Custom.hpk file deleted"), box::Information, Commands::tr("Success"));
    else
        box.show(Commands::tr("There is no file to delete, or file already deleted."), box::Information,
                 Commands::tr("Error"));
}

void showAbout(MessageBox& box) {
    const QString prompt =
        Commands::tr("Vantrim sets up Counter-Strike for you: video, client and server settings, the map "
                     "rotation and the message of the day, all in one window. Written by the Vantrim "
                     "developers, December 2026. See the README for information and updates, and for the "
                     "other work of the project.") +
        QStringLiteral("\r\n\r\n") +
        Commands::tr("Greetings and thanks to all players, server hosts, mappers and modders!");
    box.show(prompt, box::Information, Commands::tr("Info"));
}
