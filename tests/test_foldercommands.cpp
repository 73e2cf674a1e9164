// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>
#include <QApplication>
#include <QDir>
#include <QTest>

#include "hiding/journal.h"
#include "platform/cryptengine.h"
#include "platform/error.h"
#include "security/cipher.h"
#include "security/dialogs/frmlogin.h"
#include "startup/app/launch.h"
#include "tests/support/windows.h"
#include "tests/uifixture.h"

namespace bv {
namespace {

using test::UiTest;

class AddTest : public UiTest {
protected:
    // Adds the folder the picker answers with.
    void AddChosen(const QString& chosen) {
        shell::SetFolderPicker([chosen](const QString& prompt) {
            EXPECT_EQ(prompt, QStringLiteral("Please select source folder:"));
            return chosen;
        });
        boxes.calls.clear();
        form->AddFolder();
    }
};

TEST_F(AddTest, RefusesADriveRootWithTheDriveMessage) {
    Open();
    for (const QString& root : {home.Home(), QStringLiteral("/")}) {
        AddChosen(root);
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, QStringLiteral("Please select a folder in the ") + root +
                                           QStringLiteral(" drive.   "));
        EXPECT_EQ(boxes.calls[0].title, QStringLiteral("Warning"));
    }
    EXPECT_EQ(RowCount(), 0);
}

TEST_F(AddTest, RefusesASubFolderAndAParentFolderOfAListedOne) {
    const QString data = AddFolder(1, QStringLiteral("Work/Data"));
    Open();
    AddChosen(home.MakeFolder(QStringLiteral("Work/Data/Sub")));
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(
        boxes.calls[0].text,
        QStringLiteral("Cannot hide this folder because it is a sub-folder of \r\n\r\n\"") + data +
            QStringLiteral(
                "\"\r\n\r\nwhich has existed in the private folders list, \r\n\r\nyou need to "
                "first remove the parent-folder from the private folders list.   "));
    AddChosen(home.Home() + QStringLiteral("/Work/"));
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls[0].text.startsWith(
        QStringLiteral("Cannot hide this folder because it is a parent-folder of \r\n\r\n\"") +
        data));
    EXPECT_EQ(RowCount(), 1);
    EXPECT_TRUE(QFile::exists(data + QStringLiteral("/Sub")));
}

TEST_F(AddTest, AcceptsAPlainPrefixAndHidesItAtOnce) {
    AddFolder(1, QStringLiteral("Work/Data"));
    FormLocker& f = Open();
    const QString dat = home.MakeFolder(QStringLiteral("Work/Dat"));
    AddChosen(dat + QLatin1Char('/'));
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(RowCount(), 2);
    EXPECT_EQ(Status(2), 1);
    EXPECT_FALSE(QFile::exists(dat));
    EXPECT_TRUE(QFile::exists(home.Home() + QStringLiteral("/Backup6271395048/Folder2")));
    EXPECT_EQ(test::QueryText(DatabasePath(),
                              "select OLDPATH || '|' || FNAME from TBMAIN where RKEY = 2"),
              home.Home() + QStringLiteral("/Work/|Dat"));
    // The new folder is selected.
    EXPECT_EQ(f.SelectedKey(), 2);
    EXPECT_EQ(f.SelectedName(), QStringLiteral("Dat"));
}

TEST_F(AddTest, AListedFolderIsHiddenThroughItsOwnRow) {
    const QString data = AddFolder(1, QStringLiteral("A"));
    const QString b = AddFolder(2, QStringLiteral("B"));
    FormLocker& f = Open();
    AddChosen(b);
    EXPECT_EQ(RowCount(), 2);
    EXPECT_EQ(Status(2), 1);
    EXPECT_EQ(Status(1), 0);
    EXPECT_EQ(f.SelectedKey(), 2);
    EXPECT_TRUE(QFile::exists(data));
}

