/*
 * A text box on a QAbstractScrollArea: the text is one QString with CR, LF or CR LF breaks, and
 * starts_ holds each line's first position, rebuilt by setText and patched by replaceRaw. Every
 * user edit goes through userReplace, which keeps breaks from merging, records an undo step, moves
 * the cursor and repaints. A line longer than LongLine shows cut with an ellipsis and makes the
 * box refuse edits. Lines are laid out singly with QTextLayout; wrapping holds only up to
 * WrapLimit characters, and wrapped row counts and the scroll range are cached until edits,
 * resizes or font changes.
 */
#include "platform/textbox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {
// The space left of the text and above it, as QPlainTextEdit's document margin.
constexpr int Margin = 4;
// The widest line QTextLayout accepts; a line that is not wrapped gets all of it.
constexpr qreal Unlimited = qreal(std::numeric_limits<int>::max() / 256);
// Appended as one character to a cut line's shown text, so shown column LongLine + 1 stands for
// the line's end in columnOf and positionOf.
constexpr QChar Ellipsis(0x2026);

// Classes for word motion: a word step crosses one run of a single class, and Break is only CR or
// LF.
enum class CharClass { Space, Break, Word, Other };

// Letters, digits, underscore, combining marks and either half of a surrogate pair all count as
// Word, so a character outside the basic plane stays inside its word.
CharClass classOf(QChar c) {
    if (c == u'\r' || c == u'\n') return CharClass::Break;
    if (c.isSpace()) return CharClass::Space;
    if (c.isLetterOrNumber() || c == u'_' || c.isMark() || c.isSurrogate()) return CharClass::Word;
    return CharClass::Other;
}

// The printable characters of a key's text: control characters (a Tab, Ctrl+letter) are no text.
QString printable(const QString& s) {
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // A surrogate pair is judged as the one code point it encodes and is kept or dropped as a
        // pair.
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            if (QChar::isPrint(QChar::surrogateToUcs4(c, s.at(i + 1)))) out.append(s.mid(i, 2));
            ++i;
        } else if (c.isPrint()) {
            out.append(c);
        }
    }
    return out;
}

// Row is one row on screen of a wrapped line, Line the text between two breaks, Text the whole
// text.
enum class Motion {
    NextChar,
    PreviousChar,
    NextWord,
    PreviousWord,
    NextLine,
    PreviousLine,
    NextPage,
    PreviousPage,
    RowStart,
    RowEnd,
    LineStart,
    LineEnd,
    TextStart,
    TextEnd
};

struct MotionKey {
    QKeySequence::StandardKey key;
    Motion motion;
    bool select;
};

// Walked in order by handleKey and by event: a key matching an entry is a cursor move, and select
// says whether the anchor stays so the selection grows.
constexpr MotionKey MotionKeys[] = {
    {QKeySequence::MoveToNextChar, Motion::NextChar, false},
    {QKeySequence::MoveToPreviousChar, Motion::PreviousChar, false},
    {QKeySequence::MoveToNextWord, Motion::NextWord, false},
    {QKeySequence::MoveToPreviousWord, Motion::PreviousWord, false},
    {QKeySequence::MoveToNextLine, Motion::NextLine, false},
    {QKeySequence::MoveToPreviousLine, Motion::PreviousLine, false},
    {QKeySequence::MoveToNextPage, Motion::NextPage, false},
    {QKeySequence::MoveToPreviousPage, Motion::PreviousPage, false},
    {QKeySequence::MoveToStartOfLine, Motion::RowStart, false},
    {QKeySequence::MoveToEndOfLine, Motion::RowEnd, false},
    {QKeySequence::MoveToStartOfBlock, Motion::LineStart, false},
    {QKeySequence::MoveToEndOfBlock, Motion::LineEnd, false},
    {QKeySequence::MoveToStartOfDocument, Motion::TextStart, false},
    {QKeySequence::MoveToEndOfDocument, Motion::TextEnd, false},
    {QKeySequence::SelectNextChar, Motion::NextChar, true},
    {QKeySequence::SelectPreviousChar, Motion::PreviousChar, true},
    {QKeySequence::SelectNextWord, Motion::NextWord, true},
    {QKeySequence::SelectPreviousWord, Motion::PreviousWord, true},
    {QKeySequence::SelectNextLine, Motion::NextLine, true},
    {QKeySequence::SelectPreviousLine, Motion::PreviousLine, true},
    {QKeySequence::SelectNextPage, Motion::NextPage, true},
    {QKeySequence::SelectPreviousPage, Motion::PreviousPage, true},
    {QKeySequence::SelectStartOfLine, Motion::RowStart, true},
    {QKeySequence::SelectEndOfLine, Motion::RowEnd, true},
    {QKeySequence::SelectStartOfBlock, Motion::LineStart, true},
    {QKeySequence::SelectEndOfBlock, Motion::LineEnd, true},
    {QKeySequence::SelectStartOfDocument, Motion::TextStart, true},
    {QKeySequence::SelectEndOfDocument, Motion::TextEnd, true},
};

// The keys that change the text; a read-only box leaves them to its parent.
constexpr QKeySequence::StandardKey EditKeys[] = {
    QKeySequence::Cut,
    QKeySequence::Paste,
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::Delete,
    QKeySequence::Backspace,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::InsertParagraphSeparator,
    QKeySequence::InsertLineSeparator,
};

// Adds a tab and the key's native text when the platform shows shortcuts in context menus;
// QKeySequence::UnknownKey gives an empty sequence and so the caption alone.
QString withShortcut(const QString& caption, QKeySequence::StandardKey key) {
    if (!QGuiApplication::styleHints()->showShortcutsInContextMenus()) return caption;
    const QKeySequence seq(key);
    return seq.isEmpty() ? caption : caption + u'\t' + seq.toString(QKeySequence::NativeText);
}
} // namespace

TextBox::TextBox(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setCursor(Qt::IBeamCursor);
    // starts_ holds at least the start 0 from here on: an empty text is one empty line, and lineOf
    // and lineLength rely on that.
    starts_.push_back(0);
}

TextBox::~TextBox() = default;

// ---- The text and its line index ----

void TextBox::setText(const QString& text) {
    // A new text resets the cursor, selection, undo history, drag and scroll position, and drops
    // the cached wrapped rows and widths.
    text_ = text;
    buildIndex();
    rowStart_.clear();
    widthStale_ = true;
    cursor_ = anchor_ = 0;
    wantedX_ = -1;
    // Swapping with an empty vector releases the undo history's memory, which clear would keep.
    std::vector<Edit>().swap(undo_);
    done_ = 0;
    mergeOpen_ = false;
    paintedWidth_ = 0;
    dragging_ = false;
    dragScroll_.stop();
    // A new text with a line over LongLine turns editing off, so the input method state and the
    // caret are updated here.
    updateEditable();
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

// Two passes: the first counts the breaks so starts_ is reserved once, the second records each
// start and each line's length. CR LF is one break; e.g. "a\r\nb\rc\n" gives starts 0, 3, 5 and 7,
// the last an empty line after the final break.
void TextBox::buildIndex() {
    const QChar* d = text_.constData();
    const qsizetype n = text_.size();
    size_t count = 1;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i].unicode();
        // CR and LF are the only breaks and neither is above CR in code, so any greater character
        // is skipped with one compare.
        if (c > u'\r') continue;
        if (c == u'\n' || (c == u'\r' && (i + 1 == n || d[i + 1] != u'\n'))) ++count;
    }
    std::vector<qsizetype> starts;
    starts.reserve(count);
    starts.push_back(0);
    longest_ = 0;
    longLines_ = 0;
    // Keeps the longest line and counts the lines over LongLine, whose count decides whether the
    // box is editable.
    const auto note = [this](qsizetype length) {
        longest_ = std::max(longest_, length);
        if (length > LongLine) ++longLines_;
    };
    qsizetype begin = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i].unicode();
        if (c > u'\r') continue;
        if (c == u'\n') {
            // At an LF the line's length leaves out a CR just before it, so "ab\r\n" gives a line
            // of 2.
            note((i > begin && d[i - 1] == u'\r' ? i - 1 : i) - begin);
        } else if (c == u'\r' && (i + 1 == n || d[i + 1] != u'\n')) {
            note(i - begin);
        } else {
            continue;
        }
        begin = i + 1;
        starts.push_back(begin);
    }
    // The text after the last break is a line too, empty when the text ends with a break.
    note(n - begin);
    starts_ = std::move(starts);
    longestStale_ = false;
}

