// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Encrypted folders driven through the doors a user has (the watcher, the
// next start, a stick), with real gocryptfs mounts in the test's home. Every
// mount the test or its children made is taken down at the end, dead or not.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <vector>

#include "hiding/encryptedfolder.h"
#include "hiding/recordmove.h"
#include "platform/cryptengine.h"
#include "platform/paths.h"
#include "store/folderdb.h"
#include "store/listidentity.h"
#include "tests/support/cryptprobe.h"
#include "tests/support/files.h"
#include "tests/uifixture.h"
#include "ui/outcomewords.h"

namespace bv::test {

// gocryptfs mounts below `folder` in this process's mount table.
inline QStringList EngineMountsBelow(const QString& folder) {
    QStringList found;
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly)) return found;
    for (const QByteArray& line : table.readAll().split('\n')) {
        // "<id> <parent> <dev> <root> <point> <options> ... - <type> ..."
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype dash = fields.indexOf("-");
        if (fields.size() < 5 || dash < 0 || dash + 1 >= fields.size()) continue;
        const QString point = QFile::decodeName(paths::UnescapeMountField(fields[4]));
        if (fields[dash + 1] == "fuse.gocryptfs" && point.startsWith(folder + QLatin1Char('/')))
            found << point;
    }
    return found;
}

class EncryptedUiTest : public UiTest {
protected:
    static constexpr char kPassword[] = "Never-Shown-Pass-Phrase-3141";
    static constexpr char kSecretName[] = "Minutes of the board.txt";
    static constexpr char kSecretContents[] = "What the board decided, kept private.\n";

    void SetUp() override {
        static const std::optional<std::string> why = WhyNoEngine(home);
        if (why) GTEST_SKIP() << *why;
        database = OpenFolderList(TestLocation(), db::Workspace::Default());
        list = LoadListIdentity(*database);
    }
    void TearDown() override {
        form.reset();
        // Innermost first: a mount on a stick goes before the stick.
        QStringList mounts = EngineMountsBelow(home.Home());
        std::sort(mounts.rbegin(), mounts.rend());
        for (const QString& mounted : mounts) crypt::UnmountCipherFolder(mounted);
        if (database) database->Close();
    }

    ConnectionSource Connection() {
        return [this] { return database; };
    }
    CreateEncryptedResult Create(const QString& where) {
        QByteArray typed(kPassword);
        return CreateEncryptedFolder(where, typed, Connection(), db::Workspace::Default(),
                                     TestLocation());
    }
    // Makes an encrypted folder with one file in it; its key.
    int CreateWithSecret(const QString& where) {
        const CreateEncryptedResult made = Create(where);
        EXPECT_EQ(made.outcome, CreateEncryptedOutcome::Created) << made.detail.toStdString();
        QFile file(QDir(where).filePath(QString::fromUtf8(kSecretName)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
        file.write(kSecretContents);
        return made.folder.key;
    }
    std::optional<FolderRow> RowNow(int key) {
        for (const FolderRow& row : ReadAllFolders(*database))
            if (row.key == key) return row;
        return std::nullopt;
    }
    RecordedMove Move(int key, bool hide) {
        const std::optional<FolderRow> row = RowNow(key);
        EXPECT_TRUE(row) << "no row " << key;
        return MoveAndRecord(row.value_or(FolderRow()), hide, 0, Connection(), list,
                             OutcomesShownIn(nullptr), [](const FolderRow&, bool wrongBefore) {
                                 return wrongBefore ? std::nullopt
                                                    : std::optional<QByteArray>(kPassword);
                             });
    }
    static QByteArray SecretAt(const QString& place) {
        return ReadAll(QDir(place).filePath(QString::fromUtf8(kSecretName)));
    }

    std::shared_ptr<db::Database> database;
    QString list;
};

}  // namespace bv::test
