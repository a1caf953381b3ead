// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/save.h"

#include "files/config_writer.h"
#include "files/mapcycle_motd.h"
#include "files/own_lines.h"
#include "files/preferences.h"
#include "platform/system.h"
#include "platform/textfile.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimeZone>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <sys/stat.h>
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
    // Every file is read before the set is made: one that cannot be read cannot be kept.
    struct Old {
        QString name;
        QByteArray bytes;
        bool exists;
    };
    std::vector<Old> old;
    for (const QString& name : names) {
        QByteArray bytes;
        const QString path = sys::join(folder, name);
        // What another account's link names is none of this user's files: it is not copied.
        const auto status =
            textfile::isForeignLink(path) ? textfile::ReadStatus::Unreadable : textfile::load(path, bytes);
        if (status == textfile::ReadStatus::Unreadable) {
            lastSet_ = root_;
            return false;
        }
        old.push_back({name, std::move(bytes), status == textfile::ReadStatus::Ok});
    }

    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString base = sys::join(root_, now.toString(QStringLiteral("yyyyMMdd-HHmmsszzz")));
    lastSet_ = base;
    if (!QDir().mkpath(root_)) return false;

    // mkdir refuses a folder that exists, so a set is never shared with an earlier one. Only the user
    // may look into a set: the copies hold what the game files held, passwords included.
    bool made = false;
    for (int n = 0; n < 10000 && !made; ++n) {
        const QString candidate = n == 0 ? base : base + QLatin1Char('-') + QString::number(n);
        if (::mkdir(QFile::encodeName(candidate).constData(), 0700) != 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        lastSet_ = candidate;
        made = true;
    }
    if (!made) return false;

    // Copies of the old bytes in files of their own (never a second name for a live file, never a
    // copy of a link), and a manifest that says what was there and what was not, all on the disk
    // before any game file is replaced.
    QJsonArray files;
    QJsonArray missing;
    textfile::FolderSync sync;
    bool ok = true;
    for (const Old& o : old) {
        if (!o.exists) {
            missing.append(o.name);
            continue;
        }
        ok = ok && textfile::writeAtomic(sys::join(lastSet_, o.name), o.bytes, &sync);
        files.append(QJsonObject{{QStringLiteral("name"), o.name}, {QStringLiteral("size"), o.bytes.size()}});
    }
    const QJsonObject manifest{{QStringLiteral("folder"), folder},
                               {QStringLiteral("time"), now.toString(Qt::ISODateWithMs)},
                               {QStringLiteral("files"), files},
                               {QStringLiteral("missing"), missing}};
    ok = ok && textfile::writeAtomic(sys::join(lastSet_, QLatin1String(kManifest)),
                                     QJsonDocument(manifest).toJson(), &sync);
    sync.add(QFile::encodeName(root_));
    ok = ok && sync.syncAll();
    if (!ok) {
        // Half a set would look like a good one later: take it away.
        QDir(lastSet_).removeRecursively();
        return false;
    }
    prune();
    return true;
}

bool Backups::isSetName(const QString& name) {
    return setName().match(name).hasMatch();
}

QDateTime Backups::setTime(const QString& setFolder) {
    QByteArray bytes;
    if (textfile::read(sys::join(setFolder, QLatin1String(kManifest)), bytes)) {
        const QDateTime t = QDateTime::fromString(
            QJsonDocument::fromJson(bytes).object().value(QStringLiteral("time")).toString(),
            Qt::ISODateWithMs);
        if (t.isValid()) return t;
    }
    // A set without a readable manifest is dated by its name.
    const auto m = setName().match(QFileInfo(setFolder).fileName());
    QDateTime t = QDateTime::fromString(m.captured(1), QStringLiteral("yyyyMMdd-HHmmsszzz"));
    t.setTimeZone(QTimeZone::utc());
    return t;
}

