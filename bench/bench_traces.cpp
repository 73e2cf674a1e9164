// SPDX-License-Identifier: GPL-3.0-or-later
// What cleaning the desktop's caches after a hide costs: a thumbnail cache of
// 10,000 pictures (1,000 of them of files in the hidden folders) and a recent
// files list of 1,000 entries, against the floor of listing and opening every
// thumbnail once.
// With "--keep-out-of-search <folder>" it only marks that folder as a new
// holding folder is marked (bench/indexers.sh asks the indexers about it).
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QUrl>
#include <algorithm>
#include <vector>

#include "bench/benchutil.h"
#include "platform/traces.h"
#include "tests/support/thumbnail.h"

namespace {

constexpr int kThumbnails = 10000, kInside = 1000, kRecent = 1000;

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

QString UriOf(const QString& path) {
    return QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
}

// The cache as it stands before a hide: every thumbnail, and the recent list.
void Fill(const QString& home, const QStringList& hidden) {
    const QString dir = home + QStringLiteral("/.cache/thumbnails/normal/");
    QDir().mkpath(dir);
    for (int i = 0; i < kThumbnails; ++i) {
        const QString name = QStringLiteral("%1.png").arg(i);
        if (QFile::exists(dir + name)) continue;
        const QString folder = i < kInside ? hidden[i % hidden.size()]
                                           : home + QStringLiteral("/Pictures/Album%1").arg(i % 50);
        WriteFile(dir + name, bv::test::ThumbnailPng(
                                  UriOf(folder + QStringLiteral("/photo%1.jpg").arg(i)), true));
    }
    QByteArray xbel = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel version=\"1.0\">\n";
    for (int i = 0; i < kRecent; ++i) {
        const QString folder = i % 10 == 0 ? hidden[i % hidden.size()]
                                           : home + QStringLiteral("/Documents/Work%1").arg(i);
        xbel += "  <bookmark href=\"" + UriOf(folder + QStringLiteral("/file.odt")).toUtf8() +
                "\" added=\"2026-12-01T10:00:00Z\"/>\n";
    }
    QDir().mkpath(home + QStringLiteral("/.local/share"));
    WriteFile(home + QStringLiteral("/.local/share/recently-used.xbel"), xbel + "</xbel>\n");
}

// The floor: list the cache and open and read the head of every thumbnail.
void ListAndOpen(const QString& home) {
    const QByteArray dir = QFile::encodeName(home + QStringLiteral("/.cache/thumbnails/normal"));
    DIR* d = ::opendir(dir.constData());
    char head[64];
    while (const dirent* e = ::readdir(d)) {
        const int fd = ::openat(::dirfd(d), e->d_name, O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        (void)!::read(fd, head, sizeof head);
        ::close(fd);
    }
    ::closedir(d);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // For bench/indexers.sh: marks one holding folder the way a hide does.
    if (argc == 3 && QByteArray(argv[1]) == "--keep-out-of-search") {
        bv::traces::KeepOutOfSearch(QFile::decodeName(argv[2]));
        return 0;
    }
    bv::bench::ScratchHome scratch;
    const QString home = scratch.Home();
    QStringList hidden;
    for (int i = 0; i < 10; ++i) hidden << home + QStringLiteral("/Private/Folder%1").arg(i);

    std::vector<double> clean, floor;
    bv::traces::Removed removed;
    for (int run = 0; run < 5; ++run) {
        Fill(home, hidden);
        floor.push_back(bv::bench::SecondsPerCall(1, [&] { ListAndOpen(home); }));
        clean.push_back(
            bv::bench::SecondsPerCall(1, [&] { removed = bv::traces::ForgetFolders(hidden); }));
    }
    std::printf("thumbnails %d (%d removed), recent entries %d (%d removed), 10 folders\n",
                kThumbnails, removed.thumbnails, kRecent, removed.recentEntries);
    bv::bench::Report("trace removal after a hide (median of 5)", bv::bench::Median(clean));
    bv::bench::Report("floor: list the cache, open and read each head", bv::bench::Median(floor));
    return 0;
}
