// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The dialogs of encrypted folders. They only ask: what the user entered
// comes back to the caller, which runs the use case. Every password comes back
// as UTF-8 bytes, and the dialog's own fields are cleared before it returns.
namespace bv {

// "New Encrypted Folder": where to make it (a folder that does not exist yet)
// and its password, typed twice. Nothing when the user cancels.
struct NewEncryptedFolderRequest {
    QString path;
    QByteArray password;
};
std::optional<NewEncryptedFolderRequest> AskNewEncryptedFolder(QWidget* parent);

// "Unlock Encrypted Folder": the password of `folder` at `place`, and whether
// to remember it in the keyring; or Skip (Escape too). A non-empty `problem`
// ("The password is wrong.") stands in red above the field, for asking again.
struct UnlockAnswer {
    enum class Choice { Unlock, Skip };
    Choice choice = Choice::Skip;
    QByteArray password;  // empty after Skip
    bool remember = false;
};
UnlockAnswer AskUnlock(QWidget* parent, const QString& folder, const QString& place,
                       const QString& problem);

// "Recovery Key": the master key of `folder`, to be written down, with the
// advice on keeping it. Modal; returns when the user closes it.
void ShowRecoveryKey(QWidget* parent, const QString& folder, const QString& key);

// "Change Encrypted Folder Password" of `folder`: the old password and the
// new one, typed twice. Nothing when the user cancels.
struct EncryptedPasswordChange {
    QByteArray oldPassword;
    QByteArray newPassword;
};
std::optional<EncryptedPasswordChange> AskEncryptedPasswordChange(QWidget* parent,
                                                                  const QString& folder);

// Seams for tests: each answers its dialog instead of showing it (the
// recovery key's records the call). Empty functions restore the dialogs.
using NewEncryptedFolderAnswerer = std::function<std::optional<NewEncryptedFolderRequest>()>;
void SetNewEncryptedFolderAnswerer(NewEncryptedFolderAnswerer answerer);
using UnlockAnswerer = std::function<UnlockAnswer(const QString& folder, const QString& place,
                                                  const QString& problem)>;
void SetUnlockAnswerer(UnlockAnswerer answerer);
using RecoveryKeyRecorder = std::function<void(const QString& folder, const QString& key)>;
void SetRecoveryKeyRecorder(RecoveryKeyRecorder recorder);
using EncryptedPasswordChangeAnswerer =
    std::function<std::optional<EncryptedPasswordChange>(const QString& folder)>;
void SetEncryptedPasswordChangeAnswerer(EncryptedPasswordChangeAnswerer answerer);

}  // namespace bv
