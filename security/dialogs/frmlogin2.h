// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include "platform/widgets/dialogsupport.h"

class QLabel;

namespace bv {

namespace db {
class Database;
class Recordset;
}  // namespace db

// The short login of a hide request from the file manager's context menu. It
// sets up the list when there is none, checks the password as frmLogin does
// (cipher texts compared, never decrypted) and, on success, closes, has the
// initial password changed when it was the one typed, and opens the hide
// dialog through `openHideDialog`. Cancel, here or in the change, ends the
// program.
class frmLogin2 : public CentredDialog {
    Q_OBJECT
public:
    explicit frmLogin2(std::function<void()> openHideDialog, QWidget* parent = nullptr);
    ~frmLogin2() override;

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    // Escape is Cancel here, and Cancel ends the program.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Form_Load();
    void CloseConnection();

    std::function<void()> openHideDialog_;
    QLineEdit* txtPassword_;
    QLabel* label1_;
    std::shared_ptr<db::Database> database_;
    std::unique_ptr<db::Recordset> password_;
};

}  // namespace bv
