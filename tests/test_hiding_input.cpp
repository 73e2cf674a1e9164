#include <grp.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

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

// Root's override would let any move through, so the hide runs in a child
// process under an unprivileged user id; as such a user it runs in place.
const test::RegisterChild hideChild("hide", [](const QStringList& args) {
    SetMsgBoxAnswerer([](const MsgBoxCall& call) {
        std::printf("BOX %s\n", call.text.toUtf8().replace("\r\n", "|").constData());
        return MsgAnswer::OK;
    });
    HideFolder(args.value(0), args.value(1).toInt());
    std::printf("SUCCEEDED %d FAILED %d\n", State().HideSucceeded, State().HideFailed);
    return 0;
});

TEST_F(HidingTest, AFolderTheUserMayNotMoveStaysWithTheInUseWarning) {
    const uid_t nobody = 65534;
    const bool asRoot = ::geteuid() == 0;
    const QString locked = home.MakeFolder(QStringLiteral("Locked/Data"));
    const QString parent = home.Home() + QStringLiteral("/Locked");
    if (asRoot) {
        // The unprivileged user can reach the folder and owns the holding
        // folder, but may not take the folder out of its parent.
        for (QString p = home.Home(); p != QStringLiteral("/"); p = QFileInfo(p).absolutePath())
            QFile::setPermissions(p, QFile::permissions(p) | QFileDevice::ExeOther);
        QDir().mkpath(Holding());
        ASSERT_EQ(::chown(QFile::encodeName(Holding()).constData(), nobody, nobody), 0);
    }
    QFile::setPermissions(parent, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadOther | QFileDevice::ExeOther);

    QProcess child;
    if (asRoot)
        child.setChildProcessModifier([] {
            (void)!::setgroups(0, nullptr);
            (void)!::setgid(65534);
            (void)!::setuid(65534);
        });
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), QStringLiteral("hide"), locked, QStringLiteral("4")});
    ASSERT_TRUE(child.waitForFinished(30000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    QFile::setPermissions(parent, QFile::permissions(parent) | QFileDevice::WriteOwner);

    EXPECT_TRUE(out.contains(QStringLiteral("SUCCEEDED 0 FAILED 1"))) << out;
    EXPECT_TRUE(out.contains(QStringLiteral("BOX One or more files in this folder is in using, |")))
        << out;
    EXPECT_TRUE(QDir(locked).exists());
    EXPECT_FALSE(QFile::exists(Entry(4)));
}

}  // namespace
}  // namespace bv
