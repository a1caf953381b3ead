// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/unified_diff.h"
#include "core/io/textfile.h"

#include <QtTest>
#include <optional>

using Bytes = std::optional<QByteArray>;
// An empty Bytes stands for a file that does not exist, while an empty QByteArray is an existing
// empty file; the rows "empty file filled" and "empty file made" tell the two apart. The macro
// lets QTest columns and QFETCH carry this type.
Q_DECLARE_METATYPE(Bytes)

namespace {
// Ten numbered CR LF lines, as the game's files are written.
QByteArray numbered(int from = 1, int to = 10) {
    QByteArray out;
    for (int i = from; i <= to; ++i)
        out += "line " + QByteArray::number(i) + "\r\n";
    return out;
}

QByteArray replaced(QByteArray text, const QByteArray& from, const QByteArray& to) {
    return text.replace(from, to);
}

QString tooLarge(qsizetype bytes, int line, qsizetype saved) {
    // The bytes argument is the size of the differing part before saving, line is the first
    // differing line counted from 1, and saved is the size that replaces it.
    return QStringLiteral("game.cfg is too large to compare line by line: %1 bytes differ from line %2 on, "
                          "which Save would replace with %3 bytes\n")
        .arg(bytes)
        .arg(line)
        .arg(saved);
}
} // namespace

class TestUnifiedDiff : public QObject {
    Q_OBJECT

