// SPDX-License-Identifier: GPL-3.0-or-later
#include "security/dialogs/frmlogin2.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/database.h"
#include "platform/error.h"
#include "platform/events.h"
#include "platform/messagebox.h"
#include "security/cipher.h"
#include "security/dialogs/dialoglook.h"
#include "security/dialogs/frmchangepassword.h"
#include "security/dialogs/passwordentry.h"
#include "startup/commandline.h"
#include "startup/state.h"
#include "store/folderdb.h"
#include "store/listidentity.h"
#include "store/location.h"
#include "store/statements.h"

namespace bv {
namespace {}  // namespace

frmLogin2::frmLogin2(std::function<void()> openHideDialog, QWidget* parent)
    : CentredDialog(parent), openHideDialog_(std::move(openHideDialog)) {
    setObjectName(QStringLiteral("frmLogin2"));
    setWindowTitle(tr("Hide Folder"));

    auto* layout = new QVBoxLayout(this);
    auto* signIn = new QLabel(tr("Sign in to Brackenvale:"), this);
    signIn->setObjectName(QStringLiteral("lblLabels"));
    layout->addWidget(signIn);
    auto* prompt = new QLabel(tr("Password:"), this);
    prompt->setObjectName(QStringLiteral("lblPassword"));
    layout->addWidget(prompt);
    txtPassword_ = MakePasswordBox(QStringLiteral("txtPassword"), 0, this);
    layout->addWidget(txtPassword_);
    label1_ = new QLabel(tr("( Default password is:  47251 )"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(label1_);

    const OkCancel buttons = AddOkCancel(this, layout);
    DressLikeTheMainWindow(this, layout);
    connect(buttons.ok, &QPushButton::clicked, this, &frmLogin2::cmdOK_Click);
    connect(buttons.cancel, &QPushButton::clicked, this, &frmLogin2::cmdCancel_Click);

    Form_Load();
}

frmLogin2::~frmLogin2() {
    CloseConnection();
}

// A hide request may be the program's very first start: the list is set up
// as a normal first start sets it up.
void frmLogin2::Form_Load() {
    try {
        ProvisionFolderStore();
        database_ = OpenFolderList(db::Workspace::Default());
        LoadListIdentity(*database_);
        txtPassword_->setMaxLength(46);
        password_ =
            database_->OpenRecordset(sql::MasterPassword(), db::dbOpenDynaset, db::dbReadOnly);
        OfferInitialPassword(*password_, label1_, txtPassword_);
    } catch (const std::exception& e) {
        label1_->show();
        MsgBox(HandlerErrorText(e, 55));
    }
}

void frmLogin2::cmdOK_Click() {
    bool accepted = false;
    try {
        accepted = AcceptTypedPassword(password_.get(), txtPassword_->text());
    } catch (const std::exception& e) {
        MsgBox(HandlerErrorText(e, 54));
        return;
    }
    if (!accepted) {
        RefuseTypedPassword(txtPassword_);
        return;
    }
    // The login goes before the hide dialog comes: that dialog holds a
    // connection of its own and keeps the process alive.
    hide();
    CloseConnection();
    close();
    // No folder is ever hidden under the password printed on the login: it
    // is changed first, as after a first login in the main window, and
    // leaving the change ends the request with nothing moved.
    if (State().DefaultPasswordInUse) {
        frmChangePassword change;
        change.exec();
        if (!change.Changed()) return EndProgram();
    }
    try {
        if (openHideDialog_) openHideDialog_();
    } catch (const std::exception& e) {
        MsgBox(HandlerErrorText(e, 54));
        EndProgram();
    }
}

void frmLogin2::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) return cmdCancel_Click();
    CentredDialog::keyPressEvent(e);
}

void frmLogin2::cmdCancel_Click() {
    close();
    EndProgram();
}

void frmLogin2::CloseConnection() {
    CloseQuietly(password_, database_);
}

}  // namespace bv
