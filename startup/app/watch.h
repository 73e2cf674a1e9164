// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <functional>

#include "platform/sessionevents.h"
#include "store/location.h"

namespace bv {

// What one walk at a walk-away left: the folders still in view (in use, or
// refused for another reason; each named once).
struct AwayWalk {
    bool ran = false;  // false: the list could not be opened, or the option is off
    QStringList stayedVisible;
    QStringList reasons;  // one sentence a folder in stayedVisible: it and why it stayed
};

// Hides every listed folder as Hide All does (the same walk: its checks,
// journal, list, traces and the look after it), with no window and no
// password: hiding only makes folders less visible. A running main window is
// told through the refresh request.
AwayWalk HideAllWhileAway(const StoreLocation& location);

// The screen-lock watcher: while "Hide All When the Screen Locks" is on, each
// walk-away the session's buses tell of runs HideAllWhileAway, then asks
// every process of the program to end as File | Exit does (so the list wants
// the master password again), and names the folders left in view in one
// desktop notification (on standard error where no notification service
// runs). Ends when the option is turned off.
class Watcher : public QObject {
    Q_OBJECT
public:
    // `location`: the list whose folders each walk hides.
    Watcher(StoreLocation location, const QDBusConnection& session, const QDBusConnection& system,
            QObject* parent = nullptr);

    // Runs a walk now, as at a walk-away (the end of the session calls it).
    void WalkAway(const QString& why);

    bool HearsLogin() const { return events_.HearsLogin(); }

Q_SIGNALS:
    void Walked(const bv::AwayWalk& walk);
    void OptionTurnedOff();

private:
    const StoreLocation location_;
    QDBusConnection session_;
    SessionEvents events_;
    // A walk lets events in: a walk-away told meanwhile runs once more after.
    bool walking_ = false;
    bool again_ = false;
};

// `brackenvale --watch`: one watcher a session, none while the option is
// off. Returns the process's exit status.
int RunWatcher(int argc, char** argv);

}  // namespace bv

Q_DECLARE_METATYPE(bv::AwayWalk)
