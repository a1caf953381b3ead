// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/headless.h"

#include "cli/headless_backups.h"
#include "core/files/config_writer.h"
#include "core/files/game_files.h"
#include "core/files/game_folder.h"
#include "core/files/game_folders.h"
#include "core/files/mapcycle_motd.h"
#include "core/files/preference_values.h"
#include "core/files/unified_diff.h"
#include "core/io/preferences.h"
#include "core/io/system.h"
#include "core/io/textfile.h"
#include "core/save/save.h"
#include "core/save/save_transaction.h"
#include "core/settings/setting.h"
#include "core/settings/settings.h"
#include "messages/messages.h"

#include "core/settings/defaults.h"

#include "messages/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
// The context of the command line's translations.
struct Cli {
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

const QString& kApp = applicationName();

// Every setting as the command line names it, by its schema key; on/off settings first, then numbers,
// then texts, then the texts of many lines (the message of the day and the further maps), each in
// schema order. How each takes and prints its value is its ValueForm's.
const std::vector<const SchemaRow*>& keys() {
    static const std::vector<const SchemaRow*> all = [] {
        std::vector<const SchemaRow*> v;
        for (Kind kind : {Kind::OnOff, Kind::Number, Kind::Text, Kind::Lines})
            for (const SchemaRow& r : schema::rows())
                if (r.kind == kind) v.push_back(&r);
        return v;
    }();
    return all;
}

const SchemaRow* findKey(const QString& name) {
    return schema::find(name.toStdString());
}

QString keyName(const SchemaRow& r) {
    return QLatin1String(r.key);
}

// Sets one key; the reason when the value is refused (the key first), in which case nothing changes.
std::optional<QString> setValue(const SchemaRow& r, const QString& value, Settings& s) {
    const ValueForm& form = valueForm(r);
    const QString range = form.range(r);
    QString problem;
    switch (form.parse(r, value, s)) {
    case TypedProblem::None:
        return std::nullopt;
    case TypedProblem::OutOfRange:
        problem = Cli::tr("%1 is out of range (%2)").arg(value, range);
        break;
    case TypedProblem::NotWhole:
        problem = Cli::tr("%1 is not a whole number (%2)").arg(value, range);
        break;
    case TypedProblem::NotTenths:
        problem = Cli::tr("%1 is not a number in tenths (%2)").arg(value, range);
        break;
    case TypedProblem::NotFraction:
        problem = Cli::tr("%1 is not a fraction in hundredths, or a whole percentage (%2)").arg(value, range);
        break;
    case TypedProblem::TooLong:
        problem = Cli::tr("\"%1\" is too long (%2)").arg(value, range);
        break;
    case TypedProblem::HoldsQuote:
        // The console has no way to write a double quote inside a quoted word.
        return Cli::tr("%1: a server name cannot hold a double quote (\")").arg(keyName(r));
    }
    return keyName(r) + QStringLiteral(": ") + problem;
}

// The text of a file given to --set-file: UTF-8 when it is valid UTF-8 (what a terminal and an editor
// on the server write), else Windows-1252 (what the game's own files hold). One line end at its end is
// not part of the text, as when motd.txt is read.
QString fileText(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    chopLastLineEnd(bytes);
    // Stateless: a sequence cut short at the end is an error too, not held for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? ansi::decode(bytes) : text;
}

// The further maps given to --set-file maps=: one map name a line, as --get maps prints them. A name
// that holds a blank, a comma or "//" is put in quotes, as the rotation's reader takes it back (one
// of "aim map" is not the two maps aim and map). A line with a quote already is in the rotation's own
// form, and so is a comment line.
QString rotationLines(const QString& text) {
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        const bool crLf = line.endsWith(u'\r');
        if (crLf) line.chop(1);
        const QString name = line.trimmed();
        if (!name.contains(u'"') && !name.startsWith(QLatin1String("//")) &&
            (name.contains(QLatin1String("//")) || std::any_of(name.cbegin(), name.cend(), [](QChar c) {
                 return c == u',' || c.unicode() <= u' ';
             })))
            line = u'"' + name + u'"';
        if (crLf) line += u'\r';
    }
    return lines.join(u'\n');
}

// The whole of a file, or of standard input for "-"; nothing when it cannot be read.
std::optional<QByteArray> readInput(const QString& path) {
    QFile file;
    const bool open = path == u"-" ? file.open(stdin, QIODevice::ReadOnly)
                                   : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!open) return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

