// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's doors into encrypted folders, with real gocryptfs mounts
// in the test's own home; skipped with the reason where FUSE or the engine is
// missing. The dialogs are answered through their seams.
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <map>

#include "platform/cryptengine.h"
#include "platform/keyring.h"
#include "tests/support/cryptprobe.h"
#include "tests/uifixture.h"
#include "ui/encrypteddialogs.h"

namespace bv {
namespace {

constexpr char kPassword[] = "Window-Encrypted-Pass-2231";

class EncryptedWindowTest : public test::UiTest {
protected:
    void SetUp() override {
        // Because it is static, the engine probe runs once per test program; if it gives a reason,
        // every test in this fixture is skipped with that reason before any folder is made.
        static const std::optional<std::string> why = test::WhyNoEngine(home);
        if (why) GTEST_SKIP() << *why;
        place = home.MakeFolder(QStringLiteral("Documents")) + QStringLiteral("/Strongbox");
        SetRecoveryKeyRecorder([this](const QString& folder, const QString& key) {
            shownKeys.push_back({folder, key});
        });
        // Each unlock question is recorded as folder, place and problem. The answer is the next
        // queued password, or a default answer when the queue is empty. For example, the queue
        // {"not the password", kPassword} leads to two questions, and the second one carries the
        // wrong-password problem.
        SetUnlockAnswerer([this](const QString& folder, const QString& at, const QString& problem) {
            unlockQuestions.push_back({folder, at, problem});
            UnlockAnswer answer;
            if (unlockAnswers.empty()) return answer;  // Skip
            answer.choice = UnlockAnswer::Choice::Unlock;
            answer.remember = remember;
            answer.password = unlockAnswers.front();
            // Taking the front answer off the queue lets one queue feed the dialog's retries in
            // order.
            unlockAnswers.erase(unlockAnswers.begin());
            return answer;
        });
    }
    // Every seam is cleared here so that a later test never calls a lambda that captured this
    // fixture, and a folder still mounted at place is unmounted.
    void TearDown() override {
        SetRecoveryKeyRecorder({});
        SetUnlockAnswerer({});
        SetNewEncryptedFolderAnswerer({});
        SetEncryptedPasswordChangeAnswerer({});
        keyring::SetBackend({});
        form.reset();
        if (crypt::IsMountPoint(place)) crypt::UnmountCipherFolder(place);
    }
    // File | New Encrypted Folder… answered with the place and the password.
    void MakeFromMenu(const QString& where) {
        // The answerer captures where by value because it stays installed after this call returns,
        // until TearDown clears it.
        SetNewEncryptedFolderAnswerer([where] {
            return std::optional<NewEncryptedFolderRequest>({where, QByteArray(kPassword)});
        });
        Find<QAction>("mnuNewEncrypted")->trigger();
    }
    void Trigger(const char* action) {
        Find<QAction>(action)->trigger();
        // Events queued by the action run before the test reads the window.
        QApplication::processEvents();
    }

