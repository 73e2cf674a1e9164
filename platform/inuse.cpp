// SPDX-License-Identifier: GPL-3.0-or-later
// The in-use test behind error 70. Windows refuses to move a folder while a
// file inside it is open; Linux would move it and leave the programs holding
// those files writing into a folder that has vanished. So, like fuser, we look
// through /proc for any process that holds a file open inside the folder,
// maps one into memory, stands in it or runs a program from it.
//
// The kernel cannot name a file whose path is longer than a page: the link
// of such a descriptor does not read. Such a file counts as in use only when
// it is found in the folder: by its device and inode, in a walk of the
// folder from descriptors (no path is too long for them) that stays on the
// folder's file system. A folder too large to walk within the walk's budget
// leaves the file undecided: it does not count, but the processes holding it
// are named (UncheckedHolders) in the warning of a hide refused because other
// programs hold the folder. A directory, such as a working folder, is not
// looked for but climbed through ".." to the top, and counts when the folder
// is on its way.
//
// Cost: one link read per descriptor, all relative to descriptors of the
// open /proc directories. Reading a link through /proc costs the same as a
// stat through it (the kernel finds the descriptor's file either way), so
// the path is read first and the device looked at only when it does not
// read: a stat first would add a call for every file on the folder's drive,
// and files on drives mounted inside the folder are found by their paths.
#include "platform/openfiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/filesystem.h"

