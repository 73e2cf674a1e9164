// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QTextBrowser>
#include <cstdio>

#include "platform/events.h"
#include "platform/widgets/help.h"
#include "platform/widgets/helpwindow.h"
#include "platform/widgets/pickers.h"
#include "security/cipher.h"
#include "security/dialogs/frmchangepassword.h"
#include "security/dialogs/frmlogin.h"
#include "startup/app/launch.h"
#include "startup/state.h"
#include "store/folderdb.h"
#include "store/location.h"
#include "tests/support/files.h"
#include "tests/support/sqlitefile.h"
#include "tests/support/testhome.h"
#include "tests/support/windows.h"
#include "ui/formlocker.h"

namespace bv {
namespace {

using test::Stored;

// Fixture that opens a real login dialog over the test home. It records what the dialog's success
// callback receives, so each test can check whether a main window would have opened and with which
// session.
class LoginTest : public test::HomeTest {
protected:
    // The dialog is built without delete-on-close, so the fixture owns it and deletes it here.
    // Tests that open a second dialog delete the first one themselves before the pointer is
    // replaced.
    ~LoginTest() override { delete login; }

    frmLogin& OpenLogin() {
        // The callback stands in for opening the main window. It counts each call and keeps the
        // last session, so an accepted password gives exactly one call and a refused one gives
        // none.
        login = new frmLogin(TestLocation(), [this](const Session& s) {
            ++mainWindows;
            opened = s;
        });
        // With delete-on-close off, the object outlives the hide that follows OK or Cancel, so
        // tests can still ask isVisible and look up its children afterwards.
        login->setAttribute(Qt::WA_DeleteOnClose, false);
        login->show();
        return *login;
    }
    // Looked up by object name on each call rather than cached, so it always refers to the child
    // of the dialog currently held in login.
    QLineEdit* Box() const { return login->findChild<QLineEdit*>(QStringLiteral("txtPassword")); }
    bool NoteShown() const {
        // isVisibleTo(login) checks the note against its dialog only, so the answer does not
        // depend on whether the dialog itself is on screen.
        return login->findChild<QLabel*>(QStringLiteral("Label1"))->isVisibleTo(login);
    }
    void Type(const QString& text) {
        // Setting the text and calling the OK handler directly skips key events, so the handler
        // sees exactly this text, surrounding blanks included.
        Box()->setText(text);
        login->cmdOK_Click();
    }
    void SetStoredPassword(const QString& password) {
        // The store must exist first: the update below needs the REGB table that provisioning
        // creates.
        ProvisionFolderStore(TestLocation());
        // The update has no where clause, so every REGB row takes the stored form of the given
        // password.
        test::RunSql(DatabasePath(),
                     ("update REGB set VAL1 = '" + Stored(password) + "'").toUtf8().constData());
    }

