// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "security/dialogs/dialoglook.h"
#include "ui/encryptedforms.h"

namespace bv {

// Lays out the heading, a red problem line, the password box, the keyring check box, and the
// OK/Cancel pair renamed Unlock and Skip.
UnlockEncryptedForm::UnlockEncryptedForm(const QString& folder, const QString& place,
                                         const QString& problem, QWidget* parent)
    : CentredDialog(parent) {
    setObjectName(QStringLiteral("UnlockEncryptedForm"));
    setWindowTitle(tr("Unlock Encrypted Folder"));

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(
        tr("Enter the password of the encrypted folder %1 at %2.").arg(folder, place), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    heading->setWordWrap(true);
    heading->setTextFormat(Qt::PlainText);
    layout->addWidget(heading);

    lblProblem_ = new QLabel(problem, this);
    lblProblem_->setObjectName(QStringLiteral("lblProblem"));
    lblProblem_->setWordWrap(true);
    lblProblem_->setTextFormat(Qt::PlainText);
    // Only this label's palette changes, so the red applies to its text alone.
    QPalette red = lblProblem_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblProblem_->setPalette(red);
    // With no problem the line is hidden rather than shown empty.
    lblProblem_->setVisible(!problem.isEmpty());
    layout->addWidget(lblProblem_);

    txtPassword_ = MakeSecretBox(QStringLiteral("txtPassword"), this);
    txtPassword_->setMinimumWidth(fontMetrics().averageCharWidth() * 30);
    auto* form = new QFormLayout;
    form->addRow(tr("&Password:"), txtPassword_);
    layout->addLayout(form);
    chkRemember_ = new QCheckBox(tr("&Remember in the keyring"), this);
    chkRemember_->setObjectName(QStringLiteral("chkRemember"));
    layout->addWidget(chkRemember_);

    const OkCancel buttons = AddOkCancel(this, layout);
    buttons.ok->setText(tr("&Unlock"));
    buttons.ok->setObjectName(QStringLiteral("cmdUnlock"));
    buttons.cancel->setText(tr("&Skip"));
    buttons.cancel->setObjectName(QStringLiteral("cmdSkip"));
    DressLikeTheMainWindow(this, layout);
    txtPassword_->setFocus();

    connect(buttons.ok, &QPushButton::clicked, this, &UnlockEncryptedForm::cmdUnlock_Click);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Wipes the password whether or not TakePassword already did.
UnlockEncryptedForm::~UnlockEncryptedForm() {
    TakeSecret(txtPassword_);
}

// An empty password is refused in the problem line rather than in a message box, and the dialog
// stays open. The refusal replaces any problem passed in and shows the line even if it was hidden.
void UnlockEncryptedForm::cmdUnlock_Click() {
    if (txtPassword_->text().isEmpty()) {
        lblProblem_->setText(tr("Please enter the password."));
        lblProblem_->show();
        txtPassword_->setFocus();
        return;
    }
    accept();
}

// Read after exec returns; the box is unchecked unless the user ticked it.
bool UnlockEncryptedForm::Remember() const {
    return chkRemember_->isChecked();
}

// A second call gives an empty array, since the first one cleared the field.
QByteArray UnlockEncryptedForm::TakePassword() {
    return TakeSecret(txtPassword_);
}

}  // namespace bv
