// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "store/session.h"

namespace bv {

namespace db {
class Database;
class Workspace;
}  // namespace db

// The password a new list is set up with; the logins print it.
inline const QString InitialPassword = QStringLiteral("47251");

// The stored form of the master password of a list (the program's own or a
// backup's). Raises as reading does, and when the list holds none.
QString StoredMasterCipher(db::Database& list);

// Whether the list still holds the initial password.
bool InitialPasswordStored(db::Database& list);

// The typed text, blanks trimmed, enciphered and compared with the stored
// form, never decrypted: the session it opens, or nothing. Whether it was the
// initial password is told only for a sign-in: a backup's password says
// nothing of the one in use.
enum class PasswordUse { SignIn, BackupFile };
std::optional<Session> CheckMasterPassword(db::Database& list, const QString& typed,
                                           PasswordUse use = PasswordUse::SignIn);

// Replaces the master password with the typed one (blanks trimmed). The cards
// follow the master password, so every card is re-enciphered, the first one
// checked, and only then is the new password written, all in one transaction
// of `workspace`. Changed: committed, and the session holds the new stored
// form. CheckFailed: rolled back, the session unchanged. Raises (rolled back,
// the session unchanged) when the engine refuses.
enum class PasswordChange { Changed, CheckFailed };
PasswordChange ChangeMasterPassword(db::Database& list, db::Workspace& workspace, Session& session,
                                    const QString& typed);

// One card field (`FieldVal`) re-enciphered under the key of the new
// password's stored form `LST`, read with the key of `current`, the password
// in use. The fill NULs of the old decryption stay part of the text.
QString ReJiaMi(const QVariant& FieldVal, const QString& LST, const QString& current);

}  // namespace bv
