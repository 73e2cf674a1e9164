// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>

#include "platform/error.h"
#include "platform/fd.h"

namespace bv::journal {
namespace {

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

// The holding folder opened for a change of its journal, locked against the
// program's other processes: a hide request and a Hide All in another window
// may change the same journal at once, and each reads, changes and writes it
// whole. Where the file system has no locks the change goes on unlocked.
class LockedFolder {
public:
    explicit LockedFolder(const QString& holdingFolder)
        : dir_(::open(Native(holdingFolder).constData(),
                      O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) {
        if (dir_ < 0) ThrowSystemError(errno);
        while (::flock(dir_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~LockedFolder() { ::close(dir_); }  // closing drops the lock
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;
    int fd() const { return dir_; }

private:
    int dir_;
};

QByteArray ReadAll(int fd) {
    QByteArray text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, n);
    }
    return text;
}

// Calls `each(entry, path, list)` for every whole line, in order, and
// returns where reading stopped: past the end when the last line has no line
// feed. After the path comes either the line feed (a line of no list) or a
// blank, the list's identity and the line feed. The views point into `text`.
template <class Each>
qsizetype EachLine(const QByteArray& text, Each each) {
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype space = text.indexOf(' ', at);
        if (space < 0) break;
        const qsizetype space2 = text.indexOf(' ', space + 1);
        if (space2 < 0) break;
        bool ok = false;
        const qsizetype length =
            QByteArrayView(text).sliced(space + 1, space2 - space - 1).toLongLong(&ok);
        qsizetype end = space2 + 1 + length;  // where the line feed or the list stands
        if (!ok || length < 0 || end > text.size()) break;
        QByteArrayView list;
        if (end < text.size() && text[end] == ' ') {
            // Without its line feed the identity may be cut short: a damaged tail.
            const qsizetype feed = text.indexOf('\n', end + 1);
            if (feed < 0) break;
            list = QByteArrayView(text).sliced(end + 1, feed - end - 1);
            if (list.isEmpty() || list.contains(' ')) break;
            end = feed;
        } else if (end < text.size() && text[end] != '\n') {
            break;
        }
        each(QByteArrayView(text).sliced(at, space - at),
             QByteArrayView(text).sliced(space2 + 1, length), list);
        at = end + 1;
    }
    return at;
}

// The lines read, and through `parsed` where reading stopped.
FullLines ParseText(const QByteArray& text, qsizetype* parsed) {
    FullLines lines;
    const qsizetype at =
        EachLine(text, [&](QByteArrayView entry, QByteArrayView path, QByteArrayView list) {
            lines[QFile::decodeName(entry.toByteArray())] =
                Line{path.toByteArray(), list.toByteArray()};
        });
    if (parsed) *parsed = at;
    return lines;
}

Lines PathsOf(const FullLines& lines) {
    Lines paths;
    for (const auto& [entry, line] : lines) paths.emplace(entry, line.path);
    return paths;
}

QByteArray TextAt(int dir) {
    const int fd = ::openat(dir, Native(FileName).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return {};
    const QByteArray text = ReadAll(fd);
    ::close(fd);
    return text;
}

FullLines ReadAt(int dir) {
    return ParseText(TextAt(dir), nullptr);
}

// Adds text at the end of the journal and flushes its data: the journal's
// own entry in the folder went to disk when it was made.
bool AppendAt(int dir, const QByteArray& text) {
    const int fd =
        ::openat(dir, Native(FileName).constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = WriteAll(fd, text) && ::fdatasync(fd) == 0;
    ::close(fd);
    return ok;
}

// Writes the whole journal through a temporary file renamed into place, and
// flushes the folder too, so the line is on disk before anything moves.
void WriteAt(int dir, const FullLines& lines) {
    const QByteArray name = Native(FileName);
    const QByteArray temp = Native(TempFileName);
    int error = 0;
    const int fd = ::openat(dir, temp.constData(),
                            O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) ThrowSystemError(errno);
    const QByteArray text = Format(lines);
    if (!WriteAll(fd, text) || ::fsync(fd) != 0) error = errno;
    ::close(fd);
    if (error == 0 && ::renameat(dir, temp.constData(), dir, name.constData()) != 0) error = errno;
    if (error == 0) ::fsync(dir);
    if (error != 0) {
        ::unlinkat(dir, temp.constData(), 0);
        ThrowSystemError(error);
    }
}

const QString kKindSuffix = QStringLiteral(":kind");
const QByteArray kEncryptedKind = QByteArrayLiteral("gocryptfs");

// The line's entry, for a kind line the entry it is of.
QString OwnerOf(const QString& lineName) {
    const QString entry = EntryOfKindLine(lineName);
    return entry.isEmpty() ? lineName : entry;
}

Batch*& CurrentBatch() {
    static Batch* batch = nullptr;
    return batch;
}

bool EntryOnDisk(int dir, const QString& entryName) {
    struct stat st;
    return ::fstatat(dir, Native(entryName).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace

bool OfList(const Line& line, const QString& list) {
    return line.list.isEmpty() || line.list == list.toLatin1();
}

Batch::Batch() : outer_(CurrentBatch()) {
    CurrentBatch() = this;
}

Batch::~Batch() {
    CurrentBatch() = outer_;
    for (const auto& [holding, entries] : toForget_) {
        try {
            const LockedFolder folder(holding);
            FullLines lines = ReadAt(folder.fd());
            // Only lines whose entry left: one hidden again meanwhile keeps its.
            const auto removed = std::erase_if(lines, [&](const auto& line) {
                const QString entry = OwnerOf(line.first);
                return entries.count(entry) && !EntryOnDisk(folder.fd(), entry);
            });
            if (removed > 0) WriteAt(folder.fd(), lines);
        } catch (const RuntimeError&) {
        }
    }
}

void Batch::WillRecord(const QString& holdingFolder, const QString& entryName,
                       const QString& fromPath) {
    toRecord_.push_back({holdingFolder, entryName, Native(fromPath)});
}

QByteArray Format(const FullLines& lines) {
    // "<entry> <length> <path bytes> <list>\n": the length keeps any byte of
    // a path, a line feed included, and a person can still read the file.
    QByteArray text;
    for (const auto& [entry, line] : lines) {
        text += Native(entry) + ' ' + QByteArray::number(line.path.size()) + ' ' + line.path;
        if (!line.list.isEmpty()) text += ' ' + line.list;
        text += '\n';
    }
    return text;
}

QByteArray Format(const Lines& lines) {
    FullLines full;
    for (const auto& [entry, path] : lines) full[entry] = Line{path, {}};
    return Format(full);
}

FullLines ParseLines(const QByteArray& text) {
    return ParseText(text, nullptr);
}

Lines Parse(const QByteArray& text) {
    return PathsOf(ParseLines(text));
}

FullLines ReadLines(const QString& holdingFolder) {
    const QByteArray path = Native(holdingFolder + QLatin1Char('/') + FileName);
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return {};
    const QByteArray text = ReadAll(fd);
    ::close(fd);
    return ParseLines(text);
}

FullLines ReadLinesAt(int holdingFolderFd) {
    return ReadAt(holdingFolderFd);
}

std::optional<Line> FindLineAt(int holdingFolderFd, const QString& entryName) {
    const QByteArray text = TextAt(holdingFolderFd);
    const QByteArray nativeEntry = Native(entryName);
    std::optional<Line> found;
    EachLine(text, [&](QByteArrayView entry, QByteArrayView path, QByteArrayView list) {
        if (entry == nativeEntry) found = Line{path.toByteArray(), list.toByteArray()};
    });
    return found;
}

Lines Read(const QString& holdingFolder) {
    return PathsOf(ReadLines(holdingFolder));
}

void Record(const QString& holdingFolder, const QString& entryName, const QString& fromPath,
            const QString& list) {
    const LockedFolder folder(holdingFolder);
    const QByteArray text = TextAt(folder.fd());
    const Line line{Native(fromPath), list.toLatin1()};
    // The entry's own line is looked for without reading the journal into
    // lines: most records only add a line at the end.
    const QByteArray nativeEntry = Native(entryName);
    const QByteArray kindSuffix = Native(kKindSuffix);
    bool present = false;
    std::set<QByteArray> kindLines;
    const qsizetype parsed =
        EachLine(text, [&](QByteArrayView entry, QByteArrayView path, QByteArrayView list) {
            if (entry == nativeEntry) present = path == line.path && list == line.list;
            if (entry.endsWith(QByteArrayView(kindSuffix))) kindLines.insert(entry.toByteArray());
        });
    // Written and flushed earlier, by a batch: nothing to add.
    if (present) return;
    // A walk's first record writes the lines of all the folders the walk will
    // hide into this holding folder, but for entries taken meanwhile.
    FullLines lines;
    if (Batch* batch = CurrentBatch()) {
        std::erase_if(batch->toRecord_, [&](const Batch::Pending& pending) {
            if (pending.holding != holdingFolder) return false;
            if (pending.entry != entryName && !EntryOnDisk(folder.fd(), pending.entry))
                lines[pending.entry] = Line{pending.path, line.list};
            return true;
        });
    }
    lines[entryName] = line;
    // A kind line left by an entry's earlier folder (an older build forgets
    // only the entry's own line) must not pass to the folder now recorded.
    bool staleKind = false;
    for (const auto& [entry, added] : lines)
        staleKind |= kindLines.count(Native(KindLineName(entry))) > 0;
    // A journal of whole lines takes more at its end, the later line of an
    // entry counting: one flush instead of a file, a rename and the folder.
    // A damaged tail is left behind by writing the journal whole.
    const bool whole = !text.isEmpty() && parsed == text.size() && text.endsWith('\n');
    if (whole && !staleKind && AppendAt(folder.fd(), Format(lines))) return;
    FullLines all = ParseText(text, nullptr);
    for (auto& [entry, added] : lines) {
        all.erase(KindLineName(entry));
        all[entry] = std::move(added);
    }
    WriteAt(folder.fd(), all);
}

void Rename(const QString& holdingFolder, const QString& entryName, const QString& newName) {
    const LockedFolder folder(holdingFolder);
    FullLines lines = ReadAt(folder.fd());
    const auto it = lines.find(entryName);
    if (it == lines.end()) return;
    lines[newName] = it->second;
    lines.erase(entryName);
    if (const auto kind = lines.find(KindLineName(entryName)); kind != lines.end()) {
        lines[KindLineName(newName)] = kind->second;
        lines.erase(kind);
    }
    WriteAt(folder.fd(), lines);
}

void Supplement(const QString& holdingFolder, const Lines& lines, const QString& list) {
    FullLines full;
    for (const auto& [entry, path] : lines) full.emplace(entry, Line{path, list.toLatin1()});
    Supplement(holdingFolder, full);
}

void Supplement(const QString& holdingFolder, const FullLines& lines) {
    const LockedFolder folder(holdingFolder);
    FullLines current = ReadAt(folder.fd());
    bool added = false;
    for (const auto& [entry, line] : lines) added |= current.emplace(entry, line).second;
    if (added) WriteAt(folder.fd(), current);
}

void Forget(const QString& holdingFolder, const QString& entryName) {
    if (Batch* batch = CurrentBatch()) {
        batch->toForget_[holdingFolder].insert(entryName);
        return;
    }
    try {
        const LockedFolder folder(holdingFolder);
        FullLines lines = ReadAt(folder.fd());
        if (lines.erase(entryName) + lines.erase(KindLineName(entryName)) == 0) return;
        WriteAt(folder.fd(), lines);
    } catch (const RuntimeError&) {
    }
}

QString KindLineName(const QString& entryName) {
    return entryName + kKindSuffix;
}

QString EntryOfKindLine(const QString& lineName) {
    if (!lineName.endsWith(kKindSuffix) || lineName.size() == kKindSuffix.size()) return {};
    return lineName.chopped(kKindSuffix.size());
}

void RecordKind(const QString& holdingFolder, const QString& entryName, FolderKind kind,
                const QString& list) {
    const QString name = KindLineName(entryName);
    const LockedFolder folder(holdingFolder);
    FullLines lines = ReadAt(folder.fd());
    if (kind == FolderKind::Encrypted) {
        const Line line{kEncryptedKind, list.toLatin1()};
        const auto it = lines.find(name);
        if (it != lines.end() && it->second.path == line.path && it->second.list == line.list)
            return;
        lines[name] = line;
    } else if (lines.erase(name) == 0) {
        return;
    }
    WriteAt(folder.fd(), lines);
}

std::map<QString, FolderKind> KindsOf(const FullLines& lines) {
    std::map<QString, FolderKind> kinds;
    for (const auto& [name, line] : lines) {
        const QString entry = EntryOfKindLine(name);
        if (entry.isEmpty() || line.path != kEncryptedKind) continue;
        // A kind line of no entry line, or of another list, says nothing.
        const auto own = lines.find(entry);
        if (own != lines.end() && own->second.list == line.list)
            kinds.emplace(entry, FolderKind::Encrypted);
    }
    return kinds;
}

FolderKind FindKindAt(int holdingFolderFd, const QString& entryName) {
    const QByteArray text = TextAt(holdingFolderFd);
    const QByteArray nativeEntry = Native(entryName);
    const QByteArray nativeKind = Native(KindLineName(entryName));
    FullLines lines;
    EachLine(text, [&](QByteArrayView entry, QByteArrayView path, QByteArrayView list) {
        if (entry == nativeEntry || entry == nativeKind)
            lines[QFile::decodeName(entry.toByteArray())] =
                Line{path.toByteArray(), list.toByteArray()};
    });
    const auto kinds = KindsOf(lines);
    const auto it = kinds.find(entryName);
    return it == kinds.end() ? FolderKind::Plain : it->second;
}

}  // namespace bv::journal
