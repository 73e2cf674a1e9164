// SPDX-License-Identifier: GPL-3.0-or-later
// The encryption engine run for real: gocryptfs mounts through FUSE in the
// test's own home. Mounts are machine-wide state, so these run alone; where
// FUSE or the engine is missing they skip with the reason.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <csignal>
#include <optional>
#include <ostream>
#include <string>

#include "platform/cryptengine.h"
#include "platform/fd.h"
#include "tests/support/cryptprobe.h"
#include "tests/support/files.h"
#include "tests/support/testhome.h"

namespace bv::crypt {
namespace {

using Kind = EngineResult::Kind;

// Besides mounting, this text is searched for in the cipher folder and in every process's command
// line and environment.
constexpr char kPassword[] = "Zq7-cipher-test-password-Kx93";
// What the file inside is called and holds; none of either may reach the
// cipher folder.
constexpr char kSecretName[] = "Quarterly salaries of everyone.txt";
constexpr char kSecretContents[] = "The plain contents of the private file, line one.\n";

// A fresh copy each time: every call wipes the password it is given.
QByteArray Password(const char* text = kPassword) {
    return QByteArray(text);
}

class CryptEngineTest : public test::HomeTest {
protected:
    // WhyNoEngine is a function-local static, so it is evaluated once per process and every later
    // test skips with the same reason. Initialising the cipher folder fills masterKey and wipes
    // the password passed in.
    void SetUp() override {
        static const std::optional<std::string> why = test::WhyNoEngine(home);
        if (why) GTEST_SKIP() << *why;
        cipher = home.MakeFolder(QStringLiteral("Private.cipher"));
        // A space, which the mount table writes as \040.
        mount = home.MakeFolder(QStringLiteral("Private files"));
        QByteArray password = Password();
        const EngineResult made = InitCipherFolder(cipher, password, &masterKey);
        ASSERT_EQ(made.kind, Kind::Done) << made.detail;
        EXPECT_TRUE(password.isEmpty());
    }
    void TearDown() override {
        // Empty when SetUp skipped before making the folders, leaving nothing to unmount.
        if (mount.isEmpty()) return;
        // Unmounted even where the mount table reads wrong, so that no mount
        // outlives the test.
        const bool mounted = IsMountPoint(mount);
        // Unmount is attempted either way, but its result is checked only where IsMountPoint
        // reported a mount.
        const EngineResult gone = UnmountCipherFolder(mount);
        if (mounted) EXPECT_EQ(gone.kind, Kind::Done) << gone.detail;
    }
    // An ASSERT failing here ends only this helper, not the calling test.
    void Mount(const char* text = kPassword) {
        QByteArray password = Password(text);
        const EngineResult mounted = MountCipherFolder(cipher, mount, password);
        ASSERT_EQ(mounted.kind, Kind::Done) << mounted.detail;
        EXPECT_TRUE(password.isEmpty()) << "the caller's password is wiped";
        ASSERT_TRUE(IsMountPoint(mount));
    }
    QString Inside(const QString& name = QString::fromUtf8(kSecretName)) const {
        return QDir(mount).filePath(name);
    }
    // sizeof counts the terminating NUL, so one is taken off to write just the text.
    void WriteSecret() const {
        QFile file(Inside());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString();
        ASSERT_EQ(file.write(kSecretContents), qint64(sizeof kSecretContents - 1));
    }

    QString cipher;
    QString mount;
    QString masterKey;
};

TEST_F(CryptEngineTest, KeepsNamesAndContentsOnlyEncryptedOnDisk) {
    // The master key from init must be eight groups of eight lowercase hex digits joined by
    // hyphens.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{8}(-[0-9a-f]{8}){7}$"))
                    .match(masterKey)
                    .hasMatch())
        << masterKey;
    Mount();
    WriteSecret();
    EXPECT_EQ(test::ReadAll(Inside()), QByteArray(kSecretContents));
    const EngineResult gone = UnmountCipherFolder(mount);
    ASSERT_EQ(gone.kind, Kind::Done) << gone.detail;
    EXPECT_FALSE(IsMountPoint(mount));
    // After the unmount, the mount folder must be completely empty, hidden entries included.
    EXPECT_TRUE(
        QDir(mount).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    // More than two plain files must remain in the cipher folder, and none may hold the contents,
    // the name or the password in clear.
    EXPECT_GT(QDir(cipher).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 2)
        << "the file is kept in the cipher folder";
    EXPECT_EQ(test::Leaks(cipher, kSecretContents), QStringList());
    EXPECT_EQ(test::Leaks(cipher, kSecretName), QStringList());
    EXPECT_EQ(test::Leaks(cipher, kPassword), QStringList());
}

// The master key init gives opens the folder, with gocryptfs's own option,
// before and after a change of password.
TEST_F(CryptEngineTest, ChangedPasswordReplacesTheOldAndKeepsTheMasterKey) {
    QByteArray wrongOld = Password("not the password");
    QByteArray next = Password("the next password");
    // A wrong old password gives WrongPassword, and both arrays are still wiped.
    EXPECT_EQ(ChangeCipherPassword(cipher, wrongOld, next).kind, Kind::WrongPassword);
    EXPECT_TRUE(wrongOld.isEmpty() && next.isEmpty());

    QByteArray old = Password();
    // Refilled because the failed call wiped it.
    next = Password("the next password");
    const EngineResult changed = ChangeCipherPassword(cipher, old, next);
    ASSERT_EQ(changed.kind, Kind::Done) << changed.detail;
    EXPECT_TRUE(old.isEmpty() && next.isEmpty());

    old = Password();
    // The old password must now fail and leave nothing mounted.
    EXPECT_EQ(MountCipherFolder(cipher, mount, old).kind, Kind::WrongPassword);
    EXPECT_FALSE(IsMountPoint(mount));
    Mount("the next password");
    WriteSecret();
    ASSERT_EQ(UnmountCipherFolder(mount).kind, Kind::Done);

    QProcess byKey;
    // gocryptfs run directly with -masterkey, using the key from init, must open the folder after
    // the password change. The mount it leaves is cleared by TearDown.
    byKey.start(QStandardPaths::findExecutable(QStringLiteral("gocryptfs")),
                {QStringLiteral("-masterkey=") + masterKey, QStringLiteral("--"), cipher, mount});
    ASSERT_TRUE(byKey.waitForFinished(120 * 1000));
    ASSERT_EQ(byKey.exitCode(), 0) << byKey.readAllStandardError().toStdString();
    EXPECT_EQ(test::ReadAll(Inside()), QByteArray(kSecretContents));
}

// Passwords the engine refuses or could misread: nothing is mounted.
struct RefusedCase {
    // name labels the case in test output through PrintTo and the suffix generator. password is
    // copied per run because the call wipes it.
    const char* name;
    QByteArray password;
    Kind kind;
    friend void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }
};

class RefusedPasswordTest : public CryptEngineTest,
                            public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedPasswordTest, MountsNothing) {
    QByteArray password = GetParam().password;
    const EngineResult result = MountCipherFolder(cipher, mount, password);
    EXPECT_EQ(result.kind, GetParam().kind) << result.detail;
    EXPECT_TRUE(password.isEmpty());
    EXPECT_FALSE(IsMountPoint(mount));
    // Checked only for a non-empty password, since an empty string is contained in every detail.
    if (!GetParam().password.isEmpty())
        EXPECT_FALSE(result.detail.contains(QString::fromUtf8(GetParam().password)));
}

