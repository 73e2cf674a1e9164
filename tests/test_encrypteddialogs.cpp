// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs of encrypted folders as a person meets them: typed into and
// closed with the keyboard, what they hand back and what they refuse.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <functional>
#include <memory>

#include "platform/widgets/pickers.h"
#include "tests/support/testhome.h"
#include "ui/encrypteddialogs.h"
#include "ui/encryptedforms.h"

namespace bv {
namespace {

// Types as a person would, each key to whatever has the focus then: "\t"
// moves on, "\n" is Enter, "\x1b" Escape; a space on a button presses it.
void Keys(QDialog& dialog, const QString& keys) {
    for (const QChar c : keys) {
        QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
        if (c == QLatin1Char('\t'))
            QTest::keyClick(target, Qt::Key_Tab);
        else if (c == QLatin1Char('\n'))
            QTest::keyClick(target, Qt::Key_Return);
        else if (c == QChar(0x1b))
            QTest::keyClick(target, Qt::Key_Escape);
        else if (c.unicode() < 0x80)
            QTest::keyClicks(target, QString(c));
        else  // beyond what keyClicks maps to keys
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
}

// Drives the modal dialog the next Ask opens, from inside its loop. A dialog
// the keys leave open is closed, so that a fault fails the test, not hangs it.
void WhenItOpens(const QString& keys) {
    QMetaObject::invokeMethod(
        qApp,
        [keys] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return ADD_FAILURE() << "no dialog opened";
            Keys(*dialog, keys);
            if (!dialog->isVisible()) return;
            ADD_FAILURE() << "the dialog stayed open";
            dialog->done(QDialog::Rejected);
        },
        Qt::QueuedConnection);
}

// Where no dialog may open: one that does is a failure, and closed.
void NoDialogMayOpen() {
    QMetaObject::invokeMethod(
        qApp,
        [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            ADD_FAILURE() << dialog->windowTitle().toStdString() << " opened";
            dialog->done(QDialog::Rejected);
        },
        Qt::QueuedConnection);
}

QString FocusName(QDialog& dialog) {
    return dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString();
}

QString Text(QDialog& dialog, const char* field) {
    return dialog.findChild<QLineEdit*>(QString::fromLatin1(field))->text();
}

// "é" takes two bytes in UTF-8: the password must come back in UTF-8.
const QString kTyped = QStringLiteral("s\u00e9cret 1");
const QByteArray kTypedBytes = QByteArrayLiteral(
    "s\xc3\xa9"
    "cret 1");

using EncryptedDialogsTest = test::HomeTest;

struct Look {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> make;
    QString title;
    QStringList tabOrder;  // from the focus at opening, once round
};

const Look kLooks[] = {
    {"new folder",
     [] { return std::make_unique<NewEncryptedFolderForm>(); },
     QStringLiteral("New Encrypted Folder"),
     {"txtPath", "txtPassword", "txtAgain", "cmdBrowse", "cmdOK", "cmdCancel"}},
    {"unlock",
     [] {
         return std::make_unique<UnlockEncryptedForm>(QStringLiteral("Taxes"),
                                                      QStringLiteral("/home/ann"), QString());
     },
     QStringLiteral("Unlock Encrypted Folder"),
     {"txtPassword", "chkRemember", "cmdUnlock", "cmdSkip"}},
    {"recovery key",
     [] {
         return std::make_unique<RecoveryKeyForm>(QStringLiteral("Taxes"),
                                                  QStringLiteral("1a2b3c4d-5e6f7a8b"));
     },
     QStringLiteral("Recovery Key"),
     {"cmdOK", "txtKey"}},
    {"change password",
     [] { return std::make_unique<ChangeEncryptedPasswordForm>(QStringLiteral("Taxes")); },
     QStringLiteral("Change Encrypted Folder Password"),
     {"txtOld", "txtNew", "txtAgain", "cmdOK", "cmdCancel"}},
};

// The title, the focus at opening, Tab through every control and back to
// the first; accelerators unique; password fields offer nothing to copy.
TEST_F(EncryptedDialogsTest, EachOpensWithItsTitleFocusAndTabOrder) {
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        std::unique_ptr<QDialog> dialog = look.make();
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        EXPECT_EQ(dialog->windowTitle(), look.title);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), look.tabOrder.first());
        QStringList visited;
        for (qsizetype i = 0; i <= look.tabOrder.size(); ++i) {
            visited << FocusName(*dialog);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(visited, look.tabOrder + QStringList{look.tabOrder.first()});

        QSet<QChar> keys;
        QStringList texts;
        for (auto* label : dialog->findChildren<QLabel*>()) texts << label->text();
        for (auto* button : dialog->findChildren<QAbstractButton*>()) texts << button->text();
        for (const QString& text : texts) {
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            if (amp < 0 || amp + 1 >= text.size()) continue;
            const QChar key = text.at(amp + 1).toLower();
            EXPECT_FALSE(keys.contains(key)) << text.toStdString();
            keys.insert(key);
        }
        for (auto* box : dialog->findChildren<QLineEdit*>()) {
            if (box->echoMode() != QLineEdit::Password) continue;
            EXPECT_EQ(box->contextMenuPolicy(), Qt::NoContextMenu)
                << box->objectName().toStdString();
        }
    }
}

