// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "platform/registry.h"
#include "tests/support/files.h"
#include "tests/support/testhome.h"

namespace bv::registry {

namespace {

using test::InodeOf;
using test::ModeOf;
using test::ReadAll;

constexpr Hive kHive = Hive::HKEY_LOCAL_MACHINE;
const QString kSubKey = QStringLiteral("SOFTWARE\\SystemInfoVxqr672");
const QString kRefresh = QStringLiteral("Jvgz_Ekupvoq_Supjle_Dczp_Jt");

class RegistryTest : public test::HomeTest {
protected:
    QString StateHome() const { return home.Home() + QStringLiteral("/.local/state"); }
    QString Store() const { return StateHome() + QStringLiteral("/brackenvale/registry"); }
    QString KeyFolder() const {
        return Store() + QStringLiteral("/HKEY_LOCAL_MACHINE/SOFTWARE/SystemInfoVxqr672");
    }
    // Every entry below the folder, links and hidden ones included.
    static QStringList EntriesBelow(const QString& folder) {
        QStringList found;
        QDirIterator it(folder,
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) found << it.next();
        return found;
    }
};

TEST_F(RegistryTest, EveryTypeRoundTrips) {
    struct Case {
        const char* what;
        int type;
        Value written;
        Value read;
    };
    const Case cases[] = {
        {"text", REG_SZ, QStringLiteral("hello world"), QStringLiteral("hello world")},
        {"empty text", REG_SZ, QString(), QString()},
        {"refresh request", REG_SZ, kRefresh, kRefresh},
        {"text beyond ASCII", REG_SZ, QStringLiteral("/home/ann/Grüße ✓"),
         QStringLiteral("/home/ann/Grüße ✓")},
        {"blanks kept", REG_SZ, QStringLiteral("  a  "), QStringLiteral("  a  ")},
        {"number as text", REG_SZ, qint32(42), QStringLiteral("42")},
        {"absent as text", REG_SZ, Value(), QString()},
        {"number", REG_DWORD, qint32(123456), qint32(123456)},
        {"zero", REG_DWORD, qint32(0), qint32(0)},
        {"negative", REG_DWORD, qint32(-1), qint32(-1)},
        {"largest", REG_DWORD, qint32(2147483647), qint32(2147483647)},
        {"text as number", REG_DWORD, QStringLiteral(" 17 "), qint32(17)},
    };
    CreateKey(kHive, kSubKey);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Key key;
        ASSERT_EQ(RegOpenKeyExA(kHive, kSubKey, key), 0);
        EXPECT_EQ(WriteValue(key, QStringLiteral("v"), c.type, c.written), 0);
        Value read;
        EXPECT_EQ(ReadValue(key, QStringLiteral("v"), read), 0);
        EXPECT_EQ(read, c.read);
        // The same through the operations that open and close the key.
        SetKeyValue(kHive, kSubKey, QStringLiteral("w"), c.written, c.type);
        EXPECT_EQ(GetKeyValue(kHive, kSubKey, QStringLiteral("w")), c.read);
    }
}

TEST_F(RegistryTest, UnhandledTypesWriteNothingAndReadAbsent) {
    CreateKey(kHive, kSubKey);
    Key key;
    ASSERT_EQ(RegOpenKeyExA(kHive, kSubKey, key), 0);
    // A type the program does not handle: nothing written, yet success.
    EXPECT_EQ(WriteValue(key, QStringLiteral("bin"), 3, QStringLiteral("data")), 0);
    EXPECT_FALSE(QFile::exists(KeyFolder() + QStringLiteral("/bin")));
    // One stored by another tool reads as absent, the value left as it was.
    ASSERT_EQ(RegSetValueExA(key, QStringLiteral("bin"), 3, "\x01\x02"), 0);
    Value value = QStringLiteral("before");
    EXPECT_EQ(ReadValue(key, QStringLiteral("bin"), value), -1);
    EXPECT_EQ(value, Value(QStringLiteral("before")));
    EXPECT_TRUE(IsAbsent(GetKeyValue(kHive, kSubKey, QStringLiteral("bin"))));
    // A text that is no number is not stored as one.
    EXPECT_NE(WriteValue(key, QStringLiteral("n"), REG_DWORD, QStringLiteral("x1")), 0);
    EXPECT_TRUE(IsAbsent(GetKeyValue(kHive, kSubKey, QStringLiteral("n"))));
}

TEST_F(RegistryTest, DefaultValueIsApartFromNamedOnes) {
    CreateKey(kHive, kSubKey);
    SetKeyValue(kHive, kSubKey, QString(), kRefresh, REG_SZ);
    SetKeyValue(kHive, kSubKey, QStringLiteral("Other"), QStringLiteral("x"), REG_SZ);
    EXPECT_EQ(GetKeyValue(kHive, kSubKey, QString()), Value(kRefresh));
    EXPECT_EQ(GetKeyValue(kHive, kSubKey, QStringLiteral("Other")), Value(QStringLiteral("x")));
    EXPECT_TRUE(QFileInfo(KeyFolder() + QStringLiteral("/@default")).isFile());
    // The default value's file name is not open to a named value.
    Key key;
    ASSERT_EQ(RegOpenKeyExA(kHive, kSubKey, key), 0);
    EXPECT_NE(WriteValue(key, QStringLiteral("@default"), REG_SZ, QStringLiteral("y")), 0);
    EXPECT_EQ(GetKeyValue(kHive, kSubKey, QString()), Value(kRefresh));
    // Emptying the mailbox writes the empty text; the value stays.
    SetKeyValue(kHive, kSubKey, QString(), QString(), REG_SZ);
    EXPECT_EQ(GetKeyValue(kHive, kSubKey, QString()), Value(QString()));
}

TEST_F(RegistryTest, MissingStoreKeyOrValueReadsAbsent) {
    // Nothing exists yet, not even the store.
    EXPECT_TRUE(IsAbsent(GetKeyValue(kHive, kSubKey, QString())));
    EXPECT_FALSE(QFile::exists(StateHome() + QStringLiteral("/brackenvale")));
    Key key;
    EXPECT_EQ(RegOpenKeyExA(kHive, kSubKey, key), ENOENT);
    EXPECT_FALSE(key.IsOpen());
    Value value;
    EXPECT_EQ(ReadValue(key, QString(), value), -1);
    EXPECT_TRUE(IsAbsent(value));

    CreateKey(kHive, QStringLiteral("SOFTWARE"));
    EXPECT_TRUE(IsAbsent(GetKeyValue(kHive, kSubKey, QString())));
    CreateKey(kHive, kSubKey);
    EXPECT_TRUE(IsAbsent(GetKeyValue(kHive, kSubKey, QString())));
    EXPECT_TRUE(IsAbsent(GetKeyValue(kHive, kSubKey, QStringLiteral("none"))));
    ASSERT_EQ(RegOpenKeyExA(kHive, kSubKey, key), 0);
    EXPECT_EQ(ReadValue(key, QStringLiteral("none"), value), -1);
    EXPECT_EQ(AsText(GetKeyValue(kHive, kSubKey, QString())), QString());
}

TEST_F(RegistryTest, WriteToMissingKeyIsLostUntilKeyIsCreated) {
    SetKeyValue(kHive, kSubKey, QString(), kRefresh, REG_SZ);
    EXPECT_TRUE(IsAbsent(GetKeyValue(kHive, kSubKey, QString())));
    EXPECT_FALSE(QFile::exists(KeyFolder()));
    // A key missing under an existing parent is not created either.
    CreateKey(kHive, QStringLiteral("SOFTWARE"));
    SetKeyValue(kHive, kSubKey, QString(), kRefresh, REG_SZ);
    EXPECT_FALSE(QFile::exists(KeyFolder()));
    Key none;
    EXPECT_NE(RegSetValueExA(none, QString(), REG_SZ, "x"), 0);

    CreateKey(kHive, kSubKey);
    CreateKey(kHive, kSubKey);  // a second create leaves the key as it is
    SetKeyValue(kHive, kSubKey, QString(), kRefresh, REG_SZ);
    CreateKey(kHive, kSubKey);
    EXPECT_EQ(GetKeyValue(kHive, kSubKey, QString()), Value(kRefresh));
}

TEST_F(RegistryTest, StoredBytesAreKeptExactly) {
    CreateKey(kHive, kSubKey);
    Key key;
    ASSERT_EQ(RegOpenKeyExA(kHive, kSubKey, key), 0);
    // Another tool's text with its terminating NUL: the NUL is the last
    // character, and the first 27 characters are still the request.
    ASSERT_EQ(
        RegSetValueExA(key, QString(), REG_SZ, QByteArray("Jvgz_Ekupvoq_Supjle_Dczp_Jt\0", 28)), 0);
    const QString text = AsText(GetKeyValue(kHive, kSubKey, QString()));
    ASSERT_EQ(text.size(), 28);
    EXPECT_EQ(text.back(), QChar(u'\0'));
    EXPECT_EQ(text.trimmed(), text);
    EXPECT_TRUE(text.startsWith(kRefresh));

    // What the program writes has no NUL, and its byte count is its length.
    ASSERT_EQ(WriteValue(key, QString(), REG_SZ, kRefresh), 0);
    int type = 0;
    quint32 size = 0;
    ASSERT_EQ(RegQueryValueExA(key, QString(), &type, nullptr, &size), 0);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, 27u);
    // A buffer too small is refused and told the size it needs.
    char small[4];
    quint32 smallSize = sizeof small;
    EXPECT_EQ(RegQueryValueExA(key, QString(), &type, small, &smallSize), ERANGE);
    EXPECT_EQ(smallSize, 27u);

