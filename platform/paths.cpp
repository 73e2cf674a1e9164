// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"

#include <fcntl.h>
#include <mntent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/registry.h"

// Kernel 5.8 and later report the mount ID; older C headers lack the name.
#ifndef STATX_MNT_ID
#define STATX_MNT_ID 0x00001000U
#endif

namespace bv::paths {
namespace {

// The kernel puts stx_mnt_id right after stx_dev_minor; C headers older than
// it call that slot padding, so the field is read by its place.
constexpr std::size_t kMountIdOffset =
    offsetof(struct statx, stx_dev_minor) + sizeof(std::uint32_t);
static_assert(sizeof(struct statx) >= kMountIdOffset + sizeof(std::uint64_t));

// Where a path lies: its mount and its device. A rename works only where
// both are the same; either can change without the other (a bind mount keeps
// its source's device, a btrfs subvolume has a device of its own inside its
// parent's mount).
struct Place {
    quint64 mount = 0;
    dev_t device = 0;
    bool operator==(const Place&) const = default;
};

// Looks up the places of several paths, reading the mount table at most once
// where the kernel does not report mount IDs itself.
class PlaceLookup {
public:
    std::optional<Place> Of(const QString& path) {
        struct statx sx;
        // Like stat: looking must not mount an automount point. The device
        // is reported whatever is asked for.
        if (::statx(AT_FDCWD, QFile::encodeName(path).constData(), AT_NO_AUTOMOUNT, STATX_MNT_ID,
                    &sx) != 0)
            return std::nullopt;
        const dev_t device = ::makedev(sx.stx_dev_major, sx.stx_dev_minor);
        if (sx.stx_mask & STATX_MNT_ID) {
            std::uint64_t id = 0;
            std::memcpy(&id, reinterpret_cast<const char*>(&sx) + kMountIdOffset, sizeof id);
            return Place{id, device};
        }
        const QString real = QFileInfo(path).canonicalFilePath();
        if (real.isEmpty()) return std::nullopt;
        if (!table_) {
            QFile file(QStringLiteral("/proc/self/mountinfo"));
            table_ = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }
        const std::optional<quint64> id = MountIdInMountInfo(*table_, real);
        if (!id) return std::nullopt;
        return Place{*id, device};
    }
    std::optional<quint64> MountOf(const QString& path) {
        const std::optional<Place> place = Of(path);
        return place ? std::optional<quint64>(place->mount) : std::nullopt;
    }

private:
    std::optional<QByteArray> table_;
};

DriveRootMemo*& CurrentDriveRootMemo() {
    thread_local DriveRootMemo* memo = nullptr;
    return memo;
}

QString Parent(const QString& path) {
    const qsizetype cut = path.lastIndexOf(kSeparator);
    return cut <= 0 ? QStringLiteral("/") : path.left(cut);
}

// The kernel's own file systems hold no user folders. An encrypted folder
// shown by gocryptfs is a folder of the drive below it, not a drive: its
// holding folder is on that drive, and a look for holding folders inside it
// would hold the folder open while a walk tries to close it.
bool IsPseudoFileSystem(const QByteArray& type) {
    static const QSet<QByteArray> pseudo = {
        "proc",        "sysfs",           "cgroup",        "cgroup2",
        "devpts",      "autofs",          "devtmpfs",      "mqueue",
        "debugfs",     "tracefs",         "securityfs",    "pstore",
        "bpf",         "configfs",        "fusectl",       "hugetlbfs",
        "binfmt_misc", "efivarfs",        "rpc_pipefs",    "nsfs",
        "ramfs",       "selinuxfs",       "squashfs",      "overlay",
        "fuse.portal", "fuse.gvfsd-fuse", "fuse.gocryptfs"};
    return pseudo.contains(type);
}

// One top a line: a path holding a line break is not remembered.
const QString kRememberedDrives = QStringLiteral("HoldingDrives");

QStringList RememberedDrives() {
    return registry::AsText(registry::GetKeyValue(registry::Hive::HKEY_LOCAL_MACHINE,
                                                  registry::ProgramKey, kRememberedDrives))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

std::function<QStringList()>& DrivesOverride() {
    static std::function<QStringList()> drives;
    return drives;
}

}  // namespace

QByteArray UnescapeMountField(const QByteArray& field) {
    QByteArray out;
    out.reserve(field.size());
    const auto octal = [&](qsizetype k) { return field[k] >= '0' && field[k] <= '7'; };
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && octal(i + 1) && octal(i + 2) &&
            octal(i + 3)) {
            out.append(char(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) |
                            (field[i + 3] - '0')));
            i += 3;
        } else {
            out.append(field[i]);
        }
    }
    return out;
}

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

std::optional<quint64> MountId(const QString& path) {
    return PlaceLookup().MountOf(path);
}

std::optional<quint64> MountIdInMountInfo(const QByteArray& mountinfo, const QString& realPath) {
    const QByteArray path = QFile::encodeName(realPath);
    if (!path.startsWith('/')) return std::nullopt;
    std::optional<quint64> best;
    qsizetype bestLength = -1;
    for (const QByteArray& line : mountinfo.split('\n')) {
        // "<id> <parent id> <major:minor> <root> <mount point> ..."
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 5) continue;
        bool idOk = false, parentOk = false;
        const quint64 id = fields[0].toULongLong(&idOk);
        const quint64 parent = fields[1].toULongLong(&parentOk);
        const QByteArray point = UnescapeMountField(fields[4]);
        if (!idOk || !parentOk || !point.startsWith('/')) continue;
        const bool holds = point == "/" || path == point || path.startsWith(point + '/');
        if (!holds || point.size() < bestLength) continue;
        // On one mount point, the mount whose parent is the other is on top.
        if (point.size() == bestLength && parent != *best) continue;
        best = id;
        bestLength = point.size();
    }
    return best;
}

