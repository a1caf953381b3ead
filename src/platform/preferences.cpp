#include "platform/preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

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

static QString keyPath(const QString& section, const QString& key) {
    return section.toLower() + QLatin1Char('/') + key.toLower();
}

std::optional<QString> Preferences::value(const QString& app, const QString& section, const QString& key) const {
    const QVariant v = settings(app).value(keyPath(section, key));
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
    settings(app).setValue(keyPath(section, key), v);
}

bool Preferences::commit() {
    if (!settings_) return true;
    if (!QDir().mkpath(QFileInfo(settings_->fileName()).absolutePath())) return false;
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

bool Preferences::write(const QString& app, const QString& section, const QString& key,
                        const QString& v) {
    set(app, section, key, v);
    return commit();
}