    // A number is 4 bytes.
    ASSERT_EQ(WriteValue(key, QStringLiteral("n"), REG_DWORD, qint32(0x01020304)), 0);
    char bytes[4];
    size = sizeof bytes;
    ASSERT_EQ(RegQueryValueExA(key, QStringLiteral("n"), &type, bytes, &size), 0);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(QByteArray(bytes, 4), QByteArray("\x04\x03\x02\x01", 4));
}

TEST_F(RegistryTest, ValueIsReplacedWholeLeavingNoTemporaryFile) {
    CreateKey(kHive, kSubKey);
    SetKeyValue(kHive, kSubKey, QString(), QStringLiteral("a much longer first text"), REG_SZ);
    const QString file = KeyFolder() + QStringLiteral("/@default");
    const QByteArray before = ReadAll(file);
    const ino_t first = InodeOf(file);
    SetKeyValue(kHive, kSubKey, QString(), QStringLiteral("short"), REG_SZ);
    // A new file took the old one's place: a reader never sees it half written.
    EXPECT_NE(InodeOf(file), first);
    EXPECT_NE(ReadAll(file), before);
    EXPECT_EQ(GetKeyValue(kHive, kSubKey, QString()), Value(QStringLiteral("short")));
    EXPECT_EQ(QDir(KeyFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("@default")});
}

