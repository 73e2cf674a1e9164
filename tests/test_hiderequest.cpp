// SPDX-License-Identifier: GPL-3.0-or-later
// A hide request from the file manager's context menu, in-process: the short
// login, then the dialog that hides the folder while it loads.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QUrl>
#include <cstdio>

#include "contextmenu/dialoglocked.h"
#include "hiding/holdingcheck.h"
#include "platform/events.h"
#include "platform/texts.h"
#include "platform/widgets/instances.h"
#include "security/dialogs/frmlogin2.h"
#include "startup/app/launch.h"
#include "startup/mailbox.h"
#include "startup/state.h"
#include "store/folderdb.h"
#include "store/folderrow.h"
#include "store/location.h"
#include "store/statements.h"
#include "tests/hidingfixture.h"
#include "tests/support/files.h"
#include "tests/support/recentfiles.h"
#include "tests/support/sqlitefile.h"
#include "tests/support/windows.h"

namespace bv {
namespace {

using test::Stored;

class HideRequestTest : public test::HidingTest {
protected:
    // Each test starts with a provisioned folder store at the test location. Instead of ending the
    // process, the end-program hook only counts calls in `ends`, so a test can check that the
    // program would have ended exactly once, or not at all.
    HideRequestTest() {
        ProvisionFolderStore(TestLocation());
        SetEndProgramHook([this] { ++ends; });
    }
    // Clears both hooks and stops the instance service, so that lambdas capturing this fixture,
    // and a service one test started, do not reach into the next test.
    ~HideRequestTest() override {
        SetEndProgramHook({});
        SetAfterHideMoveHook({});
        StopInstanceService();
    }

    // Writes the stored form that `Stored` gives for `password` into REGB.VAL1, so the login
    // compares typed text against it as it would against a saved password.
    void SetStoredPassword(const QString& password) {
        test::RunSql(DatabasePath(),
                     ("update REGB set VAL1 = '" + Stored(password) + "'").toUtf8().constData());
    }
    // Adds a TBMAIN row by splitting `path` at its last '/': "/h/Work" gives FNAME 'Work' and
    // OLDPATH '/h/', the parent keeping its trailing slash. Single quotes are doubled so that any
    // name stays one SQL literal. `status` goes in as written; a later test uses 1 for a row said
    // to be hidden.
    void List(int key, const QString& path, int status) {
        const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
        auto quoted = [](QString t) { return "'" + t.replace("'", "''") + "'"; };
        test::RunSql(DatabasePath(),
                     QStringLiteral("insert into TBMAIN (RKEY, FNAME, OLDPATH, STATUS) values "
                                    "(%1, %2, %3, %4)")
                         .arg(key)
                         .arg(quoted(path.mid(cut + 1)), quoted(path.left(cut + 1)))
                         .arg(status)
                         .toUtf8()
                         .constData());
    }
    // The list as another connection reads it: only what was committed.
    std::vector<FolderRow> Rows() const {
        // A fresh connection is opened and closed per call, so rows still inside an open
        // transaction elsewhere do not show up here.
        auto database = db::Workspace::Default().OpenDatabase(DatabasePath());
        auto rows = ReadFolderRows(*database, sql::AllFolders());
        database->Close();
        return rows;
    }

    // Runs a hide request for `path` through the dialog's load.
    bool Request(const QString& path) {
        // Each request replaces and destroys the previous dialog. `Shown` and the colour checks
        // therefore always read the most recent request's dialog.
        dialog = std::make_unique<DialogLocked>(path, TestLocation());
        return dialog->Form_Load();
    }
    // Reads the folder path the dialog shows in its Text1 box; the tests compare it with the
    // requested path.
    QString Shown() const { return dialog->findChild<QPlainTextEdit*>("Text1")->toPlainText(); }
    // Builds the sub-folder and parent-folder refusal text. It is the opening sentence, a blank
    // line, the listed path in double quotes, a blank line, the fixed middle sentence, then
    // `last`, with CrLf pairs between the parts.
    static QString Relation(const QString& first, const QString& listed, const QString& last) {
        return first + CrLf + CrLf + "\"" + listed + "\"" + CrLf + CrLf +
               "which has existed in the private folders list, " + CrLf + CrLf + last;
    }

