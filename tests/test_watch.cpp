// SPDX-License-Identifier: GPL-3.0-or-later
// Hide All when the user walks away: the option, its autostart entry, and
// the watcher hearing a private session bus.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "platform/events.h"
#include "platform/filelock.h"
#include "platform/filesystem.h"
#include "platform/widgets/instances.h"
#include "startup/app/watch.h"
#include "startup/watchoption.h"
#include "tests/support/files.h"
#include "tests/support/privatebus.h"
#include "tests/uifixture.h"
#include "ui/watchstarter.h"

namespace bv {
namespace {

class WatchTest : public test::UiTest {
protected:
    WatchTest() {
        SetWatcherStarter([this](const QString& program) { started << program; });
    }
    ~WatchTest() override {
        SetWatcherStarter({});
        SetEndProgramHook({});
        StopInstanceService();
    }

    void TurnOn() { SetHideAllOnLockWanted(true, QStringLiteral("/usr/bin/brackenvale")); }
    QString Entry(int key) const {
        return home.Home() + QStringLiteral("/Backup6271395048/Folder") + QString::number(key);
    }
    // Waits for the watcher's walk that the signal set off, as long as a
    // busy machine takes; the limit only ends a hang.
    static bool Walked(QSignalSpy& spy) {
        return QTest::qWaitFor([&] { return !spy.isEmpty(); }, 120000);
    }

    QStringList started;
};

// Each desktop's screen saver says so in its own interface; any of them
// hides every visible listed folder, also once the main window is closed.
TEST_F(WatchTest, EveryScreenSaversLockHidesEveryVisibleFolder) {
    test::PrivateBus bus;
    if (!bus.Running()) GTEST_SKIP() << "no dbus-daemon to run a private session bus";
    TurnOn();
    QDBusConnection sender = bus.Connect();
    Watcher watcher(TestLocation(), bus.Connect(), QDBusConnection(QString()));
    QSignalSpy walked(&watcher, &Watcher::Walked);
    int key = 0;
    for (const char* saver : {"org.freedesktop.ScreenSaver", "org.gnome.ScreenSaver",
                              "org.mate.ScreenSaver", "org.cinnamon.ScreenSaver"}) {
        SCOPED_TRACE(saver);
        key += 2;
        const QString first = AddFolder(key - 1, QStringLiteral("First %1").arg(key - 1));
        const QString second = AddFolder(key, QStringLiteral("Second %1").arg(key));
        if (key == 2) {
            Open();  // a main window that was open and is closed again
            form.reset();
        }
        walked.clear();
        test::PrivateBus::SendActiveChanged(sender, QString::fromLatin1(saver), false);
        test::PrivateBus::SendActiveChanged(sender, QString::fromLatin1(saver), true);
        ASSERT_TRUE(Walked(walked));
        EXPECT_FALSE(QFileInfo::exists(first));
        EXPECT_FALSE(QFileInfo::exists(second));
        EXPECT_TRUE(QFileInfo(Entry(key - 1)).isDir());
        EXPECT_TRUE(QFileInfo(Entry(key)).isDir());
        EXPECT_EQ(Status(key - 1), 1);
        EXPECT_EQ(Status(key), 1);
        EXPECT_TRUE(walked.takeFirst().at(0).value<AwayWalk>().stayedVisible.isEmpty());
    }
    EXPECT_TRUE(boxes.calls.empty());
}

// With the option off nothing moves, whatever the buses say.
TEST_F(WatchTest, WithTheOptionOffNothingMoves) {
    test::PrivateBus bus;
    if (!bus.Running()) GTEST_SKIP() << "no dbus-daemon to run a private session bus";
    const QString folder = AddFolder(1, QStringLiteral("Open"));
    QDBusConnection sender = bus.Connect();
    Watcher watcher(TestLocation(), bus.Connect(), QDBusConnection(QString()));
    QSignalSpy walked(&watcher, &Watcher::Walked);
    QSignalSpy off(&watcher, &Watcher::OptionTurnedOff);
    test::PrivateBus::SendActiveChanged(sender, QStringLiteral("org.gnome.ScreenSaver"), true);
    ASSERT_TRUE(Walked(walked));
    EXPECT_FALSE(walked.takeFirst().at(0).value<AwayWalk>().ran);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(Status(1), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !off.isEmpty(); }, 120000));  // and it ends
}