    QString place;
    std::vector<std::pair<QString, QString>> shownKeys;
    std::vector<std::array<QString, 3>> unlockQuestions;  // folder, place, problem
    std::vector<QByteArray> unlockAnswers;
    bool remember = false;  // the answers tick "Remember in the keyring"
};

TEST_F(EncryptedWindowTest, TheFileMenuOffersItRightAfterRestore) {
    Open();
    const QList<QAction*> entries = Find<QMenu>("mnuFile")->actions();
    // restore stays -1 when mnuRestore is absent, and the ASSERT below stops the test before that
    // -1 is used as an index.
    qsizetype restore = -1;
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries[i]->objectName() == QLatin1String("mnuRestore")) restore = i;
    ASSERT_GE(restore, 0);
    ASSERT_LT(restore + 1, entries.size());
    EXPECT_EQ(entries[restore + 1]->objectName(), QStringLiteral("mnuNewEncrypted"));
    EXPECT_EQ(entries[restore + 1]->text(), QStringLiteral("New Encrypted Folder…"));
    EXPECT_EQ(entries[restore + 1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+N")));
    const QList<QAction*> operate = Find<QMenu>("mnuFolder")->actions();
    // If mnuUnlockAll were absent, indexOf would give -1 and value(0) would be compared. value
    // returns a null pointer past the end instead of failing.
    qsizetype unhideAll = operate.indexOf(Find<QAction>("mnuUnlockAll"));
    EXPECT_EQ(operate.value(unhideAll + 1), Find<QAction>("mnuEncryptedPsw"));
    EXPECT_EQ(operate.last(), Find<QAction>("mnuHideAllOnLock"));
}

TEST_F(EncryptedWindowTest, AMadeFolderIsSelectedItsKeyShownThenItHidesAndUnlocks) {
    Open();
    MakeFromMenu(place);
    ASSERT_EQ(shownKeys.size(), 1u);
    EXPECT_EQ(shownKeys[0].first, place);
    EXPECT_FALSE(shownKeys[0].second.isEmpty());
    EXPECT_TRUE(crypt::IsMountPoint(place));
    EXPECT_EQ(Text("TextFolder"), QStringLiteral("Strongbox"));
    EXPECT_EQ(Text("TextStatus"), QStringLiteral("Unhidden"));
    EXPECT_EQ(Text("TextKind"), QStringLiteral("Encrypted"));
    EXPECT_TRUE(boxes.calls.empty());

    // Hiding moves the folder away, so its place no longer exists and Status(1) reads 1.
    Trigger("mnuLockSel");
    EXPECT_FALSE(QFileInfo::exists(place));
    EXPECT_EQ(Status(1), 1);
    EXPECT_EQ(Text("TextStatus"), QStringLiteral("Hidden"));
    EXPECT_EQ(Text("TextKind"), QStringLiteral("Encrypted"));

    // The first answer is wrong, so the unlock dialog returns with a problem text. The second
    // answer opens the folder, which gives two questions in all.
    unlockAnswers = {"not the password", kPassword};
    Trigger("mnuUnlockSel");
    ASSERT_EQ(unlockQuestions.size(), 2u);
    EXPECT_EQ(unlockQuestions[0][0], QStringLiteral("Strongbox"));
    EXPECT_TRUE(unlockQuestions[0][2].isEmpty());
    EXPECT_EQ(unlockQuestions[1][2],
              QStringLiteral("The password is wrong. Try again, or skip this folder."));
    EXPECT_TRUE(crypt::IsMountPoint(place));
    EXPECT_EQ(Status(1), 0);
    ExpectListFollowsDisk();
    EXPECT_TRUE(boxes.calls.empty());
}

// A keyring of the test's own: what was kept, by name.
TEST_F(EncryptedWindowTest, APasswordKeptInTheKeyringUnlocksWithoutAQuestion) {
    // A test keyring with three callbacks that read, store and forget a secret by name, all in
    // kept, so the test can inspect what the window stored.
    std::map<QString, QByteArray> kept;
    keyring::SetBackend({[&kept](const QString& name) -> std::optional<QByteArray> {
                             const auto it = kept.find(name);
                             if (it == kept.end()) return std::nullopt;
                             return it->second;
                         },
                         [&kept](const QString& name, const QByteArray& secret) {
                             kept[name] = secret;
                             return true;
                         },
                         [&kept](const QString& name) { kept.erase(name); }});
    Open();
    MakeFromMenu(place);
    Trigger("mnuLockSel");
    // Off by default: nothing is kept.
    unlockAnswers = {kPassword};
    Trigger("mnuUnlockSel");
    EXPECT_TRUE(kept.empty());
    Trigger("mnuLockSel");
    // With remember set, the answer ticks the keyring box, so the unlock stores the password as
    // exactly one entry.
    remember = true;
    unlockAnswers = {kPassword};
    Trigger("mnuUnlockSel");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.begin()->second, QByteArray(kPassword));

    Trigger("mnuLockSel");
    unlockQuestions.clear();
    // No answers are queued, so any question would be skipped. The mount below therefore shows
    // that the kept password opened the folder.
    Trigger("mnuUnlockSel");
    EXPECT_TRUE(unlockQuestions.empty()) << "the kept password opened it";
    EXPECT_TRUE(crypt::IsMountPoint(place));

    // A kept password that no longer opens it is forgotten, and the user asked.
    Trigger("mnuLockSel");
    // Only the secret changes and its name stays, so the next unlock finds a stale password under
    // the same name.
    kept.begin()->second = "an old password";
    remember = false;
    unlockAnswers = {kPassword};
    Trigger("mnuUnlockSel");
    EXPECT_EQ(unlockQuestions.size(), 1u);
    EXPECT_TRUE(kept.empty());
    EXPECT_TRUE(crypt::IsMountPoint(place));
}

TEST_F(EncryptedWindowTest, UnhideAllSkippedLeavesItHiddenAndSaysNothing) {
    Open();
    MakeFromMenu(place);
    Trigger("mnuLockAll");
    ASSERT_EQ(Status(1), 1) << (boxes.calls.empty() ? std::string()
                                                    : boxes.calls.back().text.toStdString());
    // The queue is empty, so the one question is skipped. The folder stays hidden and no message
    // box appears.
    Trigger("mnuUnlockAll");
    EXPECT_EQ(unlockQuestions.size(), 1u);
    EXPECT_EQ(Status(1), 1);
    EXPECT_FALSE(QFileInfo::exists(place));
    ExpectListFollowsDisk();
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(EncryptedWindowTest, ANewPasswordReplacesTheOld) {
    Open();
    MakeFromMenu(place);
    Trigger("mnuLockSel");
    // Each call installs an answerer that gives old and the fixed new password, runs the change,
    // and returns the text of the last message box, or an empty string if no box appeared.
    const auto change = [this](const char* old) {
        SetEncryptedPasswordChangeAnswerer([old](const QString&) {
            return std::optional<EncryptedPasswordChange>({QByteArray(old), "Newer-Pass-55"});
        });
        boxes.calls.clear();
        Trigger("mnuEncryptedPsw");
        return boxes.calls.empty() ? QString() : boxes.calls.back().text;
    };
    EXPECT_EQ(change("wrong old one"),
              QStringLiteral("The old password is wrong, so the password of %1 was not changed.")
                  .arg(place));
    EXPECT_EQ(change(kPassword), QStringLiteral("The password of the encrypted folder %1 has been "
                                                "changed. Its recovery key stays the same.")
                                     .arg(place));
    // After the change kPassword fails and the new password opens the folder, so two questions are
    // expected.
    unlockAnswers = {kPassword, "Newer-Pass-55"};
    Trigger("mnuUnlockSel");
    EXPECT_EQ(unlockQuestions.size(), 2u) << "the old password no longer opens it";
    EXPECT_TRUE(crypt::IsMountPoint(place));
}

TEST_F(EncryptedWindowTest, APlaceThatIsTakenIsRefusedAndNothingIsListed) {
    Open();
    // The place already exists before the request, so the request is refused with one box. No row
    // is added and no key is shown.
    home.MakeFolder(QStringLiteral("Documents/Strongbox"));
    MakeFromMenu(place);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, QStringLiteral("Something already stands at %1. Choose the "
                                                  "path of a folder that does not exist yet.")
                                       .arg(place));
    EXPECT_EQ(RowCount(), 0);
    EXPECT_TRUE(shownKeys.empty());
}

}  // namespace
}  // namespace bv