// True at 0, after an LF, or after a CR not followed by LF; the position between CR and LF is
// never a line start. pos may equal the text's size.
bool TextBox::isLineStart(qsizetype pos) const {
    if (pos == 0) return true;
    const QChar before = text_.at(pos - 1);
    if (before == u'\n') return true;
    return before == u'\r' && (pos == text_.size() || text_.at(pos) != u'\n');
}

// Replaces text and brings the index up to date without a full scan: line starts before the edit stay,
// the starts after it move by the change in length, and only the positions from `pos` to the end of the
// inserted text are looked at again (a CR and an LF may meet or part there).
void TextBox::replaceRaw(qsizetype pos, qsizetype length, const QString& with) {
    // Any edit may change how lines wrap, so the wrapped row table is rebuilt on its next use.
    rowStart_.clear();
    const auto begin = starts_.begin();
    // Starts in [a, b) lie inside the replaced range, from pos to pos + length with both ends
    // included, and are swapped for the starts found in the new text; firstTouched is the line
    // that holds pos.
    const size_t a = size_t(std::lower_bound(begin, starts_.end(), pos) - begin);
    const size_t b = size_t(std::upper_bound(begin, starts_.end(), pos + length) - begin);
    const size_t firstTouched = a > 0 ? a - 1 : 0;
    // The touched lines leave the long-line count here and come back into it after the change, so
    // longLines_ stays the number of lines over LongLine.
    qsizetype oldMax = 0;
    for (size_t i = firstTouched; i < b; ++i) {
        const qsizetype len = lineLength(qsizetype(i));
        if (len > LongLine) --longLines_;
        oldMax = std::max(oldMax, len);
    }

    // QString::replace builds a new string when the lengths differ, and a growing QString rounds its
    // capacity up to a power of two: both would cost the size of the whole text. Removing and inserting
    // in place, with a little room kept at the end, costs one move of the text after the edit.
    const qsizetype slack = std::max<qsizetype>(4096, text_.size() / 32);
    // A shared string would be copied by any change anyway, so the copy is built here at its final
    // size plus slack.
    if (!text_.isDetached()) {
        QString copy;
        copy.reserve(text_.size() - length + with.size() + slack);
        copy.append(QStringView(text_).left(pos));
        copy.append(with);
        copy.append(QStringView(text_).mid(pos + length));
        text_ = std::move(copy);
    } else {
        if (length > 0) text_.remove(pos, length);
        // Reserving slack beyond the need lets the following keystrokes insert without growing the
        // string each time.
        if (text_.capacity() - text_.size() < with.size()) text_.reserve(text_.size() + with.size() + slack);
        text_.insert(pos, with);
        // After a large removal, memory beyond twice the text plus slack is given back.
        if (text_.capacity() > 2 * (text_.size() + slack)) text_.squeeze();
    }

    // Only positions from pos to the end of the inserted text, both included, can have changed
    // whether they start a line; e.g. in "ab\ncd" (starts 0, 3), replacing "b\nc" at 1 with "X"
    // finds no start there, and starts_ becomes {0}.
    std::vector<qsizetype> fresh;
    for (qsizetype s = pos; s <= pos + with.size(); ++s)
        if (isLineStart(s)) fresh.push_back(s);
    // Starts after the replaced range keep their lines and move by the change in length.
    const qsizetype delta = with.size() - length;
    for (size_t i = b; i < starts_.size(); ++i)
        starts_[i] += delta;
    // The fresh starts overwrite the old ones in place as far as both go; the remainder is erased,
    // or inserted at b.
    const size_t kept = std::min(fresh.size(), b - a);
    std::copy(fresh.begin(), fresh.begin() + qsizetype(kept), starts_.begin() + qsizetype(a));
    if (fresh.size() < b - a)
        starts_.erase(starts_.begin() + qsizetype(a + kept), starts_.begin() + qsizetype(b));
    else
        starts_.insert(starts_.begin() + qsizetype(b), fresh.begin() + qsizetype(kept), fresh.end());

    qsizetype newMax = 0;
    // The new touched lines run from the line holding pos through the line holding the end of the
    // insertion, and at least one line is counted.
    const size_t lastTouched = std::min(a + fresh.size(), starts_.size());
    for (size_t i = firstTouched; i < std::max(lastTouched, firstTouched + 1); ++i) {
        const qsizetype len = lineLength(qsizetype(i));
        if (len > LongLine) ++longLines_;
        newMax = std::max(newMax, len);
    }
    // The longest line is found again only when it got shorter, and only when someone asks.
    if (newMax >= longest_) {
        longest_ = newMax;
        longestStale_ = false;
    } else if (oldMax >= longest_) {
        longestStale_ = true;
    }
    // A short text's widest line: only the edited lines can widen it (measuring every line at every
    // key press cost milliseconds); one that got narrower leaves the range as it was until the next
    // text, as the longest line does.
    if (widthStale_ || text_.size() > ExactWidthLimit)
        widthStale_ = true;
    else
        for (size_t i = firstTouched; i < std::max(lastTouched, firstTouched + 1); ++i)
            exactWidth_ = std::max(exactWidth_, lineWidth(qsizetype(i)));
}

qsizetype TextBox::lineLength(qsizetype line) const {
    const size_t i = size_t(line);
    if (i + 1 == starts_.size()) return text_.size() - starts_[i];
    qsizetype end = starts_[i + 1] - 1;
    if (text_.at(end) == u'\n' && end > starts_[i] && text_.at(end - 1) == u'\r') --end;
    return end - starts_[i];
}

// A full scan runs only after an edit shortened a line that may have been the longest; otherwise
// the kept value is exact.
qsizetype TextBox::longestLineLength() const {
    if (longestStale_) {
        longest_ = 0;
        for (qsizetype i = 0; i < lineCount(); ++i)
            longest_ = std::max(longest_, lineLength(i));
        longestStale_ = false;
    }
    return longest_;
}

// The last start at or before pos: a position between CR and LF belongs to the CR's line, and the
// text's end after a final break belongs to the empty last line.
qsizetype TextBox::lineOf(qsizetype pos) const {
    return qsizetype(std::upper_bound(starts_.begin(), starts_.end(), pos) - starts_.begin()) - 1;
}

bool TextBox::insideCrLf(qsizetype pos) const {
    return pos > 0 && pos < text_.size() && text_.at(pos - 1) == u'\r' && text_.at(pos) == u'\n';
}

// Clamps to the text and moves a position between CR and LF back before the CR, so the cursor
// never splits a CR LF break.
qsizetype TextBox::snap(qsizetype pos) const {
    pos = std::clamp(pos, qsizetype(0), text_.size());
    return insideCrLf(pos) ? pos - 1 : pos;
}

// The break of the text's first line, CR LF when it has none.
QString TextBox::lineEnding() const {
    // e.g. "a\nb\r\nc" gives LF, and a text of one line gives CR LF.
    if (starts_.size() < 2) return QStringLiteral("\r\n");
    const qsizetype s = starts_[1];
    // starts_[1] - 1 is the first break's last character; a CR before an LF there makes the break
    // CR LF.
    if (text_.at(s - 1) == u'\n' && s >= 2 && text_.at(s - 2) == u'\r') return QStringLiteral("\r\n");
    return QString(text_.at(s - 1));
}

