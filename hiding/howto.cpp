// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiding/howto.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>

#include "hiding/journal.h"
#include "platform/fd.h"
#include "platform/filesystem.h"

namespace bv {

QByteArray HowToText() {
    // Not translated: the file is read on whatever computer the drive is
    // plugged into, and a fixed text is the same for every reader.
    QByteArray text = R"(This is Brackenvale's holding folder.

Brackenvale is a program that hides folders. The folders in here are the
folders that were hidden with it, each one whole and unchanged, only under a
new name such as Folder17. Please do not delete this folder while folders are
in it.

To bring them back, install Brackenvale again and open your list: it lists
them again, and Unhide All moves them back. Its recovery, Operate | Resume All
Hidden Folders, moves them out into a folder you can see.

To move one back by hand, move it to its old place under its old name (make
the folder it goes into first if that is gone), for example:

    mv "/media/stick/Backup6271395048/Folder17" "/home/anna/Documents/Holiday"

Where each folder came from is written in the file @JOURNAL@ beside this one,
one line for each folder, for example:

    Folder17 28 /home/anna/Documents/Holiday 0f3c29a4b7e1d05c8a6e2f41d9b3c7e5

That is the folder's name in here, the length of its old path, the old path,
and a code for the list that hid it. When a folder has two lines, the last one
counts. A line such as "Folder17:kind 9 gocryptfs ..." names no folder of its
own: it says that Folder17 is encrypted (with gocryptfs), so what is in it can
be read only with its password.
)";
    return text.replace("@JOURNAL@", QFile::encodeName(journal::FileName));
}

void LeaveHowTo(const HeldFolder& held) {
    const int dir = held.folder.Fd();
    const QByteArray name = QFile::encodeName(HowToFileName);
    const QByteArray temp = QFile::encodeName(HowToTempName);
    struct stat st;
    // There already, or something else stands there: left as it is.
    if (::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT) return;
    // What a stopped write left (a link there goes as a link).
    ::unlinkat(dir, temp.constData(), 0);
    {
        Fd out{::openat(dir, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        0644)};
        if (out.fd < 0) return;
        if (!WriteAll(out.fd, HowToText()) || ::fsync(out.fd) != 0) {
            ::unlinkat(dir, temp.constData(), 0);
            return;
        }
    }
    // Whole or not at all, and never over what appeared meanwhile.
    if (fs::RenameNoReplace(dir, temp, dir, name) != 0) ::unlinkat(dir, temp.constData(), 0);
}

}  // namespace bv
