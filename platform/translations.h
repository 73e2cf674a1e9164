// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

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

// Installs the catalogs for the locale's languages (by default the user's,
// from LC_ALL, LC_MESSAGES, LANG and LANGUAGE), replacing any installed
// before. Returns how many were installed. Call it once an application
// exists and before any window is made: texts are translated when shown.
int LoadTranslations(const QLocale& locale = QLocale());

// Back to English.
void UnloadTranslations();

}  // namespace bv
