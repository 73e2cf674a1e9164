// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/encrypteddialogs.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "platform/messagebox.h"
#include "ui/encryptedforms.h"

namespace bv {
namespace {

// The engine takes at most 2048 bytes; a character takes at most three in
// UTF-8 (a pair of surrogates, two characters, four).
constexpr int kMaxSecretLength = 2048 / 3;

// Each seam is a function-local static, made on first use and empty until a setter fills it. An
// empty std::function tests false, so the Ask functions then show their real dialogs.
NewEncryptedFolderAnswerer& NewFolderAnswerer() {
    static NewEncryptedFolderAnswerer answerer;
    return answerer;
}
UnlockAnswerer& UnlockSeam() {
    static UnlockAnswerer answerer;
    return answerer;
}
RecoveryKeyRecorder& KeyRecorder() {
    static RecoveryKeyRecorder recorder;
    return recorder;
}
EncryptedPasswordChangeAnswerer& ChangeAnswerer() {
    static EncryptedPasswordChangeAnswerer answerer;
    return answerer;
}

}  // namespace

// Builds the field with MakePasswordBox, capped at kMaxSecretLength (2048 / 3 = 682 characters),
// and turns off its context menu so the text cannot be copied from it.
QLineEdit* MakeSecretBox(const QString& name, QWidget* parent) {
    QLineEdit* box = MakePasswordBox(name, kMaxSecretLength, parent);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    return box;
}

// The text must be read before the field is cleared. Afterwards the local string holds the
// characters; it is turned into bytes and then overwritten.
QByteArray TakeSecret(QLineEdit* box) {
    QString text = box->text();
    // setText, unlike clear(), also drops the undo history and its characters.
    box->setText(QString());
    QByteArray bytes = text.toUtf8();
    // The field let go of its copy: this one is the last.
    text.fill(QChar(0));
    return bytes;
}

// The empty check comes first, so an empty password with an empty repeat is refused as missing
// rather than accepted as a match.
bool AcceptPasswordPair(QLineEdit* password, QLineEdit* again, const QString& title) {
    QString refusal;
    if (password->text().isEmpty())
        refusal = QCoreApplication::translate("bv::EncryptedDialogs", "Please enter a password.");
    else if (password->text() != again->text())
        refusal = QCoreApplication::translate(
            "bv::EncryptedDialogs",
            "The two passwords are not the same. Please type the same password twice.");
    // Only a refusal clears the fields; a good pair stays in them for the form's Take functions to
    // collect.
    if (refusal.isEmpty()) return true;
    // The bytes TakeSecret returns are dropped here: it is called only to wipe both fields before
    // the box shows.
    TakeSecret(password);
    TakeSecret(again);
    MsgBox(password->window(), refusal, title, MsgButtons::OK, MsgIcon::Exclamation);
    password->setFocus();
    return false;
}

// A test answerer, when set, replaces the dialog and its answer is returned as is. Otherwise the
// form's destructor clears the fields when this function returns. The braced list is evaluated
// left to right, so Path is read before TakePassword takes the secret.
std::optional<NewEncryptedFolderRequest> AskNewEncryptedFolder(QWidget* parent) {
    if (NewFolderAnswerer()) return NewFolderAnswerer()();
    NewEncryptedFolderForm form(parent);
    if (form.exec() != QDialog::Accepted) return std::nullopt;
    return NewEncryptedFolderRequest{form.Path(), form.TakePassword()};
}

UnlockAnswer AskUnlock(QWidget* parent, const QString& folder, const QString& place,
                       const QString& problem) {
    if (UnlockSeam()) return UnlockSeam()(folder, place, problem);
    UnlockEncryptedForm form(folder, place, problem, parent);
    // Skip, Escape or closing the window all reject, giving the default answer: Skip, no password
    // and remember false.
    if (form.exec() != QDialog::Accepted) return {};
    UnlockAnswer answer;
    answer.choice = UnlockAnswer::Choice::Unlock;
    answer.remember = form.Remember();
    answer.password = form.TakePassword();
    return answer;
}

// The result of exec is ignored: the key is only shown, and the call blocks until the form closes.
void ShowRecoveryKey(QWidget* parent, const QString& folder, const QString& key) {
    if (KeyRecorder()) return KeyRecorder()(folder, key);
    RecoveryKeyForm form(folder, key, parent);
    form.exec();
}

std::optional<EncryptedPasswordChange> AskEncryptedPasswordChange(QWidget* parent,
                                                                  const QString& folder) {
    // The old password is taken before the new one; the form's destructor clears all three fields
    // again anyway.
    if (ChangeAnswerer()) return ChangeAnswerer()(folder);
    ChangeEncryptedPasswordForm form(folder, parent);
    if (form.exec() != QDialog::Accepted) return std::nullopt;
    EncryptedPasswordChange change;
    change.oldPassword = form.TakeOldPassword();
    change.newPassword = form.TakeNewPassword();
    return change;
}

// Passing an empty function brings the real dialog back, since the seam then tests false.
void SetNewEncryptedFolderAnswerer(NewEncryptedFolderAnswerer answerer) {
    NewFolderAnswerer() = std::move(answerer);
}
void SetUnlockAnswerer(UnlockAnswerer answerer) {
    UnlockSeam() = std::move(answerer);
}
void SetRecoveryKeyRecorder(RecoveryKeyRecorder recorder) {
    KeyRecorder() = std::move(recorder);
}
void SetEncryptedPasswordChangeAnswerer(EncryptedPasswordChangeAnswerer answerer) {
    ChangeAnswerer() = std::move(answerer);
}

}  // namespace bv
