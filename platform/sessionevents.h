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
// about to sleep. For sleep a delay is held with login1 while listening, so
// that the work done at Away ends before the machine sleeps. WalkDone gives it
// back only while the machine waits to sleep (then it is taken again at the
// wake); after any other walk it stays held, so a sleep right after a lock
// waits for its walk as well.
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
    // The work of an Away has ended.
    void WalkDone();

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
    bool sleepComing_ = false;  // between PrepareForSleep(true) and the wake
};

// Shows a desktop notification through org.freedesktop.Notifications on the
// session bus; false where no notification service answers.
bool NotifyDesktop(const QDBusConnection& session, const QString& summary, const QString& body);

}  // namespace bv
