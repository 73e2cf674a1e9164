// SPDX-License-Identifier: GPL-3.0-or-later
#include "security/dialogs/logindialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "platform/database.h"
#include "platform/error.h"
#include "platform/events.h"
#include "platform/messagebox.h"
#include "security/dialogs/dialoglook.h"
#include "security/dialogs/passwordentry.h"
#include "store/folderdb.h"
#include "store/listidentity.h"

namespace bv {

LoginDialog::LoginDialog(StoreLocation location, QWidget* parent)
    : CentredDialog(parent), layout_(new QVBoxLayout(this)), location_(std::move(location)) {}

void LoginDialog::Accept(const Session& accepted) {
    session_ = accepted;
    session_.location = location_;
}

LoginDialog::~LoginDialog() {
    CloseConnection();
}

QLineEdit* LoginDialog::AddPasswordBox() {
    txtPassword_ = MakePasswordBox(QStringLiteral("txtPassword"), 0, this);
    layout_->addWidget(txtPassword_);
    return txtPassword_;
}

void LoginDialog::AddButtons() {
    const OkCancel buttons = AddOkCancel(this, layout_);
    DressLikeTheMainWindow(this, layout_);
    connect(buttons.ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(buttons.cancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void LoginDialog::OpenOwnList(QLabel* note) {
    ProvisionFolderStore(location_);
    database_ = OpenFolderList(location_, db::Workspace::Default());
    LoadListIdentity(*database_);
    txtPassword_->setMaxLength(46);
    OfferInitialPassword(*database_, note, txtPassword_);
}

void LoginDialog::ReportListNotOpened(const std::exception& e, int handlerNumber, QLabel* note) {
    note->show();
    loadFailed_ = true;
    CloseConnection();
    MsgBox(this, HandlerErrorText(e, handlerNumber));
    EndProgram();
}

void LoginDialog::CloseConnection() {
    CloseQuietly(database_);
}

void LoginDialog::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) return cmdCancel_Click();
    CentredDialog::keyPressEvent(e);
}

}  // namespace bv
