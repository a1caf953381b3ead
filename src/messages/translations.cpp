// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace {
const QString kPrefix = QStringLiteral("vantrim_");

struct Loaded {
    bool done = false;
    QString language;
    // The user's own locale that chose it ("es_MX" for "es"): its numbers and dates are shown.
    QString locale;
    QTranslator own;
    QTranslator qt;
};

// Kept for the whole run: the program may make a second application object after the first.
Loaded& loaded() {
    static auto* l = new Loaded;
    return *l;
}

bool hasFile(const QStringList& folders, const QString& language) {
    for (const QString& folder : folders)
        if (QFileInfo::exists(folder + u'/' + kPrefix + language + QStringLiteral(".qm"))) return true;
    return false;
}

// A translation of the same language for another country ("pt_BR" for "pt_PT").
QString sameLanguage(const QStringList& folders, const QString& language) {
    for (const QString& folder : folders) {
        const QStringList files =
            QDir(folder).entryList({kPrefix + language + QStringLiteral("_*.qm")}, QDir::Files, QDir::Name);
        if (!files.isEmpty()) return files.constFirst().mid(kPrefix.size()).chopped(3);
    }
    return {};
}
// Where vantrim_<language>.qm files are looked for: beside the program (the build folder), then
// share/vantrim/translations under the program's prefix (the window program is one level deeper, in
// lib/vantrim), then the system's.
QStringList folders() {
    const QString exe = QCoreApplication::applicationDirPath();
    QStringList out{exe + QStringLiteral("/translations"),
                    QDir::cleanPath(exe + QStringLiteral("/../share/vantrim/translations")),
                    QDir::cleanPath(exe + QStringLiteral("/../../share/vantrim/translations")),
                    QStringLiteral("/usr/share/vantrim/translations")};
    out.removeDuplicates();
    return out;
}

// Which translation the languages ("de-DE", "pt", "en-US"...) ask for first, among the files in
// `folders`: its base name without "vantrim_", or an empty string for English.
QString chooseLanguage(const QStringList& uiLanguages, const QStringList& folders, QString* chosenBy) {
    for (QString ui : uiLanguages) {
        ui.replace(u'-', u'_');
        const QString language = ui.section(u'_', 0, 0);
        // The first language the user names that Vantrim speaks: English is the program's own.
        if (language == u"C" || language == u"en" || language.isEmpty()) return {};
        // "pt_BR" as named, else the language alone, else the language for another country.
        const QString country = ui.section(u'_', -1);
        *chosenBy = ui;
        if (ui != language && hasFile(folders, language + u'_' + country)) return language + u'_' + country;
        if (hasFile(folders, language)) return language;
        if (const QString other = sameLanguage(folders, language); !other.isEmpty()) return other;
        chosenBy->clear();
    }
    return {};
}
} // namespace

namespace translations {
QString install() {
    Loaded& l = loaded();
    if (!l.done) {
        l.done = true;
        const QStringList where = folders();
        l.language = chooseLanguage(QLocale::system().uiLanguages(), where, &l.locale);
        if (!l.language.isEmpty()) {
            for (const QString& folder : where)
                if (l.own.load(kPrefix + l.language, folder)) break;
            const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
            if (!l.qt.load(QStringLiteral("qtbase_") + l.language, qtFolder))
                (void)l.qt.load(QStringLiteral("qtbase_") + l.language.section(u'_', 0, 0), qtFolder);
        }
    }
    if (!l.own.isEmpty()) QCoreApplication::installTranslator(&l.own);
    if (!l.qt.isEmpty()) QCoreApplication::installTranslator(&l.qt);
    return l.own.isEmpty() ? QString() : l.language;
}

QLocale shownLocale(const QString& language) {
    const Loaded& l = loaded();
    return shownLocale(language, !language.isEmpty() && l.language == language ? l.locale : QString());
}

QLocale shownLocale(const QString& language, const QString& userLocale) {
    QLocale locale = language.isEmpty() ? QLocale::c() : QLocale(language);
    // A country the translation is not named for ("es_MX" with the Spanish of Spain, "pt_PT" with the
    // Portuguese of Brazil): the words are the translation's, the numbers and dates the user's own.
    if (!language.isEmpty() && !userLocale.isEmpty())
        if (const QLocale own(userLocale); own.language() == locale.language()) locale = own;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}
} // namespace translations
