// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <linux/magic.h>

#include "platform/filesystemkind.h"

namespace bv {
namespace {

using fs::Modes;

struct KindCase {
    const char* name;
    long magic;
    Modes modes;
    bool dosAttributes;
};

// Both the holding-folder rule and the marking read this table: a wrong row
// lets other accounts reach a holding folder, or leaves a stick visible on
// Windows.
const KindCase kCases[] = {
    {"FAT", MSDOS_SUPER_MAGIC, Modes::Ignored, true},
    {"exFAT", EXFAT_SUPER_MAGIC, Modes::Ignored, false},
    {"NTFS", 0x5346544e, Modes::Ignored, false},
    {"NTFS3", 0x7366746e, Modes::Ignored, false},
    {"FUSE", FUSE_SUPER_MAGIC, Modes::Unsure, false},
    {"ext4", EXT4_SUPER_MAGIC, Modes::Kept, false},
    {"btrfs", BTRFS_SUPER_MAGIC, Modes::Kept, false},
    {"tmpfs", TMPFS_MAGIC, Modes::Kept, false},
    {"unknown", 0x12345678, Modes::Kept, false},
};

TEST(FileSystemKind, EachKindKeepsModesAndTakesDosAttributesAsItDoes) {
    for (const KindCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const fs::FileSystemKind kind = fs::KindOfMagic(c.magic);
        EXPECT_EQ(kind.modes, c.modes);
        EXPECT_EQ(kind.dosAttributes, c.dosAttributes);
    }
}

// A file system that cannot be asked gets the strict Unix rule and no DOS
// attributes, never the looser rule of a drive without modes.
TEST(FileSystemKind, OneThatCannotBeAskedKeepsModes) {
    for (const fs::FileSystemKind kind :
         {fs::KindOfFolder(-1), fs::KindOfPath("/nonexistent/brackenvale/none")}) {
        EXPECT_EQ(kind.modes, Modes::Kept);
        EXPECT_FALSE(kind.dosAttributes);
    }
}

}  // namespace
}  // namespace bv
