// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs of encrypted folders as a person meets them: typed into and
// closed with the keyboard, what they hand back and what they refuse.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <functional>
#include <memory>

#include "platform/widgets/pickers.h"
#include "tests/support/keyboard.h"
#include "tests/support/testhome.h"
#include "ui/encrypteddialogs.h"
#include "ui/encryptedforms.h"

namespace bv {
namespace {

using namespace test;

using EncryptedDialogsTest = test::HomeTest;

// One dialog to check: a label for SCOPED_TRACE, a factory that builds it fresh, its expected
// window title, and the object names that focus visits in order from opening.
struct Look {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> make;
    QString title;
    QStringList tabOrder;  // from the focus at opening, once round
};

// Each factory returns a new dialog, so no entry shares widgets or typed text with another. The
// recovery key form is expected to open on cmdOK, ahead of txtKey.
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
        // The loop runs size + 1 times, so the last name recorded must be the first again. For
        // example, the unlock look lists four names and records five, ending back on txtPassword.
        for (qsizetype i = 0; i <= look.tabOrder.size(); ++i) {
            visited << FocusName(*dialog);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(visited, look.tabOrder + QStringList{look.tabOrder.first()});

        // Only the character after the first '&' in each label or button text counts, lowercased,
        // so "&Path" and "&password" would clash on 'p'. A text that ends in '&' is skipped.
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
        // Only fields in Password echo mode are checked. They must have no context menu, so no
        // copy action is offered.
        for (auto* box : dialog->findChildren<QLineEdit*>()) {
            if (box->echoMode() != QLineEdit::Password) continue;
            EXPECT_EQ(box->contextMenuPolicy(), Qt::NoContextMenu)
                << box->objectName().toStdString();
        }
    }
}

TEST_F(EncryptedDialogsTest, NewFolderEnterCreatesWithWhatWasTyped) {
    // WhenItOpens queues the keys for the dialog that the Ask call opens. Each '\t' moves from
    // path to password to the repeat field, and '\n' presses Enter with the same password typed
    // twice.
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
    // "/v" goes into the path, then "ab" into each password field. TakePassword returns those
    // bytes and empties both fields.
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
    // A path of only spaces is refused as missing, just like an empty one. A path fault leaves
    // focus in txtPath, and a password fault leaves it in txtPassword. The last case types "ab"
    // and then "abc".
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
        // After a refusal the dialog is still shown with result Rejected, and exactly one
        // exclamation box has been raised.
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
    // "\x1b" presses Escape from a field. The runs of Tabs move focus to Cancel, which the space
    // presses: three from the repeat field of the new folder dialog (cmdBrowse, cmdOK, cmdCancel)
    // and two in the change dialog (cmdOK, cmdCancel), following the orders in kLooks.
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
    // A typed path keeps only its last part, "Vault", put under the picked folder. A pick ending
    // in '/' adds no second slash. An empty name leaves place + '/' with nothing selected. An
    // empty pick leaves the typed path unchanged.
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
        // Three Tabs from the path field pass the two password fields and reach cmdBrowse, and the
        // space presses it.
        Keys(dialog, QString::fromLatin1(c.typed) + QStringLiteral("\t\t\t "));
        EXPECT_EQ(prompts.size(), 1);
        EXPECT_EQ(Text(dialog, "txtPath"), c.path);
        // When the picker returns nothing, focus and selection are not checked.
        if (c.picked.isEmpty()) continue;
        EXPECT_EQ(FocusName(dialog), QStringLiteral("txtPath"));
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("txtPath"))->selectedText(),
                  c.selected);
    }
    // The picker is cleared so that no later test calls this lambda, which refers to the loop's
    // own case and prompts.
    shell::SetFolderPicker({});
}

}  // namespace
}  // namespace bv
