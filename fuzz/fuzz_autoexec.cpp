// SPDX-License-Identifier: GPL-3.0-or-later
// autoexec.cfg on arbitrary bytes: the field splitter, the number reader and the rounding on every
// item, then the whole file applied to a plain record of the settings, and what Save writes from that
// record read back again.
#include "app/settings.h"
#include "files/autoexec_reader.h"
#include "files/config_writer.h"
#include "files/defaults.h"
#include "fuzz_check.h"
#include "platform/textfile.h"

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
// Delimiters found left to right, each search starting after the previous find.
int countDelimiters(const QString& text, const QString& delimiter) {
    int count = 0;
    for (qsizetype at = text.indexOf(delimiter); at >= 0; at = text.indexOf(delimiter, at + delimiter.size()))
        ++count;
    return count;
}

void checkFields(const QString& text, const QString& delimiter) {
    if (text.isEmpty()) {
        FUZZ_CHECK(GetFields(text, delimiter, 1, 1).isEmpty());
        return;
    }
    const int count = countDelimiters(text, delimiter);
    if (count == 0) {
        for (int k = 1; k <= 3; ++k)
            FUZZ_CHECK(GetFields(text, delimiter, k, k) == text);
        return;
    }
    // The fields, joined again by the delimiter, give the text back; there is none past the last.
    FUZZ_CHECK(GetFields(text, delimiter, 1, count + 1) == text);
    FUZZ_CHECK(GetFields(text, delimiter, count + 2, count + 2).isEmpty());
    if (count > 32) return; // each field is a walk of its own: keep long inputs fast
    QStringList fields;
    for (int k = 1; k <= count + 1; ++k) {
        fields << GetFields(text, delimiter, k, k);
        FUZZ_CHECK(!fields.last().contains(delimiter) || delimiter.size() > 1);
    }
    FUZZ_CHECK(fields.join(delimiter) == text);
    if (count >= 2) FUZZ_CHECK(GetFields(text, delimiter, 2, 3) == fields[1] + delimiter + fields[2]);
}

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
    checkFields(text, QStringLiteral(" "));
    if (!text.isEmpty()) checkFields(text, text.left(2)); // a longer delimiter, taken from the text itself
    for (int k = 1; k <= 3; ++k) {
        const QString word = GetFields(text, QStringLiteral(" "), k, k);
        checkNumber(word);
        checkRounding(numberOfWord(word));
        checkRounding(numberOfWord(word) * 10);
    }
}

std::vector<bool> checksOf(const Settings& s, Group g) {
    std::vector<bool> on;
    for (int i = 0; i < catalogue::groupSize(g); ++i)
        on.push_back(s.check(g, i));
    return on;
}

// Reading what Save wrote gives the same settings back, so that saving again writes the same bytes.
// The connection values are written only when their setting is on, which is not in the file; the
// colour sliders have no line that is read back.
void checkRoundTrip(PlainSettings& loaded) {
    loaded.setCheck(Group::Client, 2, true);

    // Most inputs leave the settings as an earlier one did: read each written file once (the memory
    // is bounded by starting afresh now and then).
    static QSet<QByteArray> seen;
    const QByteArray written = autoexecCfg(loaded);
    if (seen.contains(written)) return;
    if (seen.size() > 20000) seen.clear();
    seen.insert(written);

    PlainSettings reread;
    LoadDefaults(reread);
    reread.setCheck(Group::Client, 2, true);
    for (const char* colour : {"scrollred", "scrollgreen", "scrollblue"})
        reread.setSlider(colour, loaded.slider(colour));
    loadAutoexecBytes(reread, written);
    FUZZ_CHECK(autoexecCfg(reread) == written);
    FUZZ_CHECK(reread.text("txtservername") == loaded.text("txtservername"));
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
    LoadDefaults(settings);
    const PlainSettings defaults = settings;
    loadAutoexecBytes(settings, bytes);

    // Sliders stay within their ranges; launch options and maps are not the script's business; the
    // net graph position is one of the box's three entries; the server name holds no line break and
    // no double quote.
    for (const SliderRow& r : catalogue::sliders()) {
        const int v = settings.slider(r.control);
        FUZZ_CHECK(v >= r.min && v <= r.max);
    }
    for (int g = 0; g < kGroupCount; ++g) {
        const auto group = static_cast<Group>(g);
        const std::vector<bool> before = checksOf(defaults, group);
        const std::vector<bool> after = checksOf(settings, group);
        if (group == Group::Launch || group == Group::Map) FUZZ_CHECK(after == before);
    }
    const QString pos = settings.text("cmbnetgraphpos");
    FUZZ_CHECK(pos == u"Bottom right" || pos == u"Center" || pos == u"Left");
    const QString name = settings.text("txtservername");
    FUZZ_CHECK(!name.contains(u'"') && !name.contains(u'\r') && !name.contains(u'\n'));

    checkRoundTrip(settings);
    return 0;
}
