// SPDX-License-Identifier: GPL-3.0-or-later
// The instance mailbox: what its writers leave and what the main window's
// Timer2 tick does with it.
#include <sys/inotify.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTimer>

#include "platform/registry.h"
#include "startup/mailbox.h"
#include "tests/support/sqlitefile.h"
#include "tests/uifixture.h"

namespace bv {
namespace {

using registry::Hive;

class MailboxTest : public test::UiTest {
protected:
    // The window with its real timer stopped: the tests tick it themselves.
    FormLocker& OpenStill() {
        FormLocker& f = Open();
        Find<QTimer>("Timer2")->stop();
        return f;
    }
    // The mailbox's value as stored, bytes kept: another tool may write a NUL.
    static void Store(const QByteArray& bytes) {
        registry::Key key;
        ASSERT_EQ(registry::RegCreateKeyExA(Hive::HKEY_LOCAL_MACHINE, MailboxKey, key), 0);
        ASSERT_EQ(registry::RegSetValueExA(key, QString(), registry::REG_SZ, bytes), 0);
        registry::RegCloseKey(key);
    }
    static registry::Value Stored() {
        return registry::GetKeyValue(Hive::HKEY_LOCAL_MACHINE, MailboxKey, QString());
    }
    static bool KeyExists() {
        registry::Key key;
        const bool exists = registry::RegOpenKeyExA(Hive::HKEY_LOCAL_MACHINE, MailboxKey, key) == 0;
        registry::RegCloseKey(key);
        return exists;
    }
    // Whether anything was written into the mailbox's key since it was
    // watched: the kernel queues each change as it is made, so reading the
    // queue after the tick misses none.
    class KeyWrites {
    public:
        KeyWrites()
            : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
              watch_(::inotify_add_watch(
                  fd_,
                  QFile::encodeName(
                      registry::StoreFolder() +
                      QStringLiteral("/HKEY_LOCAL_MACHINE/SOFTWARE/SystemInfoVxqr672"))
                      .constData(),
                  IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY | IN_ATTRIB |
                      IN_CLOSE_WRITE)) {}
        ~KeyWrites() { ::close(fd_); }
        bool Watching() const { return watch_ >= 0; }
        bool Any() const {
            char events[4096];
            return ::read(fd_, events, sizeof events) > 0;
        }

    private:
        int fd_;
        int watch_;
    };
    void AddBehindTheWindow(int key, const QString& name) {
        test::RunSql(DatabasePath(),
                     QStringLiteral("insert into TBMAIN values (%1, '%2', '%3/', 0)")
                         .arg(key)
                         .arg(name, home.Home())
                         .toUtf8()
                         .constData());
        home.MakeFolder(name);
    }
};

// One mailbox content per case, ticked once over a list of two folders with a
// third added behind the window's back.
struct TickCase {
    const char* name;
    bool stored;      // false: no key and no value at all
    QByteArray text;  // the stored bytes
    bool reopens;
    bool refreshes;
    bool clears;  // else the text stays as stored
};

void PrintTo(const TickCase& c, std::ostream* os) {
    *os << c.name;
}

class MailboxTickTest : public MailboxTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(MailboxTickTest, ReloadsAsTheTextAsks) {
    const TickCase& c = GetParam();
    AddFolder(1, QStringLiteral("F1"));
    AddFolder(2, QStringLiteral("F2"));
    FormLocker& f = OpenStill();
    Select(1);
    AddBehindTheWindow(3, QStringLiteral("F3"));
    if (c.stored) Store(c.text);
    const std::shared_ptr<db::Database> before = f.FolderDatabase();
    const KeyWrites writes;