// Each CR LF, lone CR or lone LF in s becomes the text's own break, so pasting "x\r\ny\nz" into a
// text that uses LF gives "x\ny\nz".
QString TextBox::withOwnEndings(const QString& s) const {
    if (!s.contains(u'\r') && !s.contains(u'\n')) return s;
    const QString ending = lineEnding();
    QString out;
    out.reserve(s.size() + s.size() / 8);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == u'\r') {
            if (i + 1 < s.size() && s.at(i + 1) == u'\n') ++i;
            out.append(ending);
        } else if (c == u'\n') {
            out.append(ending);
        } else {
            out.append(c);
        }
    }
    return out;
}

// ---- Edits made by the user ----

bool TextBox::editable() const {
    // Any line over LongLine turns editing off whatever setReadOnly asked, and isReadOnly reports
    // that as well.
    return !readOnly_ && longLines_ == 0;
}

bool TextBox::isReadOnly() const {
    return !editable();
}

void TextBox::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    updateEditable();
}

void TextBox::updateEditable() {
    setAttribute(Qt::WA_InputMethodEnabled, editable());
    // The focused box has the input method read its enabled and read-only state again.
    if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImReadOnly);
    updateBlink();
    viewport()->update();
}

// Replaces from the selection's start to its end; an empty selection puts the text in at the
// cursor.
bool TextBox::replaceSelection(const QString& with, EditKind kind) {
    const qsizetype from = std::min(anchor_, cursor_);
    return userReplace(from, std::max(anchor_, cursor_) - from, with, kind);
}

void TextBox::removeSelection() {
    if (hasSelection()) replaceSelection(QString(), EditKind::Other);
}

void TextBox::insertTyped(const QString& s) {
    replaceSelection(s, EditKind::Typing);
}

// Returns false and changes nothing when the box is read-only, the edit is empty, or the edit
// would make a line over LongLine, which also beeps.
bool TextBox::userReplace(qsizetype pos, qsizetype length, QString with, EditKind kind) {
    if (!editable() || (length == 0 && with.isEmpty())) return false;
    // A CR left of the edit and an LF right of it would merge into one CR LF break and take a line
    // the user did not remove; an LF completes the CR instead.
    const QChar before = pos > 0 ? text_.at(pos - 1) : QChar();
    const QChar after = pos + length < text_.size() ? text_.at(pos + length) : QChar();
    if (with.isEmpty()) {
        // e.g. removing "x" from "a\rx\nb" would leave "a\r\nb", one break where there were two;
        // an LF in its place gives "a\r\n\nb", still two breaks.
        if (before == u'\r' && after == u'\n') with = QStringLiteral("\n");
    } else {
        // e.g. inserting "\nz" after the CR of "a\rb" would join that CR and the new LF into one
        // break; the added CR keeps both, giving "a\r\r\nzb".
        if (before == u'\r' && with.front() == u'\n') with.prepend(u'\r');
        // e.g. inserting "x\r" before the LF of "a\nb" gets an LF added, giving "ax\r\n\nb"
        // instead of one merged break.
        if (with.back() == u'\r' && after == u'\n') with.append(u'\n');
    }

    // The replaced text is kept for the undo record and for putting back a refused edit.
    const QString removed = text_.mid(pos, length);
    const qsizetype longBefore = longLines_;
    replaceRaw(pos, length, with);
    // longLines_ counts the lines over LongLine, so any rise means this edit made one.
    if (longLines_ > longBefore) {
        // A line this long could not be edited further: the edit is refused as a whole.
        replaceRaw(pos, with.size(), removed);
        QApplication::beep();
        return false;
    }

    const qsizetype end = pos + with.size();
    // Typing merges into the last record only while typing has gone on with no other edit or move,
    // nothing waits to be redone, nothing was removed, and the new text follows the last
    // insertion; e.g. "a" typed at 5 and "b" at 6 make one record inserting "ab" at 5.
    const bool merge = kind == EditKind::Typing && mergeOpen_ && done_ == undo_.size() && done_ > 0 &&
                       length == 0 && undo_.back().pos + undo_.back().inserted.size() == pos;
    if (merge) {
        undo_.back().inserted.append(with);
        undo_.back().cursorAfter = end;
    } else {
        // A new record drops every record after done_, so redo is no longer possible.
        undo_.resize(done_);
        undo_.push_back(Edit{pos, removed, with, anchor_, cursor_, end});
        ++done_;
    }
    // Only typing leaves merging open; any other edit, a cursor move, undo or redo closes it, so
    // the next keystroke starts a new record.
    mergeOpen_ = kind == EditKind::Typing;
    // The cursor lands after the new text, snapped out of a CR LF break.
    cursor_ = anchor_ = snap(end);
    wantedX_ = -1;
    updateScrollBars();
    ensureCursorVisible();
    restartBlink();
    viewport()->update();
    emit edited();
    return true;
}

void TextBox::undo() {
    // Undo puts the removed text back over the inserted text with replaceRaw, skipping
    // userReplace's break fixes because the record holds the exact strings, and restores the
    // selection from before the edit.
    if (!editable() || done_ == 0) return;
    const Edit& e = undo_[--done_];
    replaceRaw(e.pos, e.inserted.size(), e.removed);
    anchor_ = e.anchorBefore;
    cursor_ = e.cursorBefore;
    mergeOpen_ = false;
    wantedX_ = -1;
    updateScrollBars();
    ensureCursorVisible();
    restartBlink();
    viewport()->update();
    emit edited();
}

void TextBox::redo() {
    // Redo replays the record and leaves an empty selection at the end of the inserted text.
    if (!editable() || done_ == undo_.size()) return;
    const Edit& e = undo_[done_++];
    replaceRaw(e.pos, e.removed.size(), e.inserted);
    anchor_ = cursor_ = e.cursorAfter;
    mergeOpen_ = false;
    wantedX_ = -1;
    updateScrollBars();
    ensureCursorVisible();
    restartBlink();
    viewport()->update();
    emit edited();
}

void TextBox::selectAll() {
    anchor_ = 0;
    cursor_ = text_.size();
    mergeOpen_ = false;
    // Where the system has a selection clipboard, the selected text goes there too.
    publishSelection();
    viewport()->update();
}

// The text as stored, with its own breaks; an empty selection gives an empty string.
QString TextBox::selectedText() const {
    const qsizetype from = std::min(anchor_, cursor_);
    return text_.mid(from, std::max(anchor_, cursor_) - from);
}

void TextBox::copy() {
    if (hasSelection()) QGuiApplication::clipboard()->setText(selectedText());
}

void TextBox::cut() {
    // Cut does nothing on a read-only box or with no selection; it copies before it removes.
    if (!editable() || !hasSelection()) return;
    copy();
    removeSelection();
}

void TextBox::paste() {
    if (!editable()) return;
    const QString s = QGuiApplication::clipboard()->text();
    // Pasted breaks take the text's own line ending; an empty clipboard inserts nothing.
    if (!s.isEmpty()) replaceSelection(withOwnEndings(s), EditKind::Other);
}

