// SPDX-License-Identifier: GPL-3.0-or-later
// The delimited item reader and the 8-bit text conversion, on arbitrary bytes.
#include "core/io/textfile.h"
#include "fuzz_check.h"

#include <QByteArray>
#include <QString>
#include <cstring>
#include <vector>

namespace {
// Items of a text without double quotes, split the plain way: at commas and line ends (CR LF counts
// once), blanks in front dropped, no item after a final terminator.
std::vector<QByteArray> splitPlain(const QByteArray& data) {
    std::vector<QByteArray> items;
    QByteArray current;
    bool open = false;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c == ',' || c == '\n' || c == '\r') {
            items.push_back(current);
            current.clear();
            open = false;
            if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n') ++i;
        } else {
            current += c;
            open = true;
        }
    }
    if (open) items.push_back(current);
    for (QByteArray& item : items) {
        qsizetype blanks = 0;
        while (blanks < item.size() && item[blanks] == ' ')
            ++blanks;
        item.remove(0, blanks);
    }
    return items;
}

void checkItems(const QByteArray& data) {
    std::vector<QByteArray> items;
    ItemReader reader(data);
    QByteArray item;
    qsizetype from = 0;
    while (reader.next(item)) {
        // Every call consumes input, and every item is a piece of the input after the previous one.
        FUZZ_CHECK(static_cast<qsizetype>(items.size()) < data.size());
        const qsizetype at = data.indexOf(item, from);
        FUZZ_CHECK(at >= 0);
        from = at + item.size();
        items.push_back(item);
    }
    FUZZ_CHECK(reader.atEnd());
    FUZZ_CHECK(!reader.next(item) && item.isEmpty());
    if (!data.contains('"')) FUZZ_CHECK(items == splitPlain(data));
}

void checkAnsi(const QByteArray& data) {
    // Every byte read and written back unchanged survives.
    const QString text = ansi::decode(data);
    FUZZ_CHECK(text.size() == data.size());
    FUZZ_CHECK(ansi::encode(text) == data);

    // Arbitrary UTF-16 text: what the code page holds is kept, anything else (a surrogate pair as one
    // character) becomes "?".
    static const std::vector<bool> inCodePage = [] {
        std::vector<bool> in(0x10000, false);
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = static_cast<char>(b);
        for (const QChar c : ansi::decode(all))
            in[c.unicode()] = true;
        return in;
    }();
    // Copied, as the input need not be aligned for 16-bit units.
    QString utf16(data.size() / 2, Qt::Uninitialized);
    std::memcpy(utf16.data(), data.constData(), static_cast<std::size_t>(utf16.size()) * 2);
    QString expected;
    for (qsizetype i = 0; i < utf16.size(); ++i) {
        const QChar c = utf16[i];
        if (inCodePage[c.unicode()]) {
            expected += c;
        } else {
            if (c.isHighSurrogate() && i + 1 < utf16.size() && utf16[i + 1].isLowSurrogate()) ++i;
            expected += u'?';
        }
    }
    const QByteArray encoded = ansi::encode(utf16);
    FUZZ_CHECK(ansi::decode(encoded) == expected);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkItems(bytes);
    checkAnsi(bytes);
    return 0;
}