  private slots:
    // Each row gives the contents before and after and the expected diff text. Hunks carry three
    // lines of context, and a missing side is named /dev/null.
    void unifiedDiff_data() {
        QTest::addColumn<Bytes>("before");
        QTest::addColumn<Bytes>("after");
        QTest::addColumn<QString>("diff");

        QTest::newRow("same bytes") << Bytes(numbered()) << Bytes(numbered()) << "";
        QTest::newRow("neither exists") << Bytes() << Bytes() << "";
        QTest::newRow("one line changed, CR LF kept")
            << Bytes(numbered()) << Bytes(replaced(numbered(), "line 5", "line five"))
            << "--- a/game.cfg\n+++ b/game.cfg\n@@ -2,7 +2,7 @@\n"
               " line 2\r\n line 3\r\n line 4\r\n-line 5\r\n+line five\r\n line 6\r\n line 7\r\n line 8\r\n";
        QTest::newRow("first and last lines: context cut at the file's ends")
            << Bytes(numbered())
            << Bytes(replaced(replaced(numbered(), "line 1\r", "one\r"), "line 10", "ten"))
            << "--- a/game.cfg\n+++ b/game.cfg\n@@ -1,4 +1,4 @@\n-line 1\r\n+one\r\n line 2\r\n line 3\r\n"
               " line 4\r\n@@ -7,4 +7,4 @@\n line 7\r\n line 8\r\n line 9\r\n-line 10\r\n+ten\r\n";
        QTest::newRow("changes six lines apart share a hunk")
            << Bytes(numbered(1, 12))
            << Bytes(replaced(replaced(numbered(1, 12), "line 2", "two"), "line 9", "nine"))
            << "--- a/game.cfg\n+++ b/game.cfg\n@@ -1,12 +1,12 @@\n line 1\r\n-line 2\r\n+two\r\n line 3\r\n"
               " line 4\r\n line 5\r\n line 6\r\n line 7\r\n line 8\r\n-line 9\r\n+nine\r\n line 10\r\n"
               " line 11\r\n line 12\r\n";
        // Three lines of context, three removed lines and three more lines of context make 9 old
        // lines and 6 new ones.
        QTest::newRow("removed lines")
            << Bytes(numbered()) << Bytes(numbered(1, 3) + numbered(7, 10))
            << "--- a/game.cfg\n+++ b/game.cfg\n@@ -1,9 +1,6 @@\n line 1\r\n line 2\r\n line 3\r\n"
               "-line 4\r\n-line 5\r\n-line 6\r\n line 7\r\n line 8\r\n line 9\r\n";
        QTest::newRow("added lines") << Bytes(numbered(1, 2)) << Bytes(numbered(1, 4))
                                     << "--- a/game.cfg\n+++ b/game.cfg\n@@ -1,2 +1,4 @@\n line 1\r\n line "
                                        "2\r\n+line 3\r\n+line 4\r\n";
        QTest::newRow("file that does not exist yet")
            << Bytes() << Bytes(numbered(1, 2))
            << "--- /dev/null\n+++ b/game.cfg\n@@ -0,0 +1,2 @@\n+line 1\r\n+line 2\r\n";
        // A range of one line is written without its count, as "+1" rather than "+1,1".
        QTest::newRow("empty file filled") << Bytes(QByteArray("")) << Bytes(numbered(1, 1))
                                           << "--- a/game.cfg\n+++ b/game.cfg\n@@ -0,0 +1 @@\n+line 1\r\n";
        QTest::newRow("file removed") << Bytes(numbered(1, 1)) << Bytes()
                                      << "--- a/game.cfg\n+++ /dev/null\n@@ -1 +0,0 @@\n-line 1\r\n";
        // No lines means no hunk, so only the two header lines remain.
        QTest::newRow("empty file made")
            << Bytes() << Bytes(QByteArray("")) << "--- /dev/null\n+++ b/game.cfg\n";
        // A change of line end alone counts as a changed line. A line ending in a bare LF is
        // printed with just that LF.
        QTest::newRow("LF line ends become CR LF")
            << Bytes(QByteArray("a\nb\r\nc\n")) << Bytes(QByteArray("a\r\nb\r\nc\r\n"))
            << "--- a/game.cfg\n+++ b/game.cfg\n@@ -1,3 +1,3 @@\n-a\n+a\r\n b\r\n-c\n+c\r\n";
        // A last line with no line end is printed with an LF added, followed by the marker line.
        QTest::newRow("line end added at the end")
            << Bytes(QByteArray("a\r\nb")) << Bytes(QByteArray("a\r\nb\r\n"))
            << "--- a/game.cfg\n+++ b/game.cfg\n@@ -1,2 +1,2 @@\n a\r\n-b\n\\ No newline at end of file\n"
               "+b\r\n";
        // The expected text shows how single bytes that are not UTF-8 must be read: 0xE9 as é and
        // 0x80 as the euro sign.
        QTest::newRow("8-bit text") << Bytes(QByteArray("hostname \"caf\xe9\"\r\n"))
                                    << Bytes(QByteArray("hostname \"\x80 5\"\r\n"))
                                    << QString::fromUtf8(
                                           "--- a/game.cfg\n+++ b/game.cfg\n@@ -1 +1 @@\n"
                                           "-hostname \"caf\u00e9\"\r\n+hostname \"\u20ac 5\"\r\n");
    }
    // Only the part from the first changed line to the last is compared, with its context; a file
    // whose changed part is too long to compare gives the sizes instead.
    void largeFiles_data() {
        QTest::addColumn<Bytes>("before");
        QTest::addColumn<Bytes>("after");
        QTest::addColumn<QString>("diff");

        // Three hundred thousand numbered lines, far more than the largest file in the other
        // table.
        const QByteArray big = numbered(1, 300000);
        QTest::newRow("one line changed in the middle")
            << Bytes(big) << Bytes(replaced(big, "line 150000\r", "changed\r"))
            << "--- a/game.cfg\n+++ b/game.cfg\n@@ -149997,7 +149997,7 @@\n line 149997\r\n line 149998\r\n"
               " line 149999\r\n-line 150000\r\n+changed\r\n line 150001\r\n line 150002\r\n line 150003\r\n";
        // The changes are 50 lines apart, well beyond the six lines of context that would join
        // them, so each gets its own hunk with correct line numbers.
        QTest::newRow("two changes far apart, lines counted after the first")
            << Bytes(big)
            << Bytes(replaced(replaced(big, "line 100000\r", "one\r"), "line 100050\r", "two\r"))
            << "--- a/game.cfg\n+++ b/game.cfg\n@@ -99997,7 +99997,7 @@\n line 99997\r\n line 99998\r\n"
               " line 99999\r\n-line 100000\r\n+one\r\n line 100001\r\n line 100002\r\n line 100003\r\n"
               "@@ -100047,7 +100047,7 @@\n line 100047\r\n line 100048\r\n line 100049\r\n-line 100050\r\n"
               "+two\r\n line 100051\r\n line 100052\r\n line 100053\r\n";
        QTest::newRow("lines added at the end of a large file")
            << Bytes(big) << Bytes(big + "extra\r\n")
            << "--- a/game.cfg\n+++ b/game.cfg\n@@ -299998,3 +299998,4 @@\n line 299998\r\n line 299999\r\n"
               " line 300000\r\n+extra\r\n";
        // The shared trailing bytes "b\r\ny\r\n" begin inside a line, so the shared end is cut
        // back to whole lines and the whole "ab" line is shown.
        QTest::newRow("a line that lost its start: the shared end is whole lines")
            << Bytes(QByteArray("x\r\nab\r\ny\r\n")) << Bytes(QByteArray("x\r\nb\r\ny\r\n"))
            << "--- a/game.cfg\n+++ b/game.cfg\n@@ -1,3 +1,3 @@\n x\r\n-ab\r\n+b\r\n y\r\n";
        // Neither side ends in a line end, so both the removed line and the added line get the
        // marker.
        QTest::newRow("a last line cut short")
            << Bytes(QByteArray("a\r\nbc")) << Bytes(QByteArray("a\r\nb"))
            << "--- a/game.cfg\n+++ b/game.cfg\n@@ -1,2 +1,2 @@\n a\r\n-bc\n\\ No newline at end of file\n"
               "+b\n\\ No newline at end of file\n";

        // Every line end turned from LF to CR LF: 30000 lines of two bytes become three bytes each.
        const QByteArray lf = QByteArray("a\n").repeated(30000);
        const QByteArray crlf = QByteArray("a\r\n").repeated(30000);
        QTest::newRow("wholly different")
            << Bytes(lf) << Bytes(crlf) << "--- a/game.cfg\n+++ b/game.cfg\n" + tooLarge(60000, 1, 90000);
        // The shared head moves the first differing line to 2, and the shared tail is left out of
        // the 60000 bytes.
        QTest::newRow("wholly different between shared lines")
            << Bytes("head\r\n" + lf + "tail\r\n") << Bytes("head\r\n" + crlf + "tail\r\n")
            << "--- a/game.cfg\n+++ b/game.cfg\n" + tooLarge(60000, 2, 90000);
        // A missing file has no bytes, so 0 bytes differ.
        QTest::newRow("new file") << Bytes() << Bytes(crlf)
                                  << "--- /dev/null\n+++ b/game.cfg\n" + tooLarge(0, 1, 90000);
        // The file is only two lines long, but the length of the changed line alone gives the
        // message: 600000 characters plus CR LF make 600002 bytes on each side.
        QTest::newRow("one line of over half a megabyte")
            << Bytes("a\r\n" + QByteArray(600000, 'x') + "\r\n")
            << Bytes("a\r\n" + QByteArray(600000, 'y') + "\r\n")
            << "--- a/game.cfg\n+++ b/game.cfg\n" + tooLarge(600002, 2, 600002);
    }
    // QTest pairs each slot with the _data slot of the same name, so both tables run through the
    // same check.
    void largeFiles() { compare(); }

    void unifiedDiff() { compare(); }

  private:
    void compare() {
        QFETCH(Bytes, before);
        QFETCH(Bytes, after);
        QFETCH(QString, diff);
        // The file name "game.cfg" sets the a/ and b/ header names, and the returned diff is
        // compared only after ansi::decode.
        QCOMPARE(ansi::decode(::unifiedDiff(QStringLiteral("game.cfg"), before, after)), diff);
    }
};

// This builds a main that runs the test object without a GUI application.
QTEST_GUILESS_MAIN(TestUnifiedDiff)
#include "test_unified_diff.moc"
