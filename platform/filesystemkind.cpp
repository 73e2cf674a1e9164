// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filesystemkind.h"

#include <linux/magic.h>
#include <sys/vfs.h>

namespace bv::fs {
namespace {

// The kernel's two NTFS drivers; their numbers are not in linux/magic.h.
constexpr long kNtfsMagic = 0x5346544e;
constexpr long kNtfs3Magic = 0x7366746e;

struct Row {
    long magic;
    FileSystemKind kind;
};

// FAT, exFAT and NTFS keep no owners or modes of their own; only FAT's
// driver sets the DOS attributes. Through FUSE, exFAT and NTFS look like
// any other FUSE mount, so that one is told apart by a chmod.
constexpr Row kKinds[] = {
    {MSDOS_SUPER_MAGIC, {Modes::Ignored, true}},   // FAT
    {EXFAT_SUPER_MAGIC, {Modes::Ignored, false}},  // exFAT
    {kNtfsMagic, {Modes::Ignored, false}},         // ntfs
    {kNtfs3Magic, {Modes::Ignored, false}},        // ntfs3
    {FUSE_SUPER_MAGIC, {Modes::Unsure, false}},    // any FUSE driver
};

}  // namespace

FileSystemKind KindOfMagic(long magic) {
    for (const Row& row : kKinds)
        if (row.magic == magic) return row.kind;
    return {};
}

FileSystemKind KindOfFolder(int fd) {
    struct statfs fs;
    if (::fstatfs(fd, &fs) != 0) return {};
    return KindOfMagic(long(fs.f_type));
}

FileSystemKind KindOfPath(const char* path) {
    struct statfs fs;
    if (::statfs(path, &fs) != 0) return {};
    return KindOfMagic(long(fs.f_type));
}

}  // namespace bv::fs
