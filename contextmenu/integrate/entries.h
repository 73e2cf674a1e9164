// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The per-user context-menu entries of the file managers that have no
// system-wide place for them (GNOME Files and Caja scripts, Thunar's one
// action file), and per-user copies of the Dolphin and Nemo entries for a
// program installed where those file managers do not look.
namespace bv::integrate {

inline const QString kAppId = QStringLiteral("org.brackenvale.Brackenvale");

struct Outcome {
    bool ok = true;
    QStringList lines;  // what was done, one line each, for the user
};

// The program the entries start: the brackenvale beside `selfFolder` when it
// is there and its path needs no quoting in any of the entry formats;
// otherwise the name alone, found on the PATH.
QString ProgramForEntries(const QString& selfFolder);

// Puts every per-user entry in place; entries already there are left alone.
// The Scripts menus' entries are named in the first of `uiLanguages` (the
// user's, in their order) they are translated into, English otherwise; one
// put in place in another language before is taken out.
Outcome InstallEntries(const QString& program,
                       const QStringList& uiLanguages = QLocale().uiLanguages());

// Every text, in every language, the entries put into their command lines:
// their names (the notifications' titles) and their notifications. %1 stands
// for what the program fills in.
QStringList CommandLineTexts();

// Takes out every per-user entry this command puts in place, and only those.
Outcome RemoveEntries();

}  // namespace bv::integrate