// Bytes as they are where `out` writes to a device (standard output); decoded as the game's files
// are where it writes into a string (a test's).
void writeBytes(QTextStream& out, const QByteArray& bytes) {
    out.flush();
    if (QIODevice* device = out.device()) {
        device->write(bytes);
        if (auto* file = qobject_cast<QFileDevice*>(device)) file->flush();
    } else if (QString* text = out.string()) {
        text->append(ansi::decode(bytes));
    }
}

QString savedText(const SaveOutcome& outcome, const QString& folder, const QString& prefsFile) {
    if (outcome.changedNothing) return Cli::tr("No changes in %1; no file was written.").arg(folder);
    QString text;
    if (!outcome.changedFiles.isEmpty())
        text = Cli::tr("Saved in %1: %2.").arg(folder, outcome.changedFiles.join(QStringLiteral(", ")));
    if (outcome.preferencesChanged)
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) +
                Cli::tr("Preferences saved in %1.").arg(prefsFile);
    return text;
}
} // namespace

namespace {
// One run of the command line, step by step; each step that ends the run returns its exit status.
class HeadlessCommand {
  public:
    HeadlessCommand(const CommandLine& cl, Preferences& prefs, Backups& backups, QTextStream& out,
                    QTextStream& err)
        : cl_(cl), prefs_(prefs), backups_(backups), out_(out), err_(err), diffOnly_(cl.diff && !cl.save),
          prefsFile_(prefs.filePath(kApp)) {}

    int run() {
        if (const auto end = findFolder()) return *end;
        if (cl_.backups || !cl_.restore.isEmpty())
            return runBackupCommand(cl_, folder_, backups_, out_, err_);
        if (const auto end = checkArguments()) return *end;
        if (const auto end = lockAndRecover()) return *end;
        load();
        if (const auto end = applyChanges()) return *end;
        printValues();
        if (const auto end = diff()) return *end;
        if (const auto end = save()) return *end;
        return finish();
    }

  private:
    // Warnings and errors go out at once, after whatever was printed before them, so that the two
    // streams read in order on a terminal.
    void say(const QString& message) {
        out_.flush();
        err_ << QStringLiteral("vantrim: ") << message << Qt::endl;
    }
    // --diff answers 1 for "something would change", so trouble there is 2, as with diff(1).
    int fail(int status, const QString& message) {
        say(message);
        return diffOnly_ ? exitcode::Usage : status;
    }
    int noSuchKey(const QString& name) {
        return fail(exitcode::Usage, Cli::tr("%1: no such setting (--list shows them all)").arg(name));
    }

    // The game folder: named, or stored, and one this account may use.
    std::optional<int> findFolder() {
        // Preferences or backups that another account may have put there are not read, as ssh does
        // with its configuration.
        if (const UntrustedPlace place = untrustedPlace(prefs_, backups_); !place.path.isEmpty())
            return fail(exitcode::Failed, untrustedPlaceMessage(place));
        folder_ = cl_.folder.isEmpty() ? prefs_.read(kApp, QStringLiteral("init"), QStringLiteral("cspath"))
                                       : cl_.folder;
        if (folder_.isEmpty())
            return fail(exitcode::Usage, Cli::tr("no game folder is stored yet; name one with --folder DIR"));
        // A folder this account may not look into (or reach) is not "no game folder": the system says
        // why.
        const QByteArray path = QFile::encodeName(folder_);
        struct stat st {};
        const bool denied = ::stat(path.constData(), &st) != 0
                                ? errno == EACCES
                                : S_ISDIR(st.st_mode) &&
                                      ::faccessat(AT_FDCWD, path.constData(), R_OK | X_OK, AT_EACCESS) != 0;
        if (denied)
            return fail(exitcode::Failed,
                        folder_ + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(EACCES)));
        if (!isGameFolder(folder_))
            return fail(exitcode::Usage,
                        Cli::tr("%1 is not a game folder (it holds no cl_dlls)").arg(folder_));
        return std::nullopt;
    }

