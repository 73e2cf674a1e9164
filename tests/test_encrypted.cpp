// SPDX-License-Identifier: GPL-3.0-or-later
// Encrypted folders made, hidden and shown for real: gocryptfs mounts through
// FUSE in the test's own home. Mounts are machine-wide state, so these run
// alone; where FUSE or the engine is missing they skip with the reason.
#include <fcntl.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "hiding/addfolder.h"
#include "hiding/encryptedfolder.h"
#include "hiding/journal.h"
#include "hiding/layout.h"
#include "hiding/recordmove.h"
#include "hiding/repair.h"
#include "platform/cryptengine.h"
#include "platform/fd.h"
#include "store/folderkind.h"
#include "store/listidentity.h"
#include "store/statements.h"
#include "tests/encryptedfixture.h"

namespace bv {
namespace {

using Created = CreateEncryptedOutcome;
using Kind = FolderOutcome::Kind;
using test::EncryptedTest;
using test::kPassword;
using test::kSecretContents;
using test::kSecretName;

TEST_F(EncryptedTest, AMadeFolderIsListedMountedAndHidesWithNoPlainByteOnDisk) {
    const CreateEncryptedResult made = Create(place);
    ASSERT_EQ(made.outcome, Created::Created) << made.detail.toStdString();
    EXPECT_FALSE(made.masterKey.isEmpty());
    const int key = made.folder.key;
    EXPECT_TRUE(crypt::IsMountPoint(place));
    EXPECT_EQ(KindOf(*database, key), FolderKind::Encrypted);
    EXPECT_FALSE(RowNow(key).hidden);
    EXPECT_TRUE(RowNow(key).encrypted);
    // The cipher folder is the row's entry, its journal line and kind beside it.
    EXPECT_TRUE(QFileInfo(Entry(key) + QStringLiteral("/gocryptfs.conf")).isFile());
    EXPECT_EQ(QFile::decodeName(journal::ReadLines(Holding())[EntryName(key)].path), place);
    const Fd holding(::open(QFile::encodeName(Holding()).constData(), O_RDONLY | O_DIRECTORY));
    EXPECT_EQ(journal::FindKindAt(holding.fd, EntryName(key)), FolderKind::Encrypted);

    WriteSecret();
    const RecordedMove hidden = Move(key, true);
    EXPECT_EQ(hidden.outcome.kind, Kind::Hidden);
    EXPECT_EQ(hidden.place, FolderPlace::InHolding);
    EXPECT_FALSE(crypt::IsMountPoint(place));
    EXPECT_FALSE(QFileInfo::exists(place)) << "the empty mount point goes";
    EXPECT_TRUE(RowNow(key).hidden);
    EXPECT_EQ(test::Leaks(home.Home(), kSecretContents), QStringList());
    EXPECT_EQ(test::Leaks(home.Home(), kSecretName), QStringList());
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(EncryptedTest, AnUnhideAsksAgainAfterAWrongPasswordAndOpensWithTheRightOne) {
    const int key = Create(place).folder.key;
    WriteSecret();
    ASSERT_EQ(Move(key, true).outcome.kind, Kind::Hidden);

    const RecordedMove shown = Move(key, false, Answering({"wrong password", kPassword}));
    EXPECT_EQ(asked, (std::vector<bool>{false, true}));
    EXPECT_EQ(shown.outcome.kind, Kind::Unhidden);
    EXPECT_TRUE(crypt::IsMountPoint(place));
    EXPECT_FALSE(RowNow(key).hidden);
    EXPECT_EQ(test::ReadAll(QDir(place).filePath(QString::fromUtf8(kSecretName))),
              QByteArray(kSecretContents));
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(EncryptedTest, SkippingTheUnlockChangesNothing) {
    const int key = Create(place).folder.key;
    ASSERT_EQ(Move(key, true).outcome.kind, Kind::Hidden);

    const RecordedMove skipped = Move(key, false, Answering({"wrong password"}));
    EXPECT_EQ(asked, (std::vector<bool>{false, true}));
    EXPECT_EQ(skipped.outcome.kind, Kind::Skipped);
    EXPECT_FALSE(QFileInfo::exists(place));
    EXPECT_TRUE(RowNow(key).hidden);
    EXPECT_TRUE(QFileInfo(Entry(key)).isDir());
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(EncryptedTest, AHideIsRefusedWhileAProgramHoldsAFileInside) {
    const int key = Create(place).folder.key;
    WriteSecret();
    const Fd held(
        ::open(QFile::encodeName(QDir(place).filePath(QString::fromUtf8(kSecretName))).constData(),
               O_RDONLY));
    ASSERT_GE(held.fd, 0);

    const RecordedMove refused = Move(key, true);
    EXPECT_EQ(refused.outcome.kind, Kind::InUse);
    EXPECT_TRUE(crypt::IsMountPoint(place));
    EXPECT_FALSE(RowNow(key).hidden);
    EXPECT_EQ(OnlyBox().text, InUseWarningHeldByThis(place));
}

// The file manager's hide of a shown encrypted folder closes it under its own
// row: a mount is never renamed, and no second row is made.
TEST_F(EncryptedTest, AHideRequestForAShownEncryptedFolderClosesItUnderItsRow) {
    const int key = Create(place).folder.key;
    const AddResult result = AddFolderToList(
        place, [this] { return database; }, db::Workspace::Default(), TestLocation(),
        OutcomesShownIn(nullptr));
    EXPECT_EQ(result.outcome, AddOutcome::HiddenAgain);
    EXPECT_EQ(result.key, key);
    EXPECT_EQ(ReadAllFolders(*database).size(), 1u);
    EXPECT_TRUE(RowNow(key).hidden);
    EXPECT_FALSE(crypt::IsMountPoint(place));
    EXPECT_TRUE(QFileInfo(Entry(key) + QStringLiteral("/gocryptfs.conf")).isFile());
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(EncryptedTest, TheRepairMarksAnUnmountedFolderHidden) {
    const int key = Create(place).folder.key;
    // A restart, a crash or a killed engine: the folder is no longer mounted.
    ASSERT_EQ(crypt::UnmountCipherFolder(place).kind, crypt::EngineResult::Kind::Done);

    const RepairPlan plan = PlanRepair(ReadAllFolders(*database), list);
    EXPECT_EQ(plan.report.nowHidden, QStringList{place});
    ApplyRepair(
        plan, [this] { return database; }, db::Workspace::Default(), TestLocation());
    EXPECT_TRUE(RowNow(key).hidden);
    EXPECT_TRUE(QFileInfo(Entry(key)).isDir()) << "the repair never changes a cipher folder";
}

// What stands at the chosen place, or around it, refuses the new folder and
// leaves nothing made: no row, no entry, no mount.
TEST_F(EncryptedTest, ARefusedPlaceLeavesNothingMade) {
    const QString documents = home.Home() + QStringLiteral("/Documents");
    const QString listed = home.MakeFolder(QStringLiteral("Documents/Listed"));
    Hide(listed, 1);
    ASSERT_TRUE(Succeeded());
    AddFolderRecord(*database->OpenRecordset(sql::NoFolders()), Row(1, listed));
    home.MakeFolder(QStringLiteral("Documents/Taken"));
    const struct {
        QString path;
        Created outcome;
        AddOutcome refusal;
    } kCases[] = {
        {documents + QStringLiteral("/Taken"), Created::PlaceTaken, AddOutcome::NotHidden},
        {documents + QStringLiteral("/Gone/New"), Created::NoParent, AddOutcome::NotHidden},
        {listed + QStringLiteral("/New"), Created::Refused, AddOutcome::SubFolderOf},
        {listed, Created::Refused, AddOutcome::AlreadyListed},
        {Holding() + QStringLiteral("/New"), Created::Refused, AddOutcome::InHoldingFolder},
        {DataFolderPath() + QStringLiteral("/New"), Created::Refused, AddOutcome::InDataFolder},
        {QStringLiteral("/"), Created::Refused, AddOutcome::DriveRoot},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.path.toStdString());
        const CreateEncryptedResult made = Create(c.path);
        EXPECT_EQ(made.outcome, c.outcome);
        if (c.outcome == Created::Refused) EXPECT_EQ(made.refusal, c.refusal);
        EXPECT_EQ(ReadAllFolders(*database).size(), 1u);
        EXPECT_EQ(QDir(Holding()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("Folder1")});
    }
}

TEST_F(EncryptedTest, AnUnusablePasswordLeavesNothingMade) {
    const CreateEncryptedResult made = Create(place, "");
    EXPECT_EQ(made.outcome, Created::UnusablePassword);
    EXPECT_FALSE(QFileInfo::exists(place));
    EXPECT_TRUE(ReadAllFolders(*database).empty());
    EXPECT_FALSE(QFileInfo::exists(Holding())) << "a holding folder made for nothing goes";
}

}  // namespace
}  // namespace bv
