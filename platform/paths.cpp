#include "platform/paths.h"

#include <mntent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace bv::paths {
namespace {

bool DeviceOf(const QString& path, dev_t* dev) {
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
    *dev = st.st_dev;
    return true;
}

QString Parent(const QString& path) {
    const qsizetype cut = path.lastIndexOf(kSeparator);
    return cut <= 0 ? QStringLiteral("/") : path.left(cut);
}

// The kernel's own file systems hold no user folders.
bool IsPseudoFileSystem(const QByteArray& type) {
    static const QSet<QByteArray> pseudo = {
        "proc",        "sysfs",          "cgroup",  "cgroup2",   "devpts",      "autofs",
        "devtmpfs",    "mqueue",         "debugfs", "tracefs",   "securityfs",  "pstore",
        "bpf",         "configfs",       "fusectl", "hugetlbfs", "binfmt_misc", "efivarfs",
        "rpc_pipefs",  "nsfs",           "ramfs",   "selinuxfs", "squashfs",    "overlay",
        "fuse.portal", "fuse.gvfsd-fuse"};
    return pseudo.contains(type);
}

}  // namespace

QString AddBackslash(const QString& path) {
    return path.endsWith(kSeparator) ? path : path + kSeparator;
}

QString HomeFolder() {
    const QString home = qEnvironmentVariable("HOME");
    if (home.startsWith(kSeparator)) return QDir::cleanPath(home);
    // No usable $HOME: the account's own home folder.
    const passwd* account = ::getpwuid(::getuid());
    return account && account->pw_dir ? QDir::cleanPath(QFile::decodeName(account->pw_dir))
                                      : QDir::cleanPath(QDir::homePath());
}

QString DriveRoot(const QString& path) {
    if (!path.startsWith(kSeparator)) return QString();
    QString existing = QDir::cleanPath(path);
    dev_t dev = 0;
    while (!DeviceOf(existing, &dev)) {
        if (existing == QStringLiteral("/")) return QString();
        existing = Parent(existing);
    }
    dev_t homeDev = 0;
    const QString home = HomeFolder();
    if (DeviceOf(home, &homeDev) && homeDev == dev) return home;

    // Walk up the real path: a symbolic link on the way would otherwise make a
    // folder of the other file system look like its top.
    const QString real = QFileInfo(existing).canonicalFilePath();
    if (!real.isEmpty()) existing = real;
    dev_t parentDev = 0;
    while (existing != QStringLiteral("/") && DeviceOf(Parent(existing), &parentDev) &&
           parentDev == dev)
        existing = Parent(existing);
    return existing;
}

QString JoinRoot(const QString& root, const QString& name) {
    return root.endsWith(kSeparator) ? root + name : root + kSeparator + name;
}

bool IsDriveRootChoice(const QString& path) {
    const QString folder = QDir::cleanPath(path);
    if (folder == QStringLiteral("/")) return true;
    const QString root = DriveRoot(folder);
    if (root.isEmpty()) return false;
    return root == folder || root.startsWith(folder + kSeparator, kPathCase);
}

QStringList Drives() {
    QStringList mounts;
    if (FILE* table = ::setmntent("/proc/self/mounts", "r")) {
        while (const mntent* m = ::getmntent(table))
            if (!IsPseudoFileSystem(m->mnt_type)) mounts.append(QFile::decodeName(m->mnt_dir));
        ::endmntent(table);
    }
    std::sort(mounts.begin(), mounts.end());
    mounts.removeDuplicates();

    // A mount of the home file system (such as "/" itself when $HOME lies on
    // it) is the home drive already: its folders are held at $HOME.
    const QString home = HomeFolder();
    dev_t homeDev = 0;
    const bool haveHome = DeviceOf(home, &homeDev);
    QStringList drives{home};
    for (const QString& m : mounts) {
        dev_t dev = 0;
        if (!DeviceOf(m, &dev) || (haveHome && dev == homeDev) || drives.contains(m)) continue;
        drives.append(m);
    }
    return drives;
}

}  // namespace bv::paths
