// SPDX-License-Identifier: GPL-3.0-or-later
// Encrypted folders leaving the list or set right by it, for real: Remove,
// the repair after a killed engine or a restart, and the resumes. Each cipher
// folder must come out unchanged, locked, and still open with its password.
#include <fcntl.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <csignal>

#include "hiding/commandguard.h"
#include "hiding/journal.h"
#include "hiding/layout.h"
#include "hiding/repair.h"
#include "hiding/resume.h"
#include "platform/fd.h"
#include "store/folderkind.h"
#include "store/statements.h"
#include "tests/encryptedfixture.h"
#include "ui/hidingtexts.h"

namespace bv {
namespace {

using Kind = FolderOutcome::Kind;
using test::kPassword;
using test::kSecretContents;
using test::kSecretName;

class LeaveEncryptedTest : public test::EncryptedTest {
protected:
    // A made folder with the secret file in it, mounted; its key.
    int MadeWithSecret() {
        const CreateEncryptedResult made = Create(place);
        EXPECT_EQ(made.outcome, CreateEncryptedOutcome::Created) << made.detail.toStdString();
        WriteSecret();
        return made.folder.key;
    }
    // The secret file as the engine shows it when `cipher` is opened by hand
    // with the password, as the texts tell the user to.
    QByteArray SecretOpenedByHand(const QString& cipher) {
        const QString mount = home.MakeFolder(QStringLiteral("Documents/Other"));
        QByteArray password(kPassword);
        const crypt::EngineResult opened = crypt::MountCipherFolder(cipher, mount, password);
        EXPECT_EQ(opened.kind, crypt::EngineResult::Kind::Done) << opened.detail.toStdString();
        const QByteArray read = test::ReadAll(QDir(mount).filePath(QString::fromUtf8(kSecretName)));
        crypt::UnmountCipherFolder(mount);
        return read;
    }
    journal::FullLines Lines() const { return journal::ReadLines(Holding()); }
    Fd OpenedFile() const {
        return Fd(::open(
            QFile::encodeName(QDir(place).filePath(QString::fromUtf8(kSecretName))).constData(),
            O_RDONLY));
    }
    MoveResult Remove(int key) {
        return RemoveEncryptedFolder(
            RowNow(key), list, [this] { return database; }, OutcomesShownIn(nullptr));
    }
    RepairReport Repair() {
        return RepairList([this] { return database; }, db::Workspace::Default(), TestLocation());
    }
};

// Remove takes the row, its kind and its journal lines away and leaves the
// cipher folder locked at the row's place, whether the row was shown or not;
// the repair then has nothing to list again.
TEST_F(LeaveEncryptedTest, RemoveLeavesTheCipherFolderLockedAtItsPlace) {
    for (const bool hiddenFirst : {false, true}) {
        SCOPED_TRACE(hiddenFirst ? "hidden" : "shown");
        const int key = MadeWithSecret();
        if (hiddenFirst) ASSERT_EQ(Move(key, true).outcome.kind, Kind::Hidden);

        const MoveResult removed = Remove(key);
        EXPECT_TRUE(removed.HideSucceeded) << removed.outcome.description.toStdString();
        EXPECT_FALSE(crypt::IsMountPoint(place));
        EXPECT_TRUE(QFileInfo(place + QStringLiteral("/gocryptfs.conf")).isFile());
        EXPECT_FALSE(QFileInfo::exists(Entry(key)));
        EXPECT_TRUE(ReadAllFolders(*database).empty());
        EXPECT_TRUE(ReadFolderKinds(*database).empty());
        EXPECT_EQ(Lines().count(EntryName(key)), 0u);
        EXPECT_EQ(Lines().count(journal::KindLineName(EntryName(key))), 0u);
        EXPECT_TRUE(Repair().Empty());
        EXPECT_TRUE(ReadAllFolders(*database).empty());
        EXPECT_EQ(test::Leaks(home.Home(), kSecretContents), QStringList());
        EXPECT_EQ(SecretOpenedByHand(place), QByteArray(kSecretContents));
        for (const MsgBoxCall& box : boxes.calls) ADD_FAILURE() << box.text.toStdString();
        QDir(place).removeRecursively();
    }
}

// A Remove that cannot lock the folder, or cannot put it at its place,
// changes nothing: the row, its mount or its entry stay as they were.
TEST_F(LeaveEncryptedTest, ARefusedRemoveChangesNothing) {
    const int key = MadeWithSecret();
    {
        const Fd held = OpenedFile();
        ASSERT_GE(held.fd, 0);
        EXPECT_TRUE(Remove(key).HideFailed);
        EXPECT_EQ(OnlyBox().text, InUseWarningHeldByThis(place));
        EXPECT_TRUE(crypt::IsMountPoint(place));
        EXPECT_FALSE(RowNow(key).hidden);
    }
    ASSERT_EQ(Move(key, true).outcome.kind, Kind::Hidden);
    home.MakeFile(QStringLiteral("Documents/Strongbox/new.txt"), "made meanwhile");
    boxes.calls.clear();
    const MoveResult taken = Remove(key);
    EXPECT_TRUE(taken.HideFailed);
    EXPECT_EQ(taken.outcome.kind, Kind::SameFolderExists);
    EXPECT_EQ(ReadAllFolders(*database).size(), 1u);
    EXPECT_EQ(KindOf(*database, key), FolderKind::Encrypted);
    EXPECT_TRUE(QFileInfo(Entry(key) + QStringLiteral("/gocryptfs.conf")).isFile());
    EXPECT_EQ(Lines().count(journal::KindLineName(EntryName(key))), 1u);
    EXPECT_EQ(test::ReadAll(place + QStringLiteral("/new.txt")), QByteArray("made meanwhile"));
}

// An entry whose row was lost comes back as the encrypted folder it is, and
// opens with its password.
TEST_F(LeaveEncryptedTest, TheRepairListsALostEncryptedEntryAgainAsEncrypted) {
    const int key = MadeWithSecret();
    ASSERT_EQ(Move(key, true).outcome.kind, Kind::Hidden);
    DeleteFolderRow(*database, key);

    EXPECT_EQ(Repair().relisted, QStringList{place});
    EXPECT_TRUE(RowNow(key).hidden);
    EXPECT_TRUE(RowNow(key).encrypted);
    EXPECT_EQ(KindOf(*database, key), FolderKind::Encrypted);
    EXPECT_EQ(Move(key, false, Answering({kPassword})).outcome.kind, Kind::Unhidden);
    EXPECT_EQ(test::ReadAll(QDir(place).filePath(QString::fromUtf8(kSecretName))),
              QByteArray(kSecretContents));
}

// The engine killed with SIGKILL leaves a dead mount: the repair unmounts it
// and the row reads hidden; the cipher folder opens again as before.
TEST_F(LeaveEncryptedTest, TheRepairClearsTheDeadMountOfAKilledEngine) {
    const int key = MadeWithSecret();
    const QList<pid_t> engines = test::EnginesServing(Entry(key));
    ASSERT_EQ(engines.size(), 1);
    ASSERT_EQ(::kill(engines.front(), SIGKILL), 0);
    // The kernel ends the connection once the engine has gone: waited for.
    while (!crypt::IsDeadMount(place)) QThread::msleep(10);

    EXPECT_EQ(Repair().nowHidden, QStringList{place});
    EXPECT_FALSE(crypt::IsMountPoint(place));
    EXPECT_FALSE(QFileInfo::exists(place)) << "the empty mount point goes";
    EXPECT_TRUE(RowNow(key).hidden);
    EXPECT_EQ(Move(key, false, Answering({kPassword})).outcome.kind, Kind::Unhidden);
    EXPECT_EQ(test::ReadAll(QDir(place).filePath(QString::fromUtf8(kSecretName))),
              QByteArray(kSecretContents));
}

// Something standing at a locked folder's place is left alone and named.
TEST_F(LeaveEncryptedTest, TheRepairNamesALockedFolderWhosePlaceIsTaken) {
    for (const bool rowSaysHidden : {true, false}) {
        SCOPED_TRACE(rowSaysHidden ? "hidden" : "shown");
        const int key = MadeWithSecret();
        ASSERT_EQ(Move(key, true).outcome.kind, Kind::Hidden);
        if (!rowSaysHidden) database->Execute(sql::MarkVisible(key));
        home.MakeFile(QStringLiteral("Documents/Strongbox/new.txt"), "made meanwhile");

        const RepairReport report = Repair();
        EXPECT_EQ(report.placeTaken, QStringList{place});
        EXPECT_TRUE(RepairText(report).contains(place));
        EXPECT_EQ(RowNow(key).hidden, rowSaysHidden);
        EXPECT_EQ(test::ReadAll(place + QStringLiteral("/new.txt")), QByteArray("made meanwhile"));
        EXPECT_TRUE(QFileInfo(Entry(key) + QStringLiteral("/gocryptfs.conf")).isFile());
        DeleteFolderRow(*database, key);
        QDir(place).removeRecursively();
        QDir(Holding()).removeRecursively();
    }
}

// Resume All locks a mounted encrypted folder before its holding folder
// moves, and tells which resumed entries are encrypted.
TEST_F(LeaveEncryptedTest, ResumeAllLocksEncryptedFoldersFirstAndNamesThem) {
    const int key = MadeWithSecret();
    const QString plain = home.MakeFolder(QStringLiteral("Documents/Plain"));
    Hide(plain, key + 1);
    ASSERT_TRUE(Succeeded());
    ResumeContext context;
    QStringList encrypted, failures;
    context.encrypted = [&encrypted](const QString& folder) { encrypted << folder; };
    context.failed = [&failures](const ResumeFailure& f) { failures << f.description; };
    context.rows = ReadAllFolders(*database);
    context.rowsRead = true;
    context.list = list;

    const QStringList made = ResumeAllDrives(context, {home.Home()});
    EXPECT_EQ(failures, QStringList());
    ASSERT_EQ(made.size(), 1);
    EXPECT_FALSE(crypt::IsMountPoint(place));
    EXPECT_FALSE(QFileInfo::exists(place));
    EXPECT_EQ(encrypted, QStringList{made[0] + QLatin1Char('/') + EntryName(key)});
    EXPECT_EQ(SecretOpenedByHand(encrypted.value(0)), QByteArray(kSecretContents));
}

TEST_F(LeaveEncryptedTest, ResumeAllKeepsAHoldingFolderWhoseEncryptedFolderIsInUse) {
    const int key = MadeWithSecret();
    const Fd held = OpenedFile();
    ASSERT_GE(held.fd, 0);
    ResumeContext context;
    QStringList failures;
    context.failed = [&failures](const ResumeFailure& f) { failures << f.description; };
    context.rows = ReadAllFolders(*database);
    context.rowsRead = true;
    context.list = list;

    EXPECT_TRUE(ResumeAllDrives(context, {home.Home()}).isEmpty());
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(place)) << failures[0].toStdString();
    EXPECT_TRUE(crypt::IsMountPoint(place));
    EXPECT_TRUE(QFileInfo(Entry(key)).isDir());
}

// The window's side of Resume Selected: the row selected, the boxes kept.
class Host : public FolderListHost {
public:
    Host(std::shared_ptr<db::Database> database, FolderRow selected)
        : database_(std::move(database)), selected_(std::move(selected)) {}
    std::shared_ptr<db::Database> FolderDatabase() override { return database_; }
    db::Workspace& FolderWorkspace() override { return db::Workspace::Default(); }
    const StoreLocation& FolderLocation() const override { return TestLocation(); }
    std::optional<FolderRow> SelectedFolder() const override { return selected_; }
    void ShowFolderState(const FolderRow&, bool) override {}
    void DetailsUpdate() override {}
    void RefreshList(bool) override {}
    void SetBusyPointer(bool) override {}

private:
    std::shared_ptr<db::Database> database_;
    FolderRow selected_;
};

// Resume Selected of an encrypted row, shown or hidden: locked, its cipher
// folder brought out unchanged beside its place, the row now naming it as a
// plain folder, and the window told it is encrypted.
TEST_F(LeaveEncryptedTest, ResumeSelectedBringsOutTheLockedCipherFolder) {
    for (const bool hiddenFirst : {false, true}) {
        SCOPED_TRACE(hiddenFirst ? "hidden" : "shown");
        const int key = MadeWithSecret();
        if (hiddenFirst) ASSERT_EQ(Move(key, true).outcome.kind, Kind::Hidden);
        Host host(database, RowNow(key));
        CommandGuard guard([](const HandlerFailure&) { ADD_FAILURE() << "the command failed"; });
        QStringList encrypted;
        ResumeWindow window;
        window.unhideFailed = OutcomesShownIn(nullptr);
        window.encryptedResumed = [&encrypted](const QStringList& folders) { encrypted = folders; };
        ResumeCommands(host, guard, window).ResumeSelected([](const QString&) { return true; });

        const QString resumed = place + QStringLiteral("2");
        EXPECT_EQ(encrypted, QStringList{resumed});
        EXPECT_FALSE(crypt::IsMountPoint(place));
        EXPECT_FALSE(QFileInfo::exists(place));
        EXPECT_FALSE(QFileInfo::exists(Entry(key)));
        EXPECT_EQ(RowNow(key).FullPath(), resumed);
        EXPECT_FALSE(RowNow(key).hidden);
        EXPECT_FALSE(RowNow(key).encrypted);
        EXPECT_EQ(Lines().count(journal::KindLineName(EntryName(key))), 0u);
        EXPECT_EQ(SecretOpenedByHand(resumed), QByteArray(kSecretContents));
        for (const MsgBoxCall& box : boxes.calls) ADD_FAILURE() << box.text.toStdString();
        DeleteFolderRow(*database, key);
        QDir(resumed).removeRecursively();
    }
}

}  // namespace
}  // namespace bv