// With no selection, the selection clipboard keeps whatever it held before.
void TextBox::publishSelection() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (hasSelection() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

// ---- Cursor movement ----

void TextBox::setCursorPosition(qsizetype position) {
    setSelection(position, position);
}

// Both ends are snapped out of CR LF breaks, and the column remembered for up and down moves is
// forgotten.
void TextBox::setSelection(qsizetype anchor, qsizetype position) {
    anchor_ = snap(anchor);
    cursor_ = snap(position);
    wantedX_ = -1;
    mergeOpen_ = false;
    ensureCursorVisible();
    restartBlink();
    viewport()->update();
}

// keepColumn keeps wantedX_, so a run of up or down moves comes back to its starting column after
// passing shorter lines; select leaves the anchor where it was.
void TextBox::moveCursor(qsizetype pos, bool select, bool keepColumn) {
    cursor_ = snap(pos);
    if (!select) anchor_ = cursor_;
    if (!keepColumn) wantedX_ = -1;
    mergeOpen_ = false;
    ensureCursorVisible();
    restartBlink();
    viewport()->update();
}

// Positions inside the hidden part of a cut line are shown as the cut or the line's end.
qsizetype TextBox::shownPosition(qsizetype pos, bool forward) const {
    const qsizetype line = lineOf(pos);
    const qsizetype length = lineLength(line);
    const qsizetype column = pos - lineStart(line);
    // e.g. in a line of LongLine + 50 characters, a word move landing at column LongLine + 10 goes
    // to the line's end when moving forward and to column LongLine when moving back, so the cursor
    // never rests in a cut line's hidden part.
    if (length <= LongLine || column <= LongLine || column >= length) return pos;
    return lineStart(line) + (forward ? length : LongLine);
}

// One step right: a CR LF break is one step, a surrogate pair is one, and combining marks go with
// the character before them, so a letter followed by one mark is crossed in a single step of 2.
qsizetype TextBox::nextChar(qsizetype pos) const {
    const qsizetype n = text_.size();
    if (pos >= n) return n;
    const QChar c = text_.at(pos);
    if (c == u'\r') return pos + 1 < n && text_.at(pos + 1) == u'\n' ? pos + 2 : pos + 1;
    if (c == u'\n') return pos + 1;
    const qsizetype line = lineOf(pos);
    // In a cut line, a step from the cut or from past it goes straight to the line's end.
    if (lineLength(line) > LongLine && pos - lineStart(line) >= LongLine) return lineEnd(line);
    pos += c.isHighSurrogate() && pos + 1 < n && text_.at(pos + 1).isLowSurrogate() ? 2 : 1;
    while (pos < n && text_.at(pos).isMark())
        ++pos;
    return pos;
}

// One step left, mirroring nextChar; a mark at a line's start is not joined to the break before
// it.
qsizetype TextBox::previousChar(qsizetype pos) const {
    if (pos <= 0) return 0;
    const QChar c = text_.at(pos - 1);
    if (c == u'\n') return pos >= 2 && text_.at(pos - 2) == u'\r' ? pos - 2 : pos - 1;
    if (c == u'\r') return pos - 1;
    const qsizetype line = lineOf(pos);
    // In a cut line, a step back from past the cut lands on the cut.
    if (lineLength(line) > LongLine && pos - lineStart(line) > LongLine) return lineStart(line) + LongLine;
    qsizetype p = pos - 1;
    for (;;) {
        if (p > 0 && text_.at(p).isLowSurrogate() && text_.at(p - 1).isHighSurrogate()) --p;
        if (p > 0 && text_.at(p).isMark() && classOf(text_.at(p - 1)) != CharClass::Break) {
            --p;
            continue;
        }
        return p;
    }
}

// Backspace takes one code point (an accent typed after its letter goes alone) or a whole line break.
qsizetype TextBox::previousCodePoint(qsizetype pos) const {
    if (pos <= 0) return 0;
    const QChar c = text_.at(pos - 1);
    if ((c == u'\n' && pos >= 2 && text_.at(pos - 2) == u'\r') ||
        (c.isLowSurrogate() && pos >= 2 && text_.at(pos - 2).isHighSurrogate()))
        return pos - 2;
    return pos - 1;
}

// Crosses the run of the class at pos, a break counting as one step, then any blanks after it;
// e.g. in "foo  bar" from 0 it stops at 5.
qsizetype TextBox::nextWord(qsizetype pos) const {
    const qsizetype n = text_.size();
    if (pos >= n) return n;
    const CharClass c = classOf(text_.at(pos));
    if (c == CharClass::Break) {
        pos = nextChar(pos);
    } else if (c != CharClass::Space) {
        while (pos < n && classOf(text_.at(pos)) == c)
            ++pos;
    }
    while (pos < n && classOf(text_.at(pos)) == CharClass::Space)
        ++pos;
    return pos;
}

// Crosses blanks to the left, then one run; at a break it stops just after the break if blanks
// were crossed, and steps over it if not. e.g. in "ab\n  cd" from 5 it stops at 3, then 2, then 0.
qsizetype TextBox::previousWord(qsizetype pos) const {
    const qsizetype start = pos;
    while (pos > 0 && classOf(text_.at(pos - 1)) == CharClass::Space)
        --pos;
    if (pos == 0) return 0;
    const CharClass c = classOf(text_.at(pos - 1));
    if (c == CharClass::Break) return pos == start ? previousChar(pos) : pos;
    while (pos > 0 && classOf(text_.at(pos - 1)) == c)
        --pos;
    return pos;
}

// The end for DeleteEndOfWord: crosses blanks, then one run; a break is taken only when it is
// right at pos, so in "ab  \ncd" from 2 only the blanks go and the lines stay apart.
qsizetype TextBox::wordEnd(qsizetype pos) const {
    const qsizetype n = text_.size();
    qsizetype p = pos;
    while (p < n && classOf(text_.at(p)) == CharClass::Space)
        ++p;
    if (p >= n) return n;
    const CharClass c = classOf(text_.at(p));
    if (c == CharClass::Break) return p == pos ? nextChar(p) : p;
    while (p < n && classOf(text_.at(p)) == c)
        ++p;
    return p;
}

// Sets [*from, *to) to the word under a double-click; a click on an empty line selects nothing.
void TextBox::wordAt(qsizetype pos, qsizetype* from, qsizetype* to) const {
    const qsizetype n = text_.size();
    qsizetype at = pos;
    // Positions outside the text count as a break, so the search stops at both ends.
    const auto classAt = [this, n](qsizetype p) {
        return p >= 0 && p < n ? classOf(text_.at(p)) : CharClass::Break;
    };
    // A click after a word's last letter, or at a line's end, takes the word before it.
    if (classAt(at) == CharClass::Break ||
        (classAt(at) == CharClass::Space && classAt(at - 1) != CharClass::Space))
        --at;
    // e.g. in "foo bar" a click at 3, the blank, takes "foo", from 0 to 3.
    const CharClass c = classAt(at);
    if (c == CharClass::Break) {
        *from = *to = pos;
        return;
    }
    *from = at;
    while (*from > 0 && classOf(text_.at(*from - 1)) == c)
        --*from;
    *to = at + 1;
    while (*to < n && classOf(text_.at(*to)) == c)
        ++*to;
}

// Moves by `rows` rows of text on screen (a wrapped line has several), keeping the column the user
// started from as far as the rows allow.
qsizetype TextBox::verticalMove(qsizetype pos, qsizetype rows) {
    qsizetype line = lineOf(pos);
    const qsizetype column = columnOf(pos, line);
    // Held through a pointer so that each line crossed gets a fresh layout.
    auto layout = std::make_unique<QTextLayout>();
    layoutLine(*layout, line);
    QTextLine row = layout->lineForTextPosition(int(column));
    // When no row holds the column, the last row of the line is used.
    if (!row.isValid()) row = layout->lineAt(layout->lineCount() - 1);
    // The x of the first vertical move is kept in wantedX_, and each later move looks for the
    // position nearest that x.
    if (wantedX_ < 0) wantedX_ = row.cursorToX(int(column));
    if (!wrapping()) {
        // Unwrapped, a move goes by whole lines, clamped to the first and last line; a move that
        // cannot go anywhere returns pos unchanged.
        const qsizetype target = std::clamp(line + rows, qsizetype(0), lineCount() - 1);
        if (target == line) return pos;
        layoutLine(*layout, target);
        return positionOf(target, layout->lineAt(0).xToCursor(wantedX_));
    }
    int r = row.lineNumber();
    // Wrapped, each step goes one row, crossing into the next or previous line's rows at a line's
    // edge, and stops early at the text's first or last row.
    for (qsizetype step = std::abs(rows); step > 0; --step) {
        if (rows > 0) {
            if (r + 1 < layout->lineCount()) {
                ++r;
            } else if (line + 1 < lineCount()) {
                layout = std::make_unique<QTextLayout>();
                layoutLine(*layout, ++line);
                r = 0;
            } else {
                break;
            }
        } else {
            if (r > 0) {
                --r;
            } else if (line > 0) {
                layout = std::make_unique<QTextLayout>();
                layoutLine(*layout, --line);
                r = layout->lineCount() - 1;
            } else {
                break;
            }
        }
    }
    return positionOf(line, layout->lineAt(r).xToCursor(wantedX_));
}

// The start or end of the row on screen that holds `pos`; the whole line when not wrapping.
qsizetype TextBox::rowEdge(qsizetype pos, bool end) const {
    // Unwrapped, a row is the whole line, so its edges are the line's start and end.
    const qsizetype line = lineOf(pos);
    if (!wrapping()) return end ? lineEnd(line) : lineStart(line);
    QTextLayout layout;
    layoutLine(layout, line);
    QTextLine row = layout.lineForTextPosition(int(columnOf(pos, line)));
    if (!row.isValid()) row = layout.lineAt(layout.lineCount() - 1);
    if (!end) return positionOf(line, row.textStart());
    int column = row.textStart() + row.textLength();
    // A wrapped row ends before the blank it was broken at; the blank belongs to no row on screen.
    if (row.lineNumber() < layout.lineCount() - 1 && column > row.textStart() &&
        layout.text().at(column - 1).isSpace())
        --column;
    return positionOf(line, column);
}

// Returns true when the key was used; false leaves it to the parent, as for edit keys on a
// read-only box. Moves are tried first, then Select All and Copy, then edits, then typed text.
bool TextBox::handleKey(QKeyEvent* e) {
    for (const MotionKey& m : MotionKeys) {
        if (!e->matches(m.key)) continue;
        qsizetype target = cursor_;
        bool keepColumn = false;
        // A plain left or right with a selection goes to the selection's edge instead of moving;
        // word and line moves start from the cursor whatever is selected.
        const bool collapse = !m.select && hasSelection();
        switch (m.motion) {
        case Motion::NextChar:
            target = collapse ? std::max(anchor_, cursor_) : nextChar(cursor_);
            break;
        case Motion::PreviousChar:
            target = collapse ? std::min(anchor_, cursor_) : previousChar(cursor_);
            break;
        case Motion::NextWord:
            target = shownPosition(nextWord(cursor_), true);
            break;
        case Motion::PreviousWord:
            target = shownPosition(previousWord(cursor_), false);
            break;
        case Motion::NextLine:
        case Motion::PreviousLine:
            target = verticalMove(cursor_, m.motion == Motion::NextLine ? 1 : -1);
            keepColumn = true;
            break;
        case Motion::NextPage:
        case Motion::PreviousPage: {
            // Page keys scroll the view by a page of rows and then move the cursor by the same
            // number of rows, so the cursor keeps its place on screen.
            const int rows = m.motion == Motion::NextPage ? visibleRows() : -visibleRows();
            verticalScrollBar()->setValue(verticalScrollBar()->value() + rows);
            target = verticalMove(cursor_, rows);
            keepColumn = true;
            break;
        }
        case Motion::RowStart:
        case Motion::RowEnd:
            target = rowEdge(cursor_, m.motion == Motion::RowEnd);
            break;
        case Motion::LineStart:
            target = lineStart(lineOf(cursor_));
            break;
        case Motion::LineEnd:
            target = lineEnd(lineOf(cursor_));
            break;
        case Motion::TextStart:
            target = 0;
            break;
        case Motion::TextEnd:
            target = text_.size();
            break;
        }
        moveCursor(target, m.select, keepColumn);
        if (m.select) publishSelection();
        return true;
    }
    if (e->matches(QKeySequence::SelectAll)) {
        selectAll();
        return true;
    }
    if (e->matches(QKeySequence::Copy)) {
        copy();
        return true;
    }
    const Qt::KeyboardModifiers mods = e->modifiers();
    const bool plain = !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Backspace with Shift or no modifier still deletes even when it matches no standard key.
    const bool isBackspace = e->matches(QKeySequence::Backspace) || (e->key() == Qt::Key_Backspace && plain);
    // Return or Enter count with Shift but not with Ctrl, Alt or Meta.
    const bool isEnter = e->matches(QKeySequence::InsertParagraphSeparator) ||
                         e->matches(QKeySequence::InsertLineSeparator) ||
                         ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && plain);
    bool isEdit = isBackspace || isEnter;
    for (QKeySequence::StandardKey k : EditKeys)
        isEdit = isEdit || e->matches(k);
    if (isEdit) {
        // A read-only box gives edit keys back unhandled, to its parent.
        if (!editable()) return false;
        if (e->matches(QKeySequence::Cut)) {
            cut();
        } else if (e->matches(QKeySequence::Paste)) {
            paste();
        } else if (e->matches(QKeySequence::Undo)) {
            undo();
        } else if (e->matches(QKeySequence::Redo)) {
            redo();
        } else if (isEnter) {
            // Enter inserts the text's own line ending, replacing any selection.
            replaceSelection(lineEnding(), EditKind::Other);
        } else if (hasSelection()) {
            removeSelection();
        } else if (isBackspace) {
            // Backspace takes one code point or one whole break, so an accent typed after its
            // letter goes alone.
            const qsizetype from = previousCodePoint(cursor_);
            userReplace(from, cursor_ - from, QString(), EditKind::Other);
        } else if (e->matches(QKeySequence::Delete)) {
            userReplace(cursor_, nextChar(cursor_) - cursor_, QString(), EditKind::Other);
        } else if (e->matches(QKeySequence::DeleteStartOfWord)) {
            const qsizetype from = previousWord(cursor_);
            userReplace(from, cursor_ - from, QString(), EditKind::Other);
        } else if (e->matches(QKeySequence::DeleteEndOfWord)) {
            userReplace(cursor_, wordEnd(cursor_) - cursor_, QString(), EditKind::Other);
        }
        return true;
    }
    // Ctrl with a letter is a shortcut, not text; Ctrl+Alt is AltGr on some keyboards.
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) return false;
    const QString typed = printable(e->text());
    // Typed text on a read-only box is refused too, so its keys reach the parent.
    if (typed.isEmpty() || !editable()) return false;
    insertTyped(typed);
    return true;
}

