// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>
#include <QByteArray>
#include <QString>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/error.h"

// Who holds a folder: the processes behind the in-use check, and a picture of
// every process's open files that a walk over many folders takes once and
// asks for each folder, rather than reading /proc again per folder.
namespace bv::fs {

// A process that holds a file open inside a folder, maps one, stands in it
// or runs a program from it. `program` is the kernel's short name of it
// (/proc/<pid>/comm), empty when the process ended before it was read.
struct FolderHolder {
    int pid = 0;
    QString program;
};

// Every holder, for a check that names them when it finds any.
inline constexpr int kAllHolders = std::numeric_limits<int>::max();

// Up to `most` processes that hold the folder, in the order /proc lists them;
// empty when none does. The scan stops at the `most`-th, and names are read
// only for the holders found.
std::vector<FolderHolder> FolderHolders(const QString& path, int most);

// A file whose path is too long to read counts only when it is found in the
// folder. The processes holding such a file on the folder's file system that
// could not be looked for (the folder is too large to walk): not counted,
// named by a warning that refuses for other reasons.
std::vector<FolderHolder> UncheckedHolders(const QString& path);

// The user's own processes whose command line has `argument` as one of its
// words (a program that names a folder it serves, as gocryptfs does).
std::vector<int> ProcessesNaming(const QByteArray& argument);
// Whether a process has ended: gone, or a zombie, which holds no file.
bool ProcessEnded(int pid);

// Error 70 raised because processes hold the folder, naming them.
class FolderInUseError : public RuntimeError {
public:
    explicit FolderInUseError(std::vector<FolderHolder> holders);
    const std::vector<FolderHolder>& Holders() const { return holders_; }

private:
    std::vector<FolderHolder> holders_;
};

// What every process the user can see held when it was taken. Asking costs
// the paths it holds below the folder, not a pass over /proc.
class OpenFiles {
public:
    static OpenFiles Take();

    bool Holds(const QString& path) const { return !Holders(path, 1).empty(); }
    std::vector<FolderHolder> Holders(const QString& path, int most) const;

private:
    // A path as a descriptor's link or a working folder names it, or as a
    // process's maps write it (a new line as "\012"), and who holds it.
    using Named = std::pair<std::string, int>;
    // A file whose path could not be read: its file system, and for a
    // directory the device and inode of it and of each folder above it.
    struct Unnamed {
        dev_t device = 0;
        std::vector<std::pair<dev_t, ino_t>> chain;
        bool directory = false;
        int pid = 0;
        ino_t inode = 0;  // a file's, looked for in the folder
    };
    std::vector<Named> links_;
    std::vector<Named> maps_;
    std::vector<Unnamed> unnamed_;
};

}  // namespace bv::fs
