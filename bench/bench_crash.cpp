// SPDX-License-Identifier: GPL-3.0-or-later
// Kills the program at random moments of Add, Hide All and Unhide All over
// 200 folders (Resume All at its worst moment, after its move and before the
// list lets go) and prints, per command, how often the list and the disk
// disagreed after the kill and after the next start with its repair.
// Usage: bench_crash [trials per command, default 50]
#include <QApplication>
#include <QRandomGenerator>
#include <cstdio>
#include <cstring>

#include "bench/benchutil.h"
#include "platform/messagebox.h"
#include "tests/crash/crashtrial.h"

using namespace bv;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--crash-child") == 0) {
        QStringList args;
        for (int i = 2; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
        return crash::ChildMain(args);
    }
    const int trials = argc > 1 ? std::atoi(argv[1]) : 50;
    constexpr int kFolders = 200;
    bench::ScratchHome home;
    SetMsgBoxAnswerer([](const MsgBoxCall&) { return MsgAnswer::OK; });
    std::printf("%-10s %7s %7s %15s %15s %5s %8s\n", "command", "trials", "killed",
                "mismatch before", "mismatch after", "lost", "damaged");
    for (const crash::Command command : {crash::Command::Add, crash::Command::HideAll,
                                         crash::Command::UnhideAll, crash::Command::ResumeAll}) {
        int killed = 0, before = 0, after = 0, lost = 0, damaged = 0, beforeTotal = 0;
        for (int t = 0; t < trials; ++t) {
            // Spread over the command's run of about a second on this machine.
            const int killAfterMs = int(QRandomGenerator::global()->bounded(1000));
            const crash::Trial trial =
                crash::RunTrial(QCoreApplication::applicationFilePath(),
                                {QStringLiteral("--crash-child")}, command, kFolders, killAfterMs);
            killed += trial.killed;
            before += trial.mismatchesBefore > 0;
            beforeTotal += trial.mismatchesBefore;
            after += trial.mismatchesAfter > 0;
            lost += trial.lost;
            damaged += !trial.intact;
        }
        std::printf("%-10s %7d %7d %8d (%4d) %15d %5d %8d\n", crash::NameOf(command), trials,
                    killed, before, beforeTotal, after, lost, damaged);
    }
    std::printf("mismatch: trials whose list disagreed with the disk (rows or entries in all)\n");
    return 0;
}
