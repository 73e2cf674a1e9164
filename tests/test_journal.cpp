// The names journal of a holding folder: what hiding writes there and reads back.
#include <QDir>

#include "hiding/journal.h"
#include "tests/hidingfixture.h"

namespace bv {
namespace {

using test::HidingTest;
using test::ModeOf;

TEST(Journal, KeepsEveryByteOfAPathAndIgnoresADamagedTail) {
    const journal::Lines lines{
        {QStringLiteral("Folder1"), QByteArray("/home/ann/Taxes 2024")},
        {QStringLiteral("Folder2"), QByteArray("/home/ann/two\nlines and 3 spaces")},
        {QStringLiteral("Folder3"), QByteArray("/home/ann/latin-1 \xe9t\xe9")},
        {QStringLiteral("Folder4_202612129503"), QByteArray("/home/ann/set aside")},
    };
    const QByteArray text = journal::Format(lines);
    EXPECT_EQ(journal::Parse(text), lines);
    // A power cut in the middle of a line (the file is renamed into place
    // whole, but a hand-edited one may be cut): the whole lines stand.
    const journal::Lines firstTwo(lines.begin(), std::next(lines.begin(), 2));
    const qsizetype third = text.indexOf("Folder3");
    EXPECT_EQ(journal::Parse(text.left(third + 12)), firstTwo);
    EXPECT_EQ(journal::Parse("Folder1 99 /short\n"), journal::Lines{});
}

TEST_F(HidingTest, AHiddenFolderHasItsLineUntilItComesBack) {
    const QString folder = home.MakeFolder(QStringLiteral("Work/Plans"));
    home.MakeFile(QStringLiteral("Work/Plans/plan.txt"));
    Hide(folder, 7);
    ASSERT_TRUE(Succeeded());
    const QString file = Holding() + QLatin1Char('/') + journal::FileName;
    EXPECT_EQ(ModeOf(file), 0600);
    EXPECT_EQ(journal::Read(Holding()),
              (journal::Lines{{QStringLiteral("Folder7"), QFile::encodeName(folder)}}));

    // An occupied entry set aside keeps its line under its new name.
    const QString other = home.MakeFolder(QStringLiteral("Other/inner"));
    Hide(home.Home() + QStringLiteral("/Other"), 7);
    const journal::Lines lines = journal::Read(Holding());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.at(QStringLiteral("Folder7")),
              QFile::encodeName(home.Home() + QStringLiteral("/Other")));
    EXPECT_EQ(lines.rbegin()->second, QFile::encodeName(folder));
    EXPECT_TRUE(lines.rbegin()->first.startsWith(QStringLiteral("Folder7_")));

    Unhide(home.Home() + QStringLiteral("/Other"), 7);
    ASSERT_TRUE(Succeeded());
    EXPECT_EQ(journal::Read(Holding()).count(QStringLiteral("Folder7")), 0u);
    EXPECT_TRUE(boxes.calls.empty());
}

}  // namespace
}  // namespace bv
