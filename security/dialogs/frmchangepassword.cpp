// SPDX-License-Identifier: GPL-3.0-or-later
#include "security/dialogs/frmchangepassword.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/database.h"
#include "platform/error.h"
#include "platform/handlernumbers.h"
#include "platform/messagebox.h"
#include "platform/texts.h"
#include "security/dialogs/dialoglook.h"
#include "store/folderdb.h"
#include "store/location.h"
#include "store/masterpassword.h"

namespace bv {

frmChangePassword::frmChangePassword(Session& session, QWidget* parent)
    : CentredDialog(parent), session_(session) {
    setObjectName(QStringLiteral("frmChangePassword"));
    setWindowTitle(tr("  Master Password Setting"));

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(tr("Please Choose a New Password:"), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    layout->addWidget(heading);
    auto* form = new QFormLayout;
    txtUserName_ = MakePasswordBox(QStringLiteral("txtUserName"), 30, this);
    txtPassword_ = MakePasswordBox(QStringLiteral("txtPassword"), 30, this);
    form->addRow(tr("&New Password:"), txtUserName_);
    form->addRow(tr("&Confirm:"), txtPassword_);
    layout->addLayout(form);
    const OkCancel buttons = AddOkCancel(this, layout);
    DressLikeTheMainWindow(this, layout);
    connect(buttons.ok, &QPushButton::clicked, this, &frmChangePassword::cmdOK_Click);
    connect(buttons.cancel, &QPushButton::clicked, this, &frmChangePassword::cmdCancel_Click);

    // Cleared on opening, so the main window asks only once per login.
    session_.DefaultPasswordInUse = false;
    try {
        database_ = OpenFolderList(session.location, db::Workspace::Default());
    } catch (const std::exception& e) {
        MsgBox(this, HandlerErrorText(e, handler::kChangePasswordLoad));
    }
}

frmChangePassword::~frmChangePassword() {
    if (database_) database_->Close();
}

void frmChangePassword::cmdOK_Click() {
    if (TrimBlanks(txtUserName_->text()).isEmpty()) {
        MsgBox(this, tr("Password can not be empty. "), tr("Login"), MsgButtons::OK,
               MsgIcon::Information);
        return;
    }
    if (txtPassword_->text() != txtUserName_->text()) {
        MsgBox(this, tr("Your new password entries did not match. "), tr("Login"), MsgButtons::OK,
               MsgIcon::Critical);
        txtPassword_->setFocus();
        txtPassword_->selectAll();
        return;
    }
    PasswordChange change = PasswordChange::CheckFailed;
    try {
        if (!database_)
            throw RuntimeError(kErrDatabase + 21, QCoreApplication::translate(
                                                      "bv::Errors", "Object variable not set"));
        change = ChangeMasterPassword(*database_, db::Workspace::Default(), session_,
                                      txtPassword_->text());
    } catch (const std::exception& e) {
        MsgBox(this, HandlerErrorText(e, handler::kChangePasswordOk));
        return;
    }
    if (change == PasswordChange::CheckFailed) {
        MsgBox(this, tr("Change Password Failure.   "), QString(), MsgButtons::OK,
               MsgIcon::Critical);
        return;
    }
    changed_ = true;
    close();
    MsgBox(this, tr("You have successfully chosen a new Password. "), tr("Login"), MsgButtons::OK,
           MsgIcon::Information);
}

}  // namespace bv
