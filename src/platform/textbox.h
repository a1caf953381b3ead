#pragma once
#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QString>

#include <vector>

class QMenu;
class QTextLayout;

// A multi-line text box for big texts (a message of the day of many megabytes, a map list of a million
// names). It keeps the text as one string, exactly as given, plus the start offset of every line, and
// lays out only the lines on screen. A line break is CR LF, a lone CR or a lone LF; the text keeps
// whichever it has, and an edit adds breaks in the style the text already uses.
class TextBox final : public QAbstractScrollArea {
    Q_OBJECT
  public:
    // Lines longer than this are shown cut, a text holding one cannot be edited, and an edit that would
    // make a line longer is refused: laying out a line of some megabytes takes seconds and most of a
    // gigabyte.
    static constexpr qsizetype LongLine = 10000;
    // Wrapping lays out every line to count the rows on screen, so a longer text is not wrapped.
    static constexpr qsizetype WrapLimit = 256 * 1024;
    // Up to this many characters the horizontal bar follows the widest line measured exactly; beyond,
    // an estimate from the longest line's length.
    static constexpr qsizetype ExactWidthLimit = 64 * 1024;

    explicit TextBox(QWidget* parent = nullptr);
    ~TextBox() override;

    // Takes the text as it is (shared, not copied); the cursor goes to the start, the undo history is
    // dropped and the box scrolls to the top. Emits nothing.
    void setText(const QString& text);
    // The stored string itself; a copy kept while the user edits costs a copy of the whole text.
    QString text() const { return text_; }

    // The effective state: a text holding a long line is read-only whatever setReadOnly said.
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);
    bool wrap() const { return wrap_; }
    // Whether the lines are wrapped now: wrap() and a text of at most WrapLimit characters.
    bool wrapping() const;
    void setWrap(bool wrap);

    qsizetype lineCount() const { return qsizetype(starts_.size()); }
    // The offset in text() where a line starts, and the length of its text without its line break.
    qsizetype lineStart(qsizetype line) const { return starts_[size_t(line)]; }
    qsizetype lineLength(qsizetype line) const;
    // The length of the longest line, in characters.
    qsizetype longestLineLength() const;
    qsizetype firstVisibleLine() const;

    qsizetype cursorPosition() const { return cursor_; }
    // Places the cursor without a selection; a position between CR and LF goes before the CR.
    void setCursorPosition(qsizetype position);
    // Selects from `anchor` to `position`, where the cursor ends.
    void setSelection(qsizetype anchor, qsizetype position);
    bool hasSelection() const { return anchor_ != cursor_; }
    QString selectedText() const;

    // The menu the box shows on a right click, a child of the box that the caller may delete.
    QMenu* createContextMenu();

  public slots:
    void selectAll();
    void copy();
    void cut();
    void paste();
    void undo();
    void redo();

  signals:
    // After every change the user makes (typing, paste, cut, delete, undo, redo), never for setText.
    void edited();

  protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  private:
    // The tests drive the line index with raw edits at any position, inside CR LF pairs too.
    friend class TextBoxTest;

    // One undoable change: `removed` was replaced by `inserted` at `pos`.
    struct Edit {
        qsizetype pos = 0;
        QString removed;
        QString inserted;
        qsizetype anchorBefore = 0;
        qsizetype cursorBefore = 0;
        qsizetype cursorAfter = 0;
    };
    enum class EditKind { Typing, Other };

    // The text and its line index.
    void buildIndex();
    void replaceRaw(qsizetype pos, qsizetype length, const QString& with);
    bool isLineStart(qsizetype pos) const;
    qsizetype lineOf(qsizetype pos) const;
    qsizetype lineEnd(qsizetype line) const { return starts_[size_t(line)] + lineLength(line); }
    bool insideCrLf(qsizetype pos) const;
    qsizetype snap(qsizetype pos) const;
    QString lineEnding() const;
    QString withOwnEndings(const QString& s) const;

    // Edits made by the user.
    bool editable() const;
    bool replaceSelection(const QString& with, EditKind kind);
    bool userReplace(qsizetype pos, qsizetype length, QString with, EditKind kind);
    void insertTyped(const QString& s);
    void removeSelection();

    // Cursor movement.
    qsizetype nextChar(qsizetype pos) const;
    qsizetype previousChar(qsizetype pos) const;
    qsizetype previousCodePoint(qsizetype pos) const;
    qsizetype nextWord(qsizetype pos) const;
    qsizetype previousWord(qsizetype pos) const;
    qsizetype wordEnd(qsizetype pos) const;
    qsizetype shownPosition(qsizetype pos, bool forward) const;
    void wordAt(qsizetype pos, qsizetype* from, qsizetype* to) const;
    qsizetype verticalMove(qsizetype pos, qsizetype rows);
    qsizetype rowEdge(qsizetype pos, bool end) const;
    void moveCursor(qsizetype pos, bool select, bool keepColumn = false);
    bool handleKey(QKeyEvent* e);

    // Layout of the lines on screen.
    int lineHeight() const;
    int cursorWidth() const;
    int textWidth() const;
    int visibleRows() const;
    QString shownText(qsizetype line) const;
    qsizetype columnOf(qsizetype pos, qsizetype line) const;
    qsizetype positionOf(qsizetype line, int column) const;
    void layoutLine(QTextLayout& layout, qsizetype line) const;
    int lineTop(qsizetype line) const;
    int lineWidth(qsizetype line) const;
    // Wrapped: the rows on screen above each line, and at the end the rows of the whole text.
    const std::vector<qsizetype>& wrappedRows() const;
    QRect cursorRect() const;
    qsizetype positionAt(QPoint p) const;
    void updateScrollBars();
    void scheduleScrollBars();
    void ensureCursorVisible();

    // Caret, clipboard, menu.
    void updateEditable();
    void updateBlink();
    void restartBlink();
    void publishSelection();

    QString text_;
    std::vector<qsizetype> starts_;
    qsizetype longLines_ = 0;
    mutable qsizetype longest_ = 0;
    mutable bool longestStale_ = false;
    int paintedWidth_ = 0;
    mutable std::vector<qsizetype> rowStart_;
    int exactWidth_ = 0;
    bool widthStale_ = true;
    mutable int rowsWidth_ = 0;
    bool scrollBarsPending_ = false;
    bool inScrollBars_ = false;

    qsizetype cursor_ = 0;
    qsizetype anchor_ = 0;
    qreal wantedX_ = -1;

    std::vector<Edit> undo_;
    size_t done_ = 0;
    bool mergeOpen_ = false;

    bool readOnly_ = false;
    bool wrap_ = false;
    bool caretOn_ = false;
    QBasicTimer blink_;
    QBasicTimer dragScroll_;
    QPoint dragPoint_;
    bool dragging_ = false;
};
