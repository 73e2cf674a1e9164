// SPDX-License-Identifier: GPL-3.0-or-later
#include "security/dialogs/frmlogin2.h"

#include <QLabel>
#include <QVBoxLayout>
#include <utility>

#include "platform/error.h"
#include "platform/events.h"
#include "platform/handlernumbers.h"
#include "platform/messagebox.h"
#include "security/dialogs/frmchangepassword.h"
#include "security/dialogs/passwordentry.h"

namespace bv {
namespace {}  // namespace

frmLogin2::frmLogin2(StoreLocation location, std::function<void(const Session&)> openHideDialog,
                     QWidget* parent)
    : LoginDialog(std::move(location), parent), openHideDialog_(std::move(openHideDialog)) {
    setObjectName(QStringLiteral("frmLogin2"));
    setWindowTitle(tr("Hide Folder"));

    auto* signIn = new QLabel(tr("Sign in to Brackenvale:"), this);
    signIn->setObjectName(QStringLiteral("lblLabels"));
    layout_->addWidget(signIn);
    auto* prompt = new QLabel(tr("Password:"), this);
    prompt->setObjectName(QStringLiteral("lblPassword"));
    layout_->addWidget(prompt);
    AddPasswordBox();
    label1_ = new QLabel(tr("( Default password is:  47251 )"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    layout_->addWidget(label1_);
    AddButtons();

    Form_Load();
}

// A hide request may be the program's very first start: the list is set up
// as a normal first start sets it up.
void frmLogin2::Form_Load() {
    try {
        OpenOwnList(label1_);
    } catch (const std::exception& e) {
        ReportListNotOpened(e, handler::kShortLoginLoad, label1_);
    }
}

void frmLogin2::cmdOK_Click() {
    std::optional<Session> accepted;
    try {
        accepted = AcceptTypedPassword(database_.get(), txtPassword_->text());
    } catch (const std::exception& e) {
        MsgBox(this, HandlerErrorText(e, handler::kShortLoginOk));
        return;
    }
    if (!accepted) {
        RefuseTypedPassword(txtPassword_);
        return;
    }
    Accept(*accepted);
    // The login goes before the hide dialog comes: that dialog holds a
    // connection of its own and keeps the process alive.
    hide();
    CloseConnection();
    close();
    // No folder is ever hidden under the password printed on the login: it
    // is changed first, as after a first login in the main window, and
    // leaving the change ends the request with nothing moved.
    if (session_.DefaultPasswordInUse) {
        frmChangePassword change(session_);
        change.exec();
        if (!change.Changed()) return EndProgram();
    }
    try {
        if (openHideDialog_) openHideDialog_(session_);
    } catch (const std::exception& e) {
        MsgBox(HandlerErrorText(e, handler::kShortLoginOk));
        EndProgram();
    }
}

void frmLogin2::cmdCancel_Click() {
    close();
    EndProgram();
}

}  // namespace bv
