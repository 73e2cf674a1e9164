// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>

// The program speaks the user's language where a catalog for it is present:
// its own (brackenvale_<language>.qm in the translations folder beside its
// other data files) and Qt's (qtbase_<language>.qm, for the texts of Qt's own
// dialogs). A language without a catalog stays English, without a word.
namespace bv {

// <program folder>/translations: the build's bin/translations, or
// <prefix>/share/brackenvale/translations once installed.
QString TranslationsFolder();

// Tests point the program's catalogs elsewhere; empty restores the default.
void SetTranslationsFolder(const QString& folder);

// The first of the user's languages, in their order of preference (as
// QLocale::uiLanguages gives them, "de-DE" or "pt"), for which `available`
// holds, in the form file names carry it ("de_DE", then "de"). English
// counts as available (it is built in): a user who puts it before German
// gets English, and so does one whose languages have no file. Empty means
// English.
QString FirstAvailableLanguage(const QStringList& uiLanguages,
                               const std::function<bool(const QString&)>& available);

// Installs the catalogs of the first of the locale's languages that has one
// of the program's (by default the user's languages: LANGUAGE first, then
// LC_ALL, LC_MESSAGES, LANG), and Qt's in that same language, replacing any
// installed before. Returns how many were installed. Call it once an
// application exists and before any window is made: texts are translated
// when shown.
int LoadTranslations(const QLocale& locale = QLocale());

// Back to English.
void UnloadTranslations();

}  // namespace bv
