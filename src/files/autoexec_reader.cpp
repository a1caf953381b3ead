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

// A slider shows the nearest value it can: a number outside its range (or 16 bits) puts it at the end
// of the range; the file keeps its own value until the slider is moved.
void setNearest(Settings& settings, const char* control, double number) {
    const SliderRow* row = catalogue::slider(control);
    if (!row || std::isnan(number)) return;
    const auto v = roundToInt16(std::clamp(number, double(row->min), double(row->max)));
    if (v) settings.setSlider(control, *v);
}

// An on/off value follows the file both ways: a number that rounds to 1 (or more) switches the setting
// on, anything else off, as the game reads a word that is no number as 0.
void applyOnOff(Settings& settings, Group g, int index, const QString& word) {
    const double n = numberOfWord(word);
    settings.setCheck(g, index, !std::isnan(n) && n >= 0.5);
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

void applyCommand(Settings& settings, const console::Command& c) {
    const QString key = QString::fromLatin1(c.key);
    const QString value = ansi::decode(c.value).toLower();
    // A key alone only makes the console print its value.
    if (c.args.isEmpty() && key != u"drawradar" && key != u"hideradar") return;
    const auto& map = targets();
    const auto it = map.constFind(key);
    if (it != map.cend()) {
        const Target& t = *it;
        switch (t.rule) {
        case Rule::OnOff:
            applyOnOff(settings, t.group, t.index, value);
            break;
        case Rule::Slider: {
            const double n = numberOfWord(value);
            setNearest(settings, t.control,
                       std::string_view(t.control) == "scrollmapratio" ? mapVotePercent(n) : n);
            break;
        }
        case Rule::Radar:
            settings.setCheck(t.group, t.index, true);
            break;
        case Rule::NoRadar:
            settings.setCheck(t.group, t.index, false);
            break;
        case Rule::TextureMode:
            // The program writes this line only with its own value; any other value is the game's
            // bilinear filtering.
            if (!value.isEmpty()) settings.setCheck(t.group, t.index, value == u"gl_linear_mipmap_linear");
            break;
        case Rule::PolyOffset:
            if (!value.isEmpty()) settings.setCheck(t.group, t.index, numberOfWord(value) == 20);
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
            setNearest(settings, t.control, numberOfWord(value) * 10);
            break;
        case Rule::HostName:
            if (const auto name =
                    serverNameOf(QStringLiteral("hostname ") + ansi::decode(c.args.toByteArray())))
                settings.setText(t.control, *name);
            break;
        }
    }

    if (key == u"setinfo" && value == u"ghosts")
        if (const QString third = afterFirstWord(c.args); !third.isEmpty())
            applyOnOff(settings, Group::Client, 4, third);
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
    const double n = numberOfWord(value);
    const auto whole = [](double x, double lo, double hi) {
        return std::isfinite(x) && x >= lo && x <= hi && std::abs(x - std::nearbyint(x)) < 1e-9;
    };
    const SliderRow* row = it->control ? catalogue::slider(it->control) : nullptr;
    switch (it->rule) {
    case Rule::OnOff:
        return beginsWithNumber(value) && (roundToInt16(n) == 0 || roundToInt16(n) == 1);
    case Rule::Slider:
        if (!row) return true;
        return beginsWithNumber(value) &&
               whole(std::string_view(row->control) == "scrollmapratio" ? mapVotePercent(n) : n, row->min,
                     row->max);
    case Rule::GhostFrequency:
        return row && beginsWithNumber(value) && whole(n * 10, row->min, row->max);
    case Rule::NetGraphPos:
        return n == 1 || n == 2 || n == 3;
    case Rule::TextureMode:
    case Rule::PolyOffset:
    case Rule::Radar:
    case Rule::NoRadar:
    case Rule::HostName:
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

void LoadAutoexec(Settings& settings, AppState& state, const QString& filepath) {
    QByteArray data;
    if (!textfile::read(filepath, data)) {
        reportAutoexecUnreadable(state);
        return;
    }
    loadAutoexecBytes(settings, std::move(data));
}

void reportAutoexecUnreadable(AppState& state) {
    state.loaderrors += QStringLiteral("- Cannot open Autoexec.cfg.") + u'\r';
    state.loaderrors +=
        QStringLiteral("NOTE: If this is the first time you run this program, the autoexec.cfg "
                       " may not have been created yet. Default settings loaded") +
        u'\r';
}

void loadAutoexecBytes(Settings& settings, QByteArray bytes) {
    loadScript(settings, bytes);
}
