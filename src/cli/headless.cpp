// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/headless.h"

#include "cli/headless_backups.h"
#include "core/files/config_writer.h"
#include "core/files/game_folder.h"
#include "core/files/game_folders.h"
#include "core/files/preference_values.h"
#include "core/files/unified_diff.h"
#include "core/io/preferences.h"
#include "core/io/system.h"
#include "core/io/textfile.h"
#include "core/save/save.h"
#include "core/save/save_transaction.h"
#include "core/settings/settings.h"
#include "messages/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>
#include <vector>

namespace {
const QString& kApp = applicationName();
// How long a run waits for another one saving into the same folder.
constexpr int kLockWaitMs = 5000;

// How the command line reads and prints a setting's value.
enum class ValueKind { OnOff, Number, Tenths, NetGraphPos, Text };

// One setting as the command line names it: by its schema key.
struct Key {
    QString name;
    ValueKind kind;
    Setting setting;
    int min = 0, max = 0; // numbers; for a text, its longest length (0: any)
};

// Every setting of one line; on/off settings first, then numbers, then texts, each in schema order.
const std::vector<Key>& keys() {
    static const std::vector<Key> all = [] {
        std::vector<Key> v;
        for (Kind kind : {Kind::OnOff, Kind::Number, Kind::Text})
            for (const SchemaRow& r : schema::rows()) {
                if (r.kind != kind) continue;
                Key k{QLatin1String(r.key), ValueKind::Text, r.setting, r.min, r.max};
                if (kind == Kind::OnOff)
                    k.kind = ValueKind::OnOff;
                else if (r.form == Form::Tenths)
                    k.kind = ValueKind::Tenths;
                else if (kind == Kind::Number)
                    k.kind = ValueKind::Number;
                else if (r.form == Form::NetGraphPlace)
                    k = {QLatin1String(r.key), ValueKind::NetGraphPos, r.setting, 1,
                         static_cast<int>(std::size(kNetGraphPlaces))};
                v.push_back(k);
            }
        return v;
    }();
    return all;
}

const Key* findKey(const QString& name) {
    for (const Key& k : keys())
        if (k.name.compare(name, Qt::CaseInsensitive) == 0) return &k;
    return nullptr;
}

QString valueOf(const Key& k, const Settings& s) {
    switch (k.kind) {
    case ValueKind::OnOff:
        return s.isOn(k.setting) ? QStringLiteral("1") : QStringLiteral("0");
    case ValueKind::Number:
        return QString::number(s.number(k.setting));
    case ValueKind::Tenths:
        return ghostFrequencyText(s.number(k.setting));
    case ValueKind::NetGraphPos:
        return netGraphPosValue(s.text(k.setting));
    case ValueKind::Text:
        break;
    }
    return s.text(k.setting);
}

QString rangeOf(const Key& k) {
    switch (k.kind) {
    case ValueKind::OnOff:
        return QStringLiteral("0 or 1");
    case ValueKind::Number:
    case ValueKind::NetGraphPos:
        return QStringLiteral("%1 to %2").arg(k.min).arg(k.max);
    case ValueKind::Tenths:
        return ghostFrequencyText(k.min) + QStringLiteral(" to ") + ghostFrequencyText(k.max);
    case ValueKind::Text:
        break;
    }
    return k.max > 0 ? QStringLiteral("text of at most %1 characters").arg(k.max) : QStringLiteral("text");
}

// A whole number as typed, or nothing; a number too large for an int reads as one far out of range.
std::optional<long long> wholeNumber(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^[+-]?[0-9]+$"));
    if (!re.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const long long n = text.toLongLong(&ok);
    return ok ? n : (text.startsWith(u'-') ? -(1LL << 40) : (1LL << 40));
}

// A decimal in tenths ("0.5", "2", "1.50") as a count of tenths.
std::optional<long long> tenths(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^([0-9]*)(?:\\.([0-9]*))?$"));
    const auto m = re.match(text);
    if (!m.hasMatch() || text == u"." || text.isEmpty()) return std::nullopt;
    QString fraction = m.captured(2);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (fraction.size() > 1) return std::nullopt;
    bool ok = true;
    const long long whole = m.captured(1).isEmpty() ? 0 : m.captured(1).toLongLong(&ok);
    if (!ok || whole > (1LL << 40)) return 1LL << 40;
    return whole * 10 + (fraction.isEmpty() ? 0 : fraction.toInt());
}

// Sets one key; the reason when the value is refused, in which case nothing changes.
std::optional<QString> setValue(const Key& k, const QString& value, Settings& s) {
    const QString typed = value.trimmed();
    const QString range = rangeOf(k);
    const auto outOfRange = [&] { return QStringLiteral("%1 is out of range (%2)").arg(value, range); };
    switch (k.kind) {
    case ValueKind::OnOff:
        if (typed != u"0" && typed != u"1") return outOfRange();
        s.setOn(k.setting, typed == u"1");
        return std::nullopt;
    case ValueKind::Number:
    case ValueKind::NetGraphPos: {
        const auto n = wholeNumber(typed);
        if (!n) return QStringLiteral("%1 is not a whole number (%2)").arg(value, range);
        if (*n < k.min || *n > k.max) return outOfRange();
        if (k.kind == ValueKind::NetGraphPos)
            s.setText(k.setting, QString::fromLatin1(kNetGraphPlaces[*n - 1]));
        else
            s.setNumber(k.setting, static_cast<int>(*n));
        return std::nullopt;
    }
    case ValueKind::Tenths: {
        const auto n = tenths(typed);
        if (!n) return QStringLiteral("%1 is not a number in tenths (%2)").arg(value, range);
        if (*n < k.min || *n > k.max) return outOfRange();
        s.setNumber(k.setting, static_cast<int>(*n));
        return std::nullopt;
    }
    case ValueKind::Text:
        break;
    }
    // The window's box takes no longer text, and no line break.
    const QString text = oneLineText(k.setting, value);
    if (k.max > 0 && text.size() > k.max) return QStringLiteral("\"%1\" is too long (%2)").arg(value, range);
    s.setText(k.setting, text);
    return std::nullopt;
}

} // namespace

int runHeadless(const CommandLine& cl, Preferences& prefs, Backups& backups, QTextStream& out,
                QTextStream& err) {
    // Warnings and errors go out at once, after whatever was printed before them, so that the two
    // streams read in order on a terminal.
    const auto say = [&](const QString& message) {
        out.flush();
        err << QStringLiteral("vantrim: ") << message << Qt::endl;
    };
    const auto fail = [&](int status, const QString& message) {
        say(message);
        return status;
    };

    const QString folder =
        cl.folder.isEmpty() ? prefs.read(kApp, QStringLiteral("init"), QStringLiteral("cspath")) : cl.folder;
    if (folder.isEmpty())
        return fail(exitcode::Usage,
                    QStringLiteral("no game folder is stored yet; name one with --folder DIR"));
    if (!isGameFolder(folder))
        return fail(exitcode::Usage,
                    QStringLiteral("%1 is not a game folder (it holds no cl_dlls)").arg(folder));
    if (cl.backups || !cl.restore.isEmpty()) return runBackupCommand(cl, folder, backups, out, err);
    // Every key is checked before anything is read or printed.
    for (const QString& name : cl.gets)
        if (!findKey(name))
            return fail(exitcode::Usage,
                        QStringLiteral("%1: no such setting (--list shows them all)").arg(name));

    // Every value is checked before anything is read or locked.
    {
        PlainSettings scratch;
        for (const QString& set : cl.sets) {
            const QString name = set.left(set.indexOf(u'='));
            const Key* key = findKey(name);
            if (!key)
                return fail(exitcode::Usage,
                            QStringLiteral("%1: no such setting (--list shows them all)").arg(name));
            if (const auto problem = setValue(*key, set.mid(set.indexOf(u'=') + 1), scratch))
                return fail(exitcode::Usage, key->name + QStringLiteral(": ") + *problem);
        }
    }

    // A second run on the same folder waits for this one: from reading the files to the end of the
    // write, nobody else writes them.
    FolderLock lock(backups.root(), folder);
    if (cl.save && !lock.acquire(kLockWaitMs))
        return fail(
            exitcode::Failed,
            QStringLiteral("another Vantrim is saving into %1; nothing was saved, try again").arg(folder));
    // A Save that was killed or lost its power half way is put back before anything is read.
    if (const Message r =
            recoveryMessage(recoverUnfinishedSave(backups.root(), folder, saveFileNames()), folder);
        !r.text.isEmpty())
        say(QStringLiteral("warning: ") + terminalText(r.text));

    PlainSettings settings;
    AppState state;
    state.gamePath = folder;
    loadGameFolder(settings, state, prefs);
    // A file not there yet (a fresh server has no autoexec.cfg) leaves its settings at their defaults.
    static const QRegularExpression lineEnds(QStringLiteral("[\r\n]+"));
    for (QString line : state.loadErrors.split(lineEnds, Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("- "))) line.remove(0, 2);
        say(QStringLiteral("warning: ") + line);
    }

