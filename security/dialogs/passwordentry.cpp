// SPDX-License-Identifier: GPL-3.0-or-later
#include "security/dialogs/passwordentry.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include "platform/database.h"
#include "platform/error.h"
#include "platform/messagebox.h"

namespace bv {

void OfferInitialPassword(db::Database& list, QLabel* note, QLineEdit* box) {
    if (InitialPasswordStored(list)) {
        note->show();
        box->setText(InitialPassword);
        box->setSelection(0, 9);
    } else {
        note->hide();
    }
}

std::optional<Session> AcceptTypedPassword(db::Database* list, const QString& typed,
                                           PasswordUse use) {
    if (!list)
        throw RuntimeError(kErrDatabase + 21,
                           QCoreApplication::translate("bv::Errors", "Object variable not set"));
    return CheckMasterPassword(*list, typed, use);
}

void RefuseTypedPassword(QLineEdit* box) {
    MsgBox(box->window(),
           QCoreApplication::translate("bv::PasswordEntry", "Invalid Password, try again!"),
           QCoreApplication::translate("bv::PasswordEntry", "Login"), MsgButtons::OK,
           MsgIcon::Critical);
    box->setFocus();
    box->selectAll();
}

void CloseQuietly(std::shared_ptr<db::Database>& database) {
    try {
        if (database) database->Close();
    } catch (...) {
    }
    database.reset();
}

}  // namespace bv
