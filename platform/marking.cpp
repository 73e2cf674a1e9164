// Marking a folder hidden on Linux: its name listed in the parent's .hidden
// file (which GNOME Files, Nemo, Caja, Dolphin and others leave out of their
// views), and on FAT the DOS hidden and system attributes as well, so that a
// stick hides on Windows too. No shell is run and no path passes through one.
#include <fcntl.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/filesystem.h"

namespace bv::fs {
namespace {

constexpr long kFatMagic = 0x4d44;  // MSDOS_SUPER_MAGIC

void SetDosAttributes(const QString& path, bool hidden) {
    const QByteArray native = QFile::encodeName(path);
    struct statfs sfs;
    if (::statfs(native.constData(), &sfs) != 0 || sfs.f_type != kFatMagic) return;
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    __u32 attrs = 0;
    if (::ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &attrs) == 0) {
        const __u32 bits = ATTR_HIDDEN | ATTR_SYS;
        attrs = hidden ? (attrs | bits) : (attrs & ~bits);
        ::ioctl(fd, FAT_IOCTL_SET_ATTRIBUTES, &attrs);
    }
    ::close(fd);
}

// Rewrites the parent's .hidden whole and atomically, keeping its other lines.
void UpdateHiddenList(const QString& path, bool listed) {
    QString folder = path;
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    const QFileInfo info(folder);
    const QByteArray name = QFile::encodeName(info.fileName());
    if (name.isEmpty() || name.contains('\n')) return;  // one name per line

    const QString listPath = info.absolutePath() + QStringLiteral("/.hidden");
    QList<QByteArray> lines;
    QFile current(listPath);
    if (current.open(QIODevice::ReadOnly)) lines = current.readAll().split('\n');
    current.close();
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();

    const bool present = lines.contains(name);
    if (present == listed) return;
    if (listed)
        lines.append(name);
    else
        lines.removeAll(name);

    QSaveFile out(listPath);
    if (!out.open(QIODevice::WriteOnly)) return;
    for (const QByteArray& line : lines) out.write(line + '\n');
    out.commit();
}

}  // namespace

void MarkHidden(const QString& path) {
    UpdateHiddenList(path, true);
    SetDosAttributes(path, true);
}

void UnmarkHidden(const QString& path) {
    UpdateHiddenList(path, false);
    SetDosAttributes(path, false);
}

}  // namespace bv::fs
