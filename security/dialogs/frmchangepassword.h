// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "platform/widgets/dialogsupport.h"

namespace bv {

namespace db {
class Database;
}

// Replaces the master password. The password cards are enciphered under a key
// that follows the master password, so every card is re-enciphered in one
// transaction, the first card is checked, and only then is the new password
// written. Shown modally.
class frmChangePassword : public CentredDialog {
    Q_OBJECT
public:
    explicit frmChangePassword(QWidget* parent = nullptr);
    ~frmChangePassword() override;

    void cmdOK_Click();
    void cmdCancel_Click() { close(); }

    // Whether a new password was written (false after Cancel or a failure).
    bool Changed() const { return changed_; }

    // One card field re-enciphered under the new password's stored form.
    static QString ReJiaMi(const QVariant& FieldVal, const QString& LST);

private:
    bool ChangePassword(const QString& cipher);

    QLineEdit* txtUserName_;
    QLineEdit* txtPassword_;
    std::shared_ptr<db::Database> database_;
    bool changed_ = false;
};

}  // namespace bv
