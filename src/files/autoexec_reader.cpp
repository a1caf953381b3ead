// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/autoexec_reader.h"

#include "platform/textfile.h"

#include <QHash>
#include <algorithm>
#include <cmath>

QString GetFields(const QString& text, const QString& delimiter, int first, int last) {
    if (text.isEmpty() || delimiter.isEmpty()) return {};
    if (first < 1) first = 1;
    if (last < first) last = first;
    if (!text.contains(delimiter)) return text;

    // Walk the delimiters once, remembering where field `first` starts and where field `last` ends.
    qsizetype start = first == 1 ? 0 : -1;
    qsizetype end = text.size();
    qsizetype from = 0;
    for (int found = 1; found <= last; ++found) {
        const qsizetype at = text.indexOf(delimiter, from);
        if (at < 0) break;
        if (found == first - 1) start = at + delimiter.size();
        if (found == last) end = at;
        from = at + delimiter.size();
    }
    if (start < 0) return {}; // fewer than first - 1 delimiters
    return text.mid(start, end - start);
}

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
enum class Rule {
    OnOff,
    Slider,
    Radar,
    NoRadar,
    TextureMode,
    PolyOffset,
    NetGraphPos,
    GhostFrequency,
    HostName
};

struct Target {
    Rule rule;
    Group group = Group::Video;
    int index = 0;
    const char* control = nullptr;
};

// The cfg keys the reader recognises, taken from the catalogue; the keys whose lines are not plain
// "key 1" or "key value" get rules of their own.
const QHash<QString, Target>& targets() {
    static const QHash<QString, Target> map = [] {
        QHash<QString, Target> m;
        for (const CheckRow& r : catalogue::checks()) {
            // Launch options and maps live outside the console scripts; their keys are preference names.
            if (!r.key || r.group == Group::Launch || r.group == Group::Map) continue;
            m.insert(QString::fromLatin1(r.key), {Rule::OnOff, r.group, r.index});
        }
        for (const SliderRow& r : catalogue::sliders())
            if (r.key) m.insert(QString::fromLatin1(r.key), {Rule::Slider, Group::Video, 0, r.control});
        m[QStringLiteral("drawradar")].rule = Rule::Radar;
        m.insert(QStringLiteral("hideradar"), {Rule::NoRadar, Group::Video, 2});
        m[QStringLiteral("gl_texturemode")].rule = Rule::TextureMode;
        m[QStringLiteral("gl_polyoffset")].rule = Rule::PolyOffset;
        m[QStringLiteral("mp_ghostfrequency")].rule = Rule::GhostFrequency;
        m.insert(QStringLiteral("net_graphpos"), {Rule::NetGraphPos, Group::Video, 0, "cmbnetgraphpos"});
        m.insert(QStringLiteral("hostname"), {Rule::HostName, Group::Video, 0, "txtservername"});
        return m;
    }();
    return map;
}

void setRounded(Settings& settings, const char* control, double number) {
    // Out of 16 bits or out of the slider's range: the slider keeps its value.
    if (const auto v = roundToInt16(number)) settings.setSlider(control, *v);
}

QString withoutQuotes(QString value) {
    const bool opens = value.startsWith(u'"');
    const bool closes = value.endsWith(u'"');
    if (opens && closes) return value.size() >= 2 ? value.mid(1, value.size() - 2) : QString();
    if (opens) return value.mid(1);
    if (closes) value.chop(1);
    return value;
}

