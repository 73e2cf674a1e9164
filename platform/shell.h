#pragma once

#include <QString>
#include <functional>

class QWidget;

// The desktop around the program: the documents folder, opening folders and
// links with the desktop's default handler, the folder picker, and the
// program's own folder.
namespace bv::shell {

// The XDG documents directory (~/Documents or the user's own setting); empty
// when none can be had.
QString DocumentsFolder();

// Opens a folder or a link with the desktop's default handler.
void OpenWithDesktop(const QString& pathOrUrl);

// A modal folder chooser owned by `owner`, titled with the prompt; the chosen
// path, or empty when the user cancels.
QString BrowseForFolder(QWidget* owner, const QString& prompt);

// The folder the program's data files come from: the executable's folder in a
// build tree, <prefix>/share/brackenvale once installed.
QString ProgramFolder();

// Seams for tests: answers instead of the real chooser, and a record of what
// was opened instead of starting a desktop program. Empty functions restore
// the real ones.
void SetFolderPicker(std::function<QString(const QString& prompt)> picker);
void SetOpener(std::function<void(const QString& pathOrUrl)> opener);

}  // namespace bv::shell
