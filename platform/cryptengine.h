// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The encryption engine of encrypted folders: gocryptfs and fusermount run as
// programs. A cipher folder holds the encrypted files; mounted on a mount
// point, it shows them decrypted there. The crypto and the key derivation
// are the engine's own.
//
// A password reaches the engine only through its standard input, a pipe: it
// never stands on a command line, in an environment, in a file or in a trace.
// Every function that takes one wipes its bytes and clears it before it
// returns, whatever the outcome, so the caller's copy is gone (a QByteArray
// sharing its bytes with another keeps them in that other one).
namespace bv::crypt {

struct EngineResult {
    enum class Kind {
        Done,
        WrongPassword,     // the engine refused the password
        UnusablePassword,  // empty, holding a line break, or over the engine's 2048 bytes
        Missing,           // gocryptfs, gocryptfs-xray or fusermount not installed
        Failed,
    };
    Kind kind = Kind::Failed;
    // Unless Done: the engine's error output, trimmed, or the system's error
    // text where the engine could not be run. Never holds a password.
    QString detail;
};

// gocryptfs, gocryptfs-xray and fusermount3 (or fusermount) are all found.
// Overwrites a secret's bytes where they lie, then empties it.
void Wipe(QByteArray& secret);

bool EngineInstalled();

// Makes the existing, empty folder a cipher folder under the password, and
// gives its master key as hex groups ("1a2b3c4d-...", what gocryptfs itself
// shows on a terminal and takes with -masterkey). When the key cannot be read
// back the result is Failed although the folder was made.
EngineResult InitCipherFolder(const QString& cipherDir, QByteArray& password, QString* masterKey);

// Mounts the cipher folder on the empty mount point; returns once the mount
// is ready, the engine staying in the background to serve it.
EngineResult MountCipherFolder(const QString& cipherDir, const QString& mountPoint,
                               QByteArray& password);

// Unmounts, never lazily: a mount in use stays mounted and the result is
// Failed. A dead mount (IsDeadMount) is cleared.
EngineResult UnmountCipherFolder(const QString& mountPoint);

// Puts the cipher folder under a new password; the master key stays.
EngineResult ChangeCipherPassword(const QString& cipherDir, QByteArray& oldPassword,
                                  QByteArray& newPassword);

// A mount point in this process's mount table.
bool IsMountPoint(const QString& path);
// A FUSE mount whose engine has gone: looking at it gives "Transport
// endpoint is not connected".
bool IsDeadMount(const QString& path);

}  // namespace bv::crypt
