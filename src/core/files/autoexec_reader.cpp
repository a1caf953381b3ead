// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/autoexec_reader.h"

#include "core/io/textfile.h"

#include <QHash>
#include <algorithm>
#include <cmath>

double numberOfWord(const QString& word) {
    const qsizetype n = word.size();
    const auto isDigit = [&](qsizetype k) { return k < n && word[k] >= u'0' && word[k] <= u'9'; };
    qsizetype i = 0;
    while (i < n && word[i] == u' ')
        ++i;

    // Collect the longest prefix that reads as a number; everything after it is ignored. On the way,
    // note the number's decimal magnitude, to tell an overflow from an underflow below.
    QByteArray number;
    bool negative = false;
    if (i < n && (word[i] == u'+' || word[i] == u'-')) {
        negative = word[i] == u'-';
        number += static_cast<char>(word[i++].unicode());
    }
    qsizetype digits = 0;
    qsizetype magnitude = 0; // digits before the point, or minus the zeros after it
    bool significant = false;
    for (; isDigit(i); ++i, ++digits) {
        number += static_cast<char>(word[i].unicode());
        significant = significant || word[i] != u'0';
        if (significant) ++magnitude;
    }
    if (i < n && word[i] == u'.') {
        number += '.';
        for (++i; isDigit(i); ++i, ++digits) {
            number += static_cast<char>(word[i].unicode());
            if (!significant && word[i] == u'0') --magnitude;
            significant = significant || word[i] != u'0';
        }
    }
    if (digits == 0) return 0;
    if (i < n && (word[i] == u'e' || word[i] == u'E')) {
        qsizetype j = i + 1;
        const bool minus = j < n && word[j] == u'-';
        if (j < n && (word[j] == u'+' || word[j] == u'-')) ++j;
        if (isDigit(j)) {
            qsizetype exponent = 0;
            for (; isDigit(j); ++j)
                exponent = std::min<qsizetype>(exponent * 10 + (word[j].unicode() - u'0'), 1000000);
            number += (minus ? "e-" : "e") + QByteArray::number(exponent);
            magnitude += minus ? -exponent : exponent;
        }
    }
    if (!significant) return 0;
    // QByteArray::toDouble reads "." whatever the locale, and fails on both overflow and underflow.
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (ok) return value;
    if (magnitude > 0) return negative ? -HUGE_VAL : HUGE_VAL;
    return 0;
}

std::optional<int> roundToInt16(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    double whole = std::floor(value);
    const double rest = value - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
    if (whole < -32768 || whole > 32767) return std::nullopt;
    return static_cast<int>(whole);
}

namespace {
// The console keys the reader recognises, taken from the schema, with the setting each one sets;
// "hideradar" and "setinfo ghosts" are the other forms of two settings.
const QHash<QString, const SchemaRow*>& targets() {
    static const QHash<QString, const SchemaRow*> map = [] {
        QHash<QString, const SchemaRow*> m;
        for (const SchemaRow& r : schema::rows())
            if (r.store == Store::Scripts) m.insert(QString::fromLatin1(r.key), &r);
        m.insert(QStringLiteral("hideradar"), &schema::row(Setting::ShowRadar));
        return m;
    }();
    return map;
}

// A number shows the nearest value it can: a number outside its range (or 16 bits) puts it at the end
// of the range; the file keeps its own value until the user changes it.
void setNearest(Settings& settings, Setting s, double number) {
    const SchemaRow& row = schema::row(s);
    if (std::isnan(number)) return;
    const auto v = roundToInt16(std::clamp(number, double(row.min), double(row.max)));
    if (v) settings.setNumber(s, *v);
}

// An on/off value follows the file both ways: a number that rounds to 1 (or more) switches the setting
// on, anything else off, as the game reads a word that is no number as 0.
void applyOnOff(Settings& settings, Setting s, const QString& word) {
    const double n = numberOfWord(word);
    settings.setOn(s, !std::isnan(n) && n >= 0.5);
}

// The map vote ratio is a fraction of the players for the game; the slider shows it in percent. Files
// written by earlier versions hold the percentage itself, which is always above 1.
double mapVotePercent(double n) {
    return n <= 1 ? n * 100 : n;
}

// The words after the first one of a command's arguments.
QString afterFirstWord(QByteArrayView args) {
    qsizetype i = 0;
    if (!args.isEmpty() && args[0] == '"') {
        i = args.indexOf('"', 1);
        i = i < 0 ? args.size() : i + 1;
    } else {
        while (i < args.size() && !console::isBlank(args[i]))
            ++i;
    }
    while (i < args.size() && console::isBlank(args[i]))
        ++i;
    return ansi::decode(args.sliced(i).toByteArray());
}
} // namespace

