// SPDX-License-Identifier: GPL-3.0-or-later
// Unlocking, the recovery key and the password change of encrypted folders,
// typed into and closed with the keyboard: what they hand back and refuse.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "tests/support/keyboard.h"
#include "tests/support/testhome.h"
#include "ui/encrypteddialogs.h"
#include "ui/encryptedforms.h"

namespace bv {
namespace {

using namespace test;

using EncryptedDialogsTest = test::HomeTest;

// Each case types kTyped into the unlock dialog and then ends it by keys alone. Enter unlocks
// without remembering, Tab, Space and Enter unlock with remember on, and Escape or a Tab and Space
// sequence ends in Skip with an empty password.
TEST_F(EncryptedDialogsTest, UnlockGivesThePasswordAndTheRememberChoice) {
    struct Case {
        QString keys;
        UnlockAnswer::Choice choice;
        QByteArray password;
        bool remember;
    };
    using Choice = UnlockAnswer::Choice;
    // For example, the second case ends in "\t \n" and expects Choice::Unlock, kTypedBytes and
    // remember true, because the Space between the Tab and the Enter turns remember on.
    const Case cases[] = {
        {kTyped + QLatin1Char('\n'), Choice::Unlock, kTypedBytes, false},
        {kTyped + QStringLiteral("\t \n"), Choice::Unlock, kTypedBytes, true},
        {kTyped + QStringLiteral("\x1b"), Choice::Skip, QByteArray(), false},
        {kTyped + QStringLiteral("\t \t\t "), Choice::Skip, QByteArray(), false},
    };
    for (const Case& c : cases) {
        // Prints the case's keys with any failing expectation below, so a failure tells which of
        // the four cases it came from.
        SCOPED_TRACE(c.keys.toStdString());
        // The keys are set before the call, since AskUnlock hands back its answer only once its
        // dialog has been answered and closed.
        WhenItOpens(c.keys);
        const UnlockAnswer answer =
            AskUnlock(nullptr, QStringLiteral("Taxes"), QStringLiteral("/home/ann"), QString());
        EXPECT_EQ(answer.choice, c.choice);
        EXPECT_EQ(answer.password, c.password);
        EXPECT_EQ(answer.remember, c.remember);
    }
}

// The third constructor argument is the problem text: a non-empty one is shown in red under the
// heading.
TEST_F(EncryptedDialogsTest, UnlockShowsTheProblemAndRefusesAnEmptyPassword) {
    UnlockEncryptedForm dialog(QStringLiteral("Taxes"), QStringLiteral("/home/ann"),
                               QStringLiteral("The password is wrong."));
    dialog.show();
    auto* heading = dialog.findChild<QLabel*>(QStringLiteral("lblHeading"));
    EXPECT_EQ(heading->text(),
              QStringLiteral("Enter the password of the encrypted folder Taxes at /home/ann."));
    auto* problem = dialog.findChild<QLabel*>(QStringLiteral("lblProblem"));
    EXPECT_TRUE(problem->isVisible());
    EXPECT_EQ(problem->text(), QStringLiteral("The password is wrong."));
    EXPECT_EQ(problem->palette().color(QPalette::WindowText), QColor(Qt::red));
    // Enter with the password field empty is refused inside the dialog. It stays open, the problem
    // label changes to ask for the password, and no message box is shown.
    Keys(dialog, QStringLiteral("\n"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(problem->text(), QStringLiteral("Please enter the password."));
    EXPECT_TRUE(boxes.calls.empty());

    // An empty problem string leaves the problem label hidden.
    UnlockEncryptedForm plain(QStringLiteral("Taxes"), QStringLiteral("/home/ann"), QString());
    plain.show();
    EXPECT_FALSE(plain.findChild<QLabel*>(QStringLiteral("lblProblem"))->isVisible());
}

// The key is shown read-only and in plain echo, so it can be copied as it is.
TEST_F(EncryptedDialogsTest, RecoveryKeyShowsTheKeyToCopyAndEnterCloses) {
    const QString key =
        QStringLiteral("1a2b3c4d-5e6f7a8b-9c0d1e2f-3a4b5c6d-7e8f9a0b-1c2d3e4f-5a6b7c8d-9e0f1a2b");
    RecoveryKeyForm dialog(QStringLiteral("Taxes"), key);
    dialog.show();
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("txtKey"));
    EXPECT_EQ(field->text(), key);
    EXPECT_TRUE(field->isReadOnly());
    EXPECT_EQ(field->echoMode(), QLineEdit::Normal);
    // Monospace: a narrow and a wide letter take the same room.
    EXPECT_EQ(field->fontMetrics().horizontalAdvance(QStringLiteral("iiii")),
              field->fontMetrics().horizontalAdvance(QStringLiteral("MMMM")));
    // The field is at least as wide as the whole key in its own font, so no part of the key is
    // scrolled out of sight.
    EXPECT_GE(field->width(), field->fontMetrics().horizontalAdvance(key));
    // Enter accepts the dialog, which closes with QDialog::Accepted.
    Keys(dialog, QStringLiteral("\n"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(EncryptedDialogsTest, ChangePasswordGivesTheOldAndTheNew) {
    // Typed as "old", Tab, the new password, Tab, the same password again, Enter, so both new
    // fields match and the change is handed back.
    WhenItOpens(QStringLiteral("old\t") + kTyped + QLatin1Char('\t') + kTyped + QLatin1Char('\n'));
    const auto change = AskEncryptedPasswordChange(nullptr, QStringLiteral("Taxes"));
    ASSERT_TRUE(change);
    EXPECT_EQ(change->oldPassword, QByteArray("old"));
    EXPECT_EQ(change->newPassword, kTypedBytes);
}

// Each case leaves the dialog open with exactly one exclamation box and the focus on the field to
// fix. An empty old field sends focus to txtOld; an empty or mismatched new password ("ab" against
// "abc") sends it to txtNew.
TEST_F(EncryptedDialogsTest, ChangePasswordRefusesAMissingOrMismatchedPassword) {
    struct Case {
        const char* keys;
        const char* message;
        const char* focus;
        const char* old;  // what stays in the old password's field
    };
    const Case cases[] = {
        {"\tab\tab\n", "Please enter the password the folder has now.", "txtOld", ""},
        {"old\t\tab\n", "Please enter a password.", "txtNew", "old"},
        {"old\tab\tabc\n",
         "The two passwords are not the same. Please type the same password twice.", "txtNew",
         "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // Cleared for each case, because each case expects exactly one box of its own.
        boxes.calls.clear();
        ChangeEncryptedPasswordForm dialog(QStringLiteral("Taxes"));
        dialog.show();
        Keys(dialog, QString::fromLatin1(c.keys));
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(boxes.calls[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(FocusName(dialog), QString::fromLatin1(c.focus));
        EXPECT_EQ(Text(dialog, "txtOld"), QString::fromLatin1(c.old));
        // When the new password is refused, both new fields are emptied while the old password
        // stays typed.
        if (QLatin1String(c.focus) == QLatin1String("txtNew")) {
            EXPECT_EQ(Text(dialog, "txtNew"), QString());
            EXPECT_EQ(Text(dialog, "txtAgain"), QString());
        }
    }
}

// The seams answer without a window and see what the dialog would show.
TEST_F(EncryptedDialogsTest, TheSeamsAnswerInsteadOfTheDialogs) {
    // Each setter below puts a function in place of a dialog; the functions record what the dialog
    // would have been given.
    QStringList seen;
    SetNewEncryptedFolderAnswerer([] {
        return std::optional<NewEncryptedFolderRequest>({QStringLiteral("/v"), "pw"});
    });
    SetUnlockAnswerer([&](const QString& folder, const QString& place, const QString& problem) {
        seen << folder << place << problem;
        return UnlockAnswer{UnlockAnswer::Choice::Unlock, "pw", true};
    });
    SetRecoveryKeyRecorder(
        [&](const QString& folder, const QString& key) { seen << folder << key; });
    SetEncryptedPasswordChangeAnswerer([&](const QString& folder) {
        seen << folder;
        return std::optional<EncryptedPasswordChange>();
    });
    for (int i = 0; i < 4; ++i) NoDialogMayOpen();
    EXPECT_EQ(AskNewEncryptedFolder(nullptr).value_or(NewEncryptedFolderRequest()).path,
              QStringLiteral("/v"));
    EXPECT_TRUE(AskUnlock(nullptr, "Taxes", "/home/ann", "wrong").remember);
    ShowRecoveryKey(nullptr, "Taxes", "1a2b");
    EXPECT_FALSE(AskEncryptedPasswordChange(nullptr, "Notes"));
    // Lets queued events run before the recorded values are compared.
    QCoreApplication::processEvents();
    // The order follows the calls: folder, place and problem from the unlock, folder and key from
    // the recovery key, then the folder of the password change. The new-folder answerer records
    // nothing.
    EXPECT_EQ(seen, QStringList({"Taxes", "/home/ann", "wrong", "Taxes", "1a2b", "Notes"}));
    // Empty functions take the answerers out again, so later tests do not get these answers.
    SetNewEncryptedFolderAnswerer({});
    SetUnlockAnswerer({});
    SetRecoveryKeyRecorder({});
    SetEncryptedPasswordChangeAnswerer({});
}

// Pictures of the dialogs for review, when BV_SHOTS names a folder.
TEST_F(EncryptedDialogsTest, Screenshots) {
    const QString folder = qEnvironmentVariable("BV_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "BV_SHOTS names no folder for the pictures";
    QDir().mkpath(folder);
    const QString key =
        QStringLiteral("1a2b3c4d-5e6f7a8b-9c0d1e2f-3a4b5c6d-7e8f9a0b-1c2d3e4f-5a6b7c8d-9e0f1a2b");
    // Each picture's file name is paired with a factory; the unique_ptr ends each dialog with its
    // loop pass.
    const std::pair<const char*, std::function<std::unique_ptr<QDialog>()>> shots[] = {
        {"newfolder", [] { return std::make_unique<NewEncryptedFolderForm>(); }},
        {"unlock",
         [] {
             return std::make_unique<UnlockEncryptedForm>(
                 QStringLiteral("Taxes"), QStringLiteral("/home/ann/Documents"), QString());
         }},
        {"unlock_problem",
         [] {
             return std::make_unique<UnlockEncryptedForm>(QStringLiteral("Taxes"),
                                                          QStringLiteral("/home/ann/Documents"),
                                                          QStringLiteral("The password is wrong."));
         }},
        {"recoverykey",
         [key] { return std::make_unique<RecoveryKeyForm>(QStringLiteral("Taxes"), key); }},
        {"changepassword",
         [] { return std::make_unique<ChangeEncryptedPasswordForm>(QStringLiteral("Taxes")); }},
    };
    for (const auto& [name, make] : shots) {
        std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        // The dialog must be exposed before grab(), or the picture could be taken before the
        // window is drawn.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        // For example, the "unlock_problem" entry is saved as unlock_problem.png in the BV_SHOTS
        // folder.
        EXPECT_TRUE(dialog->grab().save(folder + QLatin1Char('/') + QLatin1String(name) +
                                        QStringLiteral(".png")));
    }
}

}  // namespace
}  // namespace bv
