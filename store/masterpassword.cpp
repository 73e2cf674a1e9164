// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/masterpassword.h"

#include <QCoreApplication>

#include "platform/database.h"
#include "platform/error.h"
#include "platform/events.h"
#include "platform/texts.h"
#include "security/cipher.h"
#include "store/statements.h"

namespace bv {
namespace {

constexpr int kCardFields = 5;

// True when every card was re-enciphered and the first one reads as before.
bool ReencipherCards(db::Database& list, const QString& fromCipher, const QString& toCipher) {
    auto cards = list.OpenRecordset(sql::AllCards(), db::dbOpenDynaset);
    if (cards->RecordCount() == 0) return true;
    cards->MoveFirst();
    const QString title = QStringLiteral("PTITTLE");
    const QString oldTitle =
        DecryptText(cards->Field(title).toString(), CipherKind::Card, fromCipher);
    for (; !cards->AtEOF(); cards->MoveNext()) {
        cards->Edit();
        for (int field = 1; field <= kCardFields; ++field)
            cards->SetField(field, ReJiaMi(cards->Field(field), toCipher, fromCipher));
        cards->Update();
    }
    cards->MoveFirst();
    const bool same =
        DecryptText(cards->Field(title).toString(), CipherKind::Card, toCipher) == oldTitle;
    cards->Close();
    return same;
}

}  // namespace

QString StoredMasterCipher(db::Database& list) {
    auto password = list.OpenRecordset(sql::MasterPassword(), db::dbOpenSnapshot, db::dbReadOnly);
    password->MoveFirst();
    return password->Field(QStringLiteral("VAL1")).toString();
}

bool InitialPasswordStored(db::Database& list) {
    return StoredMasterCipher(list) == EncryptText(InitialPassword, CipherKind::Master);
}

std::optional<Session> CheckMasterPassword(db::Database& list, const QString& typed,
                                           PasswordUse use) {
    const QString text = TrimBlanks(typed);
    const QString cipher = EncryptText(text, CipherKind::Master);
    if (cipher != StoredMasterCipher(list)) return std::nullopt;
    // The list's location is the login's to add: it opened the list.
    return Session{cipher, use == PasswordUse::SignIn && text == InitialPassword, StoreLocation()};
}

PasswordChange ChangeMasterPassword(db::Database& list, db::Workspace& workspace, Session& session,
                                    const QString& typed) {
    const QString cipher = EncryptText(TrimBlanks(typed), CipherKind::Master);
    try {
        workspace.BeginTrans();
        if (!ReencipherCards(list, session.CurrentMasterCipher, cipher)) {
            workspace.Rollback();
            return PasswordChange::CheckFailed;
        }
        list.Execute(sql::SetMasterPassword(cipher));
        DoEvents(1);
        workspace.CommitTrans();
    } catch (...) {
        // Nothing of a half-done change may stay: the cards and the password
        // go back to what they were.
        try {
            workspace.Rollback();
        } catch (const std::exception&) {
        }
        throw;
    }
    session.CurrentMasterCipher = cipher;
    session.DefaultPasswordInUse = false;
    return PasswordChange::Changed;
}

QString ReJiaMi(const QVariant& FieldVal, const QString& LST, const QString& current) {
    if (FieldVal.isNull())
        throw RuntimeError(94, QCoreApplication::translate("bv::Errors", "Invalid use of Null"));
    return EncryptText(DecryptText(FieldVal.toString(), CipherKind::Card, current),
                       CipherKind::Card, LST);
}

}  // namespace bv
