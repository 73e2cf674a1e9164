// SPDX-License-Identifier: GPL-3.0-or-later
// The names journal of a holding folder: what hiding writes there and reads back.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <cstdio>

#include "hiding/journal.h"
#include "platform/error.h"
#include "tests/hidingfixture.h"
#include "tests/support/childentry.h"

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

// Each line names the list that hid its folder; lines written before lists
// had identities have none and still read. A line whose identity is not
// ended by its line feed may have been cut short: it is a damaged tail.
TEST(Journal, ALineCarriesItsListAndOldLinesStillRead) {
    const QByteArray ours(32, 'a');
    const journal::FullLines lines{
        {QStringLiteral("Folder1"), {QByteArray("/home/ann/Old"), {}}},
        {QStringLiteral("Folder2"), {QByteArray("/home/ann/two\nlines 3 x"), ours}},
        {QStringLiteral("Folder3"), {QByteArray("/media/stick/Holiday"), QByteArray(32, 'b')}},
    };
    const QByteArray text = journal::Format(lines);
    EXPECT_EQ(journal::ParseLines(text).size(), 3u);
    for (const auto& [entry, line] : journal::ParseLines(text)) {
        SCOPED_TRACE(entry.toStdString());
        EXPECT_EQ(line.path, lines.at(entry).path);
        EXPECT_EQ(line.list, lines.at(entry).list);
    }
    EXPECT_EQ(journal::Parse(text).at(QStringLiteral("Folder2")),
              lines.at(QStringLiteral("Folder2")).path);
    EXPECT_EQ(journal::ParseLines(text.left(text.size() - 1)).size(), 2u);
    EXPECT_EQ(journal::ParseLines(text.left(text.size() - 5)).size(), 2u);
}

TEST_F(HidingTest, AHideWritesTheIdentityOfItsList) {
    list = QString(32, QLatin1Char('c'));
    const QString folder = home.MakeFolder(QStringLiteral("Plans"));
    Hide(folder, 4);
    ASSERT_TRUE(Succeeded());
    const journal::FullLines lines = journal::ReadLines(Holding());
    ASSERT_EQ(lines.count(QStringLiteral("Folder4")), 1u);
    EXPECT_EQ(lines.at(QStringLiteral("Folder4")).list, QByteArray(32, 'c'));
    EXPECT_EQ(lines.at(QStringLiteral("Folder4")).path, QFile::encodeName(folder));
}

