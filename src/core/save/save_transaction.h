// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/files/folder_snapshot.h"
#include "core/io/textfile.h"
#include "core/save/backups.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Writing the game folder's files all or none. The backup set made just before holds the old files;
// a small record in the backups folder says that a Save into a game folder is under way and which set
// holds its old files, from before the first file is replaced until the last is safely on the disk.
// A Save that fails part way puts back what it replaced; one that is killed (or the power goes) is
// put back by the next start, which finds the record. The record holds, per file, fingerprints of the
// old and the new bytes, so that the start puts back only what that Save wrote and never a change made
// since.
//
// The record lives in the backups folder and not in the game folder: that is the user's own folder
// beside the set it points at, always writable for the user who saves (a game folder may take no new
// files), private to that user like the set it names, and not read by the game or its other users.

// One file of a Save.
struct FileChange {
    QString name;                    // a plain file name in the game folder
    std::optional<QByteArray> bytes; // the new content; nothing: leave the file as it is
    bool erase = false; // delete it instead (restoring a set where it did not exist); an own link goes itself
};

// How writing the files ended.
struct ReplaceOutcome {
    // What stopped it, when it is no single file's fault.
    enum class Stop {
        None,
        AlreadyUnderWay,       // this transaction replaced files already
        BackupUnreadable,      // the backup set's manifest cannot be read
        BackupIncomplete,      // the set holds no whole copy of `files`
        ChangedSinceBackup,    // `files` changed after the backup was made
        RecordUnwritable,      // the record of the Save could not be written (`cause` says why)
        AnotherSave,           // another program is saving into the folder
        EarlierSaveUnfinished, // a killed Save's record is there, not yet put back
        NotFlushed,            // the folders could not be synced (`cause` says why)
        NotPutBack,            // `files` could not be put back
    };
    bool ok = true;
    Stop stop = Stop::None;
    QString file;                // the file whose write stopped it, by name
    textfile::WriteResult cause; // why the file (or the record, or the sync) could not be written
    QStringList files;           // the files it is about, when it is no single file's write
    bool putBack = true;         // false when a file already replaced could not be put back
    QString backupSet;           // where the old files are
};

class SaveTransaction {
  public:
    // `backupSet` is the set Backups::backUp made of the game folder's files just before; it must
    // list every file to be written (as existing or missing).
    // `read`, when given, holds the files as the caller read them: what they hold now is read again
    // through it (see FolderSnapshot::current) instead of opening them anew.
    SaveTransaction(QString gamePath, QString backupSet, const FolderSnapshot* read = nullptr);
    // A transaction that replaced files and was not committed puts them back.
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

    // Checks that every file can be written and the disk has room, writes the record, then replaces
    // the files in order. On failure nothing stays changed (unless putting back failed too: see the
    // outcome's putBack) and the record is gone.
    ReplaceOutcome replace(const std::vector<FileChange>& changes);
    // Syncs the folders and removes the record: the Save is done. Whatever else belongs to the Save
    // (the preferences) is written before this, so that its failure can still call rollBack.
    ReplaceOutcome commit();
    // Puts back the files replaced so far and removes the record.
    ReplaceOutcome rollBack();

  private:
    struct Old {
        QString name;
        bool existed;
        QByteArray bytes;
        bool touched = false;
    };
    ReplaceOutcome stop(ReplaceOutcome outcome);
    void dropRecord();
    const textfile::HeldFile* heldFile(const QString& name) const;

    QString gamePath_;
    QString set_;
    const FolderSnapshot* read_ = nullptr;
    std::vector<Old> old_;
    int record_ = -1; // held open, and locked, while the Save is under way
    QString recordPath_;
    textfile::FolderSync sync_;
};

// Replace and commit in one step, for a Save with nothing else to write.
ReplaceOutcome replaceFiles(const QString& gamePath, const std::vector<FileChange>& changes,
                            const QString& backupSet);

// The record of a Save into `gamePath` under way, in the backups folder `backupsRoot`.
QString saveRecordPath(const QString& backupsRoot, const QString& gamePath);

class FolderLock;

