// SPDX-License-Identifier: GPL-3.0-or-later
// The main window over a list whose rows, marks or neighbours cannot be
// trusted: a hidden folder goes back only where its journal line says, a
// mark of another list or of a folder others may write is not acted on, and
// the check at load writes only what still holds when it is written.
#include <QFileInfo>

#include "hiding/folderplace.h"
#include "hiding/hidefolder.h"
#include "hiding/journal.h"
#include "hiding/repair.h"
#include "hiding/resume.h"
#include "platform/database.h"
#include "platform/paths.h"
#include "store/listidentity.h"
#include "tests/support/files.h"
#include "tests/uifixture.h"

namespace bv {
namespace {

using test::InodeOf;
using test::QueryText;
using test::ReadAll;
using test::RunSql;

const QString kTheirs = QString(32, QLatin1Char('b'));

class JournalBoundTest : public test::UiTest {
protected:
    JournalBoundTest() {
        paths::SetDrivesOverride([this] { return QStringList{home.Home()}; });
    }
    ~JournalBoundTest() override { paths::SetDrivesOverride({}); }

    QString Holding() const { return home.Home() + QStringLiteral("/Backup6271395048"); }
    QString Entry(int key) const { return Holding() + QStringLiteral("/Folder%1").arg(key); }
    QString OurIdentity() const {
        auto database = db::Workspace::Default().OpenDatabase(DatabasePath());
        return LoadListIdentity(*database);
    }
    void SelectKey(int key) {
        Select(form->Folders().RowOfKey(key));
        ASSERT_EQ(form->SelectedKey(), key);
    }
    // A private folder made by hand at the top of the home, with a journal.
    QString MakePrivate(const QString& name, const journal::FullLines& lines) const {
        const QString folder = home.MakeFolder(name);
        QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile file(folder + QLatin1Char('/') + journal::FileName);
        file.open(QIODevice::WriteOnly);
        file.write(journal::Format(lines));
        return folder;
    }
};

// A row changed to name another place (as a changed backup would bring) is
// refused, by Unhide All and by Resume Selected alike, with a box naming both
// places; the other folders of the walk come back all the same.
TEST_F(JournalBoundTest, AChangedRowSendsNoHiddenFolderElsewhere) {
    const QString docs = AddFolder(1, QStringLiteral("Docs"));
    const QString music = AddFolder(2, QStringLiteral("Music"));
    Open();
    form->HideAll();
    ASSERT_EQ(Status(1), 1);
    ASSERT_EQ(Status(2), 1);
    const ino_t inode = InodeOf(Entry(1));
    const QString autostart = home.Home() + QStringLiteral("/.config/autostart-x");
    RunSql(DatabasePath(),
           QStringLiteral("update TBMAIN set OLDPATH = '%1/.config/', FNAME = 'autostart-x' "
                          "where RKEY = 1")
               .arg(home.Home())
               .toUtf8()
               .constData());
    form->RefreshList(true);
    boxes.calls.clear();

    form->UnhideAll();
    EXPECT_TRUE(QFileInfo(music).isDir());
    EXPECT_EQ(Status(2), 0);
    EXPECT_FALSE(QFileInfo::exists(autostart));
    EXPECT_EQ(InodeOf(Entry(1)), inode);
    EXPECT_EQ(Status(1), 1);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls[0].text.contains(docs)) << boxes.calls[0].text;
    EXPECT_TRUE(boxes.calls[0].text.contains(autostart)) << boxes.calls[0].text;

    // Resume Selected brings it back beside the row's place: refused too.
    boxes.calls.clear();
    SelectKey(1);
    form->ResumeSelected();
    EXPECT_FALSE(QFileInfo::exists(autostart + QLatin1Char('2')));
    EXPECT_EQ(InodeOf(Entry(1)), inode);
    ASSERT_EQ(boxes.calls.size(), 2u);  // the question, then the refusal
    EXPECT_TRUE(boxes.calls[1].text.contains(docs)) << boxes.calls[1].text;
    EXPECT_EQ(QueryText(DatabasePath(), "select FNAME from TBMAIN where RKEY = 1"),
              QStringLiteral("autostart-x"));
}

// A resume mark belongs to the list it names; one in a folder open to every
// account could have been planted by anyone. Neither lets this list drop a
// row or takes the mark away.
TEST_F(JournalBoundTest, AMarkOfAnotherListOrOpenToAllIsNotActedOn) {
    struct Case {
        const char* name;
        QByteArray mark;  // empty: a mark of no list, which every list may act on
        QFileDevice::Permissions mode;
    };
    const auto privateMode =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const Case cases[] = {
        {"another list's mark", kTheirs.toLatin1(), privateMode},
        {"a mark in a folder anyone may write",
         {},
         privateMode | QFileDevice::WriteOther | QFileDevice::ReadOther | QFileDevice::ExeOther},
    };
    const QString docs = AddFolder(1, QStringLiteral("Docs"), 1);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString resume =
            MakePrivate(QStringLiteral("Brackenvale_Resume_%1").arg(++n),
                        {{QStringLiteral("Folder1"), {QFile::encodeName(docs), c.mark}}});
        home.MakeFolder(QFileInfo(resume).fileName() + QStringLiteral("/Folder1"));
        QFile mark(resume + QLatin1Char('/') + ResumingMarkName);
        ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
        mark.write(c.mark);
        mark.close();
        QFile::setPermissions(resume, c.mode);
        boxes.calls.clear();

        Open();
        EXPECT_EQ(RowCount(), 1);
        EXPECT_EQ(Status(1), 1);
        EXPECT_TRUE(boxes.calls.empty()) << boxes.calls[0].text;
        EXPECT_TRUE(QFileInfo::exists(mark.fileName()));
        form.reset();
        QFile::remove(mark.fileName());
    }
}

// The check at load looks at the disk beside the window; a hide request or
// the watcher may move a folder before its finding is written. What no
// longer holds then is not written.
TEST_F(JournalBoundTest, TheRepairWritesOnlyWhatStillHoldsOnTheDisk) {
    const QString docs = AddFolder(1, QStringLiteral("Docs"));
    RunSql(DatabasePath(), "update TBMAIN set STATUS = 1 where RKEY = 1");
    auto database = db::Workspace::Default().OpenDatabase(DatabasePath());
    const QString list = LoadListIdentity(*database);
    const std::vector<FolderRow> rows =
        ReadFolderRows(*database, QStringLiteral("select * from TBMAIN"));
    const RepairPlan plan = PlanRepair(rows, list);
    ASSERT_EQ(plan.report.nowVisible, QStringList{docs});

    // Another process hides the folder meanwhile; its row already says so.
    ASSERT_TRUE(HideFolder(docs, 1, list).HideSucceeded);
    const RepairReport report = ApplyRepair(
        plan, [&] { return database; }, db::Workspace::Default(), TestLocation());
    EXPECT_TRUE(report.Empty());
    EXPECT_EQ(Status(1), 1);
    EXPECT_TRUE(QFileInfo(Entry(1)).isDir());
    database->Close();
}

}  // namespace
}  // namespace bv
