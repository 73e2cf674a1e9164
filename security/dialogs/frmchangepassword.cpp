// SPDX-License-Identifier: GPL-3.0-or-later
#include "security/dialogs/frmchangepassword.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/database.h"
#include "platform/error.h"
#include "platform/events.h"
#include "platform/messagebox.h"
#include "security/cipher.h"
#include "security/dialogs/dialoglook.h"
#include "startup/commandline.h"
#include "startup/state.h"
#include "store/folderdb.h"
#include "store/location.h"
#include "store/statements.h"

namespace bv {

frmChangePassword::frmChangePassword(QWidget* parent) : CentredDialog(parent) {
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
    State().DefaultPasswordInUse = false;
    try {
        database_ = OpenFolderList(db::Workspace::Default());
    } catch (const std::exception& e) {
        MsgBox(HandlerErrorText(e, 51));
    }
}

frmChangePassword::~frmChangePassword() {
    if (database_) database_->Close();
}

QString frmChangePassword::ReJiaMi(const QVariant& FieldVal, const QString& LST) {
    if (FieldVal.isNull())
        throw RuntimeError(94, QCoreApplication::translate("bv::Errors", "Invalid use of Null"));
    // The fill NULs of the old decryption stay part of the text.
    const QString plain = DecryptText(FieldVal.toString(), CipherKind::Card);
    ProcessState& s = State();
    const QString previous = s.CurrentMasterCipher;
    s.CurrentMasterCipher = LST;
    QString result;
    try {
        result = EncryptText(plain, CipherKind::Card);
    } catch (...) {
        s.CurrentMasterCipher = previous;
        throw;
    }
    s.CurrentMasterCipher = previous;
    return result;
}

void frmChangePassword::cmdOK_Click() {
    if (TrimBlanks(txtUserName_->text()).isEmpty()) {
        MsgBox(tr("Password can not be empty. "), tr("Login"), MsgButtons::OK,
               MsgIcon::Information);
        return;
    }
    if (txtPassword_->text() != txtUserName_->text()) {
        MsgBox(tr("Your new password entries did not match. "), tr("Login"), MsgButtons::OK,
               MsgIcon::Critical);
        txtPassword_->setFocus();
        txtPassword_->selectAll();
        return;
    }
    db::Workspace& workspace = db::Workspace::Default();
    const QString before = State().CurrentMasterCipher;
    try {
        workspace.BeginTrans();
        if (!ChangePassword(EncryptText(TrimBlanks(txtPassword_->text()), CipherKind::Master)))
            return;
        DoEvents(1);
        workspace.CommitTrans();
    } catch (const std::exception& e) {
        // Nothing of a half-done change may stay: the cards and the password
        // go back to what they were, and so does the password in use.
        try {
            workspace.Rollback();
        } catch (const std::exception&) {
        }
        State().CurrentMasterCipher = before;
        MsgBox(HandlerErrorText(e, 50));
        return;
    }
    changed_ = true;
    close();
    MsgBox(tr("You have successfully chosen a new Password. "), tr("Login"), MsgButtons::OK,
           MsgIcon::Information);
}

// Inside the transaction: false when the check of the first card failed (and
// everything was rolled back).
bool frmChangePassword::ChangePassword(const QString& cipher) {
    if (!database_)
        throw RuntimeError(kErrDatabase + 21,
                           QCoreApplication::translate("bv::Errors", "Object variable not set"));
    ProcessState& s = State();
    auto cards = database_->OpenRecordset(sql::AllCards(), db::dbOpenDynaset);
    if (cards->RecordCount() == 0) {
        s.CurrentMasterCipher = cipher;
    } else {
        cards->MoveFirst();
        const QString oldTitle =
            DecryptText(cards->Field(QStringLiteral("PTITTLE")).toString(), CipherKind::Card);
        for (; !cards->AtEOF(); cards->MoveNext()) {
            cards->Edit();
            for (int field = 1; field <= 5; ++field)
                cards->SetField(field, ReJiaMi(cards->Field(field), cipher));
            cards->Update();
        }
        cards->MoveFirst();
        const QString previous = s.CurrentMasterCipher;
        s.CurrentMasterCipher = cipher;
        if (DecryptText(cards->Field(QStringLiteral("PTITTLE")).toString(), CipherKind::Card) !=
            oldTitle) {
            cards->Close();
            db::Workspace::Default().Rollback();
            s.CurrentMasterCipher = previous;
            MsgBox(tr("Change Password Failure.   "), QString(), MsgButtons::OK, MsgIcon::Critical);
            return false;
        }
    }
    database_->Execute(sql::SetMasterPassword(cipher));
    return true;
}

}  // namespace bv