    // Kept alive after `Request` returns, so tests can inspect the dialog's title, boxes and
    // palette and click its OK button.
    std::unique_ptr<DialogLocked> dialog;
    // Counts calls to the end-program hook. Tests reset it before each pass of a loop.
    int ends = 0;
};

// ---- frmLogin2

TEST_F(HideRequestTest, TheShortLoginAnswersEachPassword) {
    // One login attempt: the password stored beforehand, the text typed, whether the login is
    // accepted, and whether the accepted password was the initial one that must be changed.
    struct Case {
        const char* stored;
        const char* typed;
        bool accepted;
        bool defaultInUse;
    };
    // Blanks around the typed text are ignored, so "  47251  " passes. A stored password with a
    // leading blank is never matched, not even by the same text typed. "4725" shows that a prefix
    // of the stored password is refused.
    const Case cases[] = {
        {"47251", "47251", true, true},   {"47251", "  47251  ", true, true},
        {"47251", "4725", false, false},  {"mine", "mine", true, false},
        {"mine", " mine", true, false},   {"mine", "47251", false, false},
        {" mine", " mine", false, false},
    };
    // The initial password is changed before any hide: to "changed" here.
    const test::ChangeDialogAnswerer answerer(QStringLiteral("changed"));
    // All cases run in one test. The stored password, the message-box log, the session and `ends`
    // are reset on each pass, so each case is judged alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " / " + c.typed);
        SetStoredPassword(QString::fromUtf8(c.stored));
        boxes.calls.clear();
        Session session;  // what the hide dialog was handed
        // Starts as the opposite of the case's flag. For the accepted "mine" cases it starts true,
        // so the later false can only come from the session the login hands over.
        session.DefaultPasswordInUse = !c.defaultInUse;
        ends = 0;
        int opened = 0;
        // The callback stands in for opening the hide dialog. `opened` proves it runs once on
        // acceptance and never on refusal.
        frmLogin2 login(TestLocation(), [&](const Session& s) {
            ++opened;
            session = s;
        });
        login.show();
        EXPECT_EQ(login.windowTitle(), QStringLiteral("Hide Folder"));
        auto* box = login.findChild<QLineEdit*>(QStringLiteral("txtPassword"));
        // Only the initial password "47251" is pre-filled in the box and shows Label1; any other
        // stored password leaves the box empty and the label hidden.
        const bool initial = QString::fromUtf8(c.stored) == QStringLiteral("47251");
        EXPECT_EQ(box->text(), initial ? QStringLiteral("47251") : QString());
        EXPECT_EQ(login.findChild<QLabel*>(QStringLiteral("Label1"))->isVisibleTo(&login), initial);
        EXPECT_FALSE(box->isReadOnly());
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        EXPECT_EQ(box->maxLength(), 46);
        box->setText(QString::fromUtf8(c.typed));
        // Acceptance hides the login. A refusal keeps it visible for another try, and in neither
        // case does the program end.
        login.cmdOK_Click();
        EXPECT_EQ(opened, c.accepted ? 1 : 0);
        EXPECT_EQ(login.isVisible(), !c.accepted);
        EXPECT_EQ(ends, 0);
        // The initial password leads through the change dialog, whose answerer supplies "changed".
        // That gives exactly one confirmation box, and both the session and the saved master
        // password end up in the stored form of "changed".
        if (c.accepted && c.defaultInUse) {
            ASSERT_EQ(boxes.calls.size(), 1u);
            EXPECT_EQ(boxes.calls[0].text,
                      QStringLiteral("You have successfully chosen a new Password. "));
            EXPECT_EQ(session.CurrentMasterCipher, Stored(QStringLiteral("changed")));
            EXPECT_EQ(StoredMasterPassword(TestLocation()), Stored(QStringLiteral("changed")));
            EXPECT_FALSE(session.DefaultPasswordInUse);
        } else if (c.accepted) {
            EXPECT_TRUE(boxes.calls.empty());
            EXPECT_EQ(session.CurrentMasterCipher, Stored(QString::fromUtf8(c.stored).trimmed()));
            EXPECT_FALSE(session.DefaultPasswordInUse);
        } else {
            // A refusal shows one critical "Login" box, selects the whole typed text so that
            // retyping replaces it, and hands over no cipher.
            ASSERT_EQ(boxes.calls.size(), 1u);
            EXPECT_EQ(boxes.calls[0].text, QStringLiteral("Invalid Password, try again!"));
            EXPECT_EQ(boxes.calls[0].title, QStringLiteral("Login"));
            EXPECT_EQ(boxes.calls[0].icon, MsgIcon::Critical);
            EXPECT_EQ(box->selectedText(), box->text());
            EXPECT_TRUE(session.CurrentMasterCipher.isEmpty());
        }
    }
}

// The login is only constructed, never shown, so these label texts are present from construction.
TEST_F(HideRequestTest, TheShortLoginShowsItsLabels) {
    frmLogin2 login(TestLocation(), [](const Session&) {});
    QStringList labels;
    for (QLabel* label : login.findChildren<QLabel*>()) labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("Sign in to Brackenvale:")));
    EXPECT_TRUE(labels.contains(QStringLiteral("Password:")));
    EXPECT_TRUE(labels.contains(QStringLiteral("( Default password is:  47251 )")));
}

