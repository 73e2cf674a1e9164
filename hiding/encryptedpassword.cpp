// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/encryptedpassword.h"

#include "hiding/folderplace.h"

namespace bv {

crypt::EngineResult ChangeEncryptedFolderPassword(const FolderRow& folder, QByteArray& oldPassword,
                                                  QByteArray& newPassword) {
    const QString cipher = folder.encrypted ? ExistingHoldingEntry(folder) : QString();
    if (cipher.isEmpty()) {
        oldPassword.fill('\0');
        newPassword.fill('\0');
        return {crypt::EngineResult::Kind::Failed, QString()};
    }
    return crypt::ChangeCipherPassword(cipher, oldPassword, newPassword);
}

}  // namespace bv