TEST_F(RegistryTest, NamesThatLeaveTheirKeyAreRefused) {
    const QString subKeys[] = {
        QStringLiteral(".."),
        QStringLiteral("..\\..\\..\\escaped"),
        QStringLiteral("SOFTWARE\\..\\..\\escaped"),
        QStringLiteral("."),
        QStringLiteral("SOFTWARE\\.\\escaped"),
        QStringLiteral("\\escaped"),
        QStringLiteral("escaped\\"),
        QStringLiteral("SOFTWARE\\\\escaped"),
        QStringLiteral("../../../escaped"),
        QStringLiteral("/tmp/escaped"),
        QStringLiteral("SOFTWARE\\a/../../../escaped"),
    };
    CreateKey(kHive, QStringLiteral("SOFTWARE"));
    const QStringList before = EntriesBelow(home.Home());
    for (const QString& subKey : subKeys) {
        SCOPED_TRACE(subKey.toStdString());
        Key key;
        EXPECT_NE(RegCreateKeyExA(kHive, subKey, key), 0);
        EXPECT_FALSE(key.IsOpen());
        EXPECT_NE(RegOpenKeyExA(kHive, subKey, key), 0);
        CreateKey(kHive, subKey);
        SetKeyValue(kHive, subKey, QString(), QStringLiteral("x"), REG_SZ);
        EXPECT_TRUE(IsAbsent(GetKeyValue(kHive, subKey, QString())));
    }
    EXPECT_EQ(EntriesBelow(home.Home()), before);

    const QString valueNames[] = {QStringLiteral(".."), QStringLiteral("."),
                                  QStringLiteral("../../escaped"), QStringLiteral("a/b"),
                                  QString::fromUtf16(u"a\0b", 3)};
    Key key;
    ASSERT_EQ(RegOpenKeyExA(kHive, QStringLiteral("SOFTWARE"), key), 0);
    for (const QString& name : valueNames) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_NE(WriteValue(key, name, REG_SZ, QStringLiteral("x")), 0);
        Value value;
        EXPECT_EQ(ReadValue(key, name, value), -1);
    }
    EXPECT_EQ(EntriesBelow(home.Home()), before);
}

