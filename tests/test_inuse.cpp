// SPDX-License-Identifier: GPL-3.0-or-later
// The in-use check behind the "in using" warning: open files, working
// folders, mappings, loaded libraries and descriptors too deep to name. These
// run alone (the deep descriptors count as in use for every folder of their
// file system, so they would stop another test's hide running beside them).
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "hiding/layout.h"
#include "platform/database.h"
#include "platform/error.h"
#include "platform/filesystem.h"
#include "platform/openfiles.h"
#include "tests/hidingfixture.h"
#include "tests/support/childentry.h"
#include "tests/support/drive.h"
#include "tests/support/sqlitefile.h"

namespace bv {
namespace {

using test::HidingTest;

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
    int Pid() const { return pid_; }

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
        // The warning names who holds the folder.
        const int holder = process ? process->Pid() : int(::getpid());
        EXPECT_TRUE(OnlyBox().text.startsWith(InUseText(busy) +
                                              QStringLiteral("\r\n\r\nHeld open by:\r\n")))
            << OnlyBox().text.toStdString();
        EXPECT_TRUE(OnlyBox().text.contains(QStringLiteral("\r\ntest_inuse (%1)").arg(holder)))
            << OnlyBox().text.toStdString();
        EXPECT_EQ(OnlyBox().title, QStringLiteral("Warning"));
        EXPECT_EQ(OnlyBox().icon, MsgIcon::Exclamation);
    }
    // Once nothing holds it, it hides.
    deep.reset();
    Hide(busy, 2);
    EXPECT_TRUE(Succeeded());
}

// Seven programs in the folder: the warning names five and counts the rest.
TEST_F(HidingTest, TheInUseWarningNamesFiveHoldersAndCountsTheRest) {
    const QString busy = home.MakeFolder(QStringLiteral("Crowded"));
    std::vector<std::unique_ptr<BusyProcess>> holders;
    for (int i = 0; i < 7; ++i) {
        holders.push_back(std::make_unique<BusyProcess>(BusyProcess::WorkingDirectory, busy));
        ASSERT_TRUE(holders.back()->Ok());
    }
    Hide(busy, 3);
    EXPECT_TRUE(Failed());
    const QString text = OnlyBox().text;
    const qsizetype list = text.indexOf(QStringLiteral("\r\n\r\nHeld open by:\r\n"));
    ASSERT_GE(list, 0) << text.toStdString();
    EXPECT_EQ(text.left(list), InUseText(busy));
    const QStringList lines = text.mid(list + 4).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 7) << text.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Held open by:"));
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(lines[i].startsWith(QStringLiteral("test_inuse ("))) << lines[i].toStdString();
        const int pid = lines[i].section(QLatin1Char('('), 1).chopped(1).toInt();
        EXPECT_TRUE(std::any_of(holders.begin(), holders.end(), [pid](const auto& h) {
            return h->Pid() == pid;
        })) << lines[i].toStdString();
    }
    EXPECT_EQ(lines[6], QStringLiteral("and 2 more"));
}

// A program standing in a hidden folder keeps it hidden, and the unhide's
// warning names it.
TEST_F(HidingTest, TheCannotUnhideWarningNamesTheHolder) {
    const QString folder = home.MakeFolder(QStringLiteral("Held"));
    Hide(folder, 4);
    ASSERT_TRUE(Succeeded());
    BusyProcess holder(BusyProcess::WorkingDirectory, Entry(4));
    ASSERT_TRUE(holder.Ok());
    Unhide(folder, 4);
    EXPECT_FALSE(Succeeded());
    EXPECT_TRUE(QFileInfo::exists(Entry(4)));
    EXPECT_EQ(OnlyBox().text,
              UnhideFailure(QString::fromLocal8Bit(std::strerror(EACCES))) +
                  QStringLiteral("\r\n\r\nHeld open by:\r\ntest_inuse (%1)").arg(holder.Pid()));
}

MATCHER_P(HeldBy, pid, "") {
    return std::any_of(arg.begin(), arg.end(), [&](const fs::FolderHolder& holder) {
        return holder.pid == pid && holder.program == QStringLiteral("test_inuse");
    });
}