    // Every key and value is checked, and every file given read, before anything is read or locked.
    std::optional<int> checkArguments() {
        for (const QString& name : cl_.gets)
            if (!findKey(name)) return noSuchKey(name);
        for (const QString& name : cl_.unsets) {
            const SchemaRow* key = findKey(name);
            if (!key) return noSuchKey(name);
            if (!valueForm(*key).printDefault(*key))
                return fail(
                    exitcode::Usage,
                    Cli::tr("%1: has no default (Default settings leaves it as it is)").arg(keyName(*key)));
        }
        PlainSettings scratch;
        for (const QString& set : cl_.sets) {
            const QString name = set.left(set.indexOf(u'='));
            const SchemaRow* key = findKey(name);
            if (!key) return noSuchKey(name);
            if (const auto problem = setValue(*key, set.mid(set.indexOf(u'=') + 1), scratch))
                return fail(exitcode::Usage, *problem);
        }
        for (const QString& setFile : cl_.setFiles) {
            const QString path = setFile.section(u'=', 1);
            const auto bytes = readInput(path);
            if (!bytes)
                return fail(
                    exitcode::Failed,
                    Cli::tr("%1: cannot be read").arg(path == u"-" ? Cli::tr("standard input") : path));
            const SchemaRow* key = findKey(setFile.section(u'=', 0, 0));
            const QString text = fileText(*bytes);
            fileTexts_.emplace_back(key, key->setting == Setting::FurtherMaps ? rotationLines(text) : text);
        }
        return std::nullopt;
    }

    // A second run on the same folder waits for this one: from reading the files to the end of the
    // write, nobody else writes them. A Save cut short is put back first.
    std::optional<int> lockAndRecover() {
        lock_.emplace(backups_.root(), folder_);
        if (cl_.save && !lock_->acquire(FolderLock::kWaitMs)) {
            if (lock_->problem() == FolderLock::Problem::Busy)
                return fail(
                    exitcode::Failed,
                    Cli::tr("another Vantrim is saving into %1; nothing was saved, try again").arg(folder_));
            return fail(
                exitcode::Failed,
                terminalText(lockFailure(lock_->problem(), lock_->error(), lock_->path(), folder_,
                                         QCoreApplication::translate("Messages", "Nothing was saved."))));
        }
        if (cl_.save) {
            // A Save that was killed or lost its power half way is put back before anything is read.
            removeOwnLeftovers(backups_.root());
            const Message m = recoveryMessage(
                recoverUnfinishedSave(backups_.root(), folder_, saveFileNames(), &*lock_), folder_);
            for (const QString& line : terminalText(m.text).split(u'\n', Qt::SkipEmptyParts))
                say(Cli::tr("warning: %1").arg(line));
        } else if (const RecoveryReport pending = unfinishedSave(backups_.root(), folder_);
                   pending.found != RecoveryReport::Found::Nothing) {
            // A command that only reads writes nothing, and the files may be half one Save, half
            // another.
            return fail(exitcode::Failed, terminalText(recoveryMessage(pending, folder_).text));
        }
        // The files are read once, here: loading, --diff and Save take them from what was read, and
        // the Save checks, under the lock, that they still hold it.
        files_.emplace(readSaveFiles(folder_));
        return std::nullopt;
    }

    void load() {
        state_.gamePath = folder_;
        game_.emplace(folder_, &*files_);
        loadGameFolder(settings_, state_, prefs_, *files_, &*game_);
        // A script that is there but cannot be read leaves its values out of what --get and --list
        // print; a file not there yet (a fresh server has no autoexec.cfg), its settings at their
        // defaults.
        for (const LoadProblem& problem : state_.problems)
            say(loadProblemWarning(problem, folder_));
    }

    // What the command line names counts as changed even where the value stays: Save then writes it
    // into every file, instead of keeping a value outside the range that one of them holds.
    std::optional<int> applyChanges() {
        if (cl_.defaults) {
            applyDefaults(settings_);
            settings_.markAllChanged();
        }
        for (const QString& name : cl_.unsets) {
            const SchemaRow* key = findKey(name);
            setValue(*key, *valueForm(*key).printDefault(*key), settings_);
            settings_.markChanged(key->setting);
        }
        for (const QString& set : cl_.sets) {
            const qsizetype eq = set.indexOf(u'=');
            const SchemaRow* key = findKey(set.left(eq));
            if (const auto problem = setValue(*key, set.mid(eq + 1), settings_))
                return fail(exitcode::Usage, *problem);
            settings_.markChanged(key->setting);
        }
        for (const auto& [key, text] : fileTexts_) {
            settings_.setText(key->setting, text);
            settings_.markChanged(key->setting);
        }
        // The connection settings are written only while they are on: setting one while they are off
        // would change nothing.
        if (!settings_.isOn(Setting::ConnectionSettings))
            for (const QString& set : cl_.sets + cl_.unsets) {
                const SchemaRow* key = findKey(set.left(set.indexOf(u'=')));
                if (key->section == Section::Connection)
                    return fail(exitcode::Usage,
                                Cli::tr("%1: the connection settings are off, so it would not be "
                                        "written; add --set showconnection=1")
                                    .arg(keyName(*key)));
            }
        return std::nullopt;
    }