// A password one character off is WrongPassword. An empty password, one with a line break, and one
// padded with 'x' to 2049 bytes are UnusablePassword.
INSTANTIATE_TEST_SUITE_P(
    CryptEngine, RefusedPasswordTest,
    ::testing::Values(RefusedCase{"wrong", "Zq7-cipher-test-password-Kx94", Kind::WrongPassword},
                      RefusedCase{"empty", "", Kind::UnusablePassword},
                      // The engine reads one line: it would take the right first line alone.
                      RefusedCase{"linebreak", QByteArray(kPassword) + "\nmore",
                                  Kind::UnusablePassword},
                      RefusedCase{"overlong", QByteArray(kPassword).leftJustified(2049, 'x'),
                                  Kind::UnusablePassword}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST_F(CryptEngineTest, AMountInUseStaysMounted) {
    Mount();
    WriteSecret();
    {
        // A file held open inside the mount keeps it busy: unmounting fails with a detail, the
        // mount stays, and the file still reads back.
        const Fd held(::open(QFile::encodeName(Inside()).constData(), O_RDONLY | O_CLOEXEC));
        ASSERT_GE(held.fd, 0);
        const EngineResult busy = UnmountCipherFolder(mount);
        EXPECT_EQ(busy.kind, Kind::Failed);
        EXPECT_FALSE(busy.detail.isEmpty());
        EXPECT_TRUE(IsMountPoint(mount));
        EXPECT_EQ(test::ReadAll(Inside()), QByteArray(kSecretContents));
    }
    // With the block left, the same unmount now succeeds.
    const EngineResult gone = UnmountCipherFolder(mount);
    EXPECT_EQ(gone.kind, Kind::Done) << gone.detail;
    EXPECT_FALSE(IsMountPoint(mount));
}

// A plain folder and a missing path are not dead mounts. Killing the single engine serving the
// folder leaves a mount point that is dead, and unmounting it clears both states.
TEST_F(CryptEngineTest, AKilledEngineLeavesADeadMountThatUnmountClears) {
    EXPECT_FALSE(IsDeadMount(home.MakeFolder(QStringLiteral("Plain"))));
    EXPECT_FALSE(IsDeadMount(home.Home() + QStringLiteral("/Missing"))) << "only a lost engine";
    Mount();
    EXPECT_FALSE(IsDeadMount(mount));
    const QList<pid_t> engines = test::EnginesServing(cipher);
    ASSERT_EQ(engines.size(), 1);
    ASSERT_EQ(::kill(engines.front(), SIGKILL), 0);
    // The kernel ends the connection once the engine has gone; the state is
    // waited for, however long the machine takes.
    while (!IsDeadMount(mount)) QThread::msleep(10);
    EXPECT_TRUE(IsMountPoint(mount));
    const EngineResult gone = UnmountCipherFolder(mount);
    EXPECT_EQ(gone.kind, Kind::Done) << gone.detail;
    EXPECT_FALSE(IsMountPoint(mount));
    EXPECT_FALSE(IsDeadMount(mount));
}

TEST_F(CryptEngineTest, NoProcessShowsThePasswordWhileMounted) {
    Mount();
    ASSERT_FALSE(test::EnginesServing(cipher).isEmpty()) << "the engine serves the mount";
    QStringList shown;
    // Every directory under /proc is checked, looking at both its command line and its environment
    // for the password text.
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        for (const char* file : {"cmdline", "environ"}) {
            const QString path = QStringLiteral("/proc/%1/%2").arg(entry, QLatin1String(file));
            if (test::ReadAll(path).contains(kPassword)) shown << path;
        }
    }
    EXPECT_EQ(shown, QStringList());
}

}  // namespace
}  // namespace bv::crypt
