// SPDX-License-Identifier: GPL-3.0-or-later
// Recovery from the menu: the commands themselves live in the hiding engine;
// the window gives them the desktop's file manager and its grid.
#include <QCoreApplication>

#include "hiding/resume.h"
#include "platform/messagebox.h"
#include "ui/foldergrid.h"
#include "ui/formlocker.h"
#include "ui/hidingtexts.h"
#include "ui/outcomewords.h"

namespace bv {

// A desktop without a file manager would leave the user not knowing where the
// folders came back: the box names the resume folder.
void FormLocker::OpenResumeFolder(const QString& folder) {
    OpenOrSay(folder, tr("The resume folder could not be opened:"));
}

namespace {

void ShowResumeFailure(QWidget* window, const ResumeFailure& failure) {
    MsgBox(window, ResumeFailureText(failure),
           QCoreApplication::translate("bv::Resume", "Resume Failed"), MsgButtons::OK,
           MsgIcon::Critical);
}

bool Agrees(QWidget* window, const QString& question, const QString& title) {
    return MsgBox(window, question, title, MsgButtons::YesNo, MsgIcon::Exclamation) ==
           MsgAnswer::Yes;
}

ResumeCommands Commands(FormLocker& window, CommandGuard& guard,
                        std::function<void(const FolderRow&, const QString&)> showRenamed) {
    return ResumeCommands(
        window, guard,
        ResumeWindow{
            [&window](const QString& folder) { window.OpenResumeFolder(folder); },
            std::move(showRenamed),
            [&window](const ResumeFailure& failure) { ShowResumeFailure(&window, failure); },
            OutcomesShownIn(&window),
            [&window](const QStringList& cipherFolders) {
                MsgBox(&window, EncryptedResumedText(cipherFolders),
                       QCoreApplication::translate("bv::Resume", "Resume"), MsgButtons::OK,
                       MsgIcon::Information);
            }});
}

}  // namespace

void FormLocker::ResumeSelected() {
    // Only the resumed folder's row changes, visible under its new name: the
    // rest of the list and where the grid is scrolled stay as they are.
    Commands(*this, guard_, [this](const FolderRow& folder, const QString& newName) {
        const int row = folders_->RowOfKey(folder.key);
        if (row < 0) return;
        folders_->ShowState(row, false);
        folders_->ShowName(row, newName);
    }).ResumeSelected([this](const QString& target) {
        return Agrees(this, ResumeSelectedQuestion(target),
                      QCoreApplication::translate("bv::Resume", "Resume"));
    });
}

void FormLocker::ResumeAll() {
    Commands(*this, guard_, {}).ResumeAll([this](const QString& announcedName) {
        return Agrees(this, ResumeAllQuestion(announcedName),
                      QCoreApplication::translate("bv::Resume", "Resume Folders"));
    });
}

}  // namespace bv
