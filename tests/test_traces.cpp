// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop remembers of hidden files: thumbnails, recent-file lists
// and search indexers, in a home of the test's own.
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QUrl>
#include <functional>

#include "platform/traces.h"
#include "tests/support/testhome.h"
#include "tests/support/thumbnail.h"

namespace bv {
namespace {

using test::TempHome;

// Returns the marker "<missing>" when the file cannot be opened, so comparing a file that was
// never written, or was deleted, against expected bytes fails and shows why, instead of matching
// an empty file.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Creates the parent folders first, then truncates and writes. The mode defaults to 0600 and is
// applied with chmod after the file is closed, so the file ends with exactly that mode whatever
// the umask was when it was created.
void Write(const QString& path, const QByteArray& text, int mode = 0600) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    f.close();
    ::chmod(QFile::encodeName(path).constData(), mode);
}

// Percent-encodes the local path into a file URI, so spaces and non-ASCII letters appear as
// escapes ("a b.jpg" becomes "a%20b.jpg"), the way the desktop's lists store them.
QString Uri(const QString& path) {
    return QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
}

// Each test gets a home of its own from TempHome, and every cache and data path below is built
// from it, so the functions under test never touch the real user's files.
class TracesTest : public ::testing::Test {
protected:
    QString Home() const { return home.Home(); }
    QString Photos() const { return Home() + QStringLiteral("/Photos"); }
    QString Cache() const { return Home() + QStringLiteral("/.cache/thumbnails/"); }
    QString Data() const { return Home() + QStringLiteral("/.local/share/"); }

    // Puts a PNG carrying the given URI at the path relative to the thumbnail cache. The flag is
    // passed through to test::ThumbnailPng as given.
    void Thumbnail(const QString& relative, const QString& uri, bool plain = false) {
        Write(Cache() + relative, test::ThumbnailPng(uri, plain));
    }
    // Collects whatever is left in the normal, large and failed-thumbnail folders as
    // "folder/name", so one set comparison checks all three folders together.
    QSet<QString> Thumbnails() const {
        QSet<QString> left;
        for (const QString& size : {QStringLiteral("normal"), QStringLiteral("large"),
                                    QStringLiteral("fail/gnome-thumbnail-factory")})
            for (const QString& name : QDir(Cache() + size).entryList(QDir::Files))
                left.insert(size + QLatin1Char('/') + name);
        return left;
    }