// An on/off value follows the file both ways: a number that rounds to 1 switches the setting on, one
// that rounds to 0 switches it off; anything else ("on", "2", nothing) leaves it as it is.
void applyOnOff(Settings& settings, Group g, int index, const QString& word) {
    if (!beginsWithNumber(word)) return;
    const auto v = roundToInt16(numberOfWord(word));
    if (v == 1)
        settings.setCheck(g, index, true);
    else if (v == 0)
        settings.setCheck(g, index, false);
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

std::optional<QString> serverNameOf(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    // A line that stands wholly in double quotes counts like the same line without them.
    if (i < text.size() && text[i] == u'"') ++i;
    static const QString key = QStringLiteral("hostname ");
    if (QStringView(text).sliced(i).left(key.size()).compare(key, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    QStringView name = QStringView(text).sliced(i + key.size());
    // A name written in double quotes (one that holds a comma or a semicolon) ends at its closing quote.
    if (name.startsWith(u'"')) {
        name = name.sliced(1);
        if (const qsizetype close = name.indexOf(u'"'); close >= 0) name = name.left(close);
    }
    QString out = name.toString();
    out.remove(u'"');
    return out;
}

void applyAutoexecItem(Settings& settings, const QByteArray& bytes) {
    const QString original = ansi::decode(bytes);
    const QString item = original.toLower();
    const QString blank = QStringLiteral(" ");
    const QString key = GetFields(item, blank, 1, 1);
    const QString value = withoutQuotes(GetFields(item, blank, 2, 2));
    const QString third = GetFields(item, blank, 3, 3);
    // A key alone is its own field 2; these two rules need a value that was written.
    const bool hasValue = item.contains(blank) && !value.isEmpty();

    const auto& map = targets();
    const auto it = map.constFind(key);
    if (it != map.cend()) {
        const Target& t = *it;
        switch (t.rule) {
        case Rule::OnOff:
            applyOnOff(settings, t.group, t.index, value);
            break;
        case Rule::Slider:
            setRounded(settings, t.control, numberOfWord(value));
            break;
        case Rule::Radar:
            settings.setCheck(t.group, t.index, true);
            break;
        case Rule::NoRadar:
            settings.setCheck(t.group, t.index, false);
            break;
        case Rule::TextureMode:
            // The program writes this line only with its own value; any other value is the game's
            // bilinear filtering.
            if (hasValue) settings.setCheck(t.group, t.index, value == u"gl_linear_mipmap_linear");
            break;
        case Rule::PolyOffset:
            if (hasValue) settings.setCheck(t.group, t.index, numberOfWord(value) == 20);
            break;
        case Rule::NetGraphPos: {
            const double n = numberOfWord(value);
            if (n == 1)
                settings.setText(t.control, QStringLiteral("Bottom right"));
            else if (n == 2)
                settings.setText(t.control, QStringLiteral("Center"));
            else if (n == 3)
                settings.setText(t.control, QStringLiteral("Left"));
            break;
        }
        case Rule::GhostFrequency:
            setRounded(settings, t.control, numberOfWord(value) * 10);
            break;
        case Rule::HostName:
            if (const auto name = serverNameOf(original)) settings.setText(t.control, *name);
            break;
        }
    }

    if (key == u"setinfo" && value == u"ghosts") applyOnOff(settings, Group::Client, 4, third);
}

void LoadAutoexec(Settings& settings, AppState& state, const QString& filepath) {
    QByteArray data;
    if (!textfile::read(filepath, data)) {
        state.loaderrors += QStringLiteral("- Cannot open Autoexec.cfg.") + u'\r';
        state.loaderrors +=
            QStringLiteral("NOTE: If this is the first time you run this program, the autoexec.cfg "
                           " may not have been created yet. Default settings loaded") +
            u'\r';
        return;
    }
    loadAutoexecBytes(settings, std::move(data));
}

void loadAutoexecBytes(Settings& settings, QByteArray bytes) {
    ItemReader reader(std::move(bytes));
    QByteArray item;
    while (!reader.atEnd()) {
        // The server name is the rest of its line, commas and all: the game's console splits a line at
        // semicolons, not at commas, and a name that holds either is written in quotes.
        if (reader.atLineStart()) {
            if (const auto name = serverNameOf(ansi::decode(reader.peekLine()))) {
                settings.setText("txtservername", *name);
                reader.skipLine();
                continue;
            }
        }
        if (!reader.next(item)) break;
        applyAutoexecItem(settings, item);
    }
}
