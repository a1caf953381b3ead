// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/messages.h"

#include "core/files/game_files.h"
#include "core/io/system.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <cerrno>
#include <cstring>

namespace {
// The context of the messages' translations.
struct Messages {
    // This provides Messages::tr, whose translation context is "Messages".
    Q_DECLARE_TR_FUNCTIONS(Messages)
};
// The command line's own, for the warnings it prints.
struct Cli {
    // This provides Cli::tr, which keeps the command line's warnings in their own "Cli"
    // translation context.
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

// For example, {"a.cfg", "b.txt"} gives "a.cfg, b.txt". An empty list gives an empty string.
QString fileList(const QStringList& names) {
    return names.join(QStringLiteral(", "));
}

// Why a set, or a file of it, is not trusted: whole sentences, so that each language words the part
// (the set's folder, its manifest, its copy of a file) as its grammar needs.
QString distrust(Backups::Trust trust, SetProblem::Part part, const QString& name) {
    using T = Backups::Trust;
    using P = SetProblem::Part;
    // A trusted part yields an empty string. distrustSentence maps Ok to another trust value, so
    // its callers always get a sentence.
    if (trust == T::Ok) return {};
    // The part chooses the sentence: the folder, the manifest, or, for any other part, the copy of
    // the named file.
    switch (part) {
    case P::Folder:
        switch (trust) {
        case T::Missing:
            return Messages::tr("Damaged: its folder is missing.");
        case T::Link:
            return Messages::tr("Damaged: its folder is a symbolic link, which Vantrim never makes.");
        case T::Foreign:
            return Messages::tr(
                "Damaged: its folder belongs to another account, so Vantrim did not make it.");
        // Any trust value other than Missing, Link and Foreign reads as unreadable.
        default:
            return Messages::tr("Damaged: its folder cannot be read.");
        }
    case P::Manifest:
        switch (trust) {
        case T::Missing:
            return Messages::tr("Damaged: its manifest is missing.");
        case T::Link:
            return Messages::tr("Damaged: its manifest is a symbolic link, which Vantrim never makes.");
        case T::Foreign:
            return Messages::tr(
                "Damaged: its manifest belongs to another account, so Vantrim did not make it.");
        default:
            return Messages::tr("Damaged: its manifest cannot be read.");
        }
    default:
        switch (trust) {
        case T::Missing:
            return Messages::tr("Damaged: its copy of %1 is missing.").arg(name);
        case T::Link:
            return Messages::tr("Damaged: its copy of %1 is a symbolic link, which Vantrim never makes.")
                .arg(name);
        case T::Foreign:
            return Messages::tr(
                       "Damaged: its copy of %1 belongs to another account, so Vantrim did not make it.")
                .arg(name);
        default:
            return Messages::tr("Damaged: its copy of %1 cannot be read.").arg(name);
        }
    }
}

// Each reason names the blocked file. Why::None falls through to the empty string at the end.
QString blocked(const Blocked& b) {
    const QString& name = b.name;
    switch (b.why) {
    case Blocked::Why::None:
        break;
    case Blocked::Why::ForeignLink:
        return Messages::tr("%1 is a symbolic link that belongs to another account").arg(name);
    case Blocked::Why::Unreadable:
        return Messages::tr("%1 cannot be read").arg(name);
    case Blocked::Why::NoNewFiles:
        return Messages::tr("%1 cannot be made, since the game folder takes no new files").arg(name);
    case Blocked::Why::NotAFile:
        return Messages::tr("%1 is not a file (a folder or something else is in its place)").arg(name);
    case Blocked::Why::WriteProtected:
        return Messages::tr("%1 is write-protected").arg(name);
    case Blocked::Why::NotYours:
        return Messages::tr("%1 cannot be written by you").arg(name);
    case Blocked::Why::NoDeletes:
        return Messages::tr("%1 cannot be deleted, since the game folder takes no changes").arg(name);
    }
    return {};
}

// Why writing stopped when it is no single file's fault.
QString stopReason(const ReplaceOutcome& o) {
    using S = ReplaceOutcome::Stop;
    // The Stop value picks the sentence. Stop::None falls through to the empty string, and
    // replaceFailure words that case itself.
    switch (o.stop) {
    case S::None:
        break;
    case S::AlreadyUnderWay:
        return Messages::tr("This Save is already under way.");
    case S::BackupUnreadable:
        return Messages::tr("The backup %1 cannot be read.").arg(o.backupSet);
    case S::BackupIncomplete:
        return Messages::tr("The backup %1 holds no whole copy of %2.").arg(o.backupSet, fileList(o.files));
    case S::ChangedSinceBackup:
        // The count chooses the verb's form: one file or a list of them.
        return Messages::tr("%1 changed after the backup was made.", nullptr, int(o.files.size()))
            .arg(fileList(o.files));
    case S::RecordUnwritable: {
        // The record lies in the backups folder, beside the set.
        const QString root = QFileInfo(o.backupSet).absolutePath();
        return Messages::tr("The record of this Save could not be written to %1: %2.")
            .arg(root, writeFault(o.cause));
    }
    case S::AnotherSave:
        // %1 is left open here. replaceFailure fills it with the game folder for this case and for
        // EarlierSaveUnfinished.
        return Messages::tr("Another Save into %1 is under way.");
    case S::EarlierSaveUnfinished:
        return Messages::tr("An earlier Save into %1 did not finish; Vantrim puts its files back when it "
                            "starts again.");
    case S::NotFlushed:
        return Messages::tr("The files could not be flushed to the disk: %1.").arg(writeFault(o.cause));
    case S::NotPutBack:
        return Messages::tr("%1 could not be put back.", nullptr, int(o.files.size())).arg(fileList(o.files));
    }
    return {};
}
// Why a set's part cannot be trusted, as a sentence of its own.
QString distrustSentence(Backups::Trust trust, const QString& part) {
    // A part whose name equals the manifest's name is the manifest. Any other name is treated as a
    // copy of that file and used as %1. Ok becomes NotFile, which falls to the "cannot be read"
    // wording.
    const SetProblem::Part which =
        part == QLatin1String(Backups::kManifest) ? SetProblem::Part::Manifest : SetProblem::Part::Copy;
    return distrust(trust == Backups::Trust::Ok ? Backups::Trust::NotFile : trust, which, part);
}
} // namespace

QString lockFailure(FolderLock::Problem problem, int error, const QString& lockFile, const QString& gamePath,
                    const QString& outcome) {
    using P = FolderLock::Problem;
    QString cause;
    switch (problem) {
    case P::None:
        return {};
    case P::Busy:
        return Messages::tr("Another Save into %1 is under way.").arg(gamePath) + QStringLiteral("\r\n") +
               outcome;
    case P::ReadOnly:
        // A read-only lock is worded as the read-only file-system fault, with EROFS as its error.
        cause = writeFault({textfile::Fault::ReadOnlyFileSystem, EROFS});
        break;
    case P::Link:
        cause = Messages::tr("it is a symbolic link, which Vantrim never makes");
        break;
    case P::Foreign:
        cause = Messages::tr("it, or the backups folder, belongs to another account");
        break;
    case P::OpenToOthers:
        cause = Messages::tr("the backups folder can be written by other accounts");
        break;
    case P::Other:
        // Other passes the raw error on, so writeFault words it from strerror, or as "no reason"
        // when it is 0.
        cause = writeFault({textfile::Fault::Other, error});
        break;
    }
    return Messages::tr("Vantrim cannot lock %1: %2.").arg(lockFile, cause) + QStringLiteral("\r\n") +
           outcome;
}

QString backupFailed(const QString& folder, const QString& outcome, const textfile::WriteResult& cause) {
    // A cause with no fault drops the ": reason" part.
    const QString failed =
        cause.ok()
            ? Messages::tr("The old files could not be backed up to %1.").arg(folder)
            : Messages::tr("The old files could not be backed up to %1: %2.").arg(folder, writeFault(cause));
    return failed + QStringLiteral("\r\n") + outcome;
}

QString writeFault(const textfile::WriteResult& result) {
    using textfile::Fault;
    // Each named fault has fixed wording. Only Other, or an unlisted value, reaches the system's
    // text below.
    switch (result.fault) {
    case Fault::None:
        return Messages::tr("nothing went wrong");
    case Fault::NoSpace:
        return Messages::tr("the disk is full");
    case Fault::ReadOnlyFileSystem:
        return Messages::tr("the disk it is on is mounted read-only");
    case Fault::WriteProtected:
        return Messages::tr("the file is write-protected");
    case Fault::NoPermission:
        return Messages::tr("you have no permission to change it");
    case Fault::ForeignLink:
        return Messages::tr("it is a link that belongs to another user");
    case Fault::NotAFile:
        return Messages::tr("a folder or other special file stands in its place");
    case Fault::Other:
        break;
    }
    // The system's text is lowercased to sit after a colon. For example, ENOENT gives "no such
    // file or directory". An error of 0 gets a fixed sentence instead.
    return result.error != 0 ? QString::fromLocal8Bit(std::strerror(result.error)).toLower()
                             : Messages::tr("the system gave no reason");
}

QString replaceFailure(const ReplaceOutcome& o, const QString& gamePath) {
    if (o.ok) return {};
    // Without a stop, a single file's write failed, and its name and fault are given. Otherwise
    // stopReason words the stop.
    QString out = o.stop == ReplaceOutcome::Stop::None
                      ? Messages::tr("%1 could not be written: %2.").arg(o.file, writeFault(o.cause))
                      : stopReason(o);
    // These two stops leave %1 open in stopReason, and here it receives the game folder.
    if (o.stop == ReplaceOutcome::Stop::AnotherSave || o.stop == ReplaceOutcome::Stop::EarlierSaveUnfinished)
        out = out.arg(gamePath);
    // A second line always follows. It says either that the folder is as it was, or where the old
    // versions are kept and how to restore them.
    if (o.putBack)
        out += QStringLiteral("\r\n") + Messages::tr("The files in %1 are as they were.").arg(gamePath);
    else
        out += QStringLiteral("\r\n") +
               Messages::tr("Some of the files in %1 could not be put back as they were. Their old "
                            "versions are in %2; Settings > Restore backup... puts them back.")
                   .arg(gamePath, o.backupSet);
    return out;
}

Message cannotSave(const QString& gamePath) {
    return {Messages::tr("Error saving file"),
            Messages::tr("Vantrim was for some reason unable to save your settings.") + QLatin1Char('\r') +
                Messages::tr("Most likely one or more of the files in %1 are writeprotected").arg(gamePath)};
}

Message cannotCompare(const QString& file, const QString& gamePath) {
    return {Messages::tr("Show changes"),
            Messages::tr("%1 in %2 cannot be read, so Vantrim cannot show what Save would change.")
                .arg(file, gamePath)};
}

Message saveMessage(const SaveOutcome& o, const QString& gamePath) {
    const QString error = Messages::tr("Error saving file");
    // Each result has its own title and text. A result not handled in the switch ends in the
    // generic cannotSave message.
    switch (o.result) {
    case SaveOutcome::Result::Saved:
        return {Messages::tr("Success"), Messages::tr("Settings saved!")};
    case SaveOutcome::Result::Unwritable:
        // The file that cannot be read, and why.
        if (!o.files.file.isEmpty())
            return {error, Messages::tr("%1 in %2 cannot be read: %3.")
                                   .arg(o.files.file, gamePath, writeFault(o.files.cause)) +
                               QStringLiteral("\r\n") + Messages::tr("Nothing was saved.")};
        // An Unwritable outcome without a file name has nothing specific to say, so it gets
        // cannotSave's generic text.
        break;
    case SaveOutcome::Result::BackupFailed:
        return {error, backupFailed(o.backupSet, Messages::tr("Nothing was saved."), o.files.cause)};
    case SaveOutcome::Result::FilesFailed:
        return {error, replaceFailure(o.files, gamePath)};
    case SaveOutcome::Result::Locked:
        return {error,
                lockFailure(o.lock, o.lockError, o.lockFile, gamePath, Messages::tr("Nothing was saved."))};
    case SaveOutcome::Result::ChangedOnDisk:
        return {error, Messages::tr("%1 changed on disk after Vantrim read it, by another program.")
                               .arg(fileList(o.changedFiles)) +
                           QStringLiteral("\r\n") + Messages::tr("Nothing was saved.")};
    case SaveOutcome::Result::PreferencesFailed:
        return {error, Messages::tr("The preferences could not be written to %1.").arg(o.preferencesFile) +
                           QStringLiteral("\r\n") +
                           Messages::tr("The files in %1 are as they were.").arg(gamePath)};
    }
    return cannotSave(gamePath);
}

Message recoveryMessage(const RecoveryReport& r, const QString& gamePath) {
    using F = RecoveryReport::Found;
    // The title is fixed. The text depends on what recovery found and stays empty for Nothing,
    // unless kept files add a sentence below.
    Message m{Messages::tr("Save did not finish"), {}};
    switch (r.found) {
    case F::Nothing:
        break;
    case F::Leftovers:
        m.text = Messages::tr("A Save into %1 did not finish and left unfinished files behind (%2). "
                              "Vantrim removed them; the game's files are whole, but may not hold "
                              "your last changes. Check your settings and save again.")
                     .arg(gamePath, fileList(r.files));
        break;
    case F::BackupUnreadable:
        m.text = Messages::tr("The last Save into %1 did not finish, and its backup %2 cannot be read, "
                              "so its files could not be put back as they were. Check your settings "
                              "and save again.")
                     .arg(gamePath, r.set) +
                 QLatin1Char(' ') + distrustSentence(r.setTrust, r.setPart);
        break;
    case F::Distrusted: {
        using D = RecoveryReport::Distrust;
        QString why;
        switch (r.distrust) {
        // None reads the same as NotAFile, so a Distrusted report always has a reason.
        case D::None:
        case D::NotAFile:
            why = Messages::tr("it is not a file");
            break;
        case D::Link:
            why = Messages::tr("it is a symbolic link, which Vantrim never makes");
            break;
        case D::Foreign:
            why = Messages::tr("it belongs to another account");
            break;
        case D::ForeignFolder:
            why = Messages::tr("it, or the backups folder, belongs to another account");
            break;
        case D::OpenFolder:
            why = Messages::tr("the backups folder can be written by other accounts");
            break;
        case D::OtherFolder:
            why = Messages::tr("the folder at %1 is no longer the one that Save wrote into").arg(gamePath);
            break;
        }
        m.text = Messages::tr("Vantrim did not use the record of an unfinished Save into %1 (%2): %3.")
                     .arg(gamePath, r.record, why);
        break;
    }
    case F::RecordUnreadable:
        m.text = Messages::tr("The record of an unfinished Save into %1 (%2) cannot be read: %3. Vantrim "
                              "cannot tell whether the files are whole; check your settings and save, or "
                              "restore a backup.")
                     .arg(gamePath, r.record,
                          r.error != 0 ? writeFault({textfile::Fault::Other, r.error})
                                       : Messages::tr("it is cut short or damaged"));
        break;
    case F::Pending:
        m.text = Messages::tr("The last Save into %1 did not finish, and its files are not put back yet. "
                              "Vantrim puts them back before it saves, restores or opens the folder in "
                              "its window.")
                     .arg(gamePath);
        break;
    case F::NotPutBack:
        m.text =
            (r.cause.ok()
                 ? Messages::tr("The last Save into %1 did not finish, and Vantrim could not put back %2.")
                       .arg(gamePath, fileList(r.files))
                 : Messages::tr("The last Save into %1 did not finish, and Vantrim could not put back "
                                "%2: %3.")
                       .arg(gamePath, fileList(r.files), writeFault(r.cause))) +
            QLatin1Char(' ') +
            Messages::tr("The files as they were before that Save are in %1; Settings > Restore "
                         "backup... puts them back. Vantrim tries again when it next starts.")
                .arg(r.set);
        break;
    case F::PutBack:
        m.text = Messages::tr("The last Save into %1 did not finish, so Vantrim put back the files as "
                              "they were before it (%2). Check your settings and save again.")
                     .arg(gamePath, fileList(r.files));
        break;
    case F::NothingChanged:
        // When some files were kept, the longer sentence, which claims every file is as it was,
        // would be untrue. So only the short sentence is used, and the kept files are named below.
        if (!r.kept.isEmpty()) {
            m.text = Messages::tr("The last Save into %1 did not finish.").arg(gamePath);
            break;
        }
        m.text = Messages::tr("The last Save into %1 did not finish before it changed any file; the "
                              "files are as they were. Check your settings and save again.")
                     .arg(gamePath);
        break;
    }
    // Files changed since the Save was cut off are the user's (or another Save's): never put back.
    if (!r.kept.isEmpty())
        m.text +=
            QLatin1Char(' ') + Messages::tr("%1 changed since that Save, so Vantrim left it as it is now.")
                                   .arg(fileList(r.kept));
    return m;
}

QString setProblem(const SetProblem& p) {
    using K = SetProblem::Kind;
    // Kind::None and unlisted kinds give an empty string, which backupSetLabel never reaches
    // because it only asks about a set with a problem.
    switch (p.kind) {
    case K::None:
        break;
    case K::NotAFolder:
        return Messages::tr("Damaged: it is not a folder.");
    case K::Distrusted:
        // For Distrusted, the part and trust choose one of distrust's sentences, with the name
        // used for copies.
        return distrust(p.trust, p.part, p.name);
    case K::HoldsLink:
        return Messages::tr("Damaged: it holds a symbolic link (%1), which Vantrim never makes.").arg(p.name);
    case K::NoManifest:
        return Messages::tr("Damaged: it has no manifest that can be read.");
    case K::ForeignFile:
        return Messages::tr("Damaged: its manifest names a file Vantrim does not write.");
    case K::CopyCutShort:
        return Messages::tr("Damaged: its copy of %1 is missing or cut short.").arg(p.name);
    case K::ManifestInvalid:
        return Messages::tr("Damaged: its manifest cannot be read.");
    case K::OtherFolder:
        return Messages::tr("Made for another game folder: %1").arg(p.name);
    }
    return {};
}

Message restoreMessage(const RestoreOutcome& o, const QString& gamePath) {
    using R = RestoreOutcome::Result;
    const QString error = Messages::tr("Error");
    // FilesFailed breaks out of the switch and is worded by replaceFailure, like a failed Save.
    switch (o.result) {
    case R::Restored:
        return {Messages::tr("Success"),
                Messages::tr("The backup of %1 is restored in %2.").arg(backupTime(o.time), gamePath)};
    case R::SetProblem:
        return {error, setProblem(o.problem)};
    case R::Blocked:
        return {error, Messages::tr("Nothing was restored: %1.").arg(blocked(o.blocked)) +
                           QStringLiteral("\r\n") +
                           Messages::tr("The game folder %1 is as it was.").arg(gamePath)};
    case R::BackupFailed:
        return {error, Messages::tr("The current files could not be backed up to %1.").arg(o.backupSet) +
                           QStringLiteral("\r\n") + Messages::tr("Nothing was restored.")};
    case R::Locked:
        return {error, lockFailure(o.lock, o.lockError, o.lockFile, gamePath,
                                   Messages::tr("Nothing was restored."))};
    case R::FilesFailed:
        break;
    }
    return {error, replaceFailure(o.files, gamePath)};
}

QString backupTime(const QDateTime& time) {
    // In English and on the command line (whose default locale is C) as it always was, a form scripts
    // read; in another language the way its speakers write dates, with the year whole and the seconds
    // that tell two sets of one minute apart.
    const QLocale locale;
    // For example, a short format "dd.MM.yy" becomes "dd.MM.yyyy", and "HH:mm" becomes "HH:mm:ss".
    // Formats that already have a four-digit year or seconds are left alone.
    const QDateTime local = time.toLocalTime();
    // In English and the C locale the fixed form is used, for example "yyyy-MM-dd HH:mm:ss".
    if (locale.language() == QLocale::C || locale.language() == QLocale::English)
        return local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QString date = locale.dateFormat(QLocale::ShortFormat);
    if (!date.contains(QLatin1String("yyyy"))) date.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    QString clock = locale.timeFormat(QLocale::ShortFormat);
    if (!clock.contains(u's')) clock.replace(QLatin1String("mm"), QLatin1String("mm:ss"));
    return locale.toString(local, date + u' ' + clock);
}

QString terminalText(QString text) {
    // CR LF must be replaced before a lone CR. In the other order, each CR LF would turn into two
    // newlines.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

QString skippedExecText(const SkippedExec& skip) {
    // The place is the script and line, for example "autoexec.cfg:12".
    const QString place = skip.file + u':' + QString::number(skip.line);
    const QString& name = skip.name;
    switch (skip.why) {
    case SkippedExec::Why::Missing:
        return Messages::tr("%1: \"exec %2\" is not followed: there is no such file in the game folder.")
            .arg(place, name);
    case SkippedExec::Why::Unreadable:
        return Messages::tr("%1: \"exec %2\" is not followed: the file cannot be read.").arg(place, name);
    case SkippedExec::Why::NotAFile:
        return Messages::tr("%1: \"exec %2\" is not followed: it is no file but a folder or a special file.")
            .arg(place, name);
    case SkippedExec::Why::OutsideFolder:
        return Messages::tr("%1: \"exec %2\" is not followed: it leads outside the game folder.")
            .arg(place, name);
    case SkippedExec::Why::ForeignLink:
        return Messages::tr("%1: \"exec %2\" is not followed: it is a link to another account's file.")
            .arg(place, name);
    case SkippedExec::Why::Loop:
        return Messages::tr("%1: \"exec %2\" is not followed: that script is running already (a loop).")
            .arg(place, name);
    case SkippedExec::Why::TooDeep:
        break;
    }
    // TooDeep, and any unlisted reason, reach this sentence, which names the depth limit
    // GameRun::kDeepest.
    return Messages::tr("%1: \"exec %2\" is not followed: more than %3 scripts run inside each other.")
        .arg(place, name)
        .arg(GameRun::kDeepest);
}

QString loadProblemsText(const std::vector<LoadProblem>& problems) {
    QString text;
    for (const LoadProblem& p : problems) {
        // Skipped exec lines are left out here and are reported one by one with skippedExecText.
        if (p.kind == LoadProblem::Kind::SkippedExec) continue;
        // Only the three named files produce text, and a problem with any other file adds nothing.
        // Autoexec's lines end in a lone CR, and the others end in CR LF.
        if (p.file == gamefiles::name(GameFile::Autoexec)) {
            text += QCoreApplication::translate("Loading", "- Cannot open Autoexec.cfg.") + u'\r';
            text += QCoreApplication::translate("Loading",
                                                "NOTE: If this is the first time you run this program, the "
                                                "autoexec.cfg  may not have been created yet. Default "
                                                "settings loaded") +
                    u'\r';
        } else if (p.file == gamefiles::name(GameFile::Mapcycle)) {
            text +=
                QCoreApplication::translate("Loading", "- Cannot open mapcycle.txt.") + QLatin1String("\r\n");
        } else if (p.file == gamefiles::name(GameFile::Motd)) {
            text += QCoreApplication::translate("Loading", "Cannot find motd.txt") + QLatin1String("\r\n");
        }
    }
    return text;
}

QString loadProblemWarning(const LoadProblem& problem, const QString& gamePath) {
    // A skipped exec becomes a warning that carries its file and line.
    if (problem.kind == LoadProblem::Kind::SkippedExec)
        return Cli::tr("warning: %1").arg(skippedExecText(problem.exec));
    const QString& name = problem.file;
    // A file not there yet (a fresh server has no autoexec.cfg) leaves its settings at their defaults.
    const QString what = name == u"motd.txt"       ? Cli::tr("the message of the day starts empty")
                         : name == u"mapcycle.txt" ? Cli::tr("the map rotation starts from its defaults")
                                                   : Cli::tr("its settings start from their defaults");
    // A missing file is named inside the game folder ("has no X yet"). An unreadable one is given
    // by its full path.
    return problem.kind == LoadProblem::Kind::Missing
               ? Cli::tr("warning: %1 has no %2 yet; %3").arg(gamePath, name, what)
               : Cli::tr("warning: %1 cannot be read; %2").arg(sys::join(gamePath, name), what);
}

QString untrustedPlaceMessage(const UntrustedPlace& place) {
    // An empty path means there is nothing untrusted, so the text is empty.
    if (place.path.isEmpty()) return {};
    // Foreign gives the other-account sentence. Any other reason is worded as writable by other
    // accounts.
    return place.why == FolderTrust::Foreign
               ? Messages::tr("%1 belongs to another account, so Vantrim does not use it.").arg(place.path)
               : Messages::tr("%1 can be written by other accounts, so Vantrim does not use it.")
                     .arg(place.path);
}