// Listed behind the window's back (a hide request of another process) and
// not shown yet: Add only says it is listed, and nothing moves or is listed.
TEST_F(AddTest, AListedFolderTheGridDoesNotShowIsOnlyNamedAsListed) {
    AddFolder(1, QStringLiteral("Shown"));
    FormLocker& f = Open();
    const struct {
        const char* name;
        int key;
        int status;
    } cases[] = {{"visible", 2, 0}, {"hidden, a new folder at its place", 3, 1}};
    for (const auto& c : cases) AddFolder(c.key, QStringLiteral("Unshown%1").arg(c.key), c.status);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString listed = home.MakeFolder(QStringLiteral("Unshown%1").arg(c.key));
        AddChosen(listed);
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text,
                  QStringLiteral("This folder has exist in the private folders list.  "));
        EXPECT_EQ(boxes.calls[0].title, QStringLiteral("Warning"));
        EXPECT_EQ(boxes.calls[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(RowCount(), 3);
        EXPECT_EQ(Status(c.key), c.status);
        EXPECT_TRUE(QFileInfo(listed).isDir());
        EXPECT_EQ(Grid()->Rows(), 1);
        EXPECT_EQ(f.SelectedKey(), 1);
    }
}

TEST_F(AddTest, AFolderThatCannotBeHiddenIsNotListed) {
    AddFolder(1, QStringLiteral("A"));
    Open();
    const QString busy = home.MakeFolder(QStringLiteral("Busy"));
    QFile holder(home.MakeFile(QStringLiteral("Busy/open.txt")));
    ASSERT_TRUE(holder.open(QIODevice::ReadOnly));
    AddChosen(busy);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls[0].text.startsWith(
        QStringLiteral("One or more files in this folder is in using")));
    EXPECT_EQ(RowCount(), 1);
    EXPECT_EQ(Grid()->Rows(), 1);
    EXPECT_TRUE(QFile::exists(busy));
}

