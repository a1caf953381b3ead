// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/preferences.h"

#include "core/io/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <iterator>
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
        // QSettings opens its file as it is: a FIFO there would stop the program, a huge file would
        // fill its memory. Such a store reads as empty (an empty folder's file stands in for it), and
        // a commit to it fails.
        QByteArray probe;
        const QString path = filePath(a);
        unreadable_ = textfile::load(path, probe) == textfile::ReadStatus::Unreadable;
        if (unreadable_) {
            standIn_ = std::make_unique<QTemporaryDir>();
            settings_ = std::make_unique<QSettings>(standIn_->filePath(QStringLiteral("empty.conf")),
                                                    QSettings::IniFormat);
        } else {
            settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
        }
        openApp_ = a;
    }
    return *settings_;
}

std::optional<QString> Preferences::stored(QSettings& s, const QString& keyPath) {
    // Names compare without regard to case, whatever spelling the file has.
    QVariant v = s.value(keyPath);
    if (!v.isValid())
        for (const QString& k : s.allKeys())
            if (k.compare(keyPath, Qt::CaseInsensitive) == 0) {
                v = s.value(k);
                break;
            }
    if (!v.isValid()) return std::nullopt;
    // An unquoted value with commas comes back as a list; the program stores plain strings.
    if (v.userType() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

namespace {
// The store's text as QSettings writes it for a fresh file, so that the file stays what QSettings
// and its users read: sections and keys in the order of their names, "[General]" for keys outside
// a section, names with letters, digits, '_', '-' and '.' as they are, '/' as '\' and anything else
// as %XX or %UXXXX; values in UTF-8, quoted when they hold ';', ',' or '=' or begin or end with a
// blank, with backslash escapes for quotes, backslashes and control characters.
bool isHexDigit(char16_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void appendName(QByteArray& out, QStringView name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const QChar qc : name) {
        const char16_t c = qc.unicode();
        if (c == '/') {
            out += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                   c == '-' || c == '.') {
            out += char(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += kHex[(c >> shift) & 15];
        }
    }
}

void appendValue(QByteArray& out, const QString& value) {
    // A leading '@' marks a type: a plain string doubles it; one with a NUL in it is wrapped.
    QString s = value;
    if (s.contains(QChar::Null))
        s = QLatin1String("@String(") + s + QLatin1Char(')');
    else if (s.startsWith(QLatin1Char('@')))
        s.prepend(QLatin1Char('@'));
    const qsizetype start = out.size();
    bool quote = false;
    // After a \x or \0 escape a hexadecimal digit would be read as part of it.
    bool escapeHex = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c == ';' || c == ',' || c == '=') quote = true;
        if (escapeHex && isHexDigit(c)) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeHex = false;
        switch (c) {
        case 0:
            out += "\\0";
            escapeHex = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += char(c);
            break;
        default:
            if (c < 0x20) {
                out += "\\x" + QByteArray::number(c, 16);
                escapeHex = true;
            } else if (c < 0x80) {
                out += char(c);
            } else {
                qsizetype end = i + 1;
                while (end < s.size() && s[end].unicode() >= 0x80)
                    ++end;
                out += QStringView(s).sliced(i, end - i).toUtf8();
                i = end - 1;
            }
        }
    }
    if (quote || (out.size() > start && (out[start] == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// QSettings writes a lone surrogate in its own way; such text takes the slow road.
bool wholeSurrogates(QStringView s) {
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            ++i;
        else if (s[i].isSurrogate())
            return false;
    }
    return true;
}

// The store's text for `values`, or nothing when a key or a value is one this writer leaves to
// QSettings: a value that is not a string (a list, or a type QSettings marks with '@'), a section
// QSettings names "%General", a key it would reshape, a lone surrogate.
std::optional<QByteArray> storeText(const QMap<QString, QVariant>& values) {
    QMap<QString, QMap<QString, QString>> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString& key = it.key();
        if (it.value().userType() != QMetaType::QString) return std::nullopt;
        const QString value = it.value().toString();
        if (key.isEmpty() || key.startsWith(QLatin1Char('/')) || key.endsWith(QLatin1Char('/')) ||
            key.contains(QLatin1String("//")) || !wholeSurrogates(key) || !wholeSurrogates(value))
            return std::nullopt;
        const qsizetype slash = key.indexOf(QLatin1Char('/'));
        const QString section = slash < 0 ? QString() : key.left(slash);
        if (section.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0) return std::nullopt;
        sections[section][slash < 0 ? key : key.sliced(slash + 1)] = value;
    }
    QByteArray out;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        if (!out.isEmpty()) out += '\n';
        if (section.key().isEmpty()) {
            out += "[General]";
        } else {
            out += '[';
            appendName(out, section.key());
            out += ']';
        }
        out += '\n';
        for (auto key = section->cbegin(); key != section->cend(); ++key) {
            appendName(out, key.key());
            out += '=';
            appendValue(out, key.value());
            out += '\n';
        }
    }
    return out;
}

QString readName(QByteArrayView text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            out += QLatin1Char('/');
            continue;
        }
        if (c == '%' && i + 1 < text.size()) {
            const bool wide = text[i + 1] == 'U';
            const qsizetype first = i + 1 + (wide ? 1 : 0);
            const qsizetype digits = wide ? 4 : 2;
            if (first + digits <= text.size()) {
                char16_t code = 0;
                bool ok = true;
                for (qsizetype d = first; d < first + digits && ok; ++d) {
                    const int v = digitValue(text[d]);
                    ok = v >= 0;
                    code = char16_t(code * 16 + v);
                }
                if (ok) {
                    out += QChar(code);
                    i = first + digits - 1;
                    continue;
                }
            }
        }
        out += QLatin1Char(c);
    }
    return out;
}

// One value as QSettings reads it, or nothing when it is not one string (a list, a typed value, an
// escape this writer does not make).
std::optional<QString> readValue(QByteArrayView text) {
    QString out;
    QStringDecoder utf8(QStringDecoder::Utf8);
    qsizetype i = 0;
    qsizetype kept = 0; // blanks up to here came from escapes and stay
    bool quoted = false;
    bool inQuotes = false;
    const auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
    };
    skipBlanks();
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\\') {
            if (++i >= text.size()) break;
            const char e = text[i++];
            static constexpr std::pair<char, char> kEscapes[] = {
                {'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
            const auto* hit = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                           [e](const auto& p) { return p.first == e; });
            if (hit != std::end(kEscapes)) {
                out += QLatin1Char(hit->second);
            } else if (e == 'x' || (e >= '0' && e <= '7')) {
                const int base = e == 'x' ? 16 : 8;
                char16_t code = e == 'x' ? 0 : char16_t(e - '0');
                bool any = e != 'x';
                for (; i < text.size(); ++i) {
                    const int v = digitValue(text[i]);
                    if (v < 0 || v >= base) break;
                    code = char16_t(code * base + v);
                    any = true;
                }
                if (!any) return std::nullopt;
                out += QChar(code);
            } else {
                return std::nullopt;
            }
            kept = out.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) skipBlanks();
        } else if (c == ',' && !inQuotes) {
            return std::nullopt;
        } else {
            qsizetype j = i + 1;
            while (j < text.size() && text[j] != '\\' && text[j] != '"' && text[j] != ',')
                ++j;
            out += utf8(text.sliced(i, j - i));
            i = j;
        }
    }
    if (utf8.hasError()) return std::nullopt;
    if (!quoted) {
        qsizetype n = out.size();
        while (n > kept && (out[n - 1] == QLatin1Char(' ') || out[n - 1] == QLatin1Char('\t')))
            --n;
        out.truncate(n);
    }
    if (out.startsWith(QLatin1String("@@"))) return out.sliced(1);
    if (out.startsWith(QLatin1String("@String(")) && out.endsWith(QLatin1Char(')')))
        return out.sliced(8).chopped(1);
    if (out.startsWith(QLatin1Char('@'))) return std::nullopt;
    return out;
}