// Who holds a folder, asked afresh and of a picture of all open files taken
// once: the same answer for every way of holding it, and nobody for the
// folder beside it (except for a file too deep to name, which marks its
// whole drive).
TEST_F(HidingTest, TheHoldersOfAFolderAreNamed) {
    const QString busy = home.MakeFolder(QStringLiteral("Busy/deep"));
    const QString free = home.MakeFolder(QStringLiteral("Free"));
    const QString file = home.MakeFile(QStringLiteral("Busy/deep/open.txt"));
    const QString library = busy + QStringLiteral("/libprobe.so");
    ASSERT_TRUE(QFile::copy(SomeSharedLibrary(), library));
    const DeepChain deep(busy, busy);
    ASSERT_TRUE(deep.Ok()) << std::strerror(errno);

    struct Case {
        const char* name;
        BusyProcess::Kind kind;
        QString path;
        bool wholeDrive;
    };
    for (const Case& c : {
             Case{"open file", BusyProcess::OpenFile, file, false},
             Case{"working directory", BusyProcess::WorkingDirectory, busy, false},
             Case{"mapped file", BusyProcess::MappedFile, file, false},
             Case{"loaded library", BusyProcess::LoadedLibrary, library, false},
             Case{"file open 5,000 bytes deep", BusyProcess::DeepOpenFile, busy, true},
             Case{"working directory 5,000 bytes deep", BusyProcess::DeepWorkingDirectory, busy,
                  false},
         }) {
        SCOPED_TRACE(c.name);
        const BusyProcess process(c.kind, c.path);
        ASSERT_TRUE(process.Ok());
        const fs::OpenFiles picture = fs::OpenFiles::Take();
        EXPECT_THAT(fs::FolderHolders(busy, 100), HeldBy(process.Pid()));
        EXPECT_THAT(picture.Holders(busy, 100), HeldBy(process.Pid()));
        EXPECT_TRUE(fs::FolderInUse(busy));
        EXPECT_TRUE(picture.Holds(busy));
        if (c.wholeDrive) continue;
        EXPECT_THAT(fs::FolderHolders(free, 100), testing::IsEmpty());
        EXPECT_THAT(picture.Holders(free, 100), testing::IsEmpty());
        EXPECT_FALSE(fs::FolderInUse(free));
    }
}

// The scan stops at as many holders as asked for; each is named once.
TEST_F(HidingTest, TheHoldersListStopsWhereAsked) {
    const QString folder = home.MakeFolder(QStringLiteral("Shared"));
    const QString file = home.MakeFile(QStringLiteral("Shared/open.txt"));
    const BusyProcess first(BusyProcess::OpenFile, file);
    const BusyProcess second(BusyProcess::WorkingDirectory, folder);
    ASSERT_TRUE(first.Ok() && second.Ok());
    const fs::OpenFiles picture = fs::OpenFiles::Take();
    for (const auto& holders : {fs::FolderHolders(folder, 5), picture.Holders(folder, 5)}) {
        ASSERT_EQ(holders.size(), 2u);
        EXPECT_EQ(holders[0].pid, std::min(first.Pid(), second.Pid()));
        EXPECT_EQ(holders[1].pid, std::max(first.Pid(), second.Pid()));
    }
    EXPECT_EQ(fs::FolderHolders(folder, 1).size(), 1u);
    EXPECT_EQ(picture.Holders(folder, 1).size(), 1u);
    EXPECT_THAT(fs::FolderHolders(folder, 0), testing::IsEmpty());
}

// A file whose path is too long to read counts only when it is found in the
// folder: one open deep in another folder of the same drive leaves it free.
TEST_F(HidingTest, AFileOpenDeepInAnotherFolderLeavesTheFolderFree) {
    const QString top = home.MakeFolder(QStringLiteral("Elsewhere"));
    DeepChain deep(top, top);
    ASSERT_TRUE(deep.Ok()) << std::strerror(errno);
    const QString folder = home.MakeFolder(QStringLiteral("Free"));
    BusyProcess process(BusyProcess::DeepOpenFile, top);
    ASSERT_TRUE(process.Ok());
    EXPECT_TRUE(fs::UncheckedHolders(folder).empty());
    Hide(folder, 3);
    EXPECT_TRUE(Succeeded());
    EXPECT_TRUE(boxes.calls.empty());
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

}  // namespace
}  // namespace bv
