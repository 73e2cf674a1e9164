// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "platform/widgets/dialogsupport.h"
#include "store/session.h"

namespace bv {

namespace db {
class Database;
}

// Asks for a new master password and has the list change to it
// (ChangeMasterPassword); the session given then holds it. Shown modally.
class frmChangePassword : public CentredDialog {
    Q_OBJECT
public:
    explicit frmChangePassword(Session& session, QWidget* parent = nullptr);
    ~frmChangePassword() override;

    void cmdOK_Click();
    void cmdCancel_Click() { close(); }

    // Whether a new password was written (false after Cancel or a failure).
    bool Changed() const { return changed_; }

private:
    Session& session_;
    QLineEdit* txtUserName_;
    QLineEdit* txtPassword_;
    std::shared_ptr<db::Database> database_;
    bool changed_ = false;
};

}  // namespace bv