// Reads back what storeText wrote; nothing when the text is not in that shape.
std::optional<QMap<QString, QString>> readStoreText(QByteArrayView text) {
    QMap<QString, QString> out;
    QString section;
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype end = text.indexOf('\n', pos);
        if (end < 0) end = text.size();
        const QByteArrayView line = text.sliced(pos, end - pos);
        pos = end + 1;
        if (line.isEmpty()) continue;
        if (line.front() == '[') {
            if (line.size() < 2 || line.back() != ']') return std::nullopt;
            const QByteArrayView name = line.sliced(1, line.size() - 2);
            section = name == QByteArrayView("General") ? QString() : readName(name) + QLatin1Char('/');
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0) return std::nullopt;
        const auto value = readValue(line.sliced(equals + 1));
        if (!value) return std::nullopt;
        out.insert(section + readName(line.first(equals)), *value);
    }
    return out;
}

// The new store made in memory and checked by reading it back before it goes anywhere near the disk.
std::optional<QByteArray> checkedStoreText(const QMap<QString, QVariant>& values) {
    auto text = storeText(values);
    if (!text) return std::nullopt;
    const auto back = readStoreText(*text);
    if (!back || back->size() != values.size()) return std::nullopt;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const auto found = back->constFind(it.key());
        if (found == back->cend() || *found != it.value().toString()) return std::nullopt;
    }
    return text;
}

