// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program tells the user about what the core did: the words for Save, the restore of a
// backup set and the recovery of an unfinished Save, shared by the window and the command line.
#include "core/files/game_run.h"
#include "core/io/textfile.h"
#include "core/save/restore.h"
#include "core/save/save.h"
#include "core/save/save_transaction.h"

#include <QString>

struct Message {
    QString title; // for a message box
    QString text;  // lines end in CR LF; empty when there is nothing to tell
};

// Why a file could not be written, in a few words that follow "could not be written: " (for example
// "the disk is full").
QString writeFault(const textfile::WriteResult& result);
// That the old files could not be backed up to `folder`, and what that means (`outcome`, a sentence).
// With the system's reason where there is one (`cause`).
QString backupFailed(const QString& folder, const QString& outcome, const textfile::WriteResult& cause = {});
// Which file, why, and whether the folder is as it was.
QString replaceFailure(const ReplaceOutcome& outcome, const QString& gamePath);
// Why the game folder's lock (`lockFile`) could not be taken, and what that means (`outcome`).
QString lockFailure(FolderLock::Problem problem, int error, const QString& lockFile, const QString& gamePath,
                    const QString& outcome);
// What Save tells when the game folder's files cannot be read or written.
Message cannotSave(const QString& gamePath);
Message saveMessage(const SaveOutcome& outcome, const QString& gamePath);
// What Show changes... tells when a file Save writes cannot be read.
Message cannotCompare(const QString& file, const QString& gamePath);
// What start-up tells of a Save that did not finish; an empty text when there was none.
Message recoveryMessage(const RecoveryReport& report, const QString& gamePath);
// Why a backup set cannot be restored; empty when it can.
QString setProblem(const SetProblem& problem);
Message restoreMessage(const RestoreOutcome& outcome, const QString& gamePath);
// A backup set's time as the restore messages and the restore list show it, in the default locale's
// way (ISO 8601 in English and in the C locale).
QString backupTime(const QDateTime& time);
// Why an "exec" line of the game folder's scripts was not followed, in one sentence that names the
// script and the line.
QString skippedExecText(const SkippedExec& skip);
// What the window's box tells of loading a game folder: a line for each of autoexec.cfg (two, with a
// note for a first start), mapcycle.txt and motd.txt that could not be read, in the order of
// `problems`; empty when there is none. A skipped "exec" line (the help line tells it) and another
// script that cannot be read are not told there.
QString loadProblemsText(const std::vector<LoadProblem>& problems);
// One loading problem as the command line warns of it (after "vantrim: "): what it means for the
// settings.
QString loadProblemWarning(const LoadProblem& problem, const QString& gamePath);
// That a place of the user's is another account's or open to others, and is not used.
QString untrustedPlaceMessage(const UntrustedPlace& place);
// A message's text for a terminal: line ends as LF.
QString terminalText(QString text);
