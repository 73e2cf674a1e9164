// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/widgets/dialogsupport.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The windows behind encrypteddialogs.h. They hold what the user typed until
// the caller takes it; the Take functions clear the fields, and so does
// closing the window.
namespace bv {

// A password field: hidden characters, no menu to copy from, and no longer
// than the encryption engine takes.
QLineEdit* MakeSecretBox(const QString& name, QWidget* parent);
// The field's text as UTF-8, the field cleared (its undo history too).
QByteArray TakeSecret(QLineEdit* box);

class NewEncryptedFolderForm : public CentredDialog {
    Q_OBJECT
public:
    explicit NewEncryptedFolderForm(QWidget* parent = nullptr);
    ~NewEncryptedFolderForm() override;

    QString Path() const;
    QByteArray TakePassword();

    // Accepts unless the path or the password is missing or the two
    // passwords differ: then a box says so and the dialog stays.
    void cmdCreate_Click();
    // The folder picker chooses where the new folder goes; the name
    // already typed is kept, else the user types one after the "/".
    void cmdBrowse_Click();

private:
    QLineEdit* txtPath_;
    QLineEdit* txtPassword_;
    QLineEdit* txtAgain_;
};

class UnlockEncryptedForm : public CentredDialog {
    Q_OBJECT
public:
    UnlockEncryptedForm(const QString& folder, const QString& place, const QString& problem,
                        QWidget* parent = nullptr);
    ~UnlockEncryptedForm() override;

    // Accepts with a password; an empty one is refused in the problem line.
    void cmdUnlock_Click();
    bool Remember() const;
    QByteArray TakePassword();

private:
    QLabel* lblProblem_;
    QLineEdit* txtPassword_;
    QCheckBox* chkRemember_;
};

class RecoveryKeyForm : public CentredDialog {
    Q_OBJECT
public:
    RecoveryKeyForm(const QString& folder, const QString& key, QWidget* parent = nullptr);
};

class ChangeEncryptedPasswordForm : public CentredDialog {
    Q_OBJECT
public:
    explicit ChangeEncryptedPasswordForm(const QString& folder, QWidget* parent = nullptr);
    ~ChangeEncryptedPasswordForm() override;

    // Accepts unless a password is missing or the new ones differ.
    void cmdOK_Click();
    QByteArray TakeOldPassword();
    QByteArray TakeNewPassword();

private:
    QLineEdit* txtOld_;
    QLineEdit* txtNew_;
    QLineEdit* txtAgain_;
};

// The refusal both new-password dialogs share: a box when `password` is
// empty or `again` differs; then both are cleared and the first has the
// focus. True when the pair is good.
bool AcceptPasswordPair(QLineEdit* password, QLineEdit* again, const QString& title);

}  // namespace bv
