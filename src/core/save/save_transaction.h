// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/io/textfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Writing the game folder's files all or none. The backup set made just before holds the old files;
// a small record in the backups folder says that a Save into a game folder is under way and which set
// holds its old files, from before the first file is replaced until the last is safely on the disk.
// A Save that fails part way puts back what it replaced; one that is killed (or the power goes) is
// put back by the next start, which finds the record.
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
    SaveTransaction(QString gamePath, QString backupSet);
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

    QString gamePath_;
    QString set_;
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

struct RecoveryReport {
    enum class Found {
        Nothing,          // no unfinished Save
        Leftovers,        // passing files without a record, removed (`files`)
        BackupUnreadable, // a record whose backup `set` cannot be read
        NotPutBack,       // `files` could not be put back (`cause` says why, where known)
        PutBack,          // `files` were put back as they were
        NothingChanged,   // the Save stopped before it changed any file
    };
    Found found = Found::Nothing;
    QStringList files;
    QString set;
    textfile::WriteResult cause;
    bool failed = false; // a file could not be put back; the record stays for the next start
};
// At start-up: when a Save into `gamePath` did not finish (its record is there and no program holds
// it), puts the files it named back as its backup set holds them (deleting those that did not exist),
// removes the passing files of `names` and the record, and says so once. Passing files without a
// record (a Save of an older version, or one killed before its record) are removed and reported too.
RecoveryReport recoverUnfinishedSave(const QString& backupsRoot, const QString& gamePath,
                                     const QStringList& names);

// For tests: called at each step of a Save (after the record is written, after each file, after the
// folders are synced, after the record is removed) with the step's name, so that a test can end the
// process there as a power cut would.
namespace savetxn {
using StepHook = void (*)(const char* step);
void setStepHook(StepHook hook);
} // namespace savetxn

// Keeps two Vantrim processes from writing one game folder at once: an advisory lock (flock) on a
// file in the backups folder named after the game folder, held from reading the folder to the end of
// the write. Released when the object goes.
class FolderLock {
  public:
    FolderLock(const QString& backupsRoot, const QString& gamePath);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    // Waits up to `waitMs` milliseconds for another process to let go; false when it does not.
    bool acquire(int waitMs);

  private:
    QString path_;
    int fd_ = -1;
};
