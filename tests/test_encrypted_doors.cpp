// SPDX-License-Identifier: GPL-3.0-or-later
// Encrypted folders through the other doors: the screen-lock watcher, an
// engine killed under a mounted folder, a USB stick, and where the password
// might have gone. Real gocryptfs mounts; skipped with the reason where FUSE
// or the engine is missing.
#include <signal.h>
#include <sys/stat.h>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <cerrno>
#include <thread>

#include "startup/app/watch.h"
#include "startup/watchoption.h"
#include "tests/encryptedui.h"
#include "tests/support/drive.h"
#include "tests/support/privatebus.h"
#include "ui/watchstarter.h"

namespace bv {
namespace {

using Kind = FolderOutcome::Kind;

// Every /proc/<pid>/cmdline and environ that holds `secret`.
QStringList ProcessesHolding(const QByteArray& secret) {
    QStringList found;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        pid.toInt(&number);
        if (!number) continue;
        for (const char* what : {"cmdline", "environ"}) {
            const QString path = QStringLiteral("/proc/%1/%2").arg(pid, QLatin1String(what));
            if (test::ReadAll(path).contains(secret)) found << path;
        }
    }
    return found;
}

class EncryptedDoorsTest : public test::EncryptedUiTest {
protected:
    QString Place(const QString& name) {
        return home.MakeFolder(QStringLiteral("Work")) + '/' + name;
    }
};

// The lock hides every encrypted folder as it hides a plain one: unmounted,
// nothing left at its place, its row hidden. One a program holds stays
// mounted and is named with its holder in what the walk tells.
TEST_F(EncryptedDoorsTest, TheWatchersLockSignalUnmountsEncryptedFoldersAndNamesAHeldOne) {
    test::PrivateBus bus;
    if (!bus.Running()) GTEST_SKIP() << "no dbus-daemon to run a private session bus";
    SetWatcherStarter([](const QString&) {});
    SetHideAllOnLockWanted(true, QStringLiteral("/usr/bin/brackenvale"));
    const QString free = Place(QStringLiteral("Free")), held = Place(QStringLiteral("Held"));
    const int freeKey = CreateWithSecret(free), heldKey = CreateWithSecret(held);
    QProcess holder;
    holder.setWorkingDirectory(held);
    holder.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    ASSERT_TRUE(holder.waitForStarted());

    QDBusConnection sender = bus.Connect();
    Watcher watcher(TestLocation(), bus.Connect(), QDBusConnection(QString()));
    QSignalSpy walked(&watcher, &Watcher::Walked);
    test::PrivateBus::SendActiveChanged(sender, QStringLiteral("org.freedesktop.ScreenSaver"),
                                        true);
    const bool done = QTest::qWaitFor([&] { return !walked.isEmpty(); }, 120000);
    const qint64 holderPid = holder.processId();
    holder.kill();
    holder.waitForFinished();
    SetWatcherStarter({});
    ASSERT_TRUE(done);
    const AwayWalk walk = walked.takeFirst().at(0).value<AwayWalk>();

    EXPECT_FALSE(crypt::IsMountPoint(free));
    EXPECT_FALSE(QFileInfo::exists(free)) << "the empty mount point goes";
    EXPECT_EQ(Status(freeKey), 1);
    EXPECT_TRUE(crypt::IsMountPoint(held));
    EXPECT_EQ(Status(heldKey), 0);
    EXPECT_EQ(walk.stayedVisible, QStringList{held});
    ASSERT_EQ(walk.reasons.size(), 1);
    EXPECT_TRUE(walk.reasons[0].contains(
        QStringLiteral("%1 is in use by sleep (%2).").arg(held).arg(holderPid)))
        << walk.reasons[0].toStdString();
}

// The engine behind a mounted folder killed with SIGKILL leaves a dead mount.
// The next start, or a hide, clears it and the row says hidden; the folder
// opens again with its password, the file written before inside.
TEST_F(EncryptedDoorsTest, AnEngineKilledUnderAMountedFolderLeavesItHiddenAndWhole) {
    const struct {
        const char* door;
        bool nextStart;
    } kDoors[] = {{"a hide", false}, {"the next start", true}};
    for (const auto& c : kDoors) {
        SCOPED_TRACE(c.door);
        const QString place = Place(QString::fromLatin1(c.door).replace(' ', '_'));
        const int key = CreateWithSecret(place);
        const QString cipher =
            QDir::cleanPath(home.Home() + QStringLiteral("/Backup6271395048/Folder%1").arg(key));
        const QList<pid_t> engines = test::EnginesServing(cipher);
        ASSERT_EQ(engines.size(), 1) << "one engine serves " << cipher.toStdString();
        ASSERT_EQ(::kill(engines[0], SIGKILL), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return crypt::IsDeadMount(place); }, 120000));

