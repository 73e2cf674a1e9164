// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cryptengine.h"

#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cerrno>
#include <initializer_list>
#include <optional>

#include "platform/fd.h"
#include "platform/paths.h"

namespace bv::crypt {
namespace {

using Kind = EngineResult::Kind;

// Scrypt with the engine's own cost takes a second or two on a slow machine;
// this bound is only there so that a hung engine cannot hang the program.
constexpr int kEngineWaitMs = 120 * 1000;
// gocryptfs reads a password a byte at a time up to a line break and refuses
// one longer than this.
constexpr qsizetype kMaxPasswordBytes = 2048;
// gocryptfs's exit code for a password that does not open the cipher folder.
constexpr int kExitPasswordIncorrect = 12;

bool Usable(const QByteArray& password) {
    return !password.isEmpty() && password.size() <= kMaxPasswordBytes && !password.contains('\n');
}

QString Engine() {
    return QStandardPaths::findExecutable(QStringLiteral("gocryptfs"));
}
QString KeyReader() {
    return QStandardPaths::findExecutable(QStringLiteral("gocryptfs-xray"));
}
QString Fusermount() {
    const QString three = QStandardPaths::findExecutable(QStringLiteral("fusermount3"));
    return three.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("fusermount")) : three;
}

// The working directory of the engine is "/", so it is given absolute paths.
QString Absolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString SystemError(int error) {
    return QString::fromLocal8Bit(::strerror(error));
}

// A pipe whose buffer already holds the lines, each ended by a line break,
// with its writing end closed: the engine's standard input. The lines go
// straight from the caller's bytes into the kernel, never through a buffer
// of Qt's that would outlive the wipe.
class FedPipe {
public:
    // 0, or the errno. A full pipe fails rather than blocks: a password
    // never fills one.
    int Feed(std::initializer_list<QByteArrayView> lines) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return errno;
        Fd read(ends[0]), write(ends[1]);
        // Kept above the standard descriptors: QProcess sets up the child's
        // 0 to 2 before the end is put there.
        read_.Reset(::fcntl(read.fd, F_DUPFD_CLOEXEC, 3));
        if (read_.fd < 0) return errno;
        if (::fcntl(write.fd, F_SETFL, O_NONBLOCK) != 0) return errno;
        for (const QByteArrayView line : lines)
            if (!WriteAll(write.fd, line) || !WriteAll(write.fd, "\n")) return errno;
        return 0;
    }
    int ReadEnd() const { return read_.fd; }
    void Close() { read_.Reset(); }

private:
    Fd read_;
};

struct Run {
    bool finished = false;  // started and exited by itself within the bound
    int exitCode = -1;
    QByteArray out;
    QString error;  // the engine's error output, trimmed, or why it did not run
};

Run RunProgram(const QString& program, const QStringList& arguments, FedPipe* input = nullptr) {
    Run run;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(QStringLiteral("/"));
    process.setStandardInputFile(QProcess::nullDevice());
    if (input) {
        const int fd = input->ReadEnd();
        process.setChildProcessModifier([fd] { ::dup2(fd, STDIN_FILENO); });
    }
    process.start();
    // The child holds its own copy now; the parent's end only kept the bytes.
    if (input) input->Close();
    if (!process.waitForStarted(kEngineWaitMs)) {
        run.error = process.errorString();
        return run;
    }
    if (!process.waitForFinished(kEngineWaitMs)) {
        process.kill();
        process.waitForFinished(kEngineWaitMs);
        run.error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return run;
    }
    run.finished = process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return run;
}

EngineResult ResultOf(const Run& run) {
    if (run.finished && run.exitCode == 0) return {Kind::Done, QString()};
    if (run.finished && run.exitCode == kExitPasswordIncorrect)
        return {Kind::WrongPassword, run.error};
    return {Kind::Failed, run.error};
}

// The key as gocryptfs shows it on a terminal: groups of eight hex digits.
QString GroupedKey(QByteArrayView hex) {
    QString grouped;
    for (qsizetype i = 0; i < hex.size(); i += 8) {
        if (i > 0) grouped += QLatin1Char('-');
        grouped += QString::fromLatin1(hex.sliced(i, 8));
    }
    return grouped;
}

