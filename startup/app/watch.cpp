// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/app/watch.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <utility>

#include "hiding/commandguard.h"
#include "hiding/hidecommands.h"
#include "hiding/windowlesslist.h"
#include "platform/database.h"
#include "platform/filelock.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/translations.h"
#include "platform/widgets/dialogsupport.h"
#include "platform/widgets/instances.h"
#include "startup/commandline.h"
#include "startup/mailbox.h"
#include "startup/watchoption.h"
#include "store/folderdb.h"
#include "store/folderrow.h"
#include "store/location.h"
#include "ui/outcomewords.h"

namespace bv {
namespace {

// How often a running watcher looks whether the option is still on.
constexpr int kOptionCheckMs = 2000;

// Each folder with why it stayed, one a line.
QString WhatStayed(const QStringList& folders) {
    return QCoreApplication::translate("bv::Watch",
                                       "These listed folders are in use or could not be hidden, "
                                       "so they stay visible:") +
           QStringLiteral("\n") + folders.join(QLatin1Char('\n'));
}

// SIGTERM (the end of the session) turned into an event of the loop.
int termPipe[2] = {-1, -1};
void OnTerm(int) {
    const char c = 1;
    (void)!::write(termPipe[1], &c, 1);
}

}  // namespace

AwayWalk HideAllWhileAway(const StoreLocation& location) {
    AwayWalk walk;
    if (!HideAllOnLockWanted()) return walk;
    try {
        db::Workspace& workspace = db::Workspace::Default();
        const std::shared_ptr<db::Database> database = OpenFolderList(location, workspace);
        // Closed however the walk ends.
        const std::unique_ptr<db::Database, void (*)(db::Database*)> closing(
            database.get(), [](db::Database* opened) { opened->Close(); });
        WindowlessList list(location, workspace, database);
        CommandGuard guard(ShowFailure);
        // Every message of the walk goes where the watcher's boxes go: the log.
        const WalkOutcome outcome = HideCommands(list, guard).HideAll(ShownReporter(nullptr));
        for (const FolderOutcome& folder : outcome.folders)
            if (folder.Told()) {
                walk.stayedVisible << folder.path;
                walk.reasons << ReasonOf(folder);
            }
        walk.ran = true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brackenvale --watch: %s\n", e.what());
        return walk;
    }
    WriteMailbox(RefreshRequest);
    return walk;
}

Watcher::Watcher(StoreLocation location, const QDBusConnection& session,
                 const QDBusConnection& system, QObject* parent)
    : QObject(parent), location_(std::move(location)), session_(session), events_(session, system) {
    connect(&events_, &SessionEvents::Away, this, &Watcher::WalkAway);
    auto* option = new QTimer(this);
    option->setInterval(kOptionCheckMs);
    connect(option, &QTimer::timeout, this, [this] {
        if (!HideAllOnLockWanted()) Q_EMIT OptionTurnedOff();
    });
    option->start();
}

void Watcher::WalkAway(const QString& why) {
    if (walking_) {
        again_ = true;
        return;
    }
    walking_ = true;
    AwayWalk walk = HideAllWhileAway(location_);
    while (again_) {
        again_ = false;
        walk = HideAllWhileAway(location_);
    }
    walking_ = false;
    // Once the folders are hidden, every window of the program closes as
    // File | Exit does (a window busy with a command when that ends), so
    // whoever comes back meets the password first. Before the sleep delay
    // goes: the machine sleeps with the windows closed. Not while the option
    // is off: then no walk ran.
    if (walk.ran || HideAllOnLockWanted()) AskInstancesToEnd();
    events_.WalkDone();
    if (!walk.stayedVisible.isEmpty()) {
        const QString summary = QCoreApplication::translate("bv::Watch", "Folders left in view");
        const QString body = WhatStayed(walk.reasons);
        if (!NotifyDesktop(session_, summary, body))
            std::fprintf(stderr, "brackenvale --watch (%s): %s\n", qPrintable(why),
                         qPrintable(body));
    }
    Q_EMIT Walked(walk);
}

int RunWatcher(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    LoadTranslations();
    // No window yet: a documents folder that had to be guessed is told on
    // standard error.
    const DocumentsFolderFound documents = GetDocumentsPath();
    if (!documents.problem.isEmpty()) MsgBox(documents.problem);
    QDir::setCurrent(paths::HomeFolder());
    if (!HideAllOnLockWanted()) return 0;
    // One watcher a session: a second start ends at once.
    const FileLock one(InstanceFolder() + QStringLiteral("/watch.lock"), 0);
    if (!one.Locked()) return 0;
    // No window to show a box in: every message of the walk goes to the log.
    SetMsgBoxAnswerer([](const MsgBoxCall& call) {
        std::fprintf(stderr, "brackenvale --watch: %s\n", qPrintable(call.text));
        return MsgAnswer::OK;
    });
    const QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected()) {
        std::fputs("brackenvale --watch: no session bus, so no screen lock can be heard\n", stderr);
        return 1;
    }
    Watcher watcher(StoreLocation{documents.path}, session, QDBusConnection::systemBus());
    QObject::connect(&watcher, &Watcher::OptionTurnedOff, &app, &QCoreApplication::quit);
    // At logout the session manager ends us: the walk runs before we go.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, termPipe) == 0) {
        auto* term = new QSocketNotifier(termPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(term, &QSocketNotifier::activated, &app, [&] {
            watcher.WalkAway(QStringLiteral("the session ends"));
            QCoreApplication::quit();
        });
        ::signal(SIGTERM, OnTerm);
    }
    return app.exec();
}

}  // namespace bv
