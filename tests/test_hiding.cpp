#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "hiding/layout.h"
#include "platform/database.h"
#include "platform/error.h"
#include "tests/hidingfixture.h"
#include "tests/support/childentry.h"
#include "tests/support/drive.h"
#include "tests/support/sqlitefile.h"

namespace bv {
namespace {

using test::HidingTest;
using test::InodeOf;
using test::ModeOf;
using test::ReadAll;

TEST(Layout, StampRunsTheNumbersTogetherWithoutLeadingZeros) {
    EXPECT_EQ(Stamp(QDateTime(QDate(2026, 12, 7), QTime(9, 5, 3))), QStringLiteral("2026127953"));
    EXPECT_EQ(Stamp(QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0))), QStringLiteral("202711000"));
}

TEST_F(HidingTest, HoldingFoldersOfTheHomeDrive) {
    const QString data = home.Home() + QStringLiteral("/Work/Data");
    EXPECT_EQ(PrimaryHoldingFolder(data), Holding());
    EXPECT_EQ(AlternateHoldingFolder(data), Alternate());
    EXPECT_EQ(HoldingEntry(Holding(), 17), Holding() + QStringLiteral("/Folder17"));
    EXPECT_THROW(PrimaryHoldingFolder(QStringLiteral("Work/Data")), RuntimeError);
}

TEST_F(HidingTest, EnsureParentFolderCreatesMissingAncestorsOutermostFirst) {
    const QString target = home.Home() + QStringLiteral("/A/B/C/Target");
    EnsureParentFolder(target);
    EXPECT_TRUE(QDir(home.Home() + QStringLiteral("/A/B/C")).exists());
    EXPECT_FALSE(QDir(target).exists());
    EnsureParentFolder(home.Home() + QStringLiteral("/A/X"));  // parent exists: nothing to do
    // A file in the way stops the last step with an error.
    home.MakeFile(QStringLiteral("F"));
    EXPECT_THROW(EnsureParentFolder(home.Home() + QStringLiteral("/F/G/H")), RuntimeError);
}