    frmLogin* login = nullptr;
    // Default-constructed until the callback runs, which is why a refused login leaves
    // CurrentMasterCipher empty.
    Session opened;  // what the login handed to the main window
    int mainWindows = 0;
};

// With no store yet, opening the login creates the data folder, the database and a .hidden entry.
// It then offers the initial password, already selected and masked.
TEST_F(LoginTest, FirstStartProvisionsAndOffersTheInitialPassword) {
    // The program's icon, as start-up sets it.
    QPixmap icon(32, 32);
    icon.fill(Qt::red);
    QApplication::setWindowIcon(QIcon(icon));
    OpenLogin();
    const QString dataFolder = home.Documents() + QStringLiteral("/.brackenvale");
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(dataFolder).constData(), &st), 0);
    // Only the permission bits are compared: 0700 lets the owner alone read, write and enter the
    // data folder.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(QFile::exists(DatabasePath()));
    QFile hidden(home.Documents() + QStringLiteral("/.hidden"));
    ASSERT_TRUE(hidden.open(QIODevice::ReadOnly));
    // .hidden lists one entry per line for file managers to hide. Here its single line is the data
    // folder's name followed by a newline.
    EXPECT_EQ(hidden.readAll(), QByteArray(".brackenvale\n"));
    EXPECT_EQ(login->windowTitle(), QStringLiteral(" Login to Brackenvale"));
    // The main window's colour behind it, and the program's picture on it.
    EXPECT_EQ(login->palette().color(QPalette::Window), QColor(255, 255, 238));
    EXPECT_FALSE(login->findChild<QLabel*>(QStringLiteral("PadlockPicture"))->pixmap().isNull());
    // Wide enough that the window manager shows the whole caption.
    EXPECT_GE(login->width(), CaptionFitWidth(login));
    EXPECT_EQ(Box()->text(), QStringLiteral("47251"));
    // The whole text is selected, so the first key typed replaces the offered password instead of
    // adding to it.
    EXPECT_EQ(Box()->selectedText(), QStringLiteral("47251"));
    EXPECT_FALSE(Box()->isReadOnly());
    EXPECT_EQ(Box()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Box()->maxLength(), 46);
    EXPECT_TRUE(NoteShown());
    // boxes records every message box shown; an empty list means the first start needed none.
    EXPECT_TRUE(boxes.calls.empty());
}

// Once the stored value belongs to another password, the initial password is not offered and its
// note stays hidden.
TEST_F(LoginTest, AStoreWithAnotherPasswordOffersNothing) {
    SetStoredPassword(QStringLiteral("mine"));
    OpenLogin();
    EXPECT_EQ(Box()->text(), QString());
    EXPECT_FALSE(NoteShown());
}