    for (const QString& set : cl.sets) {
        const qsizetype eq = set.indexOf(u'=');
        const QString name = set.left(eq);
        const Key* key = findKey(name);
        if (!key)
            return fail(exitcode::Usage,
                        QStringLiteral("%1: no such setting (--list shows them all)").arg(name));
        if (const auto problem = setValue(*key, set.mid(eq + 1), settings))
            return fail(exitcode::Usage, key->name + QStringLiteral(": ") + *problem);
    }
    // The connection settings are written only while they are on: setting one while they are off
    // would change nothing.
    if (!settings.isOn(Setting::ConnectionSettings))
        for (const QString& set : cl.sets) {
            const Key* key = findKey(set.left(set.indexOf(u'=')));
            if (schema::row(key->setting).section == Section::Connection)
                return fail(exitcode::Usage,
                            QStringLiteral("%1: the connection settings are off, so it would not be "
                                           "written; add --set showconnection=1")
                                .arg(key->name));
        }

    // A value the control cannot show is printed as the file holds it, which is what Save keeps.
    const auto outside = [&](const Key& k) -> const OutsideValue* {
        const auto it = state.outside.constFind(k.name.toLower());
        if (it == state.outside.cend()) return nullptr;
        return settings.changed(k.setting) ? nullptr : &*it;
    };
    const auto shown = [&](const Key& k) {
        const OutsideValue* o = outside(k);
        return o ? o->value : valueOf(k, settings);
    };
    if (cl.list)
        for (const Key& k : keys()) {
            out << k.name << u'\t' << shown(k) << u'\t' << rangeOf(k);
            if (const OutsideValue* o = outside(k))
                out << u'\t' << QStringLiteral("outside the range, in ") << o->file;
            out << u'\n';
        }
    for (const QString& name : cl.gets)
        out << shown(*findKey(name)) << u'\n';

    if (cl.diff) {
        const auto plan = planSave(settings, folder, prefs);
        if (!plan)
            return fail(
                exitcode::Failed,
                QStringLiteral("the files in %1 cannot all be read; nothing can be compared").arg(folder));
        const QString diff = plan->diff();
        out << (diff.isEmpty() ? QStringLiteral("No changes\n") : diff);
    }

    if (cl.save) {
        const SaveOutcome outcome = saveFiles(settings, folder, prefs, backups);
        if (!outcome.ok) return fail(exitcode::Failed, terminalText(saveMessage(outcome, folder).text));
        out << (outcome.changedNothing
                    ? QStringLiteral("Nothing changed in %1; no file was written.").arg(folder)
                    : QStringLiteral("Settings saved in %1.").arg(folder))
            << u'\n';
    }
    out.flush();
    return exitcode::Ok;
}

int runHeadless(int argc, char** argv, const CommandLine& commandLine) {
    QCoreApplication app(argc, argv);
    Preferences prefs;
    Backups backups;
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runHeadless(commandLine, prefs, backups, out, err);
}
