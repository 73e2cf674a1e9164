// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "platform/widgets/dialogsupport.h"

namespace bv {

namespace db {
class Database;
class Recordset;
}  // namespace db

// The password check before a restore: the password stored in the backup file
// named by RestoreSourcePath, not the one in use, checked as the logins check
// theirs. Shown modally; RestorePasswordOk tells the caller the outcome. The
// backup file is only read.
class frmLogin3 : public CentredDialog {
    Q_OBJECT
public:
    explicit frmLogin3(QWidget* parent = nullptr);
    ~frmLogin3() override;

    void cmdOK_Click();
    void cmdCancel_Click() { reject(); }

    // Cancel, Escape and the window's close button all end here.
    void reject() override;

private:
    void Form_Load();
    void CloseConnection();

    QLineEdit* txtPassword_;
    std::shared_ptr<db::Database> database_;
    std::unique_ptr<db::Recordset> password_;
};

}  // namespace bv
