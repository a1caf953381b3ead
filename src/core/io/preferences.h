// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMap>
#include <QString>
#include <memory>
#include <optional>

class QSettings;
class QTemporaryDir;

// Per-user preferences: one INI file per application, every application, section and key name
// kept in lower case so that names compare without regard to case.
class Preferences {
  public:
    // `folder` holds one folder per application; empty means $XDG_CONFIG_HOME (~/.config).
    explicit Preferences(QString folder = {});
    ~Preferences();

    QString read(const QString& app, const QString& section, const QString& key,
                 const QString& def = {}) const;
    // The stored value, or nothing when the key is absent.
    std::optional<QString> value(const QString& app, const QString& section, const QString& key) const;
    // False when the value could not be stored.
    bool write(const QString& app, const QString& section, const QString& key, const QString& value);
    // Several values stored in one go: set() them, then commit(), which is false when they could not
    // be stored. Either all of them reach the store or none; a failed commit drops them.
    void set(const QString& app, const QString& section, const QString& key, const QString& value);
    bool commit();

    QString filePath(const QString& app) const;
    static QString defaultFolder();

  private:
    QSettings& settings(const QString& app) const;
    static std::optional<QString> stored(QSettings& s, const QString& keyPath);
    QString folder_;
    mutable QString openApp_;
    mutable std::unique_ptr<QSettings> settings_;
    // The store's file cannot be read (not a regular file, too large): it reads as empty, from a file
    // in this empty folder, and is never written.
    mutable bool unreadable_ = false;
    mutable std::unique_ptr<QTemporaryDir> standIn_;
    // Values set and not yet committed, by application and key path. They are kept here rather than
    // in QSettings, which would write them on its own later, also after a commit that failed.
    QMap<QString, QMap<QString, QString>> pending_;
};
