#include <sys/stat.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "platform/events.h"
#include "platform/shell.h"
#include "security/cipher.h"
#include "security/frmchangepassword.h"
#include "security/frmlogin.h"
#include "startup/launch.h"
#include "startup/state.h"
#include "store/folderdb.h"
#include "store/location.h"
#include "tests/support/sqlitefile.h"
#include "tests/support/testhome.h"
#include "ui/formlocker.h"

namespace bv {
namespace {

QString Stored(const QString& password) {
    return EncryptText(password, CipherKind::Master);
}

class LoginTest : public test::HomeTest {
protected:
    ~LoginTest() override { delete login; }

    frmLogin& OpenLogin() {
        login = new frmLogin([this] { ++mainWindows; });
        login->setAttribute(Qt::WA_DeleteOnClose, false);
        login->show();
        return *login;
    }
    QLineEdit* Box() const { return login->findChild<QLineEdit*>(QStringLiteral("txtPassword")); }
    bool NoteShown() const {
        return login->findChild<QLabel*>(QStringLiteral("Label1"))->isVisibleTo(login);
    }
    void Type(const QString& text) {
        Box()->setText(text);
        login->cmdOK_Click();
    }
    void SetStoredPassword(const QString& password) {
        ProvisionFolderStore();
        test::RunSql(DatabasePath(),
                     ("update REGB set VAL1 = '" + Stored(password) + "'").toUtf8().constData());
    }

