// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stand-in for a busy desktop, for the benchmarks that time a look at open
// files: what such a look costs depends on what the machine carries, not on
// the folder looked at.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/benchutil.h"

namespace bv::bench {

// Processes and file mappings the machine has now (all of /proc that can be read).
struct MachineLoad {
    int processes = 0;
    long mappings = 0;
};

inline MachineLoad CountMachineLoad() {
    MachineLoad load;
    DIR* proc = ::opendir("/proc");
    if (!proc) return load;
    std::vector<char> buffer(1 << 16);
    while (const dirent* e = ::readdir(proc)) {
        if (e->d_name[0] < '0' || e->d_name[0] > '9') continue;
        ++load.processes;
        const int maps =
            ::openat(::dirfd(proc), (std::string(e->d_name) + "/maps").c_str(), O_RDONLY);
        if (maps < 0) continue;
        ssize_t n;
        while ((n = ::read(maps, buffer.data(), buffer.size())) > 0)
            for (ssize_t i = 0; i < n; ++i) load.mappings += buffer[size_t(i)] == '\n';
        ::close(maps);
    }
    ::closedir(proc);
    return load;
}

inline void PrintMachineLoad(const char* when) {
    const MachineLoad load = CountMachineLoad();
    std::printf("machine %s: %d processes, %ld mapping lines\n", when, load.processes,
                load.mappings);
}

// 120 processes that each map 300 small files of a folder of `filesFolder`'s
// file system (as programs map their libraries, fonts and caches), and one
// that holds 20,000 descriptors on another file system (/dev/null), until the
// object goes.
class StandInDesktop {
public:
    explicit StandInDesktop(const QString& filesFolder, int processes = 120, int mappings = 300)
        : holder_("/dev/null", 20000) {
        const QByteArray folder = QFile::encodeName(filesFolder + QStringLiteral("/mapped"));
        QDir().mkpath(QFile::decodeName(folder));
        std::vector<QByteArray> files;
        for (int i = 0; i < mappings; ++i) {
            files.push_back(folder + "/lib" + QByteArray::number(i) + ".so");
            const int fd = ::open(files.back().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0) continue;
            (void)!::ftruncate(fd, 4096);
            ::close(fd);
        }
        for (int p = 0; p < processes; ++p) {
            int ready[2];
            if (::pipe(ready) != 0) break;
            const pid_t pid = ::fork();
            if (pid == 0) {
                for (const QByteArray& file : files) {
                    const int fd = ::open(file.constData(), O_RDONLY);
                    if (fd < 0) continue;
                    ::mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE, fd, 0);
                    ::close(fd);
                }
                (void)!::write(ready[1], "1", 1);
                for (;;) ::pause();
            }
            ::close(ready[1]);
            char c = 0;
            (void)!::read(ready[0], &c, 1);
            ::close(ready[0]);
            if (pid > 0) children_.push_back(pid);
        }
    }
    ~StandInDesktop() {
        for (const pid_t pid : children_) ::kill(pid, SIGKILL);
        for (const pid_t pid : children_) ::waitpid(pid, nullptr, 0);
    }
    StandInDesktop(const StandInDesktop&) = delete;
    StandInDesktop& operator=(const StandInDesktop&) = delete;
    int HeldDescriptors() const { return holder_.Held(); }

private:
    DescriptorHolder holder_;
    std::vector<pid_t> children_;
};

}  // namespace bv::bench
