// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed inputs of every fuzz target into <folder>/<target>/, the
// cipher and digit texts made by the program's own encoders:
//   fuzz_seeds fuzz/corpus
#include <QDir>
#include <QFile>
#include <cstdio>

#include "security/cipher.h"
#include "security/scramble.h"
#include "startup/state.h"

namespace {

QString folder;

void Seed(const char* target, const char* name, const QByteArray& bytes) {
    const QString dir = folder + QLatin1Char('/') + QLatin1String(target);
    QDir().mkpath(dir);
    QFile file(dir + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
}

}  // namespace

int main(int argc, char** argv) {
    using namespace bv;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER\n", argv[0]);
        return 2;
    }
    folder = QString::fromLocal8Bit(argv[1]);

    // The card seeds are keyed by the master password the cipher target uses.
    const QString master = EncryptText(QStringLiteral("47251"), CipherKind::Master);
    const struct {
        const char* name;
        QString text;
        CipherKind kind;
    } ciphers[] = {
        {"master-password", QStringLiteral("47251"), CipherKind::Master},
        {"master-empty", QString(), CipherKind::Master},
        {"master-umlauts", QStringLiteral("pässwörd"), CipherKind::Master},
        {"master-two-blocks", QStringLiteral("0123456789abcdef"), CipherKind::Master},
        {"card-pin", QStringLiteral("bank pin"), CipherKind::Card},
        {"card-empty", QString(), CipherKind::Card},
        {"card-long", QStringLiteral("first-12345678 and then some"), CipherKind::Card},
    };
    for (const auto& c : ciphers)
        Seed("fuzz_cipher", c.name, EncryptText(c.text, c.kind, master).toUtf8());
    Seed("fuzz_cipher", "short-group", "10010010");

    const QString address = QStringLiteral("https://example.org/a?b=1&c=~%20Z");
    Seed("fuzz_digittext", "plain", EncodeDigitText(address, -1).toLatin1());
    Seed("fuzz_digittext", "filler", EncodeDigitText(address, 4).toLatin1());
    Seed("fuzz_digittext", "low", "3100");
    Seed("fuzz_digittext", "high", "3458");

    const struct {
        const char* name;
        QString plain;
    } scrambled[] = {
        {"abc", QStringLiteral("abc")},
        {"data-folder", QStringLiteral(".brackenvale")},
        {"query", QStringLiteral("select VAL1 from REGB where ID1=101")},
        {"high-bytes", QStringLiteral("\u00e4\u00ff\u00c0")},
    };
    for (const auto& s : scrambled)
        Seed("fuzz_unscramble", s.name, ScrambleText(s.plain).toLatin1());

    // Relative paths name entries of the fixture tree the targets put them under.
    const struct {
        const char* name;
        const char* line;
    } lines[] = {
        {"blank", "   "},
        {"hide", "Data..L"},
        {"hide-padded", "   Work/Plans..L  "},
        {"hide-split-suffix", "Da..Lta..L"},
        {"open-case", "work/plans..O"},
        {"open-absolute", "/tmp..O"},
        {"hide-missing", "Missing..L"},
        {"suffix-only", "..L"},
        {"direct", "12345....D"},
        {"direct-split", "12....D345....D"},
        {"handoff", "a.....2b.....2"},
        {"handoff-lower", "Data..l"},
    };
    for (const auto& l : lines) Seed("fuzz_commandline", l.name, l.line);

    const struct {
        const char* name;
        const char* path;
    } paths[] = {
        {"exact", "Data"},
        {"case", "photos/SUMMER"},
        {"two-spellings", "pair"},
        {"missing", "Photos/Winter"},
        {"through-file", "notes.txt/inner"},
        {"through-loop", "loop/inner"},
        {"dots", "Work/../Data/./"},
        {"absolute", "/tmp"},
        {"root", "/"},
        // Qt takes a leading ":" for a resource path; this one is still relative.
        {"colon-relative", ":x/../tmp"},
    };
    for (const auto& p : paths) Seed("fuzz_longpath", p.name, p.path);
    return 0;
}