// An entry of the same key that another list hid is that list's folder: the
// hide is refused, and the entry stays as it was.
TEST_F(HidingTest, AHideNeverSetsAsideAnotherListsEntry) {
    list = QString(32, QLatin1Char('c'));
    MakePrivateFolder(Holding());
    home.MakeFile(QStringLiteral("Backup6271395048/Folder4/theirs.txt"), "theirs");
    QFile journalFile(Holding() + QLatin1Char('/') + journal::FileName);
    ASSERT_TRUE(journalFile.open(QIODevice::WriteOnly));
    journalFile.write(journal::Format(journal::FullLines{
        {QStringLiteral("Folder4"), {QByteArray("/media/other/Holiday"), QByteArray(32, 'b')}}}));
    journalFile.close();
    const QString folder = home.MakeFolder(QStringLiteral("Plans"));
    Hide(folder, 4);
    EXPECT_FALSE(Succeeded());
    EXPECT_TRUE(Failed());
    EXPECT_TRUE(OnlyBox().text.contains(QStringLiteral("hidden by another private folders list")))
        << OnlyBox().text;
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(test::ReadAll(Entry(4) + QStringLiteral("/theirs.txt")), QByteArray("theirs"));
    EXPECT_EQ(QDir(Holding()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Folder4")});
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

// A line is added at the end of a journal of whole lines; a journal whose
// last line is cut or lacks its line feed is written whole instead, so the
// new line is never glued to the damaged one. Either way every whole line
// stands and the newest line of an entry counts.
TEST(Journal, ARecordKeepsTheWholeLinesWhateverTheTail) {
    const QByteArray whole = journal::Format({{QStringLiteral("Folder1"), "/home/ann/one"},
                                              {QStringLiteral("Folder2"), "/home/ann/two"}});
    struct Case {
        const char* name;
        QByteArray text;
    };
    for (const Case& c : {
             Case{"whole lines", whole},
             Case{"a cut line", whole + "Folder3 40 /home/a"},
             Case{"no final line feed", whole.chopped(1)},
             Case{"zeros after a power cut", whole + QByteArray(16, '\0')},
         }) {
        SCOPED_TRACE(c.name);
        test::TempHome home;
        const QString holding = home.MakeFolder(QStringLiteral("Backup"));
        QFile file(holding + QLatin1Char('/') + journal::FileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.text);
        file.close();
        journal::Record(holding, QStringLiteral("Folder4"), QStringLiteral("/home/ann/four"),
                        QString());
        journal::Record(holding, QStringLiteral("Folder1"), QStringLiteral("/home/ann/uno"),
                        QString());
        EXPECT_EQ(journal::Read(holding),
                  (journal::Lines{{QStringLiteral("Folder1"), "/home/ann/uno"},
                                  {QStringLiteral("Folder2"), "/home/ann/two"},
                                  {QStringLiteral("Folder4"), "/home/ann/four"}}));
    }
}

// A walk writes the lines of all its folders with its first, and later
// finds each without reading the journal again: only while the journal is
// exactly as it wrote it. A line another writer took out meanwhile is
// written again before its folder moves.
TEST(Journal, AWalksLineTakenOutMeanwhileIsWrittenAgain) {
    test::TempHome home;
    const QString holding = home.MakeFolder(QStringLiteral("Backup"));
    journal::Batch walk;
    walk.WillRecord(holding, QStringLiteral("Folder1"), QStringLiteral("/home/ann/one"));
    walk.WillRecord(holding, QStringLiteral("Folder2"), QStringLiteral("/home/ann/two"));
    journal::Record(holding, QStringLiteral("Folder1"), QStringLiteral("/home/ann/one"), QString());
    ASSERT_EQ(journal::Read(holding).size(), 2u);
    QFile file(holding + QLatin1Char('/') + journal::FileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(journal::Format({{QStringLiteral("Folder1"), "/home/ann/one"}}));
    file.close();
    journal::Record(holding, QStringLiteral("Folder2"), QStringLiteral("/home/ann/two"), QString());
    EXPECT_EQ(journal::Read(holding),
              (journal::Lines{{QStringLiteral("Folder1"), "/home/ann/one"},
                              {QStringLiteral("Folder2"), "/home/ann/two"}}));
}

// One writer of a journal: records its own entries one by one and prints
// what failed.
const test::RegisterChild journalWriter("journal-writer", [](const QStringList& args) {
    const QString holding = args.value(0), prefix = args.value(1);
    for (int i = 0; i < args.value(2).toInt(); ++i) {
        try {
            journal::Record(holding, prefix + QString::number(i), QStringLiteral("/p/%1").arg(i),
                            QString());
        } catch (const RuntimeError& e) {
            std::printf("FAILED %s\n", e.what());
        }
    }
    return 0;
});

// A hide request and a Hide All in another window write the same journal at
// once: each change reads the journal whole and writes it back, so two of
// them side by side must neither fail nor drop the other's line.
TEST(Journal, WritersInSeveralProcessesKeepEveryLine) {
    test::TempHome home;
    const QString holding = home.MakeFolder(QStringLiteral("Backup"));
    constexpr int kWriters = 4, kEach = 60;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.push_back(std::make_unique<QProcess>());
        writers.back()->start(QCoreApplication::applicationFilePath(),
                              {QStringLiteral("--child"), QStringLiteral("journal-writer"), holding,
                               QStringLiteral("W%1_").arg(w), QString::number(kEach)});
    }
    for (auto& writer : writers) {
        ASSERT_TRUE(writer->waitForFinished(60000));
        EXPECT_EQ(writer->readAllStandardOutput().toStdString(), "");
    }
    EXPECT_EQ(journal::Read(holding).size(), size_t(kWriters * kEach));
    EXPECT_EQ(QDir(holding).entryList(QDir::Files | QDir::Hidden), QStringList{journal::FileName});
}

}  // namespace
}  // namespace bv
