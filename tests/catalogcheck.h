// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What a shipped language must hold, read from the files as they are: a
// catalog against the template the build gathers, and a help folder against
// the English help's project. Each fault is one line naming the file and the
// message or page, so a translator sees at once what to fix.
namespace bv::test {

// The catalogs kept in `folder`: brackenvale_<language>.ts, the template
// left out. Sorted.
QStringList ShippedCatalogs(const QString& folder);

// Every message of the template is in the catalog under the same context,
// source and comment, translated (not unfinished, not empty, every plural
// form filled) with the same placeholders (%1 to %99, %n) and, where the
// source has an accelerator, exactly one, on a letter no other text of its
// window (context) has where the English letters differ; and the catalog
// holds no message the template lacks. Empty when the catalog is whole.
QStringList CatalogFaults(const QString& templateTs, const QString& catalogTs);

// The languages of the help: the folders beside `helpSource`/help.qhp that
// hold a help.qhp of their own. Sorted.
QStringList HelpLanguages(const QString& helpSource);

// The help in `language` has every page the English help.qhp lists (the
// shared style sheet apart, which the build copies), lists them in its own
// help.qhp under the English one's namespace and virtual folder, and was
// built into help_<language>.qch in `builtFolder`.
QStringList HelpFaults(const QString& helpSource, const QString& language,
                       const QString& builtFolder);

}  // namespace bv::test
