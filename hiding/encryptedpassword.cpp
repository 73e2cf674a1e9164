// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/encryptedpassword.h"

#include "hiding/folderplace.h"

namespace bv {

crypt::EngineResult ChangeEncryptedFolderPassword(const FolderRow& folder, QByteArray& oldPassword,
                                                  QByteArray& newPassword) {
    // A row not marked encrypted, or one whose cipher folder sits in no holding entry, gets an
    // empty path here.
    const QString cipher = folder.encrypted ? ExistingHoldingEntry(folder) : QString();
    if (cipher.isEmpty()) {
        // Wiped here too, since the engine is never reached on this path.
        crypt::Wipe(oldPassword);
        crypt::Wipe(newPassword);
        return {crypt::EngineResult::Kind::Failed, QString()};
    }
    return crypt::ChangeCipherPassword(cipher, oldPassword, newPassword);
}

}  // namespace bv
