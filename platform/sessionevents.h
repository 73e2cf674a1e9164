// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>

namespace bv {

// The moments a user walks away from the desktop, as its buses tell them: a
// screen saver that turns active (the freedesktop, GNOME, MATE and Cinnamon
// ones, whoever sends it), login1's lock of this session, and the machine
// about to sleep. For sleep a delay is asked of login1 while listening, so
// that the work done at Away ends before the machine sleeps; it is given back
// by SleepWorkDone and asked again once the machine is awake.
class SessionEvents : public QObject {
    Q_OBJECT
public:
    // `system` may be a connection that is not connected: then only the
    // screen savers are heard.
    SessionEvents(const QDBusConnection& session, const QDBusConnection& system,
                  QObject* parent = nullptr);
    ~SessionEvents() override;

    // Whether login1 answers on the system bus (its lock and sleep are heard).
    bool HearsLogin() const { return hearsLogin_; }
    void SleepWorkDone();

Q_SIGNALS:
    void Away(const QString& why);

private Q_SLOTS:
    void ScreenSaverActive(bool active);
    void SessionLocked();
    void SleepComing(bool start);

private:
    void TakeSleepDelay();

    QDBusConnection system_;
    QDBusUnixFileDescriptor sleepDelay_;
    bool hearsLogin_ = false;
};

// Shows a desktop notification through org.freedesktop.Notifications on the
// session bus; false where no notification service answers.
bool NotifyDesktop(const QDBusConnection& session, const QString& summary, const QString& body);

}  // namespace bv
