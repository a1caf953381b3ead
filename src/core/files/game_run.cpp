// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/game_run.h"

#include "core/files/config_writer.h"
#include "core/io/system.h"
#include "core/io/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace {
// The name an "exec" gives, as a path inside the game folder: "/" for "\", "." parts dropped, ".cfg"
// added to a last part without an extension. Nothing for a name that leaves the folder.
std::optional<QString> insideName(const QByteArray& written, SkippedExec::Why& why) {
    QString name = QFile::decodeName(written);
    name.replace(u'\\', u'/');
    const bool drive = name.size() >= 2 && name[1] == u':' && name[0].isLetter();
    if (name.startsWith(u'/') || drive) {
        why = SkippedExec::Why::OutsideFolder;
        return std::nullopt;
    }
    QStringList parts;
    for (const QString& part : name.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".") continue;
        if (part == u"..") {
            why = SkippedExec::Why::OutsideFolder;
            return std::nullopt;
        }
        parts << part;
    }
    if (parts.isEmpty()) {
        why = SkippedExec::Why::Missing;
        return std::nullopt;
    }
    if (!parts.last().contains(u'.')) parts.last() += QStringLiteral(".cfg");
    return parts.join(u'/');
}

// Whether a run keeps what a key ends with: only the keys the program reads or writes in some form.
// A script of millions of other commands (aliases, binds, or bytes that are no script at all) would
// otherwise cost a table entry each.
bool heldKey(const QByteArray& key) {
    static const QSet<QByteArray> keys = [] {
        // The text colour is written as one con_color line of its own.
        QSet<QByteArray> k{"con_color"};
        for (const SchemaRow& r : schema::rows())
            if (r.section != Section::None) k.insert(QByteArray(r.key).toLower());
        return withOtherForms(std::move(k));
    }();
    return keys.contains(key);
}
} // namespace

struct GameRun::State {
    console::HeldValues held;
    qsizetype order = 0;
    QStringList running; // the scripts inside each other, outermost first
};

GameRun::GameRun(QString gamePath, const FolderSnapshot* files)
    : gamePath_(std::move(gamePath)), files_(files),
      canonicalRoot_(QFileInfo(gamePath_).canonicalFilePath()) {}

void GameRun::use(Script script, std::optional<QByteArray> bytes) {
    given_[fileName(script)] = std::move(bytes);
    ends_ = {};
    steps_.clear();
}

bool GameRun::has(Script script) {
    SkippedExec::Why why{};
    return this->script(fileName(script), why).has_value();
}

bool GameRun::unreadable(Script script) {
    SkippedExec::Why why{};
    return !this->script(fileName(script), why) &&
           (why == SkippedExec::Why::Unreadable || why == SkippedExec::Why::NotAFile);
}

bool GameRun::missing(Script script) {
    SkippedExec::Why why{};
    return !this->script(fileName(script), why) && why == SkippedExec::Why::Missing;
}

void GameRun::setOurs(const QString& file, QSet<QByteArray> keys) {
    ours_.insert(file, std::move(keys));
    ends_ = {};
    steps_.clear();
}

std::optional<QByteArray> GameRun::script(const QString& name, SkippedExec::Why& why) {
    if (const auto g = given_.find(name); g != given_.end()) {
        why = SkippedExec::Why::Missing;
        return g->second;
    }
    if (const auto r = read_.find(name); r != read_.end()) {
        why = r->second.second;
        return r->second.first;
    }
    const QString path = sys::join(gamePath_, name);
    std::optional<QByteArray> bytes;
    why = SkippedExec::Why::Missing;
    const QFileInfo info(path);
    const QString landing = info.canonicalFilePath();
    // The scripts the game runs on its own may be the user's links to shared files anywhere, as
    // before; only a script reached by exec must lie inside the folder.
    const auto file = gamefiles::byName(name);
    const bool top = file && gamefiles::row(*file).store == Store::Scripts;
    if (landing.isEmpty()) {
        why = SkippedExec::Why::Missing;
    } else if (!canonicalRoot_.isEmpty() && !top && !landing.startsWith(canonicalRoot_ + u'/')) {
        // A link out of the folder: what it leads to is no script of this game's.
        why = SkippedExec::Why::OutsideFolder;
    } else if (textfile::isForeignLink(path)) {
        why = SkippedExec::Why::ForeignLink;
    } else if (const uint owner = QFileInfo(landing).ownerId();
               landing != QDir::cleanPath(canonicalRoot_ + u'/' + name) && owner != ::getuid() &&
               owner != 0 && owner != QFileInfo(canonicalRoot_).ownerId()) {
        // A link of the user's to a file of another account (neither root nor the folder's owner).
        why = SkippedExec::Why::ForeignLink;
    } else if (QByteArray data;
               (files_ ? files_->load(name, data) : textfile::load(path, data)) == textfile::ReadStatus::Ok) {
        bytes = std::move(data);
    } else {
        why = QFileInfo(landing).isFile() ? SkippedExec::Why::Unreadable : SkippedExec::Why::NotAFile;
    }
    read_.emplace(name, std::make_pair(bytes, why));
    return bytes;
}