// An ignored key travels on to the parent widget.
void TextBox::keyPressEvent(QKeyEvent* e) {
    if (handleKey(e))
        e->accept();
    else
        e->ignore();
}

bool TextBox::event(QEvent* e) {
    if (e->type() == QEvent::ShortcutOverride) {
        // Keys the box handles itself must reach it even when a menu entry has them as a shortcut.
        auto* k = static_cast<QKeyEvent*>(e);
        // Copy, Select All and moves are claimed even when read-only; edit keys, and printable
        // keys with no modifier but Shift or keypad, only while the box is editable.
        bool ours = k->matches(QKeySequence::Copy) || k->matches(QKeySequence::SelectAll);
        for (const MotionKey& m : MotionKeys)
            ours = ours || k->matches(m.key);
        if (editable()) {
            for (QKeySequence::StandardKey key : EditKeys)
                ours = ours || k->matches(key);
            const Qt::KeyboardModifiers mods = k->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
            ours = ours || (mods == Qt::NoModifier && !printable(k->text()).isEmpty());
        }
        if (ours) {
            e->accept();
            return true;
        }
    }
    // The blink is updated after the base class has handled the event, so focus and visibility
    // already hold their new state.
    const bool handled = QAbstractScrollArea::event(e);
    // The caret blinks only while the box shows and has the focus.
    switch (e->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        updateBlink();
        break;
    default:
        break;
    }
    return handled;
}

// ---- Layout of the lines on screen ----

int TextBox::lineHeight() const {
    // The height the text layout gives a line (its ascent and descent, each rounded up), which is
    // what a QPlainTextEdit steps by; the font's line spacing can be a pixel less.
    const QFontMetricsF fm(font());
    // e.g. an ascent of 11.2 and a descent of 2.6 give 12 + 3 = 15 pixels.
    return std::max(1, int(std::ceil(fm.ascent()) + std::ceil(fm.descent())));
}

