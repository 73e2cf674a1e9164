// SPDX-License-Identifier: GPL-3.0-or-later
#include "security/dialogs/frmlogin3.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/database.h"
#include "platform/error.h"
#include "platform/messagebox.h"
#include "security/dialogs/dialoglook.h"
#include "security/dialogs/passwordentry.h"
#include "startup/state.h"
#include "store/statements.h"

namespace bv {

frmLogin3::frmLogin3(QWidget* parent) : CentredDialog(parent) {
    setObjectName(QStringLiteral("frmLogin3"));
    setWindowTitle(tr("Validate Password"));

    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(tr("Enter the backup file's Password:"), this);
    prompt->setObjectName(QStringLiteral("lblPassword"));
    layout->addWidget(prompt);
    txtPassword_ = MakePasswordBox(QStringLiteral("txtPassword"), 0, this);
    layout->addWidget(txtPassword_);

    const OkCancel buttons = AddOkCancel(this, layout);
    DressLikeTheMainWindow(this, layout);
    connect(buttons.ok, &QPushButton::clicked, this, &frmLogin3::cmdOK_Click);
    connect(buttons.cancel, &QPushButton::clicked, this, &frmLogin3::cmdCancel_Click);

    Form_Load();
}

frmLogin3::~frmLogin3() {
    CloseConnection();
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

void frmLogin3::CloseConnection() {
    CloseQuietly(password_, database_);
}

}  // namespace bv