        if (c.nextStart) {
            Open();
            form.reset();
            // The repair at load clears the dead mount and says the folder
            // is hidden now.
            ASSERT_EQ(boxes.calls.size(), 1u);
            EXPECT_TRUE(boxes.calls[0].text.contains(place)) << boxes.calls[0].text.toStdString();
            boxes.calls.clear();
        } else {
            EXPECT_EQ(Move(key, true).outcome.kind, Kind::Hidden);
        }
        EXPECT_EQ(Status(key), 1);
        EXPECT_FALSE(crypt::IsDeadMount(place));
        EXPECT_FALSE(crypt::IsMountPoint(place));
        EXPECT_TRUE(QFileInfo(cipher + QStringLiteral("/gocryptfs.conf")).isFile());

        EXPECT_EQ(Move(key, false).outcome.kind, Kind::Unhidden);
        EXPECT_EQ(Status(key), 0);
        EXPECT_EQ(SecretAt(place), QByteArray(kSecretContents));
    }
    EXPECT_TRUE(boxes.calls.empty()) << boxes.calls.front().text.toStdString();
}

// A stick as a desktop mounts one (exFAT through FUSE): the cipher folder is
// made in the stick's own holding folder, and a file name too long for the
// stick once encrypted is kept in the engine's long-name files.
TEST_F(EncryptedDoorsTest, AnEncryptedFolderOnAStickKeepsItsCipherFolderOnTheStick) {
    test::ExfatStick stick(home.Home() + QStringLiteral("/Stick"),
                           home.Home() + QStringLiteral("/stick.img"));
    if (!stick.Mounted()) GTEST_SKIP() << "no exFAT stick: " << stick.Why().toStdString();
    paths::SetDrivesOverride([&] { return QStringList{home.Home(), stick.Root()}; });
    const QString place = stick.Root() + QStringLiteral("/Strongbox");
    const int key = CreateWithSecret(place);
    const QString longName = QString(200, QLatin1Char('n')) + QStringLiteral(".txt");
    home.MakeFile(QStringLiteral("Stick/Strongbox/") + longName, "a long name\n");
    const QString cipher = stick.Root() + QStringLiteral("/Backup6271395048/Folder%1").arg(key);
    EXPECT_TRUE(QFileInfo(cipher + QStringLiteral("/gocryptfs.conf")).isFile());
    EXPECT_FALSE(
        QFileInfo::exists(home.Home() + QStringLiteral("/Backup6271395048/Folder%1").arg(key)));
    EXPECT_FALSE(QDir(cipher).entryList({QStringLiteral("gocryptfs.longname.*")}).isEmpty());

    EXPECT_EQ(Move(key, true).outcome.kind, Kind::Hidden);
    EXPECT_FALSE(QFileInfo::exists(place));
    EXPECT_EQ(Status(key), 1);
    EXPECT_EQ(Move(key, false).outcome.kind, Kind::Unhidden);
    EXPECT_EQ(Status(key), 0);
    EXPECT_EQ(SecretAt(place), QByteArray(kSecretContents));
    EXPECT_EQ(test::ReadAll(place + '/' + longName), QByteArray("a long name\n"));
    EXPECT_TRUE(boxes.calls.empty()) << boxes.calls.front().text.toStdString();
    crypt::UnmountCipherFolder(place);
    paths::SetDrivesOverride({});
}

// The password goes to the engine through a pipe only: no process's command
// line or environment holds it while the folder is made (looked at after
// each step, and all along by a second thread) or mounted, and nothing the
// program writes in the home holds a piece of it after make, hide and unhide.
TEST_F(EncryptedDoorsTest, ThePasswordIsInNoProcessAndInNoFileOfTheHome) {
    const QByteArray password(kPassword);
    QStringList inProcesses;
    std::atomic<bool> making{true};
    std::thread watcher([&] {
        QStringList seen;
        while (making) seen << ProcessesHolding(password);
        inProcesses << seen;  // read after the join
    });
    QStringList atSteps;
    SetEncryptedStepHook([&](const char*) { atSteps << ProcessesHolding(password); });
    const QString place = Place(QStringLiteral("Private"));
    const int key = CreateWithSecret(place);
    SetEncryptedStepHook({});
    making = false;
    watcher.join();
    EXPECT_EQ(inProcesses, QStringList());
    EXPECT_EQ(atSteps, QStringList());
    EXPECT_TRUE(crypt::IsMountPoint(place));
    EXPECT_EQ(ProcessesHolding(password), QStringList()) << "while mounted";
    EXPECT_EQ(test::Leaks(home.Home(), password), QStringList()) << "after the make";

    EXPECT_EQ(Move(key, true).outcome.kind, Kind::Hidden);
    EXPECT_EQ(test::Leaks(home.Home(), password), QStringList()) << "after the hide";
    EXPECT_EQ(Move(key, false).outcome.kind, Kind::Unhidden);
    EXPECT_EQ(ProcessesHolding(password), QStringList()) << "while mounted again";
    EXPECT_EQ(test::Leaks(home.Home(), password), QStringList()) << "after the unhide";
    EXPECT_EQ(SecretAt(place), QByteArray(kSecretContents));
}

}  // namespace
}  // namespace bv