    f.Timer2_Timer();

    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(f.FolderDatabase() != before, c.reopens);
    EXPECT_EQ(before->IsOpen(), !c.reopens);
    EXPECT_EQ(Grid()->Rows(), c.refreshes ? 3 : 2);
    if (c.refreshes) {
        EXPECT_EQ(f.SelectedKey(), 3);
        EXPECT_EQ(Text("TextFolder"), QStringLiteral("F3"));
    } else {
        EXPECT_EQ(f.SelectedKey(), 2);  // the selection is left alone
        EXPECT_EQ(Text("TextFolder"), QStringLiteral("F2"));
    }
    if (!c.stored) {
        EXPECT_FALSE(KeyExists());  // a tick over nothing writes nothing
    } else if (c.clears) {
        EXPECT_TRUE(registry::IsAbsent(Stored()));  // taken away
    } else {
        EXPECT_EQ(Stored(), registry::Value(QString::fromLatin1(c.text)));
        // Nothing pending: the text is only read, never taken and put back.
        ASSERT_TRUE(writes.Watching());
        EXPECT_FALSE(writes.Any());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MailboxTickTest,
    ::testing::Values(
        TickCase{"Missing", false, {}, false, false, false},
        TickCase{"Empty", true, "", false, false, false},
        TickCase{"Blanks", true, "    ", false, false, false},
        TickCase{"RefreshRequest", true, "Jvgz_Ekupvoq_Supjle_Dczp_Jt", true, true, true},
        TickCase{"RefreshRequestWithTrailingNul", true,
                 QByteArray("Jvgz_Ekupvoq_Supjle_Dczp_Jt\0", 28), true, true, true},
        TickCase{"RefreshRequestWithMore", true, "Jvgz_Ekupvoq_Supjle_Dczp_JtXYZ", true, true,
                 true},
        TickCase{"RefreshRequestInBlanks", true, "  Jvgz_Ekupvoq_Supjle_Dczp_Jt  ", true, true,
                 true},
        TickCase{"RefreshRequestCut", true, "Jvgz_Ekupvoq_Supjle_Dczp_J", true, false, true},
        TickCase{"FolderPath", true, "/home/someone/Pictures", true, false, true},
        TickCase{"SixCharacters", true, "abcdef", true, false, true},
        // Blanks only are trimmed: a tab is a sixth character.
        TickCase{"FiveAndATab", true, "abcde\t", true, false, true},
        TickCase{"FiveCharacters", true, "Jvgz_", false, false, false},
        TickCase{"OneCharacter", true, "L", false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MailboxTest, Timer2PollsEverySecondFromLoad) {
    Open();
    auto* timer = Find<QTimer>("Timer2");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
}

TEST_F(MailboxTest, ARefreshRequestOverAnEmptyListSelectsNothing) {
    AddFolder(1, QStringLiteral("Gone"));
    FormLocker& f = OpenStill();
    test::RunSql(DatabasePath(), "delete from TBMAIN");
    WriteMailbox(RefreshRequest);
    f.Timer2_Timer();
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(Grid()->Rows(), 0);
    EXPECT_EQ(f.SelectedKey(), 0);
    EXPECT_EQ(f.SelectedName(), QString());
    EXPECT_EQ(Text("TextFolder"), QString());
    EXPECT_EQ(Text("TextStatus"), QString());
    EXPECT_EQ(Text("TextPath"), QString());
    EXPECT_FALSE(Visible("ImageStatus"));
    EXPECT_EQ(ReadMailbox(), QString());
}

// A message that comes while a tick handles the last one is the next tick's:
// the tick never clears what it did not read.
TEST_F(MailboxTest, AMessageWrittenDuringATickStaysForTheNext) {
    AddFolder(1, QStringLiteral("F1"));
    FormLocker& f = OpenStill();
    const QString next = RefreshRequest + QStringLiteral("-next");
    Store(RefreshRequest.toLatin1());
    // The reopen lets pending events run: the other process writes then.
    QTimer::singleShot(0, [&] { WriteMailbox(next); });
    f.Timer2_Timer();
    EXPECT_EQ(Stored(), registry::Value(next));
    f.Timer2_Timer();
    EXPECT_TRUE(registry::IsAbsent(Stored()));
}

TEST_F(MailboxTest, ARepeatedTickReopensOnlyOnce) {
    AddFolder(1, QStringLiteral("F1"));
    FormLocker& f = OpenStill();
    WriteMailbox(QStringLiteral("/home/someone/Pictures"));
    f.Timer2_Timer();
    const std::shared_ptr<db::Database> after = f.FolderDatabase();
    f.Timer2_Timer();
    EXPECT_EQ(f.FolderDatabase(), after);
    EXPECT_TRUE(after->IsOpen());
}

// The store made unusable behind the window: the reopen leaves it without a
// connection, and every later message fails until the store is back.
struct UnusableCase {
    const char* name;
    bool folderInPlace;  // else the file is simply gone
};

void PrintTo(const UnusableCase& c, std::ostream* os) {
    *os << c.name;
}

class MailboxFailedReopenTest : public MailboxTest,
                                public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(MailboxFailedReopenTest, ReportsAtEachTickWhileTheTextStays) {
    AddFolder(1, QStringLiteral("F1"));
    FormLocker& f = OpenStill();
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(DatabasePath() + QLatin1String(suffix));
    if (GetParam().folderInPlace) {
        ASSERT_TRUE(QDir().mkpath(DatabasePath()));
    }
    const QString path = QStringLiteral("/home/someone/Pictures");
    WriteMailbox(path);
    f.Timer2_Timer();  // closes, and finds nothing to open again
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(ReadMailbox(), QString());

    WriteMailbox(path);
    for (int tick = 1; tick <= 3; ++tick) {
        f.Timer2_Timer();
        ASSERT_EQ(boxes.calls.size(), size_t(tick));
        EXPECT_TRUE(boxes.calls.back().text.endsWith(QStringLiteral(" --- 4002")))
            << boxes.calls.back().text;
        EXPECT_EQ(boxes.calls.back().icon, MsgIcon::Critical);
        EXPECT_EQ(boxes.calls.back().buttons, MsgButtons::OK);
        EXPECT_EQ(ReadMailbox(), path);
    }
}

INSTANTIATE_TEST_SUITE_P(Store, MailboxFailedReopenTest,
                         ::testing::Values(UnusableCase{"FolderInPlace", true},
                                           UnusableCase{"FileGone", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MailboxTest, ARefreshRequestDuringHideAllLeavesEveryFolderHidden) {
    for (int key = 1; key <= 3; ++key) AddFolder(key, QStringLiteral("F%1").arg(key));
    FormLocker& f = OpenStill();
    QTimer::singleShot(0, &f, [&f] {
        WriteMailbox(RefreshRequest);
        f.Timer2_Timer();
    });
    f.HideAll();
    EXPECT_TRUE(boxes.calls.empty());
    for (int key = 1; key <= 3; ++key) EXPECT_EQ(Status(key), 1) << key;
    EXPECT_EQ(ReadMailbox(), QString());
    ExpectListFollowsDisk();
}

// What the writers leave, whatever the mailbox held before.
struct WriteCase {
    const char* name;
    bool keyBefore;
    QString before;
    QString message;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class MailboxWriteTest : public test::HomeTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(MailboxWriteTest, TheLaterTextWins) {
    const WriteCase& c = GetParam();
    if (c.keyBefore) {
        registry::CreateKey(Hive::HKEY_LOCAL_MACHINE, MailboxKey);
        registry::SetKeyValue(Hive::HKEY_LOCAL_MACHINE, MailboxKey, QString(), c.before,
                              registry::REG_SZ);
    }
    WriteMailbox(c.message);
    EXPECT_EQ(registry::GetKeyValue(Hive::HKEY_LOCAL_MACHINE, MailboxKey, QString()),
              registry::Value(c.message));
}

INSTANTIATE_TEST_SUITE_P(
    Writers, MailboxWriteTest,
    ::testing::Values(WriteCase{"NoKeyYet", false, {}, RefreshRequest},
                      WriteCase{"EmptyMailbox", true, QString(), RefreshRequest},
                      WriteCase{"PendingRefresh", true, RefreshRequest, QStringLiteral("/a/b/c")},
                      WriteCase{"PendingShortText", true, QStringLiteral("L"), RefreshRequest},
                      WriteCase{"HandOffText", true, QString(), QStringLiteral("/a/b/c")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bv
