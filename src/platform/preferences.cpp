#include "platform/preferences.h"

#include "platform/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <utility>

Preferences::Preferences(QString folder) : folder_(folder.isEmpty() ? defaultFolder() : std::move(folder)) {}
Preferences::~Preferences() = default;

QString Preferences::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString Preferences::filePath(const QString& app) const {
    const QString a = app.toLower();
    return folder_ + QLatin1Char('/') + a + QLatin1Char('/') + a + QLatin1String(".conf");
}

QSettings& Preferences::settings(const QString& app) const {
    const QString a = app.toLower();
    if (!settings_ || openApp_ != a) {
        settings_ = std::make_unique<QSettings>(filePath(a), QSettings::IniFormat);
        openApp_ = a;
    }
    return *settings_;
}

// A folder for short-lived files: the user's runtime folder or /dev/shm, both kept in memory on
// Linux; the temporary folder elsewhere.
static QString stagingFolder() {
    for (const QString& dir : {qEnvironmentVariable("XDG_RUNTIME_DIR"), QStringLiteral("/dev/shm")}) {
        const QFileInfo info(dir);
        if (!dir.isEmpty() && info.isDir() && info.isWritable()) return dir;
    }
    return QDir::tempPath();
}

static QString keyPath(const QString& section, const QString& key) {
    return section.toLower() + QLatin1Char('/') + key.toLower();
}

std::optional<QString> Preferences::value(const QString& app, const QString& section,
                                          const QString& key) const {
    const QString k = keyPath(section, key);
    const auto p = pending_.constFind(app.toLower());
    if (p != pending_.cend() && p->contains(k)) return p->value(k);
    const QVariant v = settings(app).value(k);
    if (!v.isValid()) return std::nullopt;
    // An unquoted value with commas comes back as a list; the program stores plain strings.
    if (v.userType() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

QString Preferences::read(const QString& app, const QString& section, const QString& key,
                          const QString& def) const {
    return value(app, section, key).value_or(def);
}

void Preferences::set(const QString& app, const QString& section, const QString& key, const QString& v) {
    pending_[app.toLower()][keyPath(section, key)] = v;
}

bool Preferences::commit() {
    // A commit that fails leaves the store as the disk holds it.
    const auto pending = std::exchange(pending_, {});
    for (auto app = pending.cbegin(); app != pending.cend(); ++app) {
        QSettings& s = settings(app.key());
        const QString dir = QFileInfo(s.fileName()).absolutePath();
        if (!QDir().mkpath(dir)) return false;
        // `s` holds no change of its own, so this reads the file again.
        s.sync();
        QMap<QString, QVariant> want;
        for (const QString& k : s.allKeys())
            want[k] = s.value(k);
        bool changed = false;
        for (auto it = app->cbegin(); it != app->cend(); ++it) {
            changed = changed || want.value(it.key()) != QVariant(it.value());
            want[it.key()] = it.value();
        }
        if (!changed) continue;

        // A fresh QSettings writes the new store beside the old one, and it is read back under another
        // name before it takes the old one's place: in this Qt, QSaveFile reports success for a small
        // file cut short when the disk fills up, and QSettings believes what it meant to write. (`s`
        // itself cannot write: once the file failed to parse, it reports that error for good.)
        // The staging copy lives in memory-backed storage where there is some, so that only the
        // store itself waits for the disk.
        QTemporaryDir staging(stagingFolder() + QLatin1String("/vantrim-XXXXXX"));
        if (!staging.isValid()) return false;
        const QString made = staging.filePath(QStringLiteral("made.conf"));
        const QString check = staging.filePath(QStringLiteral("check.conf"));
        {
            QSettings out(made, QSettings::IniFormat);
            for (auto it = want.cbegin(); it != want.cend(); ++it)
                out.setValue(it.key(), it.value());
            out.sync();
            if (out.status() != QSettings::NoError) return false;
        }
        if (!QFile::rename(made, check)) return false;
        {
            const QSettings back(check, QSettings::IniFormat);
            for (auto it = want.cbegin(); it != want.cend(); ++it)
                if (back.value(it.key()) != it.value()) return false;
        }
        QByteArray bytes;
        if (!textfile::read(check, bytes) || !textfile::writeAtomic(s.fileName(), bytes)) return false;
        s.sync();
    }
    return true;
}

bool Preferences::write(const QString& app, const QString& section, const QString& key, const QString& v) {
    set(app, section, key, v);
    return commit();
}
