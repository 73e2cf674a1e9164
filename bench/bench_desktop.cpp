// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for a busy desktop until it is ended (Ctrl+C or a signal): 120
// processes with 300 file mappings each and one holding 20,000 descriptors,
// so that builds can be timed side by side under the same load.
// Usage: bench_desktop [folder for the mapped files, default /tmp]
#include <QCoreApplication>
#include <csignal>

#include "bench/standin.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    static volatile std::sig_atomic_t stop = 0;
    std::signal(SIGINT, [](int) { stop = 1; });
    std::signal(SIGTERM, [](int) { stop = 1; });
    {
        const bv::bench::StandInDesktop desktop(folder);
        bv::bench::PrintMachineLoad("with the stand-in desktop");
        std::fflush(stdout);
        while (!stop) ::pause();
    }
    return 0;
}
