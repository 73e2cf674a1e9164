// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sessionevents.h"

#include <unistd.h>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QVariantMap>

namespace bv {
namespace {

const QString kLogin = QStringLiteral("org.freedesktop.login1");
const QString kLoginPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
constexpr int kCallMs = 2000;  // a bus that does not answer must not hold the watcher

// login1's object of the session this process belongs to; empty when none.
QString OwnSessionPath(const QDBusConnection& system) {
    QDBusMessage call = QDBusMessage::createMethodCall(kLogin, kLoginPath, kManager,
                                                       QStringLiteral("GetSessionByPID"));
    call << quint32(::getpid());
    const QDBusReply<QDBusObjectPath> reply = system.call(call, QDBus::Block, kCallMs);
    return reply.isValid() ? reply.value().path() : QString();
}

}  // namespace

SessionEvents::SessionEvents(const QDBusConnection& session, const QDBusConnection& system,
                             QObject* parent)
    : QObject(parent), system_(system) {
    // Any sender and any path: each desktop sends from its own.
    for (const char* saver : {"org.freedesktop.ScreenSaver", "org.gnome.ScreenSaver",
                              "org.mate.ScreenSaver", "org.cinnamon.ScreenSaver"})
        QDBusConnection(session).connect(QString(), QString(), QString::fromLatin1(saver),
                                         QStringLiteral("ActiveChanged"), this,
                                         SLOT(ScreenSaverActive(bool)));
    if (!system_.isConnected()) return;
    const QString own = OwnSessionPath(system_);
    if (!own.isEmpty())
        system_.connect(kLogin, own, QStringLiteral("org.freedesktop.login1.Session"),
                        QStringLiteral("Lock"), this, SLOT(SessionLocked()));
    hearsLogin_ = system_.connect(kLogin, kLoginPath, kManager, QStringLiteral("PrepareForSleep"),
                                  this, SLOT(SleepComing(bool))) &&
                  !own.isEmpty();
    TakeSleepDelay();
}

SessionEvents::~SessionEvents() = default;

void SessionEvents::ScreenSaverActive(bool active) {
    if (active) Q_EMIT Away(QStringLiteral("the screen locked"));
}

void SessionEvents::SessionLocked() {
    Q_EMIT Away(QStringLiteral("the session locked"));
}

void SessionEvents::SleepComing(bool start) {
    sleepComing_ = start;
    if (!start) return TakeSleepDelay();  // awake again: the next sleep waits for us too
    Q_EMIT Away(QStringLiteral("the machine goes to sleep"));
}

void SessionEvents::WalkDone() {
    // Closing it lets a waiting machine sleep. login1 takes no new delay
    // while it prepares the sleep, so the next is taken at the wake.
    if (sleepComing_) {
        sleepDelay_ = QDBusUnixFileDescriptor();
        return;
    }
    TakeSleepDelay();
}

void SessionEvents::TakeSleepDelay() {
    if (!system_.isConnected() || sleepDelay_.isValid()) return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kLogin, kLoginPath, kManager, QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep") << QStringLiteral("Brackenvale")
         << QStringLiteral("Hiding the listed folders") << QStringLiteral("delay");
    const QDBusReply<QDBusUnixFileDescriptor> reply = system_.call(call, QDBus::Block, kCallMs);
    if (reply.isValid()) sleepDelay_ = reply.value();
}

bool NotifyDesktop(const QDBusConnection& session, const QString& summary, const QString& body) {
    if (!session.isConnected()) return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    call << QStringLiteral("Brackenvale") << quint32(0)
         << QStringLiteral("org.brackenvale.Brackenvale") << summary << body << QStringList()
         << QVariantMap() << qint32(-1);
    // Events go on while waiting: the service may live in this very process.
    const QDBusMessage reply = QDBusConnection(session).call(call, QDBus::BlockWithGui, kCallMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace bv