bool IsHexKey(QByteArrayView text) {
    if (text.isEmpty() || text.size() % 8 != 0) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

void Wipe(QByteArray& secret) {
    if (!secret.isEmpty()) ::explicit_bzero(secret.data(), size_t(secret.size()));
    secret.clear();
}

bool EngineInstalled() {
    return !Engine().isEmpty() && !KeyReader().isEmpty() && !Fusermount().isEmpty();
}

namespace {

// A password the engine would misread, or no engine: nothing runs, and the
// passwords are wiped all the same.
std::optional<EngineResult> RefusedBeforeRun(std::initializer_list<QByteArray*> passwords) {
    bool usable = true;
    for (const QByteArray* password : passwords) usable = usable && Usable(*password);
    const bool installed = EngineInstalled();
    if (usable && installed) return std::nullopt;
    for (QByteArray* password : passwords) Wipe(*password);
    return EngineResult{usable ? Kind::Missing : Kind::UnusablePassword, QString()};
}

}  // namespace

EngineResult InitCipherFolder(const QString& cipherDir, QByteArray& password, QString* masterKey) {
    if (const std::optional<EngineResult> refused = RefusedBeforeRun({&password})) return *refused;
    // gocryptfs shows the master key only on a terminal, so it is read back
    // from the new configuration; both runs get the password now, so that
    // it is wiped before either starts.
    FedPipe initInput, keyInput;
    int fed = initInput.Feed({password});
    if (fed == 0) fed = keyInput.Feed({password});
    Wipe(password);
    if (fed != 0) return {Kind::Failed, SystemError(fed)};
    const QString dir = Absolute(cipherDir);
    const EngineResult made = ResultOf(
        RunProgram(Engine(), {QStringLiteral("-init"), QStringLiteral("--"), dir}, &initInput));
    if (made.kind != Kind::Done) return made;
    Run key = RunProgram(KeyReader(),
                         {QStringLiteral("-dumpmasterkey"), QStringLiteral("--"),
                          dir + QStringLiteral("/gocryptfs.conf")},
                         &keyInput);
    const QByteArrayView hex = QByteArrayView(key.out).trimmed();
    const bool read = key.finished && key.exitCode == 0 && IsHexKey(hex);
    if (read && masterKey) *masterKey = GroupedKey(hex);
    Wipe(key.out);
    return read ? EngineResult{Kind::Done, QString()} : EngineResult{Kind::Failed, key.error};
}

EngineResult MountCipherFolder(const QString& cipherDir, const QString& mountPoint,
                               QByteArray& password) {
    if (const std::optional<EngineResult> refused = RefusedBeforeRun({&password})) return *refused;
    FedPipe input;
    const int fed = input.Feed({password});
    Wipe(password);
    if (fed != 0) return {Kind::Failed, SystemError(fed)};
    // Without -fg the engine forks its server into the background, and the
    // program run here exits once the mount is ready (or has failed). The
    // server sends its later messages to the system log, not to our pipes.
    return ResultOf(RunProgram(
        Engine(), {QStringLiteral("--"), Absolute(cipherDir), Absolute(mountPoint)}, &input));
}

EngineResult UnmountCipherFolder(const QString& mountPoint) {
    if (!EngineInstalled()) return {Kind::Missing, QString()};
    return ResultOf(RunProgram(Fusermount(),
                               {QStringLiteral("-u"), QStringLiteral("--"), Absolute(mountPoint)}));
}

EngineResult ChangeCipherPassword(const QString& cipherDir, QByteArray& oldPassword,
                                  QByteArray& newPassword) {
    if (const std::optional<EngineResult> refused = RefusedBeforeRun({&oldPassword, &newPassword}))
        return *refused;
    // Off a terminal, -passwd reads the old password from the first line and
    // the new one from the second, with no confirmation.
    FedPipe input;
    const int fed = input.Feed({oldPassword, newPassword});
    Wipe(oldPassword);
    Wipe(newPassword);
    if (fed != 0) return {Kind::Failed, SystemError(fed)};
    return ResultOf(RunProgram(
        Engine(), {QStringLiteral("-passwd"), QStringLiteral("--"), Absolute(cipherDir)}, &input));
}

bool IsMountPoint(const QString& path) {
    // The path itself is never looked at: a dead mount cannot be. Its parent
    // is resolved, so a link above the mount point still finds it.
    const QString absolute = Absolute(path);
    const QFileInfo info(absolute);
    const QString parent = QFileInfo(info.path()).canonicalFilePath();
    const QByteArray given = QFile::encodeName(absolute);
    const QByteArray resolved =
        parent.isEmpty() ? given : QFile::encodeName(QDir(parent).filePath(info.fileName()));
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : table.readAll().split('\n')) {
        // "<id> <parent id> <major:minor> <root> <mount point> ..."
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 5) continue;
        const QByteArray point = paths::UnescapeMountField(fields[4]);
        if (point == given || point == resolved) return true;
    }
    return false;
}

bool IsDeadMount(const QString& path) {
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) != 0 && errno == ENOTCONN;
}

}  // namespace bv::crypt
