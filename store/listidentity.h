// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "platform/registry.h"

namespace bv {

namespace db {
class Database;
}

// Each list of private folders has an identity: a random value made when the
// list is set up, kept in the list itself and in the user's registry store,
// so a list made again after its file was lost takes the same one. Every
// journal line of a hidden folder carries it: the repair then takes in only
// the folders this list hid, never those of another list on a shared drive
// or a stick hidden on another machine.

// The list's identity, made or brought back when it lacks one (the copy in
// the list wins over the registry's), with the copy that is missing written;
// failing writes leave the identity in use all the same.
QString LoadListIdentity(db::Database& database);

// The identity as the list (or, where the list lacks it, the registry store)
// holds it, nothing written: what a command that moves folders writes into
// its journal lines. Empty when neither holds one.
QString ListIdentityOf(db::Database& database);

// The registry store's copy alone, for when the list cannot be read; empty
// when it holds none.
QString RegistryListIdentity();

// Where the registry keeps its copy: a key of its own, apart from the
// mailbox, whose key only the mailbox's writers make.
inline const QString ListIdentityKey = registry::ProgramKey;
inline const QString ListIdentityValue = QStringLiteral("ListIdentity");

}  // namespace bv
