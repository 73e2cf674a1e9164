// SPDX-License-Identifier: GPL-3.0-or-later
#include "security/dialogs/frmlogin3.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/database.h"
#include "platform/error.h"
#include "platform/messagebox.h"
#include "security/dialogs/passwordentry.h"
#include "startup/state.h"
#include "store/statements.h"

namespace bv {

frmLogin3::frmLogin3(QWidget* parent) : LoginDialog(parent) {
    setObjectName(QStringLiteral("frmLogin3"));
    setWindowTitle(tr("Validate Password"));

    auto* prompt = new QLabel(tr("Enter the backup file's Password:"), this);
    prompt->setObjectName(QStringLiteral("lblPassword"));
    layout_->addWidget(prompt);
    AddPasswordBox();
    AddButtons();

    Form_Load();
}

// The backup file is opened read-only: checking its password must not turn
// it into a database with a log beside it.
void frmLogin3::Form_Load() {
    try {
        database_ = db::Workspace::Default().OpenDatabase(State().RestoreSourcePath,
                                                          db::OpenMode::ReadOnly);
        password_ =
            database_->OpenRecordset(sql::MasterPassword(), db::dbOpenSnapshot, db::dbReadOnly);
    } catch (const std::exception& e) {
        MsgBox(HandlerErrorText(e, 5));
    }
}

void frmLogin3::cmdOK_Click() {
    bool accepted = false;
    try {
        accepted =
            AcceptTypedPassword(password_.get(), txtPassword_->text(), PasswordUse::BackupFile);
    } catch (const std::exception& e) {
        State().RestorePasswordOk = false;
        MsgBox(HandlerErrorText(e, 4));
        return;
    }
    if (!accepted) {
        RefuseTypedPassword(txtPassword_);
        return;
    }
    State().RestorePasswordOk = true;
    CloseConnection();
    accept();
}

void frmLogin3::reject() {
    State().RestorePasswordOk = false;
    CloseConnection();
    CentredDialog::reject();
}

}  // namespace bv
