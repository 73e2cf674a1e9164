// SPDX-License-Identifier: GPL-3.0-or-later
// The instance service: other processes of the program seen through their
// sockets, their windows found by caption and brought to the front, and the
// sockets of dead processes cleared.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSocketNotifier>
#include <QSysInfo>
#include <QWidget>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "platform/widgets/instances.h"
#include "tests/support/childentry.h"
#include "tests/support/testhome.h"

namespace bv {
namespace {

const QString kCaption = QStringLiteral(" Login to Brackenvale");

// A second process of the program: it listens, shows a window with the
// caption it is given and answers its parent's commands on stdin, one line
// each: "minimise" minimises the window, "state" prints the window's state.
const test::RegisterChild windowChild("instance-window", [](const QStringList& args) {
    QWidget window;
    window.setWindowTitle(args.value(0));
    window.resize(200, 100);
    window.show();
    if (!StartInstanceService()) return 2;
    std::printf("READY\n");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[256];
        const ssize_t n = ::read(STDIN_FILENO, line, sizeof line - 1);
        if (n <= 0) {
            QApplication::quit();
            return;
        }
        line[n] = 0;
        if (std::strncmp(line, "minimise", 8) == 0) {
            window.showMinimized();
            std::printf("OK\n");
        } else if (std::strncmp(line, "state", 5) == 0) {
            std::printf("STATE minimised=%d active=%d\n", int(window.isMinimized()),
                        int(window.isActiveWindow()));
        } else {
            std::printf("UNKNOWN\n");
        }
        std::fflush(stdout);
    });
    return QApplication::exec();
});

// The child process, ended with SIGKILL at the latest when the test ends.
class Child {
public:
    explicit Child(const QString& caption) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--child"), QStringLiteral("instance-window"), caption});
        ready_ = ReadLine() == QStringLiteral("READY");
    }
    ~Child() { Kill(); }

    bool Ready() const { return ready_; }
    qint64 Pid() const { return pid_; }

    // Sends a command and returns the child's one-line answer.
    QString Say(const QByteArray& command) {
        process_.write(command + '\n');
        return ReadLine();
    }

    void Kill() {
        if (process_.state() == QProcess::NotRunning) return;
        ::kill(pid_t(process_.processId()), SIGKILL);
        process_.waitForFinished(30000);
    }

private:
    QString ReadLine() {
        pid_ = process_.processId();
        while (!process_.canReadLine() && process_.state() != QProcess::NotRunning)
            process_.waitForReadyRead(30000);
        return QString::fromUtf8(process_.readLine()).trimmed();
    }

    QProcess process_;
    qint64 pid_ = 0;
    bool ready_ = false;
};

class InstancesTest : public test::HomeTest {
protected:
    ~InstancesTest() override { StopInstanceService(); }

    QString OwnSocket() const {
        return InstanceFolder() + QLatin1Char('/') +
               QString::number(QCoreApplication::applicationPid());
    }
};

TEST_F(InstancesTest, FolderIsPrivateAndFallsBackWithoutRuntimeFolder) {
    const struct {
        bool runtime;
        QString expected;
    } cases[] = {
        {true, qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/brackenvale")},
        {false, qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/brackenvale/run")},
    };
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.runtime ? "runtime folder" : "no runtime folder");
        if (!c.runtime) qunsetenv("XDG_RUNTIME_DIR");
        EXPECT_EQ(InstanceFolder(), c.expected);
        EXPECT_EQ(QFileInfo(c.expected).permissions(), QFile::ReadOwner | QFile::WriteOwner |
                                                           QFile::ExeOwner | QFile::ReadUser |
                                                           QFile::WriteUser | QFile::ExeUser);
        ASSERT_TRUE(StartInstanceService());
        EXPECT_TRUE(QFileInfo::exists(c.expected + QLatin1Char('/') +
                                      QString::number(QCoreApplication::applicationPid())));
        StopInstanceService();
        qputenv("XDG_RUNTIME_DIR", runtime);
    }
}

