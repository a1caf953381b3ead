// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/mapcycle_motd.h"

#include "core/settings/setting.h"

#include "core/io/system.h"
#include "core/io/textfile.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {
constexpr int kMapCount = static_cast<int>(kOfficialMapCount);

// The official map with that index on the Maps page.
Setting mapAt(int i) {
    return schema::officialMaps()[i];
}

// Its name.
const char* mapName(int i) {
    return schema::row(mapAt(i)).key;
}
} // namespace

textfile::ReadStatus readMapcycle(Settings& settings, const QString& path) {
    QByteArray bytes;
    const textfile::ReadStatus status = textfile::load(path, bytes);
    if (status == textfile::ReadStatus::Ok) loadMapcycleBytes(settings, std::move(bytes));
    return status;
}

namespace {
// The names of a map rotation one after another. Names are separated by blanks, commas and line ends;
// "//" starts a comment to the end of its line; a name in double quotes may hold blanks and commas,
// and ends at its closing quote or at the end of the line.
class MapNameCursor {
  public:
    explicit MapNameCursor(QByteArrayView data) : data_(data) {}
    bool next(QByteArrayView& name) {
        const qsizetype n = data_.size();
        while (i_ < n) {
            const char c = data_[i_];
            if (separates(c)) {
                ++i_;
            } else if (c == '/' && i_ + 1 < n && data_[i_ + 1] == '/') {
                while (i_ < n && data_[i_] != '\r' && data_[i_] != '\n')
                    ++i_;
            } else if (c == '"') {
                const qsizetype start = ++i_;
                while (i_ < n && data_[i_] != '"' && data_[i_] != '\r' && data_[i_] != '\n')
                    ++i_;
                const qsizetype end = i_;
                if (i_ < n && data_[i_] == '"') ++i_;
                if (end > start) {
                    name = data_.sliced(start, end - start);
                    return true;
                }
            } else {
                const qsizetype start = i_;
                while (i_ < n && !separates(data_[i_]) && data_[i_] != '"' &&
                       !(data_[i_] == '/' && i_ + 1 < n && data_[i_ + 1] == '/'))
                    ++i_;
                name = data_.sliced(start, i_ - start);
                return true;
            }
        }
        return false;
    }

  private:
    static bool separates(char c) { return c == ',' || static_cast<unsigned char>(c) <= ' '; }
    QByteArrayView data_;
    qsizetype i_ = 0;
};

// The names of the further maps' box as bytes, the box's text encoded a piece at a time: a box of
// millions of names is not held encoded whole beside its text and the file.
class BoxNames {
  public:
    explicit BoxNames(QString text) : text_(std::move(text)) {}
    // The name stays valid until the next call.
    bool next(QByteArrayView& name) {
        for (;;) {
            if (cursor_ && cursor_->next(name)) return true;
            if (at_ >= text_.size()) return false;
            // Pieces end after a line end: no name, quote or comment runs on past one.
            qsizetype end = std::min(text_.size(), at_ + kPiece);
            if (end < text_.size()) {
                const qsizetype lf = text_.indexOf(u'\n', end);
                end = lf < 0 ? text_.size() : lf + 1;
            }
            piece_ = ansi::encode(text_.sliced(at_, end - at_));
            at_ = end;
            cursor_.emplace(piece_);
        }
    }

  private:
    static constexpr qsizetype kPiece = 1 << 20;
    QString text_;
    qsizetype at_ = 0;
    QByteArray piece_;
    std::optional<MapNameCursor> cursor_;
};

template <class Visit> void forEachMapName(QByteArrayView data, Visit visit) {
    MapNameCursor cursor(data);
    QByteArrayView name;
    while (cursor.next(name))
        visit(name);
}

// The index of an official map, or -1. Asked once for every name of a rotation that may hold
// millions, so the official names are measured once.
int officialIndex(QByteArrayView name) {
    static const auto names = [] {
        std::array<QByteArrayView, kMapCount> views;
        for (int i = 0; i < kMapCount; ++i)
            views[i] = QByteArrayView(mapName(i));
        return views;
    }();
    for (int i = 0; i < kMapCount; ++i)
        if (name == names[i]) return i;
    return -1;
}
} // namespace

std::vector<QByteArray> mapNames(QByteArrayView data) {
    std::vector<QByteArray> names;
    forEachMapName(data, [&](QByteArrayView name) { names.push_back(name.toByteArray()); });
    return names;
}

namespace {
// A name as a line of the rotation or of the box holds it: in quotes where it would otherwise read as
// more than one name.
void appendMapName(QByteArray& out, QByteArrayView name) {
    bool quote = name.contains("//");
    for (const char c : name)
        quote = quote || c == ',' || static_cast<unsigned char>(c) <= ' ';
    if (quote) out += '"';
    out += name;
    if (quote) out += '"';
}
} // namespace

void loadMapcycleBytes(Settings& settings, QByteArray bytes) {
    // The page shows the file's selection: maps the file does not list are off, and the further names
    // replace what the box held, so loading a folder twice does not list them twice. The selection
    // and the box text are collected first and handed to the widgets once, which keeps a huge file
    // linear.
    std::array<bool, kMapCount> on{};
    QByteArray extras;
    // Every name gains at most two quotes and a CR LF.
    extras.reserve(bytes.size() + bytes.size() / 2 + 16);
    forEachMapName(bytes, [&](QByteArrayView name) {
        if (const int i = officialIndex(name); i >= 0) {
            on[i] = true;
            return;
        }
        // One name a line, quoted where the box's line would otherwise read as more than one.
        if (!extras.isEmpty()) extras += "\r\n";
        appendMapName(extras, name);
    });
    bytes.clear();
    QString text = ansi::decode(extras);
    extras.clear();
    extras.squeeze();
    for (int i = 0; i < kMapCount; ++i)
        settings.setOn(mapAt(i), on[i]);
    settings.setText(Setting::FurtherMaps, text);
}

