// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers for the benchmark programs: a private home folder, a clock,
// and a process that holds many descriptors open.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace bv::bench {

// Points HOME and the XDG folders at a temporary folder for the run.
class ScratchHome {
public:
    ScratchHome() : home_(QDir(dir_.path()).canonicalPath() + QStringLiteral("/home")) {
        QDir().mkpath(home_ + QStringLiteral("/Documents"));
        qputenv("HOME", home_.toLocal8Bit());
        for (const char* v :
             {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
            qunsetenv(v);
    }
    QString Home() const { return home_; }

private:
    QTemporaryDir dir_;
    QString home_;
};

// The middle value of several runs.
inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Mean seconds per call of `fn` over `repeats` calls.
template <typename Fn>
double SecondsPerCall(int repeats, Fn&& fn) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
           repeats;
}

// The median over `runs` runs of the mean seconds per call over `repeats`
// calls: other programs on the machine disturb single runs.
template <typename Fn>
double MedianSecondsPerCall(int runs, int repeats, Fn&& fn) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) times.push_back(SecondsPerCall(repeats, fn));
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

inline void Report(const char* what, double seconds) {
    if (seconds < 1e-3)
        std::printf("%-58s %10.2f us\n", what, seconds * 1e6);
    else
        std::printf("%-58s %10.2f ms\n", what, seconds * 1e3);
}

// A figure beside its floor and its goal.
inline void Report(const char* what, double seconds, double floor) {
    std::printf("%-58s %10.2f ms   floor %8.2f ms   ratio %.2f\n", what, seconds * 1e3, floor * 1e3,
                seconds / floor);
}

inline void Report(const char* what, double seconds, double floor, double goal) {
    std::printf("%-58s %10.2f ms   floor %8.2f ms   goal <= %.2f ms\n", what, seconds * 1e3,
                floor * 1e3, goal * 1e3);
}

// A child process that holds `count` descriptors open (as many as its limit
// allows), each a duplicate of `path`, until the object goes.
class DescriptorHolder {
public:
    DescriptorHolder(const QByteArray& path, int count) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            struct rlimit limit;
            if (::getrlimit(RLIMIT_NOFILE, &limit) == 0) {
                limit.rlim_cur = limit.rlim_max;
                ::setrlimit(RLIMIT_NOFILE, &limit);
            }
            int held = 0;
            const int fd = ::open(path.constData(), O_RDONLY | O_CREAT, 0600);
            for (held = fd >= 0; held < count && ::dup(fd) >= 0; ++held) {
            }
            (void)!::write(ready[1], &held, sizeof held);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        (void)!::read(ready[0], &held_, sizeof held_);
        ::close(ready[0]);
    }
    ~DescriptorHolder() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    int Held() const { return held_; }

private:
    pid_t pid_ = -1;
    int held_ = 0;
};

}  // namespace bv::bench
