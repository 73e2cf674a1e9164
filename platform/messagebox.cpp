// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messagebox.h"

#include <cstdio>

#include "platform/msgboxdialog.h"

namespace bv {
namespace {

MsgBoxAnswerer& Answerer() {
    static MsgBoxAnswerer answerer;
    return answerer;
}

MsgBoxAnswerer& Dialog() {
    static MsgBoxAnswerer dialog;
    return dialog;
}

QString& AppTitle() {
    static QString title = QStringLiteral("Brackenvale");
    return title;
}

// No window to show the box in: the text goes where a person running the
// program from a terminal sees it, and the answer is the harmless one.
MsgAnswer WriteToStderr(const MsgBoxCall& call) {
    const MsgAnswer answer = call.buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::OK;
    QString line = call.title + QStringLiteral(": ") + call.text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (call.buttons == MsgButtons::YesNo) line += QStringLiteral(" [answered No]");
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    return answer;
}

}  // namespace

void SetApplicationTitle(const QString& title) {
    AppTitle() = title;
}
QString ApplicationTitle() {
    return AppTitle();
}
void SetMsgBoxAnswerer(MsgBoxAnswerer answerer) {
    Answerer() = std::move(answerer);
}
void SetMsgBoxDialog(MsgBoxAnswerer dialog) {
    Dialog() = std::move(dialog);
}

MsgAnswer MsgBox(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon) {
    return MsgBox(nullptr, text, title, buttons, icon);
}

MsgAnswer MsgBox(QWidget* parent, const QString& text, const QString& title, MsgButtons buttons,
                 MsgIcon icon) {
    const MsgBoxCall call{text, title.isEmpty() ? ApplicationTitle() : title, buttons, icon,
                          parent};
    if (Answerer()) return Answerer()(call);
    if (Dialog()) return Dialog()(call);
    return WriteToStderr(call);
}

}  // namespace bv