void GameRun::note(SkippedExec skip) {
    for (const SkippedExec& s : skipped_)
        if (s == skip) return;
    skipped_.push_back(std::move(skip));
}

void GameRun::follow(const QByteArray& exec, const QString& from, int line, State& state) {
    // "exec" alone only tells how to use it.
    if (exec.isEmpty()) return;
    const QString written = QFile::decodeName(exec);
    SkippedExec::Why why{};
    const auto name = insideName(exec, why);
    if (!name) return note({from, line, written, why});
    if (state.running.contains(*name)) return note({from, line, written, SkippedExec::Why::Loop});
    if (state.running.size() > kDeepest) return note({from, line, written, SkippedExec::Why::TooDeep});
    const auto bytes = script(*name, why);
    if (!bytes) return note({from, line, written, why});
    runScript(*name, *bytes, state);
}

const std::vector<GameRun::Step>& GameRun::steps(const QString& name, const QByteArray& bytes) {
    if (const auto it = steps_.find(name); it != steps_.end()) return it->second;
    const auto o = ours_.constFind(name);
    const QSet<QByteArray>* ours = o == ours_.cend() ? nullptr : &*o;
    std::vector<Step> out;
    // Between two "exec"s only the last command of each key counts; its place among the others is
    // kept, for two commands of one setting (drawradar and hideradar) are told apart by their order.
    QHash<QByteArray, std::size_t> lastOf;
    std::size_t dropped = 0;
    int number = 0;
    console::forEachLine(bytes, [&](const console::Line& line) {
        ++number;
        bool allOurs = ours && !line.commands.empty();
        for (const console::Command& c : line.commands)
            allOurs = allOurs && ours->contains(console::keyOf(c));
        for (const console::Command& c : line.commands) {
            if (c.key == "exec") {
                out.push_back({{}, {}, c.value, number});
                lastOf.clear();
                continue;
            }
            const bool bare = c.key == "drawradar" || c.key == "hideradar";
            // A key alone only prints its value in the console; it sets nothing.
            if (c.args.isEmpty() && !bare) continue;
            QByteArray key = console::keyOf(c);
            if (!heldKey(key)) continue;
            console::Held h{c.args.toByteArray(), c.value, {}, 0, name, number};
            if (allOurs) h.comment = c.comment.toByteArray();
            if (const auto last = lastOf.constFind(key); last != lastOf.cend()) {
                out[*last].line = 0;
                ++dropped;
            }
            lastOf.insert(key, out.size());
            out.push_back({std::move(key), std::move(h), {}, number});
        }
    });
    if (dropped > 0) std::erase_if(out, [](const Step& step) { return step.line == 0; });
    return steps_.emplace(name, std::move(out)).first->second;
}

void GameRun::runScript(const QString& name, const QByteArray& bytes, State& state) {
    state.running << name;
    for (const Step& step : steps(name, bytes)) {
        if (step.key.isEmpty()) {
            follow(step.exec, name, step.line, state);
            continue;
        }
        console::Held h = step.held;
        h.order = ++state.order;
        state.held.insert(step.key, std::move(h));
    }
    state.running.removeLast();
}

const console::HeldValues& GameRun::ends(Run run) {
    auto& cached = ends_[static_cast<int>(run)];
    if (cached) return *cached;
    State state;
    for (Script s : gamefiles::runScripts(run)) {
        SkippedExec::Why why{};
        if (const auto bytes = script(fileName(s), why)) runScript(fileName(s), *bytes, state);
    }
    cached = std::move(state.held);
    return *cached;
}

QString jsonName(GameRun::Run run) {
    switch (run) {
    case GameRun::Run::Client:
        return QStringLiteral("client");
    case GameRun::Run::ListenServer:
        return QStringLiteral("listen_server");
    case GameRun::Run::Dedicated:
        break;
    }
    return QStringLiteral("dedicated_server");
}
