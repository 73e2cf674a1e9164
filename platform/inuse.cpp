// The in-use test behind error 70. Windows refuses to move a folder while a
// file inside it is open; Linux would move it and leave the programs holding
// those files writing into a folder that has vanished. So, like fuser, we look
// through /proc for any process that holds a file open inside the folder,
// maps one into memory, stands in it or runs a program from it.
//
// The kernel cannot name a file whose path is longer than a page: the link
// of such a descriptor does not read. Rather than let a file buried deep in
// the folder slip through, a link that does not read for that reason counts
// as in use when its file lies on the folder's file system (device numbers:
// a bind mount shares its source's, which only errs on the safe side). A
// directory, such as a working folder, is climbed through ".." instead.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/filesystem.h"

namespace bv::fs {
namespace {

// The folder as the kernel names it: its real path, and its device for the
// files whose paths cannot be read.
struct Folder {
    std::string path;
    std::string mapsPath;  // as /proc/<pid>/maps writes it: a new line as "\012"
    dev_t device;
    ino_t inode;
};

bool Inside(const std::string& target, const std::string& folder) {
    if (target.compare(0, folder.size(), folder) != 0) return false;
    return target.size() == folder.size() || target[folder.size()] == '/' || folder == "/";
}

// A directory whose path is too long to read is inside the folder when the
// folder is one of its ancestors: climbed through "..", no path needed.
bool DirectoryBelow(const std::string& link, const Folder& folder) {
    int fd = ::open(link.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool inside = false;
    for (int level = 0; level < 100000; ++level) {
        struct stat st;
        if (::fstat(fd, &st) != 0) break;
        if (st.st_dev == folder.device && st.st_ino == folder.inode) {
            inside = true;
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
    return inside;
}

// A link whose path does not read: a directory is climbed; any other file
// counts when it lies on the folder's file system.
bool UnreadableLinkInside(const std::string& link, const Folder& folder) {
    struct stat st;
    if (::stat(link.c_str(), &st) != 0) return false;
    if (S_ISDIR(st.st_mode)) return DirectoryBelow(link, folder);
    return st.st_dev == folder.device;
}

bool LinkInside(const std::string& link, const Folder& folder) {
    // Room for the longest path the kernel writes, " (deleted)" after it.
    static constexpr char kDeleted[] = " (deleted)";
    char buffer[PATH_MAX + sizeof kDeleted];
    const ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer);
    if (n < 0) return errno == ENAMETOOLONG && UnreadableLinkInside(link, folder);
    if (n == ssize_t(sizeof buffer)) return UnreadableLinkInside(link, folder);  // cut short
    return Inside(std::string(buffer, n), folder.path);
}

bool FdsInside(const std::string& procDir, const Folder& folder) {
    DIR* fds = ::opendir((procDir + "/fd").c_str());
    if (!fds) return false;  // not ours to see
    bool found = false;
    while (const dirent* e = ::readdir(fds)) {
        if (e->d_name[0] == '.') continue;
        if (LinkInside(procDir + "/fd/" + e->d_name, folder)) {
            found = true;
            break;
        }
    }
    ::closedir(fds);
    return found;
}

// A maps line without a path: anonymous memory (inode 0), or a file whose
// path the kernel could not write. Fields: address, permissions, offset,
// device as "major:minor" in hex, inode.
bool NamelessFileOnDevice(const char* line, dev_t device) {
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
    return inode != 0 && ::makedev(major, minor) == device;
}

// A file mapped into memory stays in use after its descriptor is closed, and
// so does a library loaded from the folder: both show in the process's maps.
// The kernel writes a mapping's path whole, however long; a mapping of a file
// that comes without one is judged by its device, like a link that does not
// read.
bool MapsInside(const std::string& procDir, const Folder& folder) {
    FILE* maps = std::fopen((procDir + "/maps").c_str(), "re");
    if (!maps) return false;  // not ours to see
    bool found = false;
    char* line = nullptr;
    size_t capacity = 0;
    ssize_t length;
    while (!found && (length = ::getline(&line, &capacity, maps)) > 0) {
        // Address, permissions, offset, device and inode hold no "/": the
        // path, when there is one, starts at the first.
        const char* slash = std::strchr(line, '/');
        if (!slash) {
            found = NamelessFileOnDevice(line, folder.device);
            continue;
        }
        std::string path(slash, line + length - slash);
        if (!path.empty() && path.back() == '\n') path.pop_back();
        static const std::string deleted = " (deleted)";
        if (path.size() > deleted.size() &&
            path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
            path.resize(path.size() - deleted.size());
        found = Inside(path, folder.mapsPath);
    }
    std::free(line);
    std::fclose(maps);
    return found;
}

bool ProcessUses(const std::string& procDir, const Folder& folder) {
    return LinkInside(procDir + "/cwd", folder) || LinkInside(procDir + "/root", folder) ||
           LinkInside(procDir + "/exe", folder) || FdsInside(procDir, folder) ||
           MapsInside(procDir, folder);
}

}  // namespace

bool FolderInUse(const QString& path) {
    char resolved[PATH_MAX];
    if (!::realpath(QFile::encodeName(path).constData(), resolved)) return false;
    struct stat st;
    if (::stat(resolved, &st) != 0) return false;
    Folder folder{resolved, {}, st.st_dev, st.st_ino};
    for (const char c : folder.path) {
        if (c == '\n')
            folder.mapsPath += "\\012";
        else
            folder.mapsPath += c;
    }

    DIR* proc = ::opendir("/proc");
    if (!proc) return false;
    bool used = false;
    while (const dirent* e = ::readdir(proc)) {
        if (e->d_name[0] < '0' || e->d_name[0] > '9') continue;
        const std::string procDir = std::string("/proc/") + e->d_name;
        if (ProcessUses(procDir, folder)) {
            used = true;
            break;
        }
    }
    ::closedir(proc);
    return used;
}

}  // namespace bv::fs
