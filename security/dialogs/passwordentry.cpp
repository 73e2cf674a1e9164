// SPDX-License-Identifier: GPL-3.0-or-later
#include "security/dialogs/passwordentry.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include "platform/database.h"
#include "platform/error.h"
#include "platform/messagebox.h"
#include "security/cipher.h"
#include "startup/commandline.h"
#include "startup/state.h"

namespace bv {
namespace {

const QString InitialPassword = QStringLiteral("47251");

QString StoredForm(db::Recordset& password) {
    password.MoveFirst();
    return password.Field(QStringLiteral("VAL1")).toString();
}

}  // namespace

void OfferInitialPassword(db::Recordset& password, QLabel* note, QLineEdit* box) {
    if (StoredForm(password) == EncryptText(InitialPassword, CipherKind::Master)) {
        note->show();
        box->setText(InitialPassword);
        box->setSelection(0, 9);
    } else {
        note->hide();
    }
}

bool AcceptTypedPassword(db::Recordset* password, const QString& typed, PasswordUse use) {
    if (!password)
        throw RuntimeError(kErrDatabase + 21,
                           QCoreApplication::translate("bv::Errors", "Object variable not set"));
    const QString text = TrimBlanks(typed);
    const QString cipher = EncryptText(text, CipherKind::Master);
    if (cipher != StoredForm(*password)) return false;
    password->Close();
    State().CurrentMasterCipher = cipher;
    if (use == PasswordUse::SignIn) State().DefaultPasswordInUse = text == InitialPassword;
    return true;
}

void RefuseTypedPassword(QLineEdit* box) {
    MsgBox(QCoreApplication::translate("bv::PasswordEntry", "Invalid Password, try again!"),
           QCoreApplication::translate("bv::PasswordEntry", "Login"), MsgButtons::OK,
           MsgIcon::Critical);
    box->setFocus();
    box->selectAll();
}

void CloseQuietly(std::unique_ptr<db::Recordset>& password,
                  std::shared_ptr<db::Database>& database) {
    try {
        password.reset();
        if (database) database->Close();
    } catch (...) {
    }
    database.reset();
}

}  // namespace bv
