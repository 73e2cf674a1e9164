// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/displaycheck.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace bv {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QList<HeldMessage>& Held() {
    static QList<HeldMessage> messages;
    return messages;
}

// Qt's own complaints about the display are left unsaid: the one line says it.
void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(kNoDisplayLine, stderr);
        std::fflush(stderr);
        // Qt aborts when a fatal handler returns; nothing of the half-made
        // application object may run its destructors either.
        std::_Exit(1);
    }
    Held().append({type, QByteArray(context.category ? context.category : "default"), text});
}

}  // namespace

DisplayConnectHold::DisplayConnectHold() : previous_(qInstallMessageHandler(Hold)), held_(true) {}

void DisplayConnectHold::Release() {
    if (!held_) return;
    held_ = false;
    qInstallMessageHandler(previous_);
    const QList<HeldMessage> messages = std::exchange(Held(), {});
    for (const HeldMessage& m : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
}

}  // namespace bv
