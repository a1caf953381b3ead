// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/autoexec_reader.h"

#include "core/io/textfile.h"

#include <QHash>

namespace {
// The console keys the reader recognises, taken from the schema, with the setting each one sets;
// "hideradar" and "setinfo" are the other commands of two settings (see ValueForm::otherKeys).
const QHash<QString, const SchemaRow*>& targets() {
    static const QHash<QString, const SchemaRow*> map = [] {
        QHash<QString, const SchemaRow*> m;
        for (const SchemaRow& r : schema::rows()) {
            if (r.store != Store::Scripts) continue;
            m.insert(QString::fromLatin1(r.key), &r);
            for (const char* other : valueForm(r).otherKeys())
                m.insert(QString::fromLatin1(other), &r);
        }
        return m;
    }();
    return map;
}
} // namespace

void applyCommand(Settings& settings, const console::Command& c) {
    const QString key = QString::fromLatin1(c.key);
    const QString value = ansi::decode(c.value).toLower();
    // A key alone only makes the console print its value.
    if (c.args.isEmpty() && key != u"drawradar" && key != u"hideradar") return;
    const auto& map = targets();
    if (const auto it = map.constFind(key); it != map.cend()) {
        const SchemaRow& r = **it;
        valueForm(r).read(r, c, value, settings);
    }
}

void applyAutoexecItem(Settings& settings, const QByteArray& bytes) {
    const console::Line line = console::parseLine(bytes);
    for (const console::Command& c : line.commands)
        applyCommand(settings, c);
}

bool showsExactly(const QByteArray& key, const QByteArray& valueBytes) {
    const QString value = ansi::decode(valueBytes).toLower();
    const auto& map = targets();
    const auto it = map.constFind(QString::fromLatin1(key));
    // A key the window does not read (the text colour comes from the preferences) has no control
    // that shows the file's value.
    if (it == map.cend()) return false;
    const SchemaRow& r = **it;
    return valueForm(r).showsExactly(r, value);
}

void loadScript(Settings& settings, QByteArrayView script, const QSet<QByteArray>* only) {
    console::forEachLine(script, [&](const console::Line& line) {
        for (const console::Command& c : line.commands)
            if (!only || only->contains(c.key)) applyCommand(settings, c);
    });
}

textfile::ReadStatus readAutoexec(Settings& settings, const QString& filepath) {
    QByteArray data;
    const textfile::ReadStatus status = textfile::load(filepath, data);
    if (status == textfile::ReadStatus::Ok) loadScript(settings, data);
    return status;
}
