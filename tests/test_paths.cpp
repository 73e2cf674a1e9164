#include <QDir>

#include "platform/paths.h"
#include "tests/support/drive.h"
#include "tests/support/testhome.h"

namespace bv {
namespace {

using test::HomeTest;

TEST(Paths, AddBackslashEndsWithOneSeparator) {
    EXPECT_EQ(paths::AddBackslash(QStringLiteral("/home/ann/Data")),
              QStringLiteral("/home/ann/Data/"));
    EXPECT_EQ(paths::AddBackslash(QStringLiteral("/home/ann/")), QStringLiteral("/home/ann/"));
    EXPECT_EQ(paths::AddBackslash(QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(paths::AddBackslash(QString()), QStringLiteral("/"));
    EXPECT_EQ(paths::JoinRoot(QStringLiteral("/"), QStringLiteral("Backup")),
              QStringLiteral("/Backup"));
    EXPECT_EQ(paths::JoinRoot(QStringLiteral("/media/stick"), QStringLiteral("Backup")),
              QStringLiteral("/media/stick/Backup"));
}

TEST_F(HomeTest, APathOnTheHomeFileSystemHasTheHomeAsItsDrive) {
    const QString h = home.Home();
    EXPECT_EQ(paths::DriveRoot(h + QStringLiteral("/Work/Data")), h);
    // A path whose folders do not exist yet goes by its nearest existing ancestor.
    EXPECT_EQ(paths::DriveRoot(h + QStringLiteral("/not/there/yet")), h);
    EXPECT_EQ(paths::DriveRoot(QStringLiteral("Work/Data")), QString());
    EXPECT_EQ(paths::DriveRoot(QString()), QString());
}

TEST_F(HomeTest, ADriveRootChoiceIsARootOrContainsOne) {
    const QString h = home.Home();
    home.MakeFolder(QStringLiteral("Data"));
    struct Case {
        QString path;
        bool root;
    };
    for (const Case& c :
         {Case{QStringLiteral("/"), true}, Case{h, true}, Case{h + QStringLiteral("/"), true},
          Case{QDir::cleanPath(h + QStringLiteral("/..")), true},
          Case{h + QStringLiteral("/Data"), false}, Case{h + QStringLiteral("x"), false}})
        EXPECT_EQ(paths::IsDriveRootChoice(c.path), c.root) << c.path;
}

TEST_F(HomeTest, AnotherFileSystemIsADriveOfItsOwnInTheDriveList) {
    test::MountedDrive drive(home.Home() + QStringLiteral("/../other"));
    if (!drive.Mounted()) GTEST_SKIP() << "cannot mount a file system here";
    const QString root = QDir::cleanPath(drive.Root());
    QDir().mkpath(root + QStringLiteral("/a/b"));
    EXPECT_EQ(paths::DriveRoot(root + QStringLiteral("/a/b/c")), root);
    EXPECT_TRUE(paths::IsDriveRootChoice(root));
    EXPECT_FALSE(paths::IsDriveRootChoice(root + QStringLiteral("/a")));

    const QStringList drives = paths::Drives();
    ASSERT_FALSE(drives.isEmpty());
    EXPECT_EQ(drives.first(), home.Home());
    EXPECT_EQ(drives.count(root), 1);
    EXPECT_FALSE(drives.contains(QStringLiteral("/proc")));
    EXPECT_FALSE(drives.contains(QStringLiteral("/sys")));
    EXPECT_EQ(QStringList(drives).removeDuplicates(), 0);
}

}  // namespace
}  // namespace bv