TEST_F(LoginTest, TheTrimmedInitialPasswordOpensTheMainWindow) {
    OpenLogin();
    // Blanks around the entry are trimmed before the comparison, so "  47251  " is accepted. The
    // session then carries the stored form of the trimmed text.
    Type(QStringLiteral("  47251  "));
    EXPECT_EQ(mainWindows, 1);
    EXPECT_EQ(opened.CurrentMasterCipher, Stored(QStringLiteral("47251")));
    EXPECT_TRUE(opened.DefaultPasswordInUse);
    EXPECT_FALSE(login->isVisible());
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(LoginTest, AnotherAcceptedPasswordClearsTheInitialFlag) {
    SetStoredPassword(QStringLiteral("river stone"));
    // Preset to true so the expectation below proves that the callback wrote false, rather than
    // the field simply keeping a default.
    opened.DefaultPasswordInUse = true;
    OpenLogin();
    // Only the trailing blank is removed; the inner blank stays part of the password, which is
    // stored as "river stone".
    Type(QStringLiteral("river stone "));
    EXPECT_EQ(mainWindows, 1);
    EXPECT_FALSE(opened.DefaultPasswordInUse);
}

TEST_F(LoginTest, AWrongPasswordIsRefusedAgainAndAgainWithTheDialogOpen) {
    OpenLogin();
    // A prefix, a longer text, an empty entry and one with an inner blank are all refused. "47
    // 251" shows that inner blanks are not trimmed away.
    for (const char* wrong : {"4725", "47251x", "", "47 251"}) {
        Type(QString::fromLatin1(wrong));
        EXPECT_TRUE(login->isVisible());
        // After each refusal the wrong entry is left fully selected, so the next typing replaces
        // it.
        EXPECT_EQ(Box()->selectedText(), QString::fromLatin1(wrong));
    }
    ASSERT_EQ(boxes.calls.size(), 4u);
    for (const MsgBoxCall& call : boxes.calls) {
        EXPECT_EQ(call.text, QStringLiteral("Invalid Password, try again!"));
        EXPECT_EQ(call.title, QStringLiteral("Login"));
        EXPECT_EQ(call.icon, MsgIcon::Critical);
        EXPECT_EQ(call.parent, login);
    }
    EXPECT_EQ(mainWindows, 0);
    // The callback never ran, so opened is still default-constructed.
    EXPECT_EQ(opened.CurrentMasterCipher, QString());
}

TEST_F(LoginTest, EnterPressesOkAndEscapePressesCancel) {
    OpenLogin();
    // Return in the password box presses OK. The box still holds the offered initial password, so
    // one main window opens.
    QTest::keyClick(Box(), Qt::Key_Return);
    EXPECT_EQ(mainWindows, 1);

    bool ended = false;
    // The hook replaces ending the program, so Cancel can be observed without the test process
    // exiting. It is cleared right after, so later tests end normally.
    SetEndProgramHook([&] { ended = true; });
    // The first dialog is only hidden after its accepted login; it is deleted here so that
    // reopening does not leak it.
    delete login;
    OpenLogin();
    QTest::keyClick(Box(), Qt::Key_Escape);
    SetEndProgramHook({});
    EXPECT_TRUE(ended);
    EXPECT_FALSE(login->isVisible());
}

// A list that cannot be read is named, with what is wrong and what to do,
// and left exactly as it is; no password can be taken without it, so the
// start ends after the box, whether the login was opened alone or by a start.
TEST_F(LoginTest, AnUnreadableListIsNamedAndTheStartEnds) {
    // Main can change the current directory, so the directory is saved here and restored after
    // each start.
    const QString cwd = QDir::currentPath();
    ProvisionFolderStore(TestLocation());
    // The bytes of a valid store. They are used whole for the unreadable case and cut to 100 bytes
    // for the truncated one.
    const QByteArray whole = test::ReadAll(DatabasePath());
    const QString foreignPath = home.Home() + QStringLiteral("/notes.db");
    // A well-formed SQLite file without the program's tables. It shows the check looks at what the
    // file holds, not only at its format.
    test::RunSql(foreignPath, "create table NOTES (ID integer, BODY text)");
    const struct {
        const char* what;
        QByteArray bytes;
        bool unreadable;
    } cases[] = {
        {"junk", QByteArray(2048, 'x'), false},
        {"cut short", whole.left(100), false},
        {"empty", QByteArray(), false},
        {"another program's database", test::ReadAll(foreignPath), false},
        {"not readable", whole, true},
    };
    int ends = 0;
    SetEndProgramHook([&] { ++ends; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // root passes permission checks and could still read a write-only file, so the case would
        // prove nothing. It is reported as skipped instead.
        if (c.unreadable && ::geteuid() == 0) {
            std::printf("[ SKIPPED  ] %s: root reads any file\n", c.what);
            continue;
        }
        // Each case runs twice, once through the login alone and once through a full start by
        // Main. Both paths must show one box and end the program once.
        for (const bool byStart : {false, true}) {
            SCOPED_TRACE(byStart ? "a normal start" : "the login alone");
            QFile::remove(DatabasePath());
            home.MakeFile(QStringLiteral("Documents/.brackenvale/folders.db"), c.bytes);
            // Write-only permission leaves the file present but impossible to open for reading.
            if (c.unreadable) QFile::setPermissions(DatabasePath(), QFileDevice::WriteOwner);
            boxes.calls.clear();
            ends = 0;
            delete login;
            login = nullptr;
            if (byStart) {
                Main(QString());
                QDir::setCurrent(cwd);
                // After the failed start, no login window is left open.
                EXPECT_EQ(test::TopLevel<frmLogin>(), nullptr);
            } else {
                OpenLogin();
                EXPECT_TRUE(login->LoadFailed());
                // With the list unreadable, the password box is made read-only, so no password can
                // be entered.
                EXPECT_TRUE(Box()->isReadOnly());
                EXPECT_TRUE(NoteShown());
            }
            EXPECT_EQ(ends, 1);
            ASSERT_EQ(boxes.calls.size(), 1u);
            const QString text = boxes.calls[0].text;
            EXPECT_TRUE(text.startsWith(
                QStringLiteral("The private folders list cannot be read:\r\n\r\n      ") +
                DatabasePath()))
                << text;
            EXPECT_TRUE(text.contains(QStringLiteral("File | Restore"))) << text;
            EXPECT_TRUE(text.contains(QStringLiteral("Operate | Resume All Hidden Folders")))
                << text;
            // The message closes with a number after " --- "; this failure gives 53.
            EXPECT_TRUE(text.endsWith(QStringLiteral(" --- 53")));
            // Read permission is restored first so the file can be read back in the unreadable
            // case too. Equal bytes show the failed load changed nothing.
            QFile::setPermissions(DatabasePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            EXPECT_EQ(test::ReadAll(DatabasePath()), c.bytes);
        }
    }
    SetEndProgramHook({});
}

TEST_F(LoginTest, HelpOpensTheOverviewInTheLoginsHelpWindow) {
    QStringList opened;
    // The opener records anything handed to the desktop to open. An empty list afterwards shows
    // that help stayed inside the program.
    shell::SetOpener([&](const QString& a) { opened << a; });
    OpenLogin();
    login->cmdHelp_Click();
    shell::SetOpener({});
    // The help window is a child of the login and is found by its type.
    auto* window = login->findChild<HelpWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Browser()->documentTitle(), QStringLiteral("Welcome to Brackenvale"));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(LoginTest, HelpWithoutTheHelpFileSaysSoAndTheLoginStays) {
    // Points help at a file that does not exist. It is reset below so later tests get the normal
    // help file.
    help::SetHelpFile(home.Home() + QStringLiteral("/help.qch"));
    bool ended = false;
    SetEndProgramHook([&] { ended = true; });
    OpenLogin();
    login->cmdHelp_Click();
    SetEndProgramHook({});
    help::SetHelpFile(QString());
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, QStringLiteral("Can not open help file !"));
    EXPECT_EQ(boxes.calls[0].icon, MsgIcon::None);
    // A missing help file is only reported: the program does not end and the login stays open.
    EXPECT_FALSE(ended);
    EXPECT_TRUE(login->isVisible());
}

// A normal start, all the way: login with the initial password, the forced
// change, then the main window; the next start takes only the new password.
TEST_F(LoginTest, AFirstStartLeadsThroughTheChangeToTheMainWindow) {
    const QString cwd = QDir::currentPath();
    Main(QString());
    // Main leaves the login as a top-level window instead of returning it, so it is found among
    // the top-level widgets.
    frmLogin* first = test::TopLevel<frmLogin>();
    ASSERT_NE(first, nullptr);
    // The answerer fills in the forced change-password dialog with "brand new" as soon as that
    // dialog appears.
    test::ChangeDialogAnswerer answer(QStringLiteral("brand new"));
    first->cmdOK_Click();
    // Waited for as long as a busy machine needs; the time limit is only
    // there to end a test that would hang.
    FormLocker* main = nullptr;
    (void)QTest::qWaitFor([&] { return (main = test::TopLevel<FormLocker>()) != nullptr; }, 120000);
    ASSERT_NE(main, nullptr);
    (void)QTest::qWaitFor([&] { return answer.Answered() > 0; }, 120000);
    // Exactly one change dialog was shown and answered.
    EXPECT_EQ(answer.Answered(), 1);
    // REGB row 101 holds the stored form of the master password. After the change it matches the
    // new password.
    EXPECT_EQ(test::QueryText(DatabasePath(), "select VAL1 from REGB where ID1 = 101"),
              Stored(QStringLiteral("brand new")));
    EXPECT_FALSE(main->WindowSession().DefaultPasswordInUse);
    // Deleted directly so that the next login runs against the changed store.
    delete main;
    QDir::setCurrent(cwd);

    OpenLogin();
    EXPECT_FALSE(NoteShown());
    Type(QStringLiteral("47251"));
    // The initial password is refused once it has been changed.
    EXPECT_EQ(mainWindows, 0);
    Type(QStringLiteral("brand new"));
    EXPECT_EQ(mainWindows, 1);
}

}  // namespace
}  // namespace bv
