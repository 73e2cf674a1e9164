// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "security/dialogs/logindialog.h"

namespace bv {

// The password check before a restore: the password stored in the backup file
// `source`, not the one in use, checked as the logins check theirs. Shown
// modally; AcceptedSession() then holds the backup's stored password, empty
// unless OK took the right one. The backup file is only read.
class frmLogin3 : public LoginDialog {
    Q_OBJECT
public:
    explicit frmLogin3(const QString& source, QWidget* parent = nullptr);

    void cmdOK_Click() override;
    void cmdCancel_Click() override { reject(); }

    // Cancel, Escape and the window's close button all end here.
    void reject() override;

    bool Accepted() const { return !session_.CurrentMasterCipher.isEmpty(); }

private:
    void Form_Load(const QString& source);
};

}  // namespace bv