TEST_F(EncryptedDialogsTest, NewFolderEnterCreatesWithWhatWasTyped) {
    WhenItOpens(QStringLiteral("/home/ann/Vault\t") + kTyped + QLatin1Char('\t') + kTyped +
                QLatin1Char('\n'));
    const std::optional<NewEncryptedFolderRequest> request = AskNewEncryptedFolder(nullptr);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->path, QStringLiteral("/home/ann/Vault"));
    EXPECT_EQ(request->password, kTypedBytes);
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(EncryptedDialogsTest, TakingThePasswordClearsBothFields) {
    NewEncryptedFolderForm dialog;
    Keys(dialog, QStringLiteral("/v\tab\tab"));
    EXPECT_EQ(dialog.TakePassword(), QByteArray("ab"));
    EXPECT_EQ(Text(dialog, "txtPassword"), QString());
    EXPECT_EQ(Text(dialog, "txtAgain"), QString());
}

// Each refusal names the fault, and the dialog stays with both password
// fields cleared and the focus where the user types again.
TEST_F(EncryptedDialogsTest, NewFolderRefusesAMissingPathOrPassword) {
    struct Case {
        const char* keys;
        const char* message;
        const char* focus;
    };
    const Case cases[] = {
        {"\tab\tab\n", "Please enter the path of the new encrypted folder.", "txtPath"},
        {"   \tab\tab\n", "Please enter the path of the new encrypted folder.", "txtPath"},
        {"/v\t\tab\n", "Please enter a password.", "txtPassword"},
        {"/v\tab\tabc\n",
         "The two passwords are not the same. Please type the same password twice.", "txtPassword"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        boxes.calls.clear();
        NewEncryptedFolderForm dialog;
        dialog.show();
        Keys(dialog, QString::fromLatin1(c.keys));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(boxes.calls[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(FocusName(dialog), QString::fromLatin1(c.focus));
        if (QLatin1String(c.focus) == QLatin1String("txtPassword")) {
            EXPECT_EQ(Text(dialog, "txtPassword"), QString());
            EXPECT_EQ(Text(dialog, "txtAgain"), QString());
        }
    }
}

TEST_F(EncryptedDialogsTest, EscapeAndCancelGiveNothingBack) {
    // Escape from a field, and Cancel pressed from the keyboard.
    const auto askNew = [] { return AskNewEncryptedFolder(nullptr).has_value(); };
    const auto askChange = [] {
        return AskEncryptedPasswordChange(nullptr, QStringLiteral("Taxes")).has_value();
    };
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"/v\tab\tab\x1b", askNew},
        {"/v\tab\tab\t\t\t ", askNew},
        {"old\tab\tab\x1b", askChange},
        {"old\tab\tab\t\t ", askChange},
    };
    for (const auto& [keys, ask] : cases) {
        SCOPED_TRACE(keys);
        WhenItOpens(QString::fromLatin1(keys));
        EXPECT_FALSE(ask());
    }
    EXPECT_TRUE(boxes.calls.empty());
}

// The picker chooses where the folder goes; the name typed stays.
TEST_F(EncryptedDialogsTest, BrowseFillsThePlaceAndKeepsTheName) {
    struct Case {
        const char* typed;
        QString picked;
        QString path;
        QString selected;
    };
    const QString place = home.Documents();
    const Case cases[] = {
        {"/elsewhere/Vault", place, place + QStringLiteral("/Vault"), QStringLiteral("Vault")},
        {"Vault", place + QLatin1Char('/'), place + QStringLiteral("/Vault"),
         QStringLiteral("Vault")},
        {"", place, place + QLatin1Char('/'), QString()},
        {"/elsewhere/Vault", QString(), QStringLiteral("/elsewhere/Vault"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QStringList prompts;
        shell::SetFolderPicker([&](const QString& prompt) {
            prompts << prompt;
            return c.picked;
        });
        NewEncryptedFolderForm dialog;
        Keys(dialog, QString::fromLatin1(c.typed) + QStringLiteral("\t\t\t "));
        EXPECT_EQ(prompts.size(), 1);
        EXPECT_EQ(Text(dialog, "txtPath"), c.path);
        if (c.picked.isEmpty()) continue;
        EXPECT_EQ(FocusName(dialog), QStringLiteral("txtPath"));
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("txtPath"))->selectedText(),
                  c.selected);
    }
    shell::SetFolderPicker({});
}

TEST_F(EncryptedDialogsTest, UnlockGivesThePasswordAndTheRememberChoice) {
    struct Case {
        QString keys;
        UnlockAnswer::Choice choice;
        QByteArray password;
        bool remember;
    };
    using Choice = UnlockAnswer::Choice;
    const Case cases[] = {
        {kTyped + QLatin1Char('\n'), Choice::Unlock, kTypedBytes, false},
        {kTyped + QStringLiteral("\t \n"), Choice::Unlock, kTypedBytes, true},
        {kTyped + QStringLiteral("\x1b"), Choice::Skip, QByteArray(), false},
        {kTyped + QStringLiteral("\t \t\t "), Choice::Skip, QByteArray(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.toStdString());
        WhenItOpens(c.keys);
        const UnlockAnswer answer =
            AskUnlock(nullptr, QStringLiteral("Taxes"), QStringLiteral("/home/ann"), QString());
        EXPECT_EQ(answer.choice, c.choice);
        EXPECT_EQ(answer.password, c.password);
        EXPECT_EQ(answer.remember, c.remember);
    }
}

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
    Keys(dialog, QStringLiteral("\n"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(problem->text(), QStringLiteral("Please enter the password."));
    EXPECT_TRUE(boxes.calls.empty());

    UnlockEncryptedForm plain(QStringLiteral("Taxes"), QStringLiteral("/home/ann"), QString());
    plain.show();
    EXPECT_FALSE(plain.findChild<QLabel*>(QStringLiteral("lblProblem"))->isVisible());
}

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
    EXPECT_GE(field->width(), field->fontMetrics().horizontalAdvance(key));
    Keys(dialog, QStringLiteral("\n"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(EncryptedDialogsTest, ChangePasswordGivesTheOldAndTheNew) {
    WhenItOpens(QStringLiteral("old\t") + kTyped + QLatin1Char('\t') + kTyped + QLatin1Char('\n'));
    const auto change = AskEncryptedPasswordChange(nullptr, QStringLiteral("Taxes"));
    ASSERT_TRUE(change);
    EXPECT_EQ(change->oldPassword, QByteArray("old"));
    EXPECT_EQ(change->newPassword, kTypedBytes);
}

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
        if (QLatin1String(c.focus) == QLatin1String("txtNew")) {
            EXPECT_EQ(Text(dialog, "txtNew"), QString());
            EXPECT_EQ(Text(dialog, "txtAgain"), QString());
        }
    }
}

// The seams answer without a window and see what the dialog would show.
TEST_F(EncryptedDialogsTest, TheSeamsAnswerInsteadOfTheDialogs) {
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
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, QStringList({"Taxes", "/home/ann", "wrong", "Taxes", "1a2b", "Notes"}));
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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        EXPECT_TRUE(dialog->grab().save(folder + QLatin1Char('/') + QLatin1String(name) +
                                        QStringLiteral(".png")));
    }
}

}  // namespace
}  // namespace bv
