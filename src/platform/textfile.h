// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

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
// The largest file the program reads; anything larger is reported as a file that cannot be read.
inline constexpr qint64 kLargest = 256 * 1024 * 1024;

enum class ReadStatus { Ok, Missing, Unreadable };
// Reads a whole file. Only a regular file of at most kLargest bytes is read, and nothing blocks: a
// FIFO, a device, a socket or a folder in its place is Unreadable.
ReadStatus load(const QString& path, QByteArray& out);
// The same, true only for a file read whole.
bool read(const QString& path, QByteArray& out);

// Folders whose entries changed, synced in one go once every file is in place, so that a power loss
// after the success message keeps the new files.
class FolderSync {
  public:
    void add(const QByteArray& folder);
    bool syncAll();
    static bool syncNow(const QByteArray& folder);

  private:
    QList<QByteArray> folders_;
};

// Replaces the file at `path` with `bytes`: written whole and flushed under a passing name beside it,
// then renamed over it, keeping its mode, owner and group (or, where a new file cannot carry them or
// the folder takes no new file, written in place). A symbolic link is written through only when it
// belongs to the user; a write-protected file (no write bit for its owner) or one that is not a
// regular file is refused. The folder is synced at once, or added to `sync`.
bool writeAtomic(const QString& path, const QByteArray& bytes, FolderSync* sync = nullptr);
// Deletes a file under the same rules (an own symbolic link is deleted itself); false when it is
// missing or cannot or may not be deleted.
bool remove(const QString& path);

// True when `path` is a symbolic link (or leads through one) that belongs to another account: the
// program neither writes through it nor copies what it names.
bool isForeignLink(const QString& path);

// The passing name of a file being replaced, and its removal for each of `names` in `folder` (what a
// Save that was killed half way left behind).
inline constexpr char kPassingSuffix[] = ".vantrim-new";
QString passingName(const QString& path);
void removeLeftovers(const QString& folder, const QStringList& names);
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
