// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's doors into encrypted folders: a new one, a new password,
// and the unlock dialog an unhide asks through.
#include "hiding/encryptedfolder.h"
#include "hiding/encryptedpassword.h"
#include "platform/handlernumbers.h"
#include "platform/keyring.h"
#include "platform/messagebox.h"
#include "platform/widgets/dialogsupport.h"
#include "store/listidentity.h"
#include "ui/encrypteddialogs.h"
#include "ui/encryptedwords.h"
#include "ui/foldergrid.h"
#include "ui/formlocker.h"

namespace bv {
namespace {

// The keyring entry of an encrypted folder: its key and its list, so two
// lists never share one.
QString KeyringName(const FolderRow& folder, const QString& list) {
    // For a folder with key 12 in list L this yields "encrypted folder 12 of list L".
    return QStringLiteral("encrypted folder %1 of list %2").arg(QString::number(folder.key), list);
}

}  // namespace

// Starts from the reporter ShownReporter builds and replaces only its unlock callback; everything
// else it reports stays as built there.
WalkReporter FormLocker::Reporter() {
    WalkReporter report = ShownReporter(this);
    // The callback returns the password to try, or no value when the user skips the folder;
    // wrongBefore is set when the password it returned last time did not open it.
    report.unlock = [this](const FolderRow& folder, bool wrongBefore) -> std::optional<QByteArray> {
        // A password kept in the keyring opens the folder without a question;
        // one that no longer opens it is forgotten, and the user is asked.
        const QString kept = KeyringName(folder, ListIdentityOf(*FolderDatabase()));
        if (!wrongBefore) {
            if (std::optional<QByteArray> password = keyring::Read(kept)) return password;
        } else {
            keyring::Forget(kept);
        }
        // After a wrong password the dialog carries the wrong-password text; on a first attempt
        // its note is empty.
        UnlockAnswer answer = AskUnlock(this, folder.name, folder.parentPath,
                                        wrongBefore ? WrongPasswordText() : QString());
        if (answer.choice == UnlockAnswer::Choice::Skip) return std::nullopt;
        // Stored before it is known to open the folder; if it fails, the next call comes with
        // wrongBefore set and the Forget branch removes it.
        if (answer.remember) keyring::Write(kept, answer.password);
        return std::move(answer.password);
    };
    return report;
}

void FormLocker::NewEncryptedFolder() {
    // Returns at once while WaitsForLoadCheck holds the command back or another command is
    // running, so no dialog opens over a running command.
    if (WaitsForLoadCheck(&FormLocker::NewEncryptedFolder) || guard_.Busy()) return;
    guard_.Run(handler::kNewEncryptedFolder, MsgIcon::Critical, [&] {
        std::optional<NewEncryptedFolderRequest> request = AskNewEncryptedFolder(this);
        if (!request) return;
        // The busy pointer lasts to the end of the lambda, across the creation and the message
        // that follows it.
        const BusyPointer pointer(this);
        // The database is passed as a function, so CreateEncryptedFolder reaches it only when it
        // needs it.
        const CreateEncryptedResult made = CreateEncryptedFolder(
            request->path, request->password, [this] { return FolderDatabase(); }, *workspace_,
            session_.location);
        switch (made.outcome) {
            case CreateEncryptedOutcome::Created:
                // The new row is listed before the recovery key is shown, so the list already
                // holds it while that dialog is open.
                ShowListedRow(made.folder, true);
                ShowRecoveryKey(this, made.folder.FullPath(), made.masterKey);
                return;
            case CreateEncryptedOutcome::Refused:
                // A refusal is reported with the same outcome message the Add command uses.
                ShowAddOutcome(AddResult{made.refusal, 0, made.path});
                return;
            // Every other outcome is a failure, described by CreateFailureText.
            default:
                MsgBox(this, CreateFailureText(made), tr("New Encrypted Folder"), MsgButtons::OK,
                       MsgIcon::Exclamation);
                return;
        }
    });
}

void FormLocker::ChangeEncryptedPassword() {
    if (WaitsForLoadCheck(&FormLocker::ChangeEncryptedPassword) || guard_.Busy()) return;
    guard_.Run(handler::kChangeEncryptedPassword, MsgIcon::Critical, [&] {
        const std::optional<FolderRow> folder = SelectedFolder();
        // Checked before any dialog: with no row selected, or one that is not encrypted, the user
        // gets this warning and nothing else.
        if (!folder || !folder->encrypted) {
            MsgBox(this, tr("Please select an encrypted folder in the private folders list."),
                   tr("Warning"), MsgButtons::OK, MsgIcon::Exclamation);
            return;
        }
        std::optional<EncryptedPasswordChange> change =
            AskEncryptedPasswordChange(this, folder->FullPath());
        if (!change) return;
        const BusyPointer pointer(this);
        const crypt::EngineResult result =
            ChangeEncryptedFolderPassword(*folder, change->oldPassword, change->newPassword);
        // Only Done gets the information icon; every other result is shown with the exclamation
        // icon.
        const bool done = result.kind == crypt::EngineResult::Kind::Done;
        MsgBox(this, PasswordChangeText(result, folder->FullPath()),
               tr("Change Encrypted Folder Password"), MsgButtons::OK,
               done ? MsgIcon::Information : MsgIcon::Exclamation);
    });
}

}  // namespace bv