    // A value the control cannot show is printed as the file holds it, which is what Save keeps.
    const OutsideValue* outside(const SchemaRow& k) const {
        const auto it = state_.outside.constFind(keyName(k).toLower());
        if (it == state_.outside.cend()) return nullptr;
        return settings_.changed(k.setting) ? nullptr : &*it;
    }
    QString shown(const SchemaRow& k) const {
        const OutsideValue* o = outside(k);
        return o ? o->value : valueForm(k).print(k, settings_);
    }

    // One setting in --json: its value, kind and range, the file it comes from and, for a console
    // key, what each of the game's runs ends with and the line that set it.
    QJsonObject entry(const SchemaRow& r, GameRun& game) const {
        const ValueForm& form = valueForm(r);
        QJsonObject o{{QStringLiteral("key"), keyName(r)},
                      {QStringLiteral("value"), shown(r)},
                      {QStringLiteral("kind"), form.kindName()},
                      {QStringLiteral("range"), form.range(r)},
                      {QStringLiteral("outside_range"), outside(r) != nullptr}};
        if (const QJsonValue min = form.bound(r, false); !min.isNull()) {
            o.insert(QStringLiteral("min"), min);
            o.insert(QStringLiteral("max"), form.bound(r, true));
        }
        const auto def = form.printDefault(r);
        o.insert(QStringLiteral("default"), def ? QJsonValue(*def) : QJsonValue());
        QJsonValue file;
        if (const OutsideValue* v = outside(r))
            file = v->file;
        else if (const auto holder = gamefiles::holding(r.store))
            file = gamefiles::name(*holder);
        else if (r.store != Store::Scripts)
            file = prefsFile_;
        if (r.store == Store::Scripts) {
            const QByteArray key = QByteArray(r.key).toLower();
            const RunEnds ends = runEnds(game, key);
            QJsonObject runs;
            for (GameRun::Run run : GameRun::kRuns) {
                const auto& end = ends[static_cast<int>(run)];
                runs.insert(jsonName(run),
                            end ? QJsonValue(QJsonObject{{QStringLiteral("value"), end->value},
                                                         {QStringLiteral("set_by"), end->setBy}})
                                : QJsonValue());
            }
            o.insert(QStringLiteral("runs"), runs);
            // The run the shown value is taken from: the client's for a client setting, else the
            // dedicated server's, or the listen server's without a server.cfg.
            const int shownRun = !isServerKey(key) ? 0 : game.has(GameRun::Script::Server) ? 2 : 1;
            if (file.isNull() && ends[shownRun]) file = ends[shownRun]->setBy.section(u':', 0, -2);
        }
        o.insert(QStringLiteral("file"), file);
        return o;
    }

    // --list and --get, as lines or into the JSON document.
    void printValues() {
        if (cl_.json && (cl_.list || !cl_.gets.isEmpty())) {
            // The runs loading made.
            GameRun& game = *game_;
            QJsonArray list;
            if (cl_.list)
                for (const SchemaRow* k : keys())
                    list.append(entry(*k, game));
            for (const QString& name : cl_.gets)
                list.append(entry(*findKey(name), game));
            document_.insert(QStringLiteral("settings"), list);
            return;
        }
        // The texts of many lines are no row of a table: --get and --json show them.
        if (cl_.list)
            for (const SchemaRow* k : keys()) {
                if (k->kind == Kind::Lines) continue;
                out_ << keyName(*k) << u'\t' << shown(*k) << u'\t' << valueForm(*k).range(*k);
                if (const OutsideValue* o = outside(*k))
                    out_ << u'\t' << QStringLiteral("outside the range, in ") << o->file;
                out_ << u'\n';
            }
        for (const QString& name : cl_.gets)
            out_ << shown(*findKey(name)) << u'\n';
    }