// Cancel ends the program once and never reaches the hide dialog callback.
TEST_F(HideRequestTest, CancelEndsTheProgramWithoutTheHideDialog) {
    int opened = 0;
    frmLogin2 login(TestLocation(), [&](const Session&) { ++opened; });
    login.show();
    login.cmdCancel_Click();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(login.isVisible());
}

// A list that cannot be set up (a file stands where its folder goes) is
// reported at load, and the start ends there: no password is asked for a
// list that is not there.
TEST_F(HideRequestTest, AStoreThatCannotBeSetUpIsReportedAndTheStartEnds) {
    // A file now stands where the data folder goes, so setting up the list at that place must
    // fail.
    ASSERT_TRUE(QDir(DataFolderPath()).removeRecursively());
    home.MakeFile(QDir(home.Home()).relativeFilePath(DataFolderPath()));
    int opened = 0;
    frmLogin2 login(TestLocation(), [&](const Session&) { ++opened; });
    // The failure is reported while the login is being constructed, before any `show`, as a single
    // box whose text ends with " --- 55".
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls[0].text.endsWith(QStringLiteral(" --- 55"))) << boxes.calls[0].text;
    EXPECT_EQ(boxes.calls[0].icon, MsgIcon::None);
    EXPECT_TRUE(login.findChild<QLabel*>(QStringLiteral("Label1"))->isVisibleTo(&login));
    // `LoadFailed` tells the caller not to go on. The program has already ended, and the password
    // callback never ran.
    EXPECT_TRUE(login.LoadFailed());
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(ends, 1);
}

// The file manager may be the first door a user takes: the request sets the
// list up, takes the printed password, has it changed, then hides. Leaving
// the change ends the program with nothing moved.
TEST_F(HideRequestTest, TheFirstRequestInANewHomeSetsUpChangesThePasswordAndHides) {
    // Runs twice on a fresh home. In the first pass the change dialog is answered with an empty
    // string, which leaves the change; in the second it is answered with "mine".
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "changed" : "left");
        // Deleting the documents folder leaves no list behind from the previous pass, so each pass
        // sets the list up anew.
        ASSERT_TRUE(QDir(home.Documents()).removeRecursively());
        const QString folder = home.MakeFolder(QStringLiteral("Diary"));
        home.MakeFile(QStringLiteral("Diary/today.txt"), "today");
        boxes.calls.clear();
        ends = 0;
        const test::ChangeDialogAnswerer answerer(changed ? QStringLiteral("mine") : QString());
        bool hidden = false;
        // Hiding runs from the login's callback, just as the real request does after a successful
        // login.
        frmLogin2 login(TestLocation(), [&](const Session&) { hidden = Request(folder); });
        login.show();
        // Setting up the new list raises no box at show time, and the box holds the initial
        // password ready to accept.
        EXPECT_TRUE(boxes.calls.empty());
        auto* box = login.findChild<QLineEdit*>(QStringLiteral("txtPassword"));
        EXPECT_EQ(box->text(), QStringLiteral("47251"));
        login.cmdOK_Click();
        // The change dialog is asked exactly once in both passes, whether its answer is kept or
        // left.
        EXPECT_EQ(answerer.Answered(), 1);
        EXPECT_EQ(hidden, changed);
        EXPECT_EQ(ends, changed ? 0 : 1);
        // Leaving the change keeps the folder in place, leaves the list empty, keeps "47251" saved
        // and ends the program. Changing it moves the folder to holding entry 1 and saves "mine".
        EXPECT_EQ(QFileInfo::exists(folder), !changed);
        EXPECT_EQ(QFileInfo::exists(Entry(1) + QStringLiteral("/today.txt")), changed);
        EXPECT_EQ(Rows().size(), changed ? 1u : 0u);
        EXPECT_EQ(StoredMasterPassword(TestLocation()),
                  Stored(changed ? QStringLiteral("mine") : QStringLiteral("47251")));
        if (!changed) {
            EXPECT_TRUE(boxes.calls.empty());
        }
    }
}

// ---- DialogLocked

// A hide from the file manager leaves no recent-file entry of what it hid.
TEST_F(HideRequestTest, AHiddenFolderLeavesTheRecentFilesList) {
    const QString folder = home.MakeFolder(QStringLiteral("Letters"));
    const QString kept = home.Home() + QStringLiteral("/Letters2/b.odt");
    // The two recent entries are a file inside the hidden folder and a file in "Letters2".
    // "Letters2" shares the folder's name as a prefix, yet its entry must survive, so only entries
    // under the hidden path itself are dropped.
    ASSERT_TRUE(test::WriteRecentFiles(home.Home(), {folder + QStringLiteral("/a.odt"), kept}));
    EXPECT_TRUE(Request(folder));
    EXPECT_EQ(test::ReadAll(test::RecentFilesPath(home.Home())), test::RecentFilesText({kept}));
}

