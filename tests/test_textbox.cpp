// The multi-line text box: its line index under edits, keys, clipboard, read-only and long lines,
// the edited signal, painting a big text, the caret timer.
#include "platform/textbox.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMetaEnum>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
// Line starts found the plain way: after every LF, and after every CR that no LF follows.
std::vector<qsizetype> startsOf(const QString& s) {
    std::vector<qsizetype> starts{0};
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s.at(i) == u'\n' || (s.at(i) == u'\r' && (i + 1 == s.size() || s.at(i + 1) != u'\n')))
            starts.push_back(i + 1);
    }
    return starts;
}

std::vector<qsizetype> lengthsOf(const QString& s) {
    const std::vector<qsizetype> starts = startsOf(s);
    std::vector<qsizetype> lengths;
    for (size_t i = 0; i < starts.size(); ++i) {
        qsizetype end = i + 1 < starts.size() ? starts[i + 1] : s.size();
        if (i + 1 < starts.size())
            end -= end >= 2 && s.at(end - 2) == u'\r' && s.at(end - 1) == u'\n' ? 2 : 1;
        lengths.push_back(end - starts[i]);
    }
    return lengths;
}

// Reads the box's starts through its public lineStart, so the index can be compared with the plain
// scan above.
std::vector<qsizetype> startsOf(const TextBox& box) {
    std::vector<qsizetype> starts;
    for (qsizetype i = 0; i < box.lineCount(); ++i)
        starts.push_back(box.lineStart(i));
    return starts;
}

// True only when pos falls between a CR and the LF right after it; positions 0 and size() never
// qualify.
bool insideCrLf(const QString& s, qsizetype pos) {
    return pos > 0 && pos < s.size() && s.at(pos - 1) == u'\r' && s.at(pos) == u'\n';
}

// Plays a key script: "{Undo}" is a standard key (its first binding on this platform), "[Shift+Left]"
// a key with modifiers, anything else is typed as it stands.
void play(QWidget* w, const QString& script) {
    qsizetype i = 0;
    while (i < script.size()) {
        const QChar open = script.at(i);
        if (open == u'{' || open == u'[') {
            // The name runs from after the opening bracket to the matching closing one, and
            // scanning resumes after that closer.
            const qsizetype close = script.indexOf(open == u'{' ? u'}' : u']', i);
            const QString name = script.mid(i + 1, close - i - 1);
            QKeyCombination key;
            if (open == u'{') {
                bool ok = false;
                // Turns a name such as "Undo" into its QKeySequence::StandardKey value via the
                // meta enum. An unknown name or a key with no binding on this platform aborts the
                // run.
                const int v =
                    QMetaEnum::fromType<QKeySequence::StandardKey>().keyToValue(qPrintable(name), &ok);
                if (!ok) qFatal("no standard key %s", qPrintable(name));
                const QList<QKeySequence> bindings = QKeySequence::keyBindings(QKeySequence::StandardKey(v));
                if (bindings.isEmpty()) qFatal("no key for %s on this platform", qPrintable(name));
                // Only the first key of the first binding is pressed, so a binding made of several
                // keystrokes would be cut to its first.
                key = bindings.first()[0];
            } else {
                key = QKeySequence::fromString(name)[0];
            }
            QTest::keyClick(w, key.key(), key.keyboardModifiers());
            i = close + 1;
        } else {
            // Plain text runs up to the next bracket and is typed with keyClicks, one key event
            // per character.
            qsizetype next = i;
            while (next < script.size() && script.at(next) != u'{' && script.at(next) != u'[')
                ++next;
            QTest::keyClicks(w, script.mid(i, next - i));
            i = next;
        }
    }
}

QStringList menuEntries(QMenu* menu) {
    QStringList entries;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        // Keeps the caption before the tab (the shortcut text) and removes the & mnemonic marks. A
        // disabled "&Undo\tCtrl+Z" thus becomes "Undo (off)".
        QString caption = a->text().section(u'\t', 0, 0).remove(u'&');
        entries << caption + (a->isEnabled() ? "" : " (off)");
    }
    return entries;
}

// Counts the timers the event dispatcher holds for the object; idleAndCaret uses it to see whether
// the caret timer is running.
int timersOf(QObject* o) {
    return int(QAbstractEventDispatcher::instance()->registeredTimers(o).size());
}
} // namespace

class TextBoxTest : public QObject {
    Q_OBJECT

    // The private index against a plain count of the text, after any change.
    static void checkIndex(const TextBox& box) {
        // Reads the box's private text_, starts_ and longLines_ directly and checks each against a
        // plain scan of the text. lengthsOf never returns an empty vector, so max_element is
        // always valid.
        const QString text = box.text_;
        QCOMPARE(box.starts_, startsOf(text));
        const std::vector<qsizetype> lengths = lengthsOf(text);
        QCOMPARE(box.longestLineLength(), *std::max_element(lengths.begin(), lengths.end()));
        QCOMPARE(box.longLines_, qsizetype(std::count_if(lengths.begin(), lengths.end(),
                                                         [](qsizetype n) { return n > TextBox::LongLine; })));
        for (size_t i = 0; i < lengths.size(); ++i)
            QCOMPARE(box.lineLength(qsizetype(i)), lengths[i]);
    }

  private slots:
    // Runs before each test function, so text copied in one test can never feed a paste in the
    // next.
    void init() { QGuiApplication::clipboard()->clear(); }

