#include "platform/widgets/pickers.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QUrl>

namespace bv::shell {
namespace {

std::function<QString(const QString&)>& Picker() {
    static std::function<QString(const QString&)> picker;
    return picker;
}

std::function<void(const QString&)>& Opener() {
    static std::function<void(const QString&)> opener;
    return opener;
}

}  // namespace

void SetFolderPicker(std::function<QString(const QString&)> picker) {
    Picker() = std::move(picker);
}
void SetOpener(std::function<void(const QString&)> opener) {
    Opener() = std::move(opener);
}

void OpenWithDesktop(const QString& pathOrUrl) {
    if (Opener()) return Opener()(pathOrUrl);
    const QUrl url =
        pathOrUrl.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(pathOrUrl) : QUrl(pathOrUrl);
    QDesktopServices::openUrl(url);
}

QString BrowseForFolder(QWidget* owner, const QString& prompt) {
    if (Picker()) return Picker()(prompt);
    return QFileDialog::getExistingDirectory(owner, prompt, QDir::rootPath());
}

}  // namespace bv::shell