// On a first hide the folder moves to holding entry 1 with its contents, and its row is committed
// as key 1 with the parent path ending in '/'. A refresh request is left in the mailbox, and the
// dialog reports success.
TEST_F(HideRequestTest, AFolderIsHiddenRecordedAndCommitted) {
    const QString folder = home.MakeFolder(QStringLiteral("Work"));
    home.MakeFile(QStringLiteral("Work/plan.txt"), "plan");
    EXPECT_TRUE(Request(folder));
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QFileInfo::exists(Entry(1) + QStringLiteral("/plan.txt")));
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].key, 1);
    EXPECT_EQ(rows[0].name, QStringLiteral("Work"));
    EXPECT_EQ(rows[0].parentPath, home.Home() + QStringLiteral("/"));
    EXPECT_TRUE(rows[0].hidden);
    EXPECT_EQ(ReadMailbox(), RefreshRequest);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Succeed"));
    EXPECT_EQ(Shown(), folder);
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("Text5"))->text(),
              QStringLiteral("The follwoing folder \r\nhas been hidden.\r\n"));
    // Both text boxes are drawn in dark blue, RGB (0, 0, 192), on the application's tooltip
    // background colour.
    for (const char* name : {"Text5", "Text1"}) {
        auto* box = dialog->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_EQ(box->palette().color(QPalette::Text), QColor(0, 0, 192)) << name;
        EXPECT_EQ(box->palette().color(QPalette::Base),
                  QApplication::palette().color(QPalette::ToolTipBase))
            << name;
    }
    // A trailing separator is dropped; the next folder gets the next key.
    const QString second = home.MakeFolder(QStringLiteral("Other"));
    // The trailing '/' is not taken as an empty folder name: the request still hides "Other", now
    // as entry 2.
    EXPECT_TRUE(Request(second + QStringLiteral("/")));
    EXPECT_TRUE(QFileInfo::exists(Entry(2)));
    EXPECT_EQ(Rows().size(), 2u);
    // The program ends only when OK is clicked, not when the hide completes.
    dialog->OKButton_Click();
    EXPECT_EQ(ends, 1);
}

TEST_F(HideRequestTest, RefusedRequestsRecordNothing) {
    const QString work = home.Home() + QStringLiteral("/Work");
    const QString plans = work + QStringLiteral("/Plans");
    struct Case {
        const char* what;
        QString listed;  // empty: nothing listed
        QString request;
        QString message;
        QString title;
    };
    // Root-like paths and an empty path give "Please select a folder on " followed by the
    // requested text and three blanks; for the empty case nothing stands between "on " and the
    // blanks. A listed ancestor or descendant of the request gives the Warning text built by
    // `Relation`.
    const Case cases[] = {
        {"the home drive's root",
         {},
         home.Home(),
         QStringLiteral("Please select a folder on ") + home.Home() + QStringLiteral("   "),
         ApplicationTitle()},
        {"the root",
         {},
         QStringLiteral("/"),
         QStringLiteral("Please select a folder on /   "),
         ApplicationTitle()},
        {"no folder",
         {},
         QString(),
         QStringLiteral("Please select a folder on    "),
         ApplicationTitle()},
        {"a sub-folder", work, plans,
         Relation(QStringLiteral("Cannot hide this folder because it is a sub-folder of "), work,
                  QStringLiteral("you need to first remove the parent-folder from the private "
                                 "folders list.   ")),
         QStringLiteral("Warning")},
        {"a parent-folder", plans, work,
         Relation(QStringLiteral("Cannot hide this folder because it is a parent-folder of "),
                  plans,
                  QStringLiteral("you need to first remove the sub-folder from the private "
                                 "folders list.   ")),
         QStringLiteral("Warning")},
    };
    // Both Work and Plans exist on disk, so the refusals come from the list relation, not from a
    // missing folder.
    QDir().mkpath(plans);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The table is emptied on each pass, so the only row present is the one this case lists,
        // under key 5 with status 0.
        test::RunSql(DatabasePath(), "delete from TBMAIN");
        if (!c.listed.isEmpty()) List(5, c.listed, 0);
        boxes.calls.clear();
        ends = 0;
        EXPECT_FALSE(Request(c.request));
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, c.message);
        EXPECT_EQ(boxes.calls[0].title, c.title);
        EXPECT_EQ(boxes.calls[0].icon, MsgIcon::Exclamation);
        // The request's own dialog holds its boxes.
        EXPECT_EQ(boxes.calls[0].parent, dialog.get());
        EXPECT_EQ(ends, 1);
        // A refusal ends the program, leaves any listed row as it was, makes no holding folder and
        // posts nothing to the mailbox.
        EXPECT_EQ(Rows().size(), c.listed.isEmpty() ? 0u : 1u);
        EXPECT_TRUE(QFileInfo::exists(plans));
        EXPECT_FALSE(QFileInfo::exists(Holding()));
        EXPECT_TRUE(ReadMailbox().isEmpty());
    }
}

