// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>

#include "platform/handlerfailure.h"

class QBoxLayout;
class QPushButton;

// What the program's windows share, so that every window behaves alike.
namespace bv {

// A password box: one "*" per character, at most `maxLength` characters.
QLineEdit* MakePasswordBox(const QString& name, int maxLength, QWidget* parent);

// The OK (default) and Cancel buttons, side by side at the end of `layout`.
struct OkCancel {
    QPushButton* ok;
    QPushButton* cancel;
};
OkCancel AddOkCancel(QDialog* dialog, QBoxLayout* layout);

// The box of a handler's failure: its text with OK and its icon, under the
// application title; a box of `window` when given.
void ShowFailure(const HandlerFailure& failure);
void ShowFailureIn(QWidget* window, const HandlerFailure& failure);

// Centres a window on its screen (the dialogs do it each time they become active).
void CentreOnScreen(QWidget* window);

// How wide a window must be for the window manager to show its whole caption
// beside the title bar's icon and buttons.
int CaptionFitWidth(const QWidget* window);

// The program's small dialogs: centred whenever they become active, and
// never so narrow that the window manager cuts their caption. Enter
// presses the default button (OK) and Escape closes, as a person expects.
class CentredDialog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    bool event(QEvent* e) override;
};

// The hourglass while the program works: the wait cursor on `window` and, when
// given, on the button that started the work, for as long as this lives. The
// cursors come back on leaving the scope, by return or by exception: the
// window's own (or none), and the button's own or else the pointing hand the
// program's buttons show.
class BusyPointer {
public:
    explicit BusyPointer(QWidget* window, QWidget* button = nullptr);
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    // The work may close either of them.
    QPointer<QWidget> window_;
    QPointer<QWidget> button_;
    bool windowHadCursor_ = false;
    bool buttonHadCursor_ = false;
    QCursor windowCursor_;
    QCursor buttonCursor_;
};

}  // namespace bv
