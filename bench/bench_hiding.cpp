// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what hiding plus unhiding one folder costs: for a folder of one file
// against one of 100,000 files (hiding is a rename, so the two should be
// close), the in-use check through /proc on this machine, the waits for
// pending events the sequence makes, and a bare rename there and back as the
// floor, and the passes, looks, renames and flushes one hide and unhide
// cannot avoid as the floor of the pair. The in-use check is also timed with a process holding
// 20,000 descriptors, on another drive and on the folder's own, against the bare listing of every
// process's descriptors, which any look through /proc pays. Everything runs beside a stand-in for a
// busy desktop (bench/standin.h);
// --quiet-machine leaves it out.
#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <optional>
#include <string>

#include "bench/benchutil.h"
#include "bench/standin.h"
#include "hiding/hidefolder.h"
#include "platform/events.h"
#include "platform/filesystem.h"
#include "platform/openfiles.h"
#include "startup/state.h"

using namespace bv;

namespace {

QString MakeFolderWithFiles(const QString& path, int files) {
    QDir().mkpath(path);
    for (int i = 0; i < files; ++i) {
        const int fd =
            ::open(QFile::encodeName(path + QStringLiteral("/f") + QString::number(i)).constData(),
                   O_CREAT | O_WRONLY, 0644);
        if (fd >= 0) ::close(fd);
    }
    return path;
}

double HideAndUnhide(const QString& folder, int key, int repeats) {
    return bench::SecondsPerCall(repeats, [&] {
        if (!HideFolder(folder, key, QString()).HideSucceeded)
            std::fprintf(stderr, "hide failed\n");
        if (!UnhideFolder(folder, key, QString()).HideSucceeded)
            std::fprintf(stderr, "unhide failed\n");
    });
}

// What one hide and unhide cannot avoid: the passes of both, two looks at
// open files each, two renames and two flushed journal lines.
double HideAndUnhideFloor(const QString& folder, const QString& scratch, int repeats) {
    const QByteArray from = QFile::encodeName(folder);
    const QByteArray to = QFile::encodeName(scratch + QStringLiteral("/Moved"));
    const QByteArray journal = QFile::encodeName(scratch + QStringLiteral("/journal"));
    return bench::SecondsPerCall(repeats, [&] {
        DoEvents(1001);
        for (int look = 0; look < 4; ++look) fs::FolderInUse(folder);
        for (int line = 0; line < 2; ++line) {
            const int fd = ::open(journal.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
            (void)!::write(fd, "Folder1 10 /home/a/b\n", 21);
            ::fdatasync(fd);
            ::close(fd);
        }
        ::rename(from.constData(), to.constData());
        ::rename(to.constData(), from.constData());
    });
}

int CountProcesses() {
    return int(
        QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs).size());
}

// Lists every descriptor of every process the user can see, reading none.
void ListDescriptors() {
    DIR* proc = ::opendir("/proc");
    if (!proc) return;
    static char buffer[1 << 16];
    while (const dirent* e = ::readdir(proc)) {
        if (e->d_name[0] < '0' || e->d_name[0] > '9') continue;
        const int fds = ::openat(::dirfd(proc), (std::string(e->d_name) + "/fd").c_str(),
                                 O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fds < 0) continue;
        while (::syscall(SYS_getdents64, fds, buffer, sizeof buffer) > 0) {
        }
        ::close(fds);
    }
    ::closedir(proc);
}

void InUseWithManyDescriptors(const QString& folder, const QByteArray& heldPath,
                              const char* where) {
    const bench::DescriptorHolder holder(heldPath, 20000);
    const double check = bench::MedianSecondsPerCall(7, 5, [&] { fs::FolderInUse(folder); });
    const double floor = bench::MedianSecondsPerCall(7, 5, [] { ListDescriptors(); });
    char label[96];
    std::snprintf(label, sizeof label, "in-use check, %d descriptors held %s", holder.Held(),
                  where);
    bench::Report(label, check, floor, 5e-3);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::ScratchHome home;
    const QString small = MakeFolderWithFiles(home.Home() + QStringLiteral("/Small"), 1);
    const QString large = MakeFolderWithFiles(home.Home() + QStringLiteral("/Large"), 100000);

    // A look at open files costs what the machine carries: timed under a
    // stand-in for a busy desktop, unless asked for a quiet machine.
    std::optional<bench::StandInDesktop> desktop;
    if (!app.arguments().contains(QStringLiteral("--quiet-machine"))) desktop.emplace(home.Home());
    bench::PrintMachineLoad(desktop ? "with the stand-in desktop" : "as it is");

    const double smallTime = HideAndUnhide(small, 1, 20);
    const double largeTime = HideAndUnhide(large, 2, 20);
    const double smallFloor = HideAndUnhideFloor(small, home.Home(), 20);
    const double largeFloor = HideAndUnhideFloor(large, home.Home(), 20);
    bench::Report("hide + unhide, folder of 1 file", smallTime, smallFloor);
    bench::Report("hide + unhide, folder of 100,000 files", largeTime, largeFloor);
    std::printf("%-58s %10.2f\n", "ratio 100,000 files / 1 file", largeTime / smallTime);

    char label[96];
    std::snprintf(label, sizeof label, "in-use check through /proc (%d processes)",
                  CountProcesses());
    bench::Report(label, bench::MedianSecondsPerCall(7, 10, [&] { fs::FolderInUse(large); }));
    bench::Report("  listing every process's descriptors (its floor)",
                  bench::MedianSecondsPerCall(7, 10, [] { ListDescriptors(); }));
    InUseWithManyDescriptors(large, "/dev/null", "on another drive");
    InUseWithManyDescriptors(large, QFile::encodeName(home.Home() + QStringLiteral("/held.txt")),
                             "on the folder's drive");
    {
        const bench::DescriptorHolder holder("/dev/null", 20000);
        bench::Report("picture of all open files for a walk (20,000 more held)",
                      bench::MedianSecondsPerCall(5, 3, [] { fs::OpenFiles::Take(); }));
        const fs::OpenFiles files = fs::OpenFiles::Take();
        bench::Report("  one folder asked of it",
                      bench::MedianSecondsPerCall(5, 200, [&] { files.Holds(large); }));
    }
    bench::Report("1,001 passes of pending events (the wait before a move)",
                  bench::SecondsPerCall(50, [] { DoEvents(1001); }));

    const QByteArray from = QFile::encodeName(large);
    const QByteArray to = QFile::encodeName(home.Home() + QStringLiteral("/Moved"));
    bench::Report("bare rename there and back (the floor)", bench::SecondsPerCall(200, [&] {
                      ::rename(from.constData(), to.constData());
                      ::rename(to.constData(), from.constData());
                  }));
    return 0;
}
