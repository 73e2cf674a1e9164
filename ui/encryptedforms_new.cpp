// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/messagebox.h"
#include "platform/widgets/pickers.h"
#include "security/dialogs/dialoglook.h"
#include "ui/encryptedforms.h"

namespace bv {

// Lays out a heading, a path field with a Browse button beside it, two secret boxes and
// Create/Cancel buttons; the path field starts with the focus.
NewEncryptedFolderForm::NewEncryptedFolderForm(QWidget* parent) : CentredDialog(parent) {
    setObjectName(QStringLiteral("NewEncryptedFolderForm"));
    setWindowTitle(tr("New Encrypted Folder"));

    auto* layout = new QVBoxLayout(this);
    auto* heading =
        new QLabel(tr("Enter the path of the new folder, which must not exist yet, and choose its "
                      "password."),
                   this);
    heading->setWordWrap(true);
    layout->addWidget(heading);

    txtPath_ = new QLineEdit(this);
    txtPath_->setObjectName(QStringLiteral("txtPath"));
    // The path field gets room for about 40 average characters. With stretch 1 in its row, it also
    // takes the width the Browse button leaves.
    txtPath_->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    auto* cmdBrowse = new QPushButton(tr("&Browse…"), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(txtPath_, 1);
    pathRow->addWidget(cmdBrowse);
    txtPassword_ = MakeSecretBox(QStringLiteral("txtPassword"), this);
    txtAgain_ = MakeSecretBox(QStringLiteral("txtAgain"), this);

    auto* form = new QFormLayout;
    auto* pathLabel = new QLabel(tr("&Folder:"), this);
    // The buddy lets the &F shortcut on the label move the focus to the path field.
    pathLabel->setBuddy(txtPath_);
    form->addRow(pathLabel, pathRow);
    form->addRow(tr("&Password:"), txtPassword_);
    form->addRow(tr("Password &again:"), txtAgain_);
    layout->addLayout(form);

    const OkCancel buttons = AddOkCancel(this, layout);
    buttons.ok->setText(tr("&Create"));
    DressLikeTheMainWindow(this, layout);

    // The fields first, then the button that fills the path.
    setTabOrder(txtPath_, txtPassword_);
    setTabOrder(txtPassword_, txtAgain_);
    setTabOrder(txtAgain_, cmdBrowse);
    setTabOrder(cmdBrowse, buttons.ok);
    setTabOrder(buttons.ok, buttons.cancel);
    txtPath_->setFocus();

    connect(cmdBrowse, &QPushButton::clicked, this, &NewEncryptedFolderForm::cmdBrowse_Click);
    connect(buttons.ok, &QPushButton::clicked, this, &NewEncryptedFolderForm::cmdCreate_Click);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Only the two password fields are wiped; the path is left as it is.
NewEncryptedFolderForm::~NewEncryptedFolderForm() {
    TakeSecret(txtPassword_);
    TakeSecret(txtAgain_);
}

// Surrounding spaces are trimmed, so a path made only of spaces counts as missing.
QString NewEncryptedFolderForm::Path() const {
    return txtPath_->text().trimmed();
}

// The repeat is wiped and discarded; after acceptance it equals the password.
QByteArray NewEncryptedFolderForm::TakePassword() {
    TakeSecret(txtAgain_);
    return TakeSecret(txtPassword_);
}

// The path is checked before the passwords, so a missing path leaves both passwords as typed.
void NewEncryptedFolderForm::cmdCreate_Click() {
    if (Path().isEmpty()) {
        MsgBox(this, tr("Please enter the path of the new encrypted folder."), windowTitle(),
               MsgButtons::OK, MsgIcon::Exclamation);
        txtPath_->setFocus();
        return;
    }
    if (!AcceptPasswordPair(txtPassword_, txtAgain_, windowTitle())) return;
    accept();
}

void NewEncryptedFolderForm::cmdBrowse_Click() {
    // The new folder must not exist, so the picker chooses the one it goes in.
    QString parentFolder = shell::BrowseForFolder(
        this, tr("Choose the folder in which to make the new encrypted folder."));
    // An empty answer means the picker was cancelled: the field keeps what was typed.
    if (parentFolder.isEmpty()) return;
    if (!parentFolder.endsWith(QLatin1Char('/'))) parentFolder += QLatin1Char('/');
    const QString typed = txtPath_->text().trimmed();
    // lastIndexOf gives -1 when the typed text has no slash, so the whole text becomes the name.
    // Text ending in a slash leaves the name empty. For example, parent /home/u and typed
    // old/secret give /home/u/secret.
    const QString name = typed.mid(typed.lastIndexOf(QLatin1Char('/')) + 1);
    // With /home/u/ (8 characters) and the name secret, the selection below starts at 8 and is 6
    // long, covering just the name.
    txtPath_->setText(parentFolder + name);
    // The name is what the user still has to type, or may change.
    txtPath_->setSelection(parentFolder.size(), name.size());
    txtPath_->setFocus();
}

}  // namespace bv
