// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's warning line. The login window prints the initial
// password for anyone to read, so while it still opens the list the window
// says so on a line of its own, below the panels, where the tips and the
// clock never cover it. Escape at the forced change keeps it in view.
#include <QLabel>
#include <QPalette>

#include "store/masterpassword.h"
#include "ui/formlocker.h"

namespace bv {

QLabel* FormLocker::BuildPasswordWarning(QWidget* parent) {
    passwordWarning_ = new QLabel(
        tr("The initial password is still in use: anyone who reads it on the login window can "
           "open this list. Change it with File | Change Password."),
        parent);
    passwordWarning_->setObjectName(QStringLiteral("PasswordWarning"));
    passwordWarning_->setWordWrap(true);
    passwordWarning_->setContentsMargins(12, 6, 12, 6);
    passwordWarning_->setAutoFillBackground(true);
    QPalette colours = passwordWarning_->palette();
    colours.setColor(QPalette::Window, QColor(255, 236, 179));
    colours.setColor(QPalette::WindowText, QColor(90, 50, 0));
    passwordWarning_->setPalette(colours);
    passwordWarning_->setVisible(false);
    return passwordWarning_;
}

void FormLocker::ShowPasswordWarning() {
    bool initial = false;
    try {
        initial = InitialPasswordStored(*FolderDatabase());
    } catch (const std::exception&) {
        // No list open: nothing to warn about; the failure is shown elsewhere.
    }
    if (initial == passwordWarning_->isVisibleTo(this)) return;
    passwordWarning_->setVisible(initial);
    FitWindowSize();
}

}  // namespace bv
