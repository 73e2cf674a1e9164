// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "security/dialogs/logindialog.h"

class QLabel;

namespace bv {

// The short login of a hide request from the file manager's context menu. It
// sets up the list when there is none, checks the password as frmLogin does
// (cipher texts compared, never decrypted) and, on success, closes, has the
// initial password changed when it was the one typed, and opens the hide
// dialog through `openHideDialog` with the session the password opened. Cancel, here or in the
// change, ends the program.
class frmLogin2 : public LoginDialog {
    Q_OBJECT
public:
    explicit frmLogin2(StoreLocation location, std::function<void(const Session&)> openHideDialog,
                       QWidget* parent = nullptr);

    void cmdOK_Click() override;
    // Cancel (and Escape) ends the program.
    void cmdCancel_Click() override;

private:
    void Form_Load();

    std::function<void(const Session&)> openHideDialog_;
    QLabel* label1_;
};

}  // namespace bv
