// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/app/launch.h"

#include <QCoreApplication>
#include <QDir>

#include "contextmenu/dialoglocked.h"
#include "platform/events.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/widgets/activation.h"
#include "platform/widgets/instances.h"
#include "security/dialogs/frmlogin.h"
#include "security/dialogs/frmlogin2.h"
#include "startup/commandline.h"
#include "startup/mailbox.h"
#include "startup/state.h"
#include "store/folderdb.h"
#include "store/location.h"
#include "ui/formlocker.h"

namespace bv {
namespace {

// The name message boxes without a title of their own carry.
const QString ApplicationTitleText = QStringLiteral("Brackenvale");

// A hide request for a folder that is not there: nothing to log in for.
void RefuseMissingFolder(const QString& requested) {
    MsgBox(requested.isEmpty()
               ? QCoreApplication::translate("bv::Launch",
                                             "The request names no folder, so nothing can be "
                                             "hidden or put in the private folders list.")
               : QCoreApplication::translate(
                     "bv::Launch",
                     "There is no folder at %1, so it cannot be hidden or put in the private "
                     "folders list. It may have been moved, renamed or deleted.")
                     .arg(requested),
           QCoreApplication::translate("bv::Launch", "Warning"), MsgButtons::OK,
           MsgIcon::Exclamation);
    EndProgram();
}

// The documents folder, the user told first when it had to be guessed.
QString DocumentsFolderTold() {
    const DocumentsFolderFound documents = GetDocumentsPath();
    if (!documents.problem.isEmpty()) MsgBox(documents.problem);
    return documents.path;
}

void ShowRunning() {
    MsgBox(QCoreApplication::translate("bv::Launch", "Brackenvale has running.    "),
           QCoreApplication::translate("bv::Launch", "Running"), MsgButtons::OK,
           MsgIcon::Exclamation);
}

}  // namespace

void Main(const QString& commandLine) {
    State().ThemeBackColor = 0xFFFFEE;
    const StoreLocation location{DocumentsFolderTold()};

    const CommandLine s = ReadCommandLine(commandLine);
    // Read the command line first (a relative folder there is the caller's),
    // then stand in the home folder so that this process never blocks the
    // hiding of a folder by standing in it.
    QDir::setCurrent(paths::HomeFolder());
    // Every process answers the others, whatever it shows: a later start must
    // find a main window opened directly, and must end quietly beside a hide
    // dialog.
    StartInstanceService();

    switch (s.branch) {
        case StartBranch::HideRequest: {
            if (s.PendingFolderPath.isEmpty()) return RefuseMissingFolder(s.RequestedFolderPath);
            // No instance check: the hide dialog tells a running main window
            // through the mailbox.
            // Hiding needs nothing of the session: the password only guards the list.
            auto* login =
                new frmLogin2(location, [folder = s.PendingFolderPath](const Session& session) {
                    ShowDialogLocked(folder, session.location);
                });
            // A list that cannot be opened has been reported, and the start has ended.
            if (login->LoadFailed()) {
                delete login;
                return;
            }
            login->setAttribute(Qt::WA_DeleteOnClose);
            login->exec();
            return;
        }
        case StartBranch::DirectOpen:
            // The main window opens at once only for the stored form of the
            // master password; any other text takes the normal start, so that
            // no command line opens the list without the password.
            if (!s.CurrentMasterCipher.isEmpty() &&
                s.CurrentMasterCipher == StoredMasterPassword(location)) {
                (new FormLocker(Session{s.CurrentMasterCipher, false, location}))->show();
                return;
            }
            [[fallthrough]];
        case StartBranch::NormalStart:
        case StartBranch::OpenRequest:
        case StartBranch::HandOff:
            break;
    }

    SetApplicationTitle(ApplicationTitleText);
    if (!PrevInstance()) {
        auto* login = new frmLogin(
            location, [](const Session& session) { (new FormLocker(session))->show(); });
        if (login->LoadFailed()) {
            delete login;
            return;
        }
        login->show();
        return;
    }

    // Another instance runs: hand over to its window instead of opening ours.
    // The launcher's token goes with the request, before a box of ours spends it.
    const QString token = TakeLaunchToken();
    const QString mainWindow = FindTopLevelWindow(WindowCaption(kMainWindowTitle));
    if (!mainWindow.isEmpty()) {
        WriteMailbox(s.HandOffText.isEmpty() ? RefreshRequest : s.HandOffText);
        ShowRunning();
        BringWindowToFront(mainWindow, token);
        return;
    }
    const QString loginWindow = FindTopLevelWindow(WindowCaption(kLoginWindowTitle));
    // Neither window (it is between its start and its first window, or shows
    // only a hide dialog): end without a word.
    if (loginWindow.isEmpty()) return;
    ShowRunning();
    BringWindowToFront(loginWindow, token);
}

}  // namespace bv