// A folder for short-lived files: the user's runtime folder or /dev/shm, both kept in memory on
// Linux; the temporary folder elsewhere.
QString stagingFolder() {
    for (const QString& dir : {qEnvironmentVariable("XDG_RUNTIME_DIR"), QStringLiteral("/dev/shm")}) {
        const QFileInfo info(dir);
        if (!dir.isEmpty() && info.isDir() && info.isWritable()) return dir;
    }
    return QDir::tempPath();
}

// The new store as QSettings itself writes it, for what storeText leaves alone. A fresh QSettings
// writes it in a staging folder (the store's own QSettings cannot: once its file failed to parse, it
// reports that error for good), and it is read back under another name, as QSettings keeps what it
// read by file name: in this Qt, QSaveFile reports success for a small file cut short when the disk
// fills up, and QSettings believes what it meant to write. The staging copy lives in memory-backed
// storage where there is some, so that only the store itself waits for the disk.
std::optional<QByteArray> stagedStoreText(const QMap<QString, QVariant>& values) {
    QTemporaryDir staging(stagingFolder() + QLatin1String("/vantrim-XXXXXX"));
    if (!staging.isValid()) return std::nullopt;
    const QString made = staging.filePath(QStringLiteral("made.conf"));
    const QString check = staging.filePath(QStringLiteral("check.conf"));
    {
        QSettings out(made, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            out.setValue(it.key(), it.value());
        out.sync();
        if (out.status() != QSettings::NoError) return std::nullopt;
    }
    if (!QFile::rename(made, check)) return std::nullopt;
    {
        const QSettings back(check, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            if (back.value(it.key()) != it.value()) return std::nullopt;
    }
    QByteArray bytes;
    if (!textfile::read(check, bytes)) return std::nullopt;
    return bytes;
}
} // namespace

static QString keyPath(const QString& section, const QString& key) {
    return section.toLower() + QLatin1Char('/') + key.toLower();
}

std::optional<QString> Preferences::value(const QString& app, const QString& section,
                                          const QString& key) const {
    const QString k = keyPath(section, key);
    const auto p = pending_.constFind(app.toLower());
    if (p != pending_.cend() && p->contains(k)) return p->value(k);
    return stored(settings(app), k);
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
        if (unreadable_) return false;
        const QString dir = QFileInfo(s.fileName()).absolutePath();
        if (!QDir().mkpath(dir)) return false;
        // `s` holds no change of its own, so this reads the file again.
        s.sync();
        QMap<QString, QVariant> want;
        for (const QString& k : s.allKeys())
            want[k] = s.value(k);
        bool changed = false;
        for (auto it = app->cbegin(); it != app->cend(); ++it) {
            // One section per name: a section spelled otherwise ("[INIT]") takes this spelling, so
            // that the file does not end up with two of them.
            const qsizetype cut = it.key().indexOf(QLatin1Char('/'));
            const QString section = it.key().left(cut);
            for (auto w = want.begin(); cut > 0 && w != want.end();) {
                const qsizetype slash = w.key().indexOf(QLatin1Char('/'));
                const QString other = w.key().left(slash);
                if (slash > 0 && other != section && other.compare(section, Qt::CaseInsensitive) == 0) {
                    const QString moved = section + w.key().sliced(slash);
                    const QVariant v = w.value();
                    w = want.erase(w);
                    if (!want.contains(moved)) want.insert(moved, v);
                    changed = true;
                } else {
                    ++w;
                }
            }
            // One entry per name: another spelling of the same name gives way to this one.
            for (auto w = want.begin(); w != want.end();)
                if (w.key() != it.key() && w.key().compare(it.key(), Qt::CaseInsensitive) == 0) {
                    w = want.erase(w);
                    changed = true;
                } else {
                    ++w;
                }
            changed = changed || want.value(it.key()) != QVariant(it.value());
            want[it.key()] = it.value();
        }
        if (!changed) continue;

        // Most stores are plain strings and are written here in memory; the rest goes through QSettings.
        std::optional<QByteArray> text = checkedStoreText(want);
        if (!text) text = stagedStoreText(want);
        if (!text || !textfile::writeAtomic(s.fileName(), *text)) return false;
        s.sync();
    }
    return true;
}

bool Preferences::write(const QString& app, const QString& section, const QString& key, const QString& v) {
    set(app, section, key, v);
    return commit();
}
