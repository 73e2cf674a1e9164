// SPDX-License-Identifier: GPL-3.0-or-later
// A list takes in only the folders it hid itself: on a shared drive, or a
// stick hidden on another machine, another list's hidden folders are named
// once and never listed or moved.
#include <QFile>

#include "hiding/journal.h"
#include "platform/paths.h"
#include "startup/state.h"
#include "store/listidentity.h"
#include "tests/support/bindmount.h"
#include "tests/support/files.h"
#include "tests/uifixture.h"

namespace bv {
namespace {

class OtherListsTest : public test::UiTest {
protected:
    OtherListsTest() {
        paths::SetDrivesOverride([this] { return QStringList{home.Home(), stick.Root()}; });
    }
    ~OtherListsTest() override { paths::SetDrivesOverride({}); }

    // The identity this (fresh) list gets when the window first opens it.
    QByteArray OurIdentity() {
        auto database = db::Workspace::Default().OpenDatabase(DatabasePath());
        const QString identity = LoadListIdentity(*database);
        database->Close();
        return identity.toLatin1();
    }

    test::BindMount stick{home.Home() + QStringLiteral("/StickFiles"),
                          home.Home() + QStringLiteral("/Stick")};
};

TEST_F(OtherListsTest, AFreshListTakesInOnlyItsOwnEntriesAndNamesTheOthersOnce) {
    if (!stick.Mounted()) GTEST_SKIP() << "cannot bind-mount a second drive (needs root)";
    const QString holding = stick.Root() + QStringLiteral("/Backup6271395048");
    for (const char* entry : {"Folder1", "Folder2", "Folder3"})
        home.MakeFolder(QStringLiteral("Stick/Backup6271395048/") + QLatin1String(entry));
    QFile::setPermissions(holding,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString theirs = stick.Root() + QStringLiteral("/Holiday");
    const QString mine = stick.Root() + QStringLiteral("/Mine");
    const QString older = stick.Root() + QStringLiteral("/Older");
    QFile journalFile(holding + QLatin1Char('/') + journal::FileName);
    ASSERT_TRUE(journalFile.open(QIODevice::WriteOnly));
    journalFile.write(journal::Format(journal::FullLines{
        {QStringLiteral("Folder1"), {QFile::encodeName(theirs), QByteArray(32, 'b')}},
        {QStringLiteral("Folder2"), {QFile::encodeName(mine), OurIdentity()}},
        {QStringLiteral("Folder3"), {QFile::encodeName(older), {}}},  // before identities
    }));
    journalFile.close();

    Open();
    EXPECT_EQ(RowCount(), 2);
    EXPECT_EQ(
        test::QueryText(DatabasePath(),
                        "select group_concat(OLDPATH || FNAME, '|') from TBMAIN order by RKEY"),
        mine + QLatin1Char('|') + older);
    ASSERT_EQ(boxes.calls.size(), 1u);
    const QString text = boxes.calls[0].text;
    EXPECT_TRUE(text.contains(
        QStringLiteral(
            "Hidden by another private folders list, so left where they are:\r\n      ") +
        holding + QStringLiteral("/Folder1  (from ") + theirs + QStringLiteral(")")))
        << text;
    EXPECT_TRUE(text.contains(QStringLiteral("Operate | Resume All Hidden Folders")));
    EXPECT_TRUE(text.contains(QStringLiteral("      ") + mine));
    EXPECT_TRUE(QFileInfo(holding + QStringLiteral("/Folder1")).isDir());  // never moved

    // Named once: the next start has nothing to say.
    form.reset();
    boxes.calls.clear();
    Open();
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(RowCount(), 2);
}

// A new row never takes a key whose entry another list's folder holds on the
// folder's drive: that folder keeps its entry, and both lists their folders.
TEST_F(OtherListsTest, AnAddStepsOverAKeyTakenOnItsDrive) {
    if (!stick.Mounted()) GTEST_SKIP() << "cannot bind-mount a second drive (needs root)";
    const QString holding = stick.Root() + QStringLiteral("/Backup6271395048");
    home.MakeFile(QStringLiteral("Stick/Backup6271395048/Folder1/theirs.txt"), "theirs");
    QFile::setPermissions(holding,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    Open();
    const QString folder = home.MakeFolder(QStringLiteral("Stick/Notes"));
    shell::SetFolderPicker([folder](const QString&) { return folder; });
    boxes.calls.clear();
    form->AddFolder();
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(Status(2), 1);
    EXPECT_TRUE(QFileInfo(holding + QStringLiteral("/Folder2")).isDir());
    EXPECT_EQ(test::ReadAll(holding + QStringLiteral("/Folder1/theirs.txt")), QByteArray("theirs"));
}

}  // namespace
}  // namespace bv
