// SPDX-License-Identifier: GPL-3.0-or-later
// The thumbnail cache and KDE's recent documents, and the one entry point
// that cleans every cache after a hide.
//
// Thumbnailers keep one PNG per file in $XDG_CACHE_HOME/thumbnails/<size>/
// (and fail/<program>/ for files that could not be thumbnailed), named after
// the MD5 of the file's URI and holding that URI in its "Thumb::URI" text
// chunk. The name cannot be worked out without walking the hidden folder, so
// the URI inside each file is read instead: only the chunk headers, never
// the picture.
#include "platform/traces.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/error.h"
#include "platform/writefile.h"

namespace bv::traces {
namespace {

quint32 BigEndian(const unsigned char* p) {
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

// Reads a file's bytes from the start once, then further only when a chunk
// lies beyond: thumbnailers write the text chunks right after the header, so
// one read answers nearly every file.
class FileBytes {
public:
    explicit FileBytes(int fd) : fd_(fd) { Fill(4096); }
    // `size` bytes at `at`; false when the file is shorter.
    bool Get(off_t at, size_t size, char* out) {
        if (at + off_t(size) > off_t(bytes_.size()) && !Fill(size_t(at) + size)) return false;
        std::memcpy(out, bytes_.constData() + at, size);
        return true;
    }

private:
    bool Fill(size_t upTo) {
        while (size_t(bytes_.size()) < upTo) {
            const size_t want = std::max<size_t>(upTo - size_t(bytes_.size()), 4096);
            const qsizetype old = bytes_.size();
            bytes_.resize(old + qsizetype(want));
            const ssize_t n = ::pread(fd_, bytes_.data() + old, want, off_t(old));
            bytes_.resize(old + std::max<ssize_t>(n, 0));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
        }
        return true;
    }

    int fd_;
    QByteArray bytes_;
};

// The text of a tEXt, zTXt or iTXt chunk whose keyword is given (PNG's own
// layouts; zTXt and a compressed iTXt hold a zlib stream); nothing for
// another keyword.
std::optional<QByteArray> ChunkText(const QByteArray& type, const QByteArray& data,
                                    const QByteArray& key) {
    if (!data.startsWith(key + '\0')) return std::nullopt;
    QByteArray value = data.mid(key.size() + 1);
    bool compressed = type == "zTXt";
    if (type == "zTXt") {
        value = value.mid(1);  // the compression method
    } else if (type == "iTXt") {
        // Compression flag and method, then language and translated
        // keyword, each ended by a zero byte.
        if (value.size() < 2) return std::nullopt;
        compressed = value[0] != '\0';
        value = value.mid(2);
        for (int skip = 0; skip < 2; ++skip) {
            const qsizetype zero = value.indexOf('\0');
            if (zero < 0) return std::nullopt;
            value = value.mid(zero + 1);
        }
    }
    if (!compressed) return value;
    // qUncompress wants the length in front; a URI is far below this one.
    static const char kLength[4] = {0, 1, 0, 0};
    return qUncompress(QByteArray(kLength, 4) + value);
}

// The "Thumb::URI" of a thumbnail; empty when it has none or is no PNG.
QByteArray ThumbnailUri(int fd) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    FileBytes file(fd);
    unsigned char head[8];
    if (!file.Get(0, 8, reinterpret_cast<char*>(head)) || std::memcmp(head, signature, 8) != 0)
        return {};
    static const QByteArray key("Thumb::URI");
    off_t at = 8;
    for (int chunk = 0; chunk < 4096; ++chunk) {
        if (!file.Get(at, 8, reinterpret_cast<char*>(head))) return {};
        const quint32 length = BigEndian(head);
        const QByteArray type(reinterpret_cast<const char*>(head + 4), 4);
        if (type == "IEND" || length > (1u << 24)) return {};
        if ((type == "tEXt" || type == "zTXt" || type == "iTXt") && length > quint32(key.size()) &&
            length < 65536) {
            QByteArray data(int(length), '\0');
            if (!file.Get(at + 8, length, data.data())) return {};
            if (const std::optional<QByteArray> text = ChunkText(type, data, key)) return *text;
        }
        at += off_t(length) + 12;  // length, type, data, CRC
    }
    return {};
}

// Removes the thumbnails in one folder whose URI lies under the folders.
int ForgetThumbnailsIn(const QString& folder, const FolderSet& folders) {
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) return 0;
    int removed = 0;
    while (const dirent* e = ::readdir(dir)) {
        if (e->d_name[0] == '.') continue;
        // Never blocked by a pipe put in the cache.
        const int fd =
            ::openat(::dirfd(dir), e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st;
        QByteArray uri;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) uri = ThumbnailUri(fd);
        ::close(fd);
        const std::optional<QByteArray> path = LocalPathOfUri(uri);
        if (path && folders.Contains(*path) && ::unlinkat(::dirfd(dir), e->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

int ForgetThumbnails(const FolderSet& folders) {
    int removed = 0;
    const QString home = QDir::homePath();
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // The old place before the cache folder came in is still read by some.
    for (const QString& root :
         {cache + QStringLiteral("/thumbnails"), home + QStringLiteral("/.thumbnails")}) {
        const QDir sizes(root);
        for (const QString& size : sizes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString folder = root + QLatin1Char('/') + size;
            if (size != QLatin1String("fail")) {
                removed += ForgetThumbnailsIn(folder, folders);
                continue;
            }
            for (const QString& program : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                removed += ForgetThumbnailsIn(folder + QLatin1Char('/') + program, folders);
        }
    }
    return removed;
}

// KDE programs keep one desktop file per recent document in RecentDocuments,
// its "URL" key naming the document (a path or a file URI; "$HOME" expanded
// when the key is marked [$e]).
int ForgetKdeRecent(const FolderSet& folders) {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                        QStringLiteral("/RecentDocuments");
    int removed = 0;
    for (const QString& name : QDir(dir).entryList({QStringLiteral("*.desktop")}, QDir::Files)) {
        const QString file = dir + QLatin1Char('/') + name;
        QFile f(file);
        if (f.size() > 65536 || !f.open(QIODevice::ReadOnly)) continue;
        const QByteArray text = f.readAll();
        f.close();
        bool under = false;
        for (const QByteArray& line : text.split('\n')) {
            const qsizetype equals = line.indexOf('=');
            if (equals < 0) continue;
            const QByteArray key = line.left(equals).trimmed();
            if (key != "URL" && key != "URL[$e]") continue;
            QByteArray value = line.mid(equals + 1).trimmed();
            if (key == "URL[$e]" && value.startsWith("$HOME"))
                value = QFile::encodeName(QDir::homePath()) + value.mid(5);
            const std::optional<QByteArray> path =
                value.startsWith('/') ? std::optional<QByteArray>(value) : LocalPathOfUri(value);
            under = under || (path && folders.Contains(*path));
        }
        if (under && QFile::remove(file)) ++removed;
    }
    return removed;
}

int ForgetGtkRecent(const FolderSet& folders) {
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/recently-used.xbel");
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return 0;
    const QByteArray text = in.readAll();
    in.close();
    int removed = 0;
    const std::optional<QByteArray> kept = WithoutRecentEntries(text, folders, &removed);
    if (!kept) return 0;
    try {
        fs::WriteFileInPlace(file, *kept);
    } catch (const RuntimeError&) {
        return 0;
    }
    return removed;
}

}  // namespace

FolderSet::FolderSet(const QStringList& folderPaths) {
    for (const QString& path : folderPaths) {
        QByteArray bytes = QFile::encodeName(path);
        while (bytes.size() > 1 && bytes.endsWith('/')) bytes.chop(1);
        if (!bytes.isEmpty()) folders_.insert(bytes);
    }
}

bool FolderSet::Contains(const QByteArray& path) const {
    // The path and each of its parents, longest first.
    for (qsizetype end = path.size(); end > 0; end = path.lastIndexOf('/', end - 1)) {
        if (folders_.contains(path.left(end))) return true;
        if (end == 0) break;
    }
    return folders_.contains(QByteArrayLiteral("/"));
}

std::optional<QByteArray> LocalPathOfUri(const QByteArray& uri) {
    static const QByteArray scheme("file://");
    if (!uri.startsWith(scheme)) return std::nullopt;
    QByteArray rest = uri.mid(scheme.size());
    if (rest.startsWith("localhost/")) rest = rest.mid(9);
    if (!rest.startsWith('/')) return std::nullopt;  // another host's file
    // Percent escapes stand for bytes; the path is the file system's bytes.
    return QByteArray::fromPercentEncoding(rest);
}

Removed ForgetFolders(const QStringList& folderPaths) {
    const FolderSet folders(folderPaths);
    Removed removed;
    if (folders.Empty()) return removed;
    removed.thumbnails = ForgetThumbnails(folders);
    removed.recentEntries = ForgetGtkRecent(folders);
    removed.kdeRecent = ForgetKdeRecent(folders);
    return removed;
}

}  // namespace bv::traces
