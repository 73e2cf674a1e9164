// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/desktopdialogs.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/msgboxdialog.h"

namespace bv {
namespace {

QMessageBox::Icon ToQt(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

MsgAnswer ShowMessageBox(const MsgBoxCall& call) {
    // The texts break lines with CR LF; Qt wants a bare line feed.
    QString shown = call.text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(
        ToQt(call.icon), call.title, shown,
        call.buttons == MsgButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
        call.parent ? call.parent : QApplication::activeWindow());
    const int pressed = box.exec();
    if (call.buttons == MsgButtons::OK) return MsgAnswer::OK;
    return pressed == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

}  // namespace

void InstallDesktopDialogs() {
    SetMsgBoxDialog(ShowMessageBox);
}

}  // namespace bv
