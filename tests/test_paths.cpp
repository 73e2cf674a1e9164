// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <optional>

#include "platform/error.h"
#include "platform/filesystem.h"
#include "platform/paths.h"
#include "tests/support/bindmount.h"
#include "tests/support/drive.h"
#include "tests/support/testhome.h"

namespace bv {
namespace {

using test::HomeTest;

struct RootCase {
    QString path;
    QString root;
};
// The drive root of each path, asked afresh, and twice over while answers
// are remembered for a pass over many folders: the same answers.
void ExpectDriveRoots(std::initializer_list<RootCase> roots) {
    for (const bool remembered : {false, true}) {
        std::optional<paths::DriveRootMemo> memo;
        if (remembered) memo.emplace();
        for (int pass = 0; pass < (remembered ? 2 : 1); ++pass)
            for (const RootCase& c : roots)
                EXPECT_EQ(paths::DriveRoot(c.path), c.root) << c.path << " " << remembered;
    }
}

struct ChoiceCase {
    QString path;
    bool root;
};
// Whether choosing each path is choosing a drive root.
void ExpectRootChoices(std::initializer_list<ChoiceCase> choices) {
    for (const ChoiceCase& c : choices)
        EXPECT_EQ(paths::IsDriveRootChoice(c.path), c.root) << c.path;
}

dev_t DeviceOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_dev;
}

// The top of the mount that holds the path, found by walking up.
QString MountPointOf(const QString& path) {
    QString top = QFileInfo(path).canonicalFilePath();
    while (top != QStringLiteral("/")) {
        const QString parent = QFileInfo(top).path();
        if (paths::MountId(parent) != paths::MountId(top)) break;
        top = parent;
    }
    return top;
}

QByteArray ReadMountInfo() {
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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

TEST_F(HomeTest, APathOnTheHomeMountHasTheHomeAsItsDrive) {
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

TEST_F(HomeTest, AHomeGivenThroughASymbolicLinkIsADriveRootChoiceByItsRealPath) {
    const QString real = home.Home();
    const QString link = QDir::cleanPath(real + QStringLiteral("/../homelink"));
    ASSERT_TRUE(QFile::link(real, link));
    home.MakeFolder(QStringLiteral("Data"));
    qputenv("HOME", QFile::encodeName(link));
    ASSERT_EQ(paths::DriveRoot(real + QStringLiteral("/Data")), link);
    struct Case {
        QString path;
        bool root;
    };
    for (const Case& c :
         {Case{link, true}, Case{real, true},
          Case{QDir::cleanPath(real + QStringLiteral("/..")), true},
          Case{real + QStringLiteral("/Data"), false}, Case{link + QStringLiteral("/Data"), false}})
        EXPECT_EQ(paths::IsDriveRootChoice(c.path), c.root) << c.path;
}

TEST(Paths, TheMountTableNamesTheMountHoldingAPath) {
    // Mounts stacked on /media/stick are listed bottom first, those on /mnt/b
    // top first; a mount point may hold an escaped space.
    const QByteArray table =
        "1 0 254:0 / / rw - ext4 /dev/vda rw\n"
        "20 1 254:1 / /home rw - ext4 /dev/vdb rw\n"
        "21 20 254:1 /ann/Src /home/ann/My\\040Data rw - ext4 /dev/vdb rw\n"
        "22 1 8:1 / /media/stick rw - vfat /dev/sda1 rw\n"
        "23 22 0:40 / /media/stick rw - tmpfs bv rw\n"
        "32 31 0:42 / /mnt/b rw - tmpfs bv rw\n"
        "31 1 0:41 / /mnt/b rw - tmpfs bv rw\n"
        "24 1 0:43 / /homework rw - tmpfs bv rw\n"
        "garbage line\n";
    struct Case {
        const char* path;
        std::optional<quint64> mount;
    };
    for (const Case& c :
         {Case{"/", 1}, Case{"/etc/fstab", 1}, Case{"/home", 20}, Case{"/home/ann", 20},
          Case{"/home/ann/My Data", 21}, Case{"/home/ann/My Data/x", 21},
          Case{"/home/ann/My Datax", 20}, Case{"/home/ann/My\\040Data", 20},
          Case{"/homework/x", 24}, Case{"/homeworks", 1}, Case{"/media/stick/a", 23},
          Case{"/mnt/b/a", 32}, Case{"relative/path", std::nullopt}})
        EXPECT_EQ(paths::MountIdInMountInfo(table, QString::fromUtf8(c.path)), c.mount) << c.path;
    EXPECT_EQ(paths::MountIdInMountInfo(QByteArray(), QStringLiteral("/")), std::nullopt);
}

TEST_F(HomeTest, TheMountTableAgreesWithTheKernel) {
    test::MountedDrive drive(home.Home() + QStringLiteral("/../other"));
    test::BindMount bound(home.Home() + QStringLiteral("/Source"),
                          home.Home() + QStringLiteral("/Bound"));
    QStringList paths{home.Home(), QStringLiteral("/"), QStringLiteral("/proc")};
    if (drive.Mounted()) paths << QDir::cleanPath(drive.Root());
    if (bound.Mounted()) paths << bound.Root() << home.MakeFolder(QStringLiteral("Bound/Inner"));
    const QByteArray table = ReadMountInfo();
    if (table.isEmpty()) GTEST_SKIP() << "no /proc/self/mountinfo to compare with";
    for (const QString& p : paths) {
        const std::optional<quint64> kernel = paths::MountId(p);
        ASSERT_TRUE(kernel.has_value()) << p;
        EXPECT_EQ(paths::MountIdInMountInfo(table, QFileInfo(p).canonicalFilePath()), kernel) << p;
    }
    EXPECT_EQ(paths::MountId(home.Home() + QStringLiteral("/not/there")), std::nullopt);
}

// A folder of the test home shown again, by a bind mount, at another folder of
// the test home: the same file system and device number, another mount.
class BindMountTest : public HomeTest {
protected:
    QString Source() const { return home.Home() + QStringLiteral("/Source"); }
    QString Bound() const { return home.Home() + QStringLiteral("/Bound"); }

    test::BindMount bound{Source(), Bound()};
};

TEST_F(BindMountTest, ABindMountOfTheHomeFileSystemIsADriveOfItsOwn) {
    if (!bound.Mounted()) GTEST_SKIP() << "bind mounts need root or a user namespace";
    const QString h = home.Home();
    home.MakeFolder(QStringLiteral("Source/Inner"));
    home.MakeFolder(QStringLiteral("Work"));
    ASSERT_TRUE(QFile::link(Bound(), h + QStringLiteral("/LinkToBound")));
    // The trap: device numbers cannot tell the two places apart.
    ASSERT_EQ(DeviceOf(Bound()), DeviceOf(h));
    EXPECT_NE(paths::MountId(Bound() + QStringLiteral("/Inner")), paths::MountId(h));
    EXPECT_EQ(paths::MountId(Source() + QStringLiteral("/Inner")), paths::MountId(h));

    ExpectDriveRoots({{Bound() + QStringLiteral("/Inner"), Bound()},
                      {Bound(), Bound()},
                      {Bound() + QStringLiteral("/not/there"), Bound()},
                      {h + QStringLiteral("/LinkToBound/Inner"), Bound()},
                      {Source() + QStringLiteral("/Inner"), h},
                      {h + QStringLiteral("/Work"), h}});
    ExpectRootChoices({{Bound(), true},
                       {h + QStringLiteral("/LinkToBound"), true},
                       {Bound() + QStringLiteral("/Inner"), false},
                       {Source(), false},
                       {h, true}});

    const QStringList drives = paths::Drives();
    ASSERT_FALSE(drives.isEmpty());
    EXPECT_EQ(drives.first(), h);
    EXPECT_EQ(drives.count(Bound()), 1);
    EXPECT_FALSE(drives.contains(Source()));
    // The mount that holds the home is the home drive: its top is not listed.
    EXPECT_FALSE(drives.contains(MountPointOf(h)));
    EXPECT_EQ(QStringList(drives).removeDuplicates(), 0);
}

TEST_F(BindMountTest, AFolderInABindMountMovesIntoTheHoldingFolderOfItsDrive) {
    if (!bound.Mounted()) GTEST_SKIP() << "bind mounts need root or a user namespace";
    const QString inner = home.MakeFolder(QStringLiteral("Bound/Inner"));
    home.MakeFile(QStringLiteral("Bound/Inner/note.txt"));
    const QString other = home.MakeFolder(QStringLiteral("Bound/Other"));

    const QString root = paths::DriveRoot(inner);
    ASSERT_EQ(root, Bound());
    const QString holding = paths::JoinRoot(root, QStringLiteral("Backup6271395048"));
    fs::CreateFolder(holding, fs::FolderMode::PrivateToUser);
    EXPECT_NO_THROW(fs::MoveFolder(inner, holding + QStringLiteral("/Folder1")));
    EXPECT_FALSE(fs::FolderExists(inner));
    EXPECT_TRUE(fs::FileExists(Source() + QStringLiteral("/Backup6271395048/Folder1/note.txt")));

    // Held at $HOME, as the device number would have it, the move fails.
    const QString homeHolding = paths::JoinRoot(home.Home(), QStringLiteral("Backup6271395048"));
    fs::CreateFolder(homeHolding, fs::FolderMode::PrivateToUser);
    try {
        fs::MoveFolder(other, homeHolding + QStringLiteral("/Folder2"));
        ADD_FAILURE() << "a rename out of a bind mount worked";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Description(), SystemErrorText(EXDEV));
    }
    EXPECT_TRUE(fs::FolderExists(other));
}

TEST_F(BindMountTest, AHomeThatIsABindMountHoldsOnlyItsOwnFolders) {
    if (!bound.Mounted()) GTEST_SKIP() << "bind mounts need root or a user namespace";
    const QString outside = home.MakeFolder(QStringLiteral("Source/Outside"));
    home.MakeFolder(QStringLiteral("Bound/Inside"));
    qputenv("HOME", QFile::encodeName(Bound()));

    EXPECT_EQ(paths::DriveRoot(Bound() + QStringLiteral("/Inside")), Bound());
    // The source lies on the mount that holds the test folders, not on the home's.
    const QString root = paths::DriveRoot(outside);
    EXPECT_NE(root, Bound());
    EXPECT_EQ(root, MountPointOf(outside));
    EXPECT_FALSE(paths::IsDriveRootChoice(outside));
    const QStringList drives = paths::Drives();
    EXPECT_EQ(drives.first(), Bound());
    EXPECT_TRUE(drives.contains(root)) << root;
}

// The home on btrfs with a subvolume in it that is not mounted on its own:
// the same mount, another device, and a rename between the two fails.
class BtrfsHomeTest : public HomeTest {
protected:
    void SetUp() override {
        if (!btrfs.Why().isEmpty()) GTEST_SKIP() << "no btrfs home: " << btrfs.Why().toStdString();
    }

    test::BtrfsHome btrfs{home.Home() + QStringLiteral("/Btrfs"),
                          home.Home() + QStringLiteral("/../btrfs.img")};
};

TEST_F(BtrfsHomeTest, ASubvolumeNotMountedOnItsOwnIsADriveOfItsOwn) {
    const QString h = btrfs.Home();
    const QString sub = btrfs.Subvolume();
    QDir().mkpath(h + QStringLiteral("/Work/Data"));
    QDir().mkpath(sub + QStringLiteral("/Photos"));
    ASSERT_TRUE(QFile::link(sub, h + QStringLiteral("/LinkToSub")));
    // The trap: mount IDs cannot tell the two places apart.
    ASSERT_EQ(paths::MountId(sub), paths::MountId(h));
    ASSERT_NE(DeviceOf(sub), DeviceOf(h));

    // The home's folder first: a folder beside it asked next is on another device.
    ExpectDriveRoots({{h + QStringLiteral("/Work"), h},
                      {sub, sub},
                      {sub + QStringLiteral("/Photos"), sub},
                      {sub + QStringLiteral("/not/there"), sub},
                      {h + QStringLiteral("/LinkToSub/Photos"), sub},
                      {h + QStringLiteral("/Work/Data"), h}});
    ExpectRootChoices({{sub, true},
                       {h + QStringLiteral("/LinkToSub"), true},
                       {sub + QStringLiteral("/Photos"), false},
                       {h + QStringLiteral("/Work"), false},
                       {h, true}});

    // Held at the subvolume's top the move is a rename; held at $HOME it fails.
    const QString holding = paths::JoinRoot(sub, QStringLiteral("Backup6271395048"));
    fs::CreateFolder(holding, fs::FolderMode::PrivateToUser);
    EXPECT_NO_THROW(
        fs::MoveFolder(sub + QStringLiteral("/Photos"), holding + QStringLiteral("/Folder1")));
    const QString homeHolding = paths::JoinRoot(h, QStringLiteral("Backup6271395048"));
    fs::CreateFolder(homeHolding, fs::FolderMode::PrivateToUser);
    QDir().mkpath(sub + QStringLiteral("/Music"));
    try {
        fs::MoveFolder(sub + QStringLiteral("/Music"), homeHolding + QStringLiteral("/Folder2"));
        ADD_FAILURE() << "a rename out of a subvolume worked";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Description(), SystemErrorText(EXDEV));
    }
}

TEST_F(BtrfsHomeTest, TheDriveListNamesRememberedTopsThatAreStillDrivesOnce) {
    const QString h = btrfs.Home();
    const QString sub = btrfs.Subvolume();
    QDir().mkpath(h + QStringLiteral("/Work"));
    // No mount table names the subvolume.
    EXPECT_FALSE(paths::Drives().contains(sub));

    for (const QString& top :
         {sub, sub, h + QStringLiteral("/Work"), h + QStringLiteral("/Gone"), h})
        paths::RememberDrive(top);
    const QStringList drives = paths::Drives();
    ASSERT_FALSE(drives.isEmpty());
    EXPECT_EQ(drives.first(), h);
    EXPECT_EQ(drives.last(), sub);
    EXPECT_EQ(drives.count(sub), 1);
    // A folder inside the home's drive, and one that is gone, are no drives.
    EXPECT_FALSE(drives.contains(h + QStringLiteral("/Work")));
    EXPECT_FALSE(drives.contains(h + QStringLiteral("/Gone")));
    EXPECT_EQ(QStringList(drives).removeDuplicates(), 0);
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
