// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixture of the tests of encrypted folders: a list in the test's own
// home and a place for a folder, skipped with the reason where FUSE or the
// engine is missing. Mounts left by a test are taken away after it.
#include <QDir>
#include <QFile>
#include <optional>
#include <vector>

#include "hiding/encryptedfolder.h"
#include "hiding/recordmove.h"
#include "platform/cryptengine.h"
#include "store/folderdb.h"
#include "store/folderrow.h"
#include "store/listidentity.h"
#include "tests/hidingfixture.h"
#include "tests/support/cryptprobe.h"

namespace bv::test {

inline constexpr char kPassword[] = "Correct-Encrypted-Folder-Pass-71";
inline constexpr char kSecretName[] = "Letters to the bank manager.txt";
inline constexpr char kSecretContents[] = "The plain contents of a private letter, first line.\n";

class EncryptedTest : public HidingTest {
protected:
    void SetUp() override {
        static const std::optional<std::string> why = WhyNoEngine(home);
        if (why) GTEST_SKIP() << *why;
        ProvisionFolderStore(TestLocation());
        database = OpenFolderList(TestLocation(), db::Workspace::Default());
        list = LoadListIdentity(*database);
        place = home.MakeFolder(QStringLiteral("Documents")) + QStringLiteral("/Strongbox");
    }
    void TearDown() override {
        for (const QString& mounted : {place, home.Home() + QStringLiteral("/Documents/Other")})
            if (crypt::IsMountPoint(mounted)) crypt::UnmountCipherFolder(mounted);
        if (database) database->Close();
    }

    CreateEncryptedResult Create(const QString& where, const char* password = kPassword) {
        QByteArray typed(password);
        CreateEncryptedResult made = CreateEncryptedFolder(
            where, typed, [this] { return database; }, db::Workspace::Default(), TestLocation());
        EXPECT_TRUE(typed.isEmpty()) << "the typed password is wiped";
        return made;
    }
    // The row as a command reads it from the list now.
    FolderRow RowNow(int key) {
        for (const FolderRow& row : ReadAllFolders(*database))
            if (row.key == key) return row;
        ADD_FAILURE() << "no row " << key;
        return FolderRow();
    }
    RecordedMove Move(int key, bool hide, const PasswordQuestion& ask = {}) {
        return MoveAndRecord(
            RowNow(key), hide, 0, [this] { return database; }, list, OutcomesShownIn(nullptr), ask);
    }
    // Answers the password question with each of `answers` in turn, then skips.
    PasswordQuestion Answering(std::vector<QByteArray> answers) {
        return [this, answers](const FolderRow&, bool wrongBefore) mutable {
            asked.push_back(wrongBefore);
            if (answers.empty()) return std::optional<QByteArray>();
            std::optional<QByteArray> next = answers.front();
            answers.erase(answers.begin());
            return next;
        };
    }
    void WriteSecret() const {
        QFile file(QDir(place).filePath(QString::fromUtf8(kSecretName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString();
        file.write(kSecretContents);
    }

    std::shared_ptr<db::Database> database;
    QString place;
    std::vector<bool> asked;  // each question: whether the password before was wrong
};

}  // namespace bv::test
