// SPDX-License-Identifier: GPL-3.0-or-later
// A new holding folder: its line in the drive's .hidden list is there before
// the folder itself, so a file manager that watches the drive's top never
// shows it, and a line written for a folder that is then refused goes again.
// Every holding folder, new or old, holds a how-to file that tells whoever
// holds the drive how to bring the folders back without the program; the
// file is written without ever following a link planted under its name.
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>
#include <QFileInfo>
#include <memory>

#include "hiding/holdingcheck.h"
#include "hiding/journal.h"
#include "tests/hidingfixture.h"
#include "tests/support/drive.h"

namespace bv {
namespace {

using test::HidingTest;
using test::ReadAll;

const QByteArray kHoldingName = "Backup6271395048";

// What happened in one folder, in the order it happened. Read after the
// command has returned: the kernel queues each event as the change is made.
class FolderWatch {
public:
    explicit FolderWatch(const QString& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0)
            ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(),
                                IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
    }
    ~FolderWatch() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    struct Event {
        uint32_t mask;
        QByteArray name;
    };
    std::vector<Event> Events() const {
        std::vector<Event> events;
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                events.push_back({e->mask, e->len ? QByteArray(e->name) : QByteArray()});
                at += ssize_t(sizeof(inotify_event)) + e->len;
            }
        }
        return events;
    }

private:
    int fd_;
};

// Where in `events` the first one of `name` with a bit of `mask` stands; -1
// when there is none.
qsizetype FirstOf(const std::vector<FolderWatch::Event>& events, const QByteArray& name,
                  uint32_t mask) {
    for (size_t i = 0; i < events.size(); ++i)
        if (events[i].name == name && (events[i].mask & mask)) return qsizetype(i);
    return -1;
}

enum class DriveKind { Home, Tmpfs, ExfatStick };

struct DriveCase {
    const char* name;
    DriveKind kind;
};

void PrintTo(const DriveCase& c, std::ostream* os) {
    *os << c.name;
}

// The drive a case hides on: the test's home, a tmpfs, or an exFAT stick
// through FUSE (the last two need root, and skip without it).
class NewHoldingTest : public HidingTest, public ::testing::WithParamInterface<DriveCase> {
protected:
    // The drive's top, or empty with `why` set when it cannot be had here.
    QString Top(QString& why) {
        switch (GetParam().kind) {
            case DriveKind::Home:
                return home.Home();
            case DriveKind::Tmpfs:
                tmpfs =
                    std::make_unique<test::MountedDrive>(home.Home() + QStringLiteral("/../drive"));
                if (!tmpfs->Mounted())
                    why = QStringLiteral("cannot mount a tmpfs here (needs root)");
                return tmpfs->Mounted() ? QFileInfo(tmpfs->Root()).canonicalFilePath() : QString();
            case DriveKind::ExfatStick:
                stick =
                    std::make_unique<test::ExfatStick>(home.Home() + QStringLiteral("/Stick"),
                                                       home.Home() + QStringLiteral("/stick.img"));
                if (!stick->Mounted()) why = QStringLiteral("no exFAT stick: ") + stick->Why();
                return stick->Mounted() ? stick->Root() : QString();
        }
        return QString();
    }

    std::unique_ptr<test::MountedDrive> tmpfs;
    std::unique_ptr<test::ExfatStick> stick;
};

#define TOP_OR_SKIP(top)           \
    QString why_;                  \
    const QString top = Top(why_); \
    if (top.isEmpty()) GTEST_SKIP() << why_.toStdString()