    TempHome home;
};

TEST_F(TracesTest, ThumbnailsOfFilesUnderTheFolderGoTheRestStay) {
    // A URI with escapes, the folder itself, a folder whose name continues
    // the hidden one's, and thumbnails without a URI or that are no PNG.
    Thumbnail(QStringLiteral("normal/a.png"), Uri(Photos() + QStringLiteral("/a.jpg")), true);
    // The URI is written by hand with %20 and %C3%A9 escapes. It only matches the hidden folder if
    // its escapes are decoded before it is compared with the path.
    Thumbnail(QStringLiteral("large/b.png"),
              QStringLiteral("file://") + Home() + QStringLiteral("/Photos/sub%20dir/b%C3%A9.jpg"));
    // A thumbnail of the hidden folder itself also counts as under the folder.
    Thumbnail(QStringLiteral("normal/c.png"), Uri(Photos()));
    Thumbnail(QStringLiteral("fail/gnome-thumbnail-factory/d.png"),
              Uri(Photos() + QStringLiteral("/broken.raw")));
    // "Photos2" begins with the same letters as "Photos" but is a different folder, so the match
    // has to end at a path separator.
    Thumbnail(QStringLiteral("normal/e.png"), Uri(Home() + QStringLiteral("/Photos2/e.jpg")), true);
    Thumbnail(QStringLiteral("normal/f.png"), Uri(Home() + QStringLiteral("/Other/f.jpg")));
    Thumbnail(QStringLiteral("normal/g.png"), QString());
    Thumbnail(QStringLiteral("normal/h.png"), QStringLiteral("smb://host") + Photos());
    Write(Cache() + QStringLiteral("normal/i.png"), "not a picture " + QFile::encodeName(Photos()));

    // Of the nine files, only a, b, c and d point inside Photos. e is in Photos2, f is elsewhere,
    // g has no URI, h is not a file URI and i is not a PNG, which leaves five.
    const traces::Removed removed = traces::ForgetFolders({Photos()});
    EXPECT_EQ(removed.thumbnails, 4);
    EXPECT_EQ(Thumbnails(),
              (QSet<QString>{QStringLiteral("normal/e.png"), QStringLiteral("normal/f.png"),
                             QStringLiteral("normal/g.png"), QStringLiteral("normal/h.png"),
                             QStringLiteral("normal/i.png")}));
}

TEST_F(TracesTest, RecentFilesLoseTheirEntriesUnderTheFolderAndKeepEveryOtherByte) {
    auto bookmark = [](const QString& uri) {
        return QByteArray("  <bookmark href=\"") + uri.toUtf8() +
               "\" added=\"2026-12-01T10:00:00Z\" modified=\"2026-12-01T10:00:00Z\" "
               "visited=\"2026-12-01T10:00:00Z\">\n"
               "    <info>\n"
               "      <metadata owner=\"http://freedesktop.org\">\n"
               "        <mime:mime-type type=\"image/jpeg\"/>\n"
               "        <bookmark:applications>\n"
               "          <bookmark:application name=\"Eye of GNOME\" exec=\"&apos;eog %u&apos;\" "
               "modified=\"2026-12-01T10:00:00Z\" count=\"1\"/>\n"
               "        </bookmark:applications>\n"
               "      </metadata>\n"
               "    </info>\n"
               "  </bookmark>\n";
    };
    const QByteArray head =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<xbel version=\"1.0\"\n"
        "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
        "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
        ">\n";
    const QByteArray other = bookmark(Uri(Home() + QStringLiteral("/Photos2/été.jpg")));
    const QByteArray foreign = "  <x:own xmlns:x=\"urn:other\" note=\"kept as is\"/>\n";
    const QByteArray tail = "</xbel>";
    // Three entries point into Photos: "a b.jpg", the bare folder and sub/c.jpg. The Photos2 entry
    // and the element from another namespace must survive byte for byte, so the expected file is
    // just the pieces that are kept, joined in their order.
    const QByteArray before = head + bookmark(Uri(Photos() + QStringLiteral("/a b.jpg"))) + other +
                              foreign + "  <bookmark href=\"" + Uri(Photos()).toUtf8() + "\"/>\n" +
                              bookmark(Uri(Photos() + QStringLiteral("/sub/c.jpg"))) + tail;
    const QString file = Data() + QStringLiteral("recently-used.xbel");
    Write(file, before, 0640);

    const traces::Removed removed = traces::ForgetFolders({Photos()});
    EXPECT_EQ(removed.recentEntries, 3);
    EXPECT_EQ(ReadAll(file), head + other + foreign + tail);
    // Qt's permission flags use one hex digit per class, in the same layout as the octal mode, so
    // 0x0640 is read-write for the user and read for the group. The mask drops the separate owner
    // digit, and the check shows the rewrite kept the file's 0640 mode.
    EXPECT_EQ(QFileInfo(file).permissions() & 0x0777, QFileDevice::Permissions(0x0640));

    // Nothing to remove, or a file that is not well-formed: left as it was.
    const QByteArray kept = ReadAll(file);
    // A second run finds nothing to remove and leaves the file unchanged down to the byte.
    traces::ForgetFolders({Photos()});
    EXPECT_EQ(ReadAll(file), kept);
    // The closing </xbel> is missing, so the file is not well-formed. Its entry is not counted and
    // the file is not rewritten.
    const QByteArray broken = head + bookmark(Uri(Photos() + QStringLiteral("/a.jpg")));
    Write(file, broken);
    EXPECT_EQ(traces::ForgetFolders({Photos()}).recentEntries, 0);
    EXPECT_EQ(ReadAll(file), broken);
}

TEST_F(TracesTest, KdeRecentDocumentsUnderTheFolderGo) {
    const QString dir = Data() + QStringLiteral("RecentDocuments/");
    auto entry = [](const QByteArray& url) {
        return "[Desktop Entry]\nIcon=image-jpeg\nName=x\nType=Link\n" + url +
               "\nX-KDE-LastOpenedWith=gwenview\n";
    };
    // Three of these point into Photos: a by an encoded file URI, b through $HOME, which the [$e]
    // key expands, and c by the folder's plain path. d is in Photos2 and e is under /srv, so those
    // two stay.
    Write(dir + QStringLiteral("a.jpg.desktop"),
          entry("URL[$e]=" + Uri(Photos() + QStringLiteral("/a.jpg")).toUtf8()));
    Write(dir + QStringLiteral("b.jpg.desktop"), entry("URL[$e]=$HOME/Photos/b.jpg"));
    Write(dir + QStringLiteral("c.jpg.desktop"), entry("URL=" + QFile::encodeName(Photos())));
    Write(dir + QStringLiteral("d.jpg.desktop"), entry("URL[$e]=$HOME/Photos2/d.jpg"));
    Write(dir + QStringLiteral("e.jpg.desktop"), entry("URL[$e]=file:///srv/Photos/e.jpg"));

    EXPECT_EQ(traces::ForgetFolders({Photos()}).kdeRecent, 3);
    EXPECT_EQ(QDir(dir).entryList(QDir::Files),
              (QStringList{QStringLiteral("d.jpg.desktop"), QStringLiteral("e.jpg.desktop")}));
}

// In an empty home none of the caches exist. The counts are zero and no recently-used list is
// created.
TEST_F(TracesTest, MissingCachesAreNoError) {
    const traces::Removed removed = traces::ForgetFolders({Photos()});
    EXPECT_EQ(removed.thumbnails + removed.recentEntries + removed.kdeRecent, 0);
    EXPECT_FALSE(QFileInfo::exists(Data() + QStringLiteral("recently-used.xbel")));
}

// WithExcludedFolder works on the file's bytes only. It adds the folder, with a trailing slash, to
// the General group's exclude list, creating the group after any other groups with a blank line
// between them. It keeps other keys, their order and existing escapes such as "\\,", and adds
// nothing if the folder is already listed.
TEST(SearchIndex, KdeSearchExcludesTheFolderAndKeepsTheUsersSettings) {
    const QString folder = QStringLiteral("/home/ann/Backup6271395048");
    struct Case {
        const char* name;
        QByteArray before, after;
    } cases[] = {
        {"no settings yet", "", "[General]\nexclude folders=/home/ann/Backup6271395048/\n"},
        {"settings of other groups", "[Basic Settings]\nIndexing-Enabled=true\n",
         "[Basic Settings]\nIndexing-Enabled=true\n\n[General]\n"
         "exclude folders=/home/ann/Backup6271395048/\n"},
        {"folders excluded already",
         "[General]\ndbVersion=2\nexclude folders[$e]=$HOME/Music/,/mnt/a\\,b/\n"
         "folders[$e]=$HOME/\n\n[Other]\nx=1\n",
         "[General]\ndbVersion=2\nexclude folders[$e]=$HOME/Music/,/mnt/a\\,b/,"
         "/home/ann/Backup6271395048/\nfolders[$e]=$HOME/\n\n[Other]\nx=1\n"},
        {"ours there already", "[General]\nexclude folders=/home/ann/Backup6271395048/\n",
         "[General]\nexclude folders=/home/ann/Backup6271395048/\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(traces::WithExcludedFolder(c.before, folder), c.after) << c.name;

    // A path with the list's separator and a "$" is written so that it
    // reads back as itself.
    EXPECT_EQ(traces::WithExcludedFolder("[General]\nexclude folders[$e]=$HOME/a/\n",
                                         QStringLiteral("/mnt/x,$y")),
              "[General]\nexclude folders[$e]=$HOME/a/,/mnt/x\\,$$y/\n");
}

// KeepOutOfSearch both drops a .trackerignore file into the folder and lists the folder in
// baloofilerc. A second call must leave the config as it is, so repeated calls do not add the
// folder twice.
TEST(SearchIndex, AHoldingFolderIsMarkedForTrackerAndListedForBaloo) {
    TempHome home;
    const QString holding = home.MakeFolder(QStringLiteral("Backup6271395048"));
    const QString config = home.Home() + QStringLiteral("/.config/baloofilerc");
    Write(config, "[Basic Settings]\nIndexing-Enabled=false\n");
    traces::KeepOutOfSearch(holding);
    EXPECT_TRUE(QFileInfo(holding + QStringLiteral("/.trackerignore")).isFile());
    EXPECT_EQ(ReadAll(config),
              "[Basic Settings]\nIndexing-Enabled=false\n\n[General]\n"
              "exclude folders=" +
                  QFile::encodeName(holding) + "/\n");
    const QByteArray once = ReadAll(config);
    traces::KeepOutOfSearch(holding);
    EXPECT_EQ(ReadAll(config), once);
}

// The desktop's lists are written beside their place and renamed over it: a
// link planted at the place is replaced by the new file, its target left as
// it was.
TEST(SettingsFiles, ALinkAtTheirPlaceIsReplacedAndItsTargetLeftAlone) {
    TempHome home;
    const QString photos = home.Home() + QStringLiteral("/Photos");
    const QString holding = home.MakeFolder(QStringLiteral("Backup6271395048"));
    const QByteArray xbel =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel version=\"1.0\">\n"
        "  <bookmark href=\"" +
        Uri(photos + QStringLiteral("/a.jpg")).toUtf8() + "\"/>\n</xbel>";
    // Each case plants a symbolic link at the settings file's place, pointing at a target file. It
    // then runs the writer and checks three things: the target's bytes are unchanged, the place is
    // now a regular file, and the place holds the rewritten contents.
    const struct {
        const char* what;
        QString place;
        QByteArray before;
        QByteArray after;
        std::function<void()> write;
    } cases[] = {
        {"recently-used.xbel", home.Home() + QStringLiteral("/.local/share/recently-used.xbel"),
         xbel, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel version=\"1.0\">\n</xbel>",
         [&] { traces::ForgetFolders({photos}); }},
        {"baloofilerc", home.Home() + QStringLiteral("/.config/baloofilerc"), "[General]\nonly=1\n",
         "[General]\nexclude folders=" + QFile::encodeName(holding) + "/\nonly=1\n",
         [&] { traces::KeepOutOfSearch(holding); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString target = home.Home() + QStringLiteral("/elsewhere-") + QLatin1String(c.what);
        Write(target, c.before);
        QDir().mkpath(QFileInfo(c.place).path());
        // The link needs its parent folder to exist, which is why the folder is made just above.
        ASSERT_TRUE(QFile::link(target, c.place));
        c.write();
        EXPECT_EQ(ReadAll(target), c.before);
        EXPECT_FALSE(QFileInfo(c.place).isSymLink());
        EXPECT_EQ(ReadAll(c.place), c.after);
    }
}

}  // namespace
}  // namespace bv
