// SPDX-License-Identifier: GPL-3.0-or-later
// The program killed in the middle of Add, Hide All, Unhide All and Resume
// All over 200 folders: after the next start every folder is at its place or in its
// holding entry, its row says which, no entry lacks a row, and the store is
// intact. Each kill lands at the move it names, by the child's own hand, so
// a busy machine changes nothing. The benchmark program bench_crash runs many
// more trials.
#include <QCoreApplication>

#include "platform/paths.h"
#include "tests/crash/crashtrial.h"
#include "tests/support/childentry.h"
#include "tests/support/drive.h"
#include "tests/uifixture.h"

namespace bv {
namespace {

const test::RegisterChild crashChild("crash", [](const QStringList& args) {
    return crash::ChildMain(args);
});

using crash::KillPoint;

struct KillCase {
    crash::Command command;
    KillPoint at;
};

// Resume All dies at its one worst moment, whatever is named.
std::string CaseName(const KillCase& c) {
    std::string name = crash::NameOf(c.command);
    if (c.command != crash::Command::ResumeAll)
        name += "_" + crash::NameOf(c.at).replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
    return name;
}

// What every trial must show once the next start is over; and, before it,
// that the kill landed where it was named.
void ExpectRepaired(const KillCase& c, const crash::Trial& trial, int folders) {
    ASSERT_TRUE(trial.ready);
    ASSERT_TRUE(trial.killed) << "the command did not die where it was to";
    EXPECT_EQ(trial.lost, 0);
    EXPECT_EQ(trial.mismatchesAfter, 0) << "before the repair: " << trial.mismatchesBefore;
    EXPECT_TRUE(trial.intact);
    if (c.command == crash::Command::ResumeAll) {
        // Resume All dies after its move, before the list lets go: the list
        // lies until the next start finishes the resume.
        EXPECT_EQ(trial.mismatchesBefore, folders);
    } else if (c.at.step == KillPoint::BeforeMove) {
        // Every move so far is in the list.
        EXPECT_EQ(trial.mismatchesBefore, 0);
    } else {
        // The last move is not yet in the list.
        EXPECT_GT(trial.mismatchesBefore, 0);
    }
}

const QStringList kChild{QStringLiteral("--child"), QStringLiteral("crash")};

class KilledMidWorkTest : public test::UiTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KilledMidWorkTest, TheNextStartFindsEveryFolderAndRepairsTheList) {
    const KillCase c = GetParam();
    ExpectRepaired(
        c, crash::RunTrial(QCoreApplication::applicationFilePath(), kChild, c.command, 200, c.at),
        200);
}

// The same on a USB stick as desktops mount one (exFAT through FUSE, where a
// rename cannot refuse to replace), its holding folder and journal on it.
class KilledOnAStickTest : public test::UiTest, public ::testing::WithParamInterface<KillCase> {
protected:
    KilledOnAStickTest()
        : stick(home.Home() + QStringLiteral("/Stick"),
                home.Home() + QStringLiteral("/stick.img")) {
        paths::SetDrivesOverride([this] { return QStringList{home.Home(), stick.Root()}; });
    }
    ~KilledOnAStickTest() override { paths::SetDrivesOverride({}); }

    test::ExfatStick stick;
};

TEST_P(KilledOnAStickTest, TheNextStartFindsEveryFolderAndRepairsTheList) {
    if (!stick.Mounted()) GTEST_SKIP() << "no exFAT stick: " << stick.Why().toStdString();
    const KillCase c = GetParam();
    constexpr int kFolders = 40;
    ExpectRepaired(c,
                   crash::RunTrial(QCoreApplication::applicationFilePath(), kChild, c.command,
                                   kFolders, c.at, stick.Root()),
                   kFolders);
}

// The first move, one amid the work and the last one; Add, a command a
// folder, is killed early in its run of 200.
std::vector<KillCase> Cases() {
    std::vector<KillCase> cases;
    for (const KillPoint at :
         {KillPoint{KillPoint::BeforeMove, 1}, KillPoint{KillPoint::AfterMove, 5},
          KillPoint{KillPoint::AfterMove, 25}})
        cases.push_back({crash::Command::Add, at});
    for (const crash::Command command : {crash::Command::HideAll, crash::Command::UnhideAll})
        for (const KillPoint at :
             {KillPoint{KillPoint::BeforeMove, 1}, KillPoint{KillPoint::AfterMove, 100},
              KillPoint{KillPoint::AfterMove, 200}})
            cases.push_back({command, at});
    cases.push_back({crash::Command::ResumeAll, KillPoint{}});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Commands, KilledMidWorkTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return CaseName(info.param); });

INSTANTIATE_TEST_SUITE_P(
    Commands, KilledOnAStickTest,
    ::testing::Values(KillCase{crash::Command::Add, {KillPoint::AfterMove, 20}},
                      KillCase{crash::Command::HideAll, {KillPoint::BeforeMove, 20}},
                      KillCase{crash::Command::HideAll, {KillPoint::AfterMove, 40}},
                      KillCase{crash::Command::UnhideAll, {KillPoint::AfterMove, 20}},
                      KillCase{crash::Command::ResumeAll, {}}),
    [](const auto& info) { return CaseName(info.param); });

}  // namespace
}  // namespace bv