    void lineIndex_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::vector<qsizetype>>("starts");
        QTest::addColumn<std::vector<qsizetype>>("lengths");
        using V = std::vector<qsizetype>;
        // An empty text is one line of length 0.
        QTest::newRow("empty") << "" << V{0} << V{0};
        QTest::newRow("one line") << "abc" << V{0} << V{3};
        QTest::newRow("cr lf") << "a\r\nb" << V{0, 3} << V{1, 1};
        QTest::newRow("lone cr") << "a\rb" << V{0, 2} << V{1, 1};
        QTest::newRow("lone lf") << "a\nb" << V{0, 2} << V{1, 1};
        // Two lone CRs enclose an empty middle line.
        QTest::newRow("two lone cr") << "a\r\rb" << V{0, 2, 3} << V{1, 0, 1};
        QTest::newRow("ends with cr lf") << "a\r\n" << V{0, 3} << V{1, 0};
        QTest::newRow("ends with cr") << "ab\r" << V{0, 3} << V{2, 0};
        QTest::newRow("lf then cr") << "\n\r" << V{0, 1, 2} << V{0, 0, 0};
        // CR LF is one break and the lone CR after it is another, giving three empty lines.
        QTest::newRow("cr lf cr") << "\r\n\r" << V{0, 2, 3} << V{0, 0, 0};
        QTest::newRow("cr cr lf") << "\r\r\n" << V{0, 1, 3} << V{0, 0, 0};
        QTest::newRow("lf lf") << "\n\n" << V{0, 1, 2} << V{0, 0, 0};
        QTest::newRow("all three") << "ab\r\ncd\ref\ngh" << V{0, 4, 7, 10} << V{2, 2, 2, 2};
        QTest::newRow("blank lines kept") << " \r\n\t\r\n" << V{0, 3, 6} << V{1, 1, 0};
    }
    void lineIndex() {
        QFETCH(QString, text);
        QFETCH(std::vector<qsizetype>, starts);
        QFETCH(std::vector<qsizetype>, lengths);
        TextBox box;
        box.setText(text);
        QCOMPARE(box.lineCount(), qsizetype(starts.size()));
        QCOMPARE(startsOf(box), starts);
        for (size_t i = 0; i < lengths.size(); ++i)
            QCOMPARE(box.lineLength(qsizetype(i)), lengths[i]);
        // The text comes back as it went in, the very same string.
        QCOMPARE(box.text(), text);
        // Equal data pointers show that setText keeps the very string it was given, with no
        // converted copy and no change to its line ends.
        QCOMPARE(box.text().constData(), text.constData());
        QCOMPARE(box.cursorPosition(), 0);
        QVERIFY(!box.isReadOnly());
        checkIndex(box);
    }

    // Raw replacements anywhere, between CR and LF too, splitting and joining pairs: after each one the
    // index equals one built from scratch.
    void rawEditsKeepIndex_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u})
            QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
    }
    void rawEditsKeepIndex() {
        QFETCH(quint32, seed);
        QRandomGenerator rng(seed);
        // The pieces include CR, LF, CR LF and LF CR in several mixes, so replacements often split
        // a CR LF pair or create a new one.
        const QStringList pieces{"a", "bc", " ", "\r", "\n", "\r\n", "\n\r", "x\ry", "\r\r\n\n"};
        QString base;
        for (int i = 0; i < 200; ++i)
            base += pieces.at(rng.bounded(int(pieces.size())));
        TextBox box;
        box.setText(base);
        checkIndex(box);
        const QString longPiece(6000, u'w');
        for (int step = 0; step < 2000; ++step) {
            const qsizetype size = box.text().size();
            const qsizetype pos = rng.bounded(int(size + 1));
            // Most replacements span 0 to 4 characters, and one in twenty spans up to 7999. The
            // length is clipped at the text's end, so it never runs past it.
            qsizetype length = rng.bounded(5);
            if (rng.bounded(20) == 0) length = rng.bounded(8000);
            length = std::min(length, size - pos);
            QString with;
            const int count = rng.bounded(3);
            for (int k = 0; k < count; ++k)
                with += pieces.at(rng.bounded(int(pieces.size())));
            // About one step in 150 inserts 6000 characters in a single run, so the long-line
            // count and the longest length also change.
            if (rng.bounded(150) == 0) with += longPiece;
            // The expected text comes from QString::replace with the same arguments, so text and
            // index are checked after every single step.
            QString expected = box.text();
            expected.replace(pos, length, with);
            box.replaceRaw(pos, length, with);
            QCOMPARE(box.text(), expected);
            checkIndex(box);
            // A failed QCOMPARE inside checkIndex returns only from checkIndex, so this check
            // stops the loop at the first failing step and logs that step.
            if (QTest::currentTestFailed()) {
                qWarning("step %d: replaced %lld at %lld", step, qlonglong(length), qlonglong(pos));
                return;
            }
        }
    }

    // The user's own edits, undo and redo in a random order: the index stays exact, the cursor never
    // lands between CR and LF, a text of one line-end style keeps it, and undoing everything gives back
    // the text that was set.
    void userEditsKeepIndex_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<quint32>("seed");
        for (const char* style : {"\r\n", "\r", "\n", "mixed \r", "mixed \n", "mixed \r\n"}) {
            for (quint32 seed : {11u, 12u}) {
                const QString name = QString(style).replace("\r", "CR").replace("\n", "LF");
                QTest::newRow(qPrintable(QString("%1 seed %2").arg(name).arg(seed)))
                    << QString(style) << seed;
            }
        }
    }
    void userEditsKeepIndex() {
        QFETCH(QString, style);
        QFETCH(quint32, seed);
        const bool mixed = style.startsWith("mixed ");
        // For "mixed \r" the first break is "\r"; mid(6) skips the "mixed " prefix.
        const QString first = mixed ? style.mid(6) : style;
        QRandomGenerator rng(seed);
        const QStringList breaks{"\r\n", "\r", "\n"};
        const QStringList words{"de_dust", "x", " ", "cs_office", "", "a b"};
        // The text starts with "head" and the chosen break, so its first break is always of that
        // style. Each of the 60 words is followed by either that break or, in mixed texts, a
        // random one.
        QString base = "head" + first;
        for (int i = 0; i < 60; ++i)
            base += words.at(rng.bounded(int(words.size()))) + (mixed ? breaks.at(rng.bounded(3)) : first);
        const QStringList pastes{"p\r\nq", "\n", "\r", "r\ns\rt", "\r\n\r\n", "u"};

        TextBox box;
        box.resize(200, 120);
        box.setText(base);
        const auto randomPos = [&] { return qsizetype(rng.bounded(int(box.text().size() + 1))); };
        for (int step = 0; step < 800; ++step) {
            // Each step does one of ten actions; undo takes two of the ten slots, so undo runs
            // more often than redo.
            switch (rng.bounded(10)) {
            case 0:
                box.setCursorPosition(randomPos());
                play(&box, rng.bounded(2) ? "k" : "mn");
                break;
            case 1:
                box.setCursorPosition(randomPos());
                play(&box, "[Return]");
                break;
            case 2:
                box.setCursorPosition(randomPos());
                play(&box, "[Backspace]");
                break;
            case 3:
                box.setCursorPosition(randomPos());
                play(&box, "[Delete]");
                break;
            case 4:
                box.setSelection(randomPos(), randomPos());
                play(&box, "[Delete]");
                break;
            case 5:
                QGuiApplication::clipboard()->setText(pastes.at(rng.bounded(int(pastes.size()))));
                box.setSelection(randomPos(), randomPos());
                box.paste();
                break;
            case 6:
            case 7:
                // bounded(1, 4) excludes its upper bound, so each undo step undoes 1 to 3 times.
                for (int k = rng.bounded(1, 4); k > 0; --k)
                    box.undo();
                break;
            case 8:
                box.redo();
                break;
            case 9:
                box.setSelection(randomPos(), randomPos());
                box.cut();
                break;
            }
            const QString text = box.text();
            checkIndex(box);
            QVERIFY2(!insideCrLf(text, box.cursorPosition()), qPrintable(QString::number(step)));
            // A box built fresh from the same text must have the same line starts as the box whose
            // index was kept up to date edit by edit.
            TextBox fresh;
            fresh.setText(text);
            QCOMPARE(startsOf(fresh), startsOf(box));
            if (!mixed) {
                // A text of one line-end style keeps one style; the first break tells which (an edit may
                // remove every break, and the next Enter starts again with CR LF).
                const std::vector<qsizetype> starts = startsOf(text);
                // The break before the second line sets the text's own style. For "a\nb\nc" the
                // starts are {0, 2, 4}, the two characters before 2 are "a\n" and not CR LF, so
                // own = "\n". Removing every "\n" must leave no CR or LF.
                const qsizetype second = starts.size() > 1 ? starts[1] : 0;
                const QString own =
                    second >= 2 && text.mid(second - 2, 2) == "\r\n" ? "\r\n" : text.mid(second - 1, 1);
                QString rest = text;
                if (starts.size() > 1) rest.remove(own);
                QVERIFY2(!rest.contains(u'\r') && !rest.contains(u'\n'), qPrintable(QString::number(step)));
            }
            if (QTest::currentTestFailed()) return;
        }
        const QString last = box.text();
        // 2000 undo calls exceed all the edits the 800 steps can make, so they lead back to the
        // text that was set; 2000 redo calls then lead back to the last text.
        for (int k = 0; k < 2000; ++k)
            box.undo();
        QCOMPARE(box.text(), base);
        checkIndex(box);
        for (int k = 0; k < 2000; ++k)
            box.redo();
        QCOMPARE(box.text(), last);
        checkIndex(box);
    }

    void keys_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("resultAnchor");
        QTest::addColumn<int>("resultCursor");
        QTest::newRow("typing") << "" << 0 << 0 << "abc"
                                << "abc" << 3 << 3;
        QTest::newRow("typing in the middle") << "ad" << 1 << 1 << "bc"
                                              << "abcd" << 3 << 3;
        QTest::newRow("typing replaces the selection") << "hello" << 0 << 5 << "x"
                                                       << "x" << 1 << 1;
        // A text with no break takes CR LF on Enter, and the cursor lands after both characters,
        // at 3.
        QTest::newRow("enter without a break is CR LF") << "ab" << 1 << 1 << "[Return]"
                                                        << "a\r\nb" << 3 << 3;
        QTest::newRow("enter follows LF") << "x\ny" << 1 << 1 << "[Return]"
                                          << "x\n\ny" << 2 << 2;
        QTest::newRow("enter follows CR") << "x\ry" << 3 << 3 << "[Return]"
                                          << "x\ry\r" << 4 << 4;
        // The first break is LF, so Enter adds LF even though the text also holds CR LF.
        QTest::newRow("enter follows the first break") << "a\nb\r\nc" << 6 << 6 << "[Enter]"
                                                       << "a\nb\r\nc\n"
                                                       << 7 << 7;
        QTest::newRow("shift enter too") << "a\rb" << 0 << 0 << "[Shift+Return]"
                                         << "\ra\rb" << 1 << 1;
        // The cursor sits at 3, after CR LF; one Backspace removes both characters and leaves the
        // cursor at 1.
        QTest::newRow("backspace takes CR LF whole") << "a\r\nb" << 3 << 3 << "[Backspace]"
                                                     << "ab" << 1 << 1;
        QTest::newRow("delete takes CR LF whole") << "a\r\nb" << 1 << 1 << "[Delete]"
                                                  << "ab" << 1 << 1;
        QTest::newRow("backspace at start") << "ab" << 0 << 0 << "[Backspace]"
                                            << "ab" << 0 << 0;
        QTest::newRow("delete at end") << "ab" << 2 << 2 << "[Delete]"
                                       << "ab" << 2 << 2;
        QTest::newRow("backspace removes the selection") << "hello" << 1 << 3 << "[Backspace]"
                                                         << "hlo" << 1 << 1;
        QTest::newRow("right over CR LF") << "a\r\nb" << 1 << 1 << "[Right]"
                                          << "a\r\nb" << 3 << 3;
        QTest::newRow("left over CR LF") << "a\r\nb" << 3 << 3 << "[Left]"
                                         << "a\r\nb" << 1 << 1;
        QTest::newRow("shift right over CR LF") << "a\r\nb" << 0 << 0 << "[Shift+Right][Shift+Right]"
                                                << "a\r\nb" << 0 << 3;
        // Anchor 2; two Shift+Left move the cursor to 0 and one Shift+Right moves it to 1, so "b"
        // stays selected.
        QTest::newRow("shift left then back") << "abc" << 2 << 2 << "[Shift+Left][Shift+Left][Shift+Right]"
                                              << "abc" << 2 << 1;
        QTest::newRow("left ends a selection at its start") << "abcde" << 1 << 4 << "[Left]"
                                                            << "abcde" << 1 << 1;
        QTest::newRow("right ends a selection at its end") << "abcde" << 4 << 1 << "[Right]"
                                                           << "abcde" << 4 << 4;
        QTest::newRow("next word") << "foo bar baz" << 0 << 0 << "{MoveToNextWord}"
                                   << "foo bar baz" << 4 << 4;
        QTest::newRow("previous word") << "foo bar baz" << 9 << 9 << "{MoveToPreviousWord}"
                                       << "foo bar baz" << 8 << 8;
        // From 3, the next word begins after the CR LF and two blanks, at index 7.
        QTest::newRow("next word over a line end") << "foo\r\n  bar" << 3 << 3 << "{MoveToNextWord}"
                                                   << "foo\r\n  bar" << 7 << 7;
        QTest::newRow("select next word") << "foo bar" << 0 << 0 << "{SelectNextWord}"
                                          << "foo bar" << 0 << 4;
        QTest::newRow("delete start of word") << "foo bar" << 7 << 7 << "{DeleteStartOfWord}"
                                              << "foo " << 4 << 4;
        QTest::newRow("delete end of word") << "foo bar" << 3 << 3 << "{DeleteEndOfWord}"
                                            << "foo" << 3 << 3;
        // "abcd\nx\nabcd" has line starts 0, 5 and 7. The short middle line pulls the cursor to 6,
        // but column 3 is remembered, so the next Down lands at 7 + 3 = 10.
        QTest::newRow("down keeps the column") << "abcd\nx\nabcd" << 3 << 3 << "[Down][Down]"
                                               << "abcd\nx\nabcd" << 10 << 10;
        QTest::newRow("up from the first line stays") << "abc\r\nd" << 2 << 2 << "[Up]"
                                                      << "abc\r\nd" << 2 << 2;
        // Column 1 on the next line, which starts at 4, gives 5.
        QTest::newRow("select down") << "ab\r\ncd" << 1 << 1 << "[Shift+Down]"
                                     << "ab\r\ncd" << 1 << 5;
        QTest::newRow("line start") << "ab\r\ncd" << 5 << 5 << "{MoveToStartOfLine}"
                                    << "ab\r\ncd" << 4 << 4;
        QTest::newRow("line end") << "ab\r\ncd" << 0 << 0 << "{MoveToEndOfLine}"
                                  << "ab\r\ncd" << 2 << 2;
        QTest::newRow("select to line end") << "ab\rcd" << 3 << 3 << "{SelectEndOfLine}"
                                            << "ab\rcd" << 3 << 5;
        QTest::newRow("text end") << "a\nb\nc" << 0 << 0 << "{MoveToEndOfDocument}"
                                  << "a\nb\nc" << 5 << 5;
        QTest::newRow("select to text start") << "a\nb\nc" << 3 << 3 << "{SelectStartOfDocument}"
                                              << "a\nb\nc" << 3 << 0;
        QTest::newRow("select all") << "a\r\nb" << 1 << 1 << "{SelectAll}"
                                    << "a\r\nb" << 0 << 4;
        QTest::newRow("typed characters undo as one") << "x" << 1 << 1 << "abc{Undo}"
                                                      << "x" << 1 << 1;
        // The Left move closes the typing step, so Undo removes only "c" and puts the cursor back
        // at 1.
        QTest::newRow("a move ends the typing step") << "" << 0 << 0 << "ab[Left]c{Undo}"
                                                     << "ab" << 1 << 1;
        // The first Undo takes back "cd" and the second takes back the break, leaving "ab" with
        // the cursor at 2.
        QTest::newRow("enter ends the typing step") << "" << 0 << 0 << "ab[Return]cd{Undo}{Undo}"
                                                    << "ab" << 2 << 2;
        QTest::newRow("redo") << "" << 0 << 0 << "abc{Undo}{Redo}"
                              << "abc" << 3 << 3;
        QTest::newRow("undo brings back the selection") << "hello" << 1 << 4 << "[Delete]{Undo}"
                                                        << "hello" << 1 << 4;
        QTest::newRow("undo twice") << "" << 0 << 0 << "ab[Backspace]{Undo}{Undo}"
                                    << "" << 0 << 0;
        // Typing "c" after an Undo clears the redo history, so the final Redo does nothing.
        QTest::newRow("new edit drops redo") << "" << 0 << 0 << "ab{Undo}c{Redo}"
                                             << "c" << 1 << 1;
        QTest::newRow("tab is no text") << "ab" << 1 << 1 << "[Tab]"
                                        << "ab" << 1 << 1;
        QTest::newRow("control letter is no text") << "ab" << 1 << 1 << "[Ctrl+Q]"
                                                   << "ab" << 1 << 1;
        QTest::newRow("escape is no text") << "ab" << 1 << 1 << "[Esc]"
                                           << "ab" << 1 << 1;
        // Taking the X leaves an empty line: its CR and LF neighbours must not fuse into one break.
        QTest::newRow("emptied line between CR and LF stays") << "a\rX\nb" << 3 << 3 << "[Backspace]"
                                                              << "a\r\n\nb" << 3 << 3;
        // A CR inserted alone would join the LF after it into one break, yet the result holds two
        // breaks after b, and the cursor at 5 lies after the two inserted characters.
        QTest::newRow("enter before an LF in a CR text") << "a\rb\nc" << 3 << 3 << "[Return]"
                                                         << "a\rb\r\n\nc" << 5 << 5;
    }
    void keys() {
        QFETCH(QString, text);
        QFETCH(int, anchor);
        QFETCH(int, cursor);
        QFETCH(QString, script);
        QFETCH(QString, result);
        QFETCH(int, resultAnchor);
        QFETCH(int, resultCursor);
        TextBox box;
        box.resize(300, 200);
        box.setText(text);
        box.setSelection(anchor, cursor);
        play(&box, script);
        QCOMPARE(box.text(), result);
        QCOMPARE(box.cursorPosition(), resultCursor);
        // The anchor is checked through selectedText. With anchor 2 and cursor 1, the expected
        // selection is mid(1, 1) = "b".
        const qsizetype from = std::min(resultAnchor, resultCursor);
        QCOMPARE(box.selectedText(), result.mid(from, std::abs(resultCursor - resultAnchor)));
        checkIndex(box);
    }

    void clipboard_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("clipAfter");
        QTest::addColumn<int>("cursorAfter");
        QTest::newRow("copy") << "hello world" << 0 << 5 << ""
                              << "{Copy}"
                              << "hello world"
                              << "hello" << 5;
        QTest::newRow("copy keeps the line ends") << "a\rb\nc\r\n"
                                                  << 0 << 0 << ""
                                                  << "{SelectAll}{Copy}"
                                                  << "a\rb\nc\r\n"
                                                  << "a\rb\nc\r\n"
                                                  << 7;
        // Copy with no selection leaves the clipboard as it was.
        QTest::newRow("copy without selection") << "abc" << 1 << 1 << "old"
                                                << "{Copy}"
                                                << "abc"
                                                << "old" << 1;
        QTest::newRow("cut") << "hello world" << 5 << 0 << ""
                             << "{Cut}"
                             << " world"
                             << "hello" << 0;
        QTest::newRow("cut all") << "a\r\nb" << 0 << 0 << ""
                                 << "{SelectAll}{Cut}"
                                 << ""
                                 << "a\r\nb" << 0;
        QTest::newRow("paste") << "ac" << 1 << 1 << "b"
                               << "{Paste}"
                               << "abc"
                               << "b" << 2;
        QTest::newRow("paste replaces the selection") << "axxc" << 1 << 3 << "b"
                                                      << "{Paste}"
                                                      << "abc"
                                                      << "b" << 2;
        // Each break in the clip becomes the text's CR LF, so "x\ny\rz\r\n" is inserted as nine
        // characters at 1, leaving the cursor at 10. The clipboard itself keeps the original text.
        QTest::newRow("paste into CR LF text") << "a\r\nb" << 1 << 1 << "x\ny\rz\r\n"
                                               << "{Paste}"
                                               << "ax\r\ny\r\nz\r\n\r\nb"
                                               << "x\ny\rz\r\n"
                                               << 10;
        // In an LF text, "1\r\n2\r3" becomes "1\n2\n3" (5 characters), inserted at 3 so the cursor
        // ends at 8.
        QTest::newRow("paste into LF text") << "a\nb" << 3 << 3 << "1\r\n2\r3"
                                            << "{Paste}"
                                            << "a\nb1\n2\n3"
                                            << "1\r\n2\r3" << 8;
        QTest::newRow("paste into CR text") << "a\rb" << 0 << 0 << "1\n2\r\n"
                                            << "{Paste}"
                                            << "1\r2\ra\rb"
                                            << "1\n2\r\n"
                                            << 4;
        // With no break in the text, pasted breaks take the CR LF default, as Enter does.
        QTest::newRow("paste into a text without breaks") << "" << 0 << 0 << "1\n2"
                                                          << "{Paste}"
                                                          << "1\r\n2"
                                                          << "1\n2" << 4;
        QTest::newRow("undo a paste") << "ab" << 1 << 1 << "x\ny"
                                      << "{Paste}{Undo}"
                                      << "ab"
                                      << "x\ny" << 1;
    }
    void clipboard() {
        QFETCH(QString, text);
        QFETCH(int, anchor);
        QFETCH(int, cursor);
        QFETCH(QString, clip);
        QFETCH(QString, script);
        QFETCH(QString, result);
        QFETCH(QString, clipAfter);
        QFETCH(int, cursorAfter);
        QGuiApplication::clipboard()->setText(clip);
        TextBox box;
        box.setText(text);
        box.setSelection(anchor, cursor);
        play(&box, script);
        QCOMPARE(box.text(), result);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipAfter);
        QCOMPARE(box.cursorPosition(), cursorAfter);
        checkIndex(box);
    }

    void editedSignal_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("edits");
        // Each typed key emits edited once. Typing, Undo and Redo count one each, so
        // "a{Undo}{Redo}" gives 3. Actions that change nothing emit none.
        QTest::newRow("typing, one per key") << "ab" << 2;
        QTest::newRow("moving and selecting") << "[Right][Shift+Right]{SelectAll}{Copy}" << 0;
        QTest::newRow("backspace at the start") << "[Backspace]" << 0;
        QTest::newRow("delete") << "[Delete]" << 1;
        QTest::newRow("enter") << "[Return]" << 1;
        QTest::newRow("cut") << "[Shift+Right]{Cut}" << 1;
        QTest::newRow("cut without selection") << "{Cut}" << 0;
        QTest::newRow("paste") << "{Paste}" << 1;
        QTest::newRow("undo and redo") << "a{Undo}{Redo}" << 3;
        QTest::newRow("nothing to undo") << "{Undo}{Redo}" << 0;
    }
    void editedSignal() {
        QFETCH(QString, script);
        QFETCH(int, edits);
        QGuiApplication::clipboard()->setText("clip");
        TextBox box;
        QSignalSpy spy(&box, &TextBox::edited);
        box.setText("one\r\ntwo");
        // setText never emits edited, neither here nor after the script.
        QCOMPARE(spy.count(), 0);
        play(&box, script);
        QCOMPARE(spy.count(), edits);
        box.setText("again");
        QCOMPARE(spy.count(), edits);
    }

    void readOnly() {
        QGuiApplication::clipboard()->setText("clip");
        TextBox box;
        QSignalSpy spy(&box, &TextBox::edited);
        box.setReadOnly(true);
        box.setText("one two\r\nthree");
        QVERIFY(box.isReadOnly());
        // Every way to edit is refused: typing, Backspace, Delete, Enter, Paste and word delete by
        // key, and paste and cut called directly.
        play(&box, "x[Backspace][Delete][Return]{Paste}{DeleteEndOfWord}");
        box.paste();
        box.setSelection(0, 3);
        box.cut();
        play(&box, "{Cut}");
        QCOMPARE(box.text(), QString("one two\r\nthree"));
        QCOMPARE(spy.count(), 0);
        // Moving, selecting and copying still work.
        box.setCursorPosition(0);
        // Right moves the cursor from 0 to 1, and SelectEndOfLine then selects up to the CR.
        play(&box, "[Right]{SelectEndOfLine}{Copy}");
        QCOMPARE(box.selectedText(), QString("ne two"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("ne two"));
        play(&box, "[Down]");
        // The cursor is at 7, the end of the first line. "three" starts at 9 and has only 5
        // characters, so the column is clamped and Down lands at 14.
        QCOMPARE(box.cursorPosition(), 9 + 5);

        box.setReadOnly(false);
        QVERIFY(!box.isReadOnly());
        // The cursor at 14 is the text's end, so the typed character is appended.
        play(&box, "!");
        QCOMPARE(box.text(), QString("one two\r\nthree!"));
        QCOMPARE(spy.count(), 1);
    }

    void longLine_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<bool>("cut");
        const QString limit(TextBox::LongLine, u'a');
        // A line of exactly LongLine characters is not cut; one more character makes it cut.
        QTest::newRow("at the limit") << limit << 0 << false;
        QTest::newRow("one over") << limit + "b" << 0 << true;
        QTest::newRow("between short lines") << "x\r\n" + limit + "bcd\r\ny" << 1 << true;
        QTest::newRow("last line, LF text") << "x\n" + QString(3 * TextBox::LongLine, u'c') << 1 << true;
    }
    void longLine() {
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(bool, cut);
        TextBox box;
        box.resize(300, 200);
        QSignalSpy spy(&box, &TextBox::edited);
        box.setText(text);
        // A text with a cut line makes the box read-only, and setReadOnly(false) cannot lift that
        // while such a text is shown.
        QCOMPARE(box.isReadOnly(), cut);
        box.setReadOnly(false);
        QCOMPARE(box.isReadOnly(), cut);
        QCOMPARE(box.text(), text);
        QCOMPARE(box.longestLineLength(), box.lineLength(line));

        // What the line shows: cut at the limit with an ellipsis.
        box.setCursorPosition(box.lineStart(line));
        // The input method sees the cursor's line as it is shown: when cut, its first LongLine
        // characters followed by U+2026.
        const QString shown = box.inputMethodQuery(Qt::ImSurroundingText).toString();
        const QString whole = text.mid(box.lineStart(line), box.lineLength(line));
        QCOMPARE(shown, cut ? whole.left(TextBox::LongLine) + QChar(0x2026) : whole);
        QVERIFY(!box.grab().isNull());

        // The cursor steps from the cut to the line's end, over the hidden part.
        box.setCursorPosition(box.lineStart(line) + TextBox::LongLine);
        play(&box, "[Right]");
        const qsizetype end = box.lineStart(line) + box.lineLength(line);
        // When cut, Right from the cut jumps to the line's end. Otherwise it is an ordinary step,
        // capped at the line's end: for a line of exactly LongLine characters, start + LongLine is
        // already the end.
        QCOMPARE(box.cursorPosition(),
                 cut ? end : std::min(end, box.lineStart(line) + TextBox::LongLine + 1));
        // Typing changes nothing: a cut line makes the box read-only, and a line at the limit may not grow.
        play(&box, "z");
        QCOMPARE(box.text(), text);
        QCOMPARE(spy.count(), 0);

        // Copying takes the whole line, hidden part included.
        box.setSelection(box.lineStart(line), end);
        box.copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), whole);

        // A later ordinary text can be edited again, unless the owner made the box read-only.
        box.setText("short");
        QVERIFY(!box.isReadOnly());
        box.setReadOnly(true);
        box.setText(text);
        box.setText("short");
        QVERIFY(box.isReadOnly());
    }

    // A line may not grow past the limit by editing: the edit is refused whole, nothing changes.
    void editsStopAtTheLimit_data() {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("script");
        QTest::newRow("typing") << ""
                                << "z";
        QTest::newRow("paste") << "zz"
                               << "{Paste}";
        QTest::newRow("joining two lines") << ""
                                           << "{MoveToEndOfDocument}{MoveToStartOfLine}[Backspace]";
    }
    void editsStopAtTheLimit() {
        QFETCH(QString, clip);
        QFETCH(QString, script);
        QGuiApplication::clipboard()->setText(clip);
        // The first line is exactly LongLine characters long, and the cursor is placed at its end.
        // Typing, pasting two characters, or joining it with "bb" by Backspace would each push it
        // over the limit.
        const QString text = QString(TextBox::LongLine, u'a') + "\r\nbb";
        TextBox box;
        QSignalSpy spy(&box, &TextBox::edited);
        box.setText(text);
        box.setCursorPosition(TextBox::LongLine);
        play(&box, script);
        QCOMPARE(box.text(), text);
        QVERIFY(!box.isReadOnly());
        // A refused edit emits nothing and, as the Undo below shows, leaves no undo step.
        QCOMPARE(spy.count(), 0);
        play(&box, "{Undo}");
        QCOMPARE(box.text(), text);
    }

    void contextMenu_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("fresh") << false << false << ""
                               << QStringList{"Undo (off)",  "Redo (off)",   "Cut (off)", "Copy (off)",
                                              "Paste (off)", "Delete (off)", "Select All"};
        QTest::newRow("selection and clipboard")
            << false << true << "x"
            << QStringList{"Undo (off)", "Redo (off)", "Cut", "Copy", "Paste", "Delete", "Select All"};
        QTest::newRow("read-only") << true << true << "x" << QStringList{"Copy", "Select All"};
        QTest::newRow("read-only without selection")
            << true << false << "x" << QStringList{"Copy (off)", "Select All"};
    }
    void contextMenu() {
        QFETCH(bool, readOnly);
        QFETCH(bool, selection);
        QFETCH(QString, clip);
        QFETCH(QStringList, entries);
        // An empty clip clears the clipboard, so "fresh" gets Paste disabled.
        if (clip.isEmpty())
            QGuiApplication::clipboard()->clear();
        else
            QGuiApplication::clipboard()->setText(clip);
        TextBox box;
        box.setText("alpha beta");
        box.setReadOnly(readOnly);
        if (selection) box.setSelection(0, 5);
        // The test owns the returned menu, and the unique_ptr deletes it.
        std::unique_ptr<QMenu> menu(box.createContextMenu());
        QCOMPARE(menuEntries(menu.get()), entries);
    }

    void contextMenuActs() {
        TextBox box;
        box.setText("alpha beta");
        // Selecting "alpha " (0 to 6) means Delete leaves "beta".
        box.setSelection(0, 6);
        std::unique_ptr<QMenu> menu(box.createContextMenu());
        // Matches captions the same way menuEntries does. The lambda captures menu by reference,
        // so after reset it triggers on the new menu.
        const auto trigger = [&](const QString& caption) {
            for (QAction* a : menu->actions())
                if (a->text().section(u'\t', 0, 0).remove(u'&') == caption) a->trigger();
        };
        trigger("Delete");
        QCOMPARE(box.text(), QString("beta"));
        // A new menu shows the state after the edit; its first entry is "Undo" without " (off)",
        // so undo is now enabled.
        menu.reset(box.createContextMenu());
        QCOMPARE(menuEntries(menu.get()).first(), QString("Undo"));
        trigger("Undo");
        QCOMPARE(box.text(), QString("alpha beta"));
        trigger("Select All");
        QCOMPARE(box.selectedText(), QString("alpha beta"));
    }

    void mouse() {
        TextBox box;
        box.resize(400, 200);
        box.setText("alpha beta\r\ngamma");
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QWidget* vp = box.viewport();
        const QFontMetrics fm(box.font());
        // Positions assume a 4-pixel margin. row0 is the middle of the first text row, and xAfter
        // gives the x just past the advance of s.
        const int row0 = 4 + fm.height() / 2;
        const int row1 = row0 + fm.height();
        const auto xAfter = [&](const QString& s) { return 4 + fm.horizontalAdvance(s); };

        QTest::mouseClick(vp, Qt::LeftButton, {}, QPoint(xAfter("alp"), row0));
        QCOMPARE(box.cursorPosition(), 3);
        // A Shift-click extends the selection from 3 to just after "ga" on the second line.
        QTest::mouseClick(vp, Qt::LeftButton, Qt::ShiftModifier, QPoint(xAfter("ga"), row1));
        QCOMPARE(box.selectedText(), QString("ha beta\r\nga"));
        // Below the last line and right of its end is the text's end.
        QTest::mouseClick(vp, Qt::LeftButton, {}, QPoint(390, 190));
        // 17 is the text's size: 10 + 2 + 5.
        QCOMPARE(box.cursorPosition(), 17);

        QTest::mouseDClick(vp, Qt::LeftButton, {}, QPoint(xAfter("alpha be"), row0));
        QCOMPARE(box.selectedText(), QString("beta"));

        // Dragging from after "a" to after "gam" selects across the CR LF.
        QTest::mousePress(vp, Qt::LeftButton, {}, QPoint(xAfter("a"), row0));
        QTest::mouseMove(vp, QPoint(xAfter("gam"), row1));
        QTest::mouseRelease(vp, Qt::LeftButton, {}, QPoint(xAfter("gam"), row1));
        QCOMPARE(box.selectedText(), QString("lpha beta\r\ngam"));
    }

    // A million lines: the bar counts lines, a window in the middle paints, the cursor is kept in view.
    void millionLines() {
        QString text;
        // "map_999999\r\n", the longest entry, has 12 characters, so 12 million characters cover
        // the whole text.
        text.reserve(12 * 1000000);
        for (int i = 0; i < 1000000; ++i)
            text += QStringLiteral("map_%1\r\n").arg(i);
        TextBox box;
        box.resize(320, 240);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setText(text);
        // The trailing CR LF leaves an empty last line, so there are 1000001 lines.
        QCOMPARE(box.lineCount(), 1000001);
        QScrollBar* bar = box.verticalScrollBar();
        const int rows = bar->pageStep();
        QVERIFY(rows > 1);
        // The bar counts lines, so its maximum is the line count less one page of rows.
        QCOMPARE(bar->maximum(), 1000001 - rows);
        const QImage top = box.grab().toImage();
        bar->setValue(500000);
        QCOMPARE(box.firstVisibleLine(), 500000);
        const QImage middle = box.grab().toImage();
        QVERIFY(!middle.isNull());
        QVERIFY(top != middle);

        play(&box, "{MoveToEndOfDocument}");
        QCOMPARE(box.firstVisibleLine(), 1000001 - rows);
        // One page down from the start moves both the view and the cursor by exactly one page of
        // rows.
        play(&box, "{MoveToStartOfDocument}{MoveToNextPage}");
        QCOMPARE(box.firstVisibleLine(), rows);
        QCOMPARE(box.cursorPosition(), box.lineStart(rows));

        // An edit near the top keeps the index and the text's other lines as they were.
        play(&box, "{MoveToStartOfDocument}x[Return]");
        QCOMPARE(box.lineCount(), 1000002);
        QCOMPARE(box.lineStart(2), 10);
        // The last line is the empty one after the final break, so it starts at the text's size.
        QCOMPARE(box.lineStart(1000001), box.text().size());
        box.setWrap(true);
        QVERIFY(!box.grab().isNull());
    }

    void wrapping() {
        TextBox box;
        box.resize(160, 200);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QString words = "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda";
        box.setText(words + "\r\nnext");
        // Without wrapping, the long first line gives the horizontal bar a range.
        QVERIFY(box.horizontalScrollBar()->maximum() > 0);
        // Unwrapped, the end of the long line scrolls into view.
        play(&box, "{MoveToEndOfLine}");
        QVERIFY(box.horizontalScrollBar()->value() > 0);

        // Wrapping removes the horizontal range and resets the bar to 0.
        box.setWrap(true);
        QVERIFY(box.wrap());
        QCOMPARE(box.horizontalScrollBar()->maximum(), 0);
        QCOMPARE(box.horizontalScrollBar()->value(), 0);
        // Down moves by rows on screen, so it stays in the wrapped line.
        box.setCursorPosition(0);
        // In a wrapped line, Down moves to the next row on screen, so the cursor stays within the
        // first line's characters.
        play(&box, "[Down]");
        QVERIFY(box.cursorPosition() > 0);
        QVERIFY(box.cursorPosition() < words.size());
        // The end of the first row is before the blank where it broke.
        box.setCursorPosition(0);
        play(&box, "{MoveToEndOfLine}");
        const qsizetype rowEnd = box.cursorPosition();
        QVERIFY(rowEnd > 0 && rowEnd < words.size());
        // The character at the row's end is the blank where the row broke.
        QCOMPARE(words.at(rowEnd), QChar(u' '));
        QVERIFY(!box.grab().isNull());
    }

    // A short text's horizontal bar follows its widest line: none while every line fits, one as soon as
    // a typed line is wider than the box, and the end of that line in view.
    void horizontalRangeFollowsTypedLine() {
        TextBox box;
        box.resize(160, 80);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setText("short\r\nlines");
        QScrollBar* bar = box.horizontalScrollBar();
        // Both lines fit, so the bar has no range.
        QCOMPARE(bar->maximum(), 0);
        play(&box, "{MoveToEndOfDocument}");
        QTest::keyClicks(&box, " and now a line far wider than the box can show");
        QVERIFY(bar->maximum() > 0);
        // The bar sits at its maximum, so the end of the typed line is in view.
        QCOMPARE(bar->value(), bar->maximum());
        // Turning wrapping on and off again restores the horizontal range.
        box.setWrap(true);
        box.setWrap(false);
        QVERIFY(bar->maximum() > 0);
    }

    // One long paragraph, wrapped: the bar scrolls through its rows, the end of the text scrolls into
    // view, and a click at the top of the scrolled view lands inside the paragraph. A text too large to
    // lay out whole is not wrapped.
    void wrappedParagraphScrolls() {
        TextBox box;
        box.resize(160, 80);
        box.setWrap(true);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The paragraph is 60 repeats of a 21-character sentence, 1260 characters on one logical
        // line.
        const QString paragraph = QString("Rescue the hostages. ").repeated(60);
        box.setText(paragraph);
        QScrollBar* bar = box.verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        play(&box, "{MoveToEndOfDocument}");
        // The bar scrolls through rows on screen, so it reaches its maximum while the first
        // visible line is still 0: the whole text is one line.
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(box.firstVisibleLine(), 0);
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, QPoint(6, 6));
        // A click at the top of the scrolled view lands past the paragraph's middle, in the row
        // shown there.
        QVERIFY(box.cursorPosition() > paragraph.size() / 2);
        QVERIFY(!box.grab().isNull());
        bar->setValue(0);
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, QPoint(6, 6));
        QCOMPARE(box.cursorPosition(), 0);

        // Past WrapLimit the text is not laid out wrapped: wrap() stays true while wrapping() is
        // false, and one unwrapped line needs no vertical range.
        box.setText(QString(TextBox::WrapLimit + 1, QChar(u'x')));
        QVERIFY(box.wrap() && !box.wrapping());
        QCOMPARE(bar->maximum(), 0);
        QVERIFY(!box.grab().isNull());
    }

    void cursorKeptInView() {
        QString text;
        // 200 lines, each ending in LF, leave an empty 201st line.
        for (int i = 0; i < 200; ++i)
            text += QString::number(i) + "\n";
        TextBox box;
        box.resize(200, 120);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setText(text);
        const int rows = box.verticalScrollBar()->pageStep();
        play(&box, "{MoveToEndOfDocument}");
        QCOMPARE(box.firstVisibleLine(), 201 - rows);
        // Moving up two lines stays within the last page, so the view does not scroll.
        play(&box, "[Up][Up]");
        QCOMPARE(box.firstVisibleLine(), 201 - rows);
        box.setCursorPosition(box.lineStart(50));
        QVERIFY(box.firstVisibleLine() <= 50 && 50 < box.firstVisibleLine() + rows);
        play(&box, "abc");
        QVERIFY(box.firstVisibleLine() <= 50 && 50 < box.firstVisibleLine() + rows);

        box.setWrap(true);
        play(&box, "{MoveToEndOfDocument}");
        QVERIFY(box.firstVisibleLine() > 200 - rows);
        QVERIFY(box.firstVisibleLine() <= 200);
        box.setText(text);
        // A new text scrolls back to the top.
        QCOMPARE(box.firstVisibleLine(), 0);
    }

    void inputMethod() {
        TextBox box;
        QSignalSpy spy(&box, &TextBox::edited);
        box.setText("ab\ncd");
        // Position 4 lies between "c" and "d" on the second line.
        box.setCursorPosition(4);
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8("\xc3\xa9"));
        QApplication::sendEvent(&box, &commit);
        QCOMPARE(box.text(), QString::fromUtf8("ab\nc\xc3\xa9"
                                               "d"));
        QCOMPARE(spy.count(), 1);
        // The input method sees only the cursor's line, and the cursor sits 2 characters into it,
        // after the committed character.
        QCOMPARE(box.inputMethodQuery(Qt::ImSurroundingText).toString(), QString::fromUtf8("c\xc3\xa9"
                                                                                           "d"));
        QCOMPARE(box.inputMethodQuery(Qt::ImCursorPosition).toInt(), 2);
        QVERIFY(box.inputMethodQuery(Qt::ImEnabled).toBool());
        // Text still being composed changes nothing, not even a selection.
        box.setSelection(0, 2);
        // A preedit string with no commit neither edits nor replaces the selection.
        QInputMethodEvent preedit("ka", {});
        QApplication::sendEvent(&box, &preedit);
        QCOMPARE(box.selectedText(), QString("ab"));
        QCOMPARE(spy.count(), 1);
        QVERIFY(box.testAttribute(Qt::WA_InputMethodEnabled));
        box.setReadOnly(true);
        // A read-only box reports the input method disabled and refuses a commit, so edited stays
        // at one emission.
        QVERIFY(!box.inputMethodQuery(Qt::ImEnabled).toBool());
        QApplication::sendEvent(&box, &commit);
        QCOMPARE(spy.count(), 1);
    }

    // Nothing is made before it is needed, and the caret timer runs only in the editable box that has
    // the focus.
    void idleAndCaret() {
        QWidget window;
        auto* a = new TextBox(&window);
        auto* b = new TextBox(&window);
        b->move(0, 100);
        // Before any use, the box has no context menu child and no timer.
        QVERIFY(a->findChildren<QMenu*>().isEmpty());
        QVERIFY(a->findChildren<QTimer*>().isEmpty());
        QCOMPARE(timersOf(a), 0);
        a->setText("text");
        b->setText("text");
        window.show();
        window.activateWindow();
        // The caret tests need an active window; a platform that activates none skips them.
        if (!QTest::qWaitForWindowActive(&window)) QSKIP("this platform activates no window");
        a->setFocus();
        QVERIFY(a->hasFocus());
        // Only the focused editable box runs the caret timer.
        QCOMPARE(timersOf(a), 1);
        QCOMPARE(timersOf(b), 0);
        // Tab moves the focus on and types nothing.
        QTest::keyClick(a, Qt::Key_Tab);
        QVERIFY(b->hasFocus());
        QCOMPARE(a->text(), QString("text"));
        QCOMPARE(timersOf(a), 0);
        QCOMPARE(timersOf(b), 1);
        // Read-only stops the caret timer, and making the box editable again restarts it.
        b->setReadOnly(true);
        QCOMPARE(timersOf(b), 0);
        b->setReadOnly(false);
        QCOMPARE(timersOf(b), 1);
        // A text with a cut line makes the box read-only, which stops its caret timer.
        b->setText(QString(TextBox::LongLine + 1, u'x'));
        QCOMPARE(timersOf(b), 0);
        b->clearFocus();
        QCOMPARE(timersOf(a), 0);
        QCOMPARE(timersOf(b), 0);
    }
};

// QTEST_MAIN creates a QApplication, which the widgets under test need.
QTEST_MAIN(TextBoxTest)
#include "test_textbox.moc"
