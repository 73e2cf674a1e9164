// SPDX-License-Identifier: GPL-3.0-or-later
// The option that hides every listed folder when the user walks away.
#include <QCoreApplication>
#include <QProcess>

#include "platform/messagebox.h"
#include "startup/watchoption.h"
#include "ui/formlocker.h"
#include "ui/watchstarter.h"

namespace bv {
namespace {

void StartDetached(const QString& program) {
    QProcess::startDetached(program, {QStringLiteral("--watch")});
}

WatcherStarter& Starter() {
    static WatcherStarter starter = StartDetached;
    return starter;
}

}  // namespace

void SetWatcherStarter(WatcherStarter starter) {
    Starter() = starter ? std::move(starter) : WatcherStarter(StartDetached);
}

void FormLocker::SetHideAllOnLock(bool on) {
    const QString program = QCoreApplication::applicationFilePath();
    const QString failed = SetHideAllOnLockWanted(on, program);
    if (!failed.isEmpty())
        MsgBox(this,
               tr("The entry that starts the watcher with every session could not be written "
                  "or removed.\n\n%1")
                   .arg(failed),
               tr("Warning"), MsgButtons::OK, MsgIcon::Exclamation);
    // On: the watcher starts now (a second one ends at once). Off: the
    // running one sees the option off and ends.
    if (on) Starter()(program);
    mnuHideAllOnLock_->setChecked(HideAllOnLockWanted());
}

}  // namespace bv
