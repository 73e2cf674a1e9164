#pragma once

#include <QString>
#include <functional>

class QWidget;

// The desktop's own windows and programs: the folder picker, and opening
// folders and links with the desktop's default handler.
namespace bv::shell {

// Opens a folder or a link with the desktop's default handler.
void OpenWithDesktop(const QString& pathOrUrl);

// A modal folder chooser owned by `owner`, titled with the prompt; the chosen
// path, or empty when the user cancels.
QString BrowseForFolder(QWidget* owner, const QString& prompt);

// Seams for tests: answers instead of the real chooser, and a record of what
// was opened instead of starting a desktop program. Empty functions restore
// the real ones.
void SetFolderPicker(std::function<QString(const QString& prompt)> picker);
void SetOpener(std::function<void(const QString& pathOrUrl)> opener);

}  // namespace bv::shell
