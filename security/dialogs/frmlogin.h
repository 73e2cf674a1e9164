// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "security/dialogs/logindialog.h"

class QLabel;

namespace bv {

// The start-up login. On first start it provisions the folder store; it
// checks the typed password by enciphering it and comparing cipher texts
// (never decrypting) and, on success, opens the main window through
// `openMainWindow` with the session the password opened, and closes.
class frmLogin : public LoginDialog {
    Q_OBJECT
public:
    explicit frmLogin(StoreLocation location, std::function<void(const Session&)> openMainWindow,
                      QWidget* parent = nullptr);

    void cmdOK_Click() override;
    // Cancel (and Escape) ends the program.
    void cmdCancel_Click() override;
    void cmdHelp_Click();

private:
    void Form_Load();

    std::function<void(const Session&)> openMainWindow_;
    QLabel* label1_;
};

}  // namespace bv