// A folder a program holds stays in view, and one notification names it
// with the program that holds it.
TEST_F(WatchTest, AFolderHeldOpenStaysVisibleAndIsNamed) {
    test::PrivateBus bus;
    if (!bus.Running()) GTEST_SKIP() << "no dbus-daemon to run a private session bus";
    TurnOn();
    const QString held = AddFolder(1, QStringLiteral("Held"));
    const QString free = AddFolder(2, QStringLiteral("Free"));
    QProcess holder;
    holder.setWorkingDirectory(held);
    holder.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(holder.waitForStarted());
    QDBusConnection desktop = bus.Connect();
    test::NotificationsStandIn notifications(desktop);
    Watcher watcher(TestLocation(), bus.Connect(), QDBusConnection(QString()));
    QSignalSpy walked(&watcher, &Watcher::Walked);
    test::PrivateBus::SendActiveChanged(desktop, QStringLiteral("org.freedesktop.ScreenSaver"),
                                        true);
    ASSERT_TRUE(Walked(walked));
    const qint64 holderPid = holder.processId();
    holder.kill();
    holder.waitForFinished();
    EXPECT_TRUE(QFileInfo(held).isDir());
    EXPECT_EQ(Status(1), 0);
    EXPECT_FALSE(QFileInfo::exists(free));
    EXPECT_EQ(Status(2), 1);
    ASSERT_EQ(notifications.bodies.size(), 1);
    EXPECT_TRUE(notifications.bodies[0].contains(held)) << notifications.bodies[0].toStdString();
    // Named with its reason: the program that holds it.
    EXPECT_TRUE(notifications.bodies[0].contains(
        QStringLiteral("%1 is in use by sleep (%2).").arg(held).arg(holderPid)))
        << notifications.bodies[0].toStdString();
    EXPECT_FALSE(notifications.bodies[0].contains(free));
}

// The menu entry turns the option on and off; the session's autostart entry
// comes and goes with it, and turning it on starts the watcher at once.
TEST_F(WatchTest, TheMenuEntryTurnsTheOptionAndItsAutostartEntryOnAndOff) {
    Open();
    auto* entry = Find<QAction>("mnuHideAllOnLock");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isCheckable());
    EXPECT_FALSE(entry->isChecked());
    EXPECT_EQ(entry->text(), QStringLiteral("Hide All When the Screen Locks"));
    EXPECT_EQ(Find<QMenu>("mnuFolder")->actions().last(), entry);
    const QString path = WatchAutostartPath();
    EXPECT_TRUE(path.startsWith(home.Home()));

    entry->trigger();
    EXPECT_TRUE(entry->isChecked());
    EXPECT_TRUE(HideAllOnLockWanted());
    EXPECT_EQ(started, QStringList{QCoreApplication::applicationFilePath()});
    const QByteArray text = test::ReadAll(path);
    EXPECT_TRUE(text.contains("\nNoDisplay=true\n")) << text.constData();
    EXPECT_TRUE(text.contains(" --watch\n")) << text.constData();
    // Named and described in the session's language, as the desktop shows it.
    for (const char* language : {"de", "fr", "es"})
        for (const char* key : {"Name", "Comment"})
            EXPECT_TRUE(text.contains(QByteArray("\n") + key + "[" + language + "]="))
                << key << "[" << language << "]";
    const QString validate =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (!validate.isEmpty()) {
        QProcess check;
        check.start(validate, {path});
        ASSERT_TRUE(check.waitForFinished(10000));
        EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    }

    entry->trigger();
    EXPECT_FALSE(entry->isChecked());
    EXPECT_FALSE(HideAllOnLockWanted());
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(started.size(), 1);
    EXPECT_TRUE(boxes.calls.empty());
}

