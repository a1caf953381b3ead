#include "files/save.h"

#include "files/config_writer.h"
#include "files/mapcycle_motd.h"
#include "files/preferences.h"
#include "platform/system.h"
#include "platform/textfile.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <functional>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {
// A set's name: UTC date and time to the millisecond, so that names sort in the order the sets were
// made whatever the time zone or daylight saving does; a second set within the same millisecond gets
// "-1", "-2" and so on.
const QRegularExpression& setName() {
    static const QRegularExpression re(QStringLiteral("^(\\d{8}-\\d{9})(?:-(\\d+))?$"));
    return re;
}

std::pair<QString, long long> sortKey(const QString& name) {
    const auto m = setName().match(name);
    return {m.captured(1), m.captured(2).toLongLong()};
}

const QString kSaveError = QStringLiteral("Error saving file");

QString backupFailed(const QString& folder, const char* outcome) {
    return QStringLiteral("The old files could not be backed up to ") + folder + QStringLiteral(".\r\n") +
           QLatin1String(outcome);
}
} // namespace

Backups::Backups(QString root) : root_(root.isEmpty() ? defaultRoot() : std::move(root)) {}

QString Backups::defaultRoot() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/vantrim/backups");
}

bool Backups::backUp(const QString& folder, const QStringList& names) {
    lastSet_.clear();
    QStringList present;
    for (const QString& name : names)
        if (QFileInfo(sys::join(folder, name)).isFile()) present << name;
    if (present.isEmpty()) return true;

    const QString base =
        sys::join(root_, QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz")));
    lastSet_ = base;
    if (!QDir().mkpath(root_)) return false;

    // mkdir refuses a folder that exists, so a set is never shared with an earlier one.
    bool made = false;
    for (int n = 0; n < 10000 && !made; ++n) {
        const QString candidate = n == 0 ? base : base + QLatin1Char('-') + QString::number(n);
        if (QFileInfo::exists(candidate)) continue;
        if (!QDir().mkdir(candidate)) return false;
        lastSet_ = candidate;
        made = true;
    }
    if (!made) return false;

    for (const QString& name : present) {
        const QString from = sys::join(folder, name);
        const QString to = sys::join(lastSet_, name);
        // Save and the panic button never change a game file in place: they put a new file in its
        // place or delete it. A second name for the old file therefore keeps its bytes as they were,
        // at no cost; where the backups lie on another file system, the file is copied.
        const bool linked =
            ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
        if (!linked && !QFile::copy(from, to)) {
            // Half a set would look like a good one later: take it away.
            QDir(lastSet_).removeRecursively();
            return false;
        }
    }
    prune();
    return true;
}

void Backups::prune() const {
    // Listed unsorted: most of the time there is nothing to remove, and only then is the order needed.
    std::vector<QString> sets;
    QDirIterator it(root_, QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (setName().match(name).hasMatch()) sets.push_back(name);
    }
    if (static_cast<int>(sets.size()) <= kKeep) return;
    std::sort(sets.begin(), sets.end(),
              [](const QString& a, const QString& b) { return sortKey(a) < sortKey(b); });
    const QString made = QFileInfo(lastSet_).fileName();
    const auto surplus = sets.size() - kKeep;
    for (std::size_t i = 0; i < surplus; ++i)
        if (sets[i] != made) QDir(sys::join(root_, sets[i])).removeRecursively();
}

void SaveCommand(const Settings& settings, const AppState& state, Preferences& prefs, MessageBox& box,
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
    if (box.show(prompt, box::YesNo, QStringLiteral("Confirm")) != box::Yes) return;

    const QStringList names{QStringLiteral("mapcycle.txt"), QStringLiteral("motd.txt"),
                            QStringLiteral("autoexec.cfg"), QStringLiteral("server.cfg"),
                            QStringLiteral("listenserver.cfg")};
    if (!backups.backUp(state.gamepath, names)) {
        box.show(backupFailed(backups.lastSet(), "Nothing was saved."), box::Exclamation, kSaveError);
        return;
    }

    const QByteArray server = serverCfg(settings);
    const QByteArray contents[] = {mapcycleBytes(settings), motdBytes(settings), autoexecCfg(settings),
                                   server, server};
    bool ok = true;
    for (int i = 0; i < names.size() && ok; ++i)
        ok = textfile::writeAtomic(sys::join(state.gamepath, names[i]), contents[i]);
    if (ok) ok = SavePreferences(settings, prefs);

    if (!ok) {
        box.show(QStringLiteral("Vantrim was for some reason unable to save your settings.") +
                     QLatin1Char('\r') + QStringLiteral("Most likely one or more of the files in ") +
                     state.gamepath + QStringLiteral(" are writeprotected"),
                 box::Exclamation, kSaveError);
        return;
    }
    box.show(QStringLiteral("Settings saved!"), box::Information, QStringLiteral("Success"));
}

void PanicCommand(const AppState& state, MessageBox& box, Backups& backups) {
    if (box.show(QStringLiteral("This will delete the files created or modified by Vantrim, so that "
                                "Counter-Strike can generate new, fresh files. Continue?"),
                 box::YesNo, QStringLiteral("Confirm")) != box::Yes)
        return;
    const QStringList names{QStringLiteral("listenserver.cfg"), QStringLiteral("server.cfg"),
                            QStringLiteral("autoexec.cfg")};
    if (!backups.backUp(state.gamepath, names)) {
        box.show(backupFailed(backups.lastSet(), "Nothing was deleted."), box::Exclamation,
                 QStringLiteral("Error"));
        return;
    }
    // A file that is missing or cannot be deleted is passed over; the user is not told.
    for (const QString& name : names)
        textfile::remove(sys::join(state.gamepath, name));
}

void DeleteCustomCommand(const AppState& state, MessageBox& box) {
    if (textfile::remove(sys::join(state.gamepath, QStringLiteral("custom.hpk"))))
        box.show(QStringLiteral("Custom.hpk file deleted"), box::Information, QStringLiteral("Success"));
    else
        box.show(QStringLiteral("There is no file to delete, or file already deleted."), box::Information,
                 QStringLiteral("Error"));
}

void AboutCommand(MessageBox& box) {
    const QString prompt =
        QStringLiteral("Vantrim sets up Counter-Strike for you: video, client and server settings, the map "
                       "rotation and the message of the day, all in one window. Written by the Vantrim "
                       "developers, December 2026. See the README for information and updates, and for the "
                       "other work of the project.") +
        QStringLiteral("\r\n\r\n") +
        QStringLiteral("Greetings and thanks to all players, server hosts, mappers and modders!");
    box.show(prompt, box::Information, QStringLiteral("Info"));
}
