// SPDX-License-Identifier: GPL-3.0-or-later
// A hide from the main window leaves no thumbnail of what it hid, and the
// holding folder it makes is kept out of desktop search.
#include <QUrl>

#include "platform/widgets/pickers.h"

#include "tests/support/files.h"
#include "tests/support/recentfiles.h"
#include "tests/support/thumbnail.h"
#include "tests/uifixture.h"

namespace bv {
namespace {

class HiddenTracesTest : public test::UiTest {
protected:
    // One thumbnail for a file in the folder; returns the thumbnail's path.
    QString ThumbnailOf(const QString& file) {
        const QString dir = home.Home() + QStringLiteral("/.cache/thumbnails/normal/");
        QDir().mkpath(dir);
        const QString path = dir + QFileInfo(file).fileName() + QStringLiteral(".png");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(test::ThumbnailPng(QString::fromLatin1(QUrl::fromLocalFile(file).toEncoded())));
        return path;
    }
};

TEST_F(HiddenTracesTest, HideSelectedAndHideAllForgetTheirThumbnails) {
    const QString one = AddFolder(1, QStringLiteral("Photos"));
    const QString two = AddFolder(2, QStringLiteral("Work/Scans"));
    const QString three = AddFolder(3, QStringLiteral("Music"));
    const QString thumbOne = ThumbnailOf(one + QStringLiteral("/a.jpg"));
    const QString thumbTwo = ThumbnailOf(two + QStringLiteral("/b.jpg"));
    const QString thumbThree = ThumbnailOf(three + QStringLiteral("/c.jpg"));
    const QString thumbElsewhere = ThumbnailOf(home.Home() + QStringLiteral("/Work/d.jpg"));

    Open();
    Select(0);
    form->HideSelected();
    ASSERT_EQ(Status(1), 1);
    EXPECT_FALSE(QFileInfo::exists(thumbOne));
    EXPECT_TRUE(QFileInfo::exists(thumbTwo));

    form->HideAll();
    ASSERT_EQ(Status(2), 1);
    ASSERT_EQ(Status(3), 1);
    EXPECT_FALSE(QFileInfo::exists(thumbTwo));
    EXPECT_FALSE(QFileInfo::exists(thumbThree));
    EXPECT_TRUE(QFileInfo::exists(thumbElsewhere));

    // The holding folder the first hide made is out of desktop search.
    const QString holding = home.Home() + QStringLiteral("/Backup6271395048");
    EXPECT_TRUE(QFileInfo(holding + QStringLiteral("/.trackerignore")).isFile());
    QFile baloo(home.Home() + QStringLiteral("/.config/baloofilerc"));
    ASSERT_TRUE(baloo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(baloo.readAll().contains("exclude folders=" + QFile::encodeName(holding) + "/\n"));
    ExpectListFollowsDisk();
}

// Add is a door into hiding like the others: it cleans the same traces.
TEST_F(HiddenTracesTest, AddForgetsTheThumbnailsAndRecentFilesOfWhatItHid) {
    const QString folder = home.MakeFolder(QStringLiteral("Letters"));
    const QString thumb = ThumbnailOf(folder + QStringLiteral("/a.jpg"));
    const QString thumbElsewhere = ThumbnailOf(home.Home() + QStringLiteral("/Letters2/b.jpg"));
    const QString kept = home.Home() + QStringLiteral("/Letters2/b.odt");
    ASSERT_TRUE(test::WriteRecentFiles(home.Home(), {folder + QStringLiteral("/a.odt"), kept}));

    Open();
    shell::SetFolderPicker([folder](const QString&) { return folder; });
    form->AddFolder();
    ASSERT_EQ(Status(1), 1);
    EXPECT_FALSE(QFileInfo::exists(thumb));
    EXPECT_TRUE(QFileInfo::exists(thumbElsewhere));
    EXPECT_EQ(test::ReadAll(test::RecentFilesPath(home.Home())), test::RecentFilesText({kept}));
}

}  // namespace
}  // namespace bv
