// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start-ups as real processes of the built program, in the
// test's own home (sockets, mailbox and store included), on the offscreen
// platform. The processes never end by themselves here: the test kills them.
#include <signal.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <functional>
#include <list>

#include "platform/widgets/instances.h"
#include "startup/app/watch.h"
#include "startup/mailbox.h"
#include "startup/state.h"
#include "startup/watchoption.h"
#include "store/folderdb.h"
#include "tests/support/testhome.h"

namespace bv {
namespace {

class StartupInstancesTest : public test::HomeTest {
protected:
    ~StartupInstancesTest() override {
        for (QProcess& p : processes_) Kill(p);
    }

    // Starts the program with one argument (none when empty).
    QProcess& Start(const QString& argument = QString()) {
        QProcess& p = processes_.emplace_back();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QStringLiteral(BV_PROGRAM_PATH),
                argument.isEmpty() ? QStringList() : QStringList{argument});
        EXPECT_TRUE(p.waitForStarted(30000)) << p.errorString();
        return p;
    }
    static void Kill(QProcess& p) {
        if (p.state() == QProcess::NotRunning) return;
        ::kill(pid_t(p.processId()), SIGKILL);
        p.waitForFinished(30000);
    }

    // Waits (generously) until `found` holds; false when it never did.
    static bool WaitFor(const std::function<bool()>& found) {
        QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired()) {
            if (found()) return true;
            QCoreApplication::processEvents();
            QThread::msleep(50);
        }
        return found();
    }
    // The window of that caption in any live process of the program.
    static QString WindowOf(const QString& caption) {
        QString handle;
        WaitFor([&] { return !(handle = FindTopLevelWindow(caption)).isEmpty(); });
        return handle;
    }
    static qint64 PidOf(const QString& handle) { return handle.section(':', 0, 0).toLongLong(); }

    std::list<QProcess> processes_;
};

// A second start while a first instance runs: the "Running" box comes up in
// the second process, and the mailbox carries its text only when the main
// window runs. (Texts of 1 to 5 characters stay in the mailbox, so the main
// window's poll does not take them away before the test reads them.)
TEST_F(StartupInstancesTest, ASecondStartShowsRunningAndWritesTheMailbox) {
    ProvisionFolderStore(TestLocation());
    const QString stored = StoredMasterPassword(TestLocation());
    ASSERT_FALSE(stored.isEmpty());
    struct Case {
        const char* what;
        bool mainWindow;  // the first instance shows the main window, else the login
        QString argument;
        QString mailbox;
    };
    const Case cases[] = {
        {"hand-off to the main window", true, QStringLiteral("abc"), QStringLiteral("abc")},
        {"hand-off with its suffix", true, QStringLiteral("xy.....2"), QStringLiteral("xy")},
        {"only the login runs", false, QStringLiteral("abc"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearMailbox();
        QProcess& first = Start(c.mainWindow ? stored + QStringLiteral("....D") : QString());
        const QString firstWindow = WindowOf(c.mainWindow ? MainWindowTitle : LoginWindowTitle);
        ASSERT_FALSE(firstWindow.isEmpty());
        EXPECT_EQ(PidOf(firstWindow), first.processId());

        QProcess& second = Start(c.argument);
        const QString box = WindowOf(QStringLiteral("Running"));
        ASSERT_FALSE(box.isEmpty());
        EXPECT_EQ(PidOf(box), second.processId());
        EXPECT_EQ(ReadMailbox(), c.mailbox);
        // The second process opened no window of its own beyond the box.
        EXPECT_EQ(PidOf(FindTopLevelWindow(c.mainWindow ? MainWindowTitle : LoginWindowTitle)),
                  first.processId());
        Kill(second);
        Kill(first);
    }
}

TEST_F(StartupInstancesTest, AStartAfterADeadInstanceIsANormalStart) {
    ProvisionFolderStore(TestLocation());
    QProcess& dead = Start();
    const QString deadLogin = WindowOf(LoginWindowTitle);
    ASSERT_FALSE(deadLogin.isEmpty());
    const qint64 deadPid = dead.processId();
    Kill(dead);
    const QString socket = InstanceFolder() + QLatin1Char('/') + QString::number(deadPid);
    EXPECT_TRUE(QFileInfo::exists(socket)) << "the killed process left no socket behind";

    QProcess& next = Start();
    const QString login = WindowOf(LoginWindowTitle);
    ASSERT_FALSE(login.isEmpty());
    EXPECT_EQ(PidOf(login), next.processId());
    EXPECT_TRUE(FindTopLevelWindow(QStringLiteral("Running")).isEmpty());
    EXPECT_TRUE(ReadMailbox().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(socket));
}

// The screen-lock watcher's walk ends every process of the program as File |
// Exit does: a main window, a login, and the login of a hide request from
// the file manager. The list then asks for the master password again.
TEST_F(StartupInstancesTest, TheWatchersWalkEndsEveryWindowOfTheProgram) {
    ProvisionFolderStore(TestLocation());
    SetHideAllOnLockWanted(true, QStringLiteral(BV_PROGRAM_PATH));
    const QString stored = StoredMasterPassword(TestLocation());
    const QString requested = home.MakeFolder(QStringLiteral("Requested"));
    const struct {
        const char* what;
        QString argument;
        QString caption;
    } cases[] = {
        {"the main window", stored + QStringLiteral("....D"), MainWindowTitle},
        {"the login", QString(), LoginWindowTitle},
        {"a hide request's login", requested + QStringLiteral("..L"),
         QStringLiteral("Hide Folder")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QProcess& p = Start(c.argument);
        ASSERT_EQ(PidOf(WindowOf(c.caption)), p.processId());
        Watcher watcher(TestLocation(), QDBusConnection(QString()), QDBusConnection(QString()));
        watcher.WalkAway(QStringLiteral("the screen locked"));
        // The limit only ends a hang.
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
    }
    // Every window went as File | Exit lets it: the list's log folded back.
    EXPECT_FALSE(QFileInfo::exists(DatabasePath() + QStringLiteral("-wal")));
}

}  // namespace
}  // namespace bv