    std::optional<int> diff() {
        if (!cl_.diff) return std::nullopt;
        plan_ = planSave(settings_, *files_, prefs_);
        const auto& plan = plan_;
        if (!plan)
            return fail(exitcode::Failed,
                        Cli::tr("the files in %1 cannot all be read; nothing can be compared").arg(folder_));
        wouldChange_ = plan->changesAnything();
        if (cl_.json) {
            QJsonArray files;
            const auto add = [&](const PlannedFile& f, const QString& path, bool game) {
                if (!f.changes()) return;
                const auto text = [&](const QByteArray& bytes) {
                    return game ? ansi::decode(bytes) : QString::fromUtf8(bytes);
                };
                QJsonObject o{
                    {QStringLiteral("file"), f.name},
                    {QStringLiteral("path"), path},
                    {QStringLiteral("before"), f.before ? QJsonValue(text(*f.before)) : QJsonValue()},
                    {QStringLiteral("after"), f.unknown ? QJsonValue() : QJsonValue(text(f.after))},
                    {QStringLiteral("diff"),
                     f.unknown ? QString() : text(unifiedDiff(f.name, f.before, f.after))}};
                files.append(o);
            };
            for (const PlannedFile& f : plan->gameFiles)
                add(f, sys::join(folder_, f.name), true);
            add(plan->preferences, prefsFile_, false);
            document_.insert(QStringLiteral("diff"), QJsonObject{{QStringLiteral("changes"), wouldChange_},
                                                                 {QStringLiteral("files"), files}});
        } else {
            // The game files' own bytes, which `patch -p1` in the game folder takes; the preferences
            // are no file of the folder, so they are only named.
            writeBytes(out_, plan->gameFilesDiff());
            if (plan->preferences.changes() && !cl_.quiet)
                say(Cli::tr("the preferences (%1) would change as well; --diff --json shows how")
                        .arg(prefsFile_));
            if (!wouldChange_ && !cl_.quiet) out_ << Cli::tr("No changes") << u'\n';
        }
        return std::nullopt;
    }

    std::optional<int> save() {
        if (!cl_.save) return std::nullopt;
        // --diff's plan is Save's: the settings and the files are the same.
        const SaveOutcome outcome =
            saveFiles(settings_, *files_, prefs_, backups_, *lock_, plan_ ? &*plan_ : nullptr);
        if (outcome.result == SaveOutcome::Result::ChangedOnDisk)
            return fail(exitcode::Failed,
                        Cli::tr("%1 changed on disk by another program; nothing was saved, run again")
                            .arg(outcome.changedFiles.join(QStringLiteral(", "))));
        if (!outcome.ok) return fail(exitcode::Failed, terminalText(saveMessage(outcome, folder_).text));
        if (cl_.json)
            document_.insert(
                QStringLiteral("save"),
                QJsonObject{{QStringLiteral("changed"), !outcome.changedNothing},
                            {QStringLiteral("files"), QJsonArray::fromStringList(outcome.changedFiles)},
                            {QStringLiteral("preferences"), outcome.preferencesChanged}});
        else if (!cl_.quiet)
            out_ << savedText(outcome, folder_, prefsFile_) << u'\n';
        return std::nullopt;
    }

    int finish() {
        if (cl_.json) {
            document_.insert(QStringLiteral("folder"), folder_);
            out_ << QString::fromUtf8(QJsonDocument(document_).toJson(QJsonDocument::Indented));
        }
        out_.flush();
        return diffOnly_ && wouldChange_ ? exitcode::Failed : exitcode::Ok;
    }

    const CommandLine& cl_;
    Preferences& prefs_;
    Backups& backups_;
    QTextStream& out_;
    QTextStream& err_;
    const bool diffOnly_;
    const QString prefsFile_;
    QString folder_;
    std::vector<std::pair<const SchemaRow*, QString>> fileTexts_;
    std::optional<FolderLock> lock_;
    std::optional<FolderSnapshot> files_;
    std::optional<GameRun> game_;
    std::optional<SavePlan> plan_;
    PlainSettings settings_;
    AppState state_;
    QJsonObject document_;
    bool wouldChange_ = false;
};
} // namespace

int runHeadless(const CommandLine& cl, Preferences& prefs, Backups& backups, QTextStream& out,
                QTextStream& err) {
    return HeadlessCommand(cl, prefs, backups, out, err).run();
}

int runHeadless(int argc, char** argv, const CommandLine& commandLine) {
    QCoreApplication app(argc, argv);
    // Messages in the user's language; values as scripts read them, whatever the locale.
    translations::install();
    QLocale::setDefault(QLocale::c());
    Preferences prefs;
    Backups backups;
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runHeadless(commandLine, prefs, backups, out, err);
}
