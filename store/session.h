// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "store/location.h"

namespace bv {

// What a login yields and the windows after it work with: the stored form of
// the password accepted, which is also the key the password cards follow, and
// whether it was the initial password (then the main window or the hide
// request has it changed first). A window keeps its own copy; a change of
// password or a restore updates it there.
struct Session {
    QString CurrentMasterCipher;
    bool DefaultPasswordInUse = false;
    StoreLocation location;  // the list the login opened
};

}  // namespace bv
