// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The program's help: the compressed help file beside the program, shown in
// the program's own help window.
namespace bv::help {

// The page at the top of the help's table of contents (help.qhp).
inline constexpr char kContentsPage[] = "GlimmerdockOverView.htm";

// What stands between the help file's path and the page in a topic.
inline constexpr char kTopicSeparator[] = "::/";

// The help file in the program's folder in the user's language (or the one
// tests put in its place).
QString HelpFilePath();

// The help file in `folder` for the first of `uiLanguages` (the user's, in
// their order) that has one, help_<language>.qch; the English help.qch where
// none has, or English comes first.
QString HelpFileIn(const QString& folder, const QStringList& uiLanguages);
// "<help file>::/<page>".
QString Topic(const QString& page);

// Shows a topic ("<help file>::/<page>") in the help window owned by `owner`
// (one per owner, reused and raised), opening it at that page. Returns the
// help window, or nullptr when the help file or the page cannot be opened (a
// window opened for it is closed again; one already open keeps its page).
// Raises when the help window's private working folder cannot be made.
QWidget* DisplayTopic(QWidget* owner, const QString& topic);

// The help window of `owner` at the top of its contents, the contents in
// the keyboard's focus; nullptr as DisplayTopic.
QWidget* DisplayContents(QWidget* owner);

// F1 in any window of the program opens that window's help at its contents
// (in a help window, it goes back to them). A window whose own menu takes F1
// keeps it. Installed once on the application.
void InstallHelpKey();

// Tests put another help file in the place of the one beside the program; an
// empty path restores it.
void SetHelpFile(const QString& path);

}  // namespace bv::help
