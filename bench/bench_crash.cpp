// SPDX-License-Identifier: GPL-3.0-or-later
// Kills the program at random moves of Add, Hide All and Unhide All over 200
// folders (Resume All at its worst moment, after its move and before the list
// lets go) and prints, per command, how often the list and the disk disagreed
// after the kill and after the next start with its repair.
// Usage: bench_crash [trials per command, default 50] [--timer] [--drive PATH]
//   --timer       kill at a random moment within the first second instead
//                 (lands anywhere: in a journal write, a commit, a repair)
//   --drive PATH  the folders on the drive mounted at PATH (a stick), not
//                 on the home's drive
#include <QApplication>
#include <QRandomGenerator>
#include <cstdio>
#include <cstring>

#include "bench/benchutil.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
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
    int trials = 50;
    bool timer = false;
    QString drive;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--timer") == 0)
            timer = true;
        else if (std::strcmp(argv[i], "--drive") == 0 && i + 1 < argc)
            drive = QFile::decodeName(argv[++i]);
        else
            trials = std::atoi(argv[i]);
    }
    constexpr int kFolders = 200;
    bench::ScratchHome home;
    if (!drive.isEmpty())
        paths::SetDrivesOverride([&home, drive] { return QStringList{home.Home(), drive}; });
    SetMsgBoxAnswerer([](const MsgBoxCall&) { return MsgAnswer::OK; });
    std::printf("kills %s, folders on %s\n", timer ? "by a timer" : "at random moves",
                drive.isEmpty() ? "the home's drive" : qPrintable(drive));
    std::printf("%-10s %7s %7s %15s %15s %5s %8s\n", "command", "trials", "killed",
                "mismatch before", "mismatch after", "lost", "damaged");
    for (const crash::Command command : {crash::Command::Add, crash::Command::HideAll,
                                         crash::Command::UnhideAll, crash::Command::ResumeAll}) {
        int killed = 0, before = 0, after = 0, lost = 0, damaged = 0, beforeTotal = 0;
        for (int t = 0; t < trials; ++t) {
            QRandomGenerator& random = *QRandomGenerator::global();
            // A timer spreads over the command's run of about a second on
            // this machine; a move is any of the command's.
            const crash::KillPoint at =
                timer ? crash::KillPoint{crash::KillPoint::AfterMs, int(random.bounded(1000))}
                      : crash::KillPoint{random.bounded(2) ? crash::KillPoint::AfterMove
                                                           : crash::KillPoint::BeforeMove,
                                         1 + int(random.bounded(kFolders))};
            const crash::Trial trial =
                crash::RunTrial(QCoreApplication::applicationFilePath(),
                                {QStringLiteral("--crash-child")}, command, kFolders, at, drive);
            killed += trial.killed;
            before += trial.mismatchesBefore > 0;
            beforeTotal += trial.mismatchesBefore;
            after += trial.mismatchesAfter > 0;
            lost += trial.lost;
            damaged += !trial.intact;
            if (trial.mismatchesAfter > 0 || trial.lost > 0 || !trial.intact)
                std::printf(
                    "  %s killed %s: %d mismatched after the next start, %d lost%s\n%s",
                    crash::NameOf(command), qPrintable(crash::NameOf(at)), trial.mismatchesAfter,
                    trial.lost, trial.intact ? "" : ", damaged",
                    qPrintable(trial.mismatchedAfter.join(QLatin1Char('\n')) + QLatin1Char('\n')));
            std::fflush(stdout);
        }
        std::printf("%-10s %7d %7d %8d (%4d) %15d %5d %8d\n", crash::NameOf(command), trials,
                    killed, before, beforeTotal, after, lost, damaged);
    }
    std::printf("mismatch: trials whose list disagreed with the disk (rows or entries in all)\n");
    return 0;
}
