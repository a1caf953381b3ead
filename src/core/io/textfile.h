// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QByteArrayView>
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
// Whether the bytes are valid UTF-8 (ASCII is).
bool isUtf8(QByteArrayView bytes);
// A text people write either way (a server name): UTF-8 where the bytes are valid UTF-8 and not
// ASCII alone, else Windows-1252.
QString decodeText(const QByteArray& bytes);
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
    // The rest of the current line, without its line end, and moving past it.
    QByteArray peekLine() const;
    void skipLine();

  private:
    void skipTerminator();
    QByteArray data_;
    qsizetype pos_ = 0;
};

namespace textfile {
// The largest file the program reads; anything larger is reported as a file that cannot be read.
inline constexpr qint64 kLargest = 256 * 1024 * 1024;

enum class ReadStatus { Ok, Missing, Unreadable };
// Links another account owns are followed (`load` with Links::Any) only where no game file is read:
// Steam's own list of libraries, which may sit behind a link the system made.
enum class Links { OwnOnly, Any };

// A file kept open after it was read whole, so that what it holds later can be read again without
// opening it anew, while it stays the file its path leads to.
class HeldFile {
  public:
    HeldFile() = default;
    ~HeldFile();
    HeldFile(HeldFile&& other) noexcept;
    HeldFile& operator=(HeldFile&& other) noexcept;
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    bool isOpen() const { return fd_ >= 0; }
    int descriptor() const { return fd_; }
    // Whether it is the file with that device and inode number.
    bool is(unsigned long long device, unsigned long long inode) const {
        return fd_ >= 0 && device_ == device && inode_ == inode;
    }
    // Takes over an open descriptor of that file.
    void hold(int fd, unsigned long long device, unsigned long long inode);
    void close();

  private:
    int fd_ = -1;
    unsigned long long device_ = 0;
    unsigned long long inode_ = 0;
};

// Reads a whole file. Only a regular file of at most kLargest bytes is read, and nothing blocks: a
// FIFO, a device, a socket or a folder in its place is Unreadable, and so is another account's
// symbolic link, as writing refuses it. `keep`, when given, holds the file open once it was read.
ReadStatus load(const QString& path, QByteArray& out, Links links = Links::OwnOnly, HeldFile* keep = nullptr);
// What the file at `path` holds now, under load's rules: read again through `held` while the path
// still leads to that same file, else (replaced, removed, never held) looked up and read anew.
ReadStatus reload(const QString& path, const HeldFile& held, QByteArray& out);
// The same, true only for a file read whole.
bool read(const QString& path, QByteArray& out, Links links = Links::OwnOnly);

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

// Why a file cannot be written or deleted.
enum class Fault {
    None,
    NoSpace,            // the file system is full (or the user's quota is)
    ReadOnlyFileSystem, // mounted read-only
    WriteProtected,     // its owner has no write permission
    NoPermission,       // the user may not write it, or may not make files in its folder
    ForeignLink,        // a symbolic link that belongs to another account
    NotAFile,           // a folder, FIFO, device or socket in its place
    Other,              // anything else the system reported; see the error number
};
struct WriteResult {
    Fault fault = Fault::None;
    int error = 0; // the system's error number, when it gave one
    bool ok() const { return fault == Fault::None; }
};
// The fault a system error number stands for.
WriteResult faultOf(int error);

// Whether `path` could be replaced now (or made, when it does not exist), without touching it: the
// same rules as `replace`, and the folder must take the file.
WriteResult checkWritable(const QString& path);

// Replaces the file at `path` with `bytes`: written whole and flushed under a passing name beside it,
// then renamed over it, keeping its mode, owner, group, ACL and extended attributes (or, where a new
// file cannot carry them or the folder takes no new file, written in place). A symbolic link is
// written through only when it belongs to the user; a write-protected file (no write bit for its
// owner) or one that is not a regular file is refused. The folder is synced at once, or added to
// `sync`.
// `held`, when it holds the file `path` leads to, gives the old file's attributes without opening it
// again.
WriteResult replace(const QString& path, const QByteArray& bytes, FolderSync* sync = nullptr,
                    const HeldFile* held = nullptr);
inline bool writeAtomic(const QString& path, const QByteArray& bytes, FolderSync* sync = nullptr) {
    return replace(path, bytes, sync).ok();
}
// Deletes a file under the same rules (an own symbolic link is deleted itself); false when it is
// missing or cannot or may not be deleted.
WriteResult erase(const QString& path);
bool remove(const QString& path);
// Deletes the regular file that `path` lands on, through the user's own links, leaving the links:
// what undoes the making of a file that did not exist. A missing file is no fault.
WriteResult removeTarget(const QString& path);

// True when `path` is a symbolic link (or leads through one) that belongs to another account: the
// program neither writes through it nor copies what it names.
bool isForeignLink(const QString& path);

// The passing name of a file being replaced: "<name>.vantrim-new-<process id>", so that two programs
// saving at once never write the same passing file. Names with only the suffix are a former
// version's.
inline constexpr char kPassingSuffix[] = ".vantrim-new";
QString passingName(const QString& path);
// The passing files of `names` in `folder` (and beside the files their own links lead to) that a
// program no longer running left behind: what a Save that was killed half way leaves.
QStringList leftovers(const QString& folder, const QStringList& names);
// Deletes those leftovers and returns their paths.
QStringList removeLeftovers(const QString& folder, const QStringList& names);
} // namespace textfile
