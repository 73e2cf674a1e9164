#pragma once
// Small helpers for the benchmark programs: a private home folder and a clock.
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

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

// Mean seconds per call of `fn` over `repeats` calls.
template <typename Fn>
double SecondsPerCall(int repeats, Fn&& fn) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
           repeats;
}

inline void Report(const char* what, double seconds) {
    if (seconds < 1e-3)
        std::printf("%-58s %10.2f us\n", what, seconds * 1e6);
    else
        std::printf("%-58s %10.2f ms\n", what, seconds * 1e3);
}

}  // namespace bv::bench
