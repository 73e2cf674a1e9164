// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>
#include <QFileInfo>

#include "tests/hidingfixture.h"
#include "tests/support/childentry.h"
#include "tests/support/drive.h"

namespace bv {
namespace {

using test::HidingTest;
using test::InodeOf;
using test::ReadAll;

// Names a user may give a folder; none means anything to the program.
class AwkwardNameTest : public HidingTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AwkwardNameTest, HidesAndUnhidesUnchanged) {
    const QString name = QString::fromUtf8(GetParam());
    const QString folder = home.Home() + QStringLiteral("/Docs/") + name;
    ASSERT_TRUE(QDir().mkpath(folder));
    home.MakeFile(QStringLiteral("Docs/") + name + QStringLiteral("/f"), "content");
    const ino_t inode = InodeOf(folder);

    Hide(folder, 21);
    EXPECT_TRUE(Succeeded());
    EXPECT_FALSE(QFile::exists(folder));
    Unhide(folder, 21);
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(InodeOf(folder), inode);
    EXPECT_EQ(ReadAll(folder + QStringLiteral("/f")), "content");
    EXPECT_TRUE(boxes.calls.empty());
    // No name is ever run as a command.
    EXPECT_FALSE(QFile::exists(home.Home() + QStringLiteral("/pwned")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("pwned")));
}

INSTANTIATE_TEST_SUITE_P(Names, AwkwardNameTest,
                         ::testing::Values("with  blanks ", "it's \"quoted\"", "$(touch pwned)",
                                           "`touch pwned`", "new\nline", "star*", "what?", "#hash",
                                           "[bracket]", "back\\slash", "Café ünïcode 日本",
                                           "-leading-dash", ".dotted",
                                           "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                                           "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                                           "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                                           "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                                           "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa255"),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(HidingTest, APathNearTheLengthLimitGoesAndComesBack) {
    QString relative;
    while (home.Home().size() + relative.size() < 3900)
        relative += QLatin1Char('/') + QString(200, QLatin1Char('d'));
    const QString folder = home.Home() + relative;
    ASSERT_TRUE(QDir().mkpath(folder));
    Hide(folder, 30);
    EXPECT_TRUE(Succeeded());
    QDir(home.Home() + QStringLiteral("/") + QString(200, QLatin1Char('d'))).removeRecursively();
    Unhide(folder, 30);
    EXPECT_TRUE(Succeeded());
    EXPECT_TRUE(QDir(folder).exists());
}

TEST_F(HidingTest, ARelativePathHasNoDriveAndStaysPut) {
    const QString folder = home.MakeFolder(QStringLiteral("Here"));
    const QString before = QDir::currentPath();
    QDir::setCurrent(home.Home());
    Hide(QStringLiteral("Here"), 1);
    QDir::setCurrent(before);
    EXPECT_FALSE(Succeeded());
    EXPECT_TRUE(Failed());
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_TRUE(OnlyBox().text.endsWith(QStringLiteral(" --- 43")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/Backup6271395048/Folder1")));
}

// A link to a folder is not the folder: hiding the link would leave the folder
// in view, so the hide is refused and both stay as they are.
TEST_F(HidingTest, ASymbolicLinkToAFolderIsRefused) {
    const QString target = home.MakeFolder(QStringLiteral("Real"));
    const QString link = home.Home() + QStringLiteral("/Shortcut");
    QFile::link(target, link);
    Hide(link, 3);
    EXPECT_FALSE(Succeeded());
    EXPECT_TRUE(Failed());
    EXPECT_EQ(QFile::symLinkTarget(link), target);
    EXPECT_TRUE(QDir(target).exists());
    EXPECT_TRUE(OnlyBox().text.contains(QStringLiteral("symbolic link")));
    EXPECT_TRUE(OnlyBox().text.endsWith(QStringLiteral(" --- 43")));
}

TEST_F(HidingTest, AFolderOnAReadOnlyFileSystemStaysWithTheSystemsReason) {
    test::MountedDrive drive(home.Home() + QStringLiteral("/../readonly"));
    if (!drive.Mounted()) GTEST_SKIP() << "cannot mount a file system here";
    const QString folder = QDir::cleanPath(drive.Root()) + QStringLiteral("/Data");
    QDir().mkpath(folder);
    ASSERT_TRUE(drive.MakeReadOnly());
    Hide(folder, 1);
    EXPECT_TRUE(Failed());
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_EQ(OnlyBox().text, QStringLiteral("Read-only file system --- 43"));
}

// Permissions stop neither the rename nor the mkdir of root, so a hide that
// must be refused runs in a child process as a user whom they stop; the
// child works in this test's home, so the drive root is the same.
const test::RegisterChild hideChild("hide", [](const QStringList& args) {
    SetMsgBoxAnswerer([](const MsgBoxCall& call) {
        std::printf("BOX %s\nICON %d\n", call.text.toUtf8().replace("\r\n", "|").constData(),
                    int(call.icon));
        return MsgAnswer::OK;
    });
    const MoveResult result =
        HideFolder(args.value(0), args.value(1).toInt(), QString(), 0, OutcomesShownIn(nullptr));
    std::printf("SUCCEEDED %d FAILED %d\n", result.HideSucceeded, result.HideFailed);
    return 0;
});

class UnprivilegedHideTest : public HidingTest {
protected:
    const bool asRoot = ::geteuid() == 0;

    // Lets nobody into the home (and the temporary folder around it) without
    // letting it write there. Nothing above the temporary folder is changed.
    void OpenHomeToNobody() const {
        const QString root = home.Home();
        for (const QString& p : {QFileInfo(root).absolutePath(), root})
            QFile::setPermissions(p, QFile::permissions(p) | QFileDevice::ExeOther);
        QFile::setPermissions(
            root, QFile::permissions(root) & ~(QFileDevice::WriteGroup | QFileDevice::WriteOther));
    }

    // The hide of `folder` under `key` in the child; what it printed.
    test::UnprivilegedRun HideAsUnprivileged(const QString& folder, int key) const {
        return test::RunUnprivileged("hide", {folder, QString::number(key)},
                                     {home.Home(), QFileInfo(folder).absolutePath()});
    }
};

TEST_F(UnprivilegedHideTest, AFolderTheUserMayNotMoveStaysWithTheInUseWarning) {
    const QString locked = home.MakeFolder(QStringLiteral("Locked/Data"));
    const QString parent = home.Home() + QStringLiteral("/Locked");
    if (asRoot) {
        // The unprivileged user can reach the folder and owns the holding
        // folder, but may not take the folder out of its parent.
        OpenHomeToNobody();
        MakePrivateFolder(Holding());
        ASSERT_EQ(::chown(QFile::encodeName(Holding()).constData(), test::kNobody, test::kNobody),
                  0);
    }
    QFile::setPermissions(parent, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadOther | QFileDevice::ExeOther);
    const test::UnprivilegedRun run = HideAsUnprivileged(locked, 4);
    QFile::setPermissions(parent, QFile::permissions(parent) | QFileDevice::WriteOwner);
    if (!run.skipReason.isEmpty()) GTEST_SKIP() << run.skipReason;

    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.out.contains(QStringLiteral("SUCCEEDED 0 FAILED 1"))) << run.out;
    EXPECT_TRUE(
        run.out.contains(QStringLiteral("BOX One or more files in this folder is in using, |")))
        << run.out;
    EXPECT_TRUE(QDir(locked).exists());
    EXPECT_FALSE(QFile::exists(Entry(4)));
}

// Nothing is in use when the holding folder cannot be made: the user reads
// the system's reason, not the in-use warning.
TEST_F(UnprivilegedHideTest, AHoldingFolderThatCannotBeMadeStaysWithTheSystemsReason) {
    const QString folder = home.MakeFolder(QStringLiteral("Docs/Data"));
    const QFile::Permissions before = QFile::permissions(home.Home());
    if (asRoot)
        OpenHomeToNobody();
    else
        QFile::setPermissions(home.Home(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                               QFileDevice::ReadOther | QFileDevice::ExeOther);
    const test::UnprivilegedRun run = HideAsUnprivileged(folder, 5);
    QFile::setPermissions(home.Home(), before);
    if (!run.skipReason.isEmpty()) GTEST_SKIP() << run.skipReason;

    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.out.contains(QStringLiteral("SUCCEEDED 0 FAILED 1"))) << run.out;
    EXPECT_EQ(run.out.count(QStringLiteral("BOX ")), 1) << run.out;
    EXPECT_TRUE(run.out.contains(
        QStringLiteral("BOX Permission denied --- 43\nICON %1\n").arg(int(MsgIcon::Critical))))
        << run.out;
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_FALSE(QFile::exists(Holding()));
}

}  // namespace
}  // namespace bv
