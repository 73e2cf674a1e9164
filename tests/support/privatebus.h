// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <poll.h>
#include <unistd.h>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <vector>

namespace bv::test {

// A session bus of the test's own (dbus-daemon), never the desktop's: the
// signals a test sends reach only the watcher it made. Not connected where
// dbus-daemon is missing.
class PrivateBus {
public:
    PrivateBus() {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) return;
        daemon_.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                               QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
        // As long as a busy machine takes: a bus that comes late is no
        // reason to skip the test.
        if (!daemon_.waitForStarted(120000)) return;
        const QDeadlineTimer deadline(120000);
        while (!daemon_.canReadLine() && daemon_.state() == QProcess::Running &&
               !deadline.hasExpired())
            daemon_.waitForReadyRead(1000);
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus() {
        for (const QString& name : names_) QDBusConnection::disconnectFromBus(name);
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool Running() const { return !address_.isEmpty(); }
    // A new connection to the bus, as a process of its own would have.
    QDBusConnection Connect() {
        static int connections = 0;  // names stay unique across buses
        names_ << QStringLiteral("private-bus-%1").arg(++connections);
        return QDBusConnection::connectToBus(address_, names_.last());
    }
    // `interface`.ActiveChanged(active), as a screen saver sends it.
    static void SendActiveChanged(QDBusConnection& from, const QString& interface, bool active) {
        QString path = QLatin1Char('/') + interface;
        path.replace(QLatin1Char('.'), QLatin1Char('/'));
        QDBusMessage signal =
            QDBusMessage::createSignal(path, interface, QStringLiteral("ActiveChanged"));
        signal << active;
        from.send(signal);
    }

private:
    QProcess daemon_;
    QString address_;
    QStringList names_;
};

// org.freedesktop.Notifications as a desktop offers it, keeping what it is
// asked to show.
class NotificationsStandIn : public QDBusVirtualObject {
public:
    explicit NotificationsStandIn(QDBusConnection connection) : connection_(connection) {
        connection_.registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"), this);
        connection_.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    ~NotificationsStandIn() override {
        connection_.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        connection_.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    }
    QString introspect(const QString&) const override { return QString(); }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != QLatin1String("Notify")) return false;
        const QVariantList args = message.arguments();
        if (args.size() >= 5)
            bodies << args.at(3).toString() + QLatin1Char('\n') + args.at(4).toString();
        connection.send(message.createReply(QVariant::fromValue(quint32(bodies.size()))));
        return true;
    }

    QStringList bodies;

private:
    QDBusConnection connection_;
};

// org.freedesktop.login1 as systemd-logind offers it on the system bus, for
// a watcher given this bus as its system bus: the session of any process,
// sleep delays handed out as descriptors, and the Lock and PrepareForSleep
// signals on demand. It answers on a thread of its own, since the watcher
// calls it blocking from the test's thread.
class LoginStandIn {
public:
    static inline const QString kService = QStringLiteral("org.freedesktop.login1");
    static inline const QString kPath = QStringLiteral("/org/freedesktop/login1");
    static inline const QString kSessionPath =
        QStringLiteral("/org/freedesktop/login1/session/_31");

    explicit LoginStandIn(PrivateBus& bus) : connection_(bus.Connect()), object_(*this) {
        object_.moveToThread(&thread_);
        thread_.start();
        connection_.registerVirtualObject(kPath, &object_);
        connection_.registerService(kService);
    }
    ~LoginStandIn() {
        connection_.unregisterService(kService);
        connection_.unregisterObject(kPath);
        thread_.quit();
        thread_.wait();
        for (const int fd : delays_) ::close(fd);
    }
    LoginStandIn(const LoginStandIn&) = delete;
    LoginStandIn& operator=(const LoginStandIn&) = delete;

    // Delays asked for so far, and those still held: a delay is held while
    // its descriptor is open anywhere.
    int DelaysTaken() {
        const QMutexLocker lock(&mutex_);
        return int(delays_.size());
    }
    int DelaysHeld() {
        const QMutexLocker lock(&mutex_);
        int held = 0;
        for (const int fd : delays_) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 0) == 0) ++held;
        }
        return held;
    }

    void SendLock() {
        connection_.send(QDBusMessage::createSignal(
            kSessionPath, QStringLiteral("org.freedesktop.login1.Session"),
            QStringLiteral("Lock")));
    }
    void SendPrepareForSleep(bool start) {
        QDBusMessage signal =
            QDBusMessage::createSignal(kPath, QStringLiteral("org.freedesktop.login1.Manager"),
                                       QStringLiteral("PrepareForSleep"));
        signal << start;
        connection_.send(signal);
    }

private:
    class Object : public QDBusVirtualObject {
    public:
        explicit Object(LoginStandIn& owner) : owner_(owner) {}
        QString introspect(const QString&) const override { return QString(); }
        bool handleMessage(const QDBusMessage& message,
                           const QDBusConnection& connection) override {
            if (message.member() == QLatin1String("GetSessionByPID")) {
                connection.send(
                    message.createReply(QVariant::fromValue(QDBusObjectPath(kSessionPath))));
                return true;
            }
            if (message.member() != QLatin1String("Inhibit")) return false;
            // The caller holds the write end; closing it gives the delay back.
            int ends[2];
            if (::pipe(ends) != 0) return false;
            {
                const QMutexLocker lock(&owner_.mutex_);
                owner_.delays_.push_back(ends[0]);
            }
            connection.send(
                message.createReply(QVariant::fromValue(QDBusUnixFileDescriptor(ends[1]))));
            ::close(ends[1]);
            return true;
        }

    private:
        LoginStandIn& owner_;
    };

    QDBusConnection connection_;
    QThread thread_;
    Object object_;
    QMutex mutex_;
    std::vector<int> delays_;  // the read ends
};

}  // namespace bv::test