TEST_F(RegistryTest, PlantedSymbolicLinksAreNeverFollowed) {
    // A folder outside the store holding a valid key with a valid value.
    CreateKey(kHive, QStringLiteral("Elsewhere"));
    SetKeyValue(kHive, QStringLiteral("Elsewhere"), QString(), QStringLiteral("outside"), REG_SZ);
    const QString outside = home.Home() + QStringLiteral("/outside");
    ASSERT_TRUE(QDir().rename(Store() + QStringLiteral("/HKEY_LOCAL_MACHINE/Elsewhere"), outside));
    const QByteArray outsideValue = ReadAll(outside + QStringLiteral("/@default"));
    ASSERT_FALSE(outsideValue.isEmpty());

    struct Case {
        const char* what;
        QString link;    // planted in the store, pointing at `outside`
        QString subKey;  // the key whose default value is tried
    };
    const Case cases[] = {
        {"key", Store() + QStringLiteral("/HKEY_LOCAL_MACHINE/Linked"), QStringLiteral("Linked")},
        {"hive", Store() + QStringLiteral("/HKEY_LOCAL_MACHINE"), QStringLiteral("")},
        {"store", Store(), QStringLiteral("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString aside = c.link + QStringLiteral(".aside");
        if (QFileInfo::exists(c.link)) {
            ASSERT_TRUE(QDir().rename(c.link, aside));
        }
        ASSERT_TRUE(QFile::link(outside, c.link));
        EXPECT_TRUE(IsAbsent(GetKeyValue(kHive, c.subKey, QString())));
        Key key;
        EXPECT_NE(RegOpenKeyExA(kHive, c.subKey, key), 0);
        EXPECT_NE(RegCreateKeyExA(kHive, c.subKey, key), 0);
        CreateKey(kHive, c.subKey);
        SetKeyValue(kHive, c.subKey, QString(), QStringLiteral("written"), REG_SZ);
        EXPECT_EQ(ReadAll(outside + QStringLiteral("/@default")), outsideValue);
        EXPECT_TRUE(QFileInfo(c.link).isSymLink());
        ASSERT_TRUE(QFile::remove(c.link));
        if (QFileInfo::exists(aside)) {
            ASSERT_TRUE(QDir().rename(aside, c.link));
        }
    }

    // A value file that is a link: read as absent, replaced by a write.
    CreateKey(kHive, kSubKey);
    const QString valueFile = KeyFolder() + QStringLiteral("/@default");
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/@default"), valueFile));
    EXPECT_TRUE(IsAbsent(GetKeyValue(kHive, kSubKey, QString())));
    SetKeyValue(kHive, kSubKey, QString(), QStringLiteral("written"), REG_SZ);
    EXPECT_FALSE(QFileInfo(valueFile).isSymLink());
    EXPECT_EQ(GetKeyValue(kHive, kSubKey, QString()), Value(QStringLiteral("written")));
    EXPECT_EQ(ReadAll(outside + QStringLiteral("/@default")), outsideValue);
}

TEST_F(RegistryTest, DamagedValueReadsAbsent) {
    CreateKey(kHive, kSubKey);
    SetKeyValue(kHive, kSubKey, QStringLiteral("good"), QStringLiteral("x"), REG_SZ);
    const QByteArray good = ReadAll(KeyFolder() + QStringLiteral("/good"));
    const QByteArray header = good.left(good.indexOf('\n') + 1);
    const QByteArray tag = good.left(good.indexOf(' ') + 1);
    struct Case {
        const char* what;
        QByteArray content;
    };
    const Case cases[] = {
        {"empty file", QByteArray()},
        {"plain text", QByteArray("Jvgz_Ekupvoq_Supjle_Dczp_Jt")},
        {"header only, no newline", header.chopped(1)},
        {"no type", tag + "\nabc"},
        {"type not a number", tag + "sz\nabc"},
        {"type with blanks", tag + " 1\nabc"},
        {"number of 3 bytes", tag + "4\nabc"},
        {"number of 5 bytes", tag + "4\nabcde"},
        {"other tag", QByteArray("XXREG1 1\nabc")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile f(KeyFolder() + QStringLiteral("/v"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.content);
        f.close();
        EXPECT_TRUE(IsAbsent(GetKeyValue(kHive, kSubKey, QStringLiteral("v"))));
    }
    // Something other than a file under a value's name: a folder, a FIFO.
    QFile::remove(KeyFolder() + QStringLiteral("/v"));
    ASSERT_TRUE(QDir().mkdir(KeyFolder() + QStringLiteral("/v")));
    EXPECT_TRUE(IsAbsent(GetKeyValue(kHive, kSubKey, QStringLiteral("v"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(KeyFolder() + QStringLiteral("/fifo")).constData(), 0600),
              0);
    EXPECT_TRUE(IsAbsent(GetKeyValue(kHive, kSubKey, QStringLiteral("fifo"))));
    // The well-formed value beside them still reads.
    EXPECT_EQ(GetKeyValue(kHive, kSubKey, QStringLiteral("good")), Value(QStringLiteral("x")));
}

TEST_F(RegistryTest, StoreIsPrivateWhateverTheUmask) {
    // None taken away, and the owner's own write bit taken away.
    for (const mode_t umask : {mode_t(0), mode_t(0277)}) {
        SCOPED_TRACE(umask);
        QDir(StateHome()).removeRecursively();
        const mode_t saved = ::umask(umask);
        CreateKey(kHive, kSubKey);
        SetKeyValue(kHive, kSubKey, QString(), QStringLiteral("x"), REG_SZ);
        SetKeyValue(kHive, kSubKey, QString(), QStringLiteral("y"), REG_SZ);
        ::umask(saved);
        EXPECT_EQ(GetKeyValue(kHive, kSubKey, QString()), Value(QStringLiteral("y")));
        QStringList paths{StateHome()};
        paths << EntriesBelow(StateHome());
        for (const QString& path : paths) {
            SCOPED_TRACE(path.toStdString());
            EXPECT_EQ(ModeOf(path), QFileInfo(path).isDir() ? 0700 : 0600);
        }
    }
}

TEST_F(RegistryTest, StoreFollowsXdgStateHome) {
    struct Case {
        const char* what;
        std::optional<QByteArray> xdg;  // nothing: unset
        QString store;                  // below the home
    };
    const QByteArray elsewhere =
        QFile::encodeName(home.Home() + QStringLiteral("/state-elsewhere"));
    const Case cases[] = {
        {"absolute", elsewhere, QStringLiteral("/state-elsewhere/brackenvale/registry")},
        {"unset", std::nullopt, QStringLiteral("/.local/state/brackenvale/registry")},
        {"empty", QByteArray(""), QStringLiteral("/.local/state/brackenvale/registry")},
        {"relative", QByteArray("relative/state"),
         QStringLiteral("/.local/state/brackenvale/registry")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.xdg)
            qputenv("XDG_STATE_HOME", *c.xdg);
        else
            qunsetenv("XDG_STATE_HOME");
        const QString store = home.Home() + c.store;
        EXPECT_EQ(StoreFolder(), store);
        QDir(store).removeRecursively();
        CreateKey(kHive, kSubKey);
        SetKeyValue(kHive, kSubKey, QString(), QString::fromLatin1(c.what), REG_SZ);
        EXPECT_TRUE(QFileInfo(store + QStringLiteral("/HKEY_LOCAL_MACHINE/SOFTWARE/"
                                                     "SystemInfoVxqr672/@default"))
                        .isFile());
        EXPECT_EQ(GetKeyValue(kHive, kSubKey, QString()), Value(QString::fromLatin1(c.what)));
    }
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("relative"))));
}

}  // namespace
}  // namespace bv::registry
