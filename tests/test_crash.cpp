// SPDX-License-Identifier: GPL-3.0-or-later
// The program killed in the middle of Add, Hide All, Unhide All and Resume
// All over 200 folders: after the next start every folder is at its place or in its
// holding entry, its row says which, no entry lacks a row, and the store is
// intact. The benchmark program bench_crash runs many more trials.
#include <QCoreApplication>

#include "tests/crash/crashtrial.h"
#include "tests/support/childentry.h"
#include "tests/uifixture.h"

namespace bv {
namespace {

const test::RegisterChild crashChild("crash", [](const QStringList& args) {
    return crash::ChildMain(args);
});

class KilledMidWorkTest : public test::UiTest,
                          public ::testing::WithParamInterface<crash::Command> {};

TEST_P(KilledMidWorkTest, TheNextStartFindsEveryFolderAndRepairsTheList) {
    for (const int killAfterMs : {30, 200, 450}) {
        SCOPED_TRACE(killAfterMs);
        boxes.calls.clear();
        const crash::Trial trial = crash::RunTrial(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--child"), QStringLiteral("crash")}, GetParam(), 200, killAfterMs);
        ASSERT_TRUE(trial.ready);
        EXPECT_TRUE(trial.killed) << "the command ended before the kill";
        EXPECT_EQ(trial.lost, 0);
        EXPECT_EQ(trial.mismatchesAfter, 0) << "before the repair: " << trial.mismatchesBefore;
        EXPECT_TRUE(trial.intact);
        // Resume All dies after its move, before the list lets go: the list
        // lies until the next start finishes the resume.
        if (GetParam() == crash::Command::ResumeAll) {
            EXPECT_EQ(trial.mismatchesBefore, 200);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, KilledMidWorkTest,
                         ::testing::Values(crash::Command::Add, crash::Command::HideAll,
                                           crash::Command::UnhideAll, crash::Command::ResumeAll),
                         [](const auto& info) { return std::string(crash::NameOf(info.param)); });

}  // namespace
}  // namespace bv
