// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace bv {

// How the program's users reach its makers.
namespace support {
inline const QString EmailAddress = QStringLiteral("brackenvale-support@lists.sourceforge.net");
inline const QString Telephone = QStringLiteral("+44 20 7946 0321");
}  // namespace support

// The support dialog: the support e-mail address, ready to be copied. Exit
// only hides it; it stays loaded until the main window closes.
class DialogEmail : public QDialog {
    Q_OBJECT
public:
    explicit DialogEmail(QWidget* mainWindow);

    // Clears the clipboard and puts the address on it; the dialog stays open.
    void OKButton_Click();
    void CancelButton_Click();

protected:
    bool event(QEvent* e) override;

private:
    void Form_Activate();
    void FitButtons(QWidget* label, QPushButton* copy, QPushButton* exit);

    QWidget* mainWindow_;
    QLineEdit* Text1_ = nullptr;
};

}  // namespace bv
