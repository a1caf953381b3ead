// SPDX-License-Identifier: GPL-3.0-or-later
// autoexec.cfg on arbitrary bytes: the field splitter, the number reader and the rounding on every
// item, then the whole file applied to a plain record of the settings, and what Save writes from that
// record read back again.
#include "core/files/autoexec_reader.h"
#include "core/files/config_writer.h"
#include "core/io/textfile.h"
#include "core/settings/defaults.h"
#include "core/settings/setting.h"
#include "core/settings/settings.h"
#include "fuzz_check.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
// The number reader against the C library's, for words that begin with a decimal number (the C
// library also reads hexadecimal, "inf" and "nan", which the reader does not).
void checkNumber(const QString& word) {
    const double value = numberOfWord(word);
    FUZZ_CHECK(!std::isnan(value));
    qsizetype i = 0;
    while (i < word.size() && word[i] == u' ')
        ++i;
    qsizetype j = i;
    if (j < word.size() && (word[j] == u'+' || word[j] == u'-')) ++j;
    const bool decimalStart = j < word.size() && ((word[j] >= u'0' && word[j] <= u'9') || word[j] == u'.');
    const bool hex = j + 1 < word.size() && word[j] == u'0' && (word[j + 1] == u'x' || word[j + 1] == u'X');
    if (!decimalStart || hex) {
        FUZZ_CHECK(value == 0);
        return;
    }
    const QByteArray latin = word.mid(i).toLatin1(); // characters beyond Latin-1 end the number either way
    errno = 0;
    const double reference = std::strtod(latin.constData(), nullptr);
    if (errno == ERANGE && std::fabs(reference) < 1)
        FUZZ_CHECK(value == 0 || value == reference); // underflow: nothing or the tiny number
    else
        FUZZ_CHECK(value == reference);
}

void checkRounding(double value) {
    const auto rounded = roundToInt16(value);
    if (!std::isfinite(value)) {
        FUZZ_CHECK(!rounded);
        return;
    }
    const double nearest = std::nearbyint(value); // the default rounding mode sends halves to even
    if (nearest < -32768 || nearest > 32767) {
        FUZZ_CHECK(!rounded);
        return;
    }
    FUZZ_CHECK(rounded && *rounded == nearest);
}

void checkItem(const QByteArray& item) {
    const QString text = ansi::decode(item).toLower();
    checkNumber(text);
    const QStringList words = text.split(u' ');
    for (int k = 0; k < 3 && k < words.size(); ++k) {
        checkNumber(words[k]);
        checkRounding(numberOfWord(words[k]));
        checkRounding(numberOfWord(words[k]) * 10);
    }
}

// The on/off settings kept outside the console scripts (launch options, maps).
std::vector<bool> notTheScriptsOf(const Settings& s) {
    std::vector<bool> on;
    for (const SchemaRow& r : schema::rows())
        if (r.kind == Kind::OnOff && r.store != Store::Scripts) on.push_back(s.isOn(r.setting));
    return on;
}

// Reading what Save wrote gives the same settings back, so that saving again writes the same bytes.
// The connection values are written only when their setting is on, which is not in the file; the
// colour sliders have no line that is read back.
void checkRoundTrip(PlainSettings& loaded) {
    loaded.setOn(Setting::ConnectionSettings, true);

    // Most inputs leave the settings as an earlier one did: read each written file once (the memory
    // is bounded by starting afresh now and then).
    static QSet<QByteArray> seen;
    const QByteArray written = autoexecCfg(loaded);
    if (seen.contains(written)) return;
    if (seen.size() > 20000) seen.clear();
    seen.insert(written);

    PlainSettings reread;
    applyDefaults(reread);
    reread.setOn(Setting::ConnectionSettings, true);
    for (Setting colour : {Setting::TextRed, Setting::TextGreen, Setting::TextBlue})
        reread.setNumber(colour, loaded.number(colour));
    loadScript(reread, written);
    FUZZ_CHECK(autoexecCfg(reread) == written);
    FUZZ_CHECK(reread.text(Setting::ServerName) == loaded.text(Setting::ServerName));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    // The rounding on any bit pattern, infinities and NaNs included.
    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        checkRounding(raw);
    }

    ItemReader reader(bytes);
    QByteArray item;
    while (reader.next(item))
        checkItem(item);

    PlainSettings settings;
    applyDefaults(settings);
    const PlainSettings defaults = settings;
    loadScript(settings, bytes);

    // Sliders stay within their ranges; launch options and maps are not the script's business; the
    // net graph position is one of the box's three entries; the server name holds no line break and
    // no double quote.
    for (const SchemaRow& r : schema::rows()) {
        if (r.kind != Kind::Number) continue;
        const int v = settings.number(r.setting);
        FUZZ_CHECK(v >= r.min && v <= r.max);
    }
    FUZZ_CHECK(notTheScriptsOf(settings) == notTheScriptsOf(defaults));
    const QString pos = settings.text(Setting::NetGraphPosition);
    FUZZ_CHECK(pos == u"Bottom right" || pos == u"Center" || pos == u"Left");
    const QString name = settings.text(Setting::ServerName);
    FUZZ_CHECK(!name.contains(u'"') && !name.contains(u'\r') && !name.contains(u'\n'));

    checkRoundTrip(settings);
    return 0;
}