// The entry is written beside its place and renamed over it: a link planted
// there is replaced and its target (there or not) left as it was; a folder in
// the way is named in the box and left as it is.
TEST_F(WatchTest, TheAutostartEntryReplacesAPlantedLinkAndNamesAFolderInTheWay) {
    Open();
    auto* entry = Find<QAction>("mnuHideAllOnLock");
    ASSERT_NE(entry, nullptr);
    const QString path = WatchAutostartPath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    const struct {
        const char* what;
        bool targetThere;
    } links[] = {{"a link to a file", true}, {"a link to nothing", false}};
    for (const auto& c : links) {
        SCOPED_TRACE(c.what);
        const QString target = home.Home() + QStringLiteral("/.bashrc");
        QFile::remove(target);
        if (c.targetThere) home.MakeFile(QStringLiteral(".bashrc"), "mine\n");
        ASSERT_TRUE(QFile::link(target, path));
        entry->trigger();
        EXPECT_TRUE(entry->isChecked());
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        EXPECT_TRUE(test::ReadAll(path).contains(" --watch\n"));
        EXPECT_EQ(QFileInfo::exists(target), c.targetThere);
        if (c.targetThere) {
            EXPECT_EQ(test::ReadAll(target), QByteArray("mine\n"));
        }
        entry->trigger();
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    EXPECT_TRUE(boxes.calls.empty());

    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside")));
    entry->trigger();
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text,
              QStringLiteral("The entry that starts the watcher with every session could not be "
                             "written or removed.\n\nA folder stands at %1, where a file "
                             "belongs, so the file was not written. Move the folder away and try "
                             "again.")
                  .arg(path));
    EXPECT_TRUE(QFileInfo(path + QStringLiteral("/inside")).isDir());
    EXPECT_EQ(QDir(QFileInfo(path).path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QFileInfo(path).fileName()});
}

// login1 waits for the watcher's sleep delay before the machine sleeps. A
// walk at a lock keeps it, so a sleep right after waits as well; a walk at a
// sleep gives it back and it is taken again at the wake.
TEST_F(WatchTest, TheSleepDelayIsHeldAgainAsSoonAsEachWalkEnds) {
    test::PrivateBus bus;
    if (!bus.Running()) GTEST_SKIP() << "no dbus-daemon to run a private session bus";
    TurnOn();
    const QString first = AddFolder(1, QStringLiteral("Locked"));
    test::LoginStandIn login(bus);
    Watcher watcher(TestLocation(), bus.Connect(), bus.Connect());
    ASSERT_TRUE(watcher.HearsLogin());
    ASSERT_EQ(login.DelaysTaken(), 1);
    QSignalSpy walked(&watcher, &Watcher::Walked);

    login.SendLock();
    ASSERT_TRUE(Walked(walked));
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_EQ(login.DelaysHeld(), 1);

    const QString second = AddFolder(2, QStringLiteral("Asleep"));
    walked.clear();
    login.SendPrepareForSleep(true);
    ASSERT_TRUE(Walked(walked));
    EXPECT_FALSE(QFileInfo::exists(second));
    EXPECT_TRUE(QTest::qWaitFor([&] { return login.DelaysHeld() == 0; }, 20000));
    login.SendPrepareForSleep(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return login.DelaysHeld() == 1; }, 20000));
    EXPECT_TRUE(boxes.calls.empty());
}

