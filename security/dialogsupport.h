#pragma once

#include <QDialog>
#include <QLineEdit>

namespace bv {

// A password box: one "*" per character, at most `maxLength` characters.
QLineEdit* MakePasswordBox(const QString& name, int maxLength, QWidget* parent);

// Centres a window on its screen (the dialogs do it each time they become active).
void CentreOnScreen(QWidget* window);

// The program's small dialogs: centred whenever they become active. Enter
// presses the default button (OK) and Escape closes, as a person expects.
class CentredDialog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    bool event(QEvent* e) override;
};

}  // namespace bv