// The program's own folders and paths the list cannot keep are refused by
// name before anything is looked at, moved or listed: hiding a holding entry
// again would leave its row pointing at nothing.
TEST_F(HideRequestTest, PathsThatCannotBeHiddenAreRefusedByName) {
    const QString kept = home.MakeFolder(QStringLiteral("Kept"));
    home.MakeFile(QStringLiteral("Kept/inner/a.txt"), "a");
    // Hides Kept first, so that holding entry 1 exists with a nested folder inside it to aim
    // requests at.
    ASSERT_TRUE(Request(kept));
    ASSERT_TRUE(QFileInfo::exists(Entry(1) + QStringLiteral("/inner/a.txt")));
    // Appends a single byte that is not valid UTF-8 to build a directory name through the raw byte
    // API, since a `QString` path cannot express it.
    const QByteArray latin1 = QFile::encodeName(home.Home()) + "/caf\xe9";
    ASSERT_EQ(::mkdir(latin1.constData(), 0755), 0);
    QString overlong = home.Home();
    while (QFile::encodeName(overlong).size() < 4200) overlong += QStringLiteral("/deeper");
    const QString file = home.MakeFile(QStringLiteral("note.txt"));
    const QString holdingText = QStringLiteral(
        "This is a holding folder of hidden folders, or lies inside one, so it cannot be listed: ");
    const QString dataText = QStringLiteral(
        "This folder keeps the private folders list, or lies inside it, so it cannot be listed: ");
    const struct {
        const char* what;
        QString request;
        QString says;
    } cases[] = {
        {"a holding entry", Entry(1), holdingText},
        {"a folder inside a holding entry", Entry(1) + QStringLiteral("/inner"), holdingText},
        {"the holding folder", Holding() + QStringLiteral("/"), holdingText},
        {"the data folder", DataFolderPath(), dataText},
        {"the documents folder", home.Documents(), dataText},
        {"a file", file, QStringLiteral("This is a file, not a folder, so it cannot be hidden: ")},
        {"a missing path", home.Home() + QStringLiteral("/Nowhere"),
         QStringLiteral("There is no folder at this place (it was moved, renamed or deleted), so "
                        "it cannot be hidden: ")},
        {"a name that is not UTF-8", QFile::decodeName(latin1),
         QStringLiteral("The name of this folder, or of a folder above it, is not UTF-8 text, so "
                        "it cannot be listed: ")},
        {"a path over the system's limit", overlong,
         QStringLiteral(
             "The path of this folder is longer than the system allows, so it cannot be listed: ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearMailbox();
        boxes.calls.clear();
        ends = 0;
        EXPECT_FALSE(Request(c.request));
        ASSERT_EQ(boxes.calls.size(), 1u);
        // Every refusal has the same shape: the reason, a blank line, six blanks, then the cleaned
        // request path.
        EXPECT_EQ(boxes.calls[0].text,
                  c.says + CrLf + CrLf + QStringLiteral("      ") + QDir::cleanPath(c.request));
        EXPECT_EQ(boxes.calls[0].title, QStringLiteral("Warning"));
        EXPECT_EQ(boxes.calls[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(ends, 1);
        // After every case the Kept row and its moved contents are untouched, and no entry 2 was
        // made.
        EXPECT_EQ(Rows().size(), 1u);
        EXPECT_TRUE(QFileInfo::exists(Entry(1) + QStringLiteral("/inner/a.txt")));
        EXPECT_FALSE(QFileInfo::exists(Entry(2)));
        EXPECT_TRUE(ReadMailbox().isEmpty());
    }
    // The refusals left the file, the data folder and the non-UTF-8 directory where they were; the
    // directory is then removed by hand.
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_TRUE(QFileInfo(DataFolderPath()).isDir());
    struct stat st;
    EXPECT_EQ(::stat(latin1.constData(), &st), 0);
    ::rmdir(latin1.constData());
}

// A new folder made where a hidden one came from is hidden beside it, under a
// key of its own: both stay reachable through the list and nothing is set
// aside. A row whose folder is in no holding entry lends its key instead.
TEST_F(HideRequestTest, ANewFolderAtAHiddenFoldersPlaceGetsARowOfItsOwn) {
    const QString papers = home.MakeFolder(QStringLiteral("Tax Papers"));
    home.MakeFile(QStringLiteral("Tax Papers/2025.pdf"), "old");
    // The second request at the same path, with a new folder made in the old place, is hidden as
    // entry 2. Entry 1 still holds the older file, and both rows give the same full path.
    ASSERT_TRUE(Request(papers));
    home.MakeFile(QStringLiteral("Tax Papers/2026.pdf"), "new");
    EXPECT_TRUE(Request(papers));
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_TRUE(QFileInfo::exists(Entry(1) + QStringLiteral("/2025.pdf")));
    EXPECT_TRUE(QFileInfo::exists(Entry(2) + QStringLiteral("/2026.pdf")));
    // Only Folder1 and Folder2 exist in the holding folder, so nothing else was set aside there.
    EXPECT_EQ(QDir(Holding()).entryList({QStringLiteral("Folder*")}, QDir::Dirs),
              QStringList({QStringLiteral("Folder1"), QStringLiteral("Folder2")}));
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    for (const FolderRow& row : rows) {
        EXPECT_EQ(row.FullPath(), papers);
        EXPECT_TRUE(row.hidden);
    }

    // Said hidden, but its entry is gone: the key is taken again as written.
    const QString drafts = home.MakeFolder(QStringLiteral("Drafts"));
    // Row 9 has status 1 but no holding entry. The request reuses key 9 rather than taking the
    // next free key, 10.
    List(9, drafts, 1);
    EXPECT_TRUE(Request(drafts));
    EXPECT_TRUE(QFileInfo::exists(Entry(9)));
    EXPECT_FALSE(QFileInfo::exists(Entry(10)));
    rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.back().key, 9);
    EXPECT_TRUE(rows.back().hidden);
}

// "Workshop" starts with the listed "Work" but lies beside it, not under it, so it is hidden
// normally under key 2.
TEST_F(HideRequestTest, ANeighbourWithALongerNameIsNoRelation) {
    List(1, home.Home() + QStringLiteral("/Work"), 0);
    const QString folder = home.MakeFolder(QStringLiteral("Workshop"));
    EXPECT_TRUE(Request(folder));
    EXPECT_TRUE(QFileInfo::exists(Entry(2)));
    EXPECT_EQ(Rows().size(), 2u);
}

// The screen-lock watcher asks every process to end while the request's
// folder is being hidden: the process ends only once the hide is recorded.
TEST_F(HideRequestTest, AnEndAskedForMidHideWaitsForTheHide) {
    const QString folder = home.MakeFolder(QStringLiteral("Diary"));
    // A running instance service is needed so that `AskInstancesToEnd` reaches this process.
    ASSERT_TRUE(StartInstanceService());
    std::vector<size_t> rowsAtEnd;
    // Records how many committed rows exist each time an end happens, in place of counting ends.
    SetEndProgramHook([&] { rowsAtEnd.push_back(Rows().size()); });
    bool endedMidHide = true;
    // Runs right after the folder is moved and before its row is committed. An end asked for here
    // must not run yet: while the hook runs, `rowsAtEnd` must still be empty.
    SetAfterHideMoveHook([&](const QString&) {
        AskInstancesToEnd();
        endedMidHide = !rowsAtEnd.empty();
    });
    EXPECT_TRUE(Request(folder));
    EXPECT_FALSE(endedMidHide);
    // The end ran exactly once, after the row was committed, so the list held one row at that
    // moment.
    EXPECT_EQ(rowsAtEnd, std::vector<size_t>{1});
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(HideRequestTest, AFolderInUseIsRefusedAndItsRowRolledBack) {
    const QString folder = home.MakeFolder(QStringLiteral("Busy"));
    home.MakeFile(QStringLiteral("Busy/open.txt"), "open");
    int fd = -1;
    // Opens a file inside the just-moved entry and keeps it open, so the folder is in use when the
    // hide checks it.
    SetAfterHideMoveHook([&](const QString& entry) {
        fd = ::open(QFile::encodeName(entry + QStringLiteral("/open.txt")).constData(),
                    O_RDONLY | O_CLOEXEC);
    });
    EXPECT_FALSE(Request(folder));
    // The hook is cleared and the file closed only after the request has returned, so the file
    // stayed open for the whole check.
    SetAfterHideMoveHook({});
    ASSERT_GE(fd, 0);
    ::close(fd);
    ASSERT_EQ(boxes.calls.size(), 1u);
    // The warning text comes from `InUseWarningHeldByThis(folder)`. The folder is back at its own
    // path with its file, and the row was rolled back.
    EXPECT_EQ(boxes.calls[0].text, InUseWarningHeldByThis(folder));
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/open.txt")));
    EXPECT_TRUE(Rows().empty());
    // The holding folder this hide made for nothing went again, with its
    // line in the home's .hidden list.
    EXPECT_FALSE(QFileInfo::exists(Holding()));
    EXPECT_FALSE(QFileInfo::exists(home.Home() + QStringLiteral("/.hidden")));
    EXPECT_TRUE(ReadMailbox().isEmpty());
}

TEST_F(HideRequestTest, AListedFolderIsHiddenAgainUnderItsOwnKey) {
    // Key 3 is listed first to show that the matching row's own key is chosen, not the first or
    // the next free one.
    List(3, home.Home() + QStringLiteral("/Other"), 0);
    List(7, home.Home() + QStringLiteral("/Work"), 0);
    const QString folder = home.MakeFolder(QStringLiteral("Work"));
    EXPECT_TRUE(Request(folder));
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_TRUE(QFileInfo::exists(Entry(7)));
    EXPECT_FALSE(QFileInfo::exists(Entry(8)));
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    // Only row 7 turns hidden; row 3 keeps the status 0 it was given.
    for (const FolderRow& row : rows) EXPECT_EQ(row.hidden, row.key == 7) << row.key;
}

TEST_F(HideRequestTest, AFolderGoneBeforeTheMoveLeavesNoRowAndNoMessage) {
    const QString folder = home.MakeFolder(QStringLiteral("Fleeting"));
    // The dialog lets pending events run before the move: the folder goes then.
    QTimer::singleShot(0, [folder] { QDir(folder).removeRecursively(); });
    EXPECT_FALSE(Request(folder));
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(ReadMailbox().isEmpty());
}

TEST_F(HideRequestTest, OddNamesAreHiddenAndRecordedByteForByte) {
    // The names have doubled and trailing blanks, both kinds of quote, shell substitution syntax,
    // a newline, non-ASCII letters and glob or comment characters.
    const QString names[] = {
        QStringLiteral("with  blanks "),     QStringLiteral("quote's \"double\""),
        QStringLiteral("$(touch pwned)"),    QStringLiteral("new\nline"),
        QStringLiteral("Grüße ñandú Ωμέγα"), QStringLiteral("#hash [x]*?"),
    };
    int key = 0;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // Keys follow the loop count, so the nth name must be hidden as entry n and appear as the
        // nth row.
        ++key;
        boxes.calls.clear();
        const QString folder = home.MakeFolder(name);
        EXPECT_TRUE(Request(folder));
        EXPECT_TRUE(boxes.calls.empty());
        EXPECT_FALSE(QFileInfo::exists(folder));
        EXPECT_TRUE(QFileInfo::exists(Entry(key)));
        EXPECT_EQ(Shown(), folder);
        const auto rows = Rows();
        ASSERT_EQ(rows.size(), size_t(key));
        EXPECT_EQ(rows.back().key, key);
        // The stored name is compared as UTF-8 bytes, so no character was changed on the way into
        // the list.
        EXPECT_EQ(rows.back().name.toUtf8(), name.toUtf8());
        EXPECT_EQ(rows.back().parentPath, home.Home() + QStringLiteral("/"));
    }
    // Had the "$(touch pwned)" name been run by a shell, a "pwned" file would exist in the home;
    // its absence shows it was not.
    EXPECT_FALSE(QFileInfo::exists(home.Home() + QStringLiteral("/pwned")));
}

// A request that cannot go anywhere is answered in the program's own words
// before any login, and the start ends: a folder that is not there, and a
// list that cannot be read.
TEST_F(HideRequestTest, RequestsThatCannotGoOnAreAnsweredBeforeAnyLogin) {
    const QString cwd = QDir::currentPath();
    const QString folder = home.MakeFolder(QStringLiteral("Work"));
    const QString nowhere = home.Home() + QStringLiteral("/Nowhere");
    // Keeps the intact list bytes, so that each case can write back either those bytes, an empty
    // file or a database with an unrelated NOTES table.
    const QByteArray whole = test::ReadAll(DatabasePath());
    const QString foreignPath = home.Home() + QStringLiteral("/notes.db");
    test::RunSql(foreignPath, "create table NOTES (ID integer, BODY text)");
    const QString unreadableList = QStringLiteral("The private folders list cannot be read:");
    const struct {
        const char* what;
        QString line;
        QByteArray list;
        bool unreadable;
        QString says;
    } cases[] = {
        {"a folder that is not there", nowhere + QStringLiteral("..L"), whole, false,
         QStringLiteral("There is no folder at %1, so it cannot be hidden or put in the private "
                        "folders list. It may have been moved, renamed or deleted.")
             .arg(nowhere)},
        {"no folder at all", QStringLiteral("..L"), whole, false,
         QStringLiteral("The request names no folder, so nothing can be hidden or put in the "
                        "private folders list.")},
        {"an empty list", folder + QStringLiteral("..L"), QByteArray(), false, unreadableList},
        {"another program's database", folder + QStringLiteral("..L"), test::ReadAll(foreignPath),
         false, unreadableList},
        {"a list that cannot be read", folder + QStringLiteral("..L"), whole, true, unreadableList},
    };
    // A login that comes up is counted and cancelled: none may.
    int logins = 0;
    // Polls every 5 ms for a modal login and cancels any it finds. A login that appears by mistake
    // is then counted rather than blocking the run.
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        if (auto* login = qobject_cast<frmLogin2*>(QApplication::activeModalWidget())) {
            ++logins;
            login->cmdCancel_Click();
        }
    });
    answerer.start(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Root can read a file whatever its mode bits, so the unreadable case cannot fail as
        // expected there and is skipped with a printed note.
        if (c.unreadable && ::geteuid() == 0) {
            std::printf("[ SKIPPED  ] %s: root reads any file\n", c.what);
            continue;
        }
        // Replaces the list file with this case's bytes. The unreadable case then leaves only the
        // owner's write bit, so reading fails.
        QFile::remove(DatabasePath());
        home.MakeFile(QDir(home.Home()).relativeFilePath(DatabasePath()), c.list);
        if (c.unreadable) QFile::setPermissions(DatabasePath(), QFileDevice::WriteOwner);
        boxes.calls.clear();
        ends = 0;
        logins = 0;
        // Starts the program with the case's line: the folder path followed by "..L", or "..L"
        // alone. The working directory is then restored for the next pass.
        Main(c.line);
        QDir::setCurrent(cwd);
        EXPECT_EQ(logins, 0);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(boxes.calls.size(), 1u);
        if (!boxes.calls.empty())
            EXPECT_TRUE(boxes.calls[0].text.startsWith(c.says)) << boxes.calls[0].text;
        // Read access is restored before checking that the list file is byte-for-byte what the
        // case wrote, so no case altered it.
        QFile::setPermissions(DatabasePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(test::ReadAll(DatabasePath()), c.list);
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_FALSE(QFileInfo::exists(Entry(1)));
    }
}

// With the list file deleted, the dialog's load fails with one plain box ending " --- 1". The
// program ends and the folder is not moved.
TEST_F(HideRequestTest, AMissingStoreEndsWithTheLoadError) {
    QFile::remove(DatabasePath());
    const QString folder = home.MakeFolder(QStringLiteral("Work"));
    EXPECT_FALSE(Request(folder));
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls[0].text.endsWith(QStringLiteral(" --- 1"))) << boxes.calls[0].text;
    EXPECT_EQ(boxes.calls[0].icon, MsgIcon::None);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(QFileInfo::exists(folder));
}

TEST_F(HideRequestTest, ACommitThatFailsMovesTheFolderBack) {
    // Places the database on a small mounted drive. Mounting needs root, so without it the test is
    // skipped.
    test::FillableDrive drive(DatabasePath());
    if (!drive.Mounted()) GTEST_SKIP() << "cannot mount a small drive to fill (needs root)";
    const QString folder = home.MakeFolder(QStringLiteral("Work"));
    bool filled = false;
    // Fills the drive after the move but before the commit, so the commit fails. The folder must
    // then be moved back, with no entry and no row left behind.
    SetAfterHideMoveHook([&](const QString&) { filled = drive.Fill(); });
    EXPECT_FALSE(Request(folder));
    SetAfterHideMoveHook({});
    drive.Empty();
    EXPECT_TRUE(filled);
    EXPECT_TRUE(QFileInfo::exists(folder));
    EXPECT_FALSE(QFileInfo::exists(Entry(1)));
    EXPECT_TRUE(Rows().empty());
    ASSERT_EQ(boxes.calls.size(), 1u);
    // The single box carries " --- 1" followed by CrLf and says the folder was "moved back". The
    // program ends, and nothing is posted to the mailbox.
    EXPECT_TRUE(boxes.calls[0].text.contains(QStringLiteral(" --- 1\r\n"))) << boxes.calls[0].text;
    EXPECT_TRUE(boxes.calls[0].text.contains(QStringLiteral("moved back"))) << boxes.calls[0].text;
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(ReadMailbox().isEmpty());
}

}  // namespace
}  // namespace bv
