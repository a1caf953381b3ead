// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/backups.h"

#include "platform/system.h"
#include "platform/textfile.h"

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
