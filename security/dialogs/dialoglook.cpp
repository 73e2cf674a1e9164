// SPDX-License-Identifier: GPL-3.0-or-later
#include "security/dialogs/dialoglook.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QPalette>

#include "startup/state.h"

namespace bv {

QColor ThemeBackColor() {
    return State().ThemeBackColor ? QColor::fromRgb(*State().ThemeBackColor)
                                  : QColor(255, 255, 238);
}

void DressLikeTheMainWindow(QDialog* dialog, QBoxLayout* layout) {
    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, ThemeBackColor());
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);
    // The program's icon is the padlock on a folder every window carries.
    auto* picture = new QLabel(dialog);
    picture->setObjectName(QStringLiteral("PadlockPicture"));
    picture->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    picture->setAlignment(Qt::AlignHCenter);
    layout->insertWidget(0, picture);
}

}  // namespace bv
