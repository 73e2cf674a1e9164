// The in-use test behind error 70. Windows refuses to move a folder while a
// file inside it is open; Linux would move it and leave the programs holding
// those files writing into a folder that has vanished. So, like fuser, we look
// through /proc for any process that holds a file open inside the folder,
// maps one into memory, stands in it or runs a program from it.
#include <dirent.h>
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

bool Inside(const std::string& target, const std::string& folder) {
    if (target.compare(0, folder.size(), folder) != 0) return false;
    return target.size() == folder.size() || target[folder.size()] == '/' || folder == "/";
}

bool LinkInside(const std::string& link, const std::string& folder) {
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer - 1);
    if (n <= 0) return false;
    return Inside(std::string(buffer, n), folder);
}

bool FdsInside(const std::string& procDir, const std::string& folder) {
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

// A file mapped into memory stays in use after its descriptor is closed, and
// so does a library loaded from the folder: both show in the process's maps.
bool MapsInside(const std::string& procDir, const std::string& folder) {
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
        if (!slash) continue;
        std::string path(slash, line + length - slash);
        if (!path.empty() && path.back() == '\n') path.pop_back();
        static const std::string deleted = " (deleted)";
        if (path.size() > deleted.size() &&
            path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
            path.resize(path.size() - deleted.size());
        found = Inside(path, folder);
    }
    std::free(line);
    std::fclose(maps);
    return found;
}

bool ProcessUses(const std::string& procDir, const std::string& folder) {
    return LinkInside(procDir + "/cwd", folder) || LinkInside(procDir + "/root", folder) ||
           LinkInside(procDir + "/exe", folder) || FdsInside(procDir, folder) ||
           MapsInside(procDir, folder);
}

}  // namespace

bool FolderInUse(const QString& path) {
    char resolved[PATH_MAX];
    if (!::realpath(QFile::encodeName(path).constData(), resolved)) return false;
    const std::string folder(resolved);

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