    frmLogin* login = nullptr;
    int mainWindows = 0;
};

TEST_F(LoginTest, FirstStartProvisionsAndOffersTheInitialPassword) {
    OpenLogin();
    const QString dataFolder = home.Documents() + QStringLiteral("/.brackenvale");
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(dataFolder).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(QFile::exists(DatabasePath()));
    QFile hidden(home.Documents() + QStringLiteral("/.hidden"));
    ASSERT_TRUE(hidden.open(QIODevice::ReadOnly));
    EXPECT_EQ(hidden.readAll(), QByteArray(".brackenvale\n"));
    EXPECT_EQ(login->windowTitle(), QStringLiteral(" Login to Brackenvale"));
    EXPECT_EQ(Box()->text(), QStringLiteral("47251"));
    EXPECT_EQ(Box()->selectedText(), QStringLiteral("47251"));
    EXPECT_FALSE(Box()->isReadOnly());
    EXPECT_EQ(Box()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Box()->maxLength(), 46);
    EXPECT_TRUE(NoteShown());
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(LoginTest, AStoreWithAnotherPasswordOffersNothing) {
    SetStoredPassword(QStringLiteral("mine"));
    OpenLogin();
    EXPECT_EQ(Box()->text(), QString());
    EXPECT_FALSE(NoteShown());
}

TEST_F(LoginTest, TheTrimmedInitialPasswordOpensTheMainWindow) {
    OpenLogin();
    Type(QStringLiteral("  47251  "));
    EXPECT_EQ(mainWindows, 1);
    EXPECT_EQ(State().CurrentMasterCipher, Stored(QStringLiteral("47251")));
    EXPECT_TRUE(State().DefaultPasswordInUse);
    EXPECT_FALSE(login->isVisible());
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(LoginTest, AnotherAcceptedPasswordClearsTheInitialFlag) {
    SetStoredPassword(QStringLiteral("river stone"));
    State().DefaultPasswordInUse = true;
    OpenLogin();
    Type(QStringLiteral("river stone "));
    EXPECT_EQ(mainWindows, 1);
    EXPECT_FALSE(State().DefaultPasswordInUse);
}

TEST_F(LoginTest, AWrongPasswordIsRefusedAgainAndAgainWithTheDialogOpen) {
    OpenLogin();
    for (const char* wrong : {"4725", "47251x", "", "47 251"}) {
        Type(QString::fromLatin1(wrong));
        EXPECT_TRUE(login->isVisible());
        EXPECT_EQ(Box()->selectedText(), QString::fromLatin1(wrong));
    }
    ASSERT_EQ(boxes.calls.size(), 4u);
    for (const MsgBoxCall& call : boxes.calls) {
        EXPECT_EQ(call.text, QStringLiteral("Invalid Password, try again!"));
        EXPECT_EQ(call.title, QStringLiteral("Login"));
        EXPECT_EQ(call.icon, MsgIcon::Critical);
    }
    EXPECT_EQ(mainWindows, 0);
    EXPECT_EQ(State().CurrentMasterCipher, QString());
}

TEST_F(LoginTest, EnterPressesOkAndEscapePressesCancel) {
    OpenLogin();
    QTest::keyClick(Box(), Qt::Key_Return);
    EXPECT_EQ(mainWindows, 1);

    bool ended = false;
    SetEndProgramHook([&] { ended = true; });
    delete login;
    OpenLogin();
    QTest::keyClick(Box(), Qt::Key_Escape);
    SetEndProgramHook({});
    EXPECT_TRUE(ended);
    EXPECT_FALSE(login->isVisible());
}

TEST_F(LoginTest, AnUnreadableStoreIsReportedAndTheBoxStaysReadOnly) {
    home.MakeFile(QStringLiteral("Documents/.brackenvale/folders.db"), QByteArray(2048, 'x'));
    OpenLogin();
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls[0].text.endsWith(QStringLiteral(" --- 53")));
    EXPECT_TRUE(Box()->isReadOnly());
    EXPECT_TRUE(NoteShown());
}

TEST_F(LoginTest, HelpOpensTheStoredAddress) {
    QStringList opened;
    shell::SetOpener([&](const QString& a) { opened << a; });
    OpenLogin();
    login->cmdHelp_Click();
    shell::SetOpener({});
    EXPECT_EQ(opened,
              QStringList{QStringLiteral("https://www.example.org/brackenvale/how-to-use.html")});
}

// ---- change of password ----

class ChangePasswordTest : public test::HomeTest {
protected:
    ChangePasswordTest() {
        ProvisionFolderStore();
        State().CurrentMasterCipher = Stored(QStringLiteral("47251"));
    }
    // Cards enciphered under the password in use.
    void AddCard(int key, const QStringList& texts) {
        QStringList fields{QString::number(key)};
        for (const QString& t : texts)
            fields << QLatin1Char('\'') + EncryptText(t, CipherKind::Card) + QLatin1Char('\'');
        test::RunSql(DatabasePath(),
                     ("insert into PSWB values (" + fields.join(',') + ")").toUtf8().constData());
    }
    QString CardField(int key, const char* column) const {
        return test::QueryText(DatabasePath(), QStringLiteral("select %1 from PSWB where RKEY = %2")
                                                   .arg(QLatin1String(column))
                                                   .arg(key)
                                                   .toUtf8()
                                                   .constData());
    }
    QString StoredPassword() const {
        return test::QueryText(DatabasePath(), "select VAL1 from REGB where ID1 = 101");
    }
    // Types both boxes and presses OK.
    void Change(const QString& password, const QString& confirm) {
        frmChangePassword dialog;
        dialog.findChild<QLineEdit*>(QStringLiteral("txtUserName"))->setText(password);
        dialog.findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(confirm);
        dialog.cmdOK_Click();
    }
};

TEST_F(ChangePasswordTest, WithNoCardsOnlyThePasswordChanges) {
    State().DefaultPasswordInUse = true;
    Change(QStringLiteral("new secret"), QStringLiteral("new secret"));
    EXPECT_FALSE(State().DefaultPasswordInUse);
    EXPECT_EQ(StoredPassword(), Stored(QStringLiteral("new secret")));
    EXPECT_EQ(State().CurrentMasterCipher, Stored(QStringLiteral("new secret")));
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, QStringLiteral("You have successfully chosen a new Password. "));
    EXPECT_EQ(boxes.calls[0].icon, MsgIcon::Information);
}

TEST_F(ChangePasswordTest, EveryCardReadsTheSameUnderTheNewPassword) {
    const QStringList first{"Bank", "ann", "pin 1234", "", "https://bank.example"};
    const QStringList second{"Mail", "ann@example.org", "p\u00e4ss", "note", "x"};
    AddCard(1, first);
    AddCard(2, second);
    Change(QStringLiteral("a much longer password"), QStringLiteral("a much longer password"));
    const char* columns[] = {"PTITTLE", "PUSER", "PSW", "PNOTE", "PLINK"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(DecryptText(CardField(1, columns[i]), CipherKind::Card).remove(QChar(0)),
                  first[i]);
        EXPECT_EQ(DecryptText(CardField(2, columns[i]), CipherKind::Card).remove(QChar(0)),
                  second[i]);
    }
    EXPECT_EQ(StoredPassword(), Stored(QStringLiteral("a much longer password")));
}

TEST_F(ChangePasswordTest, TheSamePasswordGivesTheSameCardTexts) {
    AddCard(1, {"Title", "user", "pw", "note", "link"});
    const QString before = CardField(1, "PSW");
    Change(QStringLiteral("47251"), QStringLiteral("47251"));
    EXPECT_EQ(CardField(1, "PSW"), before);
}

TEST_F(ChangePasswordTest, EnterInTheConfirmationPressesOk) {
    frmChangePassword dialog;
    dialog.show();
    dialog.findChild<QLineEdit*>(QStringLiteral("txtUserName"))
        ->setText(QStringLiteral("by keyboard"));
    auto* confirm = dialog.findChild<QLineEdit*>(QStringLiteral("txtPassword"));
    confirm->setText(QStringLiteral("by keyboard"));
    EXPECT_EQ(confirm->echoMode(), QLineEdit::Password);
    EXPECT_EQ(confirm->maxLength(), 30);
    QTest::keyClick(confirm, Qt::Key_Return);
    EXPECT_EQ(StoredPassword(), Stored(QStringLiteral("by keyboard")));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ChangePasswordTest, TheFileMenuOpensTheDialog) {
    FormLocker window;
    window.show();
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<frmChangePassword*>(QApplication::activeModalWidget());
        if (!dialog) return;
        answer.stop();
        dialog->findChild<QLineEdit*>(QStringLiteral("txtUserName"))
            ->setText(QStringLiteral("from menu"));
        dialog->findChild<QLineEdit*>(QStringLiteral("txtPassword"))
            ->setText(QStringLiteral("from menu"));
        dialog->cmdOK_Click();
    });
    answer.start(5);
    window.findChild<QAction*>(QStringLiteral("mnuPsw"))->trigger();
    EXPECT_EQ(StoredPassword(), Stored(QStringLiteral("from menu")));
    EXPECT_EQ(window.findChild<QAction*>(QStringLiteral("mnuPsw"))->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+P")));
}

TEST_F(ChangePasswordTest, MismatchedOrEmptyEntriesAreRefused) {
    Change(QStringLiteral("secret"), QStringLiteral("secret "));
    Change(QStringLiteral("   "), QStringLiteral("   "));
    ASSERT_EQ(boxes.calls.size(), 2u);
    EXPECT_EQ(boxes.calls[0].text, QStringLiteral("Your new password entries did not match. "));
    EXPECT_EQ(boxes.calls[0].icon, MsgIcon::Critical);
    EXPECT_EQ(boxes.calls[1].text, QStringLiteral("Password can not be empty. "));
    EXPECT_EQ(boxes.calls[1].icon, MsgIcon::Information);
    EXPECT_EQ(StoredPassword(), Stored(QStringLiteral("47251")));
}

TEST_F(ChangePasswordTest, ACardWithAnEmptyFieldRollsEverythingBack) {
    AddCard(1, {"Good", "u", "p", "n", "l"});
    AddCard(2, {"Broken", "u", "p", "n", "l"});
    test::RunSql(DatabasePath(), "update PSWB set PNOTE = null where RKEY = 2");
    const QString before = CardField(1, "PSW");
    Change(QStringLiteral("other"), QStringLiteral("other"));
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls[0].text.endsWith(QStringLiteral(" --- 50")));
    EXPECT_EQ(CardField(1, "PSW"), before);
    EXPECT_EQ(StoredPassword(), Stored(QStringLiteral("47251")));
    EXPECT_EQ(State().CurrentMasterCipher, Stored(QStringLiteral("47251")));
    // The store is free again: nothing was left half-done or locked.
    Change(QStringLiteral("47251"), QStringLiteral("47251"));
    EXPECT_TRUE(boxes.calls.back().text.endsWith(QStringLiteral(" --- 50")));
    test::RunSql(DatabasePath(), "delete from PSWB where RKEY = 2");
    Change(QStringLiteral("other"), QStringLiteral("other"));
    EXPECT_EQ(StoredPassword(), Stored(QStringLiteral("other")));
}

