// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How each file manager turns its entry into a command line, for the tests
// to run the entries as the file manager would.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace bv::test {

// A key's value in a key file (desktop entry, service menu, Nemo action),
// with the string escapes undone as GKeyFile and KConfig undo them.
QString KeyFileValue(const QByteArray& text, const QString& group, const QString& key);

// An Exec value split by the desktop entry rules: arguments apart by blanks,
// quoted whole in double quotes, where only \" \` \$ \\ are escapes; an
// unquoted argument may hold no reserved character. "%f" stands alone and
// becomes the path, as Dolphin expands it. Empty with `error` set when the
// value breaks the rules.
std::optional<QStringList> DesktopExecArguments(const QString& exec, const QString& path,
                                                QString* error);

// What GLib's g_shell_quote makes of a text (Thunar's %f, Nemo's Quote=single).
QString ShellQuoted(QString text);

// GLib's g_shell_parse_argv, which Nemo's launch uses: shell quoting and
// splitting, and nothing run or expanded.
std::optional<QStringList> ShellSplit(const QString& line, QString* error);

// The command of the Thunar action with this unique id in a uca.xml text.
QString ThunarCommand(const QByteArray& uca, const QString& uniqueId);

}  // namespace bv::test
