// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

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

}  // namespace bv::test
