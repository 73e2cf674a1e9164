// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/messagebox.h"
#include "security/dialogs/dialoglook.h"
#include "ui/encryptedforms.h"

namespace bv {

// Builds a heading, three secret boxes in a form layout and the OK/Cancel buttons; the
// old-password box starts with the focus.
ChangeEncryptedPasswordForm::ChangeEncryptedPasswordForm(const QString& folder, QWidget* parent)
    : CentredDialog(parent) {
    setObjectName(QStringLiteral("ChangeEncryptedPasswordForm"));
    setWindowTitle(tr("Change Encrypted Folder Password"));

    auto* layout = new QVBoxLayout(this);
    auto* heading =
        new QLabel(tr("Enter the password of the encrypted folder %1, then its new password twice.")
                       .arg(folder),
                   this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    heading->setWordWrap(true);
    // Plain text keeps a folder name with markup characters from being drawn as rich text.
    heading->setTextFormat(Qt::PlainText);
    layout->addWidget(heading);

    txtOld_ = MakeSecretBox(QStringLiteral("txtOld"), this);
    // Only the first box is given a width, 30 average characters wide.
    txtOld_->setMinimumWidth(fontMetrics().averageCharWidth() * 30);
    txtNew_ = MakeSecretBox(QStringLiteral("txtNew"), this);
    txtAgain_ = MakeSecretBox(QStringLiteral("txtAgain"), this);
    auto* form = new QFormLayout;
    form->addRow(tr("&Password:"), txtOld_);
    form->addRow(tr("&New password:"), txtNew_);
    form->addRow(tr("New password &again:"), txtAgain_);
    layout->addLayout(form);

    const OkCancel buttons = AddOkCancel(this, layout);
    DressLikeTheMainWindow(this, layout);
    txtOld_->setFocus();
    connect(buttons.ok, &QPushButton::clicked, this, &ChangeEncryptedPasswordForm::cmdOK_Click);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Clears all three fields whether or not the Take functions already did; clearing an empty field
// again changes nothing.
ChangeEncryptedPasswordForm::~ChangeEncryptedPasswordForm() {
    TakeSecret(txtOld_);
    TakeSecret(txtNew_);
    TakeSecret(txtAgain_);
}

// The old password is checked on its own. A refusal here leaves every field as typed, unlike the
// pair check below, which wipes the two new ones.
void ChangeEncryptedPasswordForm::cmdOK_Click() {
    if (txtOld_->text().isEmpty()) {
        MsgBox(this, tr("Please enter the password the folder has now."), windowTitle(),
               MsgButtons::OK, MsgIcon::Exclamation);
        txtOld_->setFocus();
        return;
    }
    if (!AcceptPasswordPair(txtNew_, txtAgain_, windowTitle())) return;
    accept();
}

QByteArray ChangeEncryptedPasswordForm::TakeOldPassword() {
    return TakeSecret(txtOld_);
}

// The repeat is wiped and discarded: once accepted it equals the new password, so only one copy is
// returned.
QByteArray ChangeEncryptedPasswordForm::TakeNewPassword() {
    TakeSecret(txtAgain_);
    return TakeSecret(txtNew_);
}

}  // namespace bv
