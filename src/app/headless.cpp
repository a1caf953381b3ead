// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/headless.h"

#include "app/headless_backups.h"
#include "app/settings.h"
#include "files/config_writer.h"
#include "files/game_folder.h"
#include "files/preferences.h"
#include "files/save.h"
#include "files/save_transaction.h"
#include "files/unified_diff.h"
#include "platform/preferences.h"
#include "platform/system.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>
#include <vector>

namespace {
const QString kApp = QStringLiteral("vantrim");
// How long a run waits for another one saving into the same folder.
constexpr int kLockWaitMs = 5000;

bool isConnectionSlider(std::string_view control) {
    return control == "scrollrate" || control == "scrollfromserverrate" || control == "scrolltoserverrate";
}

enum class Kind { OnOff, Number, Tenths, NetGraphPos, Text };

// One setting as the command line names it. Everything but the names of the texts comes from the
// catalogue.
struct Key {
    QString name;
    Kind kind;
    Group group = Group::Video; // on/off
    int index = 0;
    const char* control = nullptr; // numbers and texts
    int min = 0, max = 0;          // numbers; for a text, its longest length (0: any)
};

// The texts that have a key of their own: the server name in the console scripts, the net graph
// position box by the game's number for it, and the launch texts by their preference names.
struct TextKey {
    const char* name;
    const char* control;
    Kind kind;
};
constexpr TextKey kTexts[] = {
    {"hostname", "txtservername", Kind::Text}, {"net_graphpos", "cmbnetgraphpos", Kind::NetGraphPos},
    {"Players", "txtmaxplayers", Kind::Text},  {"Ip", "txtipaddress", Kind::Text},
    {"Port", "txtport", Kind::Text},           {"Map", "cmbdeafultmap", Kind::Text}};

// The positions of the net graph box, by the number the game's net_graphpos takes.
const QString kNetGraphPositions[] = {QStringLiteral("Bottom right"), QStringLiteral("Center"),
                                      QStringLiteral("Left")};

const std::vector<Key>& keys() {
    static const std::vector<Key> all = [] {
        std::vector<Key> v;
        for (const CheckRow& r : catalogue::checks()) {
            QString name;
            if (r.group == Group::Map)
                name = QLatin1String(r.caption); // the official maps, on or off in the rotation
            else if (r.key)
                name = QLatin1String(r.key);
            else if (r.group == Group::Client && r.index == 2)
                name = QStringLiteral("showconnection"); // stored in the preferences under this name
            else
                continue;
            v.push_back({name, Kind::OnOff, r.group, r.index});
        }
        for (const SliderRow& r : catalogue::sliders())
            // The colours have no console key of their own; their preference names are the controls'.
            v.push_back({QLatin1String(r.key ? r.key : r.control),
                         r.rule == Caption::Tenths ? Kind::Tenths : Kind::Number, Group::Video, 0, r.control,
                         r.min, r.max});
        for (const TextKey& t : kTexts) {
            const WidgetRow* w = catalogue::widget(t.control);
            if (t.kind == Kind::NetGraphPos)
                v.push_back({QLatin1String(t.name), t.kind, Group::Video, 0, t.control, 1,
                             static_cast<int>(std::size(kNetGraphPositions))});
            else
                v.push_back(
                    {QLatin1String(t.name), t.kind, Group::Video, 0, t.control, 0, w ? w->maxLength : 0});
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
    case Kind::OnOff:
        return s.check(k.group, k.index) ? QStringLiteral("1") : QStringLiteral("0");
    case Kind::Number:
        return QString::number(s.slider(k.control));
    case Kind::Tenths:
        return ghostFrequencyText(s.slider(k.control));
    case Kind::NetGraphPos:
        return netGraphPosValue(s.text(k.control));
    case Kind::Text:
        break;
    }
    return s.text(k.control);
}

QString rangeOf(const Key& k) {
    switch (k.kind) {
    case Kind::OnOff:
        return QStringLiteral("0 or 1");
    case Kind::Number:
    case Kind::NetGraphPos:
        return QStringLiteral("%1 to %2").arg(k.min).arg(k.max);
    case Kind::Tenths:
        return ghostFrequencyText(k.min) + QStringLiteral(" to ") + ghostFrequencyText(k.max);
    case Kind::Text:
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
    case Kind::OnOff:
        if (typed != u"0" && typed != u"1") return outOfRange();
        s.setCheck(k.group, k.index, typed == u"1");
        return std::nullopt;
    case Kind::Number:
    case Kind::NetGraphPos: {
        const auto n = wholeNumber(typed);
        if (!n) return QStringLiteral("%1 is not a whole number (%2)").arg(value, range);
        if (*n < k.min || *n > k.max) return outOfRange();
        if (k.kind == Kind::NetGraphPos)
            s.setText(k.control, kNetGraphPositions[*n - 1]);
        else
            s.setSlider(k.control, static_cast<int>(*n));
        return std::nullopt;
    }
    case Kind::Tenths: {
        const auto n = tenths(typed);
        if (!n) return QStringLiteral("%1 is not a number in tenths (%2)").arg(value, range);
        if (*n < k.min || *n > k.max) return outOfRange();
        s.setSlider(k.control, static_cast<int>(*n));
        return std::nullopt;
    }
    case Kind::Text:
        break;
    }
    // The window's box takes no longer text, and no line break.
    const QString text = oneLineText(k.control, value);
    if (k.max > 0 && text.size() > k.max) return QStringLiteral("\"%1\" is too long (%2)").arg(value, range);
    s.setText(k.control, text);
    return std::nullopt;
}

std::optional<QByteArray> fileBytes(const QString& path) {
    QByteArray bytes;
    if (textfile::load(path, bytes) != textfile::ReadStatus::Ok) return std::nullopt;
    return bytes;
}

// What Save would change in the preferences file: the preferences are saved into a copy of it.
QString preferencesDiff(const Settings& s, const Preferences& prefs) {
    QTemporaryDir scratch;
    if (!scratch.isValid()) return {};
    const auto before = fileBytes(prefs.filePath(kApp));
    Preferences copy(scratch.path());
    if (!QDir().mkpath(QFileInfo(copy.filePath(kApp)).path())) return {};
    if (before && !textfile::writeAtomic(copy.filePath(kApp), *before)) return {};
    if (!SavePreferences(s, copy)) return {};
    return unifiedDiff(QFileInfo(prefs.filePath(kApp)).fileName(), before, fileBytes(copy.filePath(kApp)));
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
    if (!sys::pathExists(sys::join(folder, QStringLiteral("cl_dlls"))))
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
    if (const RecoveryReport r = recoverUnfinishedSave(backups.root(), folder, saveFileNames());
        !r.message.isEmpty())
        say(QStringLiteral("warning: ") +
            QString(r.message).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    PlainSettings settings;
    AppState state;
    state.gamepath = folder;
    loadGameFolder(settings, state, prefs);
    // A file not there yet (a fresh server has no autoexec.cfg) leaves its settings at their defaults.
    static const QRegularExpression lineEnds(QStringLiteral("[\r\n]+"));
    for (QString line : state.loaderrors.split(lineEnds, Qt::SkipEmptyParts)) {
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
    if (!settings.check(Group::Client, 2))
        for (const QString& set : cl.sets) {
            const Key* key = findKey(set.left(set.indexOf(u'=')));
            if (key->control ? isConnectionSlider(key->control)
                             : key->group == Group::Client && key->index >= 3 && key->index <= 5)
                return fail(exitcode::Usage,
                            QStringLiteral("%1: the connection settings are off, so it would not be "
                                           "written; add --set showconnection=1")
                                .arg(key->name));
        }

    // A value the control cannot show is printed as the file holds it, which is what Save keeps.
    const auto outside = [&](const Key& k) -> const OutsideValue* {
        const auto it = state.outside.constFind(k.name.toLower());
        if (it == state.outside.cend()) return nullptr;
        const bool changed =
            k.control ? settings.changed(k.control) : settings.changed(settingId(k.group, k.index));
        return changed ? nullptr : &*it;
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
        const auto planned = plannedFiles(settings, folder);
        if (!planned)
            return fail(
                exitcode::Failed,
                QStringLiteral("the files in %1 cannot all be read; nothing can be compared").arg(folder));
        QString diff;
        for (int i = 0; i < saveFileNames().size(); ++i)
            diff += unifiedDiff(saveFileNames()[i], fileBytes(sys::join(folder, saveFileNames()[i])),
                                (*planned)[i]);
        diff += preferencesDiff(settings, prefs);
        out << (diff.isEmpty() ? QStringLiteral("No changes\n") : diff);
    }

    if (cl.save) {
        const SaveOutcome outcome = saveFiles(settings, folder, prefs, backups);
        if (!outcome.ok) {
            QString message = outcome.message;
            message.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
            return fail(exitcode::Failed, message);
        }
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
