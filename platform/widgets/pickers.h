// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The desktop's own windows and programs: the folder picker, the file
// dialogs, and opening folders and links with the desktop's default handler.
namespace bv::shell {

// Opens a folder or a link with the desktop's default handler. When the
// desktop cannot open it (no handler, or the handler fails) `onFailure` is
// called with the reason: at once when nothing could be started, or later,
// from the event loop, when the desktop's opener ends with an error.
void OpenWithDesktop(const QString& pathOrUrl,
                     std::function<void(const QString& reason)> onFailure = {});

// A modal folder chooser owned by `owner`, titled with the prompt; the chosen
// path, or empty when the user cancels.
QString BrowseForFolder(QWidget* owner, const QString& prompt);
// Where the chooser opens: the folder chosen last in this run while it
// exists, else the home folder.
QString FolderPickerStart();

// One request for a file dialog. The filter is a list of "description|pattern"
// pairs, all joined by "|" ("Text (.txt)|*.txt").
enum class FileDialogMode { Save, Open };
struct FileDialogCall {
    FileDialogMode mode = FileDialogMode::Open;
    QString filter;
    QString title;
    QString fileName;  // the name offered at first
};

// Modal file dialogs owned by `owner`: the chosen path, or nothing when the
// user cancels. The save dialog asks no overwrite question of its own (the
// caller asks), and a name typed without the extension of the filter's first
// pattern gets it, so that the open dialog shows the file again.
std::optional<QString> SaveFileDialog(QWidget* owner, const QString& filter, const QString& title,
                                      const QString& fileName);
std::optional<QString> OpenFileDialog(QWidget* owner, const QString& filter, const QString& title,
                                      const QString& fileName);

// Seams for tests: answers instead of the real chooser and file dialogs (an
// answer of nothing is a cancel; the save dialog's answer is what the user
// typed), and a record of what was opened instead of starting a desktop
// program. Empty functions restore the real ones.
// Setting one also forgets the folder chosen last.
void SetFolderPicker(std::function<QString(const QString& prompt)> picker);
using FileDialogAnswerer = std::function<std::optional<QString>(const FileDialogCall&)>;
void SetFileDialogAnswerer(FileDialogAnswerer answerer);
// An opener that raises a RuntimeError stands for a desktop that failed.
void SetOpener(std::function<void(const QString& pathOrUrl)> opener);

}  // namespace bv::shell