// A hidden folder is the user's folder itself, renamed: same inode, same
// contents, modes, links and times, and it comes back the same way.
TEST_F(HidingTest, HideThenUnhideMovesTheSameFolderAndBack) {
    const QString data = home.MakeFolder(QStringLiteral("Work/Data/inner"));
    const QString folder = home.Home() + QStringLiteral("/Work/Data");
    const QString file = home.MakeFile(QStringLiteral("Work/Data/inner/notes.txt"), "my notes");
    QFile::setPermissions(
        file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    QFile::link(QStringLiteral("inner/notes.txt"), folder + QStringLiteral("/link"));
    const timespec times[2] = {{1000000000, 0}, {1200000000, 0}};
    ::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0);
    const ino_t inode = InodeOf(folder);

    Hide(folder, 3);
    EXPECT_TRUE(Succeeded());
    EXPECT_FALSE(Failed());
    EXPECT_FALSE(QFile::exists(folder));
    EXPECT_EQ(InodeOf(Entry(3)), inode);
    EXPECT_EQ(ModeOf(Holding()), 0700);
    EXPECT_EQ(ReadAll(home.Home() + QStringLiteral("/.hidden")), QByteArray("Backup6271395048\n"));

    const QString other = home.MakeFolder(QStringLiteral("Photos"));
    Hide(other, 9);
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(ReadAll(home.Home() + QStringLiteral("/.hidden")), QByteArray("Backup6271395048\n"));

    Unhide(folder, 3);
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(InodeOf(folder), inode);
    EXPECT_EQ(ReadAll(file), QByteArray("my notes"));
    EXPECT_EQ(ModeOf(file), 0640);
    EXPECT_EQ(QFile::symLinkTarget(folder + QStringLiteral("/link")), file);
    struct stat st;
    ::stat(QFile::encodeName(file).constData(), &st);
    EXPECT_EQ(st.st_mtime, 1200000000);
    EXPECT_FALSE(QFile::exists(Entry(3)));
    EXPECT_TRUE(QFile::exists(Entry(9)));  // the holding folder stays, with the others
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(HidingTest, AMissingFolderIsNotHiddenAndNothingIsMade) {
    State().HideSucceeded = true;
    HideFolder(home.Home() + QStringLiteral("/Gone"), 1);
    EXPECT_FALSE(Succeeded());
    EXPECT_FALSE(Failed());
    EXPECT_FALSE(QFile::exists(Holding()));
    EXPECT_TRUE(boxes.calls.empty());
    Hide(QString(), 1);
    EXPECT_FALSE(Succeeded());
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(HidingTest, AnEmptyLeftoverEntryIsRemovedAndAFullOneSetAside) {
    MakePrivateFolder(Holding());
    QDir().mkpath(Entry(5));
    const QString first = home.MakeFolder(QStringLiteral("First"));
    Hide(first, 5);
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(QDir(Holding()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Folder5"});

    // Folder5 now holds First; hiding another folder under key 5 sets it aside.
    home.MakeFile(QStringLiteral("Backup6271395048/Folder5/keep.txt"), "keep");
    const QString second = home.MakeFolder(QStringLiteral("Second"));
    Hide(second, 5);
    EXPECT_TRUE(Succeeded());
    const QStringList entries = QDir(Holding()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(entries.size(), 2);
    const QString aside =
        entries.filter(QRegularExpression(QStringLiteral("^Folder5_\\d+$"))).value(0);
    ASSERT_FALSE(aside.isEmpty()) << entries.join(' ');
    EXPECT_EQ(ReadAll(Holding() + QLatin1Char('/') + aside + QStringLiteral("/keep.txt")), "keep");
    EXPECT_TRUE(boxes.calls.empty());
}

// Deeper than the kernel can name a path (a page, 4,096 bytes): 25 folders of
// 200-letter names, made and walked from descriptors since no path reaches
// them. The deepest holds kDeepFile.
constexpr int kDeepLevels = 25;
constexpr char kDeepFile[] = "deep.txt";
std::string DeepName() {
    return std::string(200, 'd');
}

// A descriptor of the deepest folder of the chain below `top`, made on the
// way when `create`; -1 when it cannot be had.
int DeepFolder(const QByteArray& top, bool create) {
    const std::string name = DeepName();
    int fd = ::open(top.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; fd >= 0 && level < kDeepLevels; ++level) {
        if (create) ::mkdirat(fd, name.c_str(), 0755);
        const int next = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = next;
    }
    return fd;
}

// Removes what no path can reach, from descriptors.
void RemoveTree(int parent, const char* name) {
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (DIR* dir = fd >= 0 ? ::fdopendir(fd) : nullptr) {
        while (const dirent* e = ::readdir(dir)) {
            if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
            if (::unlinkat(fd, e->d_name, 0) != 0) RemoveTree(fd, e->d_name);
        }
        ::closedir(dir);
    }
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

// The deep chain below `top` with kDeepFile at its bottom, for as long as the
// object lives: the temporary home's own clean-up goes by paths, which do not
// reach it. Removed from `top`, or from `movedTo` should a faulty hide have
// taken the folder there.
class DeepChain {
public:
    DeepChain(const QString& top, const QString& movedTo)
        : places_{QFile::encodeName(top), QFile::encodeName(movedTo)} {
        const int fd = DeepFolder(places_[0], true);
        const int file =
            fd >= 0 ? ::openat(fd, kDeepFile, O_WRONLY | O_CREAT | O_CLOEXEC, 0644) : -1;
        ok_ = file >= 0;
        if (file >= 0) ::close(file);
        if (fd >= 0) ::close(fd);
    }
    ~DeepChain() {
        for (const QByteArray& place : places_) {
            const int fd = ::open(place.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0) continue;
            RemoveTree(fd, DeepName().c_str());
            ::close(fd);
        }
    }
    DeepChain(const DeepChain&) = delete;
    DeepChain& operator=(const DeepChain&) = delete;
    bool Ok() const { return ok_; }

private:
    QByteArray places_[2];
    bool ok_ = false;
};

// A library of the system's, to be copied into a folder and loaded from there.
QString SomeSharedLibrary() {
    Dl_info info{};
    if (!::dladdr(reinterpret_cast<void*>(&sqlite3_libversion), &info) || !info.dli_fname)
        return QString();
    return QFile::decodeName(info.dli_fname);
}

// A child loads the library and reports "1" (or "0") on its standard output,
// then waits to be killed. It runs as a program of its own: loading a library
// is not safe in a bare fork of a program that has threads.
const test::RegisterChild loadLibraryChild("load-library", [](const QStringList& args) {
    const bool ok = ::dlopen(QFile::encodeName(args.value(0)).constData(), RTLD_NOW) != nullptr;
    std::fputs(ok ? "1" : "0", stdout);
    std::fflush(stdout);
    for (;;) ::pause();
    return 0;
});

// A process that keeps a folder busy until it is killed.
class BusyProcess {
public:
    enum Kind {
        OpenFile,
        WorkingDirectory,
        MappedFile,
        LoadedLibrary,
        DeepOpenFile,          // path: the top of the deep chain
        DeepWorkingDirectory,  // path: the top of the deep chain
    };
    BusyProcess(Kind kind, const QString& path) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        const QByteArray native = QFile::encodeName(path);
        const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
        pid_ = ::fork();
        if (pid_ == 0) {
            bool ok = false;
            if (kind == OpenFile) ok = ::open(native.constData(), O_RDONLY) >= 0;
            if (kind == WorkingDirectory) ok = ::chdir(native.constData()) == 0;
            if (kind == MappedFile) {
                // Mapped, then the descriptor closed: only the mapping holds it.
                const int fd = ::open(native.constData(), O_RDONLY);
                ok = fd >= 0 && ::mmap(nullptr, 1, PROT_READ, MAP_SHARED, fd, 0) != MAP_FAILED;
                ::close(fd);
            }
            if (kind == LoadedLibrary) {
                // The child answers on the pipe in place of its standard output.
                ::dup2(ready[1], STDOUT_FILENO);
                ::execl(program.constData(), program.constData(), "--child", "load-library",
                        native.constData(), static_cast<char*>(nullptr));
                ::_exit(127);
            }
            if (kind == DeepOpenFile || kind == DeepWorkingDirectory) {
                // Only the deep file (or folder) stays open: a folder on the
                // way would give the process away by a path that reads.
                const int fd = DeepFolder(native, false);
                if (kind == DeepOpenFile) ok = ::openat(fd, kDeepFile, O_RDONLY) >= 0;
                if (kind == DeepWorkingDirectory) ok = ::fchdir(fd) == 0;
                ::close(fd);
            }
            (void)!::write(ready[1], ok ? "1" : "0", 1);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char c = 0;
        (void)!::read(ready[0], &c, 1);
        ok_ = c == '1';
        ::close(ready[0]);
    }
    ~BusyProcess() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    bool Ok() const { return ok_; }

private:
    pid_t pid_ = -1;
    bool ok_ = false;
};

QString InUseText(const QString& path) {
    return QStringLiteral(
               "One or more files in this folder is in using, \r\nthis folder cannot be hidden "
               "now, "
               "\r\nplease reboot the computer and try again. \r\n\r\n") +
           path;
}

TEST_F(HidingTest, AFolderInUseStaysWithTheInUseWarning) {
    const QString folder = home.MakeFolder(QStringLiteral("Busy/deep"));
    const QString busy = home.Home() + QStringLiteral("/Busy");
    const QString file = home.MakeFile(QStringLiteral("Busy/deep/open.txt"));
    const QString database = busy + QStringLiteral("/deep/store.db");
    test::RunSql(database, "create table T (A integer)");
    const QString library = folder + QStringLiteral("/libprobe.so");
    ASSERT_TRUE(QFile::copy(SomeSharedLibrary(), library)) << SomeSharedLibrary().toStdString();
    std::optional<DeepChain> deep(std::in_place, folder, Entry(2) + QStringLiteral("/deep"));
    ASSERT_TRUE(deep->Ok()) << std::strerror(errno);

    struct Case {
        const char* name;
        std::optional<BusyProcess::Kind> process;  // none: the program's own open database
        QString path;
    };
    for (const Case& c : {
             Case{"open file", BusyProcess::OpenFile, file},
             Case{"working directory", BusyProcess::WorkingDirectory, folder},
             Case{"own database", std::nullopt, database},
             Case{"mapped file", BusyProcess::MappedFile, file},
             Case{"loaded library", BusyProcess::LoadedLibrary, library},
             Case{"file open 5,000 bytes deep", BusyProcess::DeepOpenFile, folder},
             Case{"working directory 5,000 bytes deep", BusyProcess::DeepWorkingDirectory, folder},
         }) {
        SCOPED_TRACE(c.name);
        boxes.calls.clear();
        std::unique_ptr<BusyProcess> process;
        std::shared_ptr<db::Database> open;
        if (c.process)
            process = std::make_unique<BusyProcess>(*c.process, c.path);
        else
            open = db::Workspace::Default().OpenDatabase(c.path);
        ASSERT_TRUE(!process || process->Ok());

        Hide(busy, 2);
        EXPECT_FALSE(Succeeded());
        EXPECT_TRUE(Failed());
        EXPECT_TRUE(QFile::exists(file));
        EXPECT_FALSE(QFile::exists(Entry(2)));
        EXPECT_EQ(OnlyBox().text, InUseText(busy));
        EXPECT_EQ(OnlyBox().title, QStringLiteral("Warning"));
        EXPECT_EQ(OnlyBox().icon, MsgIcon::Exclamation);
    }
    // Once nothing holds it, it hides.
    deep.reset();
    Hide(busy, 2);
    EXPECT_TRUE(Succeeded());
}

// A link too long to read counts only on the folder's own file system: a
// file open deep on another drive leaves the folder free.
TEST_F(HidingTest, AFileOpenDeepOnAnotherDriveLeavesTheFolderFree) {
    test::MountedDrive drive(home.Home() + QStringLiteral("/../stick"));
    if (!drive.Mounted()) GTEST_SKIP() << "cannot mount a second drive here";
    const QString top = QDir::cleanPath(drive.Root());
    DeepChain deep(top, top);
    ASSERT_TRUE(deep.Ok()) << std::strerror(errno);
    const QString folder = home.MakeFolder(QStringLiteral("Free"));
    BusyProcess process(BusyProcess::DeepOpenFile, top);
    ASSERT_TRUE(process.Ok());
    Hide(folder, 3);
    EXPECT_TRUE(Succeeded());
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(HidingTest, UnhideRecreatesMissingAncestors) {
    const QString folder = home.MakeFolder(QStringLiteral("Old/Photos/2024"));
    Hide(folder, 4);
    QDir(home.Home() + QStringLiteral("/Old")).removeRecursively();
    Unhide(folder, 4);
    EXPECT_TRUE(Succeeded());
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(HidingTest, UnhideIntoATakenPlaceWarnsAndMovesNothing) {
    const QString folder = home.MakeFolder(QStringLiteral("Plans"));
    Hide(folder, 6);
    home.MakeFolder(QStringLiteral("Plans"));
    Unhide(folder, 6);
    EXPECT_FALSE(Succeeded());
    EXPECT_TRUE(Failed());
    EXPECT_TRUE(QFile::exists(Entry(6)));
    EXPECT_EQ(OnlyBox().text,
              QStringLiteral(
                  "There are a same folder has existed, please rename it first: \r\n\r\n      ") +
                  folder +
                  QStringLiteral(
                      "\r\n\r\n or use the following menu to resume this hidden folder to a new "
                      "location. \r\n\r\n      Operate | Resume the Selected Folder"));
    EXPECT_EQ(OnlyBox().title, QStringLiteral("Warning"));

    // A file standing at the place is never replaced either.
    QDir(folder).removeRecursively();
    home.MakeFile(QStringLiteral("Plans"), "a file");
    boxes.calls.clear();
    Unhide(folder, 6);
    EXPECT_TRUE(Failed());
    EXPECT_TRUE(QFile::exists(Entry(6)));
    EXPECT_EQ(ReadAll(folder), QByteArray("a file"));
    EXPECT_TRUE(OnlyBox().text.startsWith(QStringLiteral("Error: ")));
    EXPECT_TRUE(OnlyBox().text.endsWith(QStringLiteral(
        "\r\n\r\nThis folder cannot be unhidden now, \r\nplease reboot the computer and "
        "try again. \r\n\r\nIf the error continue, please use the menu \"Operate | "
        "Resume All Hidden Folder\".")));
}

TEST_F(HidingTest, UnhideLooksInTheAlternateHoldingFolderSecond) {
    const QString target = home.Home() + QStringLiteral("/Music");
    MakePrivateFolder(Holding());
    MakePrivateFolder(Alternate());
    home.MakeFile(QStringLiteral(
        "SystemInfomationsIpemVolume.{21EC2020-3AEA-1069-A2DD-08002B30309D}/Folder8/alt"));
    Unhide(target, 8);
    EXPECT_TRUE(Succeeded());
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/alt")));

    // In both: the primary wins and the alternate stays.
    home.MakeFile(QStringLiteral("Backup6271395048/Folder11/primary"));
    home.MakeFile(QStringLiteral(
        "SystemInfomationsIpemVolume.{21EC2020-3AEA-1069-A2DD-08002B30309D}/Folder11/alt"));
    const QString both = home.Home() + QStringLiteral("/Both");
    Unhide(both, 11);
    EXPECT_TRUE(QFile::exists(both + QStringLiteral("/primary")));
    EXPECT_TRUE(QFile::exists(Alternate() + QStringLiteral("/Folder11/alt")));
}

TEST_F(HidingTest, AFolderOnAnotherDriveIsHeldThereAndNotFoundFromHere) {
    test::MountedDrive drive(home.Home() + QStringLiteral("/../stick"));
    if (!drive.Mounted()) GTEST_SKIP() << "cannot mount a second drive here";
    const QString root = QDir::cleanPath(drive.Root());
    const QString data = root + QStringLiteral("/Data");
    QDir().mkpath(data);
    const ino_t inode = InodeOf(data);

    Hide(data, 7);
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(InodeOf(root + QStringLiteral("/Backup6271395048/Folder7")), inode);
    EXPECT_FALSE(QFile::exists(Holding()));

    // Asked for on the home drive, key 7 is not there: nothing moves, nothing shows.
    Unhide(home.Home() + QStringLiteral("/Data"), 7);
    EXPECT_FALSE(Succeeded());
    EXPECT_FALSE(Failed());
    EXPECT_TRUE(boxes.calls.empty());

    Unhide(data, 7);
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(InodeOf(data), inode);
}

TEST_F(HidingTest, ADestinationThatAppearsDuringTheWaitIsNeverReplaced) {
    const QString folder = home.MakeFolder(QStringLiteral("Mine"));
    home.MakeFile(QStringLiteral("Mine/mine.txt"), "mine");
    // Something makes Folder12 while the hide lets pending events run before
    // the move (the holding folder is there already, so that is the first wait).
    MakePrivateFolder(Holding());
    QTimer::singleShot(0, [this] { QDir().mkpath(Entry(12)); });
    Hide(folder, 12);
    EXPECT_FALSE(Succeeded());
    EXPECT_TRUE(Failed());
    EXPECT_EQ(ReadAll(folder + QStringLiteral("/mine.txt")), "mine");
    EXPECT_TRUE(QDir(Entry(12)).isEmpty());
    EXPECT_TRUE(OnlyBox().text.endsWith(QStringLiteral(" --- 43")));
    EXPECT_EQ(OnlyBox().icon, MsgIcon::Critical);
    EXPECT_EQ(OnlyBox().title, ApplicationTitle());
}

}  // namespace
}  // namespace bv
