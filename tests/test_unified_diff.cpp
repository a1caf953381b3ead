// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/unified_diff.h"

#include <QtTest>
#include <optional>

using Bytes = std::optional<QByteArray>;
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
} // namespace

class TestUnifiedDiff : public QObject {
    Q_OBJECT

  private slots:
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
        QTest::newRow("empty file filled") << Bytes(QByteArray("")) << Bytes(numbered(1, 1))
                                           << "--- a/game.cfg\n+++ b/game.cfg\n@@ -0,0 +1 @@\n+line 1\r\n";
        QTest::newRow("file removed") << Bytes(numbered(1, 1)) << Bytes()
                                      << "--- a/game.cfg\n+++ /dev/null\n@@ -1 +0,0 @@\n-line 1\r\n";
        QTest::newRow("empty file made")
            << Bytes() << Bytes(QByteArray("")) << "--- /dev/null\n+++ b/game.cfg\n";
        QTest::newRow("LF line ends become CR LF")
            << Bytes(QByteArray("a\nb\r\nc\n")) << Bytes(QByteArray("a\r\nb\r\nc\r\n"))
            << "--- a/game.cfg\n+++ b/game.cfg\n@@ -1,3 +1,3 @@\n-a\n+a\r\n b\r\n-c\n+c\r\n";
        QTest::newRow("line end added at the end")
            << Bytes(QByteArray("a\r\nb")) << Bytes(QByteArray("a\r\nb\r\n"))
            << "--- a/game.cfg\n+++ b/game.cfg\n@@ -1,2 +1,2 @@\n a\r\n-b\n\\ No newline at end of file\n"
               "+b\r\n";
        QTest::newRow("8-bit text") << Bytes(QByteArray("hostname \"caf\xe9\"\r\n"))
                                    << Bytes(QByteArray("hostname \"\x80 5\"\r\n"))
                                    << QString::fromUtf8(
                                           "--- a/game.cfg\n+++ b/game.cfg\n@@ -1 +1 @@\n"
                                           "-hostname \"caf\u00e9\"\r\n+hostname \"\u20ac 5\"\r\n");
    }
    void unifiedDiff() {
        QFETCH(Bytes, before);
        QFETCH(Bytes, after);
        QFETCH(QString, diff);
        QCOMPARE(::unifiedDiff(QStringLiteral("game.cfg"), before, after), diff);
    }
};

QTEST_GUILESS_MAIN(TestUnifiedDiff)
#include "test_unified_diff.moc"
