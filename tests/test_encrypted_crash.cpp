// SPDX-License-Identifier: GPL-3.0-or-later
// The program killed while it makes, hides or shows an encrypted folder: a
// child process runs the command and dies by its own hand at the named step,
// so a busy machine changes nothing. After the next start (a main window
// loading the list, with its repair) every cipher folder in the holding
// folder has a row of its kind, every encrypted row says what its mount
// says, and the file written before is still there.
#include <fcntl.h>
#include <signal.h>
#include <QCoreApplication>
#include <QProcess>
#include <cstdio>

#include "hiding/journal.h"
#include "platform/fd.h"
#include "platform/messagebox.h"
#include "store/folderkind.h"
#include "tests/encryptedui.h"
#include "tests/support/childentry.h"

namespace bv {
namespace {

// args: the step to die at, the command ("make", "hide" or "unhide"), the
// list's Documents folder, the place, the password.
int KilledChild(const QStringList& args) {
    const QByteArray step = args.value(0).toLatin1();
    SetMsgBoxAnswerer([](const MsgBoxCall& call) {
        std::printf("BOX %s\n", call.text.toUtf8().constData());
        std::fflush(stdout);
        return MsgAnswer::OK;
    });
    SetEncryptedStepHook([step](const char* at) {
        if (step != at) return;
        std::printf("KILLED %s\n", at);
        std::fflush(stdout);
        ::raise(SIGKILL);
    });
    const StoreLocation location{args.value(2)};
    std::shared_ptr<db::Database> database = OpenFolderList(location, db::Workspace::Default());
    const ConnectionSource connection = [database] { return database; };
    QByteArray password = args.value(4).toUtf8();
    if (args.value(1) == QLatin1String("make")) {
        CreateEncryptedFolder(args.value(3), password, connection, db::Workspace::Default(),
                              location);
    } else {
        const std::vector<FolderRow> rows = ReadAllFolders(*database);
        if (rows.size() != 1) return 2;
        MoveAndRecord(rows[0], args.value(1) == QLatin1String("hide"), 0, connection,
                      LoadListIdentity(*database), {},
                      [password](const FolderRow&, bool) { return password; });
    }
    std::printf("DONE\n");
    std::fflush(stdout);
    return 0;
}

const test::RegisterChild child("encrypted-killed", KilledChild);

struct KillCase {
    const char* command;
    const char* step;
};
void PrintTo(const KillCase& c, std::ostream* os) {
    *os << c.command << " after " << c.step;
}

class EncryptedKilledTest : public test::EncryptedUiTest,
                            public ::testing::WithParamInterface<KillCase> {
protected:
    QString Holding() const { return home.Home() + QStringLiteral("/Backup6271395048"); }

    // Runs the child to its kill; false (with a failure) when it did not die there.
    bool RunKilled(const KillCase& c, const QString& place) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--child"), QStringLiteral("encrypted-killed"),
                       QString::fromLatin1(c.step), QString::fromLatin1(c.command),
                       TestLocation().documents, place, QString::fromLatin1(kPassword)});
        process.waitForFinished(-1);
        const QByteArray out = process.readAllStandardOutput();
        EXPECT_EQ(process.exitStatus(), QProcess::CrashExit) << out.constData();
        EXPECT_TRUE(out.contains("KILLED " + QByteArray(c.step))) << out.constData();
        return process.exitStatus() == QProcess::CrashExit && !out.contains("DONE");
    }
};

TEST_P(EncryptedKilledTest, TheNextStartExplainsEveryCipherFolderAndMount) {
    const KillCase c = GetParam();
    const QString place = home.MakeFolder(QStringLiteral("Work")) + QStringLiteral("/Strongbox");
    const bool make = QByteArray(c.command) == "make";
    if (!make) {
        const int key = CreateWithSecret(place);
        if (QByteArray(c.command) == "unhide") {
            ASSERT_EQ(Move(key, true).outcome.kind, FolderOutcome::Kind::Hidden);
        }
    }
    ASSERT_TRUE(RunKilled(c, place));

    Open();  // the next start: loads the list and repairs it
    form.reset();

    const std::vector<FolderRow> rows = ReadAllFolders(*database);
    const Fd holding(::open(QFile::encodeName(Holding()).constData(), O_RDONLY | O_DIRECTORY));
    for (const QString& entry : QDir(Holding()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        SCOPED_TRACE(entry.toStdString());
        EXPECT_EQ(journal::FindKindAt(holding.fd, entry), FolderKind::Encrypted);
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const FolderRow& r) {
            return QStringLiteral("Folder%1").arg(r.key) == entry;
        });
        ASSERT_NE(row, rows.end()) << "a cipher folder no row explains";
        EXPECT_TRUE(row->encrypted) << "listed again as what it is";
    }
    for (const FolderRow& row : rows) {
        SCOPED_TRACE(row.FullPath().toStdString());
        EXPECT_TRUE(row.encrypted);
        EXPECT_EQ(row.hidden, !crypt::IsMountPoint(row.FullPath())) << "the row says the mount";
        EXPECT_TRUE(QFileInfo(Holding() + QStringLiteral("/Folder%1").arg(row.key)).isDir());
    }
    if (rows.empty()) {
        EXPECT_FALSE(crypt::IsMountPoint(place)) << "a mount no row explains";
    }
    if (!make) {
        // Nothing lost: the file written before opens with the password.
        ASSERT_EQ(rows.size(), 1u);
        if (rows[0].hidden) {
            EXPECT_EQ(Move(rows[0].key, false).outcome.kind, FolderOutcome::Kind::Unhidden);
        }
        EXPECT_EQ(SecretAt(place), QByteArray(kSecretContents));
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, EncryptedKilledTest,
                         ::testing::Values(KillCase{"make", "line"}, KillCase{"make", "entry"},
                                           KillCase{"make", "init"}, KillCase{"make", "mount"},
                                           KillCase{"make", "rows"}, KillCase{"hide", "unmounted"},
                                           KillCase{"unhide", "mounted"}),
                         [](const auto& info) {
                             return std::string(info.param.command) + "_after_" + info.param.step;
                         });

}  // namespace
}  // namespace bv
