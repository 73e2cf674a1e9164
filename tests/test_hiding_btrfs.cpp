// SPDX-License-Identifier: GPL-3.0-or-later
// Folders inside a btrfs subvolume that is not mounted on its own (as Fedora
// and openSUSE make them): hidden by a rename into the holding folder at the
// subvolume's top, and found there by the repair and by Resume All, though
// no mount table names the subvolume. The home's other folders keep the
// home's holding folder.
#include <gmock/gmock.h>
#include <QDir>
#include <QFileInfo>

#include "hiding/repair.h"
#include "hiding/resume.h"
#include "platform/paths.h"
#include "tests/hidingfixture.h"
#include "tests/support/drive.h"
#include "ui/hidingtexts.h"

namespace bv {
namespace {

using test::HidingTest;
using test::InodeOf;
using test::ReadAll;
using ::testing::UnorderedElementsAre;

// 7 December 2026, 09:05:03: the stamp "2026127953".
const QDateTime kWhen(QDate(2026, 12, 7), QTime(9, 5, 3));
const QString kResumeName = QStringLiteral("Brackenvale_Resume_2026127953");

class SubvolumeTest : public HidingTest {
protected:
    void SetUp() override {
        if (!btrfs.Why().isEmpty()) GTEST_SKIP() << "no btrfs home: " << btrfs.Why().toStdString();
        list = QStringLiteral("list-of-ann");
    }

    // A folder below the btrfs home with a file naming it.
    QString MakeFolder(const QString& relative) const {
        const QString folder = btrfs.Home() + QLatin1Char('/') + relative;
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/file.txt"));
        if (file.open(QIODevice::WriteOnly)) file.write(relative.toUtf8());
        return folder;
    }

    test::BtrfsHome btrfs{home.Home() + QStringLiteral("/Btrfs"),
                          home.Home() + QStringLiteral("/../btrfs.img")};
};

TEST_F(SubvolumeTest, AFolderIsHiddenAndUnhiddenByARenameAtTheTopOfItsSubvolume) {
    const QString sub = btrfs.Subvolume();
    struct Case {
        QString relative;
        int key;
        QString holding;
    };
    const Case cases[] = {
        {QStringLiteral("Sub/Photos"), 1, sub + QStringLiteral("/Backup6271395048")},
        {QStringLiteral("Sub/Deep/Inner/Letters"), 2, sub + QStringLiteral("/Backup6271395048")},
        {QStringLiteral("Work"), 3, btrfs.Home() + QStringLiteral("/Backup6271395048")}};
    std::vector<ino_t> inodes;
    for (const Case& c : cases) {
        const QString folder = MakeFolder(c.relative);
        inodes.push_back(InodeOf(folder));
        Hide(folder, c.key);
        EXPECT_TRUE(Succeeded()) << c.relative;
        const QString entry = c.holding + QStringLiteral("/Folder") + QString::number(c.key);
        // Moved whole by a rename: the same folder under the entry's name.
        EXPECT_EQ(InodeOf(entry), inodes.back()) << c.relative;
        EXPECT_EQ(ReadAll(entry + QStringLiteral("/file.txt")), c.relative.toUtf8());
        EXPECT_FALSE(QFile::exists(folder)) << c.relative;
    }
    EXPECT_FALSE(QFile::exists(btrfs.Home() + QStringLiteral("/Backup6271395048/Folder1")));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const QString folder = btrfs.Home() + QLatin1Char('/') + cases[i].relative;
        Unhide(folder, cases[i].key);
        EXPECT_TRUE(Succeeded()) << cases[i].relative;
        EXPECT_EQ(InodeOf(folder), inodes[i]) << cases[i].relative;
    }
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(SubvolumeTest, TheRepairAndResumeAllFindTheHoldingFolderAtTheSubvolumesTop) {
    const QString sub = btrfs.Subvolume();
    const QString photos = MakeFolder(QStringLiteral("Sub/Photos"));
    const QString work = MakeFolder(QStringLiteral("Work"));
    Hide(photos, 1);
    ASSERT_TRUE(Succeeded());
    Hide(work, 2);
    ASSERT_TRUE(Succeeded());

    // A list that lost its rows takes both folders in again from their journals.
    EXPECT_THAT(PlanRepair({}, list).report.relisted, UnorderedElementsAre(photos, work));

    const std::vector<FolderRow> rows = {Row(1, photos), Row(2, work)};
    ResumeContext context;
    context.now = [] { return kWhen; };
    context.rows = rows;
    context.rowsRead = true;
    context.list = list;
    QStringList failures;
    context.failed = [&](const ResumeFailure& failure) { failures << ResumeFailureText(failure); };
    const QString subResume = sub + QLatin1Char('/') + kResumeName;
    const QString homeResume = btrfs.Home() + QLatin1Char('/') + kResumeName;
    EXPECT_THAT(ResumeAllDrives(context, paths::Drives()),
                UnorderedElementsAre(subResume, homeResume));
    EXPECT_EQ(ReadAll(subResume + QStringLiteral("/Folder1/file.txt")), "Sub/Photos");
    EXPECT_EQ(ReadAll(homeResume + QStringLiteral("/Folder2/file.txt")), "Work");
    EXPECT_FALSE(QFile::exists(sub + QStringLiteral("/Backup6271395048")));

    // Stopped before the list let go of them, the repair finishes the resume.
    const QStringList resumed = PlanRepair(rows, list).report.resumed;
    ASSERT_EQ(resumed.size(), 2) << resumed.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(resumed.filter(subResume + QStringLiteral("/Folder1")).size(), 1);
    EXPECT_EQ(resumed.filter(homeResume + QStringLiteral("/Folder2")).size(), 1);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(boxes.calls.empty());
}

}  // namespace
}  // namespace bv
