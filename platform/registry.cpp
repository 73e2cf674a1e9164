// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QtEndian>
#include <cerrno>
#include <optional>
#include <utility>

#include "platform/fd.h"
#include "platform/filesystem.h"
#include "platform/paths.h"

namespace bv::registry {
namespace {

// The file of a key's default (unnamed) value; a named value cannot take it.
constexpr char kDefaultValueFile[] = "@default";
// A value file: this tag, the type in decimal, a newline, then the bytes. A
// file without this shape is damaged and reads as absent.
constexpr char kTag[] = "BVREG1 ";
// Far above any value the program stores; a larger file is not read.
constexpr qint64 kMaxValueFile = 16 * 1024 * 1024;
constexpr char kTempPrefix[] = ".bvreg-";

QByteArray Native(const QString& s) {
    return QFile::encodeName(s);
}

QString StateHome() {
    const QString xdg = qEnvironmentVariable("XDG_STATE_HOME");
    if (xdg.startsWith(paths::kSeparator)) return QDir::cleanPath(xdg);
    return paths::HomeFolder() + QStringLiteral("/.local/state");
}

// One folder or file name that stays where it is put: no "..", no ".", no
// separator, no NUL, not empty.
bool IsPlainName(const QByteArray& name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') &&
           !name.contains('\0');
}

const char* HiveName(Hive hive) {
    switch (hive) {
        case Hive::HKEY_LOCAL_MACHINE:
            return "HKEY_LOCAL_MACHINE";
    }
    return "";
}

// The folder names from the state folder down to the key, or nothing for a
// sub-key path that is not plain. The empty path is the hive itself.
std::optional<QList<QByteArray>> KeyLevels(Hive hive, const QString& subKey) {
    QList<QByteArray> levels{"brackenvale", "registry", HiveName(hive)};
    if (subKey.isEmpty()) return levels;
    for (const QString& part : subKey.split(QLatin1Char('\\'))) {
        QByteArray name = Native(part);
        if (!IsPlainName(name)) return std::nullopt;
        levels.append(std::move(name));
    }
    return levels;
}

std::optional<QByteArray> ValueFileName(const QString& valueName) {
    if (valueName.isEmpty()) return QByteArray(kDefaultValueFile);
    QByteArray name = Native(valueName);
    if (!IsPlainName(name) || name == kDefaultValueFile) return std::nullopt;
    return name;
}

// mkdir -p of the state folder itself: the folders made on the way hold only
// the user's own state, so they are private too.
void CreateBase(const QByteArray& base) {
    const auto create = [](const QByteArray& path) {
        // The umask may have taken more than group and other bits away.
        if (::mkdir(path.constData(), 0700) == 0) ::chmod(path.constData(), 0700);
    };
    for (qsizetype at = base.indexOf('/', 1); at != -1; at = base.indexOf('/', at + 1))
        create(base.left(at));
    create(base);
}

int OpenKey(Hive hive, const QString& subKey, bool create, int* result) {
    *result = -1;
    const auto levels = KeyLevels(hive, subKey);
    if (!levels) return EINVAL;
    const QByteArray base = Native(StateHome());
    if (create) CreateBase(base);
    // The state folder may be a link the user made; from here down nothing is.
    Fd dir{::open(base.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0) return errno;
    for (const QByteArray& name : *levels) {
        bool created = false;
        if (create) {
            if (::mkdirat(dir.fd, name.constData(), 0700) == 0)
                created = true;
            else if (errno != EEXIST)
                return errno;
        }
        const int next =
            ::openat(dir.fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) return errno == ELOOP ? ENOTDIR : errno;
        if (created) ::fchmod(next, 0700);
        dir.Reset(next);
    }
    *result = dir.Release();
    return 0;
}

struct StoredValue {
    int type = 0;
    QByteArray data;
};

std::optional<int> ParseType(const QByteArray& text) {
    bool ok = false;
    const int type = text.toInt(&ok);
    // Only the form the store writes: no blanks, signs or leading zeros.
    if (!ok || QByteArray::number(type) != text) return std::nullopt;
    return type;
}

// The value as stored, or nothing when it is missing, not a regular file (a
// link is never followed) or damaged.
std::optional<StoredValue> LoadFile(int dirFd, const QByteArray& fileName) {
    // Non-blocking so that a planted FIFO cannot hang the reader.
    Fd fd{::openat(dirFd, fileName.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    if (fd.fd < 0) return std::nullopt;
    struct stat st;
    if (::fstat(fd.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxValueFile)
        return std::nullopt;
    QByteArray content;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        content.append(buffer, n);
        if (content.size() > kMaxValueFile) return std::nullopt;
    }
    if (!content.startsWith(kTag)) return std::nullopt;
    const qsizetype start = sizeof kTag - 1;
    const qsizetype newline = content.indexOf('\n', start);
    if (newline < 0) return std::nullopt;
    const auto type = ParseType(content.mid(start, newline - start));
    if (!type) return std::nullopt;
    StoredValue v{*type, content.mid(newline + 1)};
    if (v.type == REG_DWORD && v.data.size() != 4) return std::nullopt;
    return v;
}

std::optional<StoredValue> LoadValue(int dirFd, const QString& valueName) {
    const auto name = ValueFileName(valueName);
    if (!name) return std::nullopt;
    return LoadFile(dirFd, *name);
}

// A value as the readers take it: REG_SZ as text, REG_DWORD as a number.
Value AsValue(const StoredValue& stored) {
    if (stored.type == REG_SZ) return QString::fromLocal8Bit(stored.data);
    if (stored.type == REG_DWORD) return qFromLittleEndian<qint32>(stored.data.constData());
    return std::monostate();
}

// A value file's content: the tag, the type, a newline, the bytes.
QByteArray ValueContent(int type, const QByteArray& data) {
    return kTag + QByteArray::number(type) + '\n' + data;
}

// The value's bytes in a fresh temporary file of the key's folder, on disk;
// 0 and its name through `temp`, or the errno.
int WriteTemporary(int dirFd, const QByteArray& content, QByteArray* temp) {
    Fd fd;
    for (int attempt = 0; fd.fd < 0; ++attempt) {
        *temp = kTempPrefix + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
        fd.Reset(::openat(dirFd, temp->constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd.fd < 0 && (errno != EEXIST || attempt == 100)) return errno;
    }
    int status = 0;
    if (::fchmod(fd.fd, 0600) != 0 || !WriteAll(fd.fd, content) || ::fsync(fd.fd) != 0)
        status = errno;
    if (status != 0) ::unlinkat(dirFd, temp->constData(), 0);
    return status;
}

}  // namespace

class KeyAccess {
public:
    static int Fd(const Key& key) { return key.fd_; }
    static void Adopt(Key& key, int fd) { key.fd_ = fd; }
};

Key::~Key() {
    if (fd_ >= 0) ::close(fd_);
}

Key::Key(Key&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

Key& Key::operator=(Key&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

QString AsText(const Value& v) {
    if (const auto* text = std::get_if<QString>(&v)) return *text;
    if (const auto* number = std::get_if<qint32>(&v)) return QString::number(*number);
    return QString();
}

QString StoreFolder() {
    return StateHome() + QStringLiteral("/brackenvale/registry");
}

int RegCreateKeyExA(Hive hive, const QString& subKey, Key& result) {
    RegCloseKey(result);
    int fd = -1;
    const int status = OpenKey(hive, subKey, true, &fd);
    KeyAccess::Adopt(result, fd);
    return status;
}

int RegOpenKeyExA(Hive hive, const QString& subKey, Key& result) {
    RegCloseKey(result);
    int fd = -1;
    const int status = OpenKey(hive, subKey, false, &fd);
    KeyAccess::Adopt(result, fd);
    return status;
}

void RegCloseKey(Key& key) {
    key = Key();
}

int RegSetValueExA(const Key& key, const QString& valueName, int type, const QByteArray& data) {
    const int dirFd = KeyAccess::Fd(key);
    if (dirFd < 0) return EBADF;
    const auto name = ValueFileName(valueName);
    if (!name) return EINVAL;

    const QByteArray content = ValueContent(type, data);
    // A temporary file beside the value, renamed over it once on disk: a
    // reader sees the old value or the new one, never part of one.
    QByteArray temp;
    int status = WriteTemporary(dirFd, content, &temp);
    if (status != 0) return status;
    if (::renameat(dirFd, temp.constData(), dirFd, name->constData()) != 0) status = errno;
    if (status != 0) {
        ::unlinkat(dirFd, temp.constData(), 0);
        return status;
    }
    // The rename itself lasts only once the folder is on disk too.
    ::fsync(dirFd);
    return 0;
}

int RegQueryValueExA(const Key& key, const QString& valueName, int* type, char* data,
                     quint32* size) {
    const int dirFd = KeyAccess::Fd(key);
    if (dirFd < 0) return EBADF;
    const auto stored = LoadValue(dirFd, valueName);
    if (!stored) return ENOENT;
    if (type) *type = stored->type;
    const auto needed = static_cast<quint32>(stored->data.size());
    if (data) {
        if (!size || *size < needed) {
            if (size) *size = needed;
            return ERANGE;
        }
        std::copy(stored->data.cbegin(), stored->data.cend(), data);
    }
    if (size) *size = needed;
    return 0;
}

void CreateKey(Hive hive, const QString& subKey) {
    Key key;
    RegCreateKeyExA(hive, subKey, key);
    RegCloseKey(key);
}

void SetKeyValue(Hive hive, const QString& subKey, const QString& valueName, const Value& value,
                 int type) {
    Key key;
    RegOpenKeyExA(hive, subKey, key);
    WriteValue(key, valueName, type, value);
    RegCloseKey(key);
}

Value GetKeyValue(Hive hive, const QString& subKey, const QString& valueName) {
    Key key;
    Value value;
    RegOpenKeyExA(hive, subKey, key);
    ReadValue(key, valueName, value);
    RegCloseKey(key);
    return value;
}

Value TakeKeyValue(Hive hive, const QString& subKey, const QString& valueName) {
    Key key;
    if (RegOpenKeyExA(hive, subKey, key) != 0) return std::monostate();
    const int dirFd = KeyAccess::Fd(key);
    const auto name = ValueFileName(valueName);
    if (!name) return std::monostate();
    // Renamed out of the way first: a writer after this moment makes a new
    // value, which this reader neither reads nor removes.
    const QByteArray taken = kTempPrefix + QByteArray("taken-") +
                             QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    if (::renameat(dirFd, name->constData(), dirFd, taken.constData()) != 0)
        return std::monostate();
    const std::optional<StoredValue> stored = LoadFile(dirFd, taken);
    ::unlinkat(dirFd, taken.constData(), 0);
    return stored ? AsValue(*stored) : Value(std::monostate());
}

void PutBackKeyValue(Hive hive, const QString& subKey, const QString& valueName,
                     const QString& text) {
    Key key;
    if (RegOpenKeyExA(hive, subKey, key) != 0) return;
    const int dirFd = KeyAccess::Fd(key);
    const auto name = ValueFileName(valueName);
    if (!name) return;
    QByteArray temp;
    const QByteArray content = ValueContent(REG_SZ, text.toLocal8Bit());
    if (WriteTemporary(dirFd, content, &temp) != 0) return;
    // Only where no newer value came meanwhile.
    if (fs::RenameNoReplace(dirFd, temp, dirFd, *name) != 0) ::unlinkat(dirFd, temp.constData(), 0);
}

int WriteValue(const Key& key, const QString& valueName, int type, const Value& value) {
    if (type == REG_SZ) return RegSetValueExA(key, valueName, REG_SZ, AsText(value).toLocal8Bit());
    if (type != REG_DWORD) return 0;
    qint32 number = 0;
    if (const auto* n = std::get_if<qint32>(&value)) {
        number = *n;
    } else if (const auto* text = std::get_if<QString>(&value)) {
        bool ok = false;
        number = text->trimmed().toInt(&ok);
        if (!ok) return EINVAL;
    }
    char bytes[4];
    qToLittleEndian(number, bytes);
    return RegSetValueExA(key, valueName, REG_DWORD, QByteArray(bytes, sizeof bytes));
}

int ReadValue(const Key& key, const QString& valueName, Value& value) {
    int type = 0;
    quint32 size = 0;
    if (RegQueryValueExA(key, valueName, &type, nullptr, &size) != 0) return -1;
    if (type == REG_SZ) {
        QByteArray buffer(static_cast<qsizetype>(size) + 1, '\0');
        const int status = RegQueryValueExA(key, valueName, &type, buffer.data(), &size);
        if (status == 0)
            value = QString::fromLocal8Bit(QByteArrayView(buffer.constData(), size));
        else
            value = std::monostate();
        return status;
    }
    if (type == REG_DWORD) {
        char bytes[4];
        size = sizeof bytes;
        const int status = RegQueryValueExA(key, valueName, &type, bytes, &size);
        if (status == 0) value = qFromLittleEndian<qint32>(bytes);
        return status;
    }
    return -1;
}

}  // namespace bv::registry
