// Prints what hiding plus unhiding one folder costs: for a folder of one file
// against one of 100,000 files (hiding is a rename, so the two should be
// close), the in-use check through /proc on this machine, the waits for
// pending events the sequence makes, and a bare rename there and back as the
// floor.
#include <fcntl.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "bench/benchutil.h"
#include "hiding/hidefolder.h"
#include "platform/events.h"
#include "platform/filesystem.h"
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
        State().HideSucceeded = false;
        HideFolder(folder, key);
        if (!State().HideSucceeded) std::fprintf(stderr, "hide failed\n");
        State().HideSucceeded = false;
        UnhideFolder(folder, key);
        if (!State().HideSucceeded) std::fprintf(stderr, "unhide failed\n");
    });
}

int CountProcesses() {
    return int(
        QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs).size());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::ScratchHome home;
    const QString small = MakeFolderWithFiles(home.Home() + QStringLiteral("/Small"), 1);
    const QString large = MakeFolderWithFiles(home.Home() + QStringLiteral("/Large"), 100000);

    const double smallTime = HideAndUnhide(small, 1, 20);
    const double largeTime = HideAndUnhide(large, 2, 20);
    bench::Report("hide + unhide, folder of 1 file", smallTime);
    bench::Report("hide + unhide, folder of 100,000 files", largeTime);
    std::printf("%-58s %10.2f\n", "ratio 100,000 files / 1 file", largeTime / smallTime);

    char label[96];
    std::snprintf(label, sizeof label, "in-use check through /proc (%d processes)",
                  CountProcesses());
    bench::Report(label, bench::SecondsPerCall(50, [&] { fs::FolderInUse(large); }));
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
