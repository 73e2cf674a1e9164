// SPDX-License-Identifier: GPL-3.0-or-later
// The names journal of a holding folder: what hiding writes there and reads back.
#include <fcntl.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <cstdio>

#include "hiding/journal.h"
#include "hiding/repair.h"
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

// An encrypted entry's kind line is one more whole line: the parser of
// lines without kinds reads the entry's own line unchanged beside it, and
// takes the kind line for the line of an entry that is not on disk.
TEST(Journal, AKindLineReadsAsALineOfNoEntryBesideTheEntrysOwn) {
    const QByteArray ours(32, 'a');
    const QByteArray text = "Folder7 15 /home/ann/Vault " + ours + "\nFolder7:kind 9 gocryptfs " +
                            ours + "\nFolder8 14 /home/ann/Mail " + ours + "\n";
    const journal::FullLines lines = journal::ParseLines(text);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.at(QStringLiteral("Folder7")).path, QByteArray("/home/ann/Vault"));
    EXPECT_EQ(lines.at(QStringLiteral("Folder8")).path, QByteArray("/home/ann/Mail"));
    EXPECT_EQ(journal::Parse(text).at(QStringLiteral("Folder7")), QByteArray("/home/ann/Vault"));
    EXPECT_EQ(journal::Format(lines), text);
    EXPECT_EQ(journal::KindsOf(lines),
              (std::map<QString, FolderKind>{{QStringLiteral("Folder7"), FolderKind::Encrypted}}));

    // A kind line says nothing without its entry's line, or under another list.
    journal::FullLines orphan = lines;
    orphan.erase(QStringLiteral("Folder7"));
    EXPECT_TRUE(journal::KindsOf(orphan).empty());
    journal::FullLines other = lines;
    other[QStringLiteral("Folder7:kind")].list = QByteArray(32, 'b');
    EXPECT_TRUE(journal::KindsOf(other).empty());
}

// The kind is what the program recorded: a plain folder holding a
// gocryptfs.conf stays plain; an encrypted entry's kind line follows it when
// it is set aside and leaves with it; the repair relists the entry, never
// its kind line.
TEST_F(HidingTest, AnEntrysKindIsRecordedNeverGuessedAndTravelsWithIt) {
    list = QString(32, QLatin1Char('c'));
    const QString plain = home.MakeFolder(QStringLiteral("Plain"));
    home.MakeFile(QStringLiteral("Plain/gocryptfs.conf"), "{}");
    const QString vault = home.MakeFolder(QStringLiteral("Vault"));
    home.MakeFile(QStringLiteral("Vault/gocryptfs.diriv"), "iv");
    Hide(plain, 3);
    ASSERT_TRUE(Succeeded());
    Hide(vault, 7);
    ASSERT_TRUE(Succeeded());
    journal::RecordKind(Holding(), QStringLiteral("Folder7"), FolderKind::Encrypted, list);

    const journal::FullLines lines = journal::ReadLines(Holding());
    EXPECT_EQ(lines.at(QStringLiteral("Folder7")).path, QFile::encodeName(vault));
    EXPECT_EQ(journal::KindsOf(lines),
              (std::map<QString, FolderKind>{{QStringLiteral("Folder7"), FolderKind::Encrypted}}));
    const int dir =
        ::open(QFile::encodeName(Holding()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(dir, 0);
    EXPECT_EQ(journal::FindKindAt(dir, QStringLiteral("Folder3")), FolderKind::Plain);
    EXPECT_EQ(journal::FindKindAt(dir, QStringLiteral("Folder7")), FolderKind::Encrypted);
    ::close(dir);

    // A list that lost its rows takes both entries in again, as the folders they are.
    const RepairPlan plan = PlanRepair({}, list);
    std::map<int, QString> relisted;
    for (const FolderRow& row : plan.unlisted) relisted[row.key] = row.FullPath();
    EXPECT_EQ(relisted, (std::map<int, QString>{{3, plain}, {7, vault}}));

    // Set aside, the entry keeps its kind under its new name.
    journal::Rename(Holding(), QStringLiteral("Folder7"), QStringLiteral("Folder7_1"));
    EXPECT_EQ(
        journal::KindsOf(journal::ReadLines(Holding())),
        (std::map<QString, FolderKind>{{QStringLiteral("Folder7_1"), FolderKind::Encrypted}}));
    journal::Forget(Holding(), QStringLiteral("Folder7_1"));
    EXPECT_EQ(journal::ReadLines(Holding()).size(), 1u);

    // A kind line an older build left behind when its entry went does not
    // pass to the next folder recorded under the entry's name.
    journal::RecordKind(Holding(), QStringLiteral("Folder3"), FolderKind::Encrypted, list);
    journal::Record(Holding(), QStringLiteral("Folder3"), home.Home() + QStringLiteral("/New"),
                    list);
    EXPECT_TRUE(journal::KindsOf(journal::ReadLines(Holding())).empty());
    EXPECT_EQ(journal::ReadLines(Holding()).count(QStringLiteral("Folder3:kind")), 0u);
}

// A walk forgets an entry's lines together when its batch ends: the kind
// line goes with the entry's own.
TEST(Journal, AWalkForgetsAnEntrysKindLineWithIt) {
    test::TempHome home;
    const QString holding = home.MakeFolder(QStringLiteral("Backup"));
    const QString list(32, QLatin1Char('a'));
    journal::Record(holding, QStringLiteral("Folder1"), QStringLiteral("/home/ann/One"), list);
    journal::Record(holding, QStringLiteral("Folder2"), QStringLiteral("/home/ann/Two"), list);
    for (const char* entry : {"Folder1", "Folder2"})
        journal::RecordKind(holding, QString::fromLatin1(entry), FolderKind::Encrypted, list);
    {
        const journal::Batch batch;
        journal::Forget(holding, QStringLiteral("Folder1"));
        EXPECT_EQ(journal::ReadLines(holding).size(), 4u);
    }
    const journal::FullLines lines = journal::ReadLines(holding);
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(journal::KindsOf(lines),
              (std::map<QString, FolderKind>{{QStringLiteral("Folder2"), FolderKind::Encrypted}}));
    journal::RecordKind(holding, QStringLiteral("Folder2"), FolderKind::Plain, list);
    EXPECT_EQ(journal::ReadLines(holding).size(), 1u);
}

}  // namespace
}  // namespace bv