int TextBox::cursorWidth() const {
    return std::max(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
}

// At least 1, so a box squeezed to nothing still gets a positive wrap width.
int TextBox::textWidth() const {
    return std::max(1, viewport()->width() - 2 * Margin);
}

// Only rows that fit wholly count, and at least 1; e.g. a viewport 200 high with rows of 15 gives
// (200 - 8) / 15 = 12.
int TextBox::visibleRows() const {
    return std::max(1, (viewport()->height() - 2 * Margin) / lineHeight());
}

qsizetype TextBox::firstVisibleLine() const {
    const qsizetype top = verticalScrollBar()->value();
    if (!wrapping()) return top;
    const std::vector<qsizetype>& r = wrappedRows();
    return qsizetype(std::upper_bound(r.begin(), r.end() - 1, top) - r.begin()) - 1;
}

// A text over WrapLimit characters is never wrapped, whatever setWrap asked.
bool TextBox::wrapping() const {
    return wrap_ && text_.size() <= WrapLimit;
}

// Entry i is the first screen row of line i, and the last entry is the total; an empty line still
// takes one row. It is built by laying out every line, kept while the text width stays the same,
// and cleared by edits, setText and font or style changes.
const std::vector<qsizetype>& TextBox::wrappedRows() const {
    const int width = textWidth();
    if (rowStart_.empty() || rowsWidth_ != width) {
        rowStart_.assign(1, 0);
        rowStart_.reserve(size_t(lineCount()) + 1);
        for (qsizetype line = 0; line < lineCount(); ++line) {
            QTextLayout layout;
            layoutLine(layout, line);
            rowStart_.push_back(rowStart_.back() + std::max(1, layout.lineCount()));
        }
        rowsWidth_ = width;
    }
    return rowStart_;
}

// A cut line shows its first LongLine characters and then the ellipsis.
QString TextBox::shownText(qsizetype line) const {
    const qsizetype length = lineLength(line);
    if (length <= LongLine) return text_.mid(lineStart(line), length);
    return text_.mid(lineStart(line), LongLine) + Ellipsis;
}

// The column in the shown text of a line: the hidden part of a cut line sits at the cut, its end
// after the ellipsis.
qsizetype TextBox::columnOf(qsizetype pos, qsizetype line) const {
    const qsizetype length = lineLength(line);
    const qsizetype column = std::clamp(pos - lineStart(line), qsizetype(0), length);
    // e.g. in a line of LongLine + 50 characters, column LongLine + 20 maps to LongLine, and the
    // line's end maps to LongLine + 1, past the ellipsis.
    if (length <= LongLine || column <= LongLine) return column;
    return column == length ? LongLine + 1 : LongLine;
}

// The inverse of columnOf: a shown column past the cut means the line's end, and any other column
// is clamped to the line.
qsizetype TextBox::positionOf(qsizetype line, int column) const {
    const qsizetype length = lineLength(line);
    if (length > LongLine && column > LongLine) return lineStart(line) + length;
    return lineStart(line) + std::clamp(qsizetype(column), qsizetype(0), length);
}

// Each row is placed at a multiple of lineHeight, so rows line up with the vertical bar's steps;
// the text direction follows the widget's.
void TextBox::layoutLine(QTextLayout& layout, qsizetype line) const {
    layout.setText(shownText(line));
    layout.setFont(font());
    QTextOption option;
    option.setTextDirection(layoutDirection());
    if (wrapping()) {
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setAlignment(Qt::AlignLeading);
    } else {
        // Unwrapped lines are as wide as QTextLayout allows; only a left edge is a sane place for them.
        option.setWrapMode(QTextOption::NoWrap);
        option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    }
    layout.setTextOption(option);
    const qreal width = wrapping() ? qreal(textWidth()) : Unlimited;
    const int height = lineHeight();
    int y = 0;
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
        row.setLineWidth(width);
        row.setPosition(QPointF(0, y));
        y += height;
    }
    layout.endLayout();
}

// The width of a line's text, unwrapped.
int TextBox::lineWidth(qsizetype line) const {
    // The first row's natural width, which gives the exact horizontal range while the text is
    // short enough.
    QTextLayout layout;
    layoutLine(layout, line);
    return int(std::ceil(layout.lineAt(0).naturalTextWidth()));
}

// The top of a line in the viewport (above it for the first line of a wrapped view scrolled into
// that line); INT_MIN when the line is wholly above the view, INT_MAX below it.
int TextBox::lineTop(qsizetype line) const {
    const int bottom = viewport()->height();
    const qsizetype top = verticalScrollBar()->value();
    if (!wrapping()) {
        if (line < top) return std::numeric_limits<int>::min();
        const qsizetype y = Margin + (line - top) * lineHeight();
        return y < bottom ? int(y) : std::numeric_limits<int>::max();
    }
    const std::vector<qsizetype>& r = wrappedRows();
    if (r[size_t(line) + 1] <= top) return std::numeric_limits<int>::min();
    const qsizetype y = Margin + (r[size_t(line)] - top) * lineHeight();
    return y < bottom ? int(y) : std::numeric_limits<int>::max();
}

// An empty rect when the cursor's line is outside the view; otherwise a row high and one pixel
// wider than the caret on each side.
QRect TextBox::cursorRect() const {
    const qsizetype line = lineOf(cursor_);
    const int top = lineTop(line);
    if (top == std::numeric_limits<int>::min() || top == std::numeric_limits<int>::max()) return {};
    QTextLayout layout;
    layoutLine(layout, line);
    const int column = int(columnOf(cursor_, line));
    QTextLine row = layout.lineForTextPosition(column);
    if (!row.isValid()) row = layout.lineAt(layout.lineCount() - 1);
    const int x = int(std::floor(row.cursorToX(column))) + Margin - horizontalScrollBar()->value();
    return QRect(x - 1, top + int(row.y()), cursorWidth() + 2, lineHeight());
}

// The text position nearest a point in the viewport: the row comes from y, then the character from
// x.
qsizetype TextBox::positionAt(QPoint p) const {
    const int height = lineHeight();
    const int y = p.y() - Margin;
    const qreal x = p.x() - Margin + horizontalScrollBar()->value();
    QTextLayout layout;
    if (!wrapping()) {
        // The division rounds down for points above the view, so y = -1 is row -1, and a drag
        // above the top reaches the lines above before the clamp to the text.
        const qsizetype row = y >= 0 ? y / height : -1 - (-y - 1) / height;
        const qsizetype line = std::clamp(firstVisibleLine() + row, qsizetype(0), lineCount() - 1);
        layoutLine(layout, line);
        return positionOf(line, layout.lineAt(0).xToCursor(x));
    }
    // Wrapped: the row on screen counted from the top of the text, then its line.
    const std::vector<qsizetype>& r = wrappedRows();
    const qsizetype fromTop = y >= 0 ? y / height : -1 - (-y - 1) / height;
    // Wrapped, the row is counted from the text's top and clamped to its rows, then the wrapped
    // row table gives its line and the row within that line.
    const qsizetype row = std::clamp(verticalScrollBar()->value() + fromTop, qsizetype(0), r.back() - 1);
    const qsizetype line = qsizetype(std::upper_bound(r.begin(), r.end() - 1, row) - r.begin()) - 1;
    layoutLine(layout, line);
    const int inLine =
        int(std::clamp(row - r[size_t(line)], qsizetype(0), qsizetype(layout.lineCount() - 1)));
    return positionOf(line, layout.lineAt(inLine).xToCursor(x));
}

