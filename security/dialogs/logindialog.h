// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <memory>

#include "platform/widgets/dialogsupport.h"
#include "store/session.h"

class QLabel;
class QVBoxLayout;

namespace bv {

namespace db {
class Database;
}  // namespace db

// What the three logins share: the look of the main window, a password box,
// OK and Cancel, Escape as Cancel, and the stored password read from a list
// (the program's own, or a backup) and closed with the dialog. Each login
// keeps its caption, its labels, its error numbers and what OK and Cancel do.
class LoginDialog : public CentredDialog {
    Q_OBJECT
public:
    ~LoginDialog() override;

    virtual void cmdOK_Click() = 0;
    virtual void cmdCancel_Click() = 0;

    // What the password accepted opened (empty until OK took a password).
    const Session& AcceptedSession() const { return session_; }
    // The list could not be opened at load: that was said, and the start ended.
    bool LoadFailed() const { return loadFailed_; }

protected:
    // `location`: the program's own list, which the login opens; empty for a
    // login that reads another file.
    LoginDialog(StoreLocation location, QWidget* parent);

    // The box, added to the layout where the login has come to.
    QLineEdit* AddPasswordBox();
    // OK and Cancel under what the login added, and the main window's look.
    void AddButtons();

    // The password accepted: the session the login yields, of its list.
    void Accept(const Session& accepted);
    // The program's own list: set up when there is none (as a first start
    // does), opened, its identity read; the box takes 46 characters and is
    // offered the initial password while that is the stored one, the note
    // telling it. Raises as opening and reading do.
    void OpenOwnList(QLabel* note);
    // Says why the list could not be opened, in the box of the login's own
    // handler, and ends the start: no password can be taken without it.
    void ReportListNotOpened(const std::exception& e, int handlerNumber, QLabel* note);

    void CloseConnection();
    void keyPressEvent(QKeyEvent* e) override;

    QVBoxLayout* layout_;
    QLineEdit* txtPassword_ = nullptr;
    std::shared_ptr<db::Database> database_;
    const StoreLocation location_;
    Session session_;
    bool loadFailed_ = false;
};

}  // namespace bv
