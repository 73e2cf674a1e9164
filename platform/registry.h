// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <variant>

// The registry the program keeps its instance mailbox in, as a per-user store
// of folders and files: $XDG_STATE_HOME/brackenvale/registry/ (or
// ~/.local/state/brackenvale/registry/ when XDG_STATE_HOME is unset or not
// absolute). A key is a folder, the hive's name first and then one level per
// "\"-separated part of the sub-key path; a value is a file named after the
// value, holding its type and its bytes, always replaced whole by a rename.
// Folders are 0700 and files 0600: the store is the user's own.
//
// Statuses are 0 for success and otherwise the system's errno. No symbolic
// link inside the store is ever followed, and a sub-key path or value name
// that could lead out of its key is refused, so nothing outside can be read or
// written through the store. Key and value names are case-sensitive.
namespace bv::registry {

// The only hive the program uses; its folder is named "HKEY_LOCAL_MACHINE".
enum class Hive { HKEY_LOCAL_MACHINE };

// Value types the program handles; other types can be stored and read back
// with the lower calls but read as absent through ReadValue.
inline constexpr int REG_SZ = 1;
inline constexpr int REG_DWORD = 4;

// What a value reads as: absent, a text or a 32-bit number.
using Value = std::variant<std::monostate, QString, qint32>;

inline bool IsAbsent(const Value& v) {
    return std::holds_alternative<std::monostate>(v);
}
// The value as its readers use it: absent as the empty text, a number in
// decimal.
QString AsText(const Value& v);

// The program's own key, apart from the mailbox's: what it keeps for the user
// between runs.
inline const QString ProgramKey = QStringLiteral("SOFTWARE\\Brackenvale");

// The folder the store lives in, whether or not it exists yet.
QString StoreFolder();

// An open key: a handle on its folder. Default-constructed (or after a failed
// open) it is no key at all, and every call on it fails.
class Key {
public:
    Key() = default;
    ~Key();
    Key(Key&& other) noexcept;
    Key& operator=(Key&& other) noexcept;
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    bool IsOpen() const { return fd_ >= 0; }

private:
    friend class KeyAccess;
    int fd_ = -1;
};

// The registry's own calls. Access rights are not asked for: the user owns
// the whole store, so every open key can be read and written.

// Opens the key, creating it and every missing key above it (and the store
// itself) on the way.
int RegCreateKeyExA(Hive hive, const QString& subKey, Key& result);
// Opens an existing key; a missing one fails with ENOENT.
int RegOpenKeyExA(Hive hive, const QString& subKey, Key& result);
void RegCloseKey(Key& key);
// Stores the bytes under the value name (empty: the key's default value) with
// the given type, replacing any earlier value whole. A value name that is
// ".", "..", holds "/" or NUL, or is "@default" (the default value's file)
// fails with EINVAL.
int RegSetValueExA(const Key& key, const QString& valueName, int type, const QByteArray& data);
// Without a buffer (data null) reports the stored type and byte size. With one
// of *size bytes, copies the bytes into it and sets *size; a buffer too small
// fails with ERANGE and *size set to what is needed. A missing or damaged
// value fails with ENOENT.
int RegQueryValueExA(const Key& key, const QString& valueName, int* type, char* data,
                     quint32* size);

// The program's five operations.

// Creates the key if missing. The status is not looked at.
void CreateKey(Hive hive, const QString& subKey);
// Writes the value into an existing key; with a missing key nothing is stored.
void SetKeyValue(Hive hive, const QString& subKey, const QString& valueName, const Value& value,
                 int type);
// The value; absent when the key or the value is missing.
Value GetKeyValue(Hive hive, const QString& subKey, const QString& valueName);
// Takes the value away and reads it, in that order: a value written after
// the take stays for the next reader. Absent when there was none.
Value TakeKeyValue(Hive hive, const QString& subKey, const QString& valueName);
// Writes a REG_SZ value back only where there is none now: a newer value
// written meanwhile is kept.
void PutBackKeyValue(Hive hive, const QString& subKey, const QString& valueName,
                     const QString& text);
// REG_SZ: the value as text in the locale's encoding, without a terminating
// NUL. REG_DWORD: the value as a 32-bit number, 4 bytes. Any other type:
// nothing is written and the result is 0.
int WriteValue(const Key& key, const QString& valueName, int type, const Value& value);
// Reads a REG_SZ or REG_DWORD value into `value`, bytes kept exactly (a
// stored trailing NUL stays the text's last character). Any other type, and a
// value that does not exist, gives -1 and leaves `value` as it was.
int ReadValue(const Key& key, const QString& valueName, Value& value);

}  // namespace bv::registry