void TextBox::updateScrollBars() {
    // Showing or hiding a bar resizes the viewport, which lands here again; the outer call repeats
    // itself instead, at most twice, so that a bar that comes and goes cannot loop.
    if (inScrollBars_) return;
    inScrollBars_ = true;
    scrollBarsPending_ = false;
    for (int pass = 0; pass < 3; ++pass) {
        const QSize size = viewport()->size();
        const int rows = visibleRows();
        // The bar counts rows on screen: lines, or the rows of the wrapped lines.
        const qsizetype total = wrapping() ? wrappedRows().back() : lineCount();
        const qsizetype maxFirst = std::max(qsizetype(0), total - rows);
        QScrollBar* v = verticalScrollBar();
        // The bar's range is an int, so a text with more rows than that is clamped.
        v->setRange(0, int(std::min<qsizetype>(maxFirst, std::numeric_limits<int>::max())));
        v->setPageStep(rows);
        v->setSingleStep(1);

        QScrollBar* h = horizontalScrollBar();
        if (wrapping()) {
            h->setRange(0, 0);
        } else {
            // After the longest line got shorter the old length stays as a bound; finding the new
            // longest line means a pass over every line, worth it only while that pass is short.
            if (longestStale_ && lineCount() <= 100000) {
                const qsizetype before = longest_;
                // If the longest line really got shorter, the width painted so far no longer
                // holds, so it is dropped and the estimate rules again.
                if (longestLineLength() < before) paintedWidth_ = 0;
            }
            int wanted = 0;
            if (text_.size() <= ExactWidthLimit) {
                // A short text is measured line by line, so the bar shows only when a line is wider
                // than the box.
                if (widthStale_) {
                    exactWidth_ = 0;
                    for (qsizetype line = 0; line < lineCount(); ++line)
                        exactWidth_ = std::max(exactWidth_, lineWidth(line));
                    widthStale_ = false;
                }
                wanted = exactWidth_ + cursorWidth();
            } else {
                // A cut line shows LongLine characters and the ellipsis, so no line is estimated
                // wider than LongLine + 1 characters; the widest line painted so far wins over a
                // short estimate.
                const qsizetype chars = std::min(longest_, LongLine + 1);
                const int estimate = int(chars * fontMetrics().averageCharWidth()) + cursorWidth();
                wanted = std::max(estimate, paintedWidth_);
            }
            h->setRange(0, std::max(0, wanted - textWidth()));
            h->setPageStep(textWidth());
            h->setSingleStep(std::max(1, fontMetrics().averageCharWidth() * 2));
        }
        // Another pass runs only when showing or hiding a bar changed the viewport's size.
        if (viewport()->size() == size) break;
    }
    inScrollBars_ = false;
}

// Runs updateScrollBars later from the event loop; requests made before it runs fold into one, and
// a direct update in between leaves the queued call nothing to do.
void TextBox::scheduleScrollBars() {
    if (scrollBarsPending_) return;
    scrollBarsPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (scrollBarsPending_) updateScrollBars();
        },
        Qt::QueuedConnection);
}

// Scrolls as little as needed: up until the cursor's row is the first on screen, or down until it
// is the last.
void TextBox::ensureCursorVisible() {
    const qsizetype line = lineOf(cursor_);
    const qsizetype column = columnOf(cursor_, line);
    QScrollBar* v = verticalScrollBar();
    const qsizetype first = firstVisibleLine();
    const int rows = visibleRows();
    QTextLayout layout;
    layoutLine(layout, line);
    QTextLine row = layout.lineForTextPosition(int(column));
    if (!row.isValid()) row = layout.lineAt(layout.lineCount() - 1);

    if (!wrapping()) {
        if (line < first)
            v->setValue(int(line));
        else if (line >= first + rows)
            v->setValue(int(line - rows + 1));
    } else {
        // Wrapped, the cursor's screen row is its line's first row plus its row within the line.
        const qsizetype at = wrappedRows()[size_t(line)] + row.lineNumber();
        if (at < v->value())
            v->setValue(int(at));
        else if (at >= v->value() + rows)
            v->setValue(int(at - rows + 1));
    }

    // Only an unwrapped view scrolls sideways.
    if (wrapping()) return;
    QScrollBar* h = horizontalScrollBar();
    const int x = int(std::ceil(row.cursorToX(int(column))));
    const int width = textWidth();
    if (x + cursorWidth() > h->value() + width) {
        const int wanted = x + cursorWidth() - width;
        // When the caret lies past the estimated range, as when typing at the end of a long line
        // in a large text, the range is widened to take the caret before scrolling to it.
        if (wanted > h->maximum()) {
            paintedWidth_ = std::max(paintedWidth_, x + cursorWidth());
            updateScrollBars();
        }
        h->setValue(wanted);
    } else if (x < h->value()) {
        h->setValue(x);
    }
}

void TextBox::setWrap(bool wrap) {
    if (wrap_ == wrap) return;
    wrap_ = wrap;
    // Switching wrapping changes how wide every line is, so the exact width is measured again.
    widthStale_ = true;
    wantedX_ = -1;
    updateScrollBars();
    ensureCursorVisible();
    viewport()->update();
}

// Lines are drawn from the first visible one down to the viewport's bottom, each laid out anew,
// with the selection as a format range and the caret while it is on.
void TextBox::paintEvent(QPaintEvent* e) {
    QPainter p(viewport());
    const QPalette& pal = palette();
    p.setPen(pal.color(QPalette::Text));
    const QRect clip = e->rect();
    const int height = lineHeight();
    const int bottom = viewport()->height();
    const qreal left = Margin - horizontalScrollBar()->value();
    const qsizetype selFrom = std::min(anchor_, cursor_);
    const qsizetype selTo = std::max(anchor_, cursor_);
    const qsizetype cursorLine = lineOf(cursor_);
    const bool caret = caretOn_ && editable() && hasFocus();
    int widest = 0;

    const qsizetype first = firstVisibleLine();
    // A wrapped view may start inside its first line.
    int y = Margin;
    // e.g. with the bar at row 5 and the first visible line starting at row 3, drawing starts two
    // rows above the view.
    if (wrapping()) y -= int(verticalScrollBar()->value() - wrappedRows()[size_t(first)]) * height;
    for (qsizetype line = first; line < lineCount() && y < bottom; ++line) {
        // Unwrapped lines outside the area to repaint are passed over without a layout; wrapped
        // lines are laid out to learn their height.
        if (!wrapping() && (y + height <= clip.top() || y > clip.bottom())) {
            y += height;
            continue;
        }
        QTextLayout layout;
        layoutLine(layout, line);
        const int rows = layout.lineCount();
        if (y + rows * height > clip.top() && y <= clip.bottom()) {
            QList<QTextLayout::FormatRange> selections;
            const qsizetype start = lineStart(line);
            const qsizetype end = lineEnd(line);
            // The selection is cut to this line's part and turned into shown columns, so a
            // selection wholly inside a cut line's hidden part paints nothing.
            if (selFrom < selTo && selFrom <= end && selTo > start) {
                const qsizetype from = columnOf(std::max(selFrom, start), line);
                const qsizetype to = columnOf(std::min(selTo, end), line);
                if (to > from) {
                    QTextLayout::FormatRange range;
                    range.start = int(from);
                    range.length = int(to - from);
                    range.format.setBackground(pal.brush(QPalette::Highlight));
                    range.format.setForeground(pal.brush(QPalette::HighlightedText));
                    selections.append(range);
                }
            }
            layout.draw(&p, QPointF(left, y), selections);
            // A selected line break shows as a blank's width of selection after the line.
            if (selFrom <= end && selTo > end && line + 1 < lineCount()) {
                const QTextLine last = layout.lineAt(rows - 1);
                p.fillRect(QRectF(left + last.naturalTextWidth(), y + last.y(),
                                  fontMetrics().horizontalAdvance(u' '), height),
                           pal.brush(QPalette::Highlight));
            }
            if (caret && line == cursorLine)
                layout.drawCursor(&p, QPointF(left, y), int(columnOf(cursor_, line)), cursorWidth());
        }
        // The widest unwrapped line drawn feeds paintedWidth_, which can widen the estimated
        // horizontal range.
        if (!wrapping()) widest = std::max(widest, int(std::ceil(layout.lineAt(0).naturalTextWidth())));
        y += rows * height;
    }
    // The scroll range starts from an estimate; a line drawn wider than it widens the range.
    if (widest + cursorWidth() > paintedWidth_) {
        paintedWidth_ = widest + cursorWidth();
        // The range is widened later through the event loop, not in the middle of painting.
        if (paintedWidth_ - textWidth() > horizontalScrollBar()->maximum()) scheduleScrollBars();
    }
}