namespace bv::fs {
namespace {

// A descriptor of a directory that closes itself.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// One thing a process holds, as the scan meets it.
struct Held {
    enum Kind { LinkPath, MapsPath, Unnamed } kind;
    std::string_view path;  // LinkPath, MapsPath
    dev_t device = 0;       // Unnamed: the file system it lies on
    int directory = -1;     // Unnamed directory: open, to be climbed
    ino_t inode = 0;        // Unnamed file: its inode, to be looked for
};

// The folder as the kernel names it: its real path, and its device for the
// files whose paths cannot be read.
struct Folder {
    std::string path;
    std::string mapsPath;  // as /proc/<pid>/maps writes it: a new line as "\012"
    dev_t device = 0;
    ino_t inode = 0;
};

bool Resolve(const QString& path, Folder& folder) {
    char resolved[PATH_MAX];
    if (!::realpath(QFile::encodeName(path).constData(), resolved)) return false;
    struct stat st;
    if (::stat(resolved, &st) != 0) return false;
    folder.path = resolved;
    folder.device = st.st_dev;
    folder.inode = st.st_ino;
    for (const char c : folder.path) {
        if (c == '\n')
            folder.mapsPath += "\\012";
        else
            folder.mapsPath += c;
    }
    return true;
}

// Whether a file whose path cannot be read lies in the folder, found by its
// inode in a walk of the folder from descriptors (no path is too long for
// them), on the folder's own file system. A folder too large to walk within
// the budget leaves it undecided.
enum class Within { Yes, No, Undecided };

Within FileWithin(const Folder& folder, dev_t device, ino_t inode) {
    if (device != folder.device) return Within::No;
    constexpr long kBudget = 200000;
    long seen = 0;
    std::vector<DIR*> stack;
    auto push = [&stack](int fd) {
        DIR* d = fd >= 0 ? ::fdopendir(fd) : nullptr;
        if (!d && fd >= 0) ::close(fd);
        if (d) stack.push_back(d);
    };
    push(::open(folder.path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    Within result = Within::No;
    while (!stack.empty() && result == Within::No) {
        DIR* d = stack.back();
        const dirent* e = ::readdir(d);
        if (!e) {
            ::closedir(d);
            stack.pop_back();
            continue;
        }
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        if (++seen > kBudget) {
            result = Within::Undecided;
            break;
        }
        if (e->d_ino == inode) {
            // The inode of the directory entry: the same file unless a mount
            // stands there, which the device tells.
            struct stat st;
            if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                st.st_dev == device && st.st_ino == inode)
                result = Within::Yes;
        }
        if (result == Within::No && (e->d_type == DT_DIR || e->d_type == DT_UNKNOWN)) {
            struct stat st;
            if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISDIR(st.st_mode) && st.st_dev == folder.device)
                push(::openat(::dirfd(d), e->d_name,
                              O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        }
    }
    for (DIR* d : stack) ::closedir(d);
    return result;
}

bool Inside(std::string_view target, const std::string& folder) {
    if (target.compare(0, folder.size(), folder) != 0) return false;
    return target.size() == folder.size() || target[folder.size()] == '/' || folder == "/";
}

// Calls `step` with the device and inode of the directory and of each one
// above it, up to the top, until it answers true.
template <typename Step>
bool ClimbFrom(int directory, Step&& step) {
    int fd = ::dup(directory);
    bool stopped = false;
    for (int level = 0; fd >= 0 && level < 100000; ++level) {
        struct stat st;
        if (::fstat(fd, &st) != 0) break;
        if (step(st.st_dev, st.st_ino)) {
            stopped = true;
            break;
        }
        const int parent = ::openat(fd, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
        struct stat up;
        const bool top = parent < 0 || (::fstat(parent, &up) == 0 && up.st_dev == st.st_dev &&
                                        up.st_ino == st.st_ino);
        ::close(fd);
        fd = parent;
        if (top) break;
    }
    if (fd >= 0) ::close(fd);
    return stopped;
}

// A link whose path does not read: handed on with its device, and a
// directory open so that it can be climbed.
template <typename Seen>
bool UnreadableLink(int dir, const char* name, Seen&& seen) {
    struct stat st;
    if (::fstatat(dir, name, &st, 0) != 0) return false;
    if (!S_ISDIR(st.st_mode)) return seen(Held{Held::Unnamed, {}, st.st_dev, -1, st.st_ino});
    const Fd opened(::openat(dir, name, O_PATH | O_DIRECTORY | O_CLOEXEC));
    return opened.get() >= 0 && seen(Held{Held::Unnamed, {}, st.st_dev, opened.get()});
}

// `denied`, when given, tells a link the user may not read.
template <typename Seen>
bool Link(int dir, const char* name, Seen&& seen, bool* denied = nullptr) {
    // Room for the longest path the kernel writes, " (deleted)" after it.
    static constexpr char kDeleted[] = " (deleted)";
    char buffer[PATH_MAX + sizeof kDeleted];
    const ssize_t n = ::readlinkat(dir, name, buffer, sizeof buffer);
    if (n < 0 && denied) *denied = errno == EACCES || errno == EPERM;
    if (n < 0) return errno == ENAMETOOLONG && UnreadableLink(dir, name, seen);
    if (n == ssize_t(sizeof buffer)) return UnreadableLink(dir, name, seen);  // cut short
    return seen(Held{Held::LinkPath, std::string_view(buffer, size_t(n))});
}

template <typename Seen>
bool Descriptors(int fds, Seen&& seen) {
    const int copy = ::dup(fds);
    DIR* list = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!list) {
        if (copy >= 0) ::close(copy);
        return false;
    }
    bool found = false;
    while (const dirent* e = ::readdir(list)) {
        if (e->d_name[0] == '.') continue;
        if (Link(fds, e->d_name, seen)) {
            found = true;
            break;
        }
    }
    ::closedir(list);
    return found;
}

// A maps line without a path: anonymous memory (inode 0), or a file whose
// path the kernel could not write. Fields: address, permissions, offset,
// device as "major:minor" in hex, inode.
template <typename Seen>
bool NamelessLine(const char* line, Seen&& seen) {
    const char* field = line;
    for (int skip = 0; skip < 3 && field; ++skip) {
        field = std::strchr(field, ' ');
        if (field) ++field;
    }
    if (!field) return false;
    char* end = nullptr;
    const unsigned long major = std::strtoul(field, &end, 16);
    if (*end != ':') return false;
    const unsigned long minor = std::strtoul(end + 1, &end, 16);
    const unsigned long long inode = std::strtoull(end, nullptr, 10);
    return inode != 0 && seen(Held{Held::Unnamed, {}, ::makedev(major, minor), -1, ino_t(inode)});
}

template <typename Seen>
bool MapsLine(char* line, char* lineEnd, std::string& last, Seen&& seen) {
    *lineEnd = '\0';
    // Address, permissions, offset, device and inode hold no "/": the path,
    // when there is one, starts at the first.
    const char* slash = std::strchr(line, '/');
    if (!slash) return NamelessLine(line, seen);
    std::string_view path(slash, size_t(lineEnd - slash));
    static constexpr std::string_view deleted = " (deleted)";
    if (path.size() > deleted.size() && path.ends_with(deleted)) path.remove_suffix(deleted.size());
    // A library comes in several mappings one after the other.
    if (path == last) return false;
    last.assign(path);
    return seen(Held{Held::MapsPath, path});
}

// A file mapped into memory stays in use after its descriptor is closed, and
// so does a library loaded from the folder: both show in the process's maps.
// The kernel writes a mapping's path whole, however long; a mapping of a file
// that comes without one is judged by its device, like a link that does not
// read. Read in large pieces, each line looked at where it lies.
template <typename Seen>
bool Maps(int dir, Seen&& seen) {
    const Fd maps(::openat(dir, "maps", O_RDONLY | O_CLOEXEC));
    if (maps.get() < 0) return false;
    static thread_local std::vector<char> buffer(1 << 17);
    std::string last;
    size_t kept = 0;
    for (;;) {
        if (kept + 1 >= buffer.size()) buffer.resize(buffer.size() * 2);
        const ssize_t n = ::read(maps.get(), buffer.data() + kept, buffer.size() - kept - 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        char* at = buffer.data();
        char* const end = buffer.data() + kept + size_t(n);
        while (char* newline = static_cast<char*>(std::memchr(at, '\n', size_t(end - at)))) {
            if (MapsLine(at, newline, last, seen)) return true;
            at = newline + 1;
        }
        kept = size_t(end - at);
        std::memmove(buffer.data(), at, kept);
    }
    return kept > 0 && MapsLine(buffer.data(), buffer.data() + kept, last, seen);
}

// Everything one process holds, handed to `seen` until it answers true. A
// process whose descriptors the user may not list, or whose working folder
// the user may not read, is passed over at once: the kernel lets its
// descriptors' links and its maps be read under the same rule as that
// working folder.
template <typename Seen>
bool ScanProcess(int proc, const char* pid, Seen&& seen) {
    const Fd dir(::openat(proc, pid, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) return false;
    const Fd fds(::openat(dir.get(), "fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fds.get() < 0) return false;
    bool denied = false;
    if (Link(dir.get(), "cwd", seen, &denied)) return true;
    if (denied) return false;
    return Link(dir.get(), "root", seen) || Link(dir.get(), "exe", seen) ||
           Descriptors(fds.get(), seen) || Maps(dir.get(), seen);
}

// Calls `visit` with /proc open and each process id, until it answers true.
template <typename Visit>
void ForEachProcess(Visit&& visit) {
    DIR* proc = ::opendir("/proc");
    if (!proc) return;
    const int procFd = ::dirfd(proc);
    while (const dirent* e = ::readdir(proc)) {
        if (e->d_name[0] < '0' || e->d_name[0] > '9') continue;
        if (visit(procFd, e->d_name)) break;
    }
    ::closedir(proc);
}

QString ProgramName(int pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/comm";
    const Fd comm(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    char name[64];
    const ssize_t n = comm.get() >= 0 ? ::read(comm.get(), name, sizeof name) : -1;
    if (n <= 0) return QString();
    return QString::fromUtf8(name, n).trimmed();
}

bool HeldInside(const Held& held, const Folder& folder) {
    switch (held.kind) {
        case Held::LinkPath:
            return Inside(held.path, folder.path);
        case Held::MapsPath:
            return Inside(held.path, folder.mapsPath);
        case Held::Unnamed:
            if (held.directory < 0)
                return FileWithin(folder, held.device, held.inode) == Within::Yes;
            return ClimbFrom(held.directory, [&](dev_t device, ino_t inode) {
                return device == folder.device && inode == folder.inode;
            });
    }
    return false;
}

std::vector<FolderHolder> NamedHolders(std::vector<int> pids, int most) {
    std::sort(pids.begin(), pids.end());
    pids.erase(std::unique(pids.begin(), pids.end()), pids.end());
    std::vector<FolderHolder> holders;
    for (const int pid : pids) {
        if (int(holders.size()) >= most) break;
        holders.push_back({pid, ProgramName(pid)});
    }
    return holders;
}

}  // namespace

std::vector<FolderHolder> FolderHolders(const QString& path, int most) {
    Folder folder;
    std::vector<FolderHolder> holders;
    if (most <= 0 || !Resolve(path, folder)) return holders;
    ForEachProcess([&](int proc, const char* pid) {
        if (ScanProcess(proc, pid, [&](const Held& held) { return HeldInside(held, folder); }))
            holders.push_back({std::atoi(pid), QString()});
        return int(holders.size()) >= most;
    });
    for (FolderHolder& holder : holders) holder.program = ProgramName(holder.pid);
    return holders;
}

std::vector<FolderHolder> UncheckedHolders(const QString& path) {
    Folder folder;
    std::vector<FolderHolder> holders;
    if (!Resolve(path, folder)) return holders;
    ForEachProcess([&](int proc, const char* pid) {
        if (ScanProcess(proc, pid, [&](const Held& held) {
                return held.kind == Held::Unnamed && held.directory < 0 &&
                       FileWithin(folder, held.device, held.inode) == Within::Undecided;
            }))
            holders.push_back({std::atoi(pid), QString()});
        return false;
    });
    for (FolderHolder& holder : holders) holder.program = ProgramName(holder.pid);
    return holders;
}

FolderInUseError::FolderInUseError(std::vector<FolderHolder> holders)
    : RuntimeError(kErrAccessDenied, SystemErrorText(EACCES)), holders_(std::move(holders)) {}

bool FolderInUse(const QString& path) {
    return !FolderHolders(path, 1).empty();
}

OpenFiles OpenFiles::Take() {
    OpenFiles files;
    ForEachProcess([&](int proc, const char* name) {
        const int pid = std::atoi(name);
        ScanProcess(proc, name, [&](const Held& held) {
            if (held.kind == Held::LinkPath) files.links_.emplace_back(held.path, pid);
            if (held.kind == Held::MapsPath) files.maps_.emplace_back(held.path, pid);
            if (held.kind == Held::Unnamed) {
                Unnamed unnamed{held.device, {}, held.directory >= 0, pid, held.inode};
                if (unnamed.directory)
                    ClimbFrom(held.directory, [&](dev_t device, ino_t inode) {
                        unnamed.chain.emplace_back(device, inode);
                        return false;
                    });
                files.unnamed_.push_back(std::move(unnamed));
            }
            return false;  // the whole process, for every folder to come
        });
        return false;
    });
    std::sort(files.links_.begin(), files.links_.end());
    std::sort(files.maps_.begin(), files.maps_.end());
    return files;
}

std::vector<FolderHolder> OpenFiles::Holders(const QString& path, int most) const {
    Folder folder;
    if (most <= 0 || !Resolve(path, folder)) return {};
    std::vector<int> pids;
    // Sorted by path, the paths inside the folder all start with its own.
    const auto inside = [&](const std::vector<Named>& named, const std::string& prefix) {
        for (auto it = std::lower_bound(named.begin(), named.end(), Named(prefix, INT_MIN));
             it != named.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
            if (Inside(it->first, prefix)) pids.push_back(it->second);
    };
    inside(links_, folder.path);
    inside(maps_, folder.mapsPath);
    for (const Unnamed& unnamed : unnamed_) {
        const bool below =
            unnamed.directory
                ? std::find(unnamed.chain.begin(), unnamed.chain.end(),
                            std::pair(folder.device, folder.inode)) != unnamed.chain.end()
                : FileWithin(folder, unnamed.device, unnamed.inode) == Within::Yes;
        if (below) pids.push_back(unnamed.pid);
    }
    return NamedHolders(std::move(pids), most);
}

std::vector<int> ProcessesNaming(const QByteArray& argument) {
    std::vector<int> found;
    if (argument.isEmpty()) return found;
    ForEachProcess([&](int proc, const char* pid) {
        struct stat st;
        if (::fstatat(proc, pid, &st, 0) != 0 || st.st_uid != ::getuid()) return false;
        const Fd cmdline(
            ::openat(proc, (std::string(pid) + "/cmdline").c_str(), O_RDONLY | O_CLOEXEC));
        if (cmdline.get() < 0) return false;
        QByteArray text;
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(cmdline.get(), buffer, sizeof buffer)) > 0) text.append(buffer, n);
        if (text.split('\0').contains(argument)) found.push_back(std::atoi(pid));
        return false;
    });
    return found;
}

bool ProcessEnded(int pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    const Fd stat(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    char text[512];
    const ssize_t n = stat.get() >= 0 ? ::read(stat.get(), text, sizeof text - 1) : -1;
    if (n <= 0) return true;
    // The state follows the name, which is in parentheses and may hold any.
    const std::string_view line(text, size_t(n));
    const size_t close = line.rfind(')');
    return close == std::string_view::npos || line.substr(close + 2, 1) == "Z";
}

}  // namespace bv::fs
