// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's language: Vantrim's own translation and Qt's (its buttons, the file dialog, the command
// line's parser), chosen from the system locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). English is
// the source text: under an English or C locale nothing is loaded.
#include <QLocale>
#include <QString>

namespace translations {
// Loads the translations on the first call and installs them into the current application object
// (the program may make more than one, one after the other). Returns the language in use, as the
// translation file names it ("ru", "pt_BR"), or an empty string for English.
QString install();
// The locale the window shows numbers and times in: the translation's, without group separators,
// or the C locale for English (as the window always showed them).
QLocale shownLocale(const QString& language);
// The same where the user's own locale is `userLocale` ("es_MX"): of the same language, its numbers
// and times are the user's own, the words the translation's.
QLocale shownLocale(const QString& language, const QString& userLocale);
} // namespace translations
