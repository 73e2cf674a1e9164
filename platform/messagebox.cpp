#include "platform/messagebox.h"

#include <QApplication>
#include <QMessageBox>

namespace bv {
namespace {

MsgBoxAnswerer& Answerer() {
    static MsgBoxAnswerer answerer;
    return answerer;
}

QString& AppTitle() {
    static QString title = QStringLiteral("Brackenvale");
    return title;
}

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

MsgAnswer MsgBox(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon) {
    MsgBoxCall call{text, title.isEmpty() ? ApplicationTitle() : title, buttons, icon};
    if (Answerer()) return Answerer()(call);

    // The texts break lines with CR LF; Qt wants a bare line feed.
    QString shown = call.text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(
        ToQt(icon), call.title, shown,
        buttons == MsgButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
        QApplication::activeWindow());
    const int pressed = box.exec();
    if (buttons == MsgButtons::OK) return MsgAnswer::OK;
    return pressed == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

}  // namespace bv