TEST_P(NewHoldingTest, TheHiddenLineIsWrittenBeforeTheHoldingFolderIsMade) {
    TOP_OR_SKIP(top);
    const QString mine = top + QStringLiteral("/Mine");
    ASSERT_TRUE(QDir().mkpath(mine));
    const FolderWatch watch(top);

    Hide(mine, 3);
    ASSERT_TRUE(Succeeded());
    const std::vector<FolderWatch::Event> events = watch.Events();
    const qsizetype listed = FirstOf(events, ".hidden", IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
    const qsizetype made = FirstOf(events, kHoldingName, IN_CREATE);
    ASSERT_GE(made, 0) << "the holding folder was not seen being made";
    ASSERT_GE(listed, 0) << "the .hidden list was not seen being written";
    EXPECT_LT(listed, made) << "the holding folder appeared before its .hidden line";
    EXPECT_EQ(ReadAll(top + QStringLiteral("/.hidden")), kHoldingName + '\n');
}

TEST_P(NewHoldingTest, ANewHoldingFolderHoldsTheHowToFile) {
    TOP_OR_SKIP(top);
    const QString mine = top + QStringLiteral("/Mine");
    ASSERT_TRUE(QDir().mkpath(mine));

    Hide(mine, 3);
    ASSERT_TRUE(Succeeded());
    const QString howTo = top + QLatin1Char('/') + kHoldingName + QStringLiteral("/") +
                          QStringLiteral("How to bring these folders back.txt");
    const QByteArray text = ReadAll(howTo);
    EXPECT_TRUE(QFileInfo(howTo).isFile() && !QFileInfo(howTo).isSymLink());
    EXPECT_TRUE(text.contains(QFile::encodeName(journal::FileName))) << text.toStdString();
    EXPECT_TRUE(text.contains("mv \"")) << text.toStdString();
    // The folder's own line is all the journal holds: the how-to file is no entry.
    EXPECT_EQ(journal::ReadLines(top + QLatin1Char('/') + kHoldingName).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Drives, NewHoldingTest,
                         ::testing::Values(DriveCase{"Home", DriveKind::Home},
                                           DriveCase{"Tmpfs", DriveKind::Tmpfs},
                                           DriveCase{"ExfatStick", DriveKind::ExfatStick}),
                         [](const auto& info) { return std::string(info.param.name); });

// Something takes the holding folder's name in the instant between its line
// and its making: the hide is refused, and only the line it added goes.
struct RefusedCase {
    const char* name;
    QByteArray listBefore;  // the home's .hidden before the hide; empty: none
    QByteArray listAfter;   // and after it; empty: none
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedHoldingTest : public HidingTest, public ::testing::WithParamInterface<RefusedCase> {
protected:
    ~RefusedHoldingTest() override { SetBeforeHoldingMadeHook({}); }
};

TEST_P(RefusedHoldingTest, TheLineAddedForARefusedHoldingFolderGoesAgain) {
    const RefusedCase& c = GetParam();
    const QString list = home.Home() + QStringLiteral("/.hidden");
    if (!c.listBefore.isEmpty()) home.MakeFile(QStringLiteral(".hidden"), c.listBefore);
    const QString mine = home.MakeFolder(QStringLiteral("Mine"));
    const QString elsewhere = home.MakeFolder(QStringLiteral("Elsewhere"));
    SetBeforeHoldingMadeHook([&](const QString& holding) { QFile::link(elsewhere, holding); });

    Hide(mine, 3);
    EXPECT_TRUE(Failed());
    EXPECT_TRUE(QFileInfo(mine).isDir());
    EXPECT_TRUE(QFileInfo(Holding()).isSymLink());
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
    EXPECT_EQ(QFileInfo::exists(list), !c.listAfter.isEmpty());
    if (!c.listAfter.isEmpty()) {
        EXPECT_EQ(ReadAll(list), c.listAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, RefusedHoldingTest,
    ::testing::Values(RefusedCase{"NoListBefore", {}, {}},
                      RefusedCase{"OtherLinesStay", "Music\nPhotos\n", "Music\nPhotos\n"},
                      RefusedCase{"ALineThatWasThereStays", "Music\nBackup6271395048\n",
                                  "Music\nBackup6271395048\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A holding folder made before the how-to file existed gets one at the next
// hide into it; whatever stands under its name is left as it is and never
// written through, and the hide goes on.
struct OldHoldingCase {
    const char* name;
    enum { Nothing, DanglingLink, LinkToAFile, AFolder } planted;
};

void PrintTo(const OldHoldingCase& c, std::ostream* os) {
    *os << c.name;
}

class OldHoldingTest : public HidingTest, public ::testing::WithParamInterface<OldHoldingCase> {};

TEST_P(OldHoldingTest, TheNextHideLeavesTheHowToFileWithoutFollowingALink) {
    const OldHoldingCase& c = GetParam();
    MakePrivateFolder(Holding());
    const QString howTo = Holding() + QStringLiteral("/How to bring these folders back.txt");
    const QString target = home.Home() + QStringLiteral("/target.txt");
    switch (c.planted) {
        case OldHoldingCase::Nothing:
            break;
        case OldHoldingCase::DanglingLink:
            ASSERT_TRUE(QFile::link(target, howTo));
            break;
        case OldHoldingCase::LinkToAFile:
            home.MakeFile(QStringLiteral("target.txt"), "theirs");
            ASSERT_TRUE(QFile::link(target, howTo));
            break;
        case OldHoldingCase::AFolder:
            ASSERT_TRUE(QDir().mkpath(howTo));
            break;
    }
    const QString mine = home.MakeFolder(QStringLiteral("Mine"));

    Hide(mine, 3);
    EXPECT_TRUE(Succeeded());
    EXPECT_TRUE(boxes.calls.empty());
    const QFileInfo info(howTo);
    switch (c.planted) {
        case OldHoldingCase::Nothing:
            EXPECT_TRUE(info.isFile() && !info.isSymLink());
            EXPECT_TRUE(ReadAll(howTo).contains(QFile::encodeName(journal::FileName)));
            break;
        case OldHoldingCase::DanglingLink:
            EXPECT_TRUE(info.isSymLink());
            EXPECT_FALSE(QFileInfo::exists(target));
            break;
        case OldHoldingCase::LinkToAFile:
            EXPECT_TRUE(info.isSymLink());
            EXPECT_EQ(ReadAll(target), "theirs");
            break;
        case OldHoldingCase::AFolder:
            EXPECT_TRUE(info.isDir() && QDir(howTo).isEmpty());
            break;
    }
    // Only the program's own files besides the entry: no temporary is left.
    const QStringList names = QDir(Holding()).entryList(QDir::AllEntries | QDir::Hidden |
                                                        QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names)
        EXPECT_TRUE(name == QStringLiteral("Folder3") || name == journal::FileName ||
                    name == QStringLiteral(".trackerignore") ||
                    name == QStringLiteral("How to bring these folders back.txt"))
            << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Planted, OldHoldingTest,
    ::testing::Values(OldHoldingCase{"NothingThere", OldHoldingCase::Nothing},
                      OldHoldingCase{"DanglingLink", OldHoldingCase::DanglingLink},
                      OldHoldingCase{"LinkToAFile", OldHoldingCase::LinkToAFile},
                      OldHoldingCase{"AFolder", OldHoldingCase::AFolder}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bv
