// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding the program's windows and answering its modal dialogs in GUI tests.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "security/cipher.h"
#include "security/dialogs/frmchangepassword.h"

namespace bv::test {

// The stored form of a master password.
inline QString Stored(const QString& password) {
    return EncryptText(password, CipherKind::Master);
}

// The first visible top-level window of a kind, or none.
template <typename T>
T* TopLevel() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
    return nullptr;
}

// Fills in and confirms the change-password dialog whenever it comes up
// (it is modal, so the test answers it from the event loop); a null
// password cancels it instead.
class ChangeDialogAnswerer {
public:
    explicit ChangeDialogAnswerer(const QString& password) {
        QObject::connect(&timer_, &QTimer::timeout, [this, password] {
            auto* dialog = qobject_cast<frmChangePassword*>(QApplication::activeModalWidget());
            if (!dialog) return;
            ++answered_;
            if (password.isNull()) return dialog->cmdCancel_Click();
            dialog->findChild<QLineEdit*>(QStringLiteral("txtUserName"))->setText(password);
            dialog->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(password);
            dialog->cmdOK_Click();
        });
        timer_.start(5);
    }
    int Answered() const { return answered_; }

private:
    QTimer timer_;
    int answered_ = 0;
};

}  // namespace bv::test