// A folder that another user owns, or that others may enter, could hand the
// program sockets of someone else's making: a private one is used instead.
TEST_F(InstancesTest, AnUnsafeFolderIsPassedOverForAPrivateOne) {
    const QString runtime =
        qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/brackenvale");
    const QString state =
        qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/brackenvale/run");
    const QString elsewhere = home.MakeFolder(QStringLiteral("elsewhere"));
    const struct {
        const char* what;
        std::function<bool()> make;  // false: this machine cannot make it
    } cases[] = {
        {"open to others",
         [&] {
             return QDir().mkpath(runtime) &&
                    ::chmod(QFile::encodeName(runtime).constData(), 0777) == 0;
         }},
        {"a link", [&] { return QFile::link(elsewhere, runtime); }},
        {"another user's",
         [&] {
             return ::geteuid() == 0 && QDir().mkpath(runtime) &&
                    ::chmod(QFile::encodeName(runtime).constData(), 0700) == 0 &&
                    ::chown(QFile::encodeName(runtime).constData(), 65534, 65534) == 0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(runtime);
        QDir(runtime).removeRecursively();
        if (!c.make()) {
            std::printf("[ SKIPPED  ] %s: needs root to give a folder to another user\n", c.what);
            continue;
        }
        const QString used = InstanceFolder();
        EXPECT_NE(used, runtime);
        EXPECT_EQ(used, state);
        EXPECT_EQ(QFileInfo(used).permissions() & 0x0077, QFileDevice::Permissions());
        ASSERT_TRUE(StartInstanceService());
        EXPECT_TRUE(QDir(elsewhere).isEmpty());
        StopInstanceService();
    }
    QFile::remove(runtime);
    QDir(runtime).removeRecursively();
}

// The lock is the kernel's, held by its process: a lock file left behind by a
// power cut or a kill, however fresh and whatever it says, holds nothing.
TEST_F(InstancesTest, ALeftoverLockFileDoesNotStopTheStart) {
    QDir().mkpath(InstanceFolder());
    QFile lock(InstanceFolder() + QStringLiteral("/.lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // As one left by a power cut whose process id a running process of the
    // program now has: this one.
    lock.write(QByteArray::number(::getpid()) + "\n" +
               QCoreApplication::applicationName().toUtf8() + "\n" +
               QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    EXPECT_TRUE(StartInstanceService());
}

TEST_F(InstancesTest, AloneThereIsNoOtherInstance) {
    EXPECT_FALSE(PrevInstance());
    EXPECT_TRUE(FindTopLevelWindow(kCaption).isEmpty());
    // Its own listener does not count as another instance.
    ASSERT_TRUE(StartInstanceService());
    EXPECT_TRUE(QFileInfo::exists(OwnSocket()));
    EXPECT_FALSE(PrevInstance());
    StopInstanceService();
    EXPECT_FALSE(QFileInfo::exists(OwnSocket()));
}

TEST_F(InstancesTest, FindsAnotherProcessWindowByExactCaptionOnly) {
    ASSERT_TRUE(StartInstanceService());
    Child child(kCaption);
    ASSERT_TRUE(child.Ready());
    EXPECT_TRUE(PrevInstance());

    const struct {
        QString caption;
        bool found;
    } cases[] = {
        {kCaption, true},
        {QStringLiteral("Login to Brackenvale"), false},    // without the leading blank
        {QStringLiteral(" Login to"), false},               // a part only
        {QStringLiteral(" Login to Brackenvale "), false},  // a blank more
        {QStringLiteral(" login to brackenvale"), false},   // other case
        {QStringLiteral("Brackenvale"), false},
        {QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        const QString handle = FindTopLevelWindow(c.caption);
        if (c.found)
            EXPECT_TRUE(handle.startsWith(QString::number(child.Pid()) + QLatin1Char(':')))
                << handle.toStdString();
        else
            EXPECT_TRUE(handle.isEmpty()) << handle.toStdString();
    }
}

TEST_F(InstancesTest, BringsAnotherProcessWindowToFront) {
    Child child(kCaption);
    ASSERT_TRUE(child.Ready());
    const QString handle = FindTopLevelWindow(kCaption);
    ASSERT_FALSE(handle.isEmpty());

    const struct {
        const char* name;
        bool minimiseFirst;
    } cases[] = {{"already in front", false}, {"minimised", true}, {"in front again", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.minimiseFirst) {
            ASSERT_EQ(child.Say("minimise"), QStringLiteral("OK"));
            ASSERT_TRUE(child.Say("state").contains(QStringLiteral("minimised=1")));
        }
        EXPECT_TRUE(BringWindowToFront(handle));
        EXPECT_EQ(child.Say("state"), QStringLiteral("STATE minimised=0 active=1"));
    }
}

TEST_F(InstancesTest, HandlesOfGoneWindowsAreNotBroughtToFront) {
    Child child(kCaption);
    ASSERT_TRUE(child.Ready());
    const QString pid = QString::number(child.Pid());
    const QString handle = FindTopLevelWindow(kCaption);
    ASSERT_FALSE(handle.isEmpty());
    const QString window = handle.section(QLatin1Char(':'), 1);
    const QString unknownWindow = QString::number(window.toULongLong() + 1000);
    for (const QString& bad : {pid + QLatin1Char(':') + unknownWindow, pid, QString(),
                               QStringLiteral("x:1"), QStringLiteral("999999999:") + window}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_FALSE(BringWindowToFront(bad));
    }
    child.Kill();
    EXPECT_FALSE(BringWindowToFront(handle));
}

TEST_F(InstancesTest, FindsAndBringsItsOwnWindow) {
    ASSERT_TRUE(StartInstanceService());
    QWidget window;
    window.setWindowTitle(kCaption);
    window.show();
    const QString handle = FindTopLevelWindow(kCaption);
    ASSERT_TRUE(
        handle.startsWith(QString::number(QCoreApplication::applicationPid()) + QLatin1Char(':')))
        << handle.toStdString();
    window.showMinimized();
    EXPECT_TRUE(BringWindowToFront(handle));
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isActiveWindow());
    window.hide();
    EXPECT_TRUE(FindTopLevelWindow(kCaption).isEmpty());
}

TEST_F(InstancesTest, SocketOfKilledProcessIsCleared) {
    Child child(kCaption);
    ASSERT_TRUE(child.Ready());
    const QString socket = InstanceFolder() + QLatin1Char('/') + QString::number(child.Pid());
    EXPECT_TRUE(PrevInstance());
    child.Kill();
    // SIGKILL leaves the socket file behind.
    ASSERT_TRUE(QFileInfo::exists(socket));
    EXPECT_FALSE(PrevInstance());
    EXPECT_FALSE(QFileInfo::exists(socket));
    EXPECT_TRUE(FindTopLevelWindow(kCaption).isEmpty());
}

TEST_F(InstancesTest, StartingClearsStaleSockets) {
    Child child(kCaption);
    ASSERT_TRUE(child.Ready());
    const QString socket = InstanceFolder() + QLatin1Char('/') + QString::number(child.Pid());
    child.Kill();
    ASSERT_TRUE(QFileInfo::exists(socket));
    ASSERT_TRUE(StartInstanceService());
    EXPECT_FALSE(QFileInfo::exists(socket));
}

// A process that accepts connections but never answers: it does not count as
// a running instance, the caller does not hang on it, and its socket stays
// (somebody still listens on it).
TEST_F(InstancesTest, SilentListenerIsNoInstanceAndIsKept) {
    const QString path = InstanceFolder() + QStringLiteral("/1");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    ASSERT_LT(size_t(name.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(fd, 8), 0);

    EXPECT_FALSE(PrevInstance());
    EXPECT_TRUE(FindTopLevelWindow(kCaption).isEmpty());
    EXPECT_FALSE(BringWindowToFront(QStringLiteral("1:1")));
    EXPECT_TRUE(QFileInfo::exists(path));
    ::close(fd);
}

}  // namespace
}  // namespace bv
