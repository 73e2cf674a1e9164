#pragma once

#include <QDialog>
#include <QLineEdit>

class QBoxLayout;
class QPushButton;

namespace bv {

// A password box: one "*" per character, at most `maxLength` characters.
QLineEdit* MakePasswordBox(const QString& name, int maxLength, QWidget* parent);

// The OK (default) and Cancel buttons, side by side at the end of `layout`.
struct OkCancel {
    QPushButton* ok;
    QPushButton* cancel;
};
OkCancel AddOkCancel(QDialog* dialog, QBoxLayout* layout);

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