void Backups::prune() const {
    // Only real folders named like a set, straight inside the backups folder: a link there (to
    // anywhere) is never followed or removed.
    struct Set {
        QString name;
        QDateTime time;
    };
    std::vector<Set> sets;
    QDirIterator it(root_, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (isSetName(name)) sets.push_back({name, QDateTime()});
    }
    if (static_cast<int>(sets.size()) <= kKeep) return;
    for (Set& set : sets)
        set.time = setTime(sys::join(root_, set.name));
    // Newest first, by the time each set records; the set just made is never removed.
    std::sort(sets.begin(), sets.end(), [](const Set& a, const Set& b) {
        return a.time != b.time ? a.time > b.time : sortKey(a.name) > sortKey(b.name);
    });
    const QString made = QFileInfo(lastSet_).fileName();
    for (std::size_t i = kKeep; i < sets.size(); ++i) {
        if (sets[i].name == made) continue;
        const QString path = sys::join(root_, sets[i].name);
        if (!QFileInfo(path).isSymLink()) QDir(path).removeRecursively();
    }
}

const QStringList& saveFileNames() {
    static const QStringList names{QStringLiteral("mapcycle.txt"), QStringLiteral("motd.txt"),
                                   QStringLiteral("autoexec.cfg"), QStringLiteral("server.cfg"),
                                   QStringLiteral("listenserver.cfg")};
    return names;
}

std::optional<std::vector<QByteArray>> plannedFiles(const Settings& settings, const QString& gamepath) {
    const QByteArray server = serverCfg(settings);
    std::vector<QByteArray> out{mapcycleBytes(settings), motdBytes(settings), autoexecCfg(settings), server,
                                server};
    // The console scripts keep the user's own lines: what is in them now decides what is kept. A file
    // that is there but cannot be read (a folder, a FIFO in its place), or another account's link,
    // stops Save before it writes.
    for (int i = 0; i < 5; ++i) {
        QByteArray current;
        const QString path = sys::join(gamepath, saveFileNames()[i]);
        // Another account's link is refused before anything is read through it or written.
        if (textfile::isForeignLink(path)) return std::nullopt;
        const auto status = textfile::load(path, current);
        if (status == textfile::ReadStatus::Unreadable) return std::nullopt;
        if (status == textfile::ReadStatus::Ok && i >= 2)
            out[i] = ownlines::withUsersLines(out[i], ownlines::usersLines(current, out[i]));
    }
    return out;
}

SaveOutcome cannotSave(const QString& gamepath) {
    return {false,
            QStringLiteral("Vantrim was for some reason unable to save your settings.") + QLatin1Char('\r') +
                QStringLiteral("Most likely one or more of the files in ") + gamepath +
                QStringLiteral(" are writeprotected"),
            kSaveError};
}

SaveOutcome saveFiles(const Settings& settings, const QString& gamepath, Preferences& prefs,
                      Backups& backups) {
    const SaveOutcome failed = cannotSave(gamepath);
    const auto contents = plannedFiles(settings, gamepath);
    if (!contents) return failed;
    if (!backups.backUp(gamepath, saveFileNames()))
        return {false, backupFailed(backups.lastSet(), "Nothing was saved."), kSaveError};

    textfile::FolderSync sync;
    for (int i = 0; i < saveFileNames().size(); ++i)
        if (!textfile::writeAtomic(sys::join(gamepath, saveFileNames()[i]), (*contents)[i], &sync)) {
            sync.syncAll();
            return failed;
        }
    if (!sync.syncAll() || !SavePreferences(settings, prefs)) return failed;
    return {true, QStringLiteral("Settings saved!"), QStringLiteral("Success")};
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
    const SaveOutcome outcome = saveFiles(settings, state.gamepath, prefs, backups);
    // A folder given on the command line becomes the stored one once it is saved into.
    if (outcome.ok && !state.folderStored)
        prefs.write(QStringLiteral("vantrim"), QStringLiteral("init"), QStringLiteral("cspath"),
                    state.gamepath);
    box.show(outcome.message, outcome.ok ? box::Information : box::Exclamation, outcome.title);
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
