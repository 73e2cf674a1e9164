// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QBoxLayout;
class QDialog;

namespace bv {

// The program's background colour: the theme's when start-up set one, else
// the pale yellow of the main window's panels.
QColor ThemeBackColor();

// Gives a login or password dialog the main window's look: its background
// colour, and the program's padlock picture above the dialog's own controls.
void DressLikeTheMainWindow(QDialog* dialog, QBoxLayout* layout);

}  // namespace bv