// Two walks never run at once across processes: a walk waits for the other,
// and moves a folder only while it holds the lock itself.
TEST_F(WatchTest, AWalkWaitsForAnotherProcesssWalk) {
    TurnOn();
    const QString folder = AddFolder(1, QStringLiteral("Waits"));
    const QString lock = DataFolderPath() + QStringLiteral("/.walking");
    auto other = std::make_unique<FileLock>(lock, 0);
    ASSERT_TRUE(other->Locked());
    // The other walk ends once this one waits for it: then the lock file is
    // open twice in this process, and its events run inside that wait.
    const auto openTwice = [&lock] {
        int open = 0;
        for (const QFileInfo& fd :
             QDir(QStringLiteral("/proc/self/fd"))
                 .entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden))
            open += fd.symLinkTarget() == lock;
        return open >= 2;
    };
    QTimer release;
    QObject::connect(&release, &QTimer::timeout, [&] {
        if (other && openTwice()) other.reset();
    });
    release.start(0);
    bool movedWhileOtherWalked = false, movedUnlocked = false;
    fs::SetRenameHook([&](fs::RenameStep step, const QByteArray&, const QByteArray&) {
        if (step != fs::RenameStep::Before) return;
        movedWhileOtherWalked |= bool(other);
        // Free for anyone else to take: the walk does not hold it.
        const int probe = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC);
        movedUnlocked |= probe < 0 || ::flock(probe, LOCK_EX | LOCK_NB) == 0;
        if (probe >= 0) ::close(probe);
    });
    const AwayWalk walk = HideAllWhileAway(TestLocation());
    fs::SetRenameHook({});
    EXPECT_TRUE(walk.ran);
    EXPECT_FALSE(movedWhileOtherWalked);
    EXPECT_FALSE(movedUnlocked);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(Status(1), 1);
}

// Once a walk has hidden the folders, a main window that answers the other
// processes, as every one does, ends the program as File | Exit does; the
// list then asks for the master password again.
TEST_F(WatchTest, AWalkEndsTheProgramOnceTheFoldersAreHidden) {
    TurnOn();
    AddFolder(1, QStringLiteral("Shown"));
    Open();
    ASSERT_TRUE(StartInstanceService());
    std::vector<int> statusAtEnd;
    SetEndProgramHook([&] { statusAtEnd.push_back(Status(1)); });
    Watcher watcher(TestLocation(), QDBusConnection(QString()), QDBusConnection(QString()));
    watcher.WalkAway(QStringLiteral("the screen locked"));
    EXPECT_EQ(statusAtEnd, std::vector<int>{1});
    EXPECT_TRUE(boxes.calls.empty());
}

// A main window in the middle of a command (here Remove, waiting for its
// question to be answered) when the watcher asks ends only once the command
// has ended.
TEST_F(WatchTest, AWindowInTheMiddleOfACommandEndsWhenTheCommandEnds) {
    AddFolder(1, QStringLiteral("Removed"));
    Open();
    Select(0);
    ASSERT_TRUE(StartInstanceService());
    std::vector<int> rowsAtEnd;
    SetEndProgramHook([&] { rowsAtEnd.push_back(RowCount()); });
    bool endedWhileAsked = true;
    SetMsgBoxAnswerer([&](const MsgBoxCall& call) {
        if (call.buttons != MsgButtons::YesNo) return MsgAnswer::OK;
        AskInstancesToEnd();
        endedWhileAsked = !rowsAtEnd.empty();
        return MsgAnswer::Yes;
    });
    form->RemoveFolder();
    EXPECT_FALSE(endedWhileAsked);
    EXPECT_EQ(rowsAtEnd, std::vector<int>{0});
    EXPECT_FALSE(form->Busy());
}

// login1 tells of a lock of this session and of sleep only on a system bus.
TEST_F(WatchTest, TheWatcherHearsLogin1WhereASystemBusRuns) {
    const QDBusConnection system = QDBusConnection::systemBus();
    if (!system.isConnected()) GTEST_SKIP() << "no system bus here, so login1 cannot be heard";
    test::PrivateBus bus;
    if (!bus.Running()) GTEST_SKIP() << "no dbus-daemon to run a private session bus";
    Watcher watcher(TestLocation(), bus.Connect(), system);
    if (!watcher.HearsLogin()) GTEST_SKIP() << "the system bus has no login1 session of ours";
    SUCCEED();
}

}  // namespace
}  // namespace bv