// Hiding one of these would scatter hidden folders or hide the list itself.
TEST_F(AddTest, RefusesTheProgramsOwnFolders) {
    AddFolder(1, QStringLiteral("Hidden"), 1);
    Open();
    const QString holding = home.Home() + QStringLiteral("/Backup6271395048");
    const QString alternate = home.MakeFolder(QStringLiteral(
        "SystemInfomationsIpemVolume.{21EC2020-3AEA-1069-A2DD-08002B30309D}/Folder7"));
    const QString inData = DataFolderPath() + QStringLiteral("/inner");
    QDir().mkpath(inData);
    const struct {
        QString chosen;
        const char* says;
    } cases[] = {
        {holding, "This is a holding folder"},
        {holding + QStringLiteral("/Folder1/"), "This is a holding folder"},
        {alternate, "This is a holding folder"},
        {DataFolderPath(), "This folder keeps the private folders list"},
        {inData, "This folder keeps the private folders list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        AddChosen(c.chosen);
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_TRUE(boxes.calls[0].text.startsWith(QString::fromLatin1(c.says)))
            << boxes.calls[0].text;
        EXPECT_EQ(boxes.calls[0].title, QStringLiteral("Warning"));
        EXPECT_EQ(RowCount(), 1);
        EXPECT_TRUE(QFileInfo(c.chosen).isDir());
    }
}

TEST_F(AddTest, RefusesNamesTheListCannotKeep) {
    Open();
    const QByteArray latin1 = QFile::encodeName(home.Home()) + "/caf\xe9";
    ASSERT_EQ(::mkdir(latin1.constData(), 0755), 0);
    QString overlong = home.Home();
    while (QFile::encodeName(overlong).size() < 4200) overlong += QStringLiteral("/deeper");
    const struct {
        QString chosen;
        const char* says;
    } cases[] = {
        {QFile::decodeName(latin1),
         "The name of this folder, or of a folder above it, is not UTF-8"},
        {overlong, "The path of this folder is longer than the system allows"},
        {home.Home() + QLatin1Char('/') + QString(300, QLatin1Char('n')),
         "The path of this folder is longer than the system allows"},
    };
    for (const auto& c : cases) {
        AddChosen(c.chosen);
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_TRUE(boxes.calls[0].text.startsWith(QString::fromLatin1(c.says)))
            << boxes.calls[0].text;
        EXPECT_EQ(RowCount(), 0);
    }
    struct stat st;
    EXPECT_EQ(::stat(latin1.constData(), &st), 0);  // where it was
    ::rmdir(latin1.constData());                    // Qt cannot name it to clean the home up
}

// "a/../b" and "b/" are one folder: listed once.
TEST_F(AddTest, ListsAFolderOnceWhateverItsSpelling) {
    FormLocker& f = Open();
    home.MakeFolder(QStringLiteral("Work/A"));
    const QString b = home.MakeFolder(QStringLiteral("Work/B"));
    home.MakeFile(QStringLiteral("Work/B/keep.txt"));
    AddChosen(home.Home() + QStringLiteral("/Work/A/../B"));
    EXPECT_EQ(test::QueryText(DatabasePath(), "select OLDPATH || '|' || FNAME from TBMAIN"),
              home.Home() + QStringLiteral("/Work/|B"));
    AddChosen(home.Home() + QStringLiteral("//Work/./B/"));
    EXPECT_EQ(RowCount(), 1);
    EXPECT_EQ(Status(1), 1);
    EXPECT_EQ(f.SelectedKey(), 1);
    EXPECT_FALSE(QFileInfo::exists(b));
}

TEST_F(AddTest, CancellingThePickerChangesNothing) {
    Open();
    AddChosen(QString());
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(RowCount(), 0);
}

TEST_F(UiTest, RemoveAsksOnceAndRefusesAHiddenFolder) {
    const QString folder = AddFolder(1, QStringLiteral("Keep"));
    AddFolder(2, QStringLiteral("Secret"), 1);
    FormLocker& f = Open();
    boxes.answers = {MsgAnswer::No};
    f.RemoveFolder();
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text,
              QStringLiteral(
                  "Are you sure want to remove the folder 'Keep' from private folders list ?"));
    EXPECT_EQ(boxes.calls[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(RowCount(), 2);

    boxes.calls.clear();
    f.RemoveFolder();  // answered Yes
    EXPECT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(RowCount(), 1);
    EXPECT_TRUE(QFile::exists(folder));  // only the row goes

    boxes.calls.clear();
    EXPECT_EQ(f.SelectedKey(), 2);
    f.RemoveFolder();
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, QStringLiteral("Please first unhide this folder.  "));
    EXPECT_EQ(RowCount(), 1);
}

// A hidden encrypted row, made as the program leaves one: the engine's
// cipher folder as its entry, its journal and kind lines, its kind listed.
// Remove asks as for any row, then puts the cipher folder, still locked, at
// its place and says how to open it.
TEST_F(UiTest, RemoveOfAnEncryptedFolderLeavesItLockedAtItsPlaceAndSaysHow) {
    if (!crypt::EngineInstalled()) GTEST_SKIP() << "gocryptfs or fusermount is not installed";
    const QString place = AddFolder(1, QStringLiteral("Vault"), 1);
    const QString holding = home.Home() + QStringLiteral("/Backup6271395048");
    const QString entry = holding + QStringLiteral("/Folder1");
    QDir(entry).removeRecursively();
    QDir().mkdir(entry);
    QByteArray password("a password of the test's own");
    ASSERT_EQ(crypt::InitCipherFolder(entry, password, nullptr).kind,
              crypt::EngineResult::Kind::Done);
    journal::Record(holding, QStringLiteral("Folder1"), place, QString());
    journal::RecordKind(holding, QStringLiteral("Folder1"), FolderKind::Encrypted, QString());
    test::RunSql(DatabasePath(), "insert into TBKIND values (1, 1)");
    FormLocker& f = Open();
    boxes.answers = {MsgAnswer::Yes};
    f.RemoveFolder();
    ASSERT_EQ(boxes.calls.size(), 2u);
    EXPECT_EQ(boxes.calls[0].text,
              QStringLiteral(
                  "Are you sure want to remove the folder 'Vault' from private folders list ?"));
    EXPECT_EQ(boxes.calls[1].text,
              QStringLiteral("The folder %1 is no longer in the private folders list, and it "
                             "stays encrypted at its place. To open it, make an empty folder and "
                             "run \"gocryptfs %1 <empty folder>\" with its password.")
                  .arg(place));
    EXPECT_EQ(boxes.calls[1].icon, MsgIcon::Information);
    EXPECT_EQ(RowCount(), 0);
    EXPECT_TRUE(QFileInfo(place + QStringLiteral("/gocryptfs.conf")).isFile());
    EXPECT_FALSE(QFileInfo::exists(entry));
}

TEST_F(UiTest, OpenRefusesAHiddenFolderAndOpensAVisibleOne) {
    const QString visible = AddFolder(1, QStringLiteral("Shown"));
    AddFolder(2, QStringLiteral("Secret"), 1);
    QStringList opened;
    shell::SetOpener([&](const QString& path) { opened << path; });
    Open();
    form->OpenFolder();
    EXPECT_EQ(opened, QStringList{visible});
    Select(1);
    form->OpenFolder();
    EXPECT_EQ(opened.size(), 1);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, QStringLiteral("Please first unhide this folder.  "));
}