void TextBox::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    // A new size changes the rows that fit and the width the text has.
    updateScrollBars();
}

// Every scroll repaints the whole view; positions are worked out from the bars' values while
// painting.
void TextBox::scrollContentsBy(int, int) {
    viewport()->update();
}

void TextBox::changeEvent(QEvent* e) {
    QAbstractScrollArea::changeEvent(e);
    switch (e->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
        // A new font or style changes every width and row count, so all of them are measured
        // again.
        paintedWidth_ = 0;
        rowStart_.clear();
        widthStale_ = true;
        updateScrollBars();
        viewport()->update();
        break;
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
    case QEvent::ActivationChange:
        // These change only colours or the look, so a repaint is enough.
        viewport()->update();
        break;
    default:
        break;
    }
}

// ---- Caret ----

void TextBox::updateBlink() {
    // The caret shows only in an editable, focused, visible box; each toggle takes half the
    // platform's flash time, and a flash time under 2 gives a caret that stays on without
    // blinking.
    const bool on = editable() && hasFocus() && isVisible();
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (on && flash >= 2) {
        if (!blink_.isActive()) blink_.start(flash / 2, this);
    } else {
        blink_.stop();
    }
    caretOn_ = on;
    viewport()->update();
}

// The caret shows at once after a move or an edit and blinks from there.
void TextBox::restartBlink() {
    // Only a running blink is restarted; the half period starts over with the caret on.
    if (!blink_.isActive()) return;
    blink_.start(QGuiApplication::styleHints()->cursorFlashTime() / 2, this);
    caretOn_ = true;
}

void TextBox::timerEvent(QTimerEvent* e) {
    if (e->timerId() == blink_.timerId()) {
        caretOn_ = !caretOn_;
        // Only the caret's rectangle is repainted on each toggle.
        viewport()->update(cursorRect());
    } else if (e->timerId() == dragScroll_.timerId()) {
        // The mouse holds still beyond the edge: the view keeps following it.
        moveCursor(positionAt(dragPoint_), true);
    } else {
        QAbstractScrollArea::timerEvent(e);
    }
}

// ---- Mouse ----

void TextBox::mousePressEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    if (e->button() == Qt::LeftButton) {
        const bool extend = e->modifiers() & Qt::ShiftModifier;
        // Shift with a click extends the selection from its anchor to the click.
        moveCursor(positionAt(at), extend);
        if (extend) publishSelection();
        // dragging_ lets later mouse moves extend the selection until the button is let go.
        dragging_ = true;
        dragPoint_ = at;
        e->accept();
    } else if (e->button() == Qt::MiddleButton) {
        // The middle button pastes the selection clipboard at the click, dropping any selection
        // first; a read-only box, or a system without that clipboard, leaves the click to the
        // parent.
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (editable() && clipboard->supportsSelection()) {
            const QString s = clipboard->text(QClipboard::Selection);
            moveCursor(positionAt(at), false);
            if (!s.isEmpty()) replaceSelection(withOwnEndings(s), EditKind::Other);
            e->accept();
        } else {
            e->ignore();
        }
    } else {
        e->ignore();
    }
}

void TextBox::mouseMoveEvent(QMouseEvent* e) {
    if (!dragging_ || !(e->buttons() & Qt::LeftButton)) return;
    dragPoint_ = e->position().toPoint();
    moveCursor(positionAt(dragPoint_), true);
    // While the mouse is above or below the view, a 50 ms timer keeps moving the cursor toward it,
    // and the view scrolls along.
    if (dragPoint_.y() < 0 || dragPoint_.y() >= viewport()->height())
        dragScroll_.start(50, this);
    else
        dragScroll_.stop();
}

void TextBox::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !dragging_) return;
    dragging_ = false;
    dragScroll_.stop();
    // The selection made by the drag goes to the selection clipboard when the button is let go.
    publishSelection();
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    qsizetype from = 0;
    qsizetype to = 0;
    wordAt(positionAt(e->position().toPoint()), &from, &to);
    // The anchor goes to the word's start and the cursor to its end, so a Shift click afterwards
    // extends from the word's start.
    anchor_ = snap(from);
    moveCursor(to, true);
    dragging_ = false;
    publishSelection();
}

// ---- Context menu ----

QMenu* TextBox::createContextMenu() {
    // Undo, Redo, Cut, Paste and Delete appear only on an editable box, and each entry is greyed
    // when it could do nothing, e.g. Paste with no text on the clipboard; Delete has no standard
    // key, so it shows no shortcut.
    auto* menu = new QMenu(this);
    const bool canEdit = editable();
    const bool selected = hasSelection();
    const auto add = [&](const QString& caption, QKeySequence::StandardKey key, bool enabled, auto slot) {
        QAction* action = menu->addAction(withShortcut(caption, key));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    if (canEdit) {
        add(tr("&Undo"), QKeySequence::Undo, done_ > 0, [this] { undo(); });
        add(tr("&Redo"), QKeySequence::Redo, done_ < undo_.size(), [this] { redo(); });
        menu->addSeparator();
        add(tr("Cu&t"), QKeySequence::Cut, selected, [this] { cut(); });
    }
    add(tr("&Copy"), QKeySequence::Copy, selected, [this] { copy(); });
    if (canEdit) {
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        add(tr("&Paste"), QKeySequence::Paste, mime && mime->hasText(), [this] { paste(); });
        add(tr("Delete"), QKeySequence::UnknownKey, selected, [this] { removeSelection(); });
    }
    menu->addSeparator();
    add(tr("Select All"), QKeySequence::SelectAll, !text_.isEmpty(), [this] { selectAll(); });
    return menu;
}

void TextBox::contextMenuEvent(QContextMenuEvent* e) {
    QMenu* menu = createContextMenu();
    // The menu opens without blocking and deletes itself once it is closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

// ---- Input methods ----

void TextBox::inputMethodEvent(QInputMethodEvent* e) {
    // A read-only box ignores text from the input method.
    if (!editable()) {
        e->ignore();
        return;
    }
    // Pre-edit text is not shown; only what the input method commits goes into the text.
    const QString commit = withOwnEndings(e->commitString());
    if (commit.isEmpty() && e->replacementLength() <= 0) {
        e->accept();
        return;
    }
    // A replacement range is read relative to the cursor and is used only when nothing is
    // selected; a selection is replaced by the committed text instead.
    if (e->replacementLength() > 0 && !hasSelection()) {
        const qsizetype from = snap(cursor_ + e->replacementStart());
        anchor_ = from;
        cursor_ = snap(from + e->replacementLength());
    }
    // Committed text holding a break is an undo step of its own; other commits merge like typing.
    const bool typed = !commit.contains(u'\r') && !commit.contains(u'\n');
    replaceSelection(commit, typed ? EditKind::Typing : EditKind::Other);
    e->accept();
}

// The input method sees only the cursor's line as shown, with positions as shown columns; an
// anchor on another line is reported at the cursor, and the absolute position is an offset into
// the whole text.
QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    const qsizetype line = lineOf(cursor_);
    switch (query) {
    case Qt::ImEnabled:
        return editable();
    case Qt::ImReadOnly:
        return !editable();
    case Qt::ImCursorRectangle:
        return QRectF(cursorRect().translated(viewport()->pos()));
    case Qt::ImFont:
        return font();
    case Qt::ImHints:
        return int(inputMethodHints() | Qt::ImhMultiLine);
    case Qt::ImSurroundingText:
        return shownText(line);
    case Qt::ImCursorPosition:
        return int(columnOf(cursor_, line));
    case Qt::ImAnchorPosition:
        return int(lineOf(anchor_) == line ? columnOf(anchor_, line) : columnOf(cursor_, line));
    case Qt::ImAbsolutePosition:
        return qlonglong(cursor_);
    case Qt::ImCurrentSelection:
        return selectedText();
    case Qt::ImTextBeforeCursor:
        return shownText(line).left(columnOf(cursor_, line));
    case Qt::ImTextAfterCursor:
        return shownText(line).mid(columnOf(cursor_, line));
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}
