// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "security/dialogs/logindialog.h"

namespace bv {

// The password check before a restore: the password stored in the backup file
// named by RestoreSourcePath, not the one in use, checked as the logins check
// theirs. Shown modally; RestorePasswordOk tells the caller the outcome. The
// backup file is only read.
class frmLogin3 : public LoginDialog {
    Q_OBJECT
public:
    explicit frmLogin3(QWidget* parent = nullptr);

    void cmdOK_Click() override;
    void cmdCancel_Click() override { reject(); }

    // Cancel, Escape and the window's close button all end here.
    void reject() override;

private:
    void Form_Load();
};

}  // namespace bv