struct RecoveryReport {
    enum class Found {
        Nothing,          // no unfinished Save
        Leftovers,        // passing files without a record, removed (`files`)
        BackupUnreadable, // a record whose backup `set` cannot be used (`setTrust` of `setPart`)
        NotPutBack,       // `files` could not be put back (`cause` says why, where known)
        PutBack,          // `files` were put back as they were
        NothingChanged,   // the Save stopped before it changed any file
        Distrusted,       // a record Vantrim did not make (`distrust` says why), moved aside to `record`
        RecordUnreadable, // a record that cannot be opened or read (`record`, `error`); it stays
        Pending,          // a record is there; a read-only look leaves it for a command that writes
    };
    enum class Distrust { None, Link, Foreign, NotAFile, ForeignFolder, OpenFolder, OtherFolder };
    Found found = Found::Nothing;
    QStringList files;
    QStringList kept; // files that changed since the Save was killed: left as they are now
    QString set;
    Backups::Trust setTrust = Backups::Trust::Ok; // why the set cannot be used: its `setPart`
    QString setPart;
    QString record;
    Distrust distrust = Distrust::None;
    int error = 0; // the system's error number for a record that cannot be opened; 0: cut short
    textfile::WriteResult cause;
    bool failed = false; // a file could not be put back; the record stays for the next start
};
// At start-up: when a Save into `gamePath` did not finish (its record is there and no program holds
// it), takes the folder's lock (or uses `held`), reads the record again and puts back only the files
// that hold what that Save wrote, whole or in part, as its backup set holds them (deleting those that
// did not exist); a file that holds anything else was changed since and is kept. Removes the passing
// files of `names` and the record, and says so once. Passing files without a record (a Save of an older
// version, or one killed before its record) are removed and reported too. A record that is not the
// user's own, or lies in a folder others may write, is never used.
RecoveryReport recoverUnfinishedSave(const QString& backupsRoot, const QString& gamePath,
                                     const QStringList& names, FolderLock* held = nullptr);
// The same look without writing anything: Pending when a Save's record waits to be put back.
RecoveryReport unfinishedSave(const QString& backupsRoot, const QString& gamePath);
// Removes a record that `found` says cannot be used (it cannot be read, its set cannot, or it is of a
// folder no longer at this path), once the user saves or restores over it: it has been said.
void dropUnusableRecord(const QString& backupsRoot, const QString& gamePath, const RecoveryReport& found);
// Removes the passing files Vantrim itself left in the backups folder and the temporary folder when it
// was killed: its own names, its own account, older than a minute.
void removeOwnLeftovers(const QString& backupsRoot);

// Why a folder of the user's (the backups, the preferences) is not used: another account's, or one
// that group or others may write.
enum class FolderTrust { Ok, Missing, Foreign, OpenToOthers, NotAFolder };
FolderTrust folderTrust(const QString& folder);

// For tests: called at each step of a Save (after the record is written, after each file, after the
// folders are synced, after the record is removed) and of a recovery (once it holds the lock and has
// read the record) with the step's name, so that a test can end the process there as a power cut
// would.
namespace savetxn {
using StepHook = void (*)(const char* step);
void setStepHook(StepHook hook);
} // namespace savetxn

// Keeps two Vantrim processes from writing one game folder at once: an advisory lock (flock) on a
// file in the backups folder named after the game folder, held from reading the folder to the end of
// the write (the whole Save, a restore, a recovery). Released when the object goes.
class FolderLock {
  public:
    // How long a Save waits for another one.
    static constexpr int kWaitMs = 5000;
    enum class Problem {
        None,
        Busy,         // another program holds it
        ReadOnly,     // the backups folder is on a disk mounted read-only
        Link,         // the lock file is a symbolic link
        Foreign,      // the lock file, or the backups folder, belongs to another account
        OpenToOthers, // the backups folder may be written by group or others
        Other,        // anything else; see error()
    };
    FolderLock(const QString& backupsRoot, const QString& gamePath);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    // Waits up to `waitMs` milliseconds for another process to let go; false when it does not, or
    // the lock cannot be taken at all (problem() says why).
    bool acquire(int waitMs);
    bool held() const { return fd_ >= 0; }
    Problem problem() const { return problem_; }
    int error() const { return error_; }
    const QString& path() const { return path_; }

  private:
    QString path_;
    int fd_ = -1;
    Problem problem_ = Problem::None;
    int error_ = 0;
};
