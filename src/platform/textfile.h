#pragma once
#include <QByteArray>
#include <QString>

// 8-bit text as the game's files hold it: Windows-1252, where the five bytes that code page leaves
// undefined (81, 8D, 8F, 90, 9D) stand for the C1 control of the same value, so that every byte
// read and written back unchanged survives.
namespace ansi {
QString decode(const QByteArray& bytes);
// A character that Windows-1252 cannot hold is written as "?".
QByteArray encode(const QString& text);
} // namespace ansi

// Reads items the way the game's console scripts are split: an item ends at a comma or a line end
// (CR LF, CR or LF); blanks in front of an item are skipped; an item that begins with a double quote
// runs to the next double quote, and the quotes are not part of it.
class ItemReader {
  public:
    explicit ItemReader(QByteArray data) : data_(std::move(data)) {}
    bool atEnd() const { return pos_ >= data_.size(); }
    // The next item, or false at the end of the input.
    bool next(QByteArray& item);
    // True when the next item begins a line (the start of the input, or after a line end).
    bool atLineStart() const { return lineStart_; }
    // The rest of the current line, without its line end, and moving past it.
    QByteArray peekLine() const;
    void skipLine();

  private:
    void skipTerminator();
    QByteArray data_;
    qsizetype pos_ = 0;
    bool lineStart_ = true;
};

namespace textfile {
// Reads a whole file; false when it is missing, a folder or unreadable.
bool read(const QString& path, QByteArray& out);
// Replaces the file at `path` with `bytes` in one step: the old file stays whole when anything
// fails, and an existing file that is write-protected is refused.
bool writeAtomic(const QString& path, const QByteArray& bytes);
// Deletes a file; false when it is missing or cannot be deleted.
bool remove(const QString& path);
} // namespace textfile

// Collects the lines of one file and writes them in one step.
class TextWriter {
  public:
    // Appends the text followed by CR LF.
    void line(const QString& text) {
        bytes_ += ansi::encode(text);
        bytes_ += "\r\n";
    }
    void raw(const QByteArray& b) { bytes_ += b; }
    const QByteArray& bytes() const { return bytes_; }
    bool commit(const QString& path) const { return textfile::writeAtomic(path, bytes_); }

  private:
    QByteArray bytes_;
};
