// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include "platform/cryptengine.h"
#include "store/folderrow.h"

namespace bv {

// Changes the password of an encrypted folder's cipher folder through the
// engine; the recovery key stays as it was. Nothing when the row is not an
// encrypted folder with its cipher folder in a holding entry (Failed). Both
// passwords are wiped once the engine has them.
crypt::EngineResult ChangeEncryptedFolderPassword(const FolderRow& folder, QByteArray& oldPassword,
                                                  QByteArray& newPassword);

}  // namespace bv
