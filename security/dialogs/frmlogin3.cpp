// SPDX-License-Identifier: GPL-3.0-or-later
#include "security/dialogs/frmlogin3.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/database.h"
#include "platform/error.h"
#include "platform/handlernumbers.h"
#include "platform/messagebox.h"
#include "security/dialogs/passwordentry.h"
#include "store/masterpassword.h"

namespace bv {

frmLogin3::frmLogin3(const QString& source, QWidget* parent)
    : LoginDialog(StoreLocation(), parent) {
    setObjectName(QStringLiteral("frmLogin3"));
    setWindowTitle(tr("Validate Password"));

    auto* prompt = new QLabel(tr("Enter the backup file's Password:"), this);
    prompt->setObjectName(QStringLiteral("lblPassword"));
    layout_->addWidget(prompt);
    AddPasswordBox();
    AddButtons();

    Form_Load(source);
}

// The backup file is opened read-only: checking its password must not turn
// it into a database with a log beside it.
void frmLogin3::Form_Load(const QString& source) {
    try {
        database_ = db::Workspace::Default().OpenDatabase(source, db::OpenMode::ReadOnly);
        StoredMasterCipher(*database_);  // a file without one is refused here
    } catch (const std::exception& e) {
        CloseConnection();
        MsgBox(this, HandlerErrorText(e, handler::kRestoreLoginLoad));
    }
}

void frmLogin3::cmdOK_Click() {
    std::optional<Session> accepted;
    try {
        accepted =
            AcceptTypedPassword(database_.get(), txtPassword_->text(), PasswordUse::BackupFile);
    } catch (const std::exception& e) {
        session_ = Session();
        MsgBox(this, HandlerErrorText(e, handler::kRestoreLoginOk));
        return;
    }
    if (!accepted) {
        RefuseTypedPassword(txtPassword_);
        return;
    }
    session_ = *accepted;
    CloseConnection();
    accept();
}

void frmLogin3::reject() {
    session_ = Session();
    CloseConnection();
    CentredDialog::reject();
}

}  // namespace bv
