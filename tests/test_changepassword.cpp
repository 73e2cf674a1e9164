// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "security/cipher.h"
#include "security/dialogs/frmchangepassword.h"
#include "startup/state.h"
#include "store/folderdb.h"
#include "store/location.h"
#include "tests/support/sqlitefile.h"
#include "tests/support/testhome.h"
#include "tests/support/windows.h"
#include "ui/formlocker.h"

namespace bv {
namespace {

using test::Stored;

// Each test starts from a folder store provisioned at the test location and a session whose master
// cipher is the stored form of "47251". Cards added later are therefore enciphered under that
// password, and StoredPassword() starts equal to Stored("47251").
class ChangePasswordTest : public test::HomeTest {
protected:
    // The store is provisioned before the session is pointed at the same location, so the dialog
    // and the helpers below read and write one database.
    ChangePasswordTest() {
        ProvisionFolderStore(TestLocation());
        session.CurrentMasterCipher = Stored(QStringLiteral("47251"));
        session.location = TestLocation();
    }
    // The session of the window the dialog opens over.
    Session session;
    // Cards enciphered under the password in use.
    void AddCard(int key, const QStringList& texts) {
        // RKEY goes in unquoted. Each text is enciphered as a Card under the session's current
        // master cipher and single-quoted. The digit text that EncryptText returns holds no quote,
        // so it needs no escaping. The texts fill the PSWB columns after RKEY in order: the tests
        // pass five, matching PTITTLE, PUSER, PSW, PNOTE and PLINK.
        QStringList fields{QString::number(key)};
        for (const QString& t : texts)
            fields << QLatin1Char('\'') +
                          EncryptText(t, CipherKind::Card, session.CurrentMasterCipher) +
                          QLatin1Char('\'');
        test::RunSql(DatabasePath(),
                     ("insert into PSWB values (" + fields.join(',') + ")").toUtf8().constData());
    }
    // The column name is pasted into the SQL as it stands, so callers pass only fixed column
    // names.
    QString CardField(int key, const char* column) const {
        return test::QueryText(DatabasePath(), QStringLiteral("select %1 from PSWB where RKEY = %2")
                                                   .arg(QLatin1String(column))
                                                   .arg(key)
                                                   .toUtf8()
                                                   .constData());
    }
    // The REGB row with ID1 101 holds the stored password, which the tests compare with
    // Stored(...) of the expected plain text.
    QString StoredPassword() const {
        return test::QueryText(DatabasePath(), "select VAL1 from REGB where ID1 = 101");
    }
    // Types both boxes and presses OK.
    void Change(const QString& password, const QString& confirm) {
        // A new dialog each call, over the fixture's session, so a successful OK writes the new
        // cipher back into session and any message lands in boxes.calls.
        frmChangePassword dialog(session);
        // The box named txtUserName receives the new password and txtPassword the confirmation.
        // Keep this mapping, or the mismatch test checks the wrong order.
        dialog.findChild<QLineEdit*>(QStringLiteral("txtUserName"))->setText(password);
        dialog.findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(confirm);
        // The click handler is called directly, so the dialog is never shown and no event loop
        // runs.
        dialog.cmdOK_Click();
    }
};

TEST_F(ChangePasswordTest, WithNoCardsOnlyThePasswordChanges) {
    // Set beforehand so the test can see that a successful change clears it.
    session.DefaultPasswordInUse = true;
    Change(QStringLiteral("new secret"), QStringLiteral("new secret"));
    EXPECT_FALSE(session.DefaultPasswordInUse);
    EXPECT_EQ(StoredPassword(), Stored(QStringLiteral("new secret")));
    EXPECT_EQ(session.CurrentMasterCipher, Stored(QStringLiteral("new secret")));
    // The success box must be the only message: no card means no per-card work to report.
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, QStringLiteral("You have successfully chosen a new Password. "));
    EXPECT_EQ(boxes.calls[0].icon, MsgIcon::Information);
}

// Two cards with five fields each, one empty and one holding a non-ASCII character. After the
// change, every column must decipher under the new master cipher to its original text.
TEST_F(ChangePasswordTest, EveryCardReadsTheSameUnderTheNewPassword) {
    const QStringList first{"Bank", "ann", "pin 1234", "", "https://bank.example"};
    const QStringList second{"Mail", "ann@example.org", "p\u00e4ss", "note", "x"};
    AddCard(1, first);
    AddCard(2, second);
    Change(QStringLiteral("a much longer password"), QStringLiteral("a much longer password"));
    // Same order as the texts AddCard writes after RKEY, so columns[i] lines up with first[i] and
    // second[i].
    const char* columns[] = {"PTITTLE", "PUSER", "PSW", "PNOTE", "PLINK"};
    for (int i = 0; i < 5; ++i) {
        // DecryptText keeps the NUL fill of the last eight-byte block. For example, "ann" comes
        // back as "ann" plus five NULs, so the NULs are removed before comparing.
        EXPECT_EQ(
            DecryptText(CardField(1, columns[i]), CipherKind::Card, session.CurrentMasterCipher)
                .remove(QChar(0)),
            first[i]);
        EXPECT_EQ(
            DecryptText(CardField(2, columns[i]), CipherKind::Card, session.CurrentMasterCipher)
                .remove(QChar(0)),
            second[i]);
    }
    EXPECT_EQ(StoredPassword(), Stored(QStringLiteral("a much longer password")));
}

// The cipher is deterministic, so re-enciphering under the same password must give the card the
// very same digits.
TEST_F(ChangePasswordTest, TheSamePasswordGivesTheSameCardTexts) {
    AddCard(1, {"Title", "user", "pw", "note", "link"});
    const QString before = CardField(1, "PSW");
    Change(QStringLiteral("47251"), QStringLiteral("47251"));
    EXPECT_EQ(CardField(1, "PSW"), before);
}

// Return in the confirmation box acts as OK. The box is also checked to be masked and limited to
// 30 characters, and the dialog hides after the change succeeds.
TEST_F(ChangePasswordTest, EnterInTheConfirmationPressesOk) {
    frmChangePassword dialog(session);
    // The key click goes through the widget's event handling, so the dialog is shown first.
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
    FormLocker window(session);
    window.show();
    // While it lives, the answerer fills in and accepts the change dialog with the given password.
    // Answered() counts how many dialogs it handled.
    test::ChangeDialogAnswerer answer(QStringLiteral("from menu"));
    window.findChild<QAction*>(QStringLiteral("mnuPsw"))->trigger();
    EXPECT_EQ(answer.Answered(), 1);
    EXPECT_EQ(StoredPassword(), Stored(QStringLiteral("from menu")));
    EXPECT_EQ(window.findChild<QAction*>(QStringLiteral("mnuPsw"))->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+P")));
}

// The login prints the initial password, so while it opens the list the
// main window says so on a line of its own; a cancelled change keeps it.
TEST_F(ChangePasswordTest, TheMainWindowWarnsUntilTheInitialPasswordIsChanged) {
    FormLocker window(session);
    window.show();
    auto* warning = window.findChild<QLabel*>(QStringLiteral("PasswordWarning"));
    ASSERT_NE(warning, nullptr);
    // isVisibleTo(&window) reads the label's own shown state relative to the window, whatever the
    // window's state on screen.
    const auto warned = [&] { return warning->isVisibleTo(&window); };
    EXPECT_TRUE(warned());
    EXPECT_EQ(warning->text(),
              QStringLiteral("The initial password is still in use: anyone who reads it on the "
                             "login window can open this list. Change it with File | Change "
                             "Password."));
    // Below the panels and inside the window, which grew by it.
    const QWidget* panels = window.findChild<QWidget*>(QStringLiteral("ClientArea"));
    // The label's rectangle in window coordinates. Its top must lie at or below the bottom edge of
    // ClientArea, and the whole line must fit inside the window.
    const QRect line(warning->mapTo(&window, QPoint(0, 0)), warning->size());
    EXPECT_GE(line.top(), panels->mapTo(&window, QPoint(0, panels->height())).y());
    EXPECT_TRUE(window.rect().contains(line));
    // The window's height with the warning line showing, used at the end to check the shrink.
    const int grown = window.height();

    // A null answer cancels the dialog, so the warning must stay; "changed" completes a change, so
    // the warning must go. The answer is streamed on failure to tell the two passes apart.
    for (const QString& answer : {QString(), QStringLiteral("changed")}) {
        test::ChangeDialogAnswerer answering(answer);
        window.findChild<QAction*>(QStringLiteral("mnuPsw"))->trigger();
        EXPECT_EQ(warned(), answer.isNull()) << answer.toStdString();
    }
    // Once the warning is hidden, the window gives back exactly the label's height.
    EXPECT_EQ(window.height(), grown - warning->height());
}

// A trailing space is enough to make the entries differ, which is refused with a Critical box.
// Three spaces count as an empty password, refused with an Information box. Neither attempt
// touches the stored password.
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

// A card with a null field makes the re-enciphering fail with a message ending " --- 50". Nothing
// is committed: card 1 keeps its old digits, and both the stored password and the session cipher
// stay as they were.
TEST_F(ChangePasswordTest, ACardWithAnEmptyFieldRollsEverythingBack) {
    AddCard(1, {"Good", "u", "p", "n", "l"});
    AddCard(2, {"Broken", "u", "p", "n", "l"});
    // Done after the insert because AddCard always writes enciphered text and cannot produce a
    // null.
    test::RunSql(DatabasePath(), "update PSWB set PNOTE = null where RKEY = 2");
    const QString before = CardField(1, "PSW");
    Change(QStringLiteral("other"), QStringLiteral("other"));
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls[0].text.endsWith(QStringLiteral(" --- 50")));
    EXPECT_EQ(CardField(1, "PSW"), before);
    EXPECT_EQ(StoredPassword(), Stored(QStringLiteral("47251")));
    EXPECT_EQ(session.CurrentMasterCipher, Stored(QStringLiteral("47251")));
    // The store is free again: nothing was left half-done or locked.
    Change(QStringLiteral("47251"), QStringLiteral("47251"));
    // The second attempt fails with the same message rather than another error, so the broken card
    // is reached again.
    EXPECT_TRUE(boxes.calls.back().text.endsWith(QStringLiteral(" --- 50")));
    // With the broken card gone, the same change goes through, which shows the earlier failures
    // left the store usable.
    test::RunSql(DatabasePath(), "delete from PSWB where RKEY = 2");
    Change(QStringLiteral("other"), QStringLiteral("other"));
    EXPECT_EQ(StoredPassword(), Stored(QStringLiteral("other")));
}

}  // namespace
}  // namespace bv