// When the desktop cannot open the folder, one message names the folder and
// the reason, and nothing else changes. The reasons come from the seam, from
// a desktop opener that ends with xdg-open's "no handler" status, and from a
// desktop with no opener at all.
TEST_F(UiTest, OpenSaysWhenTheDesktopCannotOpenTheFolder) {
    const QString visible = AddFolder(1, QStringLiteral("Shown"));
    const QString bin = home.MakeFolder(QStringLiteral("bin"));
    const QByteArray savedPath = qgetenv("PATH");
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString reason;
    } cases[] = {
        {"the seam",
         [] {
             shell::SetOpener([](const QString&) {
                 throw RuntimeError(kErrPathFileAccess, QStringLiteral("No handler here."));
             });
         },
         QStringLiteral("No handler here.")},
        {"xdg-open finds no handler",
         [&] {
             shell::SetOpener({});
             const QString script = bin + QStringLiteral("/xdg-open");
             QFile f(script);
             f.open(QIODevice::WriteOnly);
             f.write("#!/bin/sh\nexit 3\n");
             f.close();
             f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ExeOwner);
             qputenv("PATH", QFile::encodeName(bin) + ":/usr/bin:/bin");
         },
         QStringLiteral("No program is set up on this desktop to open it.")},
        {"no xdg-open at all",
         [&] {
             shell::SetOpener({});
             QFile::remove(bin + QStringLiteral("/xdg-open"));
             qputenv("PATH", QFile::encodeName(bin));
         },
         QStringLiteral("No program is set up on this desktop to open it.")},
    };
    FormLocker& f = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.calls.clear();
        c.arrange();
        f.OpenFolder();
        // A reason that comes later arrives while the window runs, however
        // long a busy machine takes to start the opener.
        (void)QTest::qWaitFor([&] { return !boxes.calls.empty(); }, 120000);
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, QStringLiteral("The folder could not be opened:\r\n\r\n") +
                                           visible + QStringLiteral("\r\n\r\n") + c.reason);
        EXPECT_EQ(boxes.calls[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(f.SelectedKey(), 1);
        EXPECT_EQ(Status(1), 0);
        EXPECT_TRUE(QFileInfo(visible).isDir());
    }
    qputenv("PATH", savedPath);
}

TEST_F(UiTest, CommandsWithNothingSelectedSayWhatIsMissing) {
    Open();
    form->RemoveFolder();
    form->OpenFolder();
    form->HideSelected();
    ASSERT_EQ(boxes.calls.size(), 2u);
    EXPECT_EQ(boxes.calls[0].text, QStringLiteral("Please select a folder to be delete.  "));
    EXPECT_EQ(boxes.calls[0].title, QStringLiteral("Remove Folder"));
    EXPECT_EQ(boxes.calls[1].text,
              QStringLiteral("Please select folder to be open on the privete folders list"));
}

// Anyone could open the list by passing any text with "....D": only the
// stored form of the master password opens it.
TEST_F(UiTest, DirectOpenNeedsTheStoredPassword) {
    const QString cwd = QDir::currentPath();  // the entry procedure moves to the home folder
    Main(QStringLiteral("12345....D"));
    EXPECT_EQ(QDir::currentPath(), home.Home());  // it never stands in a folder it may hide
    EXPECT_EQ(test::TopLevel<FormLocker>(), nullptr);
    // It took the normal start: the login asks for the password.
    frmLogin* login = test::TopLevel<frmLogin>();
    ASSERT_NE(login, nullptr);
    delete login;

    const QString stored = EncryptText(QStringLiteral("47251"), CipherKind::Master);
    Main(stored + QStringLiteral("....D"));
    FormLocker* shown = test::TopLevel<FormLocker>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->WindowSession().CurrentMasterCipher, stored);
    delete shown;
    QDir::setCurrent(cwd);
}

}  // namespace
}  // namespace bv
