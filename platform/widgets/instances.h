// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The running processes of the program and their windows.
//
// Every process listens on a local socket named after its process id in a
// per-user folder (see InstanceFolder). Another process asks it, one request
// and one answer a connection, whether it runs, whether it shows a top-level
// window with a given caption, to bring such a window to the front, and to
// end as File | Exit does. Every
// question waits about a second at most, so a hung process never hangs the
// one that asks.
#include <QString>

namespace bv {

// The folder of the sockets: $XDG_RUNTIME_DIR/brackenvale, or without a
// runtime folder $XDG_STATE_HOME/brackenvale/run (~/.local/state/...). Created
// with mode 0700 when missing, and used only while it is a real folder of the
// user's that no one else may enter; otherwise a private folder of this
// process's own, without a word.
QString InstanceFolder();

// Starts listening for the other processes of the program; needs a running
// application object (the answers come from its event loop). Clears sockets
// left behind by dead processes first. True when listening (also when it
// already was).
bool StartInstanceService();

// Stops listening and removes this process's socket.
void StopInstanceService();

// Whether another live process of the program answers. Sockets nobody
// listens on any more are removed on the way.
bool PrevInstance();

// A visible top-level window of any process of the program (this one
// included) whose caption is exactly `caption`: its handle, "<pid>:<window
// id>", or an empty text when there is none.
QString FindTopLevelWindow(const QString& caption);

// Brings the window of a handle from FindTopLevelWindow to the front: true at
// once when it is already the active window; otherwise asks for it to be
// activated, restores it when minimised (shows it otherwise), and returns
// whether the activation was accepted. False for a handle whose process or
// window is gone. `token`, when given, is an activation token from this
// process's launcher, passed on to the window's process for the request.
bool BringWindowToFront(const QString& handle, const QString& token = QString());

// Asks every process of the program that answers the others (this one too
// when it does) to end as File | Exit does, each once no command of its runs;
// the processes that answer nobody (the screen-lock watcher) are not asked.
void AskInstancesToEnd();

}  // namespace bv
