// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's language: Vantrim's own translation and Qt's (its buttons, the file dialog, the command
// line's parser), chosen from the system locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). English is
// the source text: under an English or C locale nothing is loaded.
#include <QLocale>
#include <QString>
#include <QStringList>

namespace translations {
// Loads the translations on the first call and installs them into the current application object
// (the program may make more than one, one after the other). Returns the language in use, as the
// translation file names it ("ru", "pt_BR"), or an empty string for English.
QString install();
// Where vantrim_<language>.qm files are looked for: beside the program (the build folder), then
// share/vantrim/translations under the program's prefix, then the system's.
QStringList folders();
// The locale the window shows numbers and times in: the translation's, without group separators,
// or the C locale for English (as the window always showed them).
QLocale shownLocale(const QString& language);
// Which translation the languages ("de-DE", "pt", "en-US"...) ask for first, among the files in
// `folders`: its base name without "vantrim_", or an empty string for English.
QString chooseLanguage(const QStringList& uiLanguages, const QStringList& folders);
} // namespace translations
