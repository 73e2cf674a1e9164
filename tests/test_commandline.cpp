// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>

#include "startup/commandline.h"
#include "tests/support/testhome.h"

namespace bv {
namespace {

using test::HomeTest;

// One line and what ReadCommandLine must make of it. Every string member is an expected field, and
// an empty one means that field stays empty.
struct LineCase {
    const char* line;  // %H stands for the test's home folder
    StartBranch branch;
    const char* folder;
    const char* action;
    const char* handOff;
    const char* cipher;
};

class CommandLineTest : public HomeTest, public ::testing::WithParamInterface<LineCase> {};

// Replaces every "%H" with the home path, in the line and in the expected values alike, since the
// home folder changes from run to run.
QString WithHome(const char* text, const QString& home) {
    return QString::fromUtf8(text).replace(QStringLiteral("%H"), home);
}

TEST_P(CommandLineTest, SortsTheLineIntoItsBranch) {
    // These folders exist so that the hide and open cases can resolve to their stored spelling.
    home.MakeFolder(QStringLiteral("Data"));
    home.MakeFolder(QStringLiteral("Work/Plans"));
    const LineCase& c = GetParam();
    const CommandLine read = ReadCommandLine(WithHome(c.line, home.Home()));
    EXPECT_EQ(read.branch, c.branch);
    EXPECT_EQ(read.PendingFolderPath, WithHome(c.folder, home.Home()));
    EXPECT_EQ(read.PendingAction, QString::fromUtf8(c.action));
    EXPECT_EQ(read.HandOffText, WithHome(c.handOff, home.Home()));
    EXPECT_EQ(read.CurrentMasterCipher, QString::fromUtf8(c.cipher));
}

// Blank lines start normally. "..L" and "..O" request hide or open: each occurrence is cut before
// the path is expanded, a missing folder leaves the path empty, and "work/plans" resolves to
// "Work/Plans". "....D" opens directly, with what remains as the cipher: "12....D345....D" gives
// "12345". ".....2" hands off the rest. A suffix followed by more text, or written in lower case,
// hands off the whole line unchanged.
INSTANTIATE_TEST_SUITE_P(
    Grammar, CommandLineTest,
    ::testing::Values(
        LineCase{"", StartBranch::NormalStart, "", "", "", ""},
        LineCase{"     ", StartBranch::NormalStart, "", "", "", ""},
        LineCase{"%H/Data..L", StartBranch::HideRequest, "%H/Data", "L", "", ""},
        LineCase{"   %H/Data..L  ", StartBranch::HideRequest, "%H/Data", "L", "", ""},
        // every occurrence of the suffix goes before the long-name step
        LineCase{"%H/Da..Lta..L", StartBranch::HideRequest, "%H/Data", "L", "", ""},
        LineCase{"%H/Work/Pla..Lns..L", StartBranch::HideRequest, "%H/Work/Plans", "L", "", ""},
        LineCase{"%H/Missing..L", StartBranch::HideRequest, "", "L", "", ""},
        LineCase{"..L", StartBranch::HideRequest, "", "L", "", ""},
        LineCase{"%H/Data..O", StartBranch::OpenRequest, "%H/Data", "O", "", ""},
        LineCase{"%H/work/plans..O", StartBranch::OpenRequest, "%H/Work/Plans", "O", "", ""},
        LineCase{"12345....D", StartBranch::DirectOpen, "", "", "", "12345"},
        LineCase{"12....D345....D", StartBranch::DirectOpen, "", "", "", "12345"},
        LineCase{"%H/Data.....2", StartBranch::HandOff, "", "", "%H/Data", ""},
        LineCase{"a.....2b.....2", StartBranch::HandOff, "", "", "ab", ""},
        LineCase{"%H/Data..Lx", StartBranch::HandOff, "", "", "%H/Data..Lx", ""},
        LineCase{"%H/Data..l", StartBranch::HandOff, "", "", "%H/Data..l", ""}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Each component is matched against the names on disk regardless of case, and the stored spelling
// comes back. A missing component anywhere, or an empty input, gives an empty result.
TEST_F(HomeTest, ExpandLongPathGivesTheStoredNames) {
    home.MakeFolder(QStringLiteral("Photos/Summer"));
    const QString h = home.Home();
    EXPECT_EQ(ExpandLongPath(h + QStringLiteral("/Photos/Summer")),
              h + QStringLiteral("/Photos/Summer"));
    EXPECT_EQ(ExpandLongPath(h + QStringLiteral("/photos/SUMMER")),
              h + QStringLiteral("/Photos/Summer"));
    EXPECT_EQ(ExpandLongPath(h + QStringLiteral("/Photos/Winter")), QString());
    EXPECT_EQ(ExpandLongPath(h + QStringLiteral("/Nothing/Summer")), QString());
    EXPECT_EQ(ExpandLongPath(QString()), QString());
}

// An exact spelling wins. A case-only match with two candidates gives an empty result instead of
// picking one.
TEST_F(HomeTest, ExpandLongPathRefusesToGuessBetweenTwoCaseVariants) {
    home.MakeFolder(QStringLiteral("Data"));
    home.MakeFolder(QStringLiteral("DATA"));
    EXPECT_EQ(ExpandLongPath(home.Home() + QStringLiteral("/data")), QString());
    EXPECT_EQ(ExpandLongPath(home.Home() + QStringLiteral("/DATA")),
              home.Home() + QStringLiteral("/DATA"));
}

TEST_F(HomeTest, ExpandLongPathAppendsASeparatorWhenTheLookupFails) {
    // A plain file where a folder should be cannot be listed.
    const QString file = home.MakeFile(QStringLiteral("notes.txt"));
    // Unlike a missing folder, which gives an empty result, a component that cannot be listed
    // returns the path unchanged with "/" appended.
    EXPECT_EQ(ExpandLongPath(file + QStringLiteral("/inner")), file + QStringLiteral("/inner/"));
}

TEST_F(HomeTest, ExpandLongPathTakesARelativePathFromTheWorkingDirectory) {
    home.MakeFolder(QStringLiteral("Data"));
    const QString before = QDir::currentPath();
    // The working directory is restored afterwards. EXPECT failures do not return early, so the
    // restore always runs.
    QDir::setCurrent(home.Home());
    EXPECT_EQ(ExpandLongPath(QStringLiteral("data")), home.Home() + QStringLiteral("/Data"));
    QDir::setCurrent(before);
}

TEST_F(HomeTest, ExpandLongPathTakesANameBeginningWithAColonFromTheWorkingDirectory) {
    home.MakeFolder(QStringLiteral(":Data"));
    const QString before = QDir::currentPath();
    QDir::setCurrent(home.Home());
    // A leading colon is kept as part of an ordinary name resolved against the working directory,
    // and ReadCommandLine expands a "..L" line starting with it the same way.
    EXPECT_EQ(ExpandLongPath(QStringLiteral(":data")), home.Home() + QStringLiteral("/:Data"));
    const CommandLine read = ReadCommandLine(QStringLiteral(":Data..L"));
    EXPECT_EQ(read.branch, StartBranch::HideRequest);
    EXPECT_EQ(read.PendingFolderPath, home.Home() + QStringLiteral("/:Data"));
    QDir::setCurrent(before);
}

// Without a user-dirs file, the documents folder is home/Documents. A setting of "$HOME/Papers"
// with that folder present is taken, with $HOME expanded, no problem text and no box shown.
TEST_F(HomeTest, DocumentsPathFollowsTheUserDirsSetting) {
    EXPECT_EQ(GetDocumentsPath().path, home.Home() + QStringLiteral("/Documents"));
    home.MakeFile(QStringLiteral(".config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    home.MakeFolder(QStringLiteral("Papers"));
    const DocumentsFolderFound papers = GetDocumentsPath();
    EXPECT_EQ(papers.path, home.Home() + QStringLiteral("/Papers"));
    EXPECT_TRUE(papers.problem.isEmpty());
    EXPECT_TRUE(boxes.calls.empty());
}

// A relative or empty XDG_DOCUMENTS_DIR falls back to home/Documents and sets the problem text.
TEST_F(HomeTest, AnUnusableDocumentsSettingFallsBackWithAMessage) {
    for (const char* setting :
         {"XDG_DOCUMENTS_DIR=\"relative/docs\"\n", "XDG_DOCUMENTS_DIR=\"\"\n"}) {
        // Cleared on each pass so the check below covers only this setting.
        boxes.calls.clear();
        home.MakeFile(QStringLiteral(".config/user-dirs.dirs"), setting);
        const DocumentsFolderFound documents = GetDocumentsPath();
        EXPECT_EQ(documents.path, home.Home() + QStringLiteral("/Documents")) << setting;
        EXPECT_EQ(documents.problem, QStringLiteral("The documents folder cannot be found."));
        // The entry procedure tells it; reading shows nothing.
        EXPECT_TRUE(boxes.calls.empty());
    }
}

}  // namespace
}  // namespace bv
