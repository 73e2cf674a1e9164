// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests of encrypted folders share: whether the engine can run here,
// and a look for plain text that reached the disk.
#include <unistd.h>
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "platform/cryptengine.h"
#include "platform/openfiles.h"
#include "tests/support/files.h"
#include "tests/support/testhome.h"

namespace bv::test {

// Why these tests cannot run here, found once by making and mounting a
// cipher folder; nothing when they can.
inline std::optional<std::string> WhyNoEngine(const TempHome& home) {
    if (!crypt::EngineInstalled()) return "gocryptfs or fusermount is not installed";
    if (::access("/dev/fuse", R_OK | W_OK) != 0) return "no usable /dev/fuse";
    const QString cipher = home.MakeFolder(QStringLiteral("probe.cipher"));
    const QString mount = home.MakeFolder(QStringLiteral("probe"));
    QByteArray password("probe password");
    const crypt::EngineResult made = crypt::InitCipherFolder(cipher, password, nullptr);
    if (made.kind != crypt::EngineResult::Kind::Done)
        return "gocryptfs -init fails: " + made.detail.toStdString();
    password = QByteArray("probe password");
    const crypt::EngineResult mounted = crypt::MountCipherFolder(cipher, mount, password);
    if (mounted.kind != crypt::EngineResult::Kind::Done)
        return "cannot mount a FUSE file system here: " + mounted.detail.toStdString();
    crypt::UnmountCipherFolder(mount);
    return std::nullopt;
}

// Every piece of eight bytes of `secret` found in the names or contents of
// everything below `folder`.
inline QStringList Leaks(const QString& folder, const QByteArray& secret) {
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray name = QFile::encodeName(it.fileName());
        const QByteArray bytes = it.fileInfo().isFile() ? ReadAll(path) : QByteArray();
        for (qsizetype i = 0; i + 8 <= secret.size(); ++i) {
            const QByteArray piece = secret.mid(i, 8);
            if (name.contains(piece)) found << path + QStringLiteral(" (name)");
            if (bytes.contains(piece)) found << path;
        }
    }
    return found;
}

// Every process whose command line names the cipher folder.
inline QList<pid_t> EnginesServing(const QString& cipher) {
    QList<pid_t> pids;
    for (const int pid : fs::ProcessesNaming(QFile::encodeName(cipher))) pids << pid;
    return pids;
}

}  // namespace bv::test
