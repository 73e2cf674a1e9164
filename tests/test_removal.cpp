// SPDX-License-Identifier: GPL-3.0-or-later
// The package's removal script, run by /bin/sh against a test tree of its
// own (accounts, mounts, homes and drives), never against the machine: what
// it says about folders that stay hidden, and that it changes nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "tests/desktopfixture.h"

namespace bv::test {
namespace {

const QString kHolding = QStringLiteral("/Backup6271395048");

// Every entry under `root` with what a change would alter: type, mode,
// size, times of change, link target.
QStringList Listing(const QString& root) {
    QStringList lines;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        ::lstat(QFile::encodeName(path).constData(), &st);
        lines << QStringLiteral("%1 %2 %3 %4.%5 %6.%7 %8 -> %9")
                     .arg(path.mid(root.size()))
                     .arg(st.st_mode, 0, 8)
                     .arg(st.st_size)
                     .arg(st.st_mtim.tv_sec)
                     .arg(st.st_mtim.tv_nsec)
                     .arg(st.st_ctim.tv_sec)
                     .arg(st.st_ctim.tv_nsec)
                     .arg(st.st_ino)
                     .arg(QFileInfo(path).symLinkTarget());
    }
    lines.sort();
    return lines;
}

class RemovalScript : public ::testing::Test {
protected:
    // The place as the script names it (the tree stands for "/").
    QString At(const QString& place) const { return tree_.path() + place; }
    void Folder(const QString& place) { ASSERT_TRUE(QDir().mkpath(At(place))); }
    void File(const QString& place, const QByteArray& text = "x\n") {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(At(place)).path()));
        QFile f(At(place));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Hidden folders in the holding folder at the top of `top`, its journal
    // beside them.
    void Hidden(const QString& top, int folders) {
        Folder(top + kHolding);
        File(top + kHolding + QStringLiteral("/Brackenvale_Names.txt"));
        for (int k = 1; k <= folders; ++k)
            Folder(top + kHolding + QStringLiteral("/Folder%1/inside").arg(k));
    }

    ProcessRun Remove(const QString& action = QStringLiteral("remove")) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BV_REMOVAL_ROOT"), tree_.path());
        return RunProgram(QStringLiteral("/bin/sh"), {QStringLiteral(BV_PRERM_SCRIPT), action},
                          env);
    }

private:
    QTemporaryDir tree_;
};

// A message per place that holds hidden folders, with their count and the
// holding folder's path; none where only the journal is left, none through
// a link, none in the kernel's file systems; and the tree as it was.
TEST_F(RemovalScript, NamesEachPlaceWithHiddenFoldersAndChangesNothing) {
    File(QStringLiteral("/etc/passwd"),
         "root:x:0:0:root:/root:/bin/bash\n"
         "ann:x:1000:1000:Ann,,,:/home/ann:/bin/bash\n"
         "bob:x:1001:1001::/home/bob:/bin/sh\n"
         "eve:x:1002:1002::/home/eve:/bin/sh\n"
         "nobody:x:65534:65534:nobody:/nonexistent:/usr/sbin/nologin");  // no last line break
    // A stick whose mount point holds a space and a line break, as the
    // kernel writes them; ann's home is a mount of its own too.
    const QString stick = QStringLiteral("/media/ann/Stick one\nday");
    File(QStringLiteral("/proc/self/mounts"),
         "/dev/sda1 / ext4 rw,relatime 0 0\n"
         "proc /proc proc rw,nosuid 0 0\n"
         "/dev/sda2 /home/ann ext4 rw,relatime 0 0\n"
         "/dev/sdb1 /media/ann/Stick\\040one\\012day vfat rw,uid=1000 0 0\n");

    Hidden(QStringLiteral("/home/ann"), 2);
    // A link among the hidden folders is no hidden folder.
    Folder(QStringLiteral("/elsewhere/Folder8"));
    ASSERT_TRUE(QFile::link(At(QStringLiteral("/elsewhere/Folder8")),
                            At(QStringLiteral("/home/ann") + kHolding + "/Folder9")));
    Hidden(stick, 3);
    Hidden(QStringLiteral("/home/bob"), 0);
    // eve's holding folder is a link to folders elsewhere.
    Folder(QStringLiteral("/home/eve"));
    Hidden(QStringLiteral("/elsewhere"), 4);
    ASSERT_TRUE(QFile::link(At(QStringLiteral("/elsewhere") + kHolding),
                            At(QStringLiteral("/home/eve") + kHolding)));
    Hidden(QStringLiteral("/proc"), 5);
    Folder(QStringLiteral("/root"));

    const QStringList before = Listing(At(QString()));
    const ProcessRun run = Remove();
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(Listing(At(QString())), before);

    const QString said = QString::fromUtf8(run.err);
    const struct {
        QString place;
        const char* headline;  // the message's first sentence; null: no message
    } kCases[] = {
        {QStringLiteral("/home/ann"), "Brackenvale: 2 folders stay hidden in %1."},
        {stick, "Brackenvale: 3 folders stay hidden in %1."},
        {QStringLiteral("/home/bob"), nullptr},
        {QStringLiteral("/home/eve"), nullptr},
        {QStringLiteral("/elsewhere"), nullptr},
        {QStringLiteral("/proc"), nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.place.toStdString());
        const QString holding = c.place + kHolding;
        if (!c.headline) {
            EXPECT_FALSE(said.contains(holding)) << said.toStdString();
            continue;
        }
        const qsizetype at = said.indexOf(QString::fromLatin1(c.headline).arg(holding));
        ASSERT_GE(at, 0) << said.toStdString();
        // The way back follows in the same message, before the next place.
        const QString message = said.mid(at, said.indexOf(QStringLiteral("\n\n"), at) - at);
        EXPECT_TRUE(message.contains(QStringLiteral("install Brackenvale again")));
        EXPECT_TRUE(message.contains(QStringLiteral("\"How to bring these folders back.txt\"")));
        EXPECT_TRUE(message.contains(QStringLiteral("Brackenvale_Names.txt")));
    }
    // ann's home, listed twice, is named once.
    EXPECT_EQ(said.count(QStringLiteral("Brackenvale: ")), 2) << said.toStdString();
}

// Only a removal speaks (an upgrade brings the program straight back), and
// lines it cannot use are passed over, never ending the removal.
TEST_F(RemovalScript, SpeaksOnlyOnRemovalAndPassesOverBadLines) {
    File(QStringLiteral("/etc/passwd"),
         "one field\n::::::\nroot:x:0:0\nann:x:1000:1000::/home/ann:/bin/sh\n"
         "joe:x:1001:1001::relative/home:/bin/sh\n");
    File(QStringLiteral("/proc/self/mounts"),
         "garbage\n\n/dev/sdc1 relative ext4 rw 0 0\n/dev/sdc2 /missing\\ ext4 rw 0 0\n");
    Hidden(QStringLiteral("/home/ann"), 1);

    const ProcessRun upgrade = Remove(QStringLiteral("upgrade"));
    EXPECT_EQ(upgrade.exitCode, 0);
    EXPECT_TRUE(upgrade.err.isEmpty() && upgrade.out.isEmpty()) << upgrade.err.toStdString();

    const ProcessRun remove = Remove();
    EXPECT_EQ(remove.exitCode, 0) << remove.err.toStdString();
    EXPECT_TRUE(remove.err.startsWith(
        "Brackenvale: 1 folder stays hidden in /home/ann/Backup6271395048.\n"))
        << remove.err.toStdString();
}

}  // namespace
}  // namespace bv::test