// A normal start, all the way: login with the initial password, the forced
// change, then the main window; the next start takes only the new password.
TEST_F(LoginTest, AFirstStartLeadsThroughTheChangeToTheMainWindow) {
    const QString cwd = QDir::currentPath();
    Main(QString());
    QWidget* start = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmLogin") && w->isVisible()) start = w;
    ASSERT_NE(start, nullptr);
    auto* first = static_cast<frmLogin*>(start);
    // The change dialog is modal: answer it when it appears.
    QTimer answer;
    int changeDialogs = 0;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<frmChangePassword*>(QApplication::activeModalWidget());
        if (!dialog) return;
        ++changeDialogs;
        dialog->findChild<QLineEdit*>(QStringLiteral("txtUserName"))
            ->setText(QStringLiteral("brand new"));
        dialog->findChild<QLineEdit*>(QStringLiteral("txtPassword"))
            ->setText(QStringLiteral("brand new"));
        dialog->cmdOK_Click();
    });
    answer.start(5);
    first->cmdOK_Click();
    FormLocker* main = nullptr;
    for (int i = 0; i < 50 && !main; ++i) {
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<FormLocker*>(w)) main = f;
    }
    ASSERT_NE(main, nullptr);
    for (int i = 0; i < 200 && changeDialogs == 0; ++i) QTest::qWait(5);
    answer.stop();
    EXPECT_EQ(changeDialogs, 1);
    EXPECT_EQ(test::QueryText(DatabasePath(), "select VAL1 from REGB where ID1 = 101"),
              Stored(QStringLiteral("brand new")));
    EXPECT_FALSE(State().DefaultPasswordInUse);
    delete main;
    QDir::setCurrent(cwd);

    OpenLogin();
    EXPECT_FALSE(NoteShown());
    Type(QStringLiteral("47251"));
    EXPECT_EQ(mainWindows, 0);
    Type(QStringLiteral("brand new"));
    EXPECT_EQ(mainWindows, 1);
}

}  // namespace
}  // namespace bv
