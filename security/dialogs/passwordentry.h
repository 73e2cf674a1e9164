// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "store/masterpassword.h"

class QLabel;
class QLineEdit;

namespace bv {

namespace db {
class Database;
}  // namespace db

// What the logins share: the stored master password read against the
// initial password and against a typed one.

// Shows the default-password note and offers the initial password, selected,
// while it is still the stored one; hides the note otherwise.
void OfferInitialPassword(db::Database& list, QLabel* note, QLineEdit* box);

// The typed password checked against the list's (CheckMasterPassword): the
// session it opens, or nothing. Raises as reading does, or when there is no
// list (its opening failed).
std::optional<Session> AcceptTypedPassword(db::Database* list, const QString& typed,
                                           PasswordUse use = PasswordUse::SignIn);

// A password that does not match: the box says so, and the typed text is
// selected for typing again. The dialog stays open; attempts are not limited.
void RefuseTypedPassword(QLineEdit* box);

// Closes a login's connection and drops it, whatever fails: a closing dialog
// never reports.
void CloseQuietly(std::shared_ptr<db::Database>& database);

}  // namespace bv
