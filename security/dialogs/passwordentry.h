// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

class QLabel;
class QLineEdit;

namespace bv {

namespace db {
class Database;
class Recordset;
}  // namespace db

// What the logins share: the stored master password (the record set of
// its query) read against the initial password and against a typed one.

// Shows the default-password note and offers the initial password, selected,
// while it is still the stored one; hides the note otherwise.
void OfferInitialPassword(db::Recordset& password, QLabel* note, QLineEdit* box);

// Enciphers the typed text (blanks trimmed) and compares cipher texts, never
// decrypting. On a match the accepted stored form becomes the process-wide
// one, a sign-in also records whether it was the initial password (a backup's
// password says nothing about the password in use), and the record set is
// closed. Raises as the record set does, or when there is none.
enum class PasswordUse { SignIn, BackupFile };
bool AcceptTypedPassword(db::Recordset* password, const QString& typed,
                         PasswordUse use = PasswordUse::SignIn);

// A password that does not match: the box says so, and the typed text is
// selected for typing again. The dialog stays open; attempts are not limited.
void RefuseTypedPassword(QLineEdit* box);

// Closes a login's record set and connection and drops both, whatever fails:
// a closing dialog never reports.
void CloseQuietly(std::unique_ptr<db::Recordset>& password,
                  std::shared_ptr<db::Database>& database);

}  // namespace bv
