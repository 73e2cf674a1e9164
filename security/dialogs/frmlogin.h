// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include "platform/widgets/dialogsupport.h"

class QLabel;
class QPushButton;

namespace bv {

namespace db {
class Database;
class Recordset;
}  // namespace db

// The start-up login. On first start it provisions the folder store; it
// checks the typed password by enciphering it and comparing cipher texts
// (never decrypting) and, on success, opens the main window through
// `openMainWindow` and closes.
class frmLogin : public CentredDialog {
    Q_OBJECT
public:
    explicit frmLogin(std::function<void()> openMainWindow, QWidget* parent = nullptr);
    ~frmLogin() override;

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    // Escape is Cancel here, and Cancel ends the program.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Form_Load();
    void CloseConnection();

    std::function<void()> openMainWindow_;
    QLineEdit* txtPassword_;
    QLabel* label1_;
    std::shared_ptr<db::Database> database_;
    std::unique_ptr<db::Recordset> password_;
};

}  // namespace bv
