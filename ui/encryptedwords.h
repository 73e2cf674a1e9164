// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "hiding/encryptedfolder.h"
#include "platform/cryptengine.h"

namespace bv {

// Why a new encrypted folder was not made, for every outcome but Created and
// Refused (Add's refusals are worded as Add words them).
QString CreateFailureText(const CreateEncryptedResult& result);

// What became of a change of an encrypted folder's password.
QString PasswordChangeText(const crypt::EngineResult& result, const QString& folder);

// The line the unlock dialog shows after a password that did not open it.
QString WrongPasswordText();

}  // namespace bv
