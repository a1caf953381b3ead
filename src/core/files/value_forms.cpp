// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/value_forms.h"

#include "core/io/textfile.h"

#include <QRegularExpression>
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

bool beginsWithNumber(const QString& word) {
    qsizetype i = 0;
    while (i < word.size() && word[i] == u' ')
        ++i;
    if (i < word.size() && (word[i] == u'+' || word[i] == u'-')) ++i;
    if (i < word.size() && word[i] == u'.') ++i;
    return i < word.size() && word[i] >= u'0' && word[i] <= u'9';
}

namespace {
// A number shows the nearest value it can: a number outside its range (or 16 bits) puts it at the end
// of the range; the file keeps its own value until the user changes it.
void setNearest(Settings& settings, const SchemaRow& row, double number) {
    if (std::isnan(number)) return;
    const auto v = roundToInt16(std::clamp(number, double(row.min), double(row.max)));
    if (v) settings.setNumber(row.setting, *v);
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

// Whether `x` is a whole number the row's control can show.
bool wholeInRange(const SchemaRow& r, double x) {
    return std::isfinite(x) && x >= r.min && x <= r.max && std::abs(x - std::nearbyint(x)) < 1e-9;
}

// A whole number as typed, or nothing; a number too large for an int reads as one far out of range.
std::optional<long long> wholeNumber(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^[+-]?[0-9]+$"));
    if (!re.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const long long n = text.toLongLong(&ok);
    return ok ? n : (text.startsWith(u'-') ? -(1LL << 40) : (1LL << 40));
}

// A decimal as typed ("0.5", "2", "1.50"): its whole part and its digits after the point, trailing
// zeros dropped; nothing when it is no such decimal. A whole part too large reads as far out of range.
std::optional<std::pair<long long, QString>> decimal(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^([0-9]*)(?:\\.([0-9]*))?$"));
    const auto m = re.match(text);
    if (!m.hasMatch() || text == u"." || text.isEmpty()) return std::nullopt;
    QString fraction = m.captured(2);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    bool ok = true;
    const long long whole = m.captured(1).isEmpty() ? 0 : m.captured(1).toLongLong(&ok);
    return std::make_pair(!ok || whole > (1LL << 40) ? 1LL << 40 : whole, fraction);
}

// A number of the row's range, or why not.
TypedProblem setInRange(const SchemaRow& r, long long n, Settings& s) {
    if (n < r.min || n > r.max) return TypedProblem::OutOfRange;
    s.setNumber(r.setting, static_cast<int>(n));
    return TypedProblem::None;
}

void line(std::vector<SettingLine>& out, const SchemaRow& r, QString value, bool written = true) {
    out.push_back({r.key, std::move(value), written, {r.setting}});
}

// Plain forms, by the setting's kind ---------------------------------------------------------------

class OnOffForm : public ValueForm {
  public:
    void write(const SchemaRow& r, const Settings& s, std::vector<SettingLine>& out) const override {
        line(out, r, s.isOn(r.setting) ? QStringLiteral("1") : QStringLiteral("0"));
    }
    void read(const SchemaRow& r, const console::Command&, const QString& value, Settings& s) const override {
        applyOnOff(s, r.setting, value);
    }
    bool showsExactly(const SchemaRow&, const QString& value) const override {
        const double n = numberOfWord(value);
        return beginsWithNumber(value) && (roundToInt16(n) == 0 || roundToInt16(n) == 1);
    }
    QString kindName() const override { return QStringLiteral("onoff"); }
    QString print(const SchemaRow& r, const Settings& s) const override {
        return s.isOn(r.setting) ? QStringLiteral("1") : QStringLiteral("0");
    }
    QString range(const SchemaRow&) const override { return QStringLiteral("0 or 1"); }
    std::optional<QString> printDefault(const SchemaRow& r) const override {
        if (r.def == Default::Untouched) return std::nullopt;
        return r.def == Default::On ? QStringLiteral("1") : QStringLiteral("0");
    }
    TypedProblem parse(const SchemaRow& r, const QString& value, Settings& s) const override {
        // 0 and 1 as --get prints them; the words scripts and Ansible write for a boolean as well.
        static const QStringList on{QStringLiteral("1"), QStringLiteral("true"), QStringLiteral("on")};
        static const QStringList off{QStringLiteral("0"), QStringLiteral("false"), QStringLiteral("off")};
        const QString typed = value.trimmed();
        const bool isOn = on.contains(typed, Qt::CaseInsensitive);
        if (!isOn && !off.contains(typed, Qt::CaseInsensitive)) return TypedProblem::OutOfRange;
        s.setOn(r.setting, isOn);
        return TypedProblem::None;
    }
};

class NumberForm : public ValueForm {
  public:
    void write(const SchemaRow& r, const Settings& s, std::vector<SettingLine>& out) const override {
        line(out, r, text(s.number(r.setting)));
    }
    void read(const SchemaRow& r, const console::Command&, const QString& value, Settings& s) const override {
        setNearest(s, r, percentOrNumber(numberOfWord(value)));
    }
    bool showsExactly(const SchemaRow& r, const QString& value) const override {
        return beginsWithNumber(value) && wholeInRange(r, percentOrNumber(numberOfWord(value)));
    }
    QString kindName() const override { return QStringLiteral("number"); }
    QString print(const SchemaRow& r, const Settings& s) const override { return text(s.number(r.setting)); }
    QString range(const SchemaRow& r) const override {
        return text(r.min) + QStringLiteral(" to ") + text(r.max);
    }
    QJsonValue bound(const SchemaRow& r, bool max) const override { return max ? r.max : r.min; }
    std::optional<QString> printDefault(const SchemaRow& r) const override {
        if (r.def == Default::Untouched) return std::nullopt;
        return text(r.defaultNumber);
    }
    TypedProblem parse(const SchemaRow& r, const QString& value, Settings& s) const override {
        const auto n = wholeNumber(value.trimmed());
        if (!n) return TypedProblem::NotWhole;
        return setInRange(r, *n, s);
    }

  protected:
    // The number as the file and the command line spell it.
    virtual QString text(int n) const { return QString::number(n); }
    // The control's number for a number the file holds.
    virtual double percentOrNumber(double n) const { return n; }
};

class TextForm : public ValueForm {
  public:
    QString kindName() const override { return QStringLiteral("text"); }
    QString print(const SchemaRow& r, const Settings& s) const override { return s.text(r.setting); }
    QString range(const SchemaRow& r) const override {
        return r.max > 0 ? QStringLiteral("text of at most %1 characters").arg(r.max)
                         : QStringLiteral("text");
    }
    std::optional<QString> printDefault(const SchemaRow& r) const override {
        if (!r.defaultText) return std::nullopt;
        return QString::fromLatin1(r.defaultText);
    }
    TypedProblem parse(const SchemaRow& r, const QString& value, Settings& s) const override {
        // The window's box takes no longer text, and no line break.
        const QString text = oneLineText(r.setting, value);
        if (r.max > 0 && text.size() > r.max) return TypedProblem::TooLong;
        s.setText(r.setting, text);
        return TypedProblem::None;
    }
};

class LinesForm final : public TextForm {
  public:
    QString kindName() const override { return QStringLiteral("lines"); }
    QString range(const SchemaRow&) const override { return QStringLiteral("text of any number of lines"); }
};

// The forms of their own -----------------------------------------------------------------------------

// "drawradar" or "hideradar": one setting written as one of two commands.
class RadarForm final : public OnOffForm {
  public:
    void write(const SchemaRow& r, const Settings& s, std::vector<SettingLine>& out) const override {
        line(out, r, s.isOn(r.setting) ? QStringLiteral("drawradar") : QStringLiteral("hideradar"));
    }
    void read(const SchemaRow& r, const console::Command& c, const QString&, Settings& s) const override {
        s.setOn(r.setting, c.key == "drawradar");
    }
    bool showsExactly(const SchemaRow&, const QString&) const override { return true; }
    std::span<const char* const> otherKeys() const override {
        static const char* const keys[] = {"hideradar"};
        return keys;
    }
};

// A video line written only while on, with the program's own value; off writes nothing, and the game
// keeps its own setting.
class WhileOnForm final : public OnOffForm {
  public:
    explicit WhileOnForm(const char* value) : value_(value) {}
    void write(const SchemaRow& r, const Settings& s, std::vector<SettingLine>& out) const override {
        line(out, r, QLatin1String(value_), s.isOn(r.setting));
    }
    void read(const SchemaRow& r, const console::Command&, const QString& value, Settings& s) const override {
        // Any other value is the game's own setting, which the window shows as off.
        if (!value.isEmpty()) s.setOn(r.setting, readsOn(value));
    }
    bool showsExactly(const SchemaRow&, const QString&) const override { return true; }

  private:
    bool readsOn(const QString& value) const {
        const QString mine = QLatin1String(value_);
        return beginsWithNumber(mine) ? numberOfWord(value) == numberOfWord(mine) : value == mine;
    }
    const char* value_;
};

// cl_lw, which the game also takes from "setinfo ghosts"; the program writes cl_lw for it.
class GhostsForm final : public OnOffForm {
  public:
    void write(const SchemaRow& r, const Settings& s, std::vector<SettingLine>& out) const override {
        OnOffForm::write(r, s, out);
        out.push_back({"setinfo ghosts", {}, false, {r.setting}});
    }
    void read(const SchemaRow& r, const console::Command& c, const QString& value,
              Settings& s) const override {
        if (c.key != "setinfo") return OnOffForm::read(r, c, value, s);
        if (value == u"ghosts")
            if (const QString third = afterFirstWord(c.args); !third.isEmpty())
                applyOnOff(s, r.setting, third);
    }
    std::span<const char* const> otherKeys() const override {
        static const char* const keys[] = {"setinfo"};
        return keys;
    }
};

// A number of tenths written as a decimal ("0.1").
class TenthsForm final : public NumberForm {
  public:
    void read(const SchemaRow& r, const console::Command&, const QString& value, Settings& s) const override {
        setNearest(s, r, numberOfWord(value) * 10);
    }
    bool showsExactly(const SchemaRow& r, const QString& value) const override {
        return beginsWithNumber(value) && wholeInRange(r, numberOfWord(value) * 10);
    }
    QString kindName() const override { return QStringLiteral("tenths"); }
    QJsonValue bound(const SchemaRow& r, bool max) const override { return text(max ? r.max : r.min); }
    TypedProblem parse(const SchemaRow& r, const QString& value, Settings& s) const override {
        const auto d = decimal(value.trimmed());
        if (!d || d->second.size() > 1) return TypedProblem::NotTenths;
        return setInRange(r, d->first * 10 + (d->second.isEmpty() ? 0 : d->second.toInt()), s);
    }

  protected:
    QString text(int n) const override { return ghostFrequencyText(n); }
};

// A percentage written as the fraction of one the game reads ("0.6"). A number above 1 is read as a
// percentage, as files of earlier versions hold it, on the command line as in the files.
class FractionForm final : public NumberForm {
  public:
    // The command line prints and takes the slider's percentage, as it always did; a number with a
    // decimal point is the fraction the file holds ("0.7" for 70).
    QString print(const SchemaRow& r, const Settings& s) const override {
        return QString::number(s.number(r.setting));
    }
    QString range(const SchemaRow& r) const override {
        return QString::number(r.min) + QStringLiteral(" to ") + QString::number(r.max);
    }
    std::optional<QString> printDefault(const SchemaRow& r) const override {
        if (r.def == Default::Untouched) return std::nullopt;
        return QString::number(r.defaultNumber);
    }
    TypedProblem parse(const SchemaRow& r, const QString& value, Settings& s) const override {
        const QString v = value.trimmed();
        if (const auto n = wholeNumber(v)) return setInRange(r, *n, s);
        const auto d = decimal(v);
        if (!d) return TypedProblem::NotFraction;
        const auto& [whole, hundredths] = *d;
        if (hundredths.size() > 2 || whole > 1 || (whole == 1 && !hundredths.isEmpty()))
            return TypedProblem::NotFraction;
        return setInRange(r, whole * 100 + hundredths.leftJustified(2, u'0').toInt(), s);
    }

  protected:
    QString text(int n) const override { return mapVoteRatioText(n); }
    double percentOrNumber(double n) const override { return mapVotePercent(n); }
};

// The net graph position box's text, written as the game's number for it.
class NetGraphPlaceForm final : public ValueForm {
  public:
    void write(const SchemaRow& r, const Settings& s, std::vector<SettingLine>& out) const override {
        line(out, r, netGraphPosValue(s.text(r.setting)));
    }
    void read(const SchemaRow& r, const console::Command&, const QString& value, Settings& s) const override {
        const double n = numberOfWord(value);
        if (n == 1 || n == 2 || n == 3)
            s.setText(r.setting, QString::fromLatin1(kNetGraphPlaces[static_cast<int>(n) - 1]));
    }
    bool showsExactly(const SchemaRow&, const QString& value) const override {
        const double n = numberOfWord(value);
        return n == 1 || n == 2 || n == 3;
    }
    QString kindName() const override { return QStringLiteral("choice"); }
    QString print(const SchemaRow& r, const Settings& s) const override {
        return netGraphPosValue(s.text(r.setting));
    }
    QString range(const SchemaRow&) const override { return QStringLiteral("1 to %1").arg(places()); }
    QJsonValue bound(const SchemaRow&, bool max) const override { return max ? places() : 1; }
    std::optional<QString> printDefault(const SchemaRow& r) const override {
        if (!r.defaultText) return std::nullopt;
        return netGraphPosValue(QString::fromLatin1(r.defaultText));
    }
    TypedProblem parse(const SchemaRow& r, const QString& value, Settings& s) const override {
        const auto n = wholeNumber(value.trimmed());
        if (!n) return TypedProblem::NotWhole;
        if (*n < 1 || *n > places()) return TypedProblem::OutOfRange;
        s.setText(r.setting, QString::fromLatin1(kNetGraphPlaces[*n - 1]));
        return TypedProblem::None;
    }

  private:
    static int places() { return static_cast<int>(std::size(kNetGraphPlaces)); }
};

// The server name: quoted where the console would cut it (see serverNameBytes).
class ServerNameForm final : public TextForm {
  public:
    void write(const SchemaRow& r, const Settings& s, std::vector<SettingLine>& out) const override {
        line(out, r, s.text(r.setting));
    }
    void read(const SchemaRow& r, const console::Command& c, const QString&, Settings& s) const override {
        // The console sets a variable to its first word: a name with blanks needs its quotes. A name
        // in UTF-8 shows as such; bytes that are no UTF-8 are the game's Windows-1252.
        s.setText(r.setting, ansi::decodeText(c.value));
    }
    TypedProblem parse(const SchemaRow& r, const QString& value, Settings& s) const override {
        // The console has no way to write a double quote inside a quoted word.
        if (value.contains(u'"')) return TypedProblem::HoldsQuote;
        return TextForm::parse(r, value, s);
    }
};
} // namespace

void ValueForm::write(const SchemaRow&, const Settings&, std::vector<SettingLine>&) const {}

void ValueForm::read(const SchemaRow&, const console::Command&, const QString&, Settings&) const {}

bool ValueForm::showsExactly(const SchemaRow&, const QString&) const {
    return true;
}

QJsonValue ValueForm::bound(const SchemaRow&, bool) const {
    return {};
}

const ValueForm& valueForm(const SchemaRow& r) {
    static const OnOffForm onOff;
    static const NumberForm number;
    static const TextForm text;
    static const LinesForm lines;
    static const RadarForm radar;
    static const WhileOnForm textureMode("gl_linear_mipmap_linear");
    static const WhileOnForm polyOffset("20");
    static const GhostsForm ghosts;
    static const TenthsForm tenths;
    static const FractionForm fraction;
    static const NetGraphPlaceForm netGraphPlace;
    static const ServerNameForm serverName;
    // No default: a Form added to the schema fails the build here until it has its codec.
    switch (r.form) {
    case Form::Plain:
        switch (r.kind) {
        case Kind::OnOff:
            return onOff;
        case Kind::Number:
            return number;
        case Kind::Text:
            return text;
        case Kind::Lines:
            return lines;
        }
        break;
    case Form::Radar:
        return radar;
    case Form::TextureMode:
        return textureMode;
    case Form::PolyOffset:
        return polyOffset;
    case Form::Ghosts:
        return ghosts;
    case Form::Tenths:
        return tenths;
    case Form::Fraction:
        return fraction;
    case Form::NetGraphPlace:
        return netGraphPlace;
    case Form::ServerName:
        return serverName;
    }
    Q_UNREACHABLE();
    return text;
}

QString serverNameValue(const QString& name) {
    // The console gives a setting its first word only, ends the command at a semicolon, takes the rest
    // for a comment after "//" and makes a word of each of {}()': alone; an empty name alone would only
    // make it print the name it has. Quotes keep the whole name; a name of letters and digits needs
    // none.
    static const QString apart = QStringLiteral("{}()':;,");
    bool quote = name.isEmpty() || name.contains(QLatin1String("//"));
    for (const QChar c : name)
        quote = quote || c.isSpace() || apart.contains(c);
    return quote ? u'"' + name + u'"' : name;
}

QByteArray serverNameBytes(const QString& name, const QByteArray& before) {
    const QString value = serverNameValue(name);
    // A name the file wrote in UTF-8 stays UTF-8, and so does one that Windows-1252 cannot hold; any
    // other is written as the game's files are.
    const bool utf8Before = ansi::decodeText(before) != ansi::decode(before);
    if (utf8Before || ansi::decode(ansi::encode(value)) != value) return value.toUtf8();
    return ansi::encode(value);
}

QString ghostFrequencyText(int sliderValue) {
    // Tenths by integer arithmetic, so the separator is "." whatever the locale.
    long long v = sliderValue;
    QString sign;
    if (v < 0) {
        sign = QStringLiteral("-");
        v = -v;
    }
    const QString whole = sign + QString::number(v / 10);
    return v % 10 == 0 ? whole : whole + u'.' + QString::number(v % 10);
}

QString mapVoteRatioText(int percent) {
    // The game takes the ratio as a fraction of the players: 60 % is 0.6.
    if (percent >= 100) return QStringLiteral("1");
    if (percent <= 0) return QStringLiteral("0");
    QString digits = QString::number(percent).rightJustified(2, u'0');
    while (digits.endsWith(u'0'))
        digits.chop(1);
    return QStringLiteral("0.") + digits;
}

QString netGraphPosValue(const QString& boxText) {
    for (int i = 1; i < int(std::size(kNetGraphPlaces)); ++i)
        if (boxText == QLatin1String(kNetGraphPlaces[i])) return QString::number(i + 1);
    // "Bottom right", and any text typed into the box, is the game's own default corner.
    return QStringLiteral("1");
}
