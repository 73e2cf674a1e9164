// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/pickers.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

#include "platform/error.h"

namespace bv::shell {
namespace {

// Holds the folder picker that SetFolderPicker installs; while it is empty, BrowseForFolder shows
// the desktop's folder dialog instead.
std::function<QString(const QString&)>& Picker() {
    static std::function<QString(const QString&)> picker;
    return picker;
}

// The folder the picker chose last in this run: the next choice is often
// beside it.
QString& LastChosenFolder() {
    static QString folder;
    return folder;
}

// When an answerer is set, AskForFile returns its answer and shows no dialog; an answer of
// std::nullopt counts as a cancel.
FileDialogAnswerer& FileAnswerer() {
    static FileDialogAnswerer answerer;
    return answerer;
}

// "Text (.txt)|*.txt" as the desktop's dialog writes it: "Text (.txt) (*.txt)".
QStringList NameFilters(const QString& filter) {
    // Parts are taken in pairs, so "Text (.txt)|*.txt|All|*" gives "Text (.txt) (*.txt)" and "All
    // (*)"; a last part without a partner is dropped by the i + 1 bound.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
    return filters;
}

// ".txt" from a first pattern "*.txt"; nothing when it is not that simple.
QString FirstExtension(const QString& filter) {
    // For "Text|*.txt;*.text" the second field is "*.txt;*.text" and its first pattern is "*.txt",
    // so the result is ".txt"; "*.*" and "*.t?t" give nothing, and so does "*.", which fails the
    // length check.
    const QString pattern = filter.section(QLatin1Char('|'), 1, 1).section(QLatin1Char(';'), 0, 0);
    if (!pattern.startsWith(QStringLiteral("*.")) || pattern.size() < 3) return QString();
    const QString extension = pattern.mid(1);
    if (extension.contains(QLatin1Char('*')) || extension.contains(QLatin1Char('?')))
        return QString();
    return extension;
}

std::optional<QString> AskForFile(QWidget* owner, const FileDialogCall& call) {
    if (FileAnswerer()) return FileAnswerer()(call);
    QFileDialog dialog(owner, call.title);
    dialog.setNameFilters(NameFilters(call.filter));
    const bool save = call.mode == FileDialogMode::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The dialog itself does not ask before an existing file is chosen for saving.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(call.fileName);
    // A cancelled dialog and an accepted one with no file selected both come back as std::nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> ChosenFile(QWidget* owner, const FileDialogCall& call) {
    std::optional<QString> chosen = AskForFile(owner, call);
    // An empty answer, from the dialog or from the answerer, is treated like a cancel.
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    if (call.mode == FileDialogMode::Save) {
        const QString extension = FirstExtension(call.filter);
        // Only when saving: with filter "Text|*.txt" the choice "/home/u/notes" becomes
        // "/home/u/notes.txt", while "NOTES.TXT" is kept as it is because the comparison ignores
        // case.
        if (!extension.isEmpty() && !chosen->endsWith(extension, Qt::CaseInsensitive))
            *chosen += extension;
    }
    return chosen;
}

// When set, OpenWithDesktop hands the path or link to this opener instead of starting xdg-open.
std::function<void(const QString&)>& Opener() {
    static std::function<void(const QString&)> opener;
    return opener;
}

// What xdg-open's exit status says went wrong.
QString XdgOpenFailure(int code, QProcess::ExitStatus status) {
    // A crashed opener gets the first message, and codes 2 and 3 each get their own; any other
    // code, say 4, reads "failed (status 4)".
    if (status != QProcess::NormalExit)
        return QCoreApplication::translate("bv::shell",
                                           "The desktop's opener stopped before it could open it.");
    switch (code) {
        case 2:
            return QCoreApplication::translate("bv::shell", "The desktop could not find it.");
        case 3:
            return QCoreApplication::translate("bv::shell",
                                               "No program is set up on this desktop to open it.");
        default:
            return QCoreApplication::translate(
                       "bv::shell", "The program that opens it on this desktop failed (status %1).")
                .arg(code);
    }
}

}  // namespace

void SetFolderPicker(std::function<QString(const QString&)> picker) {
    Picker() = std::move(picker);
    // Clears the remembered folder, so a folder chosen through the previous picker does not become
    // the next start folder.
    LastChosenFolder().clear();
}
void SetFileDialogAnswerer(FileDialogAnswerer answerer) {
    FileAnswerer() = std::move(answerer);
}
void SetOpener(std::function<void(const QString&)> opener) {
    Opener() = std::move(opener);
}

void OpenWithDesktop(const QString& pathOrUrl, std::function<void(const QString&)> onFailure) {
    // Captures onFailure by reference, which is only sound because it is called before this
    // function returns; the process handlers below run later and so copy it.
    auto fail = [&onFailure](const QString& reason) {
        if (onFailure) onFailure(reason);
    };
    if (Opener()) {
        try {
            Opener()(pathOrUrl);
        } catch (const RuntimeError& e) {
            // Any RuntimeError the opener throws reaches the caller as the failure reason, not as
            // an exception.
            fail(e.Description());
        }
        return;
    }
    // xdg-open hands the folder or link to the desktop's handler and ends,
    // its status telling whether there was one. It runs without a shell, the
    // path one argument of its own, and the window does not wait for it: a
    // handler that keeps it running is simply left to run.
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) {
        // A text starting with '/' is taken as a local path and anything else as a URL; the
        // failure is reported at once.
        const QUrl url = pathOrUrl.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(pathOrUrl)
                                                                : QUrl(pathOrUrl);
        if (!QDesktopServices::openUrl(url))
            fail(QCoreApplication::translate("bv::shell",
                                             "No program is set up on this desktop to open it."));
        return;
    }
    // The process has no parent: it deletes itself through deleteLater in whichever handler ends
    // it.
    auto* opener = new QProcess;
    opener->setProgram(xdgOpen);
    opener->setArguments({pathOrUrl});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, onFailure](QProcess::ProcessError error) {
                         // Only a failure to start is handled here; a process that did start
                         // reports its end through finished.
                         if (error != QProcess::FailedToStart) return;
                         if (onFailure) onFailure(opener->errorString());
                         opener->deleteLater();
                     });
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, onFailure](int code, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         if (status == QProcess::NormalExit && code == 0) return;
                         if (onFailure) onFailure(XdgOpenFailure(code, status));
                     });
    // Returns at once, so onFailure runs later from the event loop, after OpenWithDesktop has
    // returned.
    opener->start();
}

QString BrowseForFolder(QWidget* owner, const QString& prompt) {
    const QString chosen =
        Picker() ? Picker()(prompt)
                 : QFileDialog::getExistingDirectory(owner, prompt, FolderPickerStart());
    // Only a real choice is remembered; a cancel leaves the previous folder in place.
    if (!chosen.isEmpty()) LastChosenFolder() = chosen;
    return chosen;
}

QString FolderPickerStart() {
    const QString last = LastChosenFolder();
    // A remembered folder that has since been removed falls back to the home folder.
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::homePath();
}

std::optional<QString> SaveFileDialog(QWidget* owner, const QString& filter, const QString& title,
                                      const QString& fileName) {
    return ChosenFile(owner, {FileDialogMode::Save, filter, title, fileName});
}

std::optional<QString> OpenFileDialog(QWidget* owner, const QString& filter, const QString& title,
                                      const QString& fileName) {
    return ChosenFile(owner, {FileDialogMode::Open, filter, title, fileName});
}

}  // namespace bv::shell