textfile::ReadStatus readMotd(Settings& settings, const QString& path) {
    QByteArray bytes;
    const textfile::ReadStatus status = textfile::load(path, bytes);
    if (status == textfile::ReadStatus::Ok) loadMotdBytes(settings, std::move(bytes));
    return status;
}

void loadMotdBytes(Settings& settings, QByteArray bytes) {
    // Save ends the text with a line end; taking that one off here keeps a file read and saved again
    // as it was, instead of one line longer each time.
    chopLastLineEnd(bytes);
    const QString text = ansi::decode(bytes);
    // The bytes are not needed once decoded; a large file should not be held twice while the box
    // takes its copy.
    bytes.clear();
    settings.setText(Setting::MessageOfTheDay, text);
}

QByteArray mapcycleBytes(const Settings& settings) {
    QByteArray out;
    for (int i = 0; i < kMapCount; ++i) {
        if (!settings.isOn(mapAt(i))) continue;
        out += mapName(i);
        out += "\r\n";
    }
    // The box's text as it stands, and one line end after it even when it is empty.
    out += ansi::encode(settings.text(Setting::FurtherMaps));
    out += "\r\n";
    return out;
}

bool mapcycleChanged(const Settings& settings) {
    if (settings.changed(Setting::FurtherMaps)) return true;
    for (int i = 0; i < kMapCount; ++i)
        if (settings.changed(mapAt(i))) return true;
    return false;
}

bool motdChanged(const Settings& settings) {
    return settings.changed(Setting::MessageOfTheDay);
}

QByteArray mapcycleBytes(const Settings& settings, const std::optional<QByteArray>& current) {
    if (!current) return mapcycleBytes(settings);
    QByteArray out;
    out.reserve(current->size() + 64);
    const auto put = [&](QByteArrayView name) {
        appendMapName(out, name);
        out += "\r\n";
    };

    // Mostly the box begins with the file's further names in the file's order (maps were taken in or
    // out above it, or names added after it): then one walk writes the file's order, without a table
    // of every name a rotation of millions of names would need.
    {
        std::vector<bool> listed(kMapCount, false);
        MapNameCursor file(*current);
        BoxNames inBox(settings.text(Setting::FurtherMaps));
        QByteArrayView name;
        QByteArrayView boxed;
        bool same = true;
        while (same && file.next(name)) {
            if (const int i = officialIndex(name); i >= 0) {
                listed[i] = true;
                if (settings.isOn(mapAt(i))) put(name);
            } else {
                same = inBox.next(boxed) && boxed == name;
                if (same) put(name);
            }
        }
        if (same) {
            for (int i = 0; i < kMapCount; ++i)
                if (settings.isOn(mapAt(i)) && !listed[i]) put(mapName(i));
            while (inBox.next(boxed))
                put(boxed);
            return out;
        }
        out.clear();
    }

    // The further names in the box, each either one the file held (in the box's order, they take the
    // places such names had in the file) or a new one.
    const QByteArray box = ansi::encode(settings.text(Setting::FurtherMaps));
    QHash<QByteArrayView, int> inFile;
    std::vector<bool> listed(kMapCount, false);
    forEachMapName(*current, [&](QByteArrayView name) {
        if (const int i = officialIndex(name); i >= 0)
            listed[i] = true;
        else
            ++inFile[name];
    });
    std::vector<QByteArrayView> old;
    std::vector<QByteArrayView> added;
    forEachMapName(box, [&](QByteArrayView name) {
        const auto it = inFile.find(name);
        if (officialIndex(name) < 0 && it != inFile.end() && *it > 0) {
            --*it;
            old.push_back(name);
        } else {
            added.push_back(name);
        }
    });

    std::size_t next = 0;
    forEachMapName(*current, [&](QByteArrayView name) {
        if (const int i = officialIndex(name); i >= 0) {
            if (settings.isOn(mapAt(i))) put(name);
        } else if (next < old.size()) {
            put(old[next++]);
        }
    });
    // Maps taken in come after the others.
    for (int i = 0; i < kMapCount; ++i)
        if (settings.isOn(mapAt(i)) && !listed[i]) put(mapName(i));
    for (const QByteArrayView name : added)
        put(name);
    return out;
}

QByteArray motdBytes(const Settings& settings) {
    QByteArray out = ansi::encode(settings.text(Setting::MessageOfTheDay));
    out += "\r\n";
    return out;
}

void chopLastLineEnd(QByteArray& bytes) {
    if (bytes.endsWith("\r\n"))
        bytes.chop(2);
    else if (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
}

QString mapDescription(const QString& gamePath, const QString& map) {
    QByteArray bytes;
    const QString path = sys::join(sys::join(gamePath, QStringLiteral("maps")), map + QLatin1String(".txt"));
    return textfile::read(path, bytes) ? ansi::decode(bytes) : QString();
}