// The lookup itself; DriveRoot keeps its answers while a memo is in place.
QString DriveRootOf(const QString& path) {
    if (!path.startsWith(kSeparator)) return QString();
    PlaceLookup places;
    QString existing = QDir::cleanPath(path);
    std::optional<Place> place;
    while (!(place = places.Of(existing))) {
        if (existing == QStringLiteral("/")) return QString();
        existing = Parent(existing);
    }
    DriveRootMemo* const memo = CurrentDriveRootMemo();
    // Two folders side by side may lie on two devices: one the top of a subvolume.
    const DriveRootMemo::Key key{place->mount, quint64(place->device), Parent(existing)};
    if (memo) {
        const auto known = memo->roots_.find(key);
        if (known != memo->roots_.end()) return known->second;
    }
    const QString home = HomeFolder();
    if (places.Of(home) == place) {
        if (memo) memo->roots_[key] = home;
        return home;
    }

    // Walk up the real path: a symbolic link on the way would otherwise make a
    // folder of the other mount look like its top. The drive ends where the
    // mount or the device changes, so a btrfs subvolume that is not mounted
    // on its own is a drive of its own too.
    const QString real = QFileInfo(existing).canonicalFilePath();
    if (!real.isEmpty()) existing = real;
    while (existing != QStringLiteral("/") && places.Of(Parent(existing)) == place)
        existing = Parent(existing);
    if (memo) memo->roots_[key] = existing;
    return existing;
}

QString DriveRoot(const QString& path) {
    // A folder's primary and alternate holding folders both ask for its root.
    DriveRootMemo* const memo = CurrentDriveRootMemo();
    if (!memo) return DriveRootOf(path);
    const auto known = memo->byPath_.constFind(path);
    if (known != memo->byPath_.constEnd()) return *known;
    const QString root = DriveRootOf(path);
    memo->byPath_.insert(path, root);
    return root;
}

DriveRootMemo::DriveRootMemo() : outer_(CurrentDriveRootMemo()) {
    CurrentDriveRootMemo() = this;
}

DriveRootMemo::~DriveRootMemo() {
    CurrentDriveRootMemo() = outer_;
}

QString JoinRoot(const QString& root, const QString& name) {
    return root.endsWith(kSeparator) ? root + name : root + kSeparator + name;
}

bool IsDriveRootChoice(const QString& path) {
    const QString folder = QDir::cleanPath(path);
    if (folder == QStringLiteral("/")) return true;
    const QString root = DriveRoot(folder);
    if (root.isEmpty()) return false;
    const auto holds = [](const QString& f, const QString& r) {
        return f == QStringLiteral("/") || r == f || r.startsWith(f + kSeparator, kPathCase);
    };
    if (holds(folder, root)) return true;
    // A symbolic link to a drive root (or $HOME given through one) is the same choice.
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    return !realFolder.isEmpty() && !realRoot.isEmpty() && holds(realFolder, realRoot);
}

void SetDrivesOverride(std::function<QStringList()> drives) {
    DrivesOverride() = std::move(drives);
}

QStringList Drives() {
    if (DrivesOverride()) return DrivesOverride()();
    QStringList mounts;
    if (FILE* table = ::setmntent("/proc/self/mounts", "r")) {
        while (const mntent* m = ::getmntent(table))
            if (!IsPseudoFileSystem(m->mnt_type)) mounts.append(QFile::decodeName(m->mnt_dir));
        ::endmntent(table);
    }
    std::sort(mounts.begin(), mounts.end());
    mounts.removeDuplicates();

    // The mount that holds $HOME (such as "/" itself when $HOME lies on it) is
    // the home drive already: its folders are held at $HOME. Another mount of
    // the same file system (a bind mount) cannot rename into $HOME, so it stays.
    PlaceLookup lookup;
    const QString home = HomeFolder();
    const std::optional<quint64> homeMount = lookup.MountOf(home);
    QStringList drives{home};
    for (const QString& m : mounts) {
        const std::optional<quint64> mount = lookup.MountOf(m);
        if (!mount || mount == homeMount || drives.contains(m)) continue;
        drives.append(m);
    }

    // A remembered top that went (its subvolume deleted, its stick pulled)
    // or now lies inside another drive is no drive of its own.
    QStringList remembered = RememberedDrives();
    std::sort(remembered.begin(), remembered.end());
    for (const QString& top : remembered)
        if (!drives.contains(top) && DriveRoot(top) == top) drives.append(top);
    return drives;
}

void RememberDrive(const QString& root) {
    if (!root.startsWith(kSeparator) || root.contains(QLatin1Char('\n')) || root == HomeFolder())
        return;
    if (RememberedDrives().contains(root)) return;
    const auto hive = registry::Hive::HKEY_LOCAL_MACHINE;
    registry::CreateKey(hive, registry::ProgramKey);
    // Read again just before the write, so that a top another process of the
    // program remembered meanwhile is kept.
    const QStringList known = RememberedDrives();
    if (known.contains(root)) return;
    registry::SetKeyValue(hive, registry::ProgramKey, kRememberedDrives,
                          (known + QStringList{root}).join(QLatin1Char('\n')), registry::REG_SZ);
}

}  // namespace bv::paths
