// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace bv {

// "Hide All When the Screen Locks": off until the user turns it on. Kept in
// the registry store, beside the list's identity.
bool HideAllOnLockWanted();

// Turns the option on or off and makes the session follow it: on, the XDG
// autostart entry is written so the watcher starts with every session; off,
// the entry goes (a running watcher sees the option off and ends). Empty when
// done; else why the entry could not be written or removed, a whole sentence
// (the option is set all the same).
QString SetHideAllOnLockWanted(bool wanted, const QString& program);

// The autostart entry and its text for the program at `program`: run by name
// where the desktop finds that name on its path, else by its whole path.
QString WatchAutostartPath();
QByteArray WatchAutostartText(const QString& program);

}  // namespace bv