bool beginsWithNumber(const QString& word) {
    qsizetype i = 0;
    while (i < word.size() && word[i] == u' ')
        ++i;
    if (i < word.size() && (word[i] == u'+' || word[i] == u'-')) ++i;
    if (i < word.size() && word[i] == u'.') ++i;
    return i < word.size() && word[i] >= u'0' && word[i] <= u'9';
}

void applyCommand(Settings& settings, const console::Command& c) {
    const QString key = QString::fromLatin1(c.key);
    const QString value = ansi::decode(c.value).toLower();
    // A key alone only makes the console print its value.
    if (c.args.isEmpty() && key != u"drawradar" && key != u"hideradar") return;
    const auto& map = targets();
    if (const auto it = map.constFind(key); it != map.cend()) {
        const SchemaRow& r = **it;
        const Setting s = r.setting;
        switch (r.form) {
        case Form::Plain:
        case Form::Ghosts:
            if (r.kind == Kind::OnOff)
                applyOnOff(settings, s, value);
            else
                setNearest(settings, s, numberOfWord(value));
            break;
        case Form::Fraction:
            setNearest(settings, s, mapVotePercent(numberOfWord(value)));
            break;
        case Form::Radar:
            settings.setOn(s, key == u"drawradar");
            break;
        case Form::TextureMode:
            // The program writes this line only with its own value; any other value is the game's
            // bilinear filtering.
            if (!value.isEmpty()) settings.setOn(s, value == u"gl_linear_mipmap_linear");
            break;
        case Form::PolyOffset:
            if (!value.isEmpty()) settings.setOn(s, numberOfWord(value) == 20);
            break;
        case Form::NetGraphPlace: {
            const double n = numberOfWord(value);
            if (n == 1 || n == 2 || n == 3)
                settings.setText(s, QString::fromLatin1(kNetGraphPlaces[static_cast<int>(n) - 1]));
            break;
        }
        case Form::Tenths:
            setNearest(settings, s, numberOfWord(value) * 10);
            break;
        case Form::ServerName:
            // The console sets a variable to its first word: a name with blanks needs its quotes. A
            // name in UTF-8 shows as such; bytes that are no UTF-8 are the game's Windows-1252.
            settings.setText(s, ansi::decodeText(c.value));
            break;
        }
    }

    if (key == u"setinfo" && value == u"ghosts")
        if (const QString third = afterFirstWord(c.args); !third.isEmpty())
            applyOnOff(settings, Setting::ClientAnimation, third);
}

void applyAutoexecItem(Settings& settings, const QByteArray& bytes) {
    const console::Line line = console::parseLine(bytes);
    for (const console::Command& c : line.commands)
        applyCommand(settings, c);
}

bool showsExactly(const QByteArray& key, const QByteArray& valueBytes) {
    const QString value = ansi::decode(valueBytes).toLower();
    const auto& map = targets();
    const auto it = map.constFind(QString::fromLatin1(key));
    // A key the window does not read (the text colour comes from the preferences) has no control
    // that shows the file's value.
    if (it == map.cend()) return false;
    const SchemaRow& r = **it;
    const double n = numberOfWord(value);
    const auto whole = [&r](double x) {
        return std::isfinite(x) && x >= r.min && x <= r.max && std::abs(x - std::nearbyint(x)) < 1e-9;
    };
    switch (r.form) {
    case Form::Plain:
    case Form::Ghosts:
        if (r.kind == Kind::OnOff)
            return beginsWithNumber(value) && (roundToInt16(n) == 0 || roundToInt16(n) == 1);
        return beginsWithNumber(value) && whole(n);
    case Form::Fraction:
        return beginsWithNumber(value) && whole(mapVotePercent(n));
    case Form::Tenths:
        return beginsWithNumber(value) && whole(n * 10);
    case Form::NetGraphPlace:
        return n == 1 || n == 2 || n == 3;
    case Form::TextureMode:
    case Form::PolyOffset:
    case Form::Radar:
    case Form::ServerName:
        break;
    }
    return true;
}

void loadScript(Settings& settings, QByteArrayView script, const QSet<QByteArray>* only) {
    console::forEachLine(script, [&](const console::Line& line) {
        for (const console::Command& c : line.commands)
            if (!only || only->contains(c.key)) applyCommand(settings, c);
    });
}

textfile::ReadStatus readAutoexec(Settings& settings, const QString& filepath) {
    QByteArray data;
    const textfile::ReadStatus status = textfile::load(filepath, data);
    if (status == textfile::ReadStatus::Ok) loadScript(settings, data);
    return status;
}
