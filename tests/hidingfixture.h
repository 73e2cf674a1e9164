// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>

#include "hiding/hidefolder.h"
#include "startup/state.h"
#include "store/folderrow.h"
#include "tests/support/files.h"
#include "tests/support/testhome.h"
#include "ui/outcomewords.h"

namespace bv::test {

class HidingTest : public HomeTest {
protected:
    QString Holding() const { return home.Home() + QStringLiteral("/Backup6271395048"); }
    QString Alternate() const {
        return home.Home() +
               QStringLiteral(
                   "/SystemInfomationsIpemVolume.{21EC2020-3AEA-1069-A2DD-08002B30309D}");
    }
    QString Entry(int key) const {
        return Holding() + QStringLiteral("/Folder") + QString::number(key);
    }

    // A holding folder set up by hand the way the program makes one: private
    // to the user (any other is refused as unsafe). Returns its path.
    QString MakePrivateFolder(const QString& path) const {
        QDir().mkpath(path);
        QFile::setPermissions(
            path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }

    // The row of a hidden folder whose place is `fullPath`.
    static FolderRow Row(int key, const QString& fullPath) {
        FolderRow row;
        const qsizetype cut = fullPath.lastIndexOf(QLatin1Char('/'));
        row.key = key;
        row.parentPath = fullPath.left(cut + 1);
        row.name = fullPath.mid(cut + 1);
        row.hidden = true;
        return row;
    }

    // Runs one hide or unhide and keeps what became of it; a failure is
    // shown in the window's words, as the windows show it.
    void Hide(const QString& path, int key) {
        last_ = HideFolder(path, key, list, 0, OutcomesShownIn(nullptr));
    }
    void Unhide(const QString& path, int key) {
        last_ = UnhideFolder(path, key, list, QString(), OutcomesShownIn(nullptr));
    }
    bool Succeeded() const { return last_.HideSucceeded; }
    bool Failed() const { return last_.HideFailed; }

public:
    // The warning a hide gives for a folder in use.
    static QString InUseWarning(const QString& path) {
        return QStringLiteral(
                   "One or more files in this folder is in using, \r\nthis folder cannot be "
                   "hidden now, \r\nplease reboot the computer and try again. \r\n\r\n") +
               path;
    }
    // The warning when this test program itself holds the folder: the
    // in-use warning, then this program named as its holder.
    static QString InUseWarningHeldByThis(const QString& path) {
        QFile comm(QStringLiteral("/proc/self/comm"));
        comm.open(QIODevice::ReadOnly);
        return InUseWarning(path) + QStringLiteral("\r\n\r\nHeld open by:\r\n") +
               QString::fromUtf8(comm.readAll().trimmed()) +
               QStringLiteral(" (%1)").arg(::getpid());
    }

protected:
    // The warning an unhide gives when an error stopped it.
    static QString UnhideFailure(const QString& description) {
        return QStringLiteral("Error: ") + description +
               QStringLiteral(
                   "\r\n\r\nThis folder cannot be unhidden now, \r\nplease reboot the computer "
                   "and try again. \r\n\r\nIf the error continue, please use the menu "
                   "\"Operate | Resume All Hidden Folder\".");
    }
    // The one message box the step showed (an empty one when there was none).
    MsgBoxCall OnlyBox() const {
        EXPECT_EQ(boxes.calls.size(), 1u);
        return boxes.calls.empty() ? MsgBoxCall{} : boxes.calls.back();
    }

    // The identity of the list the hides run for (none: lines of no list).
    QString list;

private:
    MoveResult last_;
};

}  // namespace bv::test
